// Test environment of the toothed-element views: the view run environment with a temporary folder
// of the test's own (the calculation data files go there, so that parallel test programs never
// share them), fixture lines, lone drive elements, runs of the views and entry points, and the
// pieces of the finished view sorted by radius.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "entry/entry_points.h"
#include "gears/calc_data.h"
#include "host/checks.h"
#include "host/document.h"
#include "platform/temp_files.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/test_files.h"
#include "tests/support/view_fixture.h"

namespace toothedtest {

using core::ViewSide;
using host::GroupRef;
using host::HostRef;
using testsupport::ElementSpec;
using testsupport::RoundPiece;
using testsupport::TestShaft;
using testsupport::Words;

// The lines of a fixture file of tests/data/gears.
inline std::vector<std::string> FixtureLines(const std::string& name) {
  return testsupport::GearFixtureLines(name);
}

// Where a view's calculation data file lies.
inline std::filesystem::path CalcFilePath(gears::CalcFile file, int32_t treeIndex) {
  return platform::PrivateTempFolder() + gears::CalcFileName(file, treeIndex);
}

// A lone drive element (sprocket, toothed pulley) of the kind with its calculation data lines, its
// words and its short text.
inline core::TShaftElement DriveElement(uint16_t kind, std::vector<std::string> calcLines,
                                        std::string paramText = {}, std::string text = {}) {
  core::TShaftElement element;
  element.Kind = kind;
  element.Text = std::move(text);
  element.CalcLines = std::move(calcLines);
  element.ParamText = std::move(paramText);
  return element;
}

class ToothedViewTest : public testing::Test {
 protected:
  // Runs the view over the element in a fresh left-view context and checks that it drew nothing,
  // stored the diameter `kept` and left a sound document.
  template <class View>
  static void ExpectLeftViewDrawsNothing(const core::TShaftElement& element, int32_t treeIndex,
                                         double kept) {
    core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
    View(context, core::TGenerateConfig{}, element, treeIndex);
    EXPECT_TRUE(host::SheetCurves(context.LeftResult).empty());
    EXPECT_EQ(context.MaxDiameterLeft, kept);
    EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());
  }

  // Runs the end view of the side over the shaft through its entry point and returns the finished
  // view's group (0 when the call ended before the view was stored).
  static GroupRef Run(ViewSide side, TestShaft& shaft) {
    switch (side) {
      case ViewSide::Left:
        CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
        break;
      case ViewSide::Right:
        CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
        break;
    }
    const std::string name = std::to_string(shaft.shaft.Id) + (side == ViewSide::Left ? "1" : "2");
    return host::GetGroup(name.c_str());
  }

  testsupport::ViewRunEnvironment env;

 private:
  testsupport::TmpDirSetting tmpDir_{env.Folder()};
};

// The pieces of radius r (within tol).
inline std::vector<RoundPiece> PiecesOfRadius(HostRef objectOrGroup, double r, double tol = 1e-6) {
  std::vector<RoundPiece> out;
  for (const RoundPiece& piece : testsupport::RoundPieces(objectOrGroup)) {
    if (std::fabs(piece.r - r) < tol) out.push_back(piece);
  }
  return out;
}

// The number of distinct objects of the type that the object or group is drawn with (members of
// groups and macros included).
inline size_t CountOfType(HostRef objectOrGroup, int32_t type) {
  std::set<HostRef> found;
  std::vector<HostRef> stack{objectOrGroup};
  while (!stack.empty()) {
    const HostRef ref = stack.back();
    stack.pop_back();
    if (host::IsGroup(ref)) {
      for (const HostRef m : host::GroupMembers(ref)) stack.push_back(m);
    } else if (host::TypeOf(ref) == host::objtype::kMacro) {
      for (const HostRef m : host::MacroMembers(ref)) stack.push_back(m);
    } else if (host::TypeOf(ref) == type) {
      found.insert(ref);
    }
  }
  return found.size();
}

}  // namespace toothedtest
