// The worm and worm-wheel views: tip, pitch and chamfer circles of the worm's facing end, the
// wheel's circle and rim circle, the rim parallel to the middle plane, missing data, and a worm
// with its wheel through the entry points, each with its own file.
#include "views/worm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/views/toothed_view_env.h"

namespace views {
namespace {

using namespace toothedtest;
using testing::DoubleNear;
using testing::Pointwise;

constexpr double kTol = 1e-9;

const std::vector<std::string> kWormLines = {"[CalcData]", "Da1=40", "D1=36"};
// The rim line through (B2/2, Da2/2 + Ra2) = (10, 50) at 90 - Fi2 = 45 degrees meets x = 0 at 40.
const std::vector<std::string> kWheelLines = {"[CalcData]", "Dam2=90", "Da2=80",
                                              "Ra2=10",     "Fi2=45",  "B2=20"};

// Words 2 to 5: chamfer length and angle at the left end, then at the right end.
std::string WormWords(double cL, double aL, double cR, double aR) {
  return Words({0, 0, cL, aL, cR, aR});
}

struct ExpectedCircle {
  double r;
  int32_t style;
};

struct WormRow {
  const char* name;
  bool wheel;
  ViewSide side;
  std::string words;
  std::vector<std::string> lines;
  double diameter;                       // kept for the view
  std::vector<ExpectedCircle> expected;  // ascending radii
};
void PrintTo(const WormRow& c, std::ostream* os) {
  *os << c.name;
}

class WormViewTest : public ToothedViewTest, public testing::WithParamInterface<WormRow> {};

TEST_P(WormViewTest, CirclesOfTheFigure) {
  const WormRow& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  core::TShaftElement element;
  element.ParamText = c.words;
  element.CalcLines = c.lines;
  if (c.wheel) {
    element.Kind = 10;
    TWormCylWheelView(context, core::TGenerateConfig{}, element, /*treeIndex=*/2);
  } else {
    element.Kind = 9;
    TWormCylView(context, core::TGenerateConfig{}, element, /*treeIndex=*/2);
  }
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), c.diameter);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());

  const std::vector<RoundPiece> pieces =
      testsupport::RoundPieces(testsupport::ResultOf(context, c.side));
  ASSERT_EQ(pieces.size(), c.expected.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(pieces[i].circle);
    EXPECT_NEAR(pieces[i].r, c.expected[i].r, kTol) << i;
    EXPECT_EQ(pieces[i].style, c.expected[i].style) << i;
    EXPECT_NEAR(pieces[i].cx, 0, kTol);
    EXPECT_NEAR(pieces[i].cy, 0, kTol);
  }
}

constexpr int32_t kMain = host::linestyle::kMain;
constexpr int32_t kAxis = host::linestyle::kAxis;

INSTANTIATE_TEST_SUITE_P(
    Views, WormViewTest,
    testing::Values(
        // Tip circle 20, pitch circle 18 in axis line, the left chamfer 20 - 1 tan 45.
        WormRow{"WormLeftChamfer",
                false,
                ViewSide::Left,
                WormWords(1, 45, 1.5, 45),
                kWormLines,
                40,
                {{18, kAxis}, {19, kMain}, {20, kMain}}},
        WormRow{"WormRightChamfer",
                false,
                ViewSide::Right,
                WormWords(1, 45, 1.5, 45),
                kWormLines,
                40,
                {{18, kAxis}, {18.5, kMain}, {20, kMain}}},
        WormRow{"WormWithoutChamferAtTheFacingEnd",
                false,
                ViewSide::Left,
                WormWords(0, 45, 1.5, 45),
                kWormLines,
                40,
                {{18, kAxis}, {20, kMain}}},
        // A chamfer at a right angle would reach past the axis: no chamfer circle.
        WormRow{"WormChamferAtRightAngle",
                false,
                ViewSide::Left,
                WormWords(1, 90, 0, 0),
                kWormLines,
                40,
                {{18, kAxis}, {20, kMain}}},
        // Missing keys read as 0: without a tip circle the worm has no figure.
        WormRow{"WormWithoutData", false, ViewSide::Left, WormWords(1, 45, 0, 0), {}, 0, {}},
        WormRow{
            "WheelLeft", true, ViewSide::Left, "0", kWheelLines, 90, {{40, kMain}, {45, kMain}}},
        WormRow{
            "WheelRight", true, ViewSide::Right, "0", kWheelLines, 90, {{40, kMain}, {45, kMain}}},
        // Fi2 = 0: the rim line is parallel to the middle plane and meets it nowhere.
        WormRow{"WheelRimParallelToTheMiddlePlane",
                true,
                ViewSide::Left,
                "0",
                {"[CalcData]", "Dam2=90", "Da2=80", "Ra2=10", "Fi2=0", "B2=20"},
                90,
                {{45, kMain}}}),
    [](const testing::TestParamInfo<WormRow>& info) { return std::string(info.param.name); });

struct EntryRow {
  const char* name;
  ViewSide side;
  std::vector<double> radii;  // of the view, ascending
};
void PrintTo(const EntryRow& c, std::ostream* os) {
  *os << c.name;
}

class WormEntryTest : public ToothedViewTest, public testing::WithParamInterface<EntryRow> {};

// A worm from 0 to 40 and a wheel from 40 to 60, their data in files of their own tree index.
// Left view: the nearer worm hides nothing of the larger wheel. Right view: the nearer wheel
// hides the whole worm.
TEST_P(WormEntryTest, WormAndWheelThroughTheEntryPoint) {
  const EntryRow& c = GetParam();
  TestShaft shaft(60);
  shaft.AddOuter({ElementSpec(9, 0, 40, WormWords(1, 45, 1.5, 45)).WithCalcLines(kWormLines),
                  ElementSpec(10, 40, 60, "0").WithCalcLines(kWheelLines)});
  const host::GroupRef view = Run(c.side, shaft);
  ASSERT_NE(view, 0);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());
  EXPECT_THAT(testsupport::Radii(view), Pointwise(DoubleNear(1e-6), c.radii));
  EXPECT_TRUE(std::filesystem::exists(CalcFilePath(gears::CalcFile::Worm, 1)));
  EXPECT_TRUE(std::filesystem::exists(CalcFilePath(gears::CalcFile::Worm, 2)));
}

INSTANTIATE_TEST_SUITE_P(Views, WormEntryTest,
                         testing::Values(EntryRow{"Left", ViewSide::Left, {18, 19, 20, 40, 45}},
                                         EntryRow{"Right", ViewSide::Right, {40, 45}}),
                         [](const testing::TestParamInfo<EntryRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace views
