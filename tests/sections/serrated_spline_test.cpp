// Serrated spline sections through the entry point: the tooth count by diameter, the right-angled
// V of the shaft's spaces and the hub's V of the profile angle, copies a pitch apart, simplified
// outlines, the range on the carrier, hatches kept out of the spaces, and no table row.
#include "sections/serrated_spline.h"

#include <algorithm>
#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/sections/spline_outline.h"
#include "tests/support/dbf_fixture.h"

namespace sectiontest {
namespace {

using host::objtype::kCircle;
using host::objtype::kHatch;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

// The distance from the centre of a line through (0, y) at the angle a (degrees).
double LineDistance(double y, double a) {
  return y * std::cos(a * M_PI / 180);
}

// The middle of an arc about the centre, as an angle from the +y axis in [0, 360).
double MiddleAngle(Pt centre, const Curve& arc) {
  const Pt a = host::geom::StartPoint(arc), b = host::geom::EndPoint(arc);
  const double a0 = AngleFromTop(centre, a), a1 = AngleFromTop(centre, b);
  return std::fmod(a0 + std::remainder(a1 - a0, 360) / 2 + 720, 360);
}

// Consecutive middles of the arcs lie one pitch apart all round.
void ExpectPitchApart(Pt centre, const std::vector<Curve>& arcs, double pitch) {
  std::vector<double> middles;
  for (const Curve& a : arcs) middles.push_back(MiddleAngle(centre, a));
  std::sort(middles.begin(), middles.end());
  for (size_t i = 1; i < middles.size(); ++i) EXPECT_NEAR(middles[i] - middles[i - 1], pitch, 1e-6);
}

class SerratedSpline : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    // Shaft D, DN, DVI, D2; hub DA, D1, DAMIN. Rows of 36 teeth (D 20) and of 48 (D 20.5, 30).
    testsupport::WriteDbf(dir_ / "sh_bs001.dbf",
                          {{"D", Type::Number},
                           {"DN", Type::Number},
                           {"DVI", Type::Number},
                           {"D2", Type::Number},
                           {"DA", Type::Number},
                           {"D1", Type::Number},
                           {"DAMIN", Type::Number}},
                          {DbfRow{20.0, 19.0, 19.2, 18.6, 18.0, 19.6, 19.0},
                           DbfRow{20.5, 20.0, 20.0, 19.5, 19.6, 20.9, 20.4},
                           DbfRow{30.0, 29.0, 29.0, 28.4, 28.6, 30.4, 29.6}});
  }

  // A 100 mm shaft: a step of d from 0 to 100 carrying the serrated shaft, cut at x.
  static void ShaftSpline(TestShaft& shaft, double d, const std::string& words, double cut) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, d}), {{810, 0, 100, words}})});
    CutAt(cut);
  }
  // A shaft of 60 with a bore of the given diameter from 0 to 100 carrying a serrated hub from 0
  // to 40, cut at x.
  static void HubSpline(TestShaft& shaft, double bore, double cut) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 60}))});
    shaft.AddInner({ElementSpec(1, 0, 100, Words({0, bore}), {{811, 0, 40, Words({0})}})});
    CutAt(cut);
  }

  // Every hatch line lies between the radii, and none within half a degree of a space's middle
  // between lo and hi, which lie inside the spaces.
  static void ExpectHatchOutsideSpaces(Pt centre, double inner, double outer, double lo, double hi,
                                       double pitch) {
    const auto hatches = Members("1_0", kHatch);
    ASSERT_EQ(hatches.size(), 1u);
    const auto lines = host::SheetCurves(hatches[0]);
    ASSERT_GT(lines.size(), 20u);
    bool between = false;
    for (const Curve& s : lines) {
      for (double t = 0; t <= 1.0; t += 0.03125) {
        const Pt q{s.p0.x + t * (s.p1.x - s.p0.x), s.p0.y + t * (s.p1.y - s.p0.y)};
        const double r = RadiusAbout(centre, q);
        EXPECT_GE(r, inner - 1e-3);
        EXPECT_LE(r, outer + 1e-3);
        if (r > lo && r < hi) {
          EXPECT_GT(std::fabs(std::remainder(AngleFromTop(centre, q), pitch)), 0.5);
          between = true;
        }
      }
    }
    EXPECT_TRUE(between);
  }
};

// ---- shaft ----------------------------------------------------------------------------------

struct ShaftCase {
  const char* name;
  double D;
  int32_t Z;
  double DVI, D2;
};
void PrintTo(const ShaftCase& c, std::ostream* os) {
  *os << c.name;
}
class SerratedShaftRule : public SerratedSpline, public ::testing::WithParamInterface<ShaftCase> {};

// Words of the shaft: L, (unused), end code.
TEST_P(SerratedShaftRule, DrawsZRightAngledSpacesAPitchApart) {
  const ShaftCase& c = GetParam();
  TestShaft shaft(100);
  ShaftSpline(shaft, c.D, Words({30, 0, 1}), 15);
  Run(shaft);
  const Pt centre{100 + 0.75 * c.D, 0};
  const auto outline = OutlineOf("1_0");
  const auto flanks = OfKind(outline, CurveKind::Segment);
  const auto bottoms = OfKind(outline, CurveKind::Arc, c.DVI / 2);
  EXPECT_EQ(flanks.size(), 2u * c.Z);
  EXPECT_EQ(bottoms.size(), static_cast<size_t>(c.Z));
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, c.D / 2).size(), static_cast<size_t>(c.Z));
  EXPECT_TRUE(ChainsIntoLoops(outline));
  // Every flank runs from the root circle to the tip circle on a line at 45 degrees through its
  // space's apex on the circle D2: at D2/2 x cos 45 from the centre.
  for (const Curve& f : flanks) {
    const double r0 = RadiusAbout(centre, f.p0), r1 = RadiusAbout(centre, f.p1);
    EXPECT_NEAR(std::min(r0, r1), c.DVI / 2, 1e-9);
    EXPECT_NEAR(std::max(r0, r1), c.D / 2, 1e-9);
    const double cross =
        (f.p1.x - f.p0.x) * (centre.y - f.p0.y) - (f.p1.y - f.p0.y) * (centre.x - f.p0.x);
    EXPECT_NEAR(std::fabs(cross) / std::hypot(f.p1.x - f.p0.x, f.p1.y - f.p0.y),
                LineDistance(c.D2 / 2, 45), 1e-9);
  }
  // The space bottoms stand a pitch apart all round, the first on the +y axis.
  ExpectPitchApart(centre, bottoms, 360.0 / c.Z);
  bool top = false;
  for (const Curve& b : bottoms)
    top = top || std::fabs(std::remainder(MiddleAngle(centre, b), 360)) < 1e-9;
  EXPECT_TRUE(top);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(Diameters, SerratedShaftRule,
                         ::testing::Values(ShaftCase{"TwentyHas36", 20, 36, 19.2, 18.6},
                                           ShaftCase{"JustAboveTwentyHas48", 20.5, 48, 20, 19.5},
                                           ShaftCase{"ThirtyHas48", 30, 48, 29, 28.4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerratedSpline, SimplifiedShaftShowsATootOnTheTopBetweenTwoSpaces) {
  WriteSettings({{"SimpleDraw", "1"}});
  TestShaft shaft(100);
  ShaftSpline(shaft, 30, Words({30, 0, 1}), 15);
  Run(shaft);
  const Pt centre{122.5, 0};
  const auto outline = OutlineOf("1_0");
  EXPECT_EQ(OfKind(outline, CurveKind::Segment).size(), 4u);
  EXPECT_EQ(host::Objects(host::objtype::kSegment).size(), 4u + 2u);  // and the axis lines
  EXPECT_TRUE(ChainsIntoLoops(outline));
  const auto tips = OfKind(outline, CurveKind::Arc, 15);
  ASSERT_EQ(tips.size(), 3u);
  bool topTooth = false;
  for (const Curve& tip : tips) {
    const double a0 = AngleFromTop(centre, host::geom::StartPoint(tip));
    const double a1 = AngleFromTop(centre, host::geom::EndPoint(tip));
    topTooth = topTooth || (std::fabs(a0 + a1) < 1e-9 && a0 < 0 && a1 > 0 && a1 < 3.75);
  }
  EXPECT_TRUE(topTooth);
  ExpectCleanEnd();
}

struct RangeCase {
  const char* name;
  double D;
  std::string words;
  double cut;
  bool serrated;  // else the carrier draws its plain circle
};
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}
class SerratedShaftRange : public SerratedSpline,
                           public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SerratedShaftRange, DrawsOnlyStrictlyInsideTheSpline) {
  const RangeCase& c = GetParam();
  TestShaft shaft(100);
  ShaftSpline(shaft, c.D, c.words, c.cut);
  Run(shaft);
  const auto outline = OutlineOf("1_0");
  if (c.serrated) {
    EXPECT_EQ(OfKind(outline, CurveKind::Segment).size(), 96u);
  } else {
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].kind, CurveKind::Circle);
    EXPECT_NEAR(outline[0].r, c.D / 2, 1e-9);
  }
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, SerratedShaftRange,
    ::testing::Values(RangeCase{"FromTheEndInside", 30, Words({30, 0, -1}), 70.5, true},
                      RangeCase{"FromTheEndAtItsStart", 30, Words({30, 0, -1}), 70, false},
                      RangeCase{"FromTheEndAtTheCarriersEnd", 30, Words({30, 0, -1}), 100, false},
                      RangeCase{"FromTheStartAtItsEnd", 30, Words({30, 0, 1}), 30, false},
                      RangeCase{"OtherEndCode", 30, Words({30, 0, 0}), 15, false},
                      // No row for 25: no diameters, no serration; the carrier draws.
                      RangeCase{"NoTableRow", 25, Words({30, 0, 1}), 15, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerratedSpline, ShaftHatchKeepsOutOfTheSpaces) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.4"}});
  TestShaft shaft(100);
  ShaftSpline(shaft, 30, Words({30, 0, 1}), 15);
  Run(shaft);
  EXPECT_NEAR(host::HatchParams(Members("1_0", kHatch)[0]).y, 15 - 0.1, 1e-9);
  ExpectHatchOutsideSpaces({122.5, 0}, 0, 15, 14.55, 14.95, 7.5);
  ExpectCleanEnd();
}

// ---- hub ------------------------------------------------------------------------------------

struct HubCase {
  const char* name;
  double bore;
  int32_t Z;  // by the row's D, not by the bore
  double D1, DAMIN;
  double gamma;  // (180 - profile angle) / 2
};
void PrintTo(const HubCase& c, std::ostream* os) {
  *os << c.name;
}
class SerratedHubRule : public SerratedSpline, public ::testing::WithParamInterface<HubCase> {};

TEST_P(SerratedHubRule, DrawsZSpacesOfTheProfileAngleAlongTheWholeBore) {
  const HubCase& c = GetParam();
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.4"}});
  TestShaft shaft(100);
  // Past the hub's own end at 40, still inside the bore.
  HubSpline(shaft, c.bore, 70);
  Run(shaft);
  const Pt centre{145, 0};
  const auto outline = OutlineOf("1_0");
  const auto flanks = OfKind(outline, CurveKind::Segment);
  const auto bottoms = OfKind(outline, CurveKind::Arc, c.DAMIN / 2);
  EXPECT_EQ(flanks.size(), 2u * c.Z);
  EXPECT_EQ(bottoms.size(), static_cast<size_t>(c.Z));
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, c.bore / 2).size(), static_cast<size_t>(c.Z));
  EXPECT_TRUE(ChainsIntoLoops(outline));
  for (const Curve& f : flanks) {
    const double cross =
        (f.p1.x - f.p0.x) * (centre.y - f.p0.y) - (f.p1.y - f.p0.y) * (centre.x - f.p0.x);
    EXPECT_NEAR(std::fabs(cross) / std::hypot(f.p1.x - f.p0.x, f.p1.y - f.p0.y),
                LineDistance(c.D1 / 2, c.gamma), 1e-9);
  }
  ExpectPitchApart(centre, bottoms, 360.0 / c.Z);
  // The ring between the serration and the shaft's circle is hatched, the spaces are not.
  ExpectHatchOutsideSpaces(centre, c.bore / 2, 30, c.bore / 2 + 0.05, c.DAMIN / 2 - 0.05,
                           360.0 / c.Z);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SerratedHubRule,
    ::testing::Values(HubCase{"RowOfTwentyHas36", 18, 36, 19.6, 19, 50},
                      HubCase{"BoreBelowTwentyInARowAboveHas48", 19.6, 48, 20.9, 20.4, 48.75},
                      HubCase{"RowOfThirtyHas48", 28.6, 48, 30.4, 29.6, 48.75}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerratedSpline, SimplifiedHubShowsOneSpaceInItsBoreCircle) {
  WriteSettings({{"SimpleDraw", "1"}});
  TestShaft shaft(100);
  HubSpline(shaft, 28.6, 20);
  Run(shaft);
  const auto outline = OutlineOf("1_0");
  EXPECT_EQ(OfKind(outline, CurveKind::Segment).size(), 2u);
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, 14.3).size(), 2u);
  EXPECT_TRUE(ChainsIntoLoops(outline));
  for (const Curve& f : OfKind(outline, CurveKind::Segment)) {
    EXPECT_GT(f.p0.y, 14);
    EXPECT_GT(f.p1.y, 14);
  }
  ExpectCleanEnd();
}

TEST_F(SerratedSpline, HubWithoutTableRowLeavesTheBoreItsCircle) {
  TestShaft shaft(100);
  HubSpline(shaft, 27, 20);
  Run(shaft);
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(host::SheetCurve(circles[1]).r, 13.5, 1e-9);
  ExpectCleanEnd();
}

}  // namespace
}  // namespace sectiontest
