// The polygon views: the hexagon's and the squares' vertices (radius, turn, side orientation),
// the stored diameter, the balanced matrix stack, and a hexagon hidden behind a nearer, larger
// cylinder.
#include "views/polygon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/generators.h"
#include "host/document.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using host::GroupRef;
using host::HostRef;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::Words;

constexpr double kTol = 1e-9;

std::vector<HostRef> Polygons(GroupRef group) {
  std::vector<HostRef> polygons;
  for (const HostRef member : host::GroupMembers(group)) {
    if (host::TypeOf(member) == host::objtype::kPolygon) polygons.push_back(member);
  }
  return polygons;
}

enum class Shape { Hexagon, Square, SquareBore };

struct PolygonCase {
  const char* name;
  Shape shape;
  ViewSide side;
  double size;
  std::vector<host::geom::Pt> vertices;  // in the order the host gives them
};
void PrintTo(const PolygonCase& c, std::ostream* os) {
  *os << c.name;
}

using PolygonTest = testsupport::ViewCaseTest<PolygonCase>;

TEST_P(PolygonTest, VerticesAndStoredDiameter) {
  const PolygonCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  core::TShaftElement element;
  element.ParamText = Words({0, c.size});
  const int depth = host::MatrixDepth();
  switch (c.shape) {
    case Shape::Hexagon:
      THexgranOutView(context, core::TGenerateConfig{}, element);
      break;
    case Shape::Square:
      TSquareOutView(context, core::TGenerateConfig{}, element);
      break;
    case Shape::SquareBore:
      TSquareIntView(context, core::TGenerateConfig{}, element);
      break;
  }
  EXPECT_EQ(host::MatrixDepth(), depth);  // the hexagon's quarter turn is popped

  const bool bore = c.shape == Shape::SquareBore;
  const GroupRef result =
      bore ? testsupport::BoreResultOf(context, c.side) : testsupport::ResultOf(context, c.side);
  const std::vector<HostRef> polygons = Polygons(result);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(host::GroupMembers(result).size(), 1u);  // no detail
  const host::geom::Curve curve = host::SheetCurve(polygons[0]);
  EXPECT_TRUE(curve.closed);
  EXPECT_EQ(curve.style, host::linestyle::kMain);
  ASSERT_EQ(curve.pts.size(), c.vertices.size());
  for (size_t i = 0; i < curve.pts.size(); ++i) {
    EXPECT_NEAR(curve.pts[i].x, c.vertices[i].x, kTol) << i;
    EXPECT_NEAR(curve.pts[i].y, c.vertices[i].y, kTol) << i;
  }
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), bore ? 0.0 : c.size);
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

// The hexagon S 24 has its corners on the circle of radius 12, turned a quarter so that the
// first points up; the squares S 10 have sides touching the circle of radius 5, parallel to the
// axes.
const double kHalfCorner = 12 * std::sqrt(3.0) / 2;
const std::vector<host::geom::Pt> kHexagon{{0, 12},  {-kHalfCorner, 6}, {-kHalfCorner, -6},
                                           {0, -12}, {kHalfCorner, -6}, {kHalfCorner, 6}};
const std::vector<host::geom::Pt> kSquare{{5, -5}, {5, 5}, {-5, 5}, {-5, -5}};

INSTANTIATE_TEST_SUITE_P(
    Views, PolygonTest,
    testing::Values(PolygonCase{"HexagonLeft", Shape::Hexagon, ViewSide::Left, 24, kHexagon},
                    PolygonCase{"HexagonRight", Shape::Hexagon, ViewSide::Right, 24, kHexagon},
                    PolygonCase{"SquareLeft", Shape::Square, ViewSide::Left, 10, kSquare},
                    PolygonCase{"SquareRight", Shape::Square, ViewSide::Right, 10, kSquare},
                    PolygonCase{"SquareBoreLeft", Shape::SquareBore, ViewSide::Left, 10, kSquare},
                    PolygonCase{"SquareBoreRight", Shape::SquareBore, ViewSide::Right, 10,
                                kSquare}),
    [](const testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

// A cylinder D 30 at the left end, a hexagon S 24 behind it: the left view sees only the
// cylinder; the right view sees the hexagon whole in front of the cylinder's outline.
TEST(PolygonView, NearerLargerCylinderHidesTheHexagon) {
  testsupport::ViewRunEnvironment env;
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    testsupport::TestShaft shaft(testsupport::MakeShaftParam(60, /*id=*/8));
    shaft.AddOuter({{1, 0, 20, Words({0, 30})}, {4, 20, 60, Words({0, 24})}});
    core::GenerateViews(side, shaft.shaft, shaft.outer, shaft.inner);
    const GroupRef view = host::GetGroup(left ? "81" : "82");
    EXPECT_THAT(testsupport::Radii(view), ElementsAre(DoubleNear(15, 1e-6)));
    if (left) {
      // Deleted, not merely left out of the view.
      EXPECT_THAT(host::Objects(host::objtype::kPolygon), IsEmpty());
      EXPECT_THAT(host::Objects(host::objtype::kSegment).size(), 2u);  // the axis cross alone
    } else {
      const std::vector<HostRef> polygons = Polygons(view);
      ASSERT_EQ(polygons.size(), 1u);
      EXPECT_EQ(host::SheetCurve(polygons[0]).pts.size(), 6u);
    }
  }
}

}  // namespace
}  // namespace views
