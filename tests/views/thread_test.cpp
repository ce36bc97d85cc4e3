// The thread views: the carrier's circle and the thin three-quarter arc at the thread's root (or,
// in a bore, the hole at the minor diameter and the arc at the nominal one), the reach rule by end
// code and full length, the skip flag left for the carrier, and the pitch tables.
#include "views/thread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/generators.h"
#include "host/document.h"
#include "platform/dbf_table.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testsupport::DbfColumn;
using testsupport::DbfRow;
using testsupport::ElementSpec;
using testsupport::RoundPieces;
using testsupport::Words;

constexpr double kTol = 1e-9;

// An element record for a view constructed directly (from X 0).
core::TShaftElement Element(uint16_t kind, std::string words, double x2 = 0) {
  core::TShaftElement e;
  e.Kind = kind;
  e.X2 = x2;
  e.ParamText = std::move(words);
  return e;
}
constexpr double kMetricRoot = 2 * 2.5 * 0.54126;  // D 20, P 2.5: 2.7063

// The radii of the main-line circles and of the thin arcs of a group; every thin arc must be the
// three-quarter arc open in the quarter x > 0, y > 0.
using Figure = testsupport::CirclesAndArcs;
Figure FigureOf(host::HostRef group) {
  for (const auto& piece : RoundPieces(group)) {
    if (piece.circle) continue;
    const host::geom::Curve arc = host::SheetCurve(piece.ref);
    // Counter-clockwise from the positive y axis round to the positive x axis.
    EXPECT_EQ(arc.dir, 1);
    EXPECT_NEAR(std::cos(arc.a0 * M_PI / 180), 0, 1e-9);
    EXPECT_NEAR(std::sin(arc.a0 * M_PI / 180), 1, 1e-9);
    EXPECT_NEAR(std::cos(arc.a1 * M_PI / 180), 1, 1e-9);
  }
  return testsupport::CirclesAndThreeQuarterArcs(group);
}

class ThreadViewRun : public testing::Test {
 protected:
  void SetUp() override {
    // Pipe and round pitches: a row each, beside a row of another diameter.
    testsupport::WriteDbf(
        env.Folder() / "sh_bs018.dbf",
        {{"DC", DbfColumn::Type::Text},
         {"D", DbfColumn::Type::Number},
         {"P", DbfColumn::Type::Number}},
        {DbfRow{std::string("3/4"), 26.441, 1.814}, DbfRow{std::string("1"), 33.249, 2.309}});
    testsupport::WriteDbf(env.Folder() / "sh_bs020.dbf",
                          {{"D", DbfColumn::Type::Number}, {"P", DbfColumn::Type::Number}},
                          {DbfRow{12.0, 2.54}, DbfRow{20.0, 3.175}});
  }
  // The end view of the side, as the generator leaves it.
  Figure Run(ViewSide side, const testsupport::TestShaft& shaft) {
    core::GenerateViews(side, shaft.shaft, shaft.outer, shaft.inner);
    EXPECT_THAT(host::CheckDocument(), ElementsAre());
    return FigureOf(host::GetGroup(side == ViewSide::Left ? "11" : "12"));
  }

  testsupport::ViewRunEnvironment env;
};

struct ThreadCase {
  const char* name;
  bool bore;
  uint16_t kind;
  std::string carrierWords;
  std::string threadWords;
  ViewSide side;
  std::vector<double> circles;  // main-line circles of the view, ascending
  std::vector<double> arcs;     // thin three-quarter arcs
};
void PrintTo(const ThreadCase& c, std::ostream* os) {
  *os << c.name;
}

class ThreadViewCases : public ThreadViewRun, public testing::WithParamInterface<ThreadCase> {};

// A carrier from X 0 to 50 with one thread; the thread draws the carrier's figure with its arc,
// or leaves the carrier to draw its own.
TEST_P(ThreadViewCases, CarrierFigureAndArc) {
  const ThreadCase& c = GetParam();
  testsupport::TestShaft shaft(100);
  const ElementSpec carrier(1, 0, 50, c.carrierWords, {ElementSpec(c.kind, 0, 20, c.threadWords)});
  if (c.bore) {
    shaft.AddInner({carrier});
  } else {
    shaft.AddOuter({carrier});
  }
  const Figure f = Run(c.side, shaft);
  EXPECT_THAT(f.circles, Pointwise(DoubleNear(kTol), c.circles));
  EXPECT_THAT(f.arcs, Pointwise(DoubleNear(kTol), c.arcs));
}

// Metric and trapezoidal: 0 L, 1 P, 3 end code; pipe and round: 0 L, 1 end code.
const std::string kD20 = Words({0, 20});
INSTANTIATE_TEST_SUITE_P(
    Views, ThreadViewCases,
    testing::Values(
        ThreadCase{"MetricAtTheLeftEndLeft",
                   false,
                   803,
                   kD20,
                   Words({20, 2.5, 0, 2}),
                   ViewSide::Left,
                   {10},
                   {(20 - kMetricRoot) / 2}},
        // The carrier draws itself where the thread does not reach.
        ThreadCase{"MetricAtTheLeftEndRight",
                   false,
                   803,
                   kD20,
                   Words({20, 2.5, 0, 2}),
                   ViewSide::Right,
                   {10},
                   {}},
        ThreadCase{"MetricAtTheRightEndRight",
                   false,
                   812,
                   kD20,
                   Words({20, 2.5, 0, 1}),
                   ViewSide::Right,
                   {10},
                   {(20 - kMetricRoot) / 2}},
        // As long as the carrier: both ends, whatever its end code.
        ThreadCase{"FullLengthLeft",
                   false,
                   803,
                   kD20,
                   Words({50, 2.5, 0, 0}),
                   ViewSide::Left,
                   {10},
                   {(20 - kMetricRoot) / 2}},
        ThreadCase{"FullLengthRight",
                   false,
                   803,
                   kD20,
                   Words({50, 2.5, 0, 2}),
                   ViewSide::Right,
                   {10},
                   {(20 - kMetricRoot) / 2}},
        ThreadCase{"ShortWithoutEndCode",
                   false,
                   803,
                   kD20,
                   Words({20, 2.5, 0, 0}),
                   ViewSide::Left,
                   {10},
                   {}},
        // The carrier's edge circle of the facing end joins the thread's figure.
        ThreadCase{"CarrierChamferLeft",
                   false,
                   803,
                   Words({0, 20, 1, 45, 0, 0}),
                   Words({20, 2.5, 0, 2}),
                   ViewSide::Left,
                   {9, 10},
                   {(20 - kMetricRoot) / 2}},
        ThreadCase{"CarrierFilletRight",
                   false,
                   803,
                   Words({0, 20, 0, 0, 0, 0, 0, 0, 0, 1, 1.5}),
                   Words({20, 2.5, 0, 1}),
                   ViewSide::Right,
                   {8.5, 10},
                   {(20 - kMetricRoot) / 2}},
        ThreadCase{"Trapezoidal",
                   false,
                   816,
                   Words({0, 40}),
                   Words({20, 6, 0, 2}),
                   ViewSide::Left,
                   {20},
                   {17}},
        ThreadCase{"PipeFromTheTable",
                   false,
                   814,
                   Words({0, 26.441}),
                   Words({20, 2}),
                   ViewSide::Left,
                   {26.441 / 2},
                   {(26.441 - 2 * 1.814 * 0.640327) / 2}},
        // No row for the diameter: P stays 0 and the arc lies on the outline.
        ThreadCase{
            "PipeNotInTheTable", false, 814, kD20, Words({20, 2}), ViewSide::Left, {10}, {10}},
        ThreadCase{"RoundFromTheTable",
                   false,
                   820,
                   kD20,
                   Words({20, 1}),
                   ViewSide::Right,
                   {10},
                   {(20 - 3.175) / 2}},
        ThreadCase{"TrapezoidalWithoutEndCode",
                   false,
                   818,
                   Words({0, 40}),
                   Words({20, 6}),
                   ViewSide::Right,
                   {20},
                   {}},
        // A bore: the hole at the minor diameter, its chamfer widening it, the arc at D.
        ThreadCase{"InnerMetricChamferLeft",
                   true,
                   804,
                   Words({0, 20, 1, 45, 0, 0}),
                   Words({20, 2.5, 0, 2}),
                   ViewSide::Left,
                   {(20 - kMetricRoot) / 2, (20 - kMetricRoot) / 2 + 1},
                   {10}},
        ThreadCase{"InnerMetricRight",
                   true,
                   813,
                   kD20,
                   Words({20, 2.5, 0, 1}),
                   ViewSide::Right,
                   {(20 - kMetricRoot) / 2},
                   {10}},
        ThreadCase{"InnerPipe",
                   true,
                   815,
                   Words({0, 33.249}),
                   Words({50, 0}),
                   ViewSide::Left,
                   {(33.249 - 2 * 2.309 * 0.640327) / 2},
                   {33.249 / 2}},
        ThreadCase{"InnerTrapezoidal",
                   true,
                   817,
                   Words({0, 40}),
                   Words({20, 6, 0, 1}),
                   ViewSide::Right,
                   {17},
                   {20}},
        ThreadCase{"InnerRound",
                   true,
                   821,
                   Words({0, 12}),
                   Words({20, 2}),
                   ViewSide::Left,
                   {(12 - 2.54) / 2},
                   {6}},
        ThreadCase{
            "InnerNotReaching", true, 819, kD20, Words({20, 4, 0, 2}), ViewSide::Right, {10}, {}}),
    [](const testing::TestParamInfo<ThreadCase>& info) { return std::string(info.param.name); });

// The flag that the last visited thread (the carrier's first child) leaves decides. Left view of
// a carrier with a thread at each end: with the left-end thread first it draws last and the
// carrier skips; with the right-end thread first it clears the flag, and the carrier's own
// outline, nearer than the left-end thread's figure, covers its arc.
TEST_F(ThreadViewRun, ThreadAtEachEndTheFirstChildDecides) {
  const ElementSpec leftEnd(803, 0, 20, Words({20, 2.5, 0, 2}));
  const ElementSpec rightEnd(816, 30, 50, Words({20, 4, 0, 1}));
  for (const bool leftEndFirst : {true, false}) {
    SCOPED_TRACE(leftEndFirst ? "left-end thread first" : "right-end thread first");
    host::NewShaftDocument(/*type=*/1);
    testsupport::TestShaft shaft(100);
    shaft.AddOuter({ElementSpec(1, 0, 50, kD20,
                                leftEndFirst ? std::vector<ElementSpec>{leftEnd, rightEnd}
                                             : std::vector<ElementSpec>{rightEnd, leftEnd})});
    const Figure f = Run(ViewSide::Left, shaft);
    EXPECT_THAT(f.circles, Pointwise(DoubleNear(kTol), {10.0}));
    if (leftEndFirst) {
      EXPECT_THAT(f.arcs, Pointwise(DoubleNear(kTol), {(20 - kMetricRoot) / 2}));
    } else {
      EXPECT_THAT(f.arcs, IsEmpty());
    }
  }
}

// After the bore-side marker "No" the right view shows no bore: the inner thread draws nothing and
// clears the flag, and the carrier bore skips the right view as well.
TEST_F(ThreadViewRun, InnerThreadAfterTheMarkerNoDrawsNothingOnTheRight) {
  testsupport::TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 40}))});
  // The walk runs from the last node: the marker, listed after the bore, comes first.
  shaft.AddInner({ElementSpec(1, 0, 50, kD20, {ElementSpec(804, 0, 50, Words({50, 2.5, 0, 1}))}),
                  ElementSpec(901, 50, 50).WithText("No")});
  const Figure f = Run(ViewSide::Right, shaft);
  EXPECT_THAT(f.circles, Pointwise(DoubleNear(kTol), {20.0}));
  EXPECT_THAT(f.arcs, IsEmpty());

  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Right);
  context.BoreVisibility = 2;
  const core::TShaftElement carrier = Element(1, kD20, /*x2=*/50);
  const core::TShaftElement thread = Element(804, Words({50, 2.5, 0, 1}));
  TThreadMetrIntView(context, core::TGenerateConfig{}, thread, &carrier);
  EXPECT_EQ(context.SkipFlag, 0);
  EXPECT_EQ(host::ExistGroupObj(context.RightBoreResult), 0);
}

// The thread keeps the carrier's diameter before its reach test, so a thread that does not reach
// the end still raises the stored maximum; the flag it leaves is 0 then, 1 when it drew.
TEST_F(ThreadViewRun, DiameterKeptAndFlagLeftForTheCarrier) {
  const core::TShaftElement carrier = Element(1, kD20, /*x2=*/50);
  const core::TShaftElement thread = Element(803, Words({20, 2.5, 0, 2}));
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    core::TViewContext context = testsupport::MakeViewContext(side);
    context.SkipFlag = left ? 0 : 1;  // set or not, the thread decides afresh
    TThreadMetrOutView(context, core::TGenerateConfig{}, thread, &carrier);
    EXPECT_EQ(testsupport::StoredDiameterOf(context, side), 20);
    EXPECT_EQ(context.SkipFlag, left ? 1 : 0);
    EXPECT_EQ(host::ExistGroupObj(testsupport::ResultOf(context, side)), left ? 1 : 0);
  }
}

// The pitch table is read whether or not the thread reaches the end: a missing table ends the
// call.
TEST(ThreadView, MissingPitchTableEndsTheCall) {
  testsupport::ViewRunEnvironment env;
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  const core::TShaftElement carrier = Element(1, kD20, /*x2=*/50);
  const core::TShaftElement thread = Element(814, Words({20, 0}));
  EXPECT_THROW(TThreadPipeOutView(context, core::TGenerateConfig{}, thread, &carrier),
               platform::TableError);
}

// The built pipe table gives the pitch of G 3/4 (ГОСТ 6357: 26.441 mm, 14 threads per inch).
TEST(ThreadView, BuiltPipeTable) {
  testsupport::ViewRunEnvironment env;
  std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "sh_bs018.dbf",
                             env.Folder() / "sh_bs018.dbf");
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  const core::TShaftElement carrier = Element(1, Words({0, 26.441}), /*x2=*/50);
  const core::TShaftElement thread = Element(814, Words({20, 2}));
  TThreadPipeOutView view(context, core::TGenerateConfig{}, thread, &carrier);
  EXPECT_NEAR(view.Pitch, 1.814, 1e-9);
  EXPECT_NEAR(view.MinorDiameter, 26.441 - 2 * 1.814 * 0.640327, 1e-9);
}

}  // namespace
}  // namespace views
