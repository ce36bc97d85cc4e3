// The entry guard: a silent end on any exception with the matrix stack as it was at entry, the
// dictionary freed and the dialog owner cleared, around each of the three entry points.
#include "entry/guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "core/dictionary.h"
#include "core/kinds.h"
#include "core/param_text.h"
#include "entry/entry_points.h"
#include "gears/errors.h"
#include "host/document.h"
#include "platform/app_window.h"
#include "platform/folders.h"
#include "platform/pause.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/test_files.h"
#include "views/register.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testsupport::ElementSpec;
using testsupport::TestShaft;

constexpr platform::WindowHandle kWindow = 0x1234;
const std::string kSampleDictionary = std::string(SHAFT_BUILD_DATA_DIR) + "/Shaft.dic";

// A cylinder over the whole shaft of 100 with that parameter text.
ElementSpec Cylinder(const std::string& params) {
  return ElementSpec(1, 0, 100, params);
}

class GuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::NewShaftDocument(/*type=*/1);
    host::SetCursorScript({});
    platform::SetPauseLength(0);
    entry::RegisterClassesOnce();
    // The caller's own coordinate system, which every call must leave in place.
    host::Mtr(5, 7, /*angle=*/30, /*scale=*/1);
    depth_ = host::MatrixDepth();
    // A dictionary left from an earlier call; the guard's load replaces it.
    core::LoadDictionary(kSampleDictionary);
  }
  void TearDown() override {
    // Put back the real classes the tests replaced.
    views::RegisterAll();
    core::FreeDictionary();
  }

  void ExpectCallEndedCleanly(const char* what) {
    EXPECT_EQ(host::MatrixDepth(), depth_) << what;
    EXPECT_FALSE(core::DictionaryLoaded()) << what;
    EXPECT_EQ(platform::ApplicationWindow(), 0u) << what;
  }

  int depth_ = 0;
};

TEST_F(GuardTest, AnyExceptionEndsTheRunWithTheMatrixStackAsAtEntry) {
  const struct {
    const char* name;
    std::function<void()> fail;
    const char* error;  // what the caller reads of the call's end
  } cases[] = {
      {"host error", [] { throw host::HostError("refused"); }, "refused"},
      {"conversion error", [] { core::ParseParamText("abc")[0].AsReal(); }, "abc"},
      {"gear error", [] { throw gears::GearError("the tip circle lies inside the root"); },
       "the tip circle lies inside the root"},
      {"standard exception", [] { throw std::out_of_range("index"); }, "index"},
      {"memory exhausted", [] { throw std::bad_alloc(); }, "memory is exhausted"},
      {"not an exception class", [] { throw 42; }, "an exception of no standard type"},
  };
  for (const auto& c : cases) {
    core::LoadDictionary(kSampleDictionary);
    platform::WindowHandle owner_during_run = 0;
    EXPECT_NO_THROW(entry::RunGuarded(kWindow, [&] {
      owner_during_run = platform::ApplicationWindow();
      for (int i = 0; i < 3; ++i) host::Mtr(1, 2, /*angle=*/3, /*scale=*/1);
      c.fail();
    })) << c.name;
    EXPECT_EQ(owner_during_run, kWindow) << c.name;
    ExpectCallEndedCleanly(c.name);
    EXPECT_TRUE(entry::LastCallOutcome().endedEarly) << c.name;
    EXPECT_THAT(entry::LastCallOutcome().error, HasSubstr(c.error)) << c.name;
  }
}

TEST_F(GuardTest, ACallThatRunsThroughClearsTheLastEarlyEnd) {
  entry::RunGuarded(kWindow, [] { throw host::HostError("refused"); });
  ASSERT_TRUE(entry::LastCallOutcome().endedEarly);
  entry::RunGuarded(kWindow, [] {});
  EXPECT_FALSE(entry::LastCallOutcome().endedEarly);
  EXPECT_THAT(entry::LastCallOutcome().error, IsEmpty());
}

TEST_F(GuardTest, AMissingTableEndsTheCallWithTheTableNamed) {
  // The design application's folder holds no tables: the keyway's lookup cannot open its table.
  const testsupport::TmpDirScope empty(testsupport::PerTestTempFolder("guard-no-tables"));
  const std::string saved = platform::DesignAppFolder();
  platform::SetDesignAppFolder(empty.Folder().string());
  TestShaft shaft(100, {ElementSpec(1, 0, 100, "0#40",
                                    {ElementSpec(871, 20, 80, "12#0#36#2#7#0#0#0#0#0#0#1")})});
  host::AddSectionLine(50, -40, 50, 40, {{.text = "A"}});
  CREATEPROECTIONSHAFT(kWindow, shaft.shaft, &shaft.outer, &shaft.inner);
  platform::SetDesignAppFolder(saved);
  ExpectCallEndedCleanly("section of a keyway without its table");
  EXPECT_TRUE(entry::LastCallOutcome().endedEarly);
  EXPECT_THAT(entry::LastCallOutcome().error, HasSubstr("sh_bs008.dbf"));
}

TEST_F(GuardTest, NormalRunLeavesTheStackToTheRun) {
  bool ran = false;
  entry::RunGuarded(kWindow, [&] {
    host::Mtr(1, 2, /*angle=*/0, /*scale=*/1);
    host::DeleteMtr();
    ran = true;
  });
  EXPECT_TRUE(ran);
  ExpectCallEndedCleanly("normal run");
}

TEST_F(GuardTest, EntryPointsTakeMissingAndRootOnlyTrees) {
  TestShaft shaft(/*length=*/100);
  CREATEPROECTIONSHAFT(kWindow, shaft.shaft, nullptr, nullptr);
  ExpectCallEndedCleanly("sections without trees");
  CREATEVIEWLEFTSHAFT(kWindow, shaft.shaft, &shaft.outer, &shaft.inner);
  ExpectCallEndedCleanly("left view of the root only");
  CREATEVIEWRIGHTSHAFT(kWindow, shaft.shaft, nullptr, &shaft.inner);
  ExpectCallEndedCleanly("right view without an outer tree");
}

TEST_F(GuardTest, NonNumericParameterEndsTheCallCleanly) {
  // A cylinder whose diameter word is no number: the cylinder's conversion fails mid-run.
  TestShaft bad(100, {Cylinder("0#abc")});
  host::AddSectionLine(50, -40, 50, 40, {{.text = "A"}});
  const size_t objects = host::Objects().size();
  CREATEPROECTIONSHAFT(kWindow, bad.shaft, &bad.outer, &bad.inner);
  ExpectCallEndedCleanly("section of a bad cylinder");
  CREATEVIEWLEFTSHAFT(kWindow, bad.shaft, &bad.outer, &bad.inner);
  ExpectCallEndedCleanly("left view of a bad cylinder");
  EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), 0u);

  // The drawing stays usable: the next call with a sound cylinder draws its circle.
  TestShaft good(100, {Cylinder("0#40")});
  CREATEVIEWLEFTSHAFT(kWindow, good.shaft, &good.outer, &good.inner);
  ExpectCallEndedCleanly("left view of a sound cylinder");
  EXPECT_GT(host::Objects().size(), objects);
  const size_t circles = host::Objects(host::objtype::kCircle).size();
  EXPECT_GT(circles, 0u);
  CREATEPROECTIONSHAFT(kWindow, good.shaft, &good.outer, &good.inner);
  ExpectCallEndedCleanly("section of a sound cylinder");
  EXPECT_GT(host::Objects(host::objtype::kCircle).size(), circles);
}

TEST_F(GuardTest, ExceptionDeepInsideAnElementPopsEverySystemPushedSinceEntry) {
  // An element class that has pushed systems of its own when it fails: the guard must pop the
  // element's and the generator's, not only one.
  int calls = 0;
  core::RegisterViewClass(
      core::ViewClass::CylinderOut,
      [&](core::TViewContext&, const core::TGenerateConfig&, const core::ViewElementArgs&) {
        ++calls;
        host::Mtr(1, 0, /*angle=*/0, /*scale=*/1);
        host::Mtr(0, 1, /*angle=*/0, /*scale=*/1);
        throw host::HostError("no finite figure");
      });
  TestShaft shaft(100, {Cylinder("0#40")});
  CREATEVIEWRIGHTSHAFT(kWindow, shaft.shaft, &shaft.outer, &shaft.inner);
  EXPECT_EQ(calls, 1);
  ExpectCallEndedCleanly("right view");
}

}  // namespace
