// Test environment of a section run through the entry point: a fresh stand-in document, a
// settings file and an attribute library of the test's own, the message pause set to 0, and
// queries of what the run drew.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/result_attr.h"
#include "entry/entry_points.h"
#include "host/checks.h"
#include "host/document.h"
#include "platform/folders.h"
#include "platform/pause.h"
#include "platform/widgets.h"
#include "tests/support/degenerate_curves.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/test_files.h"

namespace sectiontest {

using host::HostRef;
using testsupport::ElementSpec;
using testsupport::TestShaft;
using testsupport::Words;

class SectionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the process and the test, so runs of other builds on this machine stay apart.
    dir_ = testsupport::PerTestTempFolder("sections");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    platform::SetDesignAppFolder(dir_.string());
    platform::SetPauseLength(0);
    host::ResetSettings();
    host::Settings().systemDir = dir_.string();
    WriteAttrLibrary(core::TResultAttrConfig{}.Password);
    platform::widgets::Headless().SetScript(std::vector<platform::widgets::Step>{});
    platform::widgets::Headless().ClearTranscript();
    host::NewShaftDocument(/*type=*/1);
  }

  void TearDown() override {
    testsupport::ExpectNoDegenerateCurves();
    platform::SetPauseLength(-1);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Writes "Shaft.Ini" with these keys of section Config_GenerateSection.
  void WriteSettings(const std::map<std::string, std::string>& keys) {
    std::ofstream out(dir_ / "Shaft.Ini");
    out << "[Config_GenerateSection]\n";
    for (const auto& [key, value] : keys) out << key << "=" << value << "\n";
  }

  void WriteAttrLibrary(const std::string& password) {
    std::ofstream out(dir_ / "SectionGenerate.lat");
    out << R"({"password": ")" << password << R"(", "types": [{"number": 118562370705},)"
        << R"({"number": 160646289677}, {"number": 163139566670}]})";
  }

  // A vertical section line through x (sheet coordinates of an unturned shaft at the origin).
  static HostRef CutAt(double x, const std::string& letter = "А") {
    return host::AddSectionLine(x, -100, x, 100, {{letter}});
  }

  static void Run(TestShaft& shaft) {
    CREATEPROECTIONSHAFT(/*window=*/1, shaft.shaft, &shaft.outer, &shaft.inner);
  }

  // The members of a named section group of the given type.
  static std::vector<HostRef> Members(const std::string& name, int32_t type) {
    return OfType(host::GroupMembers(host::GetGroup(name.c_str())), type);
  }
  static std::vector<HostRef> OfType(const std::vector<HostRef>& refs, int32_t type) {
    std::vector<HostRef> out;
    for (HostRef r : refs)
      if (host::TypeOf(r) == type) out.push_back(r);
    return out;
  }
  static std::vector<HostRef> Circles() { return host::Objects(host::objtype::kCircle); }

  // The run ended with no coordinate system pushed and a sound document (nothing infinite in it,
  // no curve without extent).
  static void ExpectCleanEnd() {
    EXPECT_EQ(host::MatrixDepth(), 0);
    EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
    testsupport::ExpectNoDegenerateCurves();
  }

  // The document's one hatch lies in the ring inner <= r <= outer about (cx, 0), and the ring is
  // covered: some line reaches each of its edges (the inner one trivially for a full disc).
  static void ExpectHatchedRing(double cx, double inner, double outer) {
    const auto hatches = host::Objects(host::objtype::kHatch);
    ASSERT_EQ(hatches.size(), 1u);
    bool nearInner = inner == 0, nearOuter = false;
    for (const host::geom::Curve& s : host::SheetCurves(hatches[0])) {
      for (double t = 0; t <= 1.0; t += 0.125) {
        const double r =
            std::hypot(s.p0.x + t * (s.p1.x - s.p0.x) - cx, s.p0.y + t * (s.p1.y - s.p0.y));
        EXPECT_GE(r, inner - 1e-3);
        EXPECT_LE(r, outer + 1e-3);
        nearInner = nearInner || r < inner + 0.5;
        nearOuter = nearOuter || r > outer - 0.5;
      }
    }
    EXPECT_TRUE(nearInner);
    EXPECT_TRUE(nearOuter);
  }

  std::filesystem::path dir_;
};

}  // namespace sectiontest
