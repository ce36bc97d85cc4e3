// Test helper for end views: a private settings folder and attribute library around one run, whose
// drawing is checked for curves without extent when it goes; a view context made the way the
// generator makes it; the curves and round pieces (circles and arcs) a group holds, in sheet
// coordinates; the case rows shared by the end views of the splines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/view_context.h"
#include "host/api.h"

namespace testsupport {

// For one test: the host's settings and a fresh sheet document with the shaft's view (state 3,
// scale 1 at the sheet origin, current); a private folder made the design application's folder
// (settings file, written with the defaults) and the host's system folder (an attribute library
// "SectionGenerate.lat" carrying the result types and the default password); the section and view
// classes registered. Restores the folders and the matrix stack when it goes.
class ViewRunEnvironment {
 public:
  explicit ViewRunEnvironment(double mainViewScale = 1.0, int32_t documentType = 1);
  ~ViewRunEnvironment();
  ViewRunEnvironment(const ViewRunEnvironment&) = delete;
  ViewRunEnvironment& operator=(const ViewRunEnvironment&) = delete;

  // Rewrites the settings file with the section header and these lines ("Key=Value" each).
  void WriteSettings(const std::vector<std::string>& lines) const;
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string savedDesignApp_;
  std::string savedSystem_;
};

// A table-driven view test: each case runs in a view run environment of its own.
template <class Case>
class ViewCaseTest : public testing::TestWithParam<Case> {
 protected:
  ViewRunEnvironment env;
};

// A context with the seven groups of the side, as the generator's Create makes them.
core::TViewContext MakeViewContext(core::ViewSide side);

// The side's result group, bore result group and stored diameter of a context.
inline host::GroupRef ResultOf(const core::TViewContext& c, core::ViewSide side) {
  return side == core::ViewSide::Left ? c.LeftResult : c.RightResult;
}
inline host::GroupRef BoreResultOf(const core::TViewContext& c, core::ViewSide side) {
  return side == core::ViewSide::Left ? c.LeftBoreResult : c.RightBoreResult;
}
inline double StoredDiameterOf(const core::TViewContext& c, core::ViewSide side) {
  return side == core::ViewSide::Left ? c.MaxDiameterLeft : c.MaxDiameterRight;
}

// The segments, arcs and circles among a group's own members, in sheet coordinates.
std::vector<host::geom::Curve> CurvesOf(host::GroupRef group);
// The curves of the kind and, when r is not negative, of radius r (within 1e-6).
std::vector<host::geom::Curve> OfKind(const std::vector<host::geom::Curve>& curves,
                                      host::geom::CurveKind kind, double r = -1);
inline int Count(const std::vector<host::geom::Curve>& curves, host::geom::CurveKind kind,
                 double r = -1) {
  return static_cast<int>(OfKind(curves, kind, r).size());
}

// A shaft element of the end views that draws only where it reaches the facing end: the end code
// and its length on an element of its own extent, and whether the side's view draws it.
struct ReachCase {
  const char* name;
  core::ViewSide side;
  int endCode;
  double length;
  bool drawn;
};
inline void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << c.name;
}

// A hub element in the view of a side after the bore visibility marker, and whether it draws.
struct HubCase {
  const char* name;
  core::ViewSide side;
  uint8_t boreVisibility;
  bool drawn;
};
inline void PrintTo(const HubCase& c, std::ostream* os) {
  *os << c.name;
}

// One circle or arc, in sheet coordinates.
struct RoundPiece {
  host::HostRef ref = 0;
  bool circle = false;
  double cx = 0, cy = 0, r = 0;
  double sweep = 0;  // degrees; 360 for a circle
  int32_t style = 0;
};

// Every circle and arc that the object or group is drawn with (members of a group, macro members
// included), ordered by radius, then by the start of the arc.
std::vector<RoundPiece> RoundPieces(host::HostRef objectOrGroup);
// The radii of those pieces, in the same order.
std::vector<double> Radii(host::HostRef objectOrGroup);

// The radii of a group's main-line circles and of its thin arcs, each ascending: the figure of a
// thread or a threaded centre hole. Expects every circle on the main line and every arc thin and
// three quarters of a turn.
struct CirclesAndArcs {
  std::vector<double> circles;
  std::vector<double> arcs;
};
CirclesAndArcs CirclesAndThreeQuarterArcs(host::HostRef group);

// The members of a group that are line segments of style 3 (the axis cross).
std::vector<host::HostRef> AxisSegments(host::GroupRef group);

}  // namespace testsupport
