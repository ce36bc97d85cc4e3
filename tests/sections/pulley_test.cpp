// V-belt and toothed-belt pulley sections through the entry point: the V-belt circle in lands,
// groove bottoms, on flanks and corners; the toothed pulley's teeth as one closed outline with its
// pitch circle; the pulley number from the short text; data that make no pulley.
#include "sections/pulley.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/temp_files.h"
#include "tests/sections/drive_section_env.h"
#include "tests/support/closed_loops.h"

namespace sectiontest {
namespace {

namespace fs = std::filesystem;
using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;
using host::objtype::kCircle;

constexpr double kTol = 1e-6;

// ---- V-belt pulley ------------------------------------------------------------------------------

// Three grooves of depth 14, 17 wide at the outer diameter, 36 degrees, 19 apart, the first axis
// 12.5 from the start: groove 0 opens over 4..21, its bottom over 4 + 14 t .. 21 - 14 t with
// t = tan 18; the pulley ends 12.5 past the last groove's axis, at 63. Pulley 2 is 10 deep.
const std::vector<std::string> kVeeLines = {
    "[CalcData]",  "Z=3",        "PUL_H_1=14",   "PUL_F_1=12.5", "PUL_E_1=19",  "PUL_B1_1=17",
    "PUL_Fi_1=36", "PUL_H_2=10", "PUL_F_2=12.5", "PUL_E_2=19",   "PUL_B1_2=17", "PUL_Fi_2=36"};
const double kFlankRun = 14 * std::tan(18 * M_PI / 180);

struct VeeCase {
  const char* name;
  double pulleyNo;
  double cut;
  double diameter;
};
void PrintTo(const VeeCase& c, std::ostream* os) {
  *os << c.name;
}

class VBeltPulley : public DriveSection, public ::testing::WithParamInterface<VeeCase> {};

TEST_P(VBeltPulley, CircleFollowsTheCutAcrossTheGrooves) {
  const VeeCase& c = GetParam();
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(12, 0, 70, Words({0, 200, c.pulleyNo})).WithCalcLines(kVeeLines));
  CutAt(c.cut);
  Run(shaft);

  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  const Curve k = host::SheetCurve(circles[0]);
  EXPECT_NEAR(k.r, c.diameter / 2, kTol);
  // Placed and sized by the drawn circle.
  EXPECT_NEAR(k.c.x, 100 + 0.75 * c.diameter, kTol);
  for (double length : AxisLengths("1_0")) EXPECT_NEAR(length, 1.1 * c.diameter, kTol);
  EXPECT_LE(HatchReach("1_0", k.c), c.diameter / 2 + kTol);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    ThreeGrooves, VBeltPulley,
    ::testing::Values(VeeCase{"LandBeforeTheFirstGroove", 0, 2, 200},
                      VeeCase{"GrooveBottom", 0, 12.5, 200 - 28},
                      VeeCase{"HalfwayDownTheLeftFlank", 0, 4 + kFlankRun / 2, 200 - 14},
                      VeeCase{"HalfwayUpTheRightFlank", 0, 21 - kFlankRun / 2, 200 - 14},
                      VeeCase{"LandBetweenGrooves", 0, 22, 200},
                      VeeCase{"LandAfterTheLastGroove", 0, 61, 200},
                      // Corners: both zones that meet there give the same diameter.
                      VeeCase{"CornerOfLandAndFlank", 0, 23, 200},
                      VeeCase{"CornerOfFlankAndBottom", 0, 42 + kFlankRun, 200 - 28},
                      VeeCase{"SecondPulleyBottom", 1, 12.5, 200 - 20}),
    [](const auto& info) { return std::string(info.param.name); });

// A cut that meets no pulley leaves it to the next element, where nothing moved the row.
TEST_F(DriveSection, VBeltDataThatMakeNoSectionDrawNothing) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    double cut;
  } cases[] = {
      // The pulley's element runs on to 70, past the last land's end at 63: no zone holds.
      {"past the last land", kVeeLines, 66},
      {"no file lines", {}, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ExpectTheStepUnderDraws(
        ElementSpec(12, 0, 70, Words({0, 200, 0})).WithCalcLines(c.lines), /*length=*/70, c.cut));
  }
}

TEST_F(DriveSection, VBeltCutAtEitherEndDrawsNothingButWritesTheFile) {
  for (double cut : {0.0, 63.0}) {
    SCOPED_TRACE(cut);
    RunAfresh(ElementSpec(12, 0, 63, Words({0, 200, 0})).WithCalcLines(kVeeLines), cut);
    EXPECT_EQ(host::GetGroup("1_0"), 0);
    EXPECT_TRUE(fs::exists(fs::path(platform::PrivateTempFolder()) / "belt_veew.tas"));
    ExpectCleanEnd();
  }
}

// ---- toothed-belt pulley ------------------------------------------------------------------------

// Pulley 1: 30 teeth on 60, roots on 56, pitch circle 58.5; pulley 2: 45 teeth on 90.
const std::vector<std::string> kToothedLines = {"[CalcData]", "Z1=30",  "D1=58.5", "Da1=60",
                                                "Df1=56",     "Z2=45",  "D2=88.5", "Da2=90",
                                                "Df2=86",     "Sh=2.5", "Gamma=40"};

struct ToothedCase {
  const char* name;
  std::string text;  // the element's short text
  int z;
  double dp, da, df;
};
void PrintTo(const ToothedCase& c, std::ostream* os) {
  *os << c.name;
}

class ToothedPulley : public DriveSection, public ::testing::WithParamInterface<ToothedCase> {};

TEST_P(ToothedPulley, AllTeethMakeOneClosedOutline) {
  const ToothedCase& c = GetParam();
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(15, 0, 30).WithText(c.text).WithCalcLines(kToothedLines));
  CutAt(15);
  Run(shaft);

  const Pt centre{100 + 0.75 * c.da, 0};
  const std::vector<Curve> outline = Outline("1_0");
  const double tipSweep = 2 * std::asin(2.5 / c.da) * 180 / M_PI;
  int tips = 0, roots = 0, flanks = 0;
  for (const Curve& k : outline) {
    if (k.kind == CurveKind::Segment) {
      ++flanks;
      continue;
    }
    EXPECT_NEAR(k.c.x, centre.x, kTol);
    EXPECT_NEAR(k.c.y, centre.y, kTol);
    if (std::fabs(k.r - c.da / 2) < kTol) {
      ++tips;
      EXPECT_NEAR(testsupport::ArcSweep(k), tipSweep, 1e-6);
    }
    if (std::fabs(k.r - c.df / 2) < kTol) ++roots;
  }
  EXPECT_EQ(tips, c.z);
  EXPECT_EQ(roots, 2 * c.z);
  EXPECT_EQ(flanks, 2 * c.z);
  EXPECT_EQ(outline.size(), 5u * c.z);
  testsupport::ExpectClosedLoops(outline);
  testsupport::ExpectShortArcs(outline);

  // The pitch circle is drawn in axis-line style and divides no hatched face.
  std::vector<HostRef> pitch;
  for (HostRef k : Members("1_0", kCircle))
    if (host::StyleOf(k) == host::linestyle::kAxis) pitch.push_back(k);
  ASSERT_EQ(pitch.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(pitch[0]).r, c.dp / 2, kTol);
  const double reach = HatchReach("1_0", centre);
  EXPECT_LE(reach, c.da / 2 + kTol);
  EXPECT_GT(reach, c.dp / 2);
  for (double length : AxisLengths("1_0")) EXPECT_NEAR(length, 1.1 * c.da, kTol);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(PulleyNumbers, ToothedPulley,
                         ::testing::Values(ToothedCase{"ThirdWordZero", "a#b#0", 30, 58.5, 60, 56},
                                           ToothedCase{"ThirdWordOne", "a#b#1", 45, 88.5, 90, 86},
                                           ToothedCase{"FewerThanThreeWords", "a#1", 30, 58.5, 60,
                                                       56},
                                           ToothedCase{"NoText", "", 30, 58.5, 60, 56}),
                         [](const auto& info) { return std::string(info.param.name); });

// Data that build no tooth leave the cut to the next element, where nothing moved the row.
TEST_F(DriveSection, ToothedPulleyDataThatMakeNoPulleyDrawNothing) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"no file lines", "", {}},
      {"no teeth", "", {"[CalcData]", "Z1=0", "Da1=60", "Df1=56", "Sh=2.5", "Gamma=40"}},
      {"pulley number 2", "a#b#2", kToothedLines},
      {"tip chord wider than the tip circle",
       "",
       {"[CalcData]", "Z1=30", "Da1=60", "Df1=56", "Sh=61", "Gamma=40"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ExpectTheStepUnderDraws(
        ElementSpec(15, 0, 30).WithText(c.text).WithCalcLines(c.lines), /*length=*/30, /*cut=*/15));
  }
}

}  // namespace
}  // namespace sectiontest
