// Roller-chain sprocket sections through the entry point: all teeth as one closed outline, the
// rim disc between the rims of a multi-row sprocket, its diameter rule, the open range with the
// file written anyway, and data that make no sprocket.
#include "sections/sprocket.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/checks.h"
#include "platform/temp_files.h"
#include "tests/sections/drive_section_env.h"
#include "tests/support/closed_loops.h"

namespace sectiontest {
namespace {

namespace fs = std::filesystem;
using host::geom::Curve;
using host::geom::Pt;
using host::objtype::kArc;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kParagraph;
using host::objtype::kSegment;

constexpr double kTol = 1e-6;

// A chain of pitch 19.05 and roller 11.91; sprocket 1 has 20 teeth, sprocket 2 has 30.
constexpr double kT = 19.05, kD1 = 11.91, kH = 18.08;
struct Sprocket {
  int z;
  double Dd, De, Di;
};
constexpr Sprocket kFirst{20, 121.776, 129.802, 109.707};
constexpr Sprocket kSecond{30, 182.247, 190.774, 170.177};

std::vector<std::string> ChainLines(int quanRow = 1, double m = 17.75, double dd1 = kFirst.Dd) {
  return {"[CalcData]",   "Z1=20",
          "Z2=30",        "Quan_Row=" + std::to_string(quanRow),
          "T=19,05",      "Dd_1=" + std::to_string(dd1),
          "De_1=129.802", "Di_1=109.707",
          "Dd_2=182.247", "De_2=190.774",
          "Di_2=170.177", "D1=11.91",
          "Bvn=12.7",     "M=" + std::to_string(m),
          "H=18.08"};
}

// Words 2 and 3: layout and sprocket number.
std::string SprocketWords(double layout, double sprocketNo) {
  return Words({0, 0, layout, sprocketNo});
}

using SprocketSection = DriveSection;

struct TeethCase {
  const char* name;
  std::string words;
  double x2;    // the element runs from 0
  double cut;   // on a rim
  int quanRow;  // rims in the file
  double m;     // width of one rim
  Sprocket s;
};
void PrintTo(const TeethCase& c, std::ostream* os) {
  *os << c.name;
}

class SprocketTeeth : public SprocketSection, public ::testing::WithParamInterface<TeethCase> {};

TEST_P(SprocketTeeth, AllToothSpacesMakeOneClosedOutline) {
  const TeethCase& c = GetParam();
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(11, 0, c.x2, c.words).WithCalcLines(ChainLines(c.quanRow, c.m)));
  CutAt(c.cut);
  Run(shaft);

  // The section stands right of the shaft, sized by the tip circle.
  const Pt centre{100 + 0.75 * c.s.De, 0};
  const std::vector<Curve> outline = Outline("1_0");
  const double r = 0.5025 * kD1 + 0.05;
  const double alpha = 55 - 60.0 / c.s.z, beta = 18 - 56.0 / c.s.z;
  const double phi = 90 - 180.0 / c.s.z - (alpha + beta);
  const double flank =
      (1.24 * std::sin(phi * M_PI / 180) - 0.8 * std::sin(beta * M_PI / 180)) * kD1;
  const double seatFromCentre = std::hypot(0.03 * kT / 2, c.s.Dd / 2);
  int tips = 0, seats = 0, flanks = 0;
  for (const Curve& k : outline) {
    if (k.kind == host::geom::CurveKind::Arc && std::fabs(k.r - c.s.De / 2) < kTol) {
      ++tips;
      EXPECT_NEAR(k.c.x, centre.x, kTol);
      EXPECT_NEAR(k.c.y, centre.y, kTol);
    }
    if (k.kind == host::geom::CurveKind::Arc && std::fabs(k.r - r) < kTol) {
      ++seats;
      EXPECT_NEAR(std::hypot(k.c.x - centre.x, k.c.y - centre.y), seatFromCentre, kTol);
    }
    if (k.kind == host::geom::CurveKind::Segment &&
        std::fabs(std::hypot(k.p1.x - k.p0.x, k.p1.y - k.p0.y) - flank) < kTol)
      ++flanks;
  }
  // Per tooth space: a tip land, two roller seats, two straight flanks.
  EXPECT_EQ(tips, c.s.z);
  EXPECT_EQ(seats, 2 * c.s.z);
  EXPECT_EQ(flanks, 2 * c.s.z);
  EXPECT_EQ(outline.size(), 11u * c.s.z);
  testsupport::ExpectClosedLoops(outline);
  testsupport::ExpectShortArcs(outline);

  // The hatch stays inside the tip circle and reaches up to the teeth.
  const double reach = HatchReach("1_0", centre);
  EXPECT_LE(reach, c.s.De / 2 + kTol);
  EXPECT_GT(reach, c.s.Di / 2);
  const std::vector<double> axes = AxisLengths("1_0");
  ASSERT_EQ(axes.size(), 2u);
  for (double length : axes) EXPECT_NEAR(length, 1.1 * c.s.De, kTol);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Sprockets, SprocketTeeth,
    ::testing::Values(TeethCase{"FirstOfTheDrive", SprocketWords(1, 0), 40, 20, 1, 17.75, kFirst},
                      TeethCase{"SecondOfTheDrive", SprocketWords(2, 1), 40, 20, 1, 17.75, kSecond},
                      TeethCase{"MiddleRimOfThree", SprocketWords(3, 0), 50, 25, 3, 10, kFirst},
                      // A rim's face belongs to the rim.
                      TeethCase{"OnARimFace", SprocketWords(3, 0), 50, 10, 3, 10, kFirst},
                      // One rim of a multi-row layout is the whole sprocket.
                      TeethCase{"MultiRowWithOneRim", SprocketWords(3, 0), 50, 15, 1, 10, kFirst}),
    [](const auto& info) { return std::string(info.param.name); });

struct RimCase {
  const char* name;
  int quanRow;
  double cut;
  double dd1;  // sprocket 1's pitch diameter
  double k;    // its factor of H in the rim disc
};
void PrintTo(const RimCase& c, std::ostream* os) {
  *os << c.name;
}

class SprocketRimDisc : public SprocketSection, public ::testing::WithParamInterface<RimCase> {};

TEST_P(SprocketRimDisc, BetweenRimsTheDiscIsDrawn) {
  const RimCase& c = GetParam();
  TestShaft shaft(100);
  shaft.AddOuter(
      ElementSpec(11, 0, 50, SprocketWords(3, 0)).WithCalcLines(ChainLines(c.quanRow, 10, c.dd1)));
  CutAt(c.cut);
  Run(shaft);

  const double dc = kT / std::tan(M_PI / kFirst.z) - c.k * kH;
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_TRUE(Members("1_0", kArc).empty());
  // Placed by the tip circle, sized by the disc.
  const Pt centre{100 + 0.75 * kFirst.De, 0};
  const Curve disc = host::SheetCurve(circles[0]);
  EXPECT_NEAR(disc.c.x, centre.x, kTol);
  EXPECT_NEAR(disc.r, dc / 2, kTol);
  const std::vector<double> axes = AxisLengths("1_0");
  ASSERT_EQ(axes.size(), 2u);
  for (double length : axes) EXPECT_NEAR(length, 1.1 * dc, kTol);
  EXPECT_LE(HatchReach("1_0", centre), dc / 2 + kTol);
  // The designation stands as high as the tip circle asks.
  const auto texts = Members("1_0", kParagraph);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(host::SheetText(texts[0]).at.y, 1.3 * kFirst.De / 2, kTol);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    ThreeRimsOnFifty, SprocketRimDisc,
    ::testing::Values(RimCase{"AfterTheFirstRim", 3, 15, kFirst.Dd, 1.2},
                      RimCase{"AfterTheSecondRim", 3, 35, kFirst.Dd, 1.2},
                      RimCase{"PitchDiameter150", 3, 15, 150, 1.3},
                      RimCase{"PitchDiameterJustBelow150", 3, 15, 149.99, 1.2},
                      // Two rims 30 apart: the whole gap is the disc, not only M past the rim.
                      RimCase{"FarIntoAWideGap", 2, 25, kFirst.Dd, 1.2}),
    [](const auto& info) { return std::string(info.param.name); });

// The range is open at both ends; the file is written whatever the cut.
TEST_F(SprocketSection, CutAtEitherEndDrawsNothingButWritesTheFile) {
  for (double cut : {0.0, 40.0}) {
    SCOPED_TRACE(cut);
    RunAfresh(ElementSpec(11, 0, 40, SprocketWords(1, 0)).WithCalcLines(ChainLines()), cut);
    EXPECT_EQ(host::GetGroup("1_0"), 0);
    std::ifstream in(fs::path(platform::PrivateTempFolder()) / "chai_rolw.tas1", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string expected;
    for (const std::string& l : ChainLines()) expected += l + "\r\n";
    EXPECT_EQ(text.str(), expected);
    ExpectCleanEnd();
  }
}

// Data that build no tooth space leave the cut to the next element, where nothing moved the row.
TEST_F(SprocketSection, DataThatMakeNoSprocketDrawNothing) {
  const struct {
    const char* name;
    std::string words;
    std::vector<std::string> lines;
  } cases[] = {
      {"no file lines", SprocketWords(1, 0), {}},
      {"no teeth",
       SprocketWords(1, 0),
       {"[CalcData]", "Z1=0", "T=19.05", "D1=11.91", "Dd_1=121.776", "De_1=129.802",
        "Di_1=109.707"}},
      {"sprocket number 2", SprocketWords(1, 2), ChainLines()},
      {"layout 0", SprocketWords(0, 0), ChainLines()},
      {"layout 4", SprocketWords(4, 0), ChainLines()},
      {"tip circle out of the head arcs' reach",
       SprocketWords(1, 0),
       {"[CalcData]", "Z1=20", "T=19.05", "D1=11.91", "Dd_1=121.776", "De_1=300", "Di_1=109.707"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ExpectTheStepUnderDraws(
        ElementSpec(11, 0, 50, c.words).WithCalcLines(c.lines), /*length=*/50, /*cut=*/25));
  }
}

}  // namespace
}  // namespace sectiontest
