// End views of elements whose data make no figure, through the entry points: a worm or a bevel
// gear without calculation data, features hung at the top level of a tree (no carrier), hub keyways
// whose size has no table row, plain elements, polygons and holes without words, threads of no
// minor diameter. Each case states what the user sees: the other elements' circles, the carrier's
// plain circle, never a circle of no size or a figure lost behind a feature that drew none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "entry/entry_points.h"
#include "host/checks.h"
#include "host/document.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/test_files.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using host::geom::Curve;
using host::geom::CurveKind;
using testing::DoubleNear;
using testing::Pointwise;
using testsupport::DbfRow;
using testsupport::ElementSpec;
using testsupport::TestShaft;
using testsupport::Words;

ElementSpec Step(double x1, double x2, double D, std::vector<ElementSpec> features = {}) {
  return ElementSpec(1, x1, x2, Words({0, D}), std::move(features));
}

struct NoFigureCase {
  const char* name;
  ViewSide side;
  std::vector<ElementSpec> outer;
  std::vector<ElementSpec> inner;
  std::vector<double> radii;  // of the view's circles, ascending
};
void PrintTo(const NoFigureCase& c, std::ostream* os) {
  *os << c.name;
}

// The key table holds one row, for diameters no case uses; the second family none, as shipped.
class NoFigureViews : public testing::TestWithParam<NoFigureCase> {
 protected:
  void SetUp() override {
    const std::vector<testsupport::DbfColumn> keys = testsupport::KeyTableColumns();
    testsupport::WriteDbf(env.Folder() / "sh_bs008.dbf", keys,
                          {DbfRow{38.0, 44.0, 12.0, 5.0, 3.3, 0.4}});
    testsupport::WriteDbf(env.Folder() / "sh_bs010.dbf", keys, {});
  }

  testsupport::ViewRunEnvironment env;

 private:
  testsupport::TmpDirSetting tmpDir_{env.Folder()};
};

TEST_P(NoFigureViews, OthersDrawTheirFigures) {
  const NoFigureCase& c = GetParam();
  TestShaft shaft(100);
  for (const ElementSpec& e : c.outer) shaft.AddOuter(e);
  for (const ElementSpec& e : c.inner) shaft.AddInner(e);
  const bool left = c.side == ViewSide::Left;
  if (left) {
    CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  } else {
    CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  }
  const host::GroupRef view = host::GetGroup(left ? "11" : "12");
  ASSERT_NE(view, 0);

  std::vector<double> radii;
  int segments = 0;
  for (const Curve& curve : host::SheetCurves(view)) {
    switch (curve.kind) {
      case CurveKind::Circle:
        radii.push_back(curve.r);
        break;
      case CurveKind::Segment:
        // The axis cross alone, of the largest circle's size.
        EXPECT_EQ(curve.style, host::linestyle::kAxis);
        EXPECT_GT(std::hypot(curve.p1.x - curve.p0.x, curve.p1.y - curve.p0.y), 0);
        ++segments;
        break;
      case CurveKind::Arc:
      case CurveKind::Bezier:
      case CurveKind::Polyline:
      case CurveKind::BezierSpan:
        ADD_FAILURE() << "a curve of kind " << static_cast<int>(curve.kind);
        break;
    }
  }
  std::sort(radii.begin(), radii.end());
  EXPECT_THAT(radii, Pointwise(DoubleNear(1e-9), c.radii));
  // A view of no figure at all has nothing to cross.
  if (c.radii.empty()) {
    EXPECT_EQ(segments, 0);
  }
  for (const host::HostRef r : host::Objects(host::objtype::kCircle))
    EXPECT_GT(host::SheetCurve(r).r, 0);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());
}

// Words of a metric thread: length, pitch, end code (2 runs out at the left end, 1 at the right).
std::string Thread(double length, double pitch, double endCode) {
  return Words({length, pitch, 0, endCode});
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoFigureViews,
    testing::Values(
        // Missing keys read as 0: the worm has no figure, the step beside it draws its own.
        NoFigureCase{"WormWithoutCalcLines",
                     ViewSide::Left,
                     {ElementSpec(9, 0, 50, Words({0, 0, 1, 45})), Step(50, 100, 40)},
                     {},
                     {20}},
        NoFigureCase{"WheelWithoutCalcLines",
                     ViewSide::Right,
                     {Step(0, 50, 40), ElementSpec(10, 50, 100)},
                     {},
                     {20}},
        // A bevel gear without data has no tip circle: the step beside it stands alone.
        NoFigureCase{"BevelGearWithoutData",
                     ViewSide::Right,
                     {Step(0, 20, 20), ElementSpec(8, 20, 40, Words({20, 0, 0, 5, 10, 0, 1}))},
                     {},
                     {10}},
        // A feature with no carrier has no figure to replace: the step draws its circle alone,
        // not hidden behind a thread of minor diameter below 0 or a flat of no circle.
        NoFigureCase{"TopLevelThreadAtTheLeftEnd",
                     ViewSide::Left,
                     {Step(0, 100, 40), ElementSpec(803, 0, 30, Thread(22, 2, 2))},
                     {},
                     {20}},
        NoFigureCase{"TopLevelThreadAtTheRightEnd",
                     ViewSide::Right,
                     {Step(0, 100, 40), ElementSpec(803, 70, 100, Thread(22, 2, 1))},
                     {},
                     {20}},
        NoFigureCase{
            "TopLevelFlat",
            ViewSide::Left,
            {Step(0, 100, 40), ElementSpec(881, 0, 30, Words({0, 2, 0, 10, 3, 0, 0, 0, 1}))},
            {},
            {20}},
        // Bores 12 (0 to 40) and 10: the bore after the feature keeps its circle.
        NoFigureCase{"TopLevelHubKeyway",
                     ViewSide::Left,
                     {Step(0, 100, 40)},
                     {Step(0, 40, 12), ElementSpec(875, 0, 40, Words({4})), Step(40, 100, 10)},
                     {5, 6, 20}},
        NoFigureCase{
            "TopLevelInnerThread",
            ViewSide::Left,
            {Step(0, 100, 40)},
            {Step(0, 40, 12), ElementSpec(804, 0, 40, Thread(10, 1, 2)), Step(40, 100, 10)},
            {5, 6, 20}},
        // No row for a bore of 30: no notch of no depth; the bore draws its plain circle.
        NoFigureCase{"HubKeywayWithoutRowLeft",
                     ViewSide::Left,
                     {Step(0, 100, 60)},
                     {Step(0, 100, 30, {{875, 0, 100, Words({6})}})},
                     {15, 30}},
        NoFigureCase{"HubKeywayWithoutRowRight",
                     ViewSide::Right,
                     {Step(0, 100, 60)},
                     {Step(0, 100, 30, {{875, 0, 100, Words({6})}})},
                     {15, 30}},
        NoFigureCase{"HubKeywayOfTheSecondFamilyWithoutRows",
                     ViewSide::Right,
                     {Step(0, 100, 60)},
                     {Step(0, 100, 40, {{876, 0, 100, Words({12})}})},
                     {20, 30}},
        // Missing words read as 0: an element of no diameter or size draws nothing, and the
        // elements around it draw their own figures.
        NoFigureCase{"CylinderWithoutWords",
                     ViewSide::Left,
                     {ElementSpec(1, 0, 50), Step(50, 100, 40)},
                     {},
                     {20}},
        NoFigureCase{"ConeWithoutWords",
                     ViewSide::Right,
                     {Step(0, 50, 40), ElementSpec(2, 50, 100)},
                     {},
                     {20}},
        NoFigureCase{"SphereWithoutWords",
                     ViewSide::Left,
                     {ElementSpec(894, 0, 50), Step(50, 100, 40)},
                     {},
                     {20}},
        NoFigureCase{"HexagonWithoutWords",
                     ViewSide::Right,
                     {Step(0, 50, 40), ElementSpec(4, 50, 100)},
                     {},
                     {20}},
        NoFigureCase{"SquareWithoutWords",
                     ViewSide::Left,
                     {ElementSpec(14, 0, 50), Step(50, 100, 40)},
                     {},
                     {20}},
        // The bore entered first has no opening: the bore behind it keeps its circle, and a
        // chamfer 2 long draws no circle around a bore of no diameter.
        NoFigureCase{"BoreOfNoDiameterWithAChamfer",
                     ViewSide::Left,
                     {Step(0, 100, 40)},
                     {ElementSpec(1, 0, 50, Words({0, 0, 2, 45, 0})), Step(50, 100, 10)},
                     {5, 20}},
        NoFigureCase{"ConicalBoreWithoutWords",
                     ViewSide::Right,
                     {Step(0, 100, 40)},
                     {Step(0, 50, 10), ElementSpec(2, 50, 100)},
                     {5, 20}},
        NoFigureCase{"SquareHoleWithoutWords",
                     ViewSide::Left,
                     {Step(0, 100, 40)},
                     {ElementSpec(14, 0, 50), Step(50, 100, 10)},
                     {5, 20}},
        NoFigureCase{"BlindHoleWithoutWords",
                     ViewSide::Left,
                     {Step(0, 100, 40)},
                     {ElementSpec(6, 0, 50), Step(50, 100, 10)},
                     {5, 20}},
        // A metric pitch of 10 on a carrier of 10 leaves no minor diameter: no thread figure,
        // and the carrier draws its plain circle.
        NoFigureCase{"ThreadOfNoMinorDiameter",
                     ViewSide::Left,
                     {Step(0, 100, 10, {{803, 0, 100, Thread(30, 10, 2)}})},
                     {},
                     {5}},
        NoFigureCase{"BoreThreadOfNoMinorDiameter",
                     ViewSide::Right,
                     {Step(0, 100, 60)},
                     {Step(0, 100, 10, {{804, 0, 100, Thread(30, 10, 1)}})},
                     {5, 30}},
        // Nothing outer makes a figure: the view is empty, without an axis cross.
        NoFigureCase{
            "OnlyAnElementWithoutWords", ViewSide::Right, {ElementSpec(1, 0, 100)}, {}, {}}),
    [](const testing::TestParamInfo<NoFigureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views
