// Thread sections through the entry point: main circle and three-quarter arc of every form on a
// shaft step and in a bore, the thread's range on its carrier, the row pitch, sections drawn
// before the thread, hatches, and the pitch tables of pipe and round threads.
#include "sections/thread.h"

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
using host::objtype::kSegment;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

// Minor diameters: d - 2 x P x k.
const double kMetric20x25 = 20 - 2 * 2.5 * 0.54126;  // 17.2937
const double kPipe30x2 = 30 - 2 * 2 * 0.640327;      // 27.438692

class ThreadRun : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    // A pipe row of 30 mm with pitch 2 and a round row of 24 mm with pitch 3.
    testsupport::WriteDbf(dir_ / "sh_bs018.dbf",
                          {{"DC", Type::Text}, {"D", Type::Number}, {"P", Type::Number}},
                          {DbfRow{std::string("1"), 30.0, 2.0}});
    testsupport::WriteDbf(dir_ / "sh_bs020.dbf", {{"D", Type::Number}, {"P", Type::Number}},
                          {DbfRow{24.0, 3.0}});
  }

  // A 50 mm shaft: one step of carrierD from 0 to 50 carrying the thread.
  static void OnStep(TestShaft& shaft, uint16_t kind, const std::string& words, double carrierD) {
    shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, carrierD}), {{kind, 0, 50, words}})});
  }
  // A 40 mm step from 0 to 50 with a bore of boreD from 0 to 50 carrying the thread.
  static void InBore(TestShaft& shaft, uint16_t kind, const std::string& words, double boreD) {
    shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 40}))});
    shaft.AddInner({ElementSpec(1, 0, 50, Words({0, boreD}), {{kind, 0, 50, words}})});
  }

  // The diameters of a section's circles, largest first, and its arcs.
  static std::vector<double> CircleDiameters(const std::string& group) {
    std::vector<double> out;
    for (HostRef c : Members(group, kCircle)) out.push_back(host::SheetCurve(c).r * 2);
    std::sort(out.rbegin(), out.rend());
    return out;
  }
  static std::vector<host::geom::Curve> Arcs(const std::string& group) {
    std::vector<host::geom::Curve> out;
    for (HostRef a : Members(group, kArc)) out.push_back(host::SheetCurve(a));
    return out;
  }
};

// A thin arc of diameter d about (cx, 0): three quarters from (0, r) to (r, 0) through (-r, 0)
// and (0, -r), nothing of it in the open quarter x > 0, y > 0.
void ExpectThreeQuarterArc(const host::geom::Curve& arc, double d, double cx) {
  const double r = d / 2;
  EXPECT_NEAR(arc.r, r, 1e-9);
  EXPECT_NEAR(arc.c.x, cx, 1e-9);
  EXPECT_NEAR(arc.c.y, 0, 1e-9);
  EXPECT_EQ(arc.style, host::linestyle::kThin);
  const host::geom::Pt start = host::geom::StartPoint(arc), end = host::geom::EndPoint(arc);
  EXPECT_NEAR(start.x, cx, 1e-9);
  EXPECT_NEAR(start.y, r, 1e-9);
  EXPECT_NEAR(end.x, cx + r, 1e-9);
  EXPECT_NEAR(end.y, 0, 1e-9);
  bool left = false, below = false;
  for (const host::geom::Pt& p : host::geom::Tessellate(arc, 1e-4)) {
    EXPECT_FALSE(p.x - cx > 1e-3 && p.y > 1e-3) << p.x << ", " << p.y;
    left = left || std::fabs(p.x - (cx - r)) < 1e-2;
    below = below || std::fabs(p.y + r) < 1e-2;
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(below);
}

// ---- forms ------------------------------------------------------------------------------------

struct FormCase {
  const char* name;
  uint16_t kind;
  std::string words;
  double carrierD;
  double cut;
  double main;  // the main circle
  double arc;   // the three-quarter arc
};
void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name;
}

class OuterThreadForms : public ThreadRun, public ::testing::WithParamInterface<FormCase> {};

TEST_P(OuterThreadForms, DrawNominalCircleAndMinorArc) {
  const FormCase& c = GetParam();
  TestShaft shaft(50);
  OnStep(shaft, c.kind, c.words, c.carrierD);
  CutAt(c.cut);
  Run(shaft);
  // The feature frame is sized by the thread's diameter: 1.5 x d / 2 right of the shaft's end.
  const double centre = 50 + 0.75 * c.main;
  ASSERT_EQ(CircleDiameters("1_0"), std::vector<double>{c.main});
  EXPECT_NEAR(host::SheetCurve(Members("1_0", kCircle)[0]).c.x, centre, 1e-9);
  const auto arcs = Arcs("1_0");
  ASSERT_EQ(arcs.size(), 1u);
  ExpectThreeQuarterArc(arcs[0], c.arc, centre);
  EXPECT_EQ(host::MatrixDepth(), 0);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

// Metric and trapezoidal words: length, pitch, -, end code; pipe and round: length, end code.
INSTANTIATE_TEST_SUITE_P(
    Forms, OuterThreadForms,
    ::testing::Values(
        FormCase{"MetricAtTheStart", 803, Words({20, 2.5, 0, 2}), 20, 10, 20, kMetric20x25},
        FormCase{"MetricFineKind", 812, Words({20, 2.5, 0, 2}), 20, 10, 20, kMetric20x25},
        FormCase{"MetricAtTheEnd", 803, Words({20, 2.5, 0, 1}), 20, 40, 20, kMetric20x25},
        FormCase{"PipePitchFromTheTable", 814, Words({20, 2}), 30, 10, 30, kPipe30x2},
        FormCase{"Trapezoidal", 816, Words({20, 6, 0, 2}), 40, 10, 40, 34},
        FormCase{"TrapezoidalMultiStartKind", 818, Words({20, 6, 0, 2}), 40, 10, 40, 34},
        // Round words 5 to 9 are no undercut words: the arc is always drawn.
        FormCase{"RoundPitchFromTheTable", 820, Words({20, 2, 0, 0, 0, 1, 0, 1, 1, 0}), 24, 10, 24,
                 21},
        // No table row: the pitch stays 0 and the arc lies on the main circle.
        FormCase{"PipeWithoutRow", 814, Words({20, 2}), 31, 10, 31, 31},
        FormCase{"RoundWithoutRow", 820, Words({20, 2}), 25, 10, 25, 25}),
    [](const auto& info) { return std::string(info.param.name); });

class InnerThreadForms : public ThreadRun, public ::testing::WithParamInterface<FormCase> {};

TEST_P(InnerThreadForms, DrawMinorCircleAndNominalArc) {
  const FormCase& c = GetParam();
  TestShaft shaft(50);
  InBore(shaft, c.kind, c.words, c.carrierD);
  CutAt(c.cut);
  Run(shaft);
  // The step's section at 50 + 30, the bore's thread drawn into it.
  EXPECT_EQ(CircleDiameters("1_0"), (std::vector<double>{40, c.main}));
  const auto arcs = Arcs("1_0");
  ASSERT_EQ(arcs.size(), 1u);
  ExpectThreeQuarterArc(arcs[0], c.arc, 80);
  EXPECT_EQ(host::MatrixDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, InnerThreadForms,
    ::testing::Values(
        FormCase{"Metric", 804, Words({20, 2.5, 0, 2}), 20, 10, kMetric20x25, 20},
        FormCase{"MetricFineKind", 813, Words({20, 2.5, 0, 1}), 20, 40, kMetric20x25, 20},
        FormCase{"Pipe", 815, Words({20, 2}), 30, 10, kPipe30x2, 30},
        FormCase{"Trapezoidal", 817, Words({20, 6, 0, 2}), 30, 10, 24, 30},
        FormCase{"TrapezoidalMultiStartKind", 819, Words({20, 6, 0, 2}), 30, 10, 24, 30},
        FormCase{"Round", 821, Words({20, 2}), 24, 10, 21, 24}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- range ------------------------------------------------------------------------------------

struct RangeCase {
  const char* name;
  std::string words;
  double cut;
  bool carrierDraws;  // the step's plain section (start X < cut <= end X)
};
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class ThreadRange : public ThreadRun, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ThreadRange, CutOutsideTheThreadLeavesTheCarrier) {
  const RangeCase& c = GetParam();
  TestShaft shaft(50);
  OnStep(shaft, 803, c.words, 20);
  CutAt(c.cut);
  Run(shaft);
  EXPECT_TRUE(host::Objects(kArc).empty());
  EXPECT_EQ(Circles().size(), c.carrierDraws ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Range, ThreadRange,
    ::testing::Values(
        // End code 2, L = 20 on the step from 0 to 50: the thread is 0 < cut < 20, open.
        RangeCase{"AtTheCarrierStart", Words({20, 2.5, 0, 2}), 0, false},
        RangeCase{"AtTheThreadEnd", Words({20, 2.5, 0, 2}), 20, true},
        RangeCase{"BeyondTheThread", Words({20, 2.5, 0, 2}), 25, true},
        // End code 1: 30 < cut < 50.
        RangeCase{"EndCodeOneStartsAt30", Words({20, 2.5, 0, 1}), 30, true},
        RangeCase{"EndCodeOutOfRange", Words({20, 2.5, 0, 3}), 10, true},
        RangeCase{"ZeroLength", Words({0, 2.5, 0, 2}), 0.001, true},
        RangeCase{"NegativeLength", Words({-20, 2.5, 0, 1}), 49, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreadRun, RowMovesOnByTheThreadDiameter) {
  TestShaft shaft(50);
  OnStep(shaft, 803, Words({20, 2.5, 0, 2}), 20);
  CutAt(10, "А");
  CutAt(15, "Б");
  Run(shaft);
  EXPECT_NEAR(host::SheetCurve(Members("1_0", kCircle)[0]).c.x, 65, 1e-9);
  EXPECT_NEAR(host::SheetCurve(Members("1_1", kCircle)[0]).c.x, 95, 1e-9);
  // Axis lines of half-length 1.1 x d / 2.
  for (HostRef s : Members("1_0", kSegment)) {
    const host::geom::Curve c = host::SheetCurve(s);
    EXPECT_NEAR(std::hypot(c.p1.x - c.p0.x, c.p1.y - c.p0.y), 22, 1e-9);
  }
}

TEST_F(ThreadRun, InnerThreadLeavesTheRunningX) {
  TestShaft shaft(50);
  InBore(shaft, 804, Words({20, 2.5, 0, 2}), 20);
  CutAt(10, "А");
  CutAt(30, "Б");
  Run(shaft);
  // Both sections are the step's: 80, then 80 + 1.5 x 40.
  EXPECT_NEAR(host::SheetCurve(Members("1_0", kCircle)[0]).c.x, 80, 1e-9);
  EXPECT_NEAR(host::SheetCurve(Members("1_1", kCircle)[0]).c.x, 140, 1e-9);
  EXPECT_EQ(Arcs("1_1").size(), 0u);
}

// A groove listed after the thread is visited first and draws the cut; the thread then draws
// nothing, on the step as in the bore.
TEST_F(ThreadRun, SectionDrawnBeforeTheThreadKeepsIt) {
  TestShaft shaft(50);
  shaft.AddOuter({ElementSpec(
      1, 0, 50, Words({0, 20}),
      {{803, 0, 50, Words({20, 2.5, 0, 2})}, {601, 0, 50, Words({1, 2, 12, 4, 16, 0, 0})}})});
  shaft.AddInner({ElementSpec(
      1, 0, 50, Words({0, 10}),
      {{804, 0, 50, Words({20, 1.5, 0, 2})}, {602, 0, 50, Words({1, 2, 12, 4, 12, 0, 0})}})});
  CutAt(10);
  Run(shaft);
  EXPECT_EQ(CircleDiameters("1_0"), (std::vector<double>{16, 12}));
  EXPECT_TRUE(host::Objects(kArc).empty());
  // The groove's size places the section, so the thread moved the row on by nothing.
  EXPECT_NEAR(host::SheetCurve(Members("1_0", kCircle)[0]).c.x, 50 + 0.75 * 20, 1e-9);
}

// ---- hatches ----------------------------------------------------------------------------------

TEST_F(ThreadRun, OuterThreadHatchFillsTheMainCircleOverTheArc) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(50);
  OnStep(shaft, 803, Words({20, 2.5, 0, 2}), 20);
  CutAt(10);
  Run(shaft);
  ExpectHatchedRing(65, 0, 10);
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_NEAR(host::HatchParams(hatches[0]).y, 9.9, 1e-9);
}

TEST_F(ThreadRun, InnerThreadRehatchesTheRingOutsideItsMinorCircle) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(50);
  InBore(shaft, 804, Words({20, 2.5, 0, 2}), 20);
  CutAt(10);
  Run(shaft);
  ExpectHatchedRing(80, kMetric20x25 / 2, 20);
  EXPECT_EQ(Members("1_0", kHatch), host::Objects(kHatch));
}

// ---- failures ---------------------------------------------------------------------------------

struct EndsCallCase {
  const char* name;
  uint16_t kind;
  std::string words;
  double cut;
};
void PrintTo(const EndsCallCase& c, std::ostream* os) {
  *os << c.name;
}

class ThreadEndsTheCall : public SectionRun, public ::testing::WithParamInterface<EndsCallCase> {};

// No pitch tables here. The table is read before the range test, so even a cut beside the
// thread ends the call; so does a word that is no number. Nothing is drawn, the carrier included.
TEST_P(ThreadEndsTheCall, DrawsNothing) {
  const EndsCallCase& c = GetParam();
  TestShaft shaft(50);
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 30}), {{c.kind, 0, 50, c.words}})});
  CutAt(c.cut);
  Run(shaft);
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(host::MatrixDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ThreadEndsTheCall,
    ::testing::Values(EndsCallCase{"PipeTableMissing", 814, Words({20, 2}), 10},
                      EndsCallCase{"PipeTableMissingBesideTheThread", 814, Words({20, 2}), 40},
                      EndsCallCase{"RoundTableMissing", 820, Words({20, 2}), 40},
                      EndsCallCase{"PitchWordIsText", 803, "20#fine#0#2", 40}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sectiontest
