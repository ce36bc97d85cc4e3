// Sections of elements whose data make no figure, through the entry point: a worm without
// calculation data, ring grooves and keyways whose size has no table row, plain elements and
// polygons without words, threads of no minor diameter. Each case states what the user gets at
// the cut: no section at all, or the carrier's plain circles, never a circle of no size, a flank
// running to the axis or the flat lid of a keyway of no depth.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/sections/section_env.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/test_files.h"

namespace sectiontest {
namespace {

using host::objtype::kArc;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kParagraph;
using host::objtype::kPolygon;
using host::objtype::kSegment;
using testing::DoubleNear;
using testing::Pointwise;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

// Words of a key: width, length, side (2 from the carrier's start), distance, depth mode 1.
std::string Key(double b, double L, double distance) {
  return Words({b, 0, L, /*side=*/2, distance, 0, 0, 0, 0, 0, 0, /*mode=*/1});
}

ElementSpec Step(double D, std::vector<ElementSpec> features = {}) {
  return ElementSpec(1, 0, 100, Words({0, D}), std::move(features));
}

struct NoFigureCase {
  const char* name;
  std::vector<ElementSpec> outer;
  std::vector<ElementSpec> inner;
  double cut;
  std::vector<double> radii;  // of every circle the run drew, ascending; none: no section
};
void PrintTo(const NoFigureCase& c, std::ostream* os) {
  *os << c.name;
}

// The tables hold a row each, for sizes no case uses (the second key family none, as shipped).
class NoFigureSections : public SectionRun, public testing::WithParamInterface<NoFigureCase> {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    tmp_.emplace(dir_ / "tmp");
    const std::vector<testsupport::DbfColumn> grooves = {
        {"D", Type::Number}, {"D1", Type::Number}, {"M", Type::Number}};
    testsupport::WriteDbf(dir_ / "sh_bs012.dbf", grooves, {DbfRow{50.0, 47.0, 2.2}});
    testsupport::WriteDbf(dir_ / "sh_bs013.dbf", grooves, {DbfRow{50.0, 53.0, 2.2}});
    const std::vector<testsupport::DbfColumn> keys = testsupport::KeyTableColumns();
    testsupport::WriteDbf(dir_ / "sh_bs008.dbf", keys, {DbfRow{38.0, 44.0, 12.0, 5.0, 3.3, 0.4}});
    testsupport::WriteDbf(dir_ / "sh_bs010.dbf", keys, {});
    testsupport::WriteDbf(dir_ / "sh_bs011.dbf", testsupport::SegmentKeyTableColumns(),
                          {DbfRow{8.0, 32.0, 38.0, 44.0, 30.0, 38.0, 5.0, 3.0, 0.3}});
  }
  void TearDown() override {
    tmp_.reset();
    SectionRun::TearDown();
  }

 private:
  std::optional<testsupport::TmpDirScope> tmp_;
};

TEST_P(NoFigureSections, DrawsTheCarrierOrNothing) {
  const NoFigureCase& c = GetParam();
  TestShaft shaft(100);
  for (const ElementSpec& e : c.outer) shaft.AddOuter(e);
  for (const ElementSpec& e : c.inner) shaft.AddInner(e);
  CutAt(c.cut);
  Run(shaft);

  std::vector<double> radii;
  for (HostRef r : Circles()) radii.push_back(host::SheetCurve(r).r);
  std::sort(radii.begin(), radii.end());
  EXPECT_THAT(radii, Pointwise(DoubleNear(1e-9), c.radii));
  // Plain circles only: no notch, no arc of a corner, no polygon; the only lines are the axis
  // lines.
  EXPECT_TRUE(host::Objects(kArc).empty());
  EXPECT_TRUE(host::Objects(kPolygon).empty());
  const auto segments = host::Objects(kSegment);
  for (HostRef s : segments) {
    const host::geom::Curve line = host::SheetCurve(s);
    EXPECT_EQ(line.style, host::linestyle::kAxis);
    EXPECT_GT(std::hypot(line.p1.x - line.p0.x, line.p1.y - line.p0.y), 0);
  }
  if (c.radii.empty()) {
    // No section at all: no axis lines, no designation, no hatch.
    EXPECT_TRUE(segments.empty());
    EXPECT_TRUE(host::Objects(kParagraph).empty());
    EXPECT_TRUE(host::Objects(kHatch).empty());
  }
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoFigureSections,
    testing::Values(
        // Missing keys read as 0: a worm without a tip diameter has no section.
        NoFigureCase{"WormWithoutCalcLinesDrawsNoSection", {ElementSpec(9, 0, 100)}, {}, 50, {}},
        NoFigureCase{"WheelWithoutCalcLinesDrawsNoSection", {ElementSpec(10, 0, 100)}, {}, 50, {}},
        // A tip circle alone: the root and pitch circles of no size are left out.
        NoFigureCase{"WormWithOnlyItsTipDrawsTheTipCircle",
                     {ElementSpec(9, 0, 100).WithCalcLines({"[CalcData]", "Da1=40"})},
                     {},
                     50,
                     {20}},
        // The rim circle 40/2 - (30 - 0) lies below the axis, the reference circle has no size.
        NoFigureCase{"WheelRimBelowTheAxisIsLeftOut",
                     {ElementSpec(10, 0, 100).WithCalcLines({"[CalcData]", "Da2=40", "Rf2=30"})},
                     {},
                     50,
                     {20}},
        // No row for 40: the 60-degree flank beside the wall at 30 would run down to the axis.
        NoFigureCase{"RingGrooveWithoutRowFlankTowardLowerX",
                     {Step(40, {{801, 0, 100, "ГОСТ 13940-86#2#2#30"}})},
                     {},
                     29.5,
                     {20}},
        NoFigureCase{"RingGrooveWithoutRowFlankTowardHigherX",
                     {Step(40, {{801, 0, 100, "ГОСТ 13940-86#3#2#30"}})},
                     {},
                     30.5,
                     {20}},
        // In a bore the flank would climb to twice the bore's diameter.
        NoFigureCase{"BoreRingGrooveWithoutRowFlankTowardLowerX",
                     {Step(60)},
                     {Step(20, {{802, 0, 100, "ГОСТ 13941-86#2#2#30"}})},
                     29.5,
                     {10, 30}},
        NoFigureCase{"BoreRingGrooveWithoutRowFlankTowardHigherX",
                     {Step(60)},
                     {Step(20, {{802, 0, 100, "ГОСТ 13941-86#3#2#30"}})},
                     30.5,
                     {10, 30}},
        // 12.02 - 12 is not below 0.01: no row, so no keyway of no depth.
        NoFigureCase{
            "ShaftKeywayWithoutRow", {Step(40, {{871, 0, 100, Key(12.02, 30, 10)}})}, {}, 25, {20}},
        NoFigureCase{"ShaftKeywayOfTheSecondFamilyWithoutRows",
                     {Step(40, {{872, 0, 100, Key(12, 30, 10)}})},
                     {},
                     25,
                     {20}},
        // Segment keys centred 50 from the start, 20 long; 60 lies beyond every range.
        NoFigureCase{
            "SegmentKeyWithoutRow", {Step(60, {{873, 0, 100, Key(8, 20, 50)}})}, {}, 50, {30}},
        NoFigureCase{"HubKeywayWithoutRow",
                     {Step(60)},
                     {Step(30, {{875, 0, 100, Key(6, 0, 0)}})},
                     50,
                     {15, 30}},
        NoFigureCase{"HubKeywayOfTheSecondFamilyWithoutRows",
                     {Step(60)},
                     {Step(40, {{876, 0, 100, Key(12, 0, 0)}})},
                     50,
                     {20, 30}},
        NoFigureCase{"HubSegmentKeyWithoutRow",
                     {Step(60)},
                     {Step(30, {{877, 0, 100, Key(8, 0, 0)}})},
                     50,
                     {15, 30}},
        // Missing words read as 0: an element of no diameter or size has no section, and a bore
        // of none leaves the shaft its plain circle.
        NoFigureCase{"CylinderWithoutWordsDrawsNoSection", {ElementSpec(1, 0, 100)}, {}, 50, {}},
        NoFigureCase{"ConeWithoutWordsDrawsNoSection", {ElementSpec(2, 0, 100)}, {}, 50, {}},
        NoFigureCase{"SphereWithoutWordsDrawsNoSection", {ElementSpec(894, 0, 100)}, {}, 50, {}},
        NoFigureCase{"SquareWithoutWordsDrawsNoSection", {ElementSpec(14, 0, 100)}, {}, 50, {}},
        NoFigureCase{"HexagonWithoutWordsDrawsNoSection", {ElementSpec(4, 0, 100)}, {}, 50, {}},
        NoFigureCase{"BoreWithoutWordsLeavesTheShaftsCircle",
                     {Step(40)},
                     {ElementSpec(1, 0, 100)},
                     50,
                     {20}},
        NoFigureCase{"ConicalBoreWithoutWordsLeavesTheShaftsCircle",
                     {Step(40)},
                     {ElementSpec(2, 0, 100)},
                     50,
                     {20}},
        NoFigureCase{"SquareHoleWithoutWordsLeavesTheShaftsCircle",
                     {Step(40)},
                     {ElementSpec(14, 0, 100)},
                     50,
                     {20}},
        // A chamfer 10 long at 45 degrees on a step of 10 runs below the axis: 1 from the start
        // the section would be a circle of diameter 10 - 2 x 9.
        NoFigureCase{"CylinderChamferPastTheAxisDrawsNoSection",
                     {ElementSpec(1, 0, 100, Words({0, 10, 10, 45, 0}))},
                     {},
                     1,
                     {}},
        // A metric pitch of 10 on a step of 10 leaves a minor diameter of 10 - 2 x 10 x 0.54126:
        // no thread, the carrier's plain circle, on a shaft and in a bore.
        NoFigureCase{"ThreadOfNoMinorDiameterLeavesTheCarrier",
                     {Step(10, {{803, 0, 100, Words({30, 10, 0, 2})}})},
                     {},
                     10,
                     {5}},
        NoFigureCase{"BoreThreadOfNoMinorDiameterLeavesTheCarrierBore",
                     {Step(60)},
                     {Step(10, {{804, 0, 100, Words({30, 10, 0, 2})}})},
                     10,
                     {5, 30}},
        // A cone from 40 down to a point has no section at its tip.
        NoFigureCase{"ConeAtItsPointDrawsNoSection",
                     {ElementSpec(2, 0, 100, Words({0, 40, 0}))},
                     {},
                     100,
                     {}}),
    [](const testing::TestParamInfo<NoFigureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sectiontest
