// Thread undercuts: the profile's diameter in each zone of the outer and inner undercuts of
// types 1 and 2, the table keys and the values a row gives, and thread sections drawn at the
// undercut's diameter through the entry point (fixture tables and the built metric table).
#include "sections/thread_undercut.h"

#include <algorithm>
#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/support/dbf_fixture.h"

namespace sectiontest {
namespace {

using host::objtype::kArc;
using host::objtype::kCircle;
using host::objtype::kHatch;
using sections::ThreadForm;
using sections::TUndercutKey;
using sections::TUndercutRecord;
using sections::UndercutRead;
using testsupport::DbfColumn;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

const double kMinor20x25 = 20 - 2 * 2.5 * 0.54126;  // 17.2937

// ---- profiles ---------------------------------------------------------------------------------

// d = 20, dg = 16.6, F = 3, R = 1, R1 = 0.5 as the read leaves it for an outer thread.
TUndercutRecord OuterType1() {
  TUndercutRecord r;
  r.UndercutDiameter = 20;
  r.GrooveDiameter = 16.6;
  r.GrooveDepth = 1.7;
  r.UndercutWidth = 3;
  r.ShoulderRadius = 1;
  r.WallRadius = 0.5;
  r.WallAngle = -45;
  return r;
}
TUndercutRecord InnerType1() {
  TUndercutRecord r;
  r.GrooveDiameter = 23.4;
  r.UndercutWidth = 3;
  r.ShoulderRadius = 1;
  r.WallRadius = 0.5;
  r.WallAngle = 45;
  return r;
}
// F, R, R1, R2, dg of a row; the outer record also gets d and its depth, every one the angle.
TUndercutRecord Rec(bool inner, double F, double R, double R1, double R2, double dg) {
  TUndercutRecord r;
  r.UndercutWidth = F;
  r.ShoulderRadius = R;
  r.WallRadius = R1;
  r.BlendRadius = R2;
  r.GrooveDiameter = dg;
  r.WallAngle = inner ? 45 : -45;
  if (!inner) {
    r.UndercutDiameter = 20;
    r.GrooveDepth = (20 - dg) / 2;
  }
  return r;
}
TUndercutRecord Type2(bool inner, double F, double R2, double dg) {
  return Rec(inner, F, /*R=*/0, /*R1=*/0, R2, dg);
}

struct ProfileCase {
  const char* name;
  TUndercutRecord record;
  int32_t type;
  bool inner;
  double z;
  double expected;  // 0: in no zone
};
void PrintTo(const ProfileCase& c, std::ostream* os) {
  *os << c.name;
}

class UndercutProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(UndercutProfile, DiameterOfTheZone) {
  const ProfileCase& c = GetParam();
  const std::optional<double> d =
      sections::UndercutProfileDiameter(c.record, c.type, c.inner, kMinor20x25, c.z);
  if (c.expected == 0) {
    EXPECT_FALSE(d.has_value()) << *d;
  } else {
    ASSERT_TRUE(d.has_value());
    EXPECT_NEAR(*d, c.expected, 1e-6);
  }
}

// Outer type 1: xw = -4.7, xt = -3.146447, xc = -2.792893.
INSTANTIATE_TEST_SUITE_P(
    Zones, UndercutProfile,
    ::testing::Values(
        ProfileCase{"OuterWall", OuterType1(), 1, false, -4.5, 19.6},
        ProfileCase{"OuterWallFillet", OuterType1(), 1, false, -3.0, 16.68982},
        ProfileCase{"OuterBottom", OuterType1(), 1, false, -2.0, 16.6},
        ProfileCase{"OuterShoulderFillet", OuterType1(), 1, false, -0.5, 16.867949},
        // The shoulder fillet zone is closed at -R; the wall zone open at xw.
        ProfileCase{"OuterShoulderFilletAtMinusR", OuterType1(), 1, false, -1.0, 16.6},
        ProfileCase{"OuterAtTheWallStartIsNoZone", OuterType1(), 1, false, -4.7, 0},
        ProfileCase{"OuterBeforeTheWall", OuterType1(), 1, false, -4.8, 0},
        ProfileCase{"OuterOtherTypeHasNoProfile", OuterType1(), 3, false, -2.0, 0},
        // Inner type 1 from d1 = 17.2937: xw = -6.05315.
        ProfileCase{"InnerWall", InnerType1(), 1, true, -5.0, 19.4},
        ProfileCase{"InnerBottom", InnerType1(), 1, true, -2.0, 23.4},
        ProfileCase{"InnerShoulderFillet", InnerType1(), 1, true, -0.5, 23.132051},
        ProfileCase{"InnerBeforeTheWall", InnerType1(), 1, true, -6.1, 0},
        // Outer type 2, F = 2.5, R2 = 1: xc = -0.385786, xt = -1.092893.
        ProfileCase{"OuterType2Wall", Type2(false, 2.5, 1, 16.6), 2, false, -2.0, 19.0},
        ProfileCase{"OuterType2Blend", Type2(false, 2.5, 1, 16.6), 2, false, -0.5, 16.613088},
        ProfileCase{"OuterType2BeforeTheWall", Type2(false, 2.5, 1, 16.6), 2, false, -2.5, 0},
        // F = 4: xc = -1.885786, the arc ends at -0.885786 before the face; beyond it the
        // circle gives no diameter.
        ProfileCase{"OuterType2ArcEndsBeforeTheFace", Type2(false, 4, 1, 16.6), 2, false, -0.5, 0},
        ProfileCase{"OuterType2ShortArc", Type2(false, 4, 1, 16.6), 2, false, -1.885786, 16.6},
        // Inner type 2 from d1, dg = 23.4, F = 4, R2 = 1: xc = -0.532636, the wall y = d1/2 + z +
        // F.
        ProfileCase{"InnerType2Wall", Type2(true, 4, 1, 23.4), 2, true, -3.0, kMinor20x25 + 2},
        ProfileCase{"InnerType2Blend", Type2(true, 4, 1, 23.4), 2, true, -0.2,
                    2 * (10.7 + std::sqrt(1 - std::pow(-0.2 - (std::sqrt(2.0) - 1 +
                                                               (23.4 - kMinor20x25) / 2 - 4),
                                                       2)))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UndercutZ, MeasuresFromTheAnchorEndIntoTheThread) {
  EXPECT_DOUBLE_EQ(*sections::UndercutZ(1, 0, 50, 45.5), -4.5);
  EXPECT_DOUBLE_EQ(*sections::UndercutZ(2, 0, 50, 4.5), -4.5);
  EXPECT_FALSE(sections::UndercutZ(3, 0, 50, 4.5).has_value());
}

TEST(PipeDesignation, RowTextBeginsTheThreadText) {
  EXPECT_TRUE(sections::PipeDesignationMatches("1", "1 1/4"));
  EXPECT_TRUE(sections::PipeDesignationMatches("  1 1/4 ", "\t1 1/4  "));
  EXPECT_FALSE(sections::PipeDesignationMatches("1 1/4", "1"));
  EXPECT_FALSE(sections::PipeDesignationMatches("", "1"));
  EXPECT_FALSE(sections::PipeDesignationMatches("  ", ""));
  EXPECT_FALSE(sections::PipeDesignationMatches("1/2", "3/4"));
}

// ---- tables -----------------------------------------------------------------------------------

const std::vector<DbfColumn> kMetricColumns = {
    {"STEP", Type::Number}, {"NF", Type::Number}, {"NR", Type::Number},  {"NR1", Type::Number},
    {"UF", Type::Number},   {"UR", Type::Number}, {"UR1", Type::Number}, {"F_2", Type::Number},
    {"R2_2", Type::Number}, {"DF", Type::Number}};
const std::vector<DbfColumn> kPipeColumns = {
    {"DC", Type::Text},   {"NF", Type::Number}, {"NR", Type::Number},  {"NR1", Type::Number},
    {"UF", Type::Number}, {"UR", Type::Number}, {"UR1", Type::Number}, {"DF", Type::Number}};
const std::vector<DbfColumn> kTrapColumns = {{"STEP", Type::Number},
                                             {"NR", Type::Number},
                                             {"NR1", Type::Number},
                                             {"NF", Type::Number},
                                             {"DF", Type::Number}};

class UndercutTables : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    std::filesystem::create_directories(dir_ / "Shaft");
    // Metric: 1.5 twice (the first without a narrow width), 2.5 with both variants and type 2.
    Write("sh_bs026.dbf", kMetricColumns,
          {DbfRow{1.5, 4.0, 1.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 2.2},
           DbfRow{1.5, 9.0, 9.0, 9.0, 2.5, 1.0, 0.5, 0.0, 0.0, 9.0},
           DbfRow{2.5, 3.0, 1.0, 0.5, 2.0, 0.8, 0.4, 2.5, 1.0, 3.4}});
    Write("sh_bs027.dbf", kMetricColumns,
          {DbfRow{2.5, 3.0, 1.0, 0.5, 2.0, 0.8, 0.4, 4.0, 1.0, 3.4}});
    // Pipe: "1" before "1 1/4" catches the longer designation first.
    Write("sh_bs029.dbf", kPipeColumns,
          {DbfRow{std::string(" 1 "), 5.0, 1.6, 1.0, 3.0, 1.0, 0.5, 36.0},
           DbfRow{std::string("1 1/4"), 6.0, 1.6, 1.0, 3.5, 1.0, 0.5, 38.0}});
    // Trapezoidal: a row of zero width.
    Write("sh_bs028.dbf", kTrapColumns, {DbfRow{6.0, 2.0, 1.0, 0.0, 7.0}});
  }

  void Write(const std::string& name, const std::vector<DbfColumn>& columns,
             const std::vector<DbfRow>& rows) {
    testsupport::WriteDbf(dir_ / "Shaft" / name, columns, rows);
  }
};

struct ReadCase {
  const char* name;
  TUndercutKey key;
  UndercutRead read;
  TUndercutRecord expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

TUndercutKey Key(ThreadForm form, bool inner, double pitch, int32_t type = 1, int32_t variant = 0,
                 std::string dc = {}) {
  TUndercutKey k;
  k.Form = form;
  k.Inner = inner;
  k.Pitch = pitch;
  k.DC = std::move(dc);
  k.Type = type;
  k.Variant = variant;
  k.Diameter = 20;
  return k;
}

class UndercutRows : public UndercutTables, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(UndercutRows, FirstMatchingRowDecides) {
  const ReadCase& c = GetParam();
  TUndercutRecord r;
  EXPECT_EQ(sections::ReadUndercutTable(c.key, r), c.read);
  EXPECT_DOUBLE_EQ(r.UndercutDiameter, c.expected.UndercutDiameter);
  EXPECT_DOUBLE_EQ(r.GrooveDiameter, c.expected.GrooveDiameter);
  EXPECT_DOUBLE_EQ(r.UndercutWidth, c.expected.UndercutWidth);
  EXPECT_DOUBLE_EQ(r.ShoulderRadius, c.expected.ShoulderRadius);
  EXPECT_DOUBLE_EQ(r.WallRadius, c.expected.WallRadius);
  EXPECT_DOUBLE_EQ(r.BlendRadius, c.expected.BlendRadius);
  EXPECT_DOUBLE_EQ(r.GrooveDepth, c.expected.GrooveDepth);
  EXPECT_DOUBLE_EQ(r.WallAngle, c.expected.WallAngle);
}

const auto kMetric = ThreadForm::Metric;
const auto kPipe = ThreadForm::Pipe;
const auto kTrap = ThreadForm::Trapezoidal;

INSTANTIATE_TEST_SUITE_P(
    Keys, UndercutRows,
    ::testing::Values(ReadCase{"MetricNormal", Key(kMetric, false, 1.5), UndercutRead::Taken,
                               Rec(false, 4, 1, 0.5, 0, 17.8)},
                      ReadCase{"PitchWithinTolerance", Key(kMetric, false, 1.500001),
                               UndercutRead::Taken, Rec(false, 4, 1, 0.5, 0, 17.8)},
                      // No row: only d, the depth to a groove of 0 and the angle.
                      ReadCase{"PitchBeyondTolerance", Key(kMetric, false, 1.50002),
                               UndercutRead::NoRow, Rec(false, 0, 0, 0, 0, 0)},
                      // The first 1.5 row has no narrow width: the second is not looked at.
                      ReadCase{"FirstRowOfZeroWidthEndsTheScan", Key(kMetric, false, 1.5, 1, 1),
                               UndercutRead::NoRow, Rec(false, 0, 0, 0, 0, 0)},
                      ReadCase{"MetricNarrow", Key(kMetric, false, 2.5, 1, 1), UndercutRead::Taken,
                               Rec(false, 2, 0.8, 0.4, 0, 16.6)},
                      ReadCase{"MetricType2", Key(kMetric, false, 2.5, 2, 7), UndercutRead::Taken,
                               Rec(false, 2.5, 0, 0, 1, 16.6)},
                      ReadCase{"MetricType1OtherVariant", Key(kMetric, false, 2.5, 1, 2),
                               UndercutRead::NoRow, Rec(false, 0, 0, 0, 0, 0)},
                      ReadCase{"MetricOtherType", Key(kMetric, false, 2.5, 3), UndercutRead::NoRow,
                               Rec(false, 0, 0, 0, 0, 0)},
                      ReadCase{"MetricInnerGrooveAboveD", Key(kMetric, true, 2.5),
                               UndercutRead::Taken, Rec(true, 3, 1, 0.5, 0, 23.4)},
                      // The pipe table holds the groove diameter itself.
                      ReadCase{"PipeLeadingPartMatchesFirst", Key(kPipe, false, 0, 1, 0, "1 1/4"),
                               UndercutRead::Taken, Rec(false, 5, 1.6, 1, 0, 36)},
                      ReadCase{"PipeNarrow", Key(kPipe, false, 0, 1, 1, "1 1/4"),
                               UndercutRead::Taken, Rec(false, 3, 1, 0.5, 0, 36)},
                      ReadCase{"PipeEmptyDesignation", Key(kPipe, false, 0, 1, 0, ""),
                               UndercutRead::NoRow, Rec(false, 0, 0, 0, 0, 0)},
                      ReadCase{"TrapezoidalZeroWidthIsTaken", Key(kTrap, false, 6),
                               UndercutRead::Taken, Rec(false, 0, 2, 1, 0, 13)},
                      // No file: nothing is set, not even the angle.
                      ReadCase{"NoFile", Key(kTrap, true, 6), UndercutRead::NoFile,
                               TUndercutRecord{}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- sections in the undercut -----------------------------------------------------------------

class UndercutSections : public UndercutTables {
 protected:
  static std::vector<double> CircleDiameters(const std::string& group) {
    std::vector<double> out;
    for (HostRef c : Members(group, kCircle)) out.push_back(host::SheetCurve(c).r * 2);
    std::sort(out.rbegin(), out.rend());
    return out;
  }
  static double CentreX(const std::string& group) {
    return host::SheetCurve(Members(group, kCircle)[0]).c.x;
  }
};

// Metric words: length, pitch, -, end code, -, -, -, switch, type, variant.
std::string MetricWords(double endCode, double undercutOn, double type = 1, double variant = 0) {
  return Words({20, 2.5, 0, endCode, 0, 0, 0, undercutOn, type, variant});
}

struct CutCase {
  const char* name;
  std::string words;
  double cut;
  double expected;
  bool arc;
};
void PrintTo(const CutCase& c, std::ostream* os) {
  *os << c.name;
}

class OuterUndercutCut : public UndercutSections, public ::testing::WithParamInterface<CutCase> {};

// A 20 mm step from 0 to 50 of a 50 mm shaft; the 2.5 row gives dg 16.6, F 3, R 1, R1 0.5.
TEST_P(OuterUndercutCut, DrawsTheProfileDiameterWithoutTheArc) {
  const CutCase& c = GetParam();
  TestShaft shaft(50);
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 20}), {{803, 0, 50, c.words}})});
  CutAt(c.cut);
  Run(shaft);
  ASSERT_EQ(CircleDiameters("1_0").size(), 1u);
  EXPECT_NEAR(CircleDiameters("1_0")[0], c.expected, 1e-5);
  EXPECT_EQ(Members("1_0", kArc).size(), c.arc ? 1u : 0u);
  // The section is placed by the drawn diameter.
  EXPECT_NEAR(CentreX("1_0"), 50 + 0.75 * CircleDiameters("1_0")[0], 1e-9);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, OuterUndercutCut,
    ::testing::Values(CutCase{"WallAtTheEnd", MetricWords(1, 1), 45.5, 19.6, false},
                      CutCase{"WallFilletAtTheEnd", MetricWords(1, 1), 47, 16.68982, false},
                      CutCase{"ShoulderFilletAtTheEnd", MetricWords(1, 1), 49.5, 16.867949, false},
                      // End code 2 mirrors the profile: z = X1 - cut.
                      CutCase{"WallAtTheStart", MetricWords(2, 1), 4.5, 19.6, false},
                      CutCase{"BottomAtTheStart", MetricWords(2, 1), 2, 16.6, false},
                      CutCase{"BeyondTheUndercut", MetricWords(1, 1), 45.2, 20, true},
                      CutCase{"SwitchOff", MetricWords(1, 0), 47, 20, true},
                      // Type 2 of the row: F 2.5, R2 1.
                      CutCase{"Type2Blend", MetricWords(1, 1, 2), 49.5, 16.613088, false},
                      // A type without a case takes no row.
                      CutCase{"NoTypeCaseDrawsThePlainSection", MetricWords(1, 1, 3), 47, 20,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndercutSections, RowAxesAndDesignationFollowTheProfileDiameter) {
  TestShaft shaft(50);
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 20}), {{803, 0, 50, MetricWords(1, 1)}})});
  CutAt(45.5, "А");
  CutAt(40, "Б");
  Run(shaft);
  EXPECT_NEAR(CentreX("1_0"), 50 + 0.75 * 19.6, 1e-9);
  EXPECT_NEAR(CentreX("1_1"), 50 + 1.5 * 19.6 + 0.75 * 20, 1e-9);
  for (HostRef s : Members("1_0", host::objtype::kSegment)) {
    const host::geom::Curve c = host::SheetCurve(s);
    EXPECT_NEAR(std::hypot(c.p1.x - c.p0.x, c.p1.y - c.p0.y), 1.1 * 19.6, 1e-9);
  }
  const auto texts = Members("1_0", host::objtype::kParagraph);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(host::SheetText(texts[0]).at.y, 1.3 * 19.6 / 2, 1e-9);
}

TEST_F(UndercutSections, InnerUndercutRehatchesOutsideTheGrooveCircle) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(50);
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 40}))});
  shaft.AddInner({ElementSpec(1, 0, 50, Words({0, 20}), {{804, 0, 50, MetricWords(1, 1)}})});
  // z = -5 on the inner wall, z = -0.5 in the shoulder fillet.
  CutAt(45, "А");
  CutAt(49.5, "Б");
  Run(shaft);
  EXPECT_EQ(Members("1_0", kArc).size(), 0u);
  ASSERT_EQ(CircleDiameters("1_0").size(), 2u);
  EXPECT_NEAR(CircleDiameters("1_0")[1], 19.4, 1e-5);
  EXPECT_NEAR(CircleDiameters("1_1")[1], 23.132051, 1e-5);
  // The hatch of the second section covers the ring outside the groove's circle.
  const auto hatches = Members("1_1", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const double cx = CentreX("1_1");
  for (const host::geom::Curve& s : host::SheetCurves(hatches[0])) {
    for (double t = 0; t <= 1.0; t += 0.25) {
      const double r =
          std::hypot(s.p0.x + t * (s.p1.x - s.p0.x) - cx, s.p0.y + t * (s.p1.y - s.p0.y));
      EXPECT_GE(r, 23.132051 / 2 - 1e-3);
      EXPECT_LE(r, 20 + 1e-3);
    }
  }
}

TEST_F(UndercutSections, PipeUndercutByDesignation) {
  testsupport::WriteDbf(dir_ / "sh_bs018.dbf",
                        {{"DC", Type::Text}, {"D", Type::Number}, {"P", Type::Number}},
                        {DbfRow{std::string("1 1/4"), 41.91, 2.309}});
  TestShaft shaft(50);
  // Pipe words: length, end code, -, -, -, switch, -, variant. The "1" row: dg 36, F 5.
  shaft.AddOuter(
      {ElementSpec(1, 0, 50, Words({0, 41.91}), {{814, 0, 50, Words({20, 1, 0, 0, 0, 1})}})});
  CutAt(47);  // z = -3 on the bottom
  Run(shaft);
  EXPECT_EQ(CircleDiameters("1_0"), std::vector<double>{36});
  EXPECT_TRUE(host::Objects(kArc).empty());
}

// With the switch on but no usable row the profile would degenerate: the plain section.
TEST_F(UndercutSections, NoTableFileDrawsThePlainThread) {
  std::filesystem::remove(dir_ / "Shaft" / "sh_bs026.dbf");
  TestShaft shaft(50);
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 20}), {{803, 0, 50, MetricWords(1, 1)}})});
  CutAt(47);
  Run(shaft);
  EXPECT_EQ(CircleDiameters("1_0"), std::vector<double>{20});
  EXPECT_EQ(Members("1_0", kArc).size(), 1u);
}

// A table file that exists but is no table ends the call.
TEST_F(UndercutSections, UnreadableTableEndsTheCall) {
  std::ofstream(dir_ / "Shaft" / "sh_bs026.dbf", std::ios::trunc) << "not a table";
  TestShaft shaft(50);
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 20}), {{803, 0, 50, MetricWords(1, 1)}})});
  CutAt(47);
  Run(shaft);
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(host::MatrixDepth(), 0);
}

TEST_F(SectionRun, MetricUndercutReadsTheBuiltTable) {
  std::filesystem::create_directories(dir_ / "Shaft");
  std::filesystem::copy_file(
      std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "host" / "Shaft" / "sh_bs026.dbf",
      dir_ / "Shaft" / "sh_bs026.dbf");
  TestShaft shaft(50);
  // P 1.5: F 4, R 1, R1 0.5, dg = 20 - 2.2; z = -2 on the bottom.
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 20}),
                              {{803, 0, 50, Words({20, 1.5, 0, 1, 0, 0, 0, 1, 1, 0})}})});
  CutAt(48);
  Run(shaft);
  const auto circles = Circles();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r * 2, 17.8, 1e-9);
}

}  // namespace
}  // namespace sectiontest
