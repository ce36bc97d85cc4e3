// Curves and texts as the library makes them: arc directions, regular polygons, Beziers through
// their points, the parameter records, paragraphs, and the refusal of NaN and infinity.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"
#include "tests/support/field.h"

namespace {

using namespace host;
using host_test::Dist;
using host_test::HostTest;
using testsupport::Field;

using CurvesTest = HostTest;

// Signed sweep of an arc in degrees, positive counter-clockwise.
double Sweep(const geom::Curve& arc) {
  double s = arc.dir >= 0 ? arc.a1 - arc.a0 : arc.a0 - arc.a1;
  s = std::fmod(s, 360.0);
  if (s <= 0) s += 360.0;
  return arc.dir >= 0 ? s : -s;
}

TEST_F(CurvesTest, ArcDirections) {
  struct Case {
    const char* name;
    std::function<HostRef()> make;
    double sweep;
  } cases[] = {
      {"counter-clockwise quarter", [] { return ArcByPoint(0, 0, 2, 2, 0, 0, 2, 1, 1); }, 90},
      {"clockwise three quarters", [] { return ArcByPoint(0, 0, 2, 2, 0, 0, 2, -1, 1); }, -270},
      {"three-quarter thread arc from (0, r) to (r, 0)",
       [] { return ArcByPoint(0, 0, 3, 0, 3, 3, 0, 1, 2); }, 270},
      {"by angles", [] { return ArcByAngle(1, 1, 1, 350, 10, 1, 1); }, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const geom::Curve arc = SheetCurve(c.make());
    EXPECT_NEAR(Sweep(arc), c.sweep, 1e-9);
  }
  // Under a mirrored system the arc still runs from its first point to its second.
  tvMtr(0, 0, 0, -1, 1);
  const geom::Curve m = SheetCurve(ArcByPoint(0, 0, 2, 2, 0, 0, 2, 1, 1));
  EXPECT_NEAR(Dist(geom::StartPoint(m), {-2, 0}), 0, 1e-12);
  EXPECT_NEAR(Dist(geom::EndPoint(m), {0, 2}), 0, 1e-12);
  EXPECT_NEAR(Sweep(m), -90, 1e-9);
}

TEST_F(CurvesTest, RegularPolygons) {
  struct Case {
    const char* name;
    PolygonBlock block;
    std::vector<geom::Pt> vertices;
  } cases[] = {
      {"square touching its circle has sides parallel to the axes",
       {4, 0, 0, 0, 5, 1, 1},
       {{5, -5}, {5, 5}, {-5, 5}, {-5, -5}}},
      {"square on its circle", {4, 0, 0, 0, 5, 0, 1}, {{5, 0}, {0, 5}, {-5, 0}, {0, -5}}},
      {"hexagon about (1, 2)",
       {6, 1, 2, 0, 2, 0, 1},
       {{3, 2},
        {2, 2 + std::sqrt(3.0)},
        {0, 2 + std::sqrt(3.0)},
        {-1, 2},
        {0, 2 - std::sqrt(3.0)},
        {2, 2 - std::sqrt(3.0)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HostRef p = tvRegularPolygon(&c.block, 0);
    ASSERT_EQ(TypeOf(p), objtype::kPolygon);
    const geom::Curve poly = SheetCurve(p);
    EXPECT_TRUE(poly.closed);
    ASSERT_EQ(poly.pts.size(), c.vertices.size());
    for (size_t i = 0; i < c.vertices.size(); ++i)
      EXPECT_NEAR(Dist(poly.pts[i], c.vertices[i]), 0, 1e-12) << i;
  }
  PolygonBlock two{2, 0, 0, 0, 5, 0, 1};
  EXPECT_EQ(tvRegularPolygon(&two, 0), 0);
}

TEST_F(CurvesTest, BezierAndStyleRecord) {
  Bezier(0, 1);
  Point(0, 0, 3);
  Point(5, 3, 3);
  Point(10, 0, 3);
  const HostRef br = EndObj();
  ASSERT_EQ(GetObjParam(br, nullptr, 0, 0), objtype::kBezier);
  const geom::Curve c = SheetCurve(br);
  EXPECT_NEAR(Dist(geom::StartPoint(c), {0, 0}), 0, 1e-12);
  EXPECT_NEAR(Dist(geom::EndPoint(c), {10, 0}), 0, 1e-12);
  EXPECT_NEAR(Dist(geom::BezierPoint(c.pts, 0.5), {5, 3}), 0, 1e-12);  // passes through

  // The gear's break line turns thin through the 7-byte record.
  CurveStyleBlock st{};
  ASSERT_EQ(GetObjParam(br, &st, 7, -3), objtype::kBezier);
  EXPECT_EQ(Field(st.style), 1);
  st.style = 2;
  EXPECT_EQ(SetObjParam(br, &st, 7, -3), 1);
  EXPECT_EQ(StyleOf(br), 2);

  // A Bezier of fewer than two points makes nothing; a Point outside a Bezier is a mark.
  Bezier(0, 1);
  Point(1, 1, 1);
  EXPECT_EQ(EndObj(), 0);
  EXPECT_EQ(TypeOf(Point(1, 1, 1)), objtype::kPointMark);
  EXPECT_EQ(EndObj(), 0);  // nothing open
}

TEST_F(CurvesTest, RecordsTheObjectsCannotGive) {
  const HostRef c = Circle(0, 0, 5, 1);
  SegmentBlock s{};
  EXPECT_EQ(GetObjParam(c, &s, sizeof s, -3), 0);
  HatchBlock h{};
  EXPECT_EQ(GetObjParam(c, &h, sizeof h, -3), 0);
  EXPECT_EQ(GetObjParam(c, &s, sizeof s, 0), 0);  // only the record kind -3
  EXPECT_EQ(GetObjParam(0, nullptr, 0, 0), 0);
  EXPECT_EQ(GetObjParam(c, nullptr, 0, 0), objtype::kCircle);
}

TEST_F(CurvesTest, ParagraphsAndTexts) {
  ViewSpec spec;
  spec.scale = 0.5;
  OpenView(GetViewNumber(AddView(spec)));
  Mtr(20, 0, 0, 1);
  ParagraphBlock pb{};
  pb.x = -3;
  pb.y = 4;
  const GroupRef g = NewGroup(0);
  Paragraph(&pb);
  TextLine(0, 0, 0, "А");
  TextLine(0, 0, 0, "-");
  TextLine(0, 0, 0, "А");
  TextLine(0, 0, 0, " (1:2)");
  const HostRef p = EndObj();
  EndGroup();
  EXPECT_EQ(GroupMembers(g), std::vector<HostRef>{p});
  const TextInfo t = SheetText(p);
  EXPECT_EQ(t.text, "А-А (1:2)");
  EXPECT_NEAR(Dist(t.at, {8.5, 2}), 0, 1e-12);
  EXPECT_EQ(t.height, Settings().textHeight);  // the sheet size whatever the view's scale

  const HostRef label = Text(0, 10, 0, 5.0, 1.0, 0, "(1:2)");
  EXPECT_EQ(SheetText(label).height, 5.0);

  // Text lengths are sheet lengths: positive, and twice the text is twice as long.
  const double one = GetTextLength("А-А", 0);
  EXPECT_GT(one, 0);
  EXPECT_NEAR(GetTextLength("А-АА-А", 0), 2 * one, 0.3 * one);
  DeleteMtr();
}

TEST_F(CurvesTest, NaNAndInfinityAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const HostRef seg = LineSeg(0, 0, 1, 1, 1);
  const GroupRef g = NewGroup(0);
  EndGroup();
  AddObjGroup(g, seg);
  struct Case {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"LineSeg", [&] { LineSeg(0, nan, 1, 1, 1); }},
      {"Circle radius", [&] { Circle(0, 0, inf, 1); }},
      {"ArcByPoint", [&] { ArcByPoint(0, 0, 1, nan, 0, 0, 1, 1, 1); }},
      {"Bezier point",
       [&] {
         Bezier(0, 1);
         Point(-inf, 0, 1);
       }},
      {"Text", [&] { Text(nan, 0, 0, 5, 1, 0, "x"); }},
      {"MoveObj", [&] { MoveObj(g, inf, 0); }},
      {"Rotate", [&] { Rotate(g, 0, 0, nan); }},
      {"tvCopyObj", [&] { tvCopyObj(g, 0, 0, 0, 0, nan, 0); }},
      {"Mtr", [&] { Mtr(0, 0, inf, 1); }},
      {"ViewToSheet",
       [&] {
         double x, y;
         ViewToSheet(nan, 0, x, y);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Objects().size();
    EXPECT_THROW(c.call(), HostError);
    EXPECT_EQ(Objects().size(), before);
  }
  // The Bezier case left a Bezier open; nothing non-finite reached the drawing.
  EndObj();
  EXPECT_TRUE(CheckDocument().empty());
  EXPECT_NEAR(Dist(SheetCurve(seg).p1, {1, 1}), 0, 0);
}

}  // namespace
