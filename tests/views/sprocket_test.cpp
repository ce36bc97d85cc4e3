// The sprocket view: all tooth spaces as one closed outline about the view origin, the rim disc
// as detail (none when the data give none), the same figure for every layout, the skip flag,
// data that make no sprocket, and a run through the entry point.
#include "views/sprocket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/closed_loops.h"
#include "tests/views/toothed_view_env.h"

namespace views {
namespace {

using namespace toothedtest;
using host::geom::Curve;
using host::geom::CurveKind;

constexpr double kTol = 1e-6;
constexpr double kD1 = 11.91;

// Sprocket 1: 20 teeth, pitch 121.776, tip 129.802; sprocket 2: 30 teeth, tip 190.774. The rim
// disc is T / tan(180/Z) - 1.2 H (1.3 H from a pitch diameter of 150).
std::vector<std::string> ChainLines() {
  return {"[CalcData]",   "Z1=20",        "Z2=30",        "Quan_Row=3",   "T=19.05",
          "Dd_1=121.776", "De_1=129.802", "Di_1=109.707", "Dd_2=182.247", "De_2=190.774",
          "Di_2=170.177", "D1=11.91",     "M=10",         "H=18.08"};
}

// Words 2 and 3: layout and sprocket number.
std::string SprocketWords(double layout, double sprocketNo) {
  return Words({0, 0, layout, sprocketNo});
}

struct TeethRow {
  const char* name;
  ViewSide side;
  std::string words;
  std::vector<std::string> lines;
  int z;
  double dd, de;
  double dc;  // 0: no rim disc
  double d1 = kD1;
};
void PrintTo(const TeethRow& c, std::ostream* os) {
  *os << c.name;
}

class SprocketViewTest : public ToothedViewTest, public testing::WithParamInterface<TeethRow> {};

TEST_P(SprocketViewTest, ToothSpacesAndRimDisc) {
  const TeethRow& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  TChaiRolView(context, core::TGenerateConfig{}, DriveElement(11, c.lines, c.words),
               /*treeIndex=*/4);
  const bool left = c.side == ViewSide::Left;
  EXPECT_EQ(left ? context.MaxDiameterLeft : context.MaxDiameterRight, c.de);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());

  std::vector<Curve> teeth;
  std::vector<Curve> circles;
  for (const Curve& k : host::SheetCurves(left ? context.LeftResult : context.RightResult))
    (k.kind == CurveKind::Circle ? circles : teeth).push_back(k);
  const double r = 0.5025 * c.d1 + 0.05;
  int tips = 0, seats = 0;
  for (const Curve& k : teeth) {
    if (k.kind != CurveKind::Arc) continue;
    if (std::fabs(k.r - c.de / 2) < kTol) {
      ++tips;
      EXPECT_NEAR(std::hypot(k.c.x, k.c.y), 0, kTol);
    }
    if (std::fabs(k.r - r) < kTol) {
      ++seats;
      // The seats lie e/2 off the pitch circle's radii through the rollers.
      EXPECT_NEAR(std::hypot(k.c.x, k.c.y), c.dd / 2, 1e-2);
    }
  }
  EXPECT_EQ(tips, c.z);
  EXPECT_EQ(seats, 2 * c.z);
  EXPECT_EQ(teeth.size(), 11u * c.z);
  testsupport::ExpectClosedLoops(teeth);
  testsupport::ExpectShortArcs(teeth);
  if (c.dc == 0) {
    EXPECT_TRUE(circles.empty());
  } else {
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].r, c.dc / 2, kTol);
    EXPECT_NEAR(std::hypot(circles[0].c.x, circles[0].c.y), 0, kTol);
  }
}

const double kDisc1 = 19.05 / std::tan(M_PI / 20) - 1.2 * 18.08;

INSTANTIATE_TEST_SUITE_P(
    Views, SprocketViewTest,
    testing::Values(
        TeethRow{"FirstLeft", ViewSide::Left, SprocketWords(1, 0), ChainLines(), 20, 121.776,
                 129.802, kDisc1},
        TeethRow{"FirstRight", ViewSide::Right, SprocketWords(1, 0), ChainLines(), 20, 121.776,
                 129.802, kDisc1},
        // The layout word is not used: three rims look like one.
        TeethRow{"MultiRowLikeSingle", ViewSide::Left, SprocketWords(3, 0), ChainLines(), 20,
                 121.776, 129.802, kDisc1},
        TeethRow{"Second", ViewSide::Left, SprocketWords(1, 1), ChainLines(), 30, 182.247, 190.774,
                 19.05 / std::tan(M_PI / 30) - 1.3 * 18.08},
        // Four teeth: 12 / tan 45 - 1.2 x 10 is exactly 0, so the detail group stays empty.
        TeethRow{"NoRimDisc",
                 ViewSide::Left,
                 SprocketWords(1, 0),
                 {"[CalcData]", "Z1=4", "T=12", "Dd_1=16.971", "De_1=18", "Di_1=8.881", "D1=7.95",
                  "H=10"},
                 4,
                 16.971,
                 18,
                 0,
                 7.95}),
    [](const testing::TestParamInfo<TeethRow>& info) { return std::string(info.param.name); });

// After a feature that drew the carrier's figure, the sprocket draws nothing, keeps its tip
// diameter when larger, clears the flag, and writes its file all the same.
TEST_F(ToothedViewTest, SprocketAfterAFeatureKeepsItsDiameterOnly) {
  const struct {
    const char* name;
    double before;  // the running side's maximum on entry
    double after;
  } cases[] = {{"smaller before", 50, 129.802}, {"larger before", 200, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(CalcFilePath(gears::CalcFile::ChainSprocket, 4));
    core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
    context.SkipFlag = 1;
    context.MaxDiameterLeft = c.before;
    TChaiRolView(context, core::TGenerateConfig{},
                 DriveElement(11, ChainLines(), SprocketWords(1, 0)),
                 /*treeIndex=*/4);
    EXPECT_TRUE(host::GroupMembers(context.LeftResult).empty());
    EXPECT_EQ(context.MaxDiameterLeft, c.after);
    EXPECT_EQ(context.SkipFlag, 0);
    EXPECT_TRUE(std::filesystem::exists(CalcFilePath(gears::CalcFile::ChainSprocket, 4)));
  }
}

TEST_F(ToothedViewTest, SprocketDataThatMakeNoToothSpaceDrawNothing) {
  const struct {
    const char* name;
    std::string words;
    std::vector<std::string> lines;
    double kept;
  } cases[] = {
      {"no file lines", SprocketWords(1, 0), {}, 0},
      {"no teeth",
       SprocketWords(1, 0),
       {"[CalcData]", "Z1=0", "D1=11.91", "De_1=129.802"},
       129.802},
      {"sprocket number 2", SprocketWords(1, 2), ChainLines(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectLeftViewDrawsNothing<TChaiRolView>(DriveElement(11, c.lines, c.words), /*treeIndex=*/4,
                                             c.kept);
  }
}

// A step of diameter 100 from 0 to 20, the sprocket from 20 to 40: in the left view the step
// hides the sprocket's middle, in the right view the sprocket hides the whole step.
TEST_F(ToothedViewTest, SprocketThroughTheEntryPoint) {
  for (ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    SCOPED_TRACE(side == ViewSide::Left ? "left" : "right");
    TestShaft shaft(40);
    shaft.AddOuter({ElementSpec(1, 0, 20, Words({0, 100})),
                    ElementSpec(11, 20, 40, SprocketWords(1, 0)).WithCalcLines(ChainLines())});
    const GroupRef view = Run(side, shaft);
    ASSERT_NE(view, 0);
    EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());
    EXPECT_EQ(PiecesOfRadius(view, 129.802 / 2).size(), 20u);
    EXPECT_EQ(PiecesOfRadius(view, 50).size(), side == ViewSide::Left ? 1u : 0u);
    EXPECT_EQ(PiecesOfRadius(view, kDisc1 / 2).size(), side == ViewSide::Left ? 0u : 1u);
    EXPECT_TRUE(std::filesystem::exists(CalcFilePath(gears::CalcFile::ChainSprocket, 2)));
  }
}

}  // namespace
}  // namespace views
