// Straight-sided spline sections through the entry point: the shaft's range along its carrier,
// the outline per profile and drawing mode (one closed loop, radii and counts of its arcs), the
// hatch held by the outline, the hub's slotted bore, and data that make no outline.
#include "sections/straight_spline.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "host/checks.h"
#include "tests/sections/section_env.h"

namespace sectiontest {
namespace {

using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;

constexpr double kTol = 1e-6;
constexpr double kDeg = M_PI / 180.0;

// The built tables of the three series, in the run's design application folder.
class SplineRun : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    for (const char* name : {"sh_bs003.dbf", "sh_bs004.dbf", "sh_bs005.dbf"})
      std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / name, dir_ / name);
  }

  // A shaft of 100 with one step of diameter D carrying the spline (words: length, -, series,
  // end code, -, profile kind), and a section line through the cut.
  static void SplineOnStep(TestShaft& shaft, double D, const std::string& words, double cut) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, D}), {{806, 0, 30, words}})});
    CutAt(cut);
  }

  // The main-line segments and arcs of the section group, in sheet coordinates.
  static std::vector<Curve> OutlineCurves(const std::string& group = "1_0") {
    std::vector<Curve> out;
    for (HostRef r : host::GroupMembers(host::GetGroup(group.c_str()))) {
      const int32_t type = host::TypeOf(r);
      if (type != host::objtype::kSegment && type != host::objtype::kArc) continue;
      if (host::StyleOf(r) != host::linestyle::kMain) continue;
      out.push_back(host::SheetCurve(r));
    }
    return out;
  }
};

Pt ArcPoint(const Curve& c, double angle) {
  return {c.c.x + c.r * std::cos(angle * kDeg), c.c.y + c.r * std::sin(angle * kDeg)};
}

std::pair<Pt, Pt> Ends(const Curve& c) {
  if (c.kind == CurveKind::Arc) return {ArcPoint(c, c.a0), ArcPoint(c, c.a1)};
  return {c.p0, c.p1};
}

bool Same(Pt a, Pt b) {
  return std::hypot(a.x - b.x, a.y - b.y) < kTol;
}

// The curves form loops (every end meets exactly one other end) and how many: one closed
// outline gives 1; a curve lying on another, or an open end, gives 0.
int LoopCount(const std::vector<Curve>& curves) {
  std::vector<Pt> ends;
  for (const Curve& c : curves) {
    const auto [a, b] = Ends(c);
    ends.push_back(a);
    ends.push_back(b);
  }
  // The other end of the same vertex, for each end.
  std::vector<int> partner(ends.size(), -1);
  for (size_t i = 0; i < ends.size(); ++i) {
    for (size_t j = 0; j < ends.size(); ++j) {
      if (i == j || !Same(ends[i], ends[j])) continue;
      if (partner[i] != -1) return 0;
      partner[i] = static_cast<int>(j);
    }
    if (partner[i] == -1) return 0;
  }
  std::vector<bool> seen(curves.size(), false);
  int loops = 0;
  for (size_t start = 0; start < curves.size(); ++start) {
    if (seen[start]) continue;
    ++loops;
    size_t end = 2 * start + 1;
    while (!seen[end / 2]) {
      seen[end / 2] = true;
      const size_t other = static_cast<size_t>(partner[end]);
      end = other ^ 1;  // leave through the far end of the next curve
    }
  }
  return loops;
}

// Arcs by radius (rounded to 1e-4) and how many there are.
std::map<double, int> ArcRadii(const std::vector<Curve>& curves) {
  std::map<double, int> out;
  for (const Curve& c : curves)
    if (c.kind == CurveKind::Arc) ++out[std::round(c.r * 1e4) / 1e4];
  return out;
}

int SegmentCount(const std::vector<Curve>& curves) {
  int n = 0;
  for (const Curve& c : curves) n += c.kind == CurveKind::Segment ? 1 : 0;
  return n;
}

double Rounded(double r) {
  return std::round(r * 1e4) / 1e4;
}

// The relief radius of a relieved space: a quarter of what the land leaves of the chord between
// the flanks on the centring circle.
double ReliefRadius(int Z, double DM, double B, double a) {
  const double rd = DM / 2;
  const double space = 360.0 / Z - 2 * std::asin(B / 2 / rd) / kDeg;
  return (2 * rd * std::sin(space / 2 * kDeg) - a) / 4;
}

// ---- range ------------------------------------------------------------------------------------

struct RangeCase {
  const char* name;
  int endCode;
  double cut;
  bool spline;  // false: the carrier's circle
};
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class SplineRange : public SplineRun, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SplineRange, DrawsStrictlyInsideTheSpline) {
  const RangeCase& c = GetParam();
  TestShaft shaft(100);
  SplineOnStep(shaft, 26, Words({30, 0, 1, static_cast<double>(c.endCode), 0, 2}), c.cut);
  Run(shaft);
  const auto circles = Members("1_0", host::objtype::kCircle);
  const auto arcs = Members("1_0", host::objtype::kArc);
  if (c.spline) {
    EXPECT_TRUE(circles.empty());
    EXPECT_FALSE(arcs.empty());
    // The section stands by the carrier's size: 1.5 x 26 / 2 right of the shaft's end.
    for (HostRef a : arcs) {
      const Curve arc = host::SheetCurve(a);
      if (std::fabs(arc.r - 13) > 1e-9) continue;
      EXPECT_NEAR(arc.c.x, 119.5, 1e-9);
    }
  } else {
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(host::SheetCurve(circles[0]).r, 13, 1e-9);
    EXPECT_TRUE(arcs.empty());
  }
  EXPECT_EQ(host::MatrixDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cuts, SplineRange,
                         ::testing::Values(RangeCase{"FromTheStartInside", 1, 15, true},
                                           RangeCase{"FromTheStartAtItsEnd", 1, 30, false},
                                           RangeCase{"FromTheStartBeyond", 1, 60, false},
                                           RangeCase{"ToTheEndInside", -1, 85, true},
                                           RangeCase{"ToTheEndAtItsStart", -1, 70, false},
                                           RangeCase{"ToTheEndBefore", -1, 15, false},
                                           RangeCase{"OtherEndCodeNeverDraws", 0, 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- outlines ---------------------------------------------------------------------------------

struct OutlineCase {
  const char* name;
  double D;
  int series;
  int profile;
  int simpleDraw;
  int loops;  // 1: one closed outline; 0: open
  std::map<double, int> arcs;
  int segments;
};
void PrintTo(const OutlineCase& c, std::ostream* os) {
  *os << c.name;
}

class SplineOutline : public SplineRun, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(SplineOutline, ClosesWithTheArcsOfItsProfile) {
  const OutlineCase& c = GetParam();
  WriteSettings({{"SimpleDraw", std::to_string(c.simpleDraw)}});
  TestShaft shaft(100);
  SplineOnStep(shaft, c.D, Words({30, 0, static_cast<double>(c.series), 1, 0, double(c.profile)}),
               15);
  Run(shaft);
  const std::vector<Curve> curves = OutlineCurves();
  EXPECT_EQ(LoopCount(curves), c.loops);
  EXPECT_EQ(ArcRadii(curves), c.arcs);
  EXPECT_EQ(SegmentCount(curves), c.segments);
  // Every arc turns the short way (the simplified outline's rest of the outer circle aside):
  // a fillet or relief drawn the wrong way round would sweep more than half a turn.
  for (const Curve& curve : curves) {
    if (curve.kind != CurveKind::Arc) continue;
    if (c.simpleDraw == 1 && std::fabs(curve.r - c.D / 2) < kTol) continue;
    const double turn = curve.dir == 1 ? curve.a1 - curve.a0 : curve.a0 - curve.a1;
    EXPECT_LT(std::fmod(turn + 720, 360), 180) << curve.r;
  }
  // Nothing of the outline lies outside the outer circle.
  for (const Curve& curve : curves) {
    const auto [a, b] = Ends(curve);
    EXPECT_LE(std::hypot(a.x - (100 + 0.75 * c.D), a.y), c.D / 2 + 1e-9);
    EXPECT_LE(std::hypot(b.x - (100 + 0.75 * c.D), b.y), c.D / 2 + 1e-9);
  }
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

// Light series D 26: Z 6, DM 23, B 6, D1 22.1, A 3.54, F 0.3, R 0.2. Heavy series D 20: Z 10,
// DM 16, B 2.5, D1 14.1, A "-".
const double kRelief26 = Rounded(ReliefRadius(6, 23, 6, 3.54));
const double kRelief20 = Rounded(ReliefRadius(10, 16, 2.5, 0));

INSTANTIATE_TEST_SUITE_P(
    Profiles, SplineOutline,
    ::testing::Values(
        // Z tooth spaces of two flanks and two chamfers, and Z top lands.
        OutlineCase{"AllTeethRootD1", 26, 1, 2, 0, 1, {{0.2, 12}, {11.05, 6}, {13, 6}}, 24},
        OutlineCase{"AllTeethRootDM", 26, 1, 3, 0, 1, {{0.2, 12}, {11.5, 6}, {13, 6}}, 24},
        // Two reliefs with their 45-degree lines and the land on DM in each space.
        OutlineCase{"AllTeethRelieved", 26, 1, 1, 0, 1, {{kRelief26, 12}, {11.5, 6}, {13, 6}}, 36},
        // A = "-": the reliefs meet on the d circle, each w/2 wide; no land arc.
        OutlineCase{"ReliefsWithoutLand", 20, 3, 1, 0, 1, {{kRelief20, 20}, {10, 10}}, 60},
        // A missing profile word draws the root circle D1.
        OutlineCase{"ProfileZeroDrawsRootD1", 26, 1, 0, 0, 1, {{0.2, 12}, {11.05, 6}, {13, 6}}, 24},
        // One tooth with the spaces beside it; the rest is the outer circle.
        OutlineCase{"OneTooth", 26, 1, 2, 1, 1, {{0.2, 4}, {11.05, 2}, {13, 2}}, 8},
        OutlineCase{"OneToothRelieved", 26, 1, 1, 1, 1, {{kRelief26, 4}, {11.5, 2}, {13, 2}}, 12},
        // Any other mode: the one tooth space alone, open.
        OutlineCase{"ToothSpaceAlone", 26, 1, 2, 2, 0, {{0.2, 2}, {11.05, 1}}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplineRun, CopiesAreTurnedByOnePitch) {
  TestShaft shaft(100);
  SplineOnStep(shaft, 26, Words({30, 0, 1, 1, 0, 2}), 15);
  Run(shaft);
  // The top lands' middles stand 60 degrees apart, the first straight up.
  std::vector<double> middles;
  for (const Curve& c : OutlineCurves()) {
    if (c.kind != CurveKind::Arc || std::fabs(c.r - 13) > 1e-9) continue;
    const double sweep = std::fmod(c.a1 - c.a0 + 720, 360);
    double m = std::fmod(c.a0 + sweep / 2 + 720, 360);
    middles.push_back(m);
  }
  std::sort(middles.begin(), middles.end());
  ASSERT_EQ(middles.size(), 6u);
  for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(middles[k], std::fmod(30 + 60 * k, 360), 1e-6);
}

// Every hatch line ends on the splined outline: the hatch fills the teeth, not the outer circle.
TEST_F(SplineRun, HatchIsBoundedByTheSplinedOutline) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.5"}});
  TestShaft shaft(100);
  SplineOnStep(shaft, 26, Words({30, 0, 1, 1, 0, 1}), 15);
  Run(shaft);
  const std::vector<Curve> outline = OutlineCurves();
  const auto hatches = Members("1_0", host::objtype::kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const auto lines = host::SheetCurves(hatches[0]);
  ASSERT_GT(lines.size(), 40u);
  const auto onOutline = [&outline](Pt p) {
    for (const Curve& c : outline) {
      if (c.kind == CurveKind::Segment) {
        const double dx = c.p1.x - c.p0.x, dy = c.p1.y - c.p0.y;
        const double t =
            std::clamp(((p.x - c.p0.x) * dx + (p.y - c.p0.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        if (std::hypot(c.p0.x + t * dx - p.x, c.p0.y + t * dy - p.y) < 2e-3) return true;
      } else if (std::fabs(std::hypot(p.x - c.c.x, p.y - c.c.y) - c.r) < 2e-3) {
        return true;
      }
    }
    return false;
  };
  for (const Curve& s : lines) {
    EXPECT_TRUE(onOutline(s.p0)) << s.p0.x << " " << s.p0.y;
    EXPECT_TRUE(onOutline(s.p1)) << s.p1.x << " " << s.p1.y;
  }
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

// ---- hub ----------------------------------------------------------------------------------------

class SplineHub : public SplineRun {
 protected:
  // A 40 mm shaft with a bore of d from 0 to 100 carrying a hub spline only 10 long.
  static void HubInBore(TestShaft& shaft, double d, int series) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 40}))});
    shaft.AddInner({ElementSpec(1, 0, 100, Words({0, d}),
                                {{807, 0, 10, Words({static_cast<double>(series)})}})});
    CutAt(50);
  }
};

TEST_F(SplineHub, SlotsTheBoreAtEveryCutInsideItsCarrier) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(100);
  HubInBore(shaft, 23, 1);
  Run(shaft);
  // Light series d 23: Z 6, DB 26, B 6, F 0.3, R 0.2; the shaft's circle stays.
  std::vector<Curve> curves = OutlineCurves();
  EXPECT_EQ(LoopCount(curves), 1);
  EXPECT_EQ(ArcRadii(curves), (std::map<double, int>{{0.2, 12}, {11.5, 6}, {13, 6}}));
  EXPECT_EQ(SegmentCount(curves), 24);
  ASSERT_EQ(Members("1_0", host::objtype::kCircle).size(), 1u);
  // The hatch stays in the hub's ring: between the bore and the shaft's circle.
  const auto hatches = Members("1_0", host::objtype::kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const auto lines = host::SheetCurves(hatches[0]);
  ASSERT_GT(lines.size(), 10u);
  for (const Curve& s : lines) {
    for (double t = 0; t <= 1.0; t += 0.25) {
      const double r =
          std::hypot(s.p0.x + t * (s.p1.x - s.p0.x) - 130, s.p0.y + t * (s.p1.y - s.p0.y));
      EXPECT_GE(r, 11.5 - 1e-3);
      EXPECT_LE(r, 20 + 1e-3);
    }
  }
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

TEST_F(SplineHub, SimplifiedHubShowsOneSlotAndTheRestOfTheBore) {
  WriteSettings({{"SimpleDraw", "1"}});
  TestShaft shaft(100);
  HubInBore(shaft, 23, 1);
  Run(shaft);
  const std::vector<Curve> curves = OutlineCurves();
  EXPECT_EQ(LoopCount(curves), 1);
  EXPECT_EQ(ArcRadii(curves), (std::map<double, int>{{0.2, 2}, {11.5, 1}, {13, 1}}));
}

// ---- data that make no outline
// --------------------------------------------------------------------

// No row for the diameter: the shaft's carrier draws its circle, the hub's bore its own.
TEST_F(SplineRun, WithoutATableRowTheCarrierDraws) {
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 27}), {{806, 0, 30, Words({30, 0, 1, 1})}})});
  shaft.AddInner({ElementSpec(1, 0, 100, Words({0, 24}), {{807, 0, 100, Words({1})}})});
  CutAt(15);
  Run(shaft);
  const auto circles = Members("1_0", host::objtype::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r, 13.5, 1e-9);
  EXPECT_NEAR(host::SheetCurve(circles[1]).r, 12, 1e-9);
  EXPECT_TRUE(Members("1_0", host::objtype::kArc).empty());
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

// A series with no table: the empty table name cannot be opened and the call ends.
TEST_F(SplineRun, UnknownSeriesEndsTheCall) {
  TestShaft shaft(100);
  SplineOnStep(shaft, 26, Words({30, 0, 4, 1, 0, 2}), 15);
  Run(shaft);
  EXPECT_TRUE(Circles().empty());
  EXPECT_TRUE(host::Objects(host::objtype::kArc).empty());
  EXPECT_EQ(host::MatrixDepth(), 0);
}

}  // namespace
}  // namespace sectiontest
