// Regions as the drawing sees them: contours around a point, hatches over them, and clearing that
// changes the objects themselves so that every group holding them sees what is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "host/json.h"
#include "host/model.h"
#include "tests/host/host_fixture.h"
#include "tests/support/field.h"

namespace {

using namespace host;
using host_test::Dist;
using host_test::HostTest;
using testsupport::Field;

// Every case runs with the host's cache of prepared regions on and off: the results agree.
class RegionsTest : public HostTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Settings().regionCache = GetParam();
  }
};

GroupRef Closed(int32_t temporary = 0) {
  const GroupRef g = NewGroup(temporary);
  EndGroup();
  return g;
}

GroupRef Square(double half) {
  const GroupRef g = Closed();
  PolygonBlock b{4, 0, 0, 0, half, 1, 1};
  AddObjGroup(g, tvRegularPolygon(&b, 0));
  return g;
}

double Sweep(const geom::Curve& arc) {
  double s = arc.dir >= 0 ? arc.a1 - arc.a0 : arc.a0 - arc.a1;
  s = std::fmod(s, 360.0);
  if (s <= 0) s += 360.0;
  return s;
}

TEST_P(RegionsTest, ContoursOfARingAndTheHatchOverThem) {
  // A section: the shaft circle and a bore, under the row's system and in a view of scale 2.
  ViewSpec spec;
  spec.x = 100;
  spec.scale = 2;
  OpenView(GetViewNumber(AddView(spec)));
  Mtr(10, 0, 0, 1);
  const GroupRef contour = Closed(1);
  AddObjGroup(contour, Circle(0, 0, 20, 1));
  AddObjGroup(contour, Circle(0, 0, 10, 1));

  struct Case {
    const char* name;
    geom::Pt at;
    size_t loops;
  } cases[] = {
      {"in the ring: outer loop and hole", {0, 15}, 2},
      {"in the bore", {0, 0}, 1},
      {"outside every loop", {0, 30}, 0},
      {"on a curve", {0, 20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GroupRef g = tvMakeEncloseContours(contour, c.at.x, c.at.y);
    ASSERT_NE(g, 0);
    EXPECT_EQ(GroupMembers(g).size(), c.loops);
    for (HostRef r : GroupMembers(g)) EXPECT_EQ(TypeOf(r), objtype::kContour);
  }

  const GroupRef boundary = tvMakeEncloseContours(contour, 0, 15);
  HatchBlock hb{};
  hb.angle = 45;
  hb.step = 2;
  hb.y = 19.9;
  hb.boundary = boundary;
  const HostRef hatch = tvHatch(&hb);
  ASSERT_EQ(TypeOf(hatch), objtype::kHatch);
  const std::vector<geom::Curve> lines = SheetCurves(hatch);
  ASSERT_GT(lines.size(), 10u);
  // Every line lies in the ring on the sheet: centre (120, 0), radii 40 and 20.
  for (const geom::Curve& l : lines) {
    for (double t : {0.0, 0.5, 1.0}) {
      const geom::Pt p{l.p0.x + t * (l.p1.x - l.p0.x), l.p0.y + t * (l.p1.y - l.p0.y)};
      const double r = Dist(p, {120, 0});
      EXPECT_GE(r, 20 - 1e-6);
      EXPECT_LE(r, 40 + 1e-6);
    }
  }
  // The hatch block reads back in the local system; deleting the hatch keeps its boundary.
  HatchBlock back{};
  ASSERT_EQ(GetObjParam(hatch, &back, sizeof back, -3), objtype::kHatch);
  EXPECT_NEAR(back.step, 2, 1e-12);
  EXPECT_NEAR(back.y, 19.9, 1e-12);
  EXPECT_EQ(Field(back.boundary), boundary);
  DeleteObj(hatch);
  EXPECT_EQ(ExistGroupObj(boundary), 1);
  EXPECT_TRUE(CheckDocument().size() == 1);  // only the pushed matrix
  DeleteMtr();
}

// The hatch lines of a hatch made in the current view over `boundary`.
std::vector<geom::Curve> HatchOver(GroupRef boundary) {
  HatchBlock hb{};
  hb.angle = 30;
  hb.step = 0.5;
  hb.boundary = boundary;
  const HostRef hatch = tvHatch(&hb);
  EXPECT_EQ(TypeOf(hatch), objtype::kHatch);
  const model::Object* o = model::Find(hatch);
  return o ? o->hatch.lines : std::vector<geom::Curve>{};
}

bool SameLines(const std::vector<geom::Curve>& a, const std::vector<geom::Curve>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].p0.x != b[i].p0.x || a[i].p0.y != b[i].p0.y || a[i].p1.x != b[i].p1.x ||
        a[i].p1.y != b[i].p1.y)
      return false;
  return true;
}

TEST_P(RegionsTest, BezierContoursHatchAsTheChordsTheirFaceWasFoundWith) {
  // An arch of a Bezier over a segment, in a turned view of scale 2.
  ViewSpec spec;
  spec.x = 100;
  spec.scale = 2;
  spec.angle = 30;
  const ViewNumber view = GetViewNumber(AddView(spec));
  OpenView(view);
  const GroupRef figure = Closed(1);
  Bezier(0, 1);
  for (const geom::Pt p : {geom::Pt{0, 0}, {3, 3.5}, {7, 3.5}, {10, 0}}) Point(p.x, p.y, 1);
  AddObjGroup(figure, EndObj());
  AddObjGroup(figure, LineSeg(10, 0, 0, 0, 1));
  const GroupRef boundary = tvMakeEncloseContours(figure, 5, 1);
  ASSERT_EQ(GroupMembers(boundary).size(), 1u);
  const HostRef contour = GroupMembers(boundary)[0];
  ASSERT_TRUE(
      std::any_of(model::Find(contour)->pieces.begin(), model::Find(contour)->pieces.end(),
                  [](const geom::Curve& c) { return c.kind == geom::CurveKind::BezierSpan; }));
  const std::vector<geom::Curve> inView = HatchOver(boundary);
  OpenView(0);
  const std::vector<geom::Curve> onSheet = HatchOver(boundary);
  ASSERT_GT(inView.size(), 5u);

  // Saved and loaded, the spans hatch as before, in their own view and on the sheet.
  DocumentFromJson(DocumentToJson());
  OpenView(view);
  EXPECT_TRUE(SameLines(HatchOver(boundary), inView));
  OpenView(0);
  EXPECT_TRUE(SameLines(HatchOver(boundary), onSheet));

  // A document that keeps its contours as the chords themselves hatches the same.
  for (geom::Curve& c : model::Find(contour)->pieces) c = geom::SpanPolyline(c);
  DocumentFromJson(DocumentToJson());
  ASSERT_TRUE(
      std::none_of(model::Find(contour)->pieces.begin(), model::Find(contour)->pieces.end(),
                   [](const geom::Curve& c) { return c.kind == geom::CurveKind::BezierSpan; }));
  EXPECT_TRUE(SameLines(HatchOver(boundary), onSheet));
  OpenView(view);
  EXPECT_TRUE(SameLines(HatchOver(boundary), inView));
}

TEST_P(RegionsTest, ClearingChangesTheObjectsEveryGroupHolds) {
  // A circle behind a square whose sides cut it 30 degrees either side of each axis: clearing
  // inside leaves the four arcs of 60 degrees outside the sides; the circle keeps its reference
  // as one of them.
  const double r = 10, half = r * std::cos(M_PI / 6);  // corners outside, sides cut the circle
  const HostRef circle = Circle(0, 0, r, 1);
  const HostRef far = LineSeg(30, 0, 40, 0, 1);    // wholly outside: unchanged
  const HostRef inside = LineSeg(-1, 0, 1, 0, 1);  // wholly inside: deleted
  const GroupRef g = Closed();
  const GroupRef other = Closed();
  for (HostRef o : {circle, far, inside}) AddObjGroup(g, o);
  AddObjGroup(other, circle);
  const GroupRef square = Square(half);

  EXPECT_EQ(tvClearRegion(g, square, /*mode=*/1), 1);
  EXPECT_EQ(ExistObj(inside), 0);
  EXPECT_EQ(ExistObj(far), 1);
  ASSERT_EQ(ExistObj(circle), 1);
  EXPECT_EQ(TypeOf(circle), objtype::kArc);  // a circle becomes arcs
  std::vector<HostRef> arcs;
  for (HostRef m : GroupMembers(g))
    if (TypeOf(m) == objtype::kArc) arcs.push_back(m);
  ASSERT_EQ(arcs.size(), 4u);
  for (HostRef a : arcs) {
    EXPECT_NEAR(Sweep(SheetCurve(a)), 60, 1e-6);
    EXPECT_EQ(StyleOf(a), 1);
  }
  // The other group that held the circle holds every piece of it.
  EXPECT_EQ(GroupMembers(other).size(), 4u);
  EXPECT_TRUE(CheckDocument().empty());
}

TEST_P(RegionsTest, ClearOutsideAndRegionsThatCutNothing) {
  const HostRef seg = LineSeg(-20, 0, 20, 0, 1);
  const GroupRef g = Closed();
  AddObjGroup(g, seg);
  // An open chain of segments forms no loop: nothing is cut in either mode.
  const GroupRef open = Closed();
  AddObjGroup(open, LineSeg(-5, -5, 5, -5, 1));
  AddObjGroup(open, LineSeg(5, -5, 5, 5, 1));
  for (int32_t mode : {0, 1}) {
    EXPECT_EQ(tvClearRegion(g, open, mode), 1);
    EXPECT_NEAR(Dist(SheetCurve(seg).p0, {-20, 0}), 0, 0);
  }
  EXPECT_EQ(tvClearRegion(g, Closed(), 1), 1);  // the empty region
  EXPECT_EQ(ExistObj(seg), 1);

  // Clearing outside the square keeps the piece inside it under the old reference.
  EXPECT_EQ(tvClearRegion(g, Square(5), /*mode=*/0), 1);
  ASSERT_EQ(GroupMembers(g), std::vector<HostRef>{seg});
  const geom::Curve s = SheetCurve(seg);
  EXPECT_NEAR(std::fabs(s.p0.x - s.p1.x), 10, 1e-9);
  EXPECT_EQ(tvClearRegion(0, Square(5), 0), 0);
}

// A region cleared by, then changed, clears by its new curves: moved, added to, taken from.
TEST_P(RegionsTest, ARegionChangedBetweenClearingsClearsByItsNewCurves) {
  const GroupRef square = Square(5);
  const auto clearedAt = [&](double x) {
    const GroupRef g = Closed();
    const HostRef seg = LineSeg(x - 1, 0, x + 1, 0, 1);
    AddObjGroup(g, seg);
    EXPECT_EQ(tvClearRegion(g, square, /*mode=*/1), 1);
    return ExistObj(seg) == 0;
  };
  EXPECT_TRUE(clearedAt(0));
  EXPECT_FALSE(clearedAt(20));
  const HostRef polygon = GroupMembers(square).front();
  MoveObj(polygon, 20, 0);
  EXPECT_FALSE(clearedAt(0));
  EXPECT_TRUE(clearedAt(20));
  AddObjGroup(square, Circle(-20, 0, 3, 1));
  EXPECT_TRUE(clearedAt(-20));
  EXPECT_TRUE(clearedAt(20));
  DeleteObj(polygon);
  EXPECT_FALSE(clearedAt(20));
  EXPECT_TRUE(clearedAt(-20));
}

INSTANTIATE_TEST_SUITE_P(Cache, RegionsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Cached" : "Fresh";
                         });

}  // namespace
