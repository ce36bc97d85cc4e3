// Square, hexagon and square-hole sections through the entry point: the polygons and their place
// in the row, axis lines and designation by the size, the own hatch, the hole's re-hatch, and the
// own-view frame inside a ring slot's frame.
#include "sections/polygon.h"

#include <algorithm>
#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"

namespace sectiontest {
namespace {

using host::geom::Curve;
using host::geom::Pt;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kParagraph;
using host::objtype::kPolygon;
using host::objtype::kSegment;

// Whether p lies inside the convex polygon (corners counter-clockwise or clockwise).
bool InsideConvex(const std::vector<Pt>& corners, Pt p, double tol = 1e-6) {
  int sign = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Pt a = corners[i], b = corners[(i + 1) % corners.size()];
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) <= tol) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

struct PolygonCase {
  const char* name;
  uint16_t kind;
  double word1;
  size_t sides;
  std::vector<Pt> corners;  // about the section centre
  double centreX;           // shaft length 100 + 1.5 x size / 2
  double axisHalf;          // 1.1 x size / 2
  double designationY;      // 1.3 x size / 2
  double nextCentreX;       // a 40 mm step's section after it: + 1.5 x size + 30
};
void PrintTo(const PolygonCase& c, std::ostream* os) {
  *os << c.name;
}

const double kHexHalf = 12 * std::sqrt(3.0) / 2;

class PolygonSection : public SectionRun, public ::testing::WithParamInterface<PolygonCase> {};

TEST_P(PolygonSection, StandsInTheRowBySize) {
  const PolygonCase& c = GetParam();
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(100, {{c.kind, 0, 50, Words({0, c.word1})}, {1, 50, 100, Words({0, 40})}});
  CutAt(25, "А");
  CutAt(75, "Б");
  Run(shaft);

  const auto polygons = Members("1_0", kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  const Curve p = host::SheetCurve(polygons[0]);
  ASSERT_EQ(p.pts.size(), c.sides);
  for (const Pt& want : c.corners) {
    const bool found = std::any_of(p.pts.begin(), p.pts.end(), [&](const Pt& got) {
      return std::hypot(got.x - c.centreX - want.x, got.y - want.y) < 1e-9;
    });
    EXPECT_TRUE(found) << want.x << ", " << want.y;
  }
  // Axis lines of 1.1 x size, the designation 1.3 x size / 2 above the centre.
  const auto axes = Members("1_0", kSegment);
  ASSERT_EQ(axes.size(), 2u);
  for (HostRef a : axes) {
    const Curve s = host::SheetCurve(a);
    EXPECT_EQ(s.style, host::linestyle::kAxis);
    EXPECT_NEAR(std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y), 2 * c.axisHalf, 1e-9);
    EXPECT_NEAR((s.p0.x + s.p1.x) / 2, c.centreX, 1e-9);
  }
  const auto texts = Members("1_0", kParagraph);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(host::SheetText(texts[0]).at.y, c.designationY, 1e-9);
  // The whole polygon is hatched and nothing outside it.
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  std::vector<Pt> local;
  for (const Pt& q : p.pts) local.push_back({q.x - c.centreX, q.y});
  const auto lines = host::SheetCurves(hatches[0]);
  EXPECT_GT(lines.size(), 10u);
  for (const Curve& s : lines) {
    EXPECT_TRUE(InsideConvex(local, {s.p0.x - c.centreX, s.p0.y}));
    EXPECT_TRUE(InsideConvex(local, {s.p1.x - c.centreX, s.p1.y}));
  }
  // The row moved on by 1.5 x size.
  const auto next = Members("1_1", kCircle);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(next[0]).c.x, c.nextCentreX, 1e-9);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(Outlines, PolygonSection,
                         ::testing::Values(
                             // Sides parallel to the axes at +-S/2; pitch 30.
                             PolygonCase{"Square20",
                                         14,
                                         20,
                                         4,
                                         {{10, 10}, {-10, 10}, {-10, -10}, {10, -10}},
                                         115,
                                         11,
                                         13,
                                         100 + 30 + 30},
                             // Corners on the circle of R = 12, one at the top; pitch 36.
                             PolygonCase{"Hexagon24",
                                         4,
                                         24,
                                         6,
                                         {{0, 12}, {0, -12}, {kHexHalf, 6}, {-kHexHalf, -6}},
                                         118,
                                         13.2,
                                         15.6,
                                         100 + 36 + 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionRun, PolygonRangeExcludesItsStartAndHoldsItsEnd) {
  TestShaft shaft(100, {{1, 0, 50, Words({0, 40})}, {14, 50, 100, Words({0, 20})}});
  CutAt(50, "А");
  CutAt(100, "Б");
  Run(shaft);
  // The cut at 50 belongs to the step before the square, the one at 100 to the square.
  EXPECT_EQ(Members("1_0", kCircle).size(), 1u);
  EXPECT_EQ(Members("1_0", kPolygon).size(), 0u);
  EXPECT_EQ(Members("1_1", kPolygon).size(), 1u);
  ExpectCleanEnd();
}

TEST_F(SectionRun, SquareHoleIsLeftOutOfTheHatch) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.5"}});
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}}, {{14, 0, 60, Words({0, 16})}});
  CutAt(30, "А");
  CutAt(60, "Б");  // the hole's end belongs to it
  CutAt(80, "В");  // beyond the hole
  Run(shaft);
  for (const char* group : {"1_0", "1_1"}) {
    SCOPED_TRACE(group);
    const auto polygons = Members(group, kPolygon);
    ASSERT_EQ(polygons.size(), 1u);
    const Curve sq = host::SheetCurve(polygons[0]);
    const double cx = std::string(group) == "1_0" ? 130 : 190;
    for (const Pt& q : sq.pts) {
      EXPECT_NEAR(std::fabs(q.x - cx), 8, 1e-9);
      EXPECT_NEAR(std::fabs(q.y), 8, 1e-9);
    }
    const auto hatches = Members(group, kHatch);
    ASSERT_EQ(hatches.size(), 1u);
    bool cornerRing = false;
    for (const Curve& s : host::SheetCurves(hatches[0])) {
      const Pt m{(s.p0.x + s.p1.x) / 2 - cx, (s.p0.y + s.p1.y) / 2};
      // No hatch line runs through the hole, every one stays in the circle of 40.
      EXPECT_FALSE(std::fabs(m.x) < 8 - 1e-6 && std::fabs(m.y) < 8 - 1e-6) << m.x << ", " << m.y;
      EXPECT_LE(std::hypot(m.x, m.y), 20 + 1e-6);
      cornerRing = cornerRing || std::hypot(m.x, m.y) > 12;
    }
    EXPECT_TRUE(cornerRing);
  }
  EXPECT_EQ(Members("1_2", kPolygon).size(), 0u);
  EXPECT_EQ(Members("1_2", kCircle).size(), 1u);
  ExpectCleanEnd();
}

// A square carrying an end-face ring slot (kind 822, start side: Do 16, Di 8, depth 10): a
// carrier of a kind without a section size, so the slot's frame stands at the running X itself.
void SquareWithSlot(TestShaft& shaft) {
  shaft.AddOuter({ElementSpec(14, 0, 50, Words({0, 20}),
                              {{822, 0, 50, Words({16, 8, 10, 0, 0, 0, 0, 0, 0, 1})}})});
}

TEST_F(SectionRun, SquareInsideASlotsFrameKeepsItsOwnGroup) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(50);
  SquareWithSlot(shaft);
  CutAt(5);
  Run(shaft);
  // Group mode: the square's section holds neither of the slot's circles...
  EXPECT_EQ(Members("1_0", kCircle).size(), 0u);
  // ...and stands at the frame's X, which the slot left at the running X.
  const auto polygons = Members("1_0", kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  double cx = 0;
  for (const Pt& q : host::SheetCurve(polygons[0]).pts) cx += q.x / 4;
  EXPECT_NEAR(cx, 50, 1e-9);
  // The slot's own hatch stays with the slot; the square makes its own.
  EXPECT_EQ(host::Objects(kHatch).size(), 2u);
  EXPECT_EQ(Members("1_0", kHatch).size(), 1u);
  ExpectCleanEnd();
}

TEST_F(SectionRun, SquareInsideASlotsFrameAsksItsScaleAndGetsItsView) {
  host::NewShaftDocument(/*type=*/1, /*scale=*/0.5);
  WriteSettings({{"CreateNewView", "1"}, {"OtherMashtView", "1"}});
  // The slot asks first, then the square asks again.
  platform::widgets::Headless().SetScript(
      "click :; click 1:1; click OK; click :; click 1:2; click OK");
  TestShaft shaft(50);
  SquareWithSlot(shaft);
  CutAt(5);
  Run(shaft);
  const auto views = host::Views();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_NEAR(host::ViewInfo(views[1]).scale, 1.0, 1e-12);
  EXPECT_NEAR(host::ViewInfo(views[2]).scale, 0.5, 1e-12);
  const auto polygons = Members("1_0", kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(host::ViewOf(polygons[0]), host::GetViewNumber(views[2]));
  EXPECT_EQ(host::CurrentViewNumber(), host::GetViewNumber(views[0]));
  ExpectCleanEnd();
}

}  // namespace
}  // namespace sectiontest
