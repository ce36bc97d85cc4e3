// The toothed-belt pulley view: Z teeth as one closed outline about the view origin, without the
// pitch circle and without detail, the pulley number from the short text, the skip flag, data
// that make no pulley, and a run through the entry point.
#include "views/toothed_pulley.h"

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

// Pulley 1: 30 teeth on 60, roots on 56; pulley 2: 45 teeth on 90, roots on 86.
const std::vector<std::string> kToothedLines = {"[CalcData]", "Z1=30",  "D1=58.5", "Da1=60",
                                                "Df1=56",     "Z2=45",  "D2=88.5", "Da2=90",
                                                "Df2=86",     "Sh=2.5", "Gamma=40"};

struct TeethRow {
  const char* name;
  ViewSide side;
  std::string text;  // the element's short text
  int z;
  double da, df;
};
void PrintTo(const TeethRow& c, std::ostream* os) {
  *os << c.name;
}

class ToothedPulleyViewTest : public ToothedViewTest,
                              public testing::WithParamInterface<TeethRow> {};

TEST_P(ToothedPulleyViewTest, TeethOfThePulley) {
  const TeethRow& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  TToothedBeltView(context, core::TGenerateConfig{}, DriveElement(15, kToothedLines, "", c.text),
                   /*treeIndex=*/3);
  const bool left = c.side == ViewSide::Left;
  EXPECT_EQ(left ? context.MaxDiameterLeft : context.MaxDiameterRight, c.da);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());

  const std::vector<Curve> curves =
      host::SheetCurves(left ? context.LeftResult : context.RightResult);
  int tips = 0, roots = 0, flanks = 0;
  for (const Curve& k : curves) {
    if (k.kind == CurveKind::Segment) {
      ++flanks;
      continue;
    }
    ASSERT_EQ(k.kind, CurveKind::Arc) << "no pitch circle, no detail";
    EXPECT_NEAR(std::hypot(k.c.x, k.c.y), 0, kTol);
    if (std::fabs(k.r - c.da / 2) < kTol) ++tips;
    if (std::fabs(k.r - c.df / 2) < kTol) ++roots;
  }
  EXPECT_EQ(tips, c.z);
  EXPECT_EQ(roots, 2 * c.z);
  EXPECT_EQ(flanks, 2 * c.z);
  EXPECT_EQ(curves.size(), 5u * c.z);
  testsupport::ExpectClosedLoops(curves);
  testsupport::ExpectShortArcs(curves);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ToothedPulleyViewTest,
    testing::Values(TeethRow{"FirstLeft", ViewSide::Left, "a#b#0", 30, 60, 56},
                    TeethRow{"FirstRight", ViewSide::Right, "a#b#0", 30, 60, 56},
                    TeethRow{"SecondLeft", ViewSide::Left, "a#b#1", 45, 90, 86},
                    TeethRow{"FewerThanThreeWords", ViewSide::Left, "1", 30, 60, 56}),
    [](const testing::TestParamInfo<TeethRow>& info) { return std::string(info.param.name); });

TEST_F(ToothedViewTest, ToothedPulleyAfterAFeatureKeepsItsDiameterOnly) {
  std::filesystem::remove(CalcFilePath(gears::CalcFile::ToothedBeltPulley, 3));
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Right);
  context.SkipFlag = 1;
  TToothedBeltView(context, core::TGenerateConfig{}, DriveElement(15, kToothedLines),
                   /*treeIndex=*/3);
  EXPECT_TRUE(host::GroupMembers(context.RightResult).empty());
  EXPECT_EQ(context.MaxDiameterRight, 60);
  EXPECT_EQ(context.SkipFlag, 0);
  EXPECT_TRUE(std::filesystem::exists(CalcFilePath(gears::CalcFile::ToothedBeltPulley, 3)));
}

TEST_F(ToothedViewTest, ToothedPulleyDataThatMakeNoToothDrawNothing) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    double kept;
  } cases[] = {
      {"no file lines", "", {}, 0},
      {"no teeth", "", {"[CalcData]", "Z1=0", "Da1=60", "Df1=56", "Sh=2.5", "Gamma=40"}, 60},
      {"pulley number 2", "a#b#2", kToothedLines, 0},
      {"tip chord wider than the tip circle",
       "",
       {"[CalcData]", "Z1=30", "Da1=60", "Df1=56", "Sh=61", "Gamma=40"},
       60},
      {"level flanks that miss the root circle",
       "",
       {"[CalcData]", "Z1=30", "Da1=60", "Df1=56", "Sh=2.5", "Gamma=180"},
       60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectLeftViewDrawsNothing<TToothedBeltView>(DriveElement(15, c.lines, "", c.text),
                                                 /*treeIndex=*/3, c.kept);
  }
}

// A step of diameter 40 from 0 to 20, the pulley from 20 to 40: in the left view the step lies
// inside the pulley's roots and hides nothing of it; in the right view the pulley hides the step.
TEST_F(ToothedViewTest, ToothedPulleyThroughTheEntryPoint) {
  for (ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    SCOPED_TRACE(side == ViewSide::Left ? "left" : "right");
    TestShaft shaft(40);
    shaft.AddOuter({ElementSpec(1, 0, 20, Words({0, 40})),
                    ElementSpec(15, 20, 40).WithText("a#b#1").WithCalcLines(kToothedLines)});
    const GroupRef view = Run(side, shaft);
    ASSERT_NE(view, 0);
    EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());
    EXPECT_EQ(PiecesOfRadius(view, 45).size(), 45u);
    EXPECT_EQ(PiecesOfRadius(view, 20).size(), side == ViewSide::Left ? 1u : 0u);
    EXPECT_TRUE(std::filesystem::exists(CalcFilePath(gears::CalcFile::ToothedBeltPulley, 2)));
  }
}

}  // namespace
}  // namespace views
