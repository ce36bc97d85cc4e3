// The end-view generator through the entry points: the finished view's names, attributes, place
// beside the shaft and axis cross; group and macro mode; the bore-side marker; many cylinders; a
// new sheet view with and without the scale dialog; the empty tree.
#include "core/view_generate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "entry/entry_points.h"
#include "host/document.h"
#include "platform/widgets.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace core {
namespace {

using host::GroupRef;
using host::HostRef;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::ElementSpec;
using testsupport::Radii;
using testsupport::RoundPieces;
using testsupport::TestShaft;
using testsupport::Words;

constexpr double kTol = 1e-6;

void RunView(ViewSide side, TestShaft& shaft) {
  switch (side) {
    case ViewSide::Left:
      CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
      return;
    case ViewSide::Right:
      CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
      return;
  }
}

ElementSpec Cylinder(double x1, double x2, double d) {
  return {1, x1, x2, Words({0, d})};
}

ElementSpec Marker(const std::string& word) {
  return ElementSpec(kBoreSideMarkerKind, 0, 0).WithText(word);
}

// The view's centre: where its axis cross crosses, in sheet coordinates.
host::geom::Pt CrossCentre(GroupRef view) {
  const std::vector<HostRef> axes = testsupport::AxisSegments(view);
  EXPECT_EQ(axes.size(), 2u);
  if (axes.empty()) return {};
  const host::geom::Curve c = host::SheetCurve(axes[0]);
  return {(c.p0.x + c.p1.x) / 2, (c.p0.y + c.p1.y) / 2};
}

double CrossHalfLength(GroupRef view) {
  const std::vector<HostRef> axes = testsupport::AxisSegments(view);
  if (axes.empty()) return -1;
  const host::geom::Curve c = host::SheetCurve(axes[0]);
  return std::hypot(c.p1.x - c.p0.x, c.p1.y - c.p0.y) / 2;
}

int32_t AttrValue(const host::AttributeInfo& attr) {
  int32_t value = 0;
  std::memcpy(&value, attr.value.data(), std::min(attr.value.size(), sizeof value));
  return value;
}

class ViewGenerateTest : public testing::Test {
 protected:
  testsupport::ViewRunEnvironment env;
};

// A shaft of three steps at (10, 5): D 30, then D 50, then D 20, 100 long, shaft 12.
class SteppedShaft : public TestShaft {
 public:
  SteppedShaft() : TestShaft(testsupport::MakeShaftParam(100, /*id=*/12, /*x=*/10, /*y=*/5)) {
    AddOuter({Cylinder(0, 40, 30), Cylinder(40, 70, 50), Cylinder(70, 100, 20)});
  }
};

// ---- storing and placing --------------------------------------------------------------------

struct StoreCase {
  const char* name;
  ViewSide side;
  std::vector<double> radii;  // the visible outlines
  double viewX;               // the view's centre in the shaft's system
  bool attribute;             // group mode: only the right view's group carries one
  int32_t attrValue;
  double attrType;
};
void PrintTo(const StoreCase& c, std::ostream* os) {
  *os << c.name;
}

class StoreTest : public ViewGenerateTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(StoreTest, GroupModeNamesTheViewBesideTheShaft) {
  const StoreCase& c = GetParam();
  SteppedShaft shaft;
  RunView(c.side, shaft);

  const std::string name = std::string("12") + (c.side == ViewSide::Left ? "1" : "2");
  const GroupRef view = host::GetGroup(name.c_str());
  ASSERT_NE(view, 0);
  EXPECT_THAT(Radii(view), testing::Pointwise(testing::DoubleNear(kTol), c.radii));
  const host::geom::Pt centre = CrossCentre(view);
  EXPECT_NEAR(centre.x, 10 + c.viewX, kTol);
  EXPECT_NEAR(centre.y, 5, kTol);
  EXPECT_NEAR(CrossHalfLength(view), 1.1 * 50 / 2, kTol);
  for (const auto& piece : RoundPieces(view)) {
    EXPECT_NEAR(piece.cx, centre.x, kTol);
    EXPECT_NEAR(piece.cy, centre.y, kTol);
  }
  const std::vector<host::AttributeInfo> attrs = host::Attributes(view);
  if (c.attribute) {
    ASSERT_EQ(attrs.size(), 1u);
    EXPECT_EQ(AttrValue(attrs[0]), c.attrValue);
    EXPECT_EQ(attrs[0].type, c.attrType);
  } else {
    EXPECT_THAT(attrs, IsEmpty());
  }
  EXPECT_THAT(host::Objects(host::objtype::kMacro), IsEmpty());
  // The helper loops of the right view are gone, and the matrix stack is balanced.
  EXPECT_THAT(host::Objects(host::objtype::kContour), IsEmpty());
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

// Left: the view's centre 0.75 D beyond the shaft's end; right: 0.75 D before its origin.
INSTANTIATE_TEST_SUITE_P(
    Views, StoreTest,
    testing::Values(
        StoreCase{"Left", ViewSide::Left, {15, 25}, 0.75 * 50 + 100, false, 0, 0},
        StoreCase{"Right", ViewSide::Right, {10, 25}, -0.75 * 50, true, 10, kRightViewAttrType}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

TEST_F(ViewGenerateTest, MacroModeMarksTheViewWithItsAttribute) {
  env.WriteSettings({"UnitElemSectionsToMacro=1"});
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    SteppedShaft shaft;
    RunView(side, shaft);
    const std::vector<HostRef> macros = host::Objects(host::objtype::kMacro);
    ASSERT_EQ(macros.size(), 1u);
    const std::vector<host::AttributeInfo> attrs = host::Attributes(macros[0]);
    ASSERT_EQ(attrs.size(), 1u);
    EXPECT_EQ(AttrValue(attrs[0]), left ? 11 : 10);
    EXPECT_EQ(attrs[0].type, left ? kLeftViewAttrType : kRightViewAttrType);
    EXPECT_THAT(attrs[0].keys, ElementsAre(1, 10, 100, 0));
    EXPECT_EQ(host::GetGroup(left ? "121" : "122"), 0);
    EXPECT_THAT(Radii(macros[0]), left ? ElementsAre(DoubleNear(15, kTol), DoubleNear(25, kTol))
                                       : ElementsAre(DoubleNear(10, kTol), DoubleNear(25, kTol)));
    EXPECT_EQ(testsupport::AxisSegments(macros[0]).size(), 2u);
  }
}

// ---- trees ----------------------------------------------------------------------------------

// Without an outer element there is nothing to cross: the view is stored and placed all the same,
// with no axis cross, and a second run replaces it.
TEST_F(ViewGenerateTest, EmptyTreesGiveAnEmptyViewWithoutAxisCross) {
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    SCOPED_TRACE(side == ViewSide::Left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    TestShaft shaft(testsupport::MakeShaftParam(80, /*id=*/3));
    for (int run = 0; run < 2; ++run) RunView(side, shaft);
    const GroupRef view = host::GetGroup(side == ViewSide::Left ? "31" : "32");
    ASSERT_NE(view, 0);
    EXPECT_THAT(RoundPieces(view), IsEmpty());
    EXPECT_THAT(host::Objects(host::objtype::kSegment), IsEmpty());
    EXPECT_THAT(host::CheckDocument(), IsEmpty());
  }
}

// Bores alone: the view shows the nearer bore's circle, and no cross sized by no outer figure.
TEST_F(ViewGenerateTest, BoresAloneDrawNoAxisCross) {
  TestShaft shaft(testsupport::MakeShaftParam(100, /*id=*/4));
  shaft.AddInner({Cylinder(0, 50, 20), Cylinder(50, 100, 30)});
  RunView(ViewSide::Left, shaft);
  const GroupRef view = host::GetGroup("41");
  ASSERT_NE(view, 0);
  EXPECT_THAT(Radii(view), ElementsAre(DoubleNear(10, kTol)));
  EXPECT_THAT(testsupport::AxisSegments(view), IsEmpty());
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

struct BoreCase {
  const char* name;
  ViewSide side;
  double leftBore, rightBore;  // the bores entered from the left and from the right end
  const char* word;            // the marker's side word between them
  std::vector<double> radii;
};
void PrintTo(const BoreCase& c, std::ostream* os) {
  *os << c.name;
}

class BoreSideTest : public ViewGenerateTest, public testing::WithParamInterface<BoreCase> {};

TEST_P(BoreSideTest, MarkerDecidesWhichBoresEachViewShows) {
  const BoreCase& c = GetParam();
  TestShaft shaft(testsupport::MakeShaftParam(100, /*id=*/7));
  shaft.AddOuter({Cylinder(0, 100, 40)});
  shaft.AddInner({Cylinder(0, 30, c.leftBore), Marker(c.word), Cylinder(70, 100, c.rightBore)});
  RunView(c.side, shaft);
  const GroupRef view = host::GetGroup(c.side == ViewSide::Left ? "71" : "72");
  std::vector<double> bores;
  for (const double r : Radii(view)) {
    if (r < 20) bores.push_back(r);
  }
  EXPECT_THAT(bores, testing::Pointwise(testing::DoubleNear(kTol), c.radii));
}

INSTANTIATE_TEST_SUITE_P(
    Views, BoreSideTest,
    testing::Values(
        // The left view sees the right bore of D 10 through the nearer left one of D 12.
        BoreCase{"LeftSeesBoth", ViewSide::Left, 12, 10, "Left", {5, 6}},
        BoreCase{"LeftNoDropsTheBoresFromTheRight", ViewSide::Left, 12, 10, "No", {6}},
        BoreCase{"LeftOtherWordSeesBoth", ViewSide::Left, 12, 10, "no", {5, 6}},
        BoreCase{"RightSeesBoth", ViewSide::Right, 10, 12, "Right", {5, 6}},
        BoreCase{"RightNoSkipsTheBoresFromTheLeft", ViewSide::Right, 10, 12, "No", {6}}),
    [](const testing::TestParamInfo<BoreCase>& info) { return std::string(info.param.name); });

TEST_F(ViewGenerateTest, InnerTreeOfOneBoreDrawsNoBore) {
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    host::NewShaftDocument(/*type=*/1);
    TestShaft shaft(testsupport::MakeShaftParam(100, /*id=*/7));
    shaft.AddOuter({Cylinder(0, 100, 40)});
    shaft.AddInner({Cylinder(0, 100, 10)});
    RunView(side, shaft);
    EXPECT_THAT(Radii(host::GetGroup(side == ViewSide::Left ? "71" : "72")),
                ElementsAre(DoubleNear(20, kTol)));
  }
}

// Twenty steps, some equal to their neighbour: every visible outline once, each hidden one gone.
TEST_F(ViewGenerateTest, TwentyCylindersLeaveEachVisibleOutlineOnce) {
  const double diameters[20] = {30, 30, 50, 40, 40, 60, 20, 70, 70, 65,
                                80, 10, 80, 90, 45, 45, 30, 95, 95, 15};
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    SCOPED_TRACE(side == ViewSide::Left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    TestShaft shaft(testsupport::MakeShaftParam(200, /*id=*/4));
    for (int i = 0; i < 20; ++i) shaft.AddOuter(Cylinder(10 * i, 10 * i + 10, diameters[i]));
    RunView(side, shaft);

    // An outline is seen when it is larger than every outline nearer to the viewer.
    std::vector<double> expected;
    double nearest = 0;
    for (int k = 0; k < 20; ++k) {
      const double d = diameters[side == ViewSide::Left ? k : 19 - k];
      if (d > nearest) expected.push_back(d / 2);
      nearest = std::max(nearest, d);
    }
    std::sort(expected.begin(), expected.end());
    const GroupRef view = host::GetGroup(side == ViewSide::Left ? "41" : "42");
    EXPECT_THAT(Radii(view), testing::Pointwise(testing::DoubleNear(kTol), expected));
    // Nothing else is left anywhere in the drawing: hidden outlines were deleted, not kept.
    EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), expected.size());
    EXPECT_THAT(host::Objects(host::objtype::kArc), IsEmpty());
  }
}

// ---- new sheet views ------------------------------------------------------------------------

TEST_F(ViewGenerateTest, NewSheetViewHoldsACopyAtTheMainViewsScale) {
  env.WriteSettings({"CreateNewView=1"});
  const host::ViewRef main = host::NewShaftDocument(/*type=*/1, /*scale=*/0.5, 20, 30);
  SteppedShaft shaft;
  CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);

  const std::vector<host::ViewRef> views = host::Views();
  ASSERT_EQ(views.size(), 2u);
  const host::ViewSpec sheet = host::ViewInfo(views[1]);
  EXPECT_EQ(sheet.name, "Вид слева");
  EXPECT_EQ(sheet.scale, 0.5);
  // The view's origin on the sheet is where the view's centre stands beside the shaft.
  const double viewX = 0.75 * 50 + 100;
  EXPECT_NEAR(sheet.x, 20 + 0.5 * (10 + viewX), kTol);
  EXPECT_NEAR(sheet.y, 30 + 0.5 * 5, kTol);

  const GroupRef copy = host::GetGroup("121");
  ASSERT_NE(copy, 0);
  for (const HostRef member : host::GroupMembers(copy)) {
    EXPECT_EQ(host::ViewOf(member), host::GetViewNumber(views[1]));
  }
  EXPECT_THAT(Radii(copy), ElementsAre(DoubleNear(7.5, kTol), DoubleNear(12.5, kTol)));
  const host::geom::Pt centre = CrossCentre(copy);
  EXPECT_NEAR(centre.x, sheet.x, kTol);
  EXPECT_NEAR(centre.y, sheet.y, kTol);
  EXPECT_THAT(host::Objects(host::objtype::kText), IsEmpty());
  // The view beside the shaft stays in the shaft's view, and that view is current again.
  EXPECT_EQ(host::ObjectsInView(host::GetViewNumber(main), host::objtype::kCircle).size(), 2u);
  EXPECT_EQ(host::CurrentViewNumber(), host::GetViewNumber(main));
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

TEST_F(ViewGenerateTest, NewSheetViewTakesTheDialogsScaleAndLabel) {
  env.WriteSettings({"CreateNewView=1", "OtherMashtView=1"});
  platform::widgets::Headless().ClearTranscript();
  platform::widgets::Headless().SetScript("click :; click 1:2; click OK");
  SteppedShaft shaft;
  CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);

  EXPECT_THAT(platform::widgets::Headless().Transcript(),
              testing::Contains("show Масштаб для Вида справа-Вида справа"));
  const std::vector<host::ViewRef> views = host::Views();
  ASSERT_EQ(views.size(), 2u);
  const host::ViewSpec sheet = host::ViewInfo(views[1]);
  EXPECT_EQ(sheet.name, "Вид справа");
  EXPECT_EQ(sheet.scale, 0.5);
  EXPECT_NEAR(sheet.x, 10 - 0.75 * 50, kTol);
  EXPECT_NEAR(sheet.y, 5, kTol);

  const GroupRef copy = host::GetGroup("122");
  ASSERT_NE(copy, 0);
  EXPECT_THAT(Radii(copy), ElementsAre(DoubleNear(5, kTol), DoubleNear(12.5, kTol)));
  const std::vector<HostRef> texts = host::Objects(host::objtype::kText);
  ASSERT_EQ(texts.size(), 1u);
  const host::TextInfo label = host::SheetText(texts[0]);
  EXPECT_EQ(label.text, "(1:2)");
  EXPECT_NEAR(label.height, 5.0, kTol);
  // Centred above the view: 1.3 times the largest radius above its centre.
  const double length = host::GetTextLength("(1:2)", 0);
  EXPECT_NEAR(label.at.x + length / 2, sheet.x, kTol);
  EXPECT_NEAR(label.at.y, sheet.y + 0.5 * 1.3 * 50 / 2, kTol);
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

TEST_F(ViewGenerateTest, MacroModeSheetViewHoldsACopyOfTheMacro) {
  env.WriteSettings({"CreateNewView=1", "UnitElemSectionsToMacro=1"});
  SteppedShaft shaft;
  CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  const std::vector<host::ViewRef> views = host::Views();
  ASSERT_EQ(views.size(), 2u);
  const GroupRef copy = host::GetGroup("121");
  ASSERT_NE(copy, 0);
  const std::vector<HostRef> members = host::GroupMembers(copy);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(host::TypeOf(members[0]), host::objtype::kMacro);
  EXPECT_EQ(host::ViewOf(members[0]), host::GetViewNumber(views[1]));
  EXPECT_THAT(Radii(copy), ElementsAre(DoubleNear(15, kTol), DoubleNear(25, kTol)));
  EXPECT_NEAR(CrossCentre(copy).x, host::ViewInfo(views[1]).x, kTol);
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

TEST_F(ViewGenerateTest, FragmentMakesNoSheetView) {
  env.WriteSettings({"CreateNewView=1", "OtherMashtView=1"});
  host::NewShaftDocument(/*type=*/3);
  platform::widgets::Headless().ClearTranscript();
  SteppedShaft shaft;
  CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  EXPECT_THAT(host::Views(), IsEmpty());
  EXPECT_THAT(platform::widgets::Headless().Transcript(), IsEmpty());
  const GroupRef view = host::GetGroup("121");
  ASSERT_NE(view, 0);
  EXPECT_NEAR(CrossCentre(view).x, 10 + 0.75 * 50 + 100, kTol);
}

}  // namespace
}  // namespace core
