// The bevel-gear views: the tip circle and the cone construction's detail circles for each side
// and orientation, the gear selection, constructions that find no point, both classes drawing
// the same, the file read also when skipped, and runs through the entry points.
#include "views/bevel_gear.h"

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

// Cone distance 50 and face width 10; gear 1: Dae 60, Delt 45; gear 2: Dae 80, Delt 135.
std::vector<std::string> PairLines(const std::string& re = "50", const std::string& b = "10") {
  return {"[CalcData]", "Re=" + re, "B=" + b, "Dae1=60", "Delt1=45", "Dae2=80", "Delt2=135,0"};
}

// Words: 0 W0 = 20, 3 W3 = 5, 4 W4 = 10, 5 the gear, 6 the orientation.
std::string BevelWords(int32_t gearSel, int32_t orient) {
  return Words({20, 0, 0, 5, 10, static_cast<double>(gearSel), static_cast<double>(orient)});
}

struct ConeCaseRow {
  const char* name;
  ViewSide side;
  int32_t orient;
  int32_t gearSel;
  std::vector<std::string> lines;
  double outline;               // radius of the tip circle, Dae/2; 0: no figure at all
  std::vector<double> details;  // radii of the detail circles, ascending
};
void PrintTo(const ConeCaseRow& c, std::ostream* os) {
  *os << c.name;
}

class BevelGearTest : public ToothedViewTest, public testing::WithParamInterface<ConeCaseRow> {};

// Both classes, from the same values, draw the same figure.
TEST_P(BevelGearTest, TipCircleAndConeCirclesOfTheCase) {
  const ConeCaseRow& c = GetParam();
  for (const uint16_t kind : {7, 8}) {
    SCOPED_TRACE(kind);
    core::TViewContext context = testsupport::MakeViewContext(c.side);
    core::TShaftElement element;
    element.Kind = kind;
    element.ParamText = BevelWords(c.gearSel, c.orient);
    element.CalcLines = c.lines;
    if (kind == 7) {
      TConeGearSPBView(context, core::TGenerateConfig{}, element, /*treeIndex=*/3);
    } else {
      TConeGearSTBView(context, core::TGenerateConfig{}, element, /*treeIndex=*/3);
    }
    EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), 2 * c.outline);
    EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());

    std::vector<double> expected = c.details;
    if (c.outline > 0) expected.push_back(c.outline);
    std::sort(expected.begin(), expected.end());
    const host::GroupRef result = testsupport::ResultOf(context, c.side);
    EXPECT_THAT(testsupport::Radii(result), Pointwise(DoubleNear(kTol), expected));
    for (const RoundPiece& piece : testsupport::RoundPieces(result)) {
      EXPECT_TRUE(piece.circle);
      EXPECT_EQ(piece.style, host::linestyle::kMain);
      EXPECT_NEAR(piece.cx, 0, kTol);
      EXPECT_NEAR(piece.cy, 0, kTol);
    }
  }
}

// The apex lies at W0 + W4 + W3 = 35 in case A, at -W4 - W3 = -15 in the others; the tip point P0
// on y = Dae/2 at 50 from it is (-5, 30) in case A, (25, 30) in the others (gear 1).
INSTANTIATE_TEST_SUITE_P(
    Views, BevelGearTest,
    testing::Values(
        // The back cone through P0 at -(90 + 45) degrees meets x = 0 at y = 35.
        ConeCaseRow{"CaseA", ViewSide::Left, 1, 0, PairLines(), 30, {35}},
        // P1 = (17, 24), 10 from P0 towards the apex; its back cone at -45 degrees meets x = 0 at
        // y = 41.
        ConeCaseRow{"CaseB", ViewSide::Left, 2, 0, PairLines(), 30, {24, 41}},
        ConeCaseRow{"CaseC", ViewSide::Right, 1, 0, PairLines(), 30, {24, 41}},
        // The back cone through P0 at -45 degrees meets x = W0 = 20 at y = 35.
        ConeCaseRow{"CaseD", ViewSide::Right, 2, 0, PairLines(), 30, {35}},
        ConeCaseRow{"OtherOrientation", ViewSide::Left, 3, 0, PairLines(), 30, {}},
        // Gear 2: P0 = (5, 40), the back cone at -225 degrees meets x = 0 at y = 45.
        ConeCaseRow{"SecondGear", ViewSide::Left, 1, 1, PairLines(), 40, {45}},
        // Neither gear: no tip diameter, so no figure.
        ConeCaseRow{"NoGearSelected", ViewSide::Left, 1, 2, PairLines(), 0, {}},
        // The construction finds no point: no detail circle from it.
        ConeCaseRow{"ConeShorterThanTheTipRadius", ViewSide::Left, 2, 0, PairLines("20"), 30, {}},
        ConeCaseRow{"FaceWiderThanTheCone", ViewSide::Right, 1, 0, PairLines("50", "60"), 30, {}},
        ConeCaseRow{"MissingData", ViewSide::Right, 2, 0, {}, 0, {}}),
    [](const testing::TestParamInfo<ConeCaseRow>& info) { return std::string(info.param.name); });

class BevelGearFileTest : public ToothedViewTest {};

TEST_F(BevelGearFileTest, SkippedViewStillReadsItsFile) {
  constexpr int32_t kIndex = 6;
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  context.SkipFlag = 1;
  core::TShaftElement element;
  element.Kind = 7;
  element.ParamText = BevelWords(0, 1);
  element.CalcLines = PairLines();
  TConeGearSPBView(context, core::TGenerateConfig{}, element, kIndex);
  EXPECT_TRUE(std::filesystem::exists(CalcFilePath(gears::CalcFile::BevelGearSPB, kIndex)));
  EXPECT_EQ(context.MaxDiameterLeft, 60.0);  // Dae1, read from the file
  EXPECT_THAT(host::GroupMembers(context.LeftResult), testing::IsEmpty());
  EXPECT_EQ(context.SkipFlag, 0);
}

struct EntryRow {
  const char* name;
  uint16_t kind;
  std::vector<std::string> lines;
  std::vector<double> radii;  // of the view, ascending
};
void PrintTo(const EntryRow& c, std::ostream* os) {
  *os << c.name;
}

class BevelGearEntryTest : public ToothedViewTest, public testing::WithParamInterface<EntryRow> {};

// A bevel gear behind a nearer cylinder of D 20, left view (case A).
TEST_P(BevelGearEntryTest, LeftViewThroughTheEntryPoint) {
  const EntryRow& c = GetParam();
  TestShaft shaft(40);
  shaft.AddOuter({ElementSpec(1, 0, 20, Words({0, 20})),
                  ElementSpec(c.kind, 20, 40, BevelWords(0, 1)).WithCalcLines(c.lines)});
  const host::GroupRef view = Run(ViewSide::Left, shaft);
  ASSERT_NE(view, 0);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());
  EXPECT_THAT(testsupport::Radii(view), Pointwise(DoubleNear(1e-6), c.radii));
  EXPECT_TRUE(std::filesystem::exists(
      CalcFilePath(c.kind == 7 ? gears::CalcFile::BevelGearSPB : gears::CalcFile::BevelGearSTB,
                   /*treeIndex=*/2)));
}

INSTANTIATE_TEST_SUITE_P(
    Views, BevelGearEntryTest,
    testing::Values(EntryRow{"Kind7", 7, PairLines(), {10, 30, 35}},
                    EntryRow{"Kind8", 8, PairLines(), {10, 30, 35}},
                    // Missing keys read as 0: no tip diameter, no figure; the call goes on.
                    EntryRow{"Kind7WithoutData", 7, {}, {10}}),
    [](const testing::TestParamInfo<EntryRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views
