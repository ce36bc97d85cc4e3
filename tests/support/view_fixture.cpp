// End-view test helper: settings folder and attribute library, the generator's groups, and the
// circles and arcs of a group in sheet coordinates.
#include "tests/support/view_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/result_attr.h"
#include "core/settings.h"
#include "host/document.h"
#include "platform/folders.h"
#include "sections/register.h"
#include "tests/support/degenerate_curves.h"
#include "views/register.h"

namespace testsupport {

using namespace host;

namespace {

// Tells apart the folders of several environments made in one process, where the process id is the
// same.
int folderCounter = 0;

// The group is ended as soon as it is begun, so what is drawn next does not land in it.
GroupRef EmptyGroup(int32_t temporary) {
  const GroupRef group = NewGroup(temporary);
  EndGroup();
  return group;
}

// Walks nested groups and macros down to plain objects, in the order they are first met. An object
// reached by two paths is kept once, so the counts in the tests are not doubled.
void Expand(HostRef ref, std::vector<HostRef>& out) {
  if (IsGroup(ref)) {
    for (const HostRef member : GroupMembers(ref)) Expand(member, out);
  } else if (TypeOf(ref) == objtype::kMacro) {
    for (const HostRef member : MacroMembers(ref)) Expand(member, out);
  } else if (std::find(out.begin(), out.end(), ref) == out.end()) {
    out.push_back(ref);
  }
}

// Gives the angle swept in the arc's own direction, in degrees, above 0 and up to 360. With dir 1,
// a0 350 and a1 80 the difference is -270, which becomes 90.
double Sweep(const geom::Curve& arc) {
  double sweep = arc.dir == 1 ? arc.a1 - arc.a0 : arc.a0 - arc.a1;
  sweep = std::fmod(sweep, 360.0);
  // fmod keeps the sign of its argument, so a negative rest is lifted by a full turn. Equal ends
  // give 0 and count as a whole turn, 360.
  if (sweep <= 0) sweep += 360.0;
  return sweep;
}

}  // namespace

ViewRunEnvironment::ViewRunEnvironment(double mainViewScale, int32_t documentType) {
  folder_ =
      std::filesystem::temp_directory_path() /
      ("shaft-views-test-" + std::to_string(::getpid()) + "-" + std::to_string(folderCounter++));
  std::filesystem::create_directories(folder_);
  // The folders in force are read before they are replaced, so that the destructor can put them
  // back.
  savedDesignApp_ = platform::DesignAppFolder();
  savedSystem_ = platform::HostSystemFolder();
  platform::SetDesignAppFolder(folder_.string());
  platform::SetHostSystemFolder(folder_.string());
  ResetSettings();
  // Set after the reset, which could otherwise undo it.
  Settings().systemDir = folder_.string();

  // Name and password come from a default-constructed config, so the library agrees with the
  // defaults of the code under test. It declares the three attribute types for the section, left
  // view and right view.
  std::ofstream library(folder_ / core::TResultAttrConfig{}.LibraryName);
  library << "{\"password\": \"" << core::TResultAttrConfig{}.Password << "\", \"types\": ["
          << "{\"number\": " << static_cast<long long>(core::kSectionAttrType) << "}, "
          << "{\"number\": " << static_cast<long long>(core::kLeftViewAttrType) << "}, "
          << "{\"number\": " << static_cast<long long>(core::kRightViewAttrType) << "}]}\n";
  // Closed explicitly so that the contents are written out before the code that follows can look
  // for the file.
  library.close();
  // Leaves a settings file with the section heading and no keys.
  WriteSettings({});

  NewShaftDocument(documentType, mainViewScale);
  sections::RegisterAll();
  views::RegisterAll();
}

// Every test using this environment gets the degenerate-curve check here, on the document as it
// stands when the environment goes. The folders are put back before the temporary one is removed.
ViewRunEnvironment::~ViewRunEnvironment() {
  ExpectNoDegenerateCurves();
  RestoreMatrixDepth(0);
  platform::SetDesignAppFolder(savedDesignApp_);
  platform::SetHostSystemFolder(savedSystem_);
  ResetSettings();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Each call replaces the whole file, so lines from an earlier call are gone unless they are passed
// again.
void ViewRunEnvironment::WriteSettings(const std::vector<std::string>& lines) const {
  std::ofstream ini(folder_ / core::kSettingsFileName);
  ini << "[" << core::kSettingsSection << "]\n";
  for (const std::string& line : lines) ini << line << "\n";
}

// Makes groups for the requested side only; the fields of the other side keep the values the
// context starts with.
core::TViewContext MakeViewContext(core::ViewSide side) {
  core::TViewContext c;
  c.Side = static_cast<uint8_t>(side);
  switch (side) {
    case core::ViewSide::Left:
      c.WholeLeft = EmptyGroup(0);
      c.LeftResult = EmptyGroup(0);
      c.LeftSpare = EmptyGroup(0);
      c.LeftVisible = EmptyGroup(1);
      c.LeftBoreResult = EmptyGroup(0);
      c.LeftBoreSpare = EmptyGroup(0);
      c.LeftBoreVisible = EmptyGroup(1);
      break;
    case core::ViewSide::Right:
      c.WholeRight = EmptyGroup(0);
      c.RightResult = EmptyGroup(0);
      c.RightClip = EmptyGroup(0);
      c.RightScratch = EmptyGroup(1);
      c.RightBoreResult = EmptyGroup(0);
      c.RightBoreClip = EmptyGroup(0);
      c.RightBoreScratch = EmptyGroup(1);
      break;
  }
  return c;
}

// Looks at direct members only: curves inside a nested group or macro are left out, unlike in
// RoundPieces.
std::vector<geom::Curve> CurvesOf(GroupRef group) {
  std::vector<geom::Curve> out;
  for (const HostRef r : GroupMembers(group)) {
    const int32_t type = TypeOf(r);
    if (type == objtype::kSegment || type == objtype::kArc || type == objtype::kCircle)
      out.push_back(SheetCurve(r));
  }
  return out;
}

// A negative r switches the radius test off and selects by kind alone; otherwise radii match
// within 1e-6.
std::vector<geom::Curve> OfKind(const std::vector<geom::Curve>& curves, geom::CurveKind kind,
                                double r) {
  std::vector<geom::Curve> out;
  for (const geom::Curve& c : curves)
    if (c.kind == kind && (r < 0 || std::fabs(c.r - r) < 1e-6)) out.push_back(c);
  return out;
}

// Flattens the object first, so a single circle, a macro and a group of groups are all accepted.
std::vector<RoundPiece> RoundPieces(HostRef objectOrGroup) {
  std::vector<HostRef> leaves;
  Expand(objectOrGroup, leaves);
  std::vector<RoundPiece> out;
  for (const HostRef ref : leaves) {
    const int32_t type = TypeOf(ref);
    if (type != objtype::kCircle && type != objtype::kArc) continue;
    const geom::Curve c = SheetCurve(ref);
    RoundPiece piece;
    piece.ref = ref;
    piece.circle = type == objtype::kCircle;
    piece.cx = c.c.x;
    piece.cy = c.c.y;
    piece.r = c.r;
    piece.sweep = piece.circle ? 360.0 : Sweep(c);
    piece.style = c.style;
    out.push_back(piece);
  }
  // Sorted by radius, then by reference, so that the order does not depend on nesting. Radii are
  // compared exactly because a tolerance would not give std::sort a consistent ordering.
  std::sort(out.begin(), out.end(), [](const RoundPiece& a, const RoundPiece& b) {
    if (a.r != b.r) return a.r < b.r;
    return a.ref < b.ref;
  });
  return out;
}

// Ascending, as RoundPieces sorts them; equal radii of different objects all stay in the list.
std::vector<double> Radii(HostRef objectOrGroup) {
  std::vector<double> radii;
  for (const RoundPiece& piece : RoundPieces(objectOrGroup)) radii.push_back(piece.r);
  return radii;
}

// A wrong style or sweep fails the test without stopping it, and the radius is still recorded, so
// the caller can compare complete lists.
CirclesAndArcs CirclesAndThreeQuarterArcs(HostRef group) {
  CirclesAndArcs f;
  for (const RoundPiece& piece : RoundPieces(group)) {
    if (piece.circle) {
      EXPECT_EQ(piece.style, linestyle::kMain);
      f.circles.push_back(piece.r);
    } else {
      EXPECT_EQ(piece.style, linestyle::kThin);
      EXPECT_NEAR(piece.sweep, 270, 1e-9);
      f.arcs.push_back(piece.r);
    }
  }
  return f;
}

// Searches nested groups and macros too, and returns the segments in the order they are met, not
// sorted.
std::vector<HostRef> AxisSegments(GroupRef group) {
  std::vector<HostRef> leaves;
  Expand(group, leaves);
  std::vector<HostRef> out;
  for (const HostRef ref : leaves) {
    if (TypeOf(ref) == objtype::kSegment && StyleOf(ref) == linestyle::kAxis) out.push_back(ref);
  }
  return out;
}

}  // namespace testsupport
