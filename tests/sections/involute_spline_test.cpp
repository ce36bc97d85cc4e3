// Involute spline sections through the entry point: the shaft's tooth spaces from the built table
// (points of the top space, one pitch between copies, the simplified outline), the spline's range
// on its carrier, the hatch kept out of the spaces and the hub from its designation.
#include "sections/involute_spline.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/sections/spline_outline.h"

namespace sectiontest {
namespace {

using host::objtype::kCircle;
using host::objtype::kHatch;

// D 50, m 2 and the table's Z 24: d 48, df 45.6, Dm 46, rf 0.3, flank arcs of 50/6.
constexpr double kD = 50, kFlank = 50.0 / 6, kFillet = 0.3, kRoot = 22.8, kMinor = 23;
constexpr double kPitch = 15;
// The section stands 1.5 x 50 / 2 (the shaft spline) or 1.5 x 80 / 2 (the shaft round the hub)
// right of the 100 mm shaft's end.
constexpr Pt kCentre{137.5, 0};
constexpr Pt kHubCentre{160, 0};

struct SplineCase {
  const char* name;
  std::string words;
  double cut;
  bool splined;  // else the carrier draws its plain circle of 50
};
void PrintTo(const SplineCase& c, std::ostream* os) {
  *os << c.name;
}

class InvoluteSpline : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "sh_bs006.dbf",
                               dir_ / "sh_bs006.dbf");
  }

  // A 100 mm shaft: a step of 50 from 0 to 100 carrying the shaft spline, cut at x.
  static void ShaftSpline(TestShaft& shaft, const std::string& words, double cut) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, kD}), {{808, 0, 100, words}})});
    CutAt(cut);
  }
  // A shaft of 80 with a bore of 46 from 0 to 100 carrying a hub spline from 0 to 40, cut at x.
  static void HubSpline(TestShaft& shaft, const std::string& words, double cut) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 80}))});
    shaft.AddInner({ElementSpec(1, 0, 100, Words({0, 46}), {{809, 0, 40, words}})});
    CutAt(cut);
  }

  // Every hatch line lies between the radii and outside the spaces: no point within 1 degree of
  // a space's middle between the radii lo and hi, which lie inside the space.
  static void ExpectHatchOutsideSpaces(Pt centre, double inner, double outer, double lo,
                                       double hi) {
    const auto hatches = Members("1_0", kHatch);
    ASSERT_EQ(hatches.size(), 1u);
    const auto lines = host::SheetCurves(hatches[0]);
    ASSERT_GT(lines.size(), 20u);
    bool inTeeth = false;
    for (const Curve& s : lines) {
      for (double t = 0; t <= 1.0; t += 0.0625) {
        const Pt q{s.p0.x + t * (s.p1.x - s.p0.x), s.p0.y + t * (s.p1.y - s.p0.y)};
        const double r = RadiusAbout(centre, q);
        EXPECT_GE(r, inner - 1e-3);
        EXPECT_LE(r, outer + 1e-3);
        const double offMiddle = std::fabs(std::remainder(AngleFromTop(centre, q), kPitch));
        if (r > lo && r < hi) {
          EXPECT_GT(offMiddle, 1.0) << q.x << " " << q.y;
          inTeeth = true;
        }
      }
    }
    EXPECT_TRUE(inTeeth);
  }
};

// Words of the shaft spline: L, (unused), m, end code.
TEST_F(InvoluteSpline, ShaftDrawsEveryToothSpaceFromTheTable) {
  TestShaft shaft(100);
  ShaftSpline(shaft, Words({30, 0, 2, 1}), 15);
  Run(shaft);
  const auto outline = OutlineOf("1_0");
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kFlank).size(), 48u);
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kFillet).size(), 48u);
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kRoot).size(), 24u);
  EXPECT_EQ(OfKind(outline, CurveKind::Segment).size(), 48u);
  EXPECT_TRUE(OfKind(outline, CurveKind::Circle).empty());
  EXPECT_TRUE(ChainsIntoLoops(outline));

  // The tooth tips run from 5.568 to 9.432 degrees left of a space's middle, one per pitch.
  std::vector<double> starts;
  for (const Curve& tip : OfKind(outline, CurveKind::Arc, kD / 2)) {
    EXPECT_NEAR(tip.c.x, kCentre.x, 1e-9);
    const double a0 = AngleFromTop(kCentre, host::geom::StartPoint(tip));
    const double a1 = AngleFromTop(kCentre, host::geom::EndPoint(tip));
    EXPECT_NEAR(std::remainder(a1 - a0, 360), 3.864, 1e-3);
    starts.push_back(std::fmod(a0 + 720, 360));
  }
  ASSERT_EQ(starts.size(), 24u);
  std::sort(starts.begin(), starts.end());
  EXPECT_NEAR(starts[0], 5.568, 1e-3);
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], kPitch, 1e-6);

  // The top space's left flank: from B, 2.661 degrees left on the circle of df/2 + rf, to T.
  bool topFlank = false;
  for (const Curve& f : OfKind(outline, CurveKind::Arc, kFlank)) {
    const Pt b = host::geom::StartPoint(f);
    if (std::fabs(AngleFromTop(kCentre, b) - 2.661) > 1e-3) continue;
    EXPECT_NEAR(RadiusAbout(kCentre, b), 23.1, 1e-9);
    EXPECT_NEAR(AngleFromTop(kCentre, host::geom::EndPoint(f)), 5.568, 1e-3);
    topFlank = true;
  }
  EXPECT_TRUE(topFlank);
  ExpectCleanEnd();
}

TEST_F(InvoluteSpline, SimplifiedShaftShowsATootOnTheTopBetweenTwoSpaces) {
  WriteSettings({{"SimpleDraw", "1"}});
  TestShaft shaft(100);
  ShaftSpline(shaft, Words({30, 0, 2, 1}), 15);
  Run(shaft);
  const auto outline = OutlineOf("1_0");
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kFlank).size(), 4u);
  EXPECT_TRUE(ChainsIntoLoops(outline));
  // The untouched originals were deleted: only the turned copy is left in the document.
  size_t flanksInDocument = 0;
  for (HostRef a : host::Objects(host::objtype::kArc))
    if (std::fabs(host::SheetCurve(a).r - kFlank) < 1e-9) ++flanksInDocument;
  EXPECT_EQ(flanksInDocument, 4u);

  // Tips: the tooth on the +y axis, the one left of it, and the rest of the tip circle.
  const auto tips = OfKind(outline, CurveKind::Arc, kD / 2);
  ASSERT_EQ(tips.size(), 3u);
  bool topTooth = false;
  for (const Curve& tip : tips) {
    const double a0 = AngleFromTop(kCentre, host::geom::StartPoint(tip));
    const double a1 = AngleFromTop(kCentre, host::geom::EndPoint(tip));
    if (std::fabs(a0 + 1.932) < 1e-3 && std::fabs(a1 - 1.932) < 1e-3) topTooth = true;
  }
  EXPECT_TRUE(topTooth);
  ExpectCleanEnd();
}

class InvoluteSplineRange : public InvoluteSpline,
                            public ::testing::WithParamInterface<SplineCase> {};

TEST_P(InvoluteSplineRange, DrawsOnlyStrictlyInsideTheSpline) {
  const SplineCase& c = GetParam();
  TestShaft shaft(100);
  ShaftSpline(shaft, c.words, c.cut);
  Run(shaft);
  const auto outline = OutlineOf("1_0");
  if (c.splined) {
    EXPECT_EQ(OfKind(outline, CurveKind::Arc, kFlank).size(), 48u);
  } else {
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].kind, CurveKind::Circle);
    EXPECT_NEAR(outline[0].r, kD / 2, 1e-9);
  }
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, InvoluteSplineRange,
    ::testing::Values(SplineCase{"FromTheStartInside", Words({30, 0, 2, 1}), 29.5, true},
                      SplineCase{"FromTheStartAtItsEnd", Words({30, 0, 2, 1}), 30, false},
                      SplineCase{"FromTheEndInside", Words({30, 0, 2, -1}), 70.5, true},
                      SplineCase{"FromTheEndAtItsStart", Words({30, 0, 2, -1}), 70, false},
                      SplineCase{"FromTheEndAtTheCarriersEnd", Words({30, 0, 2, -1}), 100, false},
                      SplineCase{"OtherEndCode", Words({30, 0, 2, 2}), 15, false},
                      // No row for m 7: Z 0 makes no spline; the carrier draws.
                      SplineCase{"NoTableRow", Words({30, 0, 7, 1}), 15, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvoluteSpline, ShaftHatchKeepsOutOfTheSpaces) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.7"}});
  TestShaft shaft(100);
  ShaftSpline(shaft, Words({30, 0, 2, 1}), 15);
  Run(shaft);
  EXPECT_NEAR(host::HatchParams(Members("1_0", kHatch)[0]).y, kD / 2 - 0.1, 1e-9);
  // Inside the tip circle; between 23.2 and 25 a space's middle stays clear.
  ExpectHatchOutsideSpaces(kCentre, 0, kD / 2, 23.2, 24.9);
  ExpectCleanEnd();
}

// Words of the hub spline: m, designation.
TEST_F(InvoluteSpline, HubDrawsItsDesignationsSpacesAlongTheWholeBore) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.7"}});
  TestShaft shaft(100);
  // Past the hub's own end at 40, still inside the bore.
  HubSpline(shaft, "2#Вт.50х2х24", 70);
  Run(shaft);
  const auto outline = OutlineOf("1_0");
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kFlank).size(), 48u);
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kFillet).size(), 48u);
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kMinor).size(), 24u);
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kD / 2).size(), 24u);
  EXPECT_TRUE(ChainsIntoLoops(outline));
  // The hub's tooth tips: from T, 4.966 degrees left of a space's middle, one per pitch.
  for (const Curve& tip : OfKind(outline, CurveKind::Arc, kMinor)) {
    const double a0 = AngleFromTop(kHubCentre, host::geom::StartPoint(tip));
    EXPECT_NEAR(std::fabs(std::remainder(a0 - 4.966, kPitch)), 0, 1e-3);
  }
  // The ring between the spline and the shaft's circle is hatched, the spaces are not.
  ExpectHatchOutsideSpaces(kHubCentre, kMinor, 40, 23.1, 24.9);
  ExpectCleanEnd();
}

TEST_F(InvoluteSpline, SimplifiedHubShowsOneSpaceInItsMinorCircle) {
  WriteSettings({{"SimpleDraw", "1"}});
  TestShaft shaft(100);
  HubSpline(shaft, "2#Вт.50x2x24", 20);
  Run(shaft);
  const auto outline = OutlineOf("1_0");
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kFlank).size(), 2u);
  EXPECT_EQ(OfKind(outline, CurveKind::Arc, kMinor).size(), 2u);
  // The hub's loop and the shaft's circle.
  EXPECT_TRUE(ChainsIntoLoops(outline));
  EXPECT_EQ(OfKind(outline, CurveKind::Circle).size(), 1u);
  for (const Curve& f : OfKind(outline, CurveKind::Arc, kFlank))
    EXPECT_LT(std::fabs(AngleFromTop(kHubCentre, host::geom::EndPoint(f))), 5);
  ExpectCleanEnd();
}

TEST_F(InvoluteSpline, HubWithoutTeethInItsDesignationLeavesTheBoreItsCircle) {
  TestShaft shaft(100);
  // The capital Cyrillic letter separates nothing: no third word, Z 0.
  HubSpline(shaft, "2#Вт.50Х2Х24", 20);
  Run(shaft);
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(host::SheetCurve(circles[1]).r, 23, 1e-9);
  ExpectCleanEnd();
}

}  // namespace
}  // namespace sectiontest
