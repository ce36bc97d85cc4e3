// Every element kind drawn as a user draws it: shaftdraw runs sections, left and right on the
// example shaft of the kind's family (examples/all-<slug>.json, each result placed at its point of
// examples/all-picks.txt), and the kind's case checks the figure it drew in its section and, where
// the kind shows there, in an end view: radii, thread arcs, teeth by their copies, flats, notches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/kinds.h"
#include "host/api.h"
#include "host/document.h"
#include "tests/support/closed_loops.h"
#include "tests/support/shaftdraw_run.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using core::Contour;
using host::HostRef;
using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;
namespace linestyle = host::linestyle;

constexpr double kTol = 1e-6;
const fs::path kExamples = SHAFT_EXAMPLES_DIR;

// Thread factors of the minor diameter d - 2 P k.
constexpr double kMetric = 0.54126, kPipe = 0.640327;

nlohmann::json ReadJson(const fs::path& file) {
  return nlohmann::json::parse(testsupport::ReadFile(file));
}

// The points of examples/all-picks.txt: "slug job x,y x,y ..." per line.
std::vector<Pt> Picks(const std::string& slug, const std::string& job) {
  std::ifstream in(kExamples / "all-picks.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string s, j, point;
    if (!(words >> s >> j) || s != slug || j != job) continue;
    std::vector<Pt> points;
    while (words >> point) {
      const size_t comma = point.find(',');
      points.push_back({std::stod(point.substr(0, comma)), std::stod(point.substr(comma + 1))});
    }
    return points;
  }
  ADD_FAILURE() << "no picks for " << slug << " " << job;
  return {};
}

// A result of a run: its curves, polygons and hatch lines moved so that the point it was placed
// at is the origin, and its texts.
struct Figure {
  bool exists = false;
  std::vector<Curve> curves;  // segments, arcs, circles, Bezier curves
  std::vector<std::vector<Pt>> polygons;
  std::vector<Curve> hatch;
  int hatches = 0;
  std::vector<std::string> texts;
};

Pt Minus(Pt p, Pt o) {
  return {p.x - o.x, p.y - o.y};
}

Curve Moved(Curve c, Pt o) {
  c.p0 = Minus(c.p0, o);
  c.p1 = Minus(c.p1, o);
  c.c = Minus(c.c, o);
  for (Pt& p : c.pts) p = Minus(p, o);
  return c;
}

Figure FigureOf(const std::string& group, Pt origin) {
  Figure f;
  const host::GroupRef ref = host::GetGroup(group.c_str());
  if (ref == 0) return f;
  f.exists = true;
  for (const HostRef r : host::GroupMembers(ref)) {
    switch (host::TypeOf(r)) {
      case host::objtype::kSegment:
      case host::objtype::kArc:
      case host::objtype::kCircle:
      case host::objtype::kBezier:
        f.curves.push_back(Moved(host::SheetCurve(r), origin));
        break;
      case host::objtype::kPolygon: {
        std::vector<Pt> vertices;
        for (const Pt& p : host::SheetCurve(r).pts) vertices.push_back(Minus(p, origin));
        f.polygons.push_back(vertices);
        break;
      }
      case host::objtype::kHatch:
        ++f.hatches;
        for (const Curve& line : host::SheetCurves(r)) f.hatch.push_back(Moved(line, origin));
        break;
      case host::objtype::kParagraph:
        f.texts.push_back(host::SheetText(r).text);
        break;
      default:
        break;
    }
  }
  return f;
}

bool Near(double a, double b) {
  return std::fabs(a - b) < kTol;
}
bool AtOrigin(const Curve& c) {
  return std::hypot(c.c.x, c.c.y) < kTol;
}

// The curves of a kind, style and radius centred at the origin.
int Count(const Figure& f, CurveKind kind, double r, int style = linestyle::kMain) {
  return static_cast<int>(std::count_if(f.curves.begin(), f.curves.end(), [&](const Curve& c) {
    return c.kind == kind && c.style == style && AtOrigin(c) && Near(c.r, r);
  }));
}

// ---- what a kind draws ----------------------------------------------------------------------

using Check = std::function<void(const Figure&)>;

// A circle of radius r about the centre (one at least: a view may hold a bore's twice).
Check Circle(double r, int style = linestyle::kMain) {
  return [=](const Figure& f) {
    EXPECT_GE(Count(f, CurveKind::Circle, r, style), 1) << "circle of radius " << r;
  };
}

// The circles of the main style about the centre, exactly these radii (ascending).
Check CirclesAre(std::vector<double> radii) {
  return [=](const Figure& f) {
    std::vector<double> found;
    for (const Curve& c : f.curves)
      if (c.kind == CurveKind::Circle && c.style == linestyle::kMain && AtOrigin(c))
        found.push_back(c.r);
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found.size(), radii.size());
    for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(found[i], radii[i], kTol) << i;
  };
}

// A thread's mark: a thin arc of three quarters of a circle from (0, r) to (r, 0).
Check ThreadArc(double r) {
  return [=](const Figure& f) {
    int arcs = 0;
    for (const Curve& c : f.curves) {
      if (c.kind != CurveKind::Arc || c.style != linestyle::kThin || !Near(c.r, r)) continue;
      ++arcs;
      EXPECT_TRUE(AtOrigin(c));
      EXPECT_NEAR(testsupport::ArcSweep(c), 270, kTol);
      const Pt from = host::geom::StartPoint(c), to = host::geom::EndPoint(c);
      EXPECT_TRUE(Near(from.x, 0) && Near(from.y, r)) << from.x << " " << from.y;
      EXPECT_TRUE(Near(to.x, r) && Near(to.y, 0)) << to.x << " " << to.y;
    }
    EXPECT_EQ(arcs, 1) << "thin arc of radius " << r;
  };
}

Check NoThinArc() {
  return [](const Figure& f) {
    for (const Curve& c : f.curves)
      EXPECT_FALSE(c.kind == CurveKind::Arc && c.style == linestyle::kThin) << "arc r " << c.r;
  };
}

std::vector<Pt> Ends(const Curve& c) {
  switch (c.kind) {
    case CurveKind::Segment:
      return {c.p0, c.p1};
    case CurveKind::Arc:
      return {host::geom::StartPoint(c), host::geom::EndPoint(c)};
    case CurveKind::Bezier:
      return {c.pts.front(), c.pts.back()};
    default:
      return {};
  }
}

// The main-style curves other than circles join into closed loops: every end meets one other.
void ExpectClosedOutline(const Figure& f) {
  std::vector<Pt> ends;
  for (const Curve& c : f.curves) {
    if (c.style != linestyle::kMain || c.kind == CurveKind::Circle) continue;
    for (const Pt& p : Ends(c)) ends.push_back(p);
  }
  ASSERT_FALSE(ends.empty());
  for (size_t i = 0; i < ends.size(); ++i) {
    int meets = 0;
    for (size_t j = 0; j < ends.size(); ++j)
      if (i != j && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < kTol) ++meets;
    EXPECT_EQ(meets, 1) << "end at (" << ends[i].x << ", " << ends[i].y << ")";
  }
}

// The middle angles (degrees) of the main arcs of radius r about the centre.
std::vector<double> ArcAngles(const Figure& f, double r) {
  std::vector<double> angles;
  for (const Curve& c : f.curves) {
    if (c.kind != CurveKind::Arc || c.style != linestyle::kMain || !AtOrigin(c) || !Near(c.r, r))
      continue;
    const Pt m = testsupport::ArcMiddle(c);
    angles.push_back(std::atan2(m.y, m.x) * 180 / M_PI);
  }
  return angles;
}

// z copies of a tooth (or space) in one closed outline: z arcs of radius r about the centre,
// 360/z apart.
Check Teeth(double r, int z) {
  return [=](const Figure& f) {
    std::vector<double> angles = ArcAngles(f, r);
    ASSERT_EQ(static_cast<int>(angles.size()), z) << "arcs of radius " << r;
    std::sort(angles.begin(), angles.end());
    for (size_t i = 1; i < angles.size(); ++i)
      EXPECT_NEAR(angles[i] - angles[i - 1], 360.0 / z, 1e-6) << i;
    ExpectClosedOutline(f);
  };
}

// In a view, where nearer outlines clear parts of a farther one: the arcs of radius r about the
// centre are there, and turned by 360/z each lands on another.
Check ToothCopies(double r, int z) {
  return [=](const Figure& f) {
    const std::vector<double> angles = ArcAngles(f, r);
    ASSERT_FALSE(angles.empty()) << "arcs of radius " << r;
    EXPECT_EQ(angles.size() % static_cast<size_t>(z), 0u);
    for (const double a : angles) {
      const double turned = std::remainder(a + 360.0 / z, 360.0);
      EXPECT_TRUE(std::any_of(
          angles.begin(), angles.end(),
          [&](double b) { return std::fabs(std::remainder(b - turned, 360.0)) < 1e-6; }))
          << "arc at " << a;
    }
  };
}

// The flats: horizontal main segments at these heights (ascending), none other.
Check Flats(std::vector<double> levels) {
  return [=](const Figure& f) {
    std::vector<double> found;
    for (const Curve& c : f.curves)
      if (c.kind == CurveKind::Segment && c.style == linestyle::kMain && Near(c.p0.y, c.p1.y))
        found.push_back(c.p0.y);
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(found[i], levels[i], kTol);
  };
}

// A keyway's notch at +y: its bottom (shaft) or top (hub) at height level, its side walls width
// apart about the axis, two corner arcs of the radius, the outline closed where the corners
// have a radius (corners of radius 0 are points).
Check Notch(double level, double width, double radius) {
  return [=](const Figure& f) {
    int bottoms = 0, corners = 0;
    double lo = 1e300, hi = -1e300;
    for (const Curve& c : f.curves) {
      if (c.style != linestyle::kMain) continue;
      if (c.kind == CurveKind::Segment && Near(c.p0.y, c.p1.y) && Near(c.p0.y, level)) ++bottoms;
      if (c.kind == CurveKind::Segment && Near(c.p0.x, c.p1.x)) {
        lo = std::min(lo, c.p0.x);
        hi = std::max(hi, c.p0.x);
      }
      if (c.kind == CurveKind::Arc && !AtOrigin(c)) {
        ++corners;
        EXPECT_NEAR(c.r, radius, kTol);
      }
    }
    EXPECT_EQ(bottoms, 1) << "notch at " << level;
    EXPECT_EQ(corners, 2);
    EXPECT_NEAR(hi - lo, width, kTol);
    EXPECT_NEAR(lo + hi, 0, kTol);
    if (radius > 0) ExpectClosedOutline(f);
  };
}

// A horizontal main segment at this height (a view that shows several notches).
Check LevelAt(double level) {
  return [=](const Figure& f) {
    EXPECT_TRUE(std::any_of(f.curves.begin(), f.curves.end(),
                            [&](const Curve& c) {
                              return c.kind == CurveKind::Segment && c.style == linestyle::kMain &&
                                     Near(c.p0.y, level) && Near(c.p1.y, level);
                            }))
        << "segment at " << level;
  };
}

// A regular polygon of this many vertices, each at this distance from the centre.
Check Polygon(size_t sides, double circumradius) {
  return [=](const Figure& f) {
    EXPECT_TRUE(std::any_of(f.polygons.begin(), f.polygons.end(),
                            [&](const auto& vertices) {
                              return vertices.size() == sides &&
                                     std::all_of(vertices.begin(), vertices.end(), [&](Pt p) {
                                       return Near(std::hypot(p.x, p.y), circumradius);
                                     });
                            }))
        << sides << " vertices at " << circumradius;
  };
}

// Every hatch line lies in the ring between the radii.
Check HatchBetween(double inner, double outer) {
  return [=](const Figure& f) {
    ASSERT_FALSE(f.hatch.empty());
    for (const Curve& line : f.hatch) {
      for (double t = 0; t <= 1.0; t += 0.25) {
        const double r = std::hypot(line.p0.x + t * (line.p1.x - line.p0.x),
                                    line.p0.y + t * (line.p1.y - line.p0.y));
        EXPECT_GE(r, inner - kTol);
        EXPECT_LE(r, outer + kTol);
      }
    }
  };
}

// The cut draws no section: no result for its line.
Check NoResult() {
  return [](const Figure& f) { EXPECT_FALSE(f.exists); };
}

Check All(std::vector<Check> checks) {
  return [=](const Figure& f) {
    for (const Check& check : checks) check(f);
  };
}

// Every section that is drawn carries its designation and one hatch within its outline.
void ExpectSectionFrame(const Figure& f, char letter) {
  const std::vector<std::string> designation = {std::string{letter, '-', letter}};
  EXPECT_EQ(f.texts, designation);
  EXPECT_EQ(f.hatches, 1);
  double extent = 0;  // of the outline: its circles and arcs about the centre, its curves' ends
  for (const Curve& c : f.curves) {
    if (c.style != linestyle::kMain) continue;
    if ((c.kind == CurveKind::Circle || c.kind == CurveKind::Arc) && AtOrigin(c))
      extent = std::max(extent, c.r);
    for (const Pt& p : Ends(c)) extent = std::max(extent, std::hypot(p.x, p.y));
  }
  for (const auto& vertices : f.polygons)
    for (const Pt& p : vertices) extent = std::max(extent, std::hypot(p.x, p.y));
  for (const Curve& line : f.hatch)
    for (const Pt& p : {line.p0, line.p1}) EXPECT_LE(std::hypot(p.x, p.y), extent + kTol);
}

// ---- the cases ------------------------------------------------------------------------------

// Where a check looks: a section by its line's letter ("A"), or the "left" or "right" view.
struct Look {
  std::string where;
  Check check;
};

struct KindCase {
  const char* name;
  const char* slug;  // examples/all-<slug>.json
  Contour contour;
  uint16_t kind;
  std::vector<Look> looks;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr Contour kOut = Contour::Outer, kIn = Contour::Inner;
constexpr int32_t kAxis = linestyle::kAxis, kRoot = linestyle::kRoot;
// Distances of the polygons' vertices from the centre: a hexagon of 40 across its corners,
// squares with sides 40 and 16.
const double kHexagon = 20, kSquare = 20 * std::sqrt(2.0), kSquareHole = 8 * std::sqrt(2.0);

const std::vector<KindCase>& Cases() {
  // Laid out by hand, a case's name and element on one line and where it looks below.
  // clang-format off
  static const std::vector<KindCase> cases = {
      // plain: a cylinder 40 (chamfer 2) with a bore 20 (chamfer 1), a cone 40 to 60 over 40..80
      // with a conical bore 20 to 10 over 30..60, a sphere 70 cut to 40 long, a cylinder 50.
      {"Outer1Cylinder", "plain", kOut, 1,
       {{"A", All({CirclesAre({10, 20}), HatchBetween(10, 20)})},
        {"left", Circle(18)}, {"right", Circle(25)}}},
      {"Outer2Cone", "plain", kOut, 2,
       {{"B", Circle(22.5)}, {"left", Circle(30)}}},
      {"Outer894Sphere", "plain", kOut, 894,
       {{"C", CirclesAre({35})}, {"left", Circle(35)}, {"right", Circle(35)}}},
      {"Inner1Bore", "plain", kIn, 1,
       {{"D", All({CirclesAre({12, 25}), HatchBetween(12, 25)})},
        {"left", All({Circle(10), Circle(11)})}, {"right", All({Circle(12), Circle(13)})}}},
      {"Inner2ConicalBore", "plain", kIn, 2,
       {{"B", All({CirclesAre({20.0 / 3, 22.5}), HatchBetween(20.0 / 3, 22.5)})},
        {"left", Circle(5)}}},
      // polygons: a hexagon of 40 behind a cylinder of 30, a square of 40 with a square hole
      // of 16 at the right end. A square of size S is drawn with sides S long.
      {"Outer4Hexagon", "polygons", kOut, 4,
       {{"A", Polygon(6, kHexagon)}, {"left", Polygon(6, kHexagon)}}},
      {"Outer14Square", "polygons", kOut, 14,
       {{"B", Polygon(4, kSquare)}, {"right", Polygon(4, kSquare)},
        {"left", Polygon(4, kSquare)}}},
      {"Inner14SquareHole", "polygons", kIn, 14,
       {{"B", Polygon(4, kSquareHole)}, {"right", Polygon(4, kSquareHole)}}},
      // flats: two flats 4 deep on a step of 40 at the start face, one 3 deep at +y on a step of
      // 36 at the end face.
      {"Outer881Flat", "flats", kOut, 881,
       {{"A", Flats({-16, 16})}, {"B", Flats({15})}, {"left", Flats({-16, 16})},
        {"right", Flats({15})}}},
      // grooves: no view of their own. The simple groove's bottom 34 (with the bore 20); a
      // retaining-ring groove of d 40 (the table's d1 37.5); in the bore of 20 a simple groove
      // down to 26; in a bore of 78 a ring groove (the table's d1 81).
      {"Outer601SimpleGroove", "grooves", kOut, 601,
       {{"A", CirclesAre({10, 17})}}},
      {"Outer801RingGroove", "grooves", kOut, 801,
       {{"C", CirclesAre({18.75})}}},
      {"Inner602SimpleGroove", "grooves", kIn, 602,
       {{"B", CirclesAre({13, 20})}}},
      {"Inner802RingGroove", "grooves", kIn, 802,
       {{"D", All({CirclesAre({40.5, 50}), HatchBetween(40.5, 50)})}}},
      // threads: outer thread: the nominal circle and the thin arc at the minor diameter; inner
      // thread: the minor circle and the arc at the nominal diameter. Pipe threads take their
      // pitch from the table (1" on 33.249, 1/4" in 13.157); the round-thread table has no rows,
      // so the pitch is 0 and the arc lies on the circle.
      {"Outer803MetricThread", "threads", kOut, 803,
       {{"A", All({Circle(10), ThreadArc((20 - 2 * 2.5 * kMetric) / 2)})},
        {"left", All({Circle(10), ThreadArc((20 - 2 * 2.5 * kMetric) / 2)})}}},
      {"Outer812MetricThread", "threads", kOut, 812,
       {{"B", All({Circle(12), ThreadArc((24 - 2 * 1.5 * kMetric) / 2)})},
        {"left", ThreadArc((24 - 2 * 1.5 * kMetric) / 2)}}},
      {"Outer814PipeThread", "threads", kOut, 814,
       {{"C", All({Circle(33.249 / 2), ThreadArc((33.249 - 2 * 2.309 * kPipe) / 2)})},
        {"left", ThreadArc((33.249 - 2 * 2.309 * kPipe) / 2)}}},
      {"Outer816TrapezoidalThread", "threads", kOut, 816,
       {{"D", All({Circle(20), ThreadArc(17)})}, {"left", ThreadArc(17)}}},
      {"Outer818TrapezoidalThread", "threads", kOut, 818,
       {{"E", All({Circle(22), ThreadArc(19)})}}},
      {"Outer820RoundThread", "threads", kOut, 820,
       {{"F", All({Circle(24), ThreadArc(24)})}, {"right", All({Circle(24), ThreadArc(24)})}}},
      {"Inner804MetricThread", "threads", kIn, 804,
       {{"A", All({Circle((10 - 2 * 1.5 * kMetric) / 2), ThreadArc(5)})},
        {"left", All({Circle((10 - 2 * 1.5 * kMetric) / 2), ThreadArc(5)})}}},
      {"Inner813MetricThread", "threads", kIn, 813,
       {{"B", All({Circle((12 - 2 * 1.25 * kMetric) / 2), ThreadArc(6)})}}},
      {"Inner815PipeThread", "threads", kIn, 815,
       {{"C", All({Circle((13.157 - 2 * 1.337 * kPipe) / 2), ThreadArc(13.157 / 2)})}}},
      {"Inner817TrapezoidalThread", "threads", kIn, 817,
       {{"D", All({Circle(8), ThreadArc(10)})}}},
      {"Inner819TrapezoidalThread", "threads", kIn, 819,
       {{"E", All({Circle(9.5), ThreadArc(12)})}}},
      {"Inner821RoundThread", "threads", kIn, 821,
       {{"F", All({Circle(15), ThreadArc(15)})}, {"right", All({Circle(15), ThreadArc(15)})}}},
      // undercuts: in the undercut the main circle follows the undercut's profile and the arc is
      // left out. The pipe and trapezoidal undercut tables have no rows: those threads are drawn
      // as without an undercut.
      {"UndercutOfAnOuterMetricThread", "undercuts", kOut, 803,
       {{"A", All({CirclesAre({8.25}), NoThinArc()})}}},
      {"UndercutOfAPipeThreadWithoutRows", "undercuts", kOut, 814,
       {{"B", All({CirclesAre({41.91 / 2}), ThreadArc((41.91 - 2 * 2.309 * kPipe) / 2)})}}},
      {"UndercutOfATrapezoidalThreadWithoutRows", "undercuts", kOut, 816,
       {{"C", All({CirclesAre({20}), ThreadArc(17)})}}},
      {"UndercutOfAnInnerMetricThread", "undercuts", kIn, 804,
       {{"D", All({CirclesAre({7.5 + 2 * std::sqrt(2.0), 25}), NoThinArc()})}}},
      // keyways: shaft keyways have no view. Prismatic keys of d 38..44: b 12, t1 5, t2 3.3,
      // r 0.4; segment keys of b 6 by the first range (22..25: t1 6.5, t2 2.8) or the second
      // (36..40: t1 7.5, t2 2.8), r 0.25. The second family's table has no rows: with no size
      // the keyway has no figure, and the step (the bore) draws its plain circle.
      {"Outer871ShaftKeyway", "keyways", kOut, 871,
       {{"A", Notch(15, 12, 0.4)}}},
      {"Outer872ShaftKeywayWithoutRows", "keyways", kOut, 872,
       {{"B", CirclesAre({20})}}},
      {"Outer873SegmentKeyway", "keyways", kOut, 873,
       {{"C", Notch(5.5, 6, 0.25)}}},
      {"Outer874SegmentKeyway", "keyways", kOut, 874,
       {{"D", Notch(12.5, 6, 0.25)}}},
      {"Inner878HubKeyway", "keyways", kIn, 878,
       {{"E", All({Circle(30), Notch(22.8, 6, 0.25)})}}},
      {"Inner877HubKeyway", "keyways", kIn, 877,
       {{"F", All({Circle(30), Notch(14.8, 6, 0.25)})}, {"right", LevelAt(14.8)}}},
      {"Inner876HubKeywayWithoutRows", "keyways", kIn, 876,
       {{"G", CirclesAre({20, 30})}}},
      {"Inner875HubKeyway", "keyways", kIn, 875,
       {{"H", All({Circle(30), Notch(23.3, 12, 0.4)})}, {"right", LevelAt(23.3)}}},
      // splines: straight-sided light series 6 x 23 x 26 (root circle 22.1), involute 30 x 2
      // (13 teeth), hub splines of the same sizes. The serrated table has no rows: the shaft
      // spline draws its carrier's circle, the hub spline its bore's.
      {"Outer806StraightSpline", "splines", kOut, 806,
       {{"A", All({Teeth(13, 6), Teeth(11.05, 6)})}, {"left", ToothCopies(13, 6)}}},
      {"Outer808InvoluteSpline", "splines", kOut, 808,
       {{"B", Teeth(15, 13)}, {"left", ToothCopies(15, 13)}}},
      {"Outer810SerratedSplineWithoutRows", "splines", kOut, 810,
       {{"C", CirclesAre({15})}}},
      {"Inner811SerratedSplineWithoutRows", "splines", kIn, 811,
       {{"D", CirclesAre({13, 30})}}},
      {"Inner809InvoluteSpline", "splines", kIn, 809,
       {{"E", All({Circle(30), Teeth(13, 13), Teeth(15, 13)})}}},
      {"Inner807StraightSpline", "splines", kIn, 807,
       {{"F", All({Circle(30), Teeth(11.5, 6), Teeth(13, 6)})}, {"right", ToothCopies(11.5, 6)}}},
      // gears: an internal gear of 60 teeth (tip 116, reference 120) in a hub of 160, an external
      // gear of 30 teeth (module 3, tip 96), the bevel gears (tip 80 and 60), which have no
      // section: a line through them draws nothing.
      {"Inner13InternalGear", "gears", kIn, 13,
       {{"A", All({Teeth(58, 60), Circle(60, kAxis), Circle(80), HatchBetween(58, 80)})},
        {"left", ToothCopies(58, 60)}}},
      {"Outer3ExternalGear", "gears", kOut, 3,
       {{"B", All({Teeth(48, 30), Circle(45, kAxis), HatchBetween(0, 48)})},
        {"right", ToothCopies(48, 30)}}},
      {"Outer8BevelGear", "gears", kOut, 8,
       {{"C", NoResult()}, {"right", Circle(40)}}},
      {"Outer7BevelGear", "gears", kOut, 7,
       {{"D", NoResult()}, {"right", Circle(30)}}},
      // worms: the worm's tip 48, reference 40, root 30.4; the wheel's 168, 160, 150.4 and its
      // largest diameter 176 in the views.
      {"Outer9Worm", "worms", kOut, 9,
       {{"A", All({CirclesAre({24}), Circle(20, kAxis), Circle(15.2, kRoot)})},
        {"left", All({Circle(24), Circle(23), Circle(20, kAxis)})}}},
      {"Outer10WormWheel", "worms", kOut, 10,
       {{"B", All({CirclesAre({84}), Circle(80, kAxis), Circle(75.2, kRoot)})},
        {"left", All({Circle(80), Circle(88)})}, {"right", All({Circle(80), Circle(88)})}}},
      // drives: a toothed-belt pulley of 30 teeth (tip 60, pitch 58.5), a sprocket of 20 teeth
      // (tip 129.802), a V-belt pulley of 150 cut at the bottom of its first groove (14 deep).
      {"Outer15ToothedPulley", "drives", kOut, 15,
       {{"A", All({Teeth(30, 30), Circle(29.25, kAxis)})}, {"left", ToothCopies(30, 30)}}},
      {"Outer11Sprocket", "drives", kOut, 11,
       {{"B", Teeth(129.802 / 2, 20)}, {"left", ToothCopies(129.802 / 2, 20)}}},
      {"Outer12VBeltPulley", "drives", kOut, 12,
       {{"C", CirclesAre({61})}, {"left", Circle(75)}, {"right", Circle(75)}}},
      // ring slots: a straight slot between 40 and 60 in the start face of a step of 80, and one
      // with walls inclined at 30 and 20 degrees in its end face, cut 5 deep.
      {"Outer822RingSlot", "ring-slots", kOut, 822,
       {{"A", CirclesAre({20, 30, 40})}, {"left", CirclesAre({20, 30, 40})}}},
      {"Outer823RingSlot", "ring-slots", kOut, 823,
       {{"B", CirclesAre({20 + 5 * std::tan(20 * M_PI / 180), 30 - 5 * std::tan(30 * M_PI / 180),
                          40})},
        {"right", CirclesAre({20, 30, 40})}}},
      // holes: a centre hole of form B, d 10 (the table's D1 21.2, D2 28), cut 5 deep in its
      // countersink; a blind hole of 10 with a chamfer 1 from the end face.
      {"Inner5CentreHole", "holes", kIn, 5,
       {{"A", CirclesAre({8.844948453608248, 20})}, {"left", CirclesAre({5, 10.6, 14, 20})}}},
      {"Inner6BlindHole", "holes", kIn, 6,
       {{"B", All({CirclesAre({5, 20}), HatchBetween(5, 20)})},
        {"right", CirclesAre({5, 6, 20})}}},
  };
  // clang-format on
  return cases;
}

// Whether the shaft file holds an element of the kind in the contour, at any depth.
bool HoldsKind(const nlohmann::json& shaft, Contour contour, uint16_t kind) {
  const std::function<bool(const nlohmann::json&)> any = [&](const nlohmann::json& nodes) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const nlohmann::json& node) {
      return node.at("kind") == kind || (node.contains("children") && any(node["children"]));
    });
  };
  const char* tree = contour == Contour::Outer ? "outer" : "inner";
  return shaft.contains(tree) && any(shaft[tree]);
}

class ExampleKinds : public testing::TestWithParam<KindCase> {
 protected:
  // The runs' files and the calculation data files (fixed names in the temporary folder) in a
  // folder of the test's own.
  testsupport::TmpDirScope folder_{testsupport::PerTestTempFolder("examples")};
  const fs::path dir_ = folder_.Folder();

  // Runs sections, left and right on the example, as scripts/draw-examples.sh does, and loads
  // the saved drawing.
  void Draw(const std::string& slug) {
    const fs::path drawing = dir_ / "drawing.json";
    fs::copy_file(kExamples / ("all-" + slug + "-drawing.json"), drawing);
    for (const char* job : {"sections", "left", "right"}) {
      std::vector<std::string> args = {job,
                                       "--shaft",
                                       (kExamples / ("all-" + slug + ".json")).string(),
                                       "--drawing",
                                       drawing.string(),
                                       "--settings",
                                       (kExamples / "all-Shaft.Ini").string()};
      for (const Pt& p : Picks(slug, job))
        args.push_back("--pick=" + std::to_string(p.x) + "," + std::to_string(p.y));
      const testsupport::ProgramRun r =
          testsupport::RunProgram(SHAFTDRAW_EXE, args, dir_ / "err.txt");
      ASSERT_EQ(r.code, 0) << job << ": " << r.err;
    }
    testsupport::LoadSavedDrawing(drawing);
  }
};

TEST_P(ExampleKinds, DrawsItsFigure) {
  const KindCase& c = GetParam();
  const nlohmann::json shaft = ReadJson(kExamples / ("all-" + std::string(c.slug) + ".json"));
  ASSERT_TRUE(HoldsKind(shaft, c.contour, c.kind)) << "the example lacks the kind";
  ASSERT_NO_FATAL_FAILURE(Draw(c.slug));
  const std::string id = std::to_string(shaft.at("shaft").at("id").get<int32_t>());
  for (const Look& look : c.looks) {
    SCOPED_TRACE(look.where);
    Figure f;
    if (look.where == "left" || look.where == "right") {
      f = FigureOf(id + (look.where == "left" ? "1" : "2"), Picks(c.slug, look.where).at(0));
      ASSERT_TRUE(f.exists);
    } else {
      // Results are numbered by their section line; the placement points go to the sections
      // drawn, in turn.
      const int line = look.where[0] - 'A';
      size_t placed = 0;
      for (int i = 0; i < line; ++i)
        if (host::GetGroup((id + "_" + std::to_string(i)).c_str()) != 0) ++placed;
      f = FigureOf(id + "_" + std::to_string(line), Picks(c.slug, "sections").at(placed));
      if (f.exists) ExpectSectionFrame(f, look.where[0]);
    }
    look.check(f);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ExampleKinds, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases cover every kind that has a section or a view class, in both contours.
TEST(ExampleKindsTable, CoversEveryKindWithAClass) {
  std::set<std::pair<Contour, uint16_t>> cased;
  for (const KindCase& c : Cases()) cased.insert({c.contour, c.kind});
  for (const Contour contour : {Contour::Outer, Contour::Inner}) {
    for (uint32_t kind = 0; kind <= 0xFFFF; ++kind) {
      const auto k = static_cast<uint16_t>(kind);
      if (core::SectionClassOf(contour, k) == core::SectionClass::None &&
          core::ViewClassOf(contour, k) == core::ViewClass::None)
        continue;
      EXPECT_TRUE(cased.count({contour, k}))
          << (contour == Contour::Outer ? "outer" : "inner") << " kind " << kind;
    }
  }
}

}  // namespace
