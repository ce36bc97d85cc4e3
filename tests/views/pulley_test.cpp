// The V-belt pulley view: its outline circle in both views, the stored diameter, a figure with
// no detail group merged and hidden like any other.
#include "views/pulley.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/generators.h"
#include "host/document.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using testsupport::Radii;
using testsupport::Words;

constexpr double kTol = 1e-6;

struct PulleyCase {
  const char* name;
  ViewSide side;
  uint8_t skipFlag;
  std::vector<double> radii;
};
void PrintTo(const PulleyCase& c, std::ostream* os) {
  *os << c.name;
}

using PulleyTest = testsupport::ViewCaseTest<PulleyCase>;

TEST_P(PulleyTest, OutlineAloneAndStoredDiameter) {
  const PulleyCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  context.SkipFlag = c.skipFlag;
  core::TShaftElement element;
  element.Kind = 12;
  element.ParamText = Words({0, 80, 3, 17});  // the groove words are not the view's
  TBeltVeeView(context, core::TGenerateConfig{}, element);
  EXPECT_THAT(Radii(testsupport::ResultOf(context, c.side)), Pointwise(DoubleNear(kTol), c.radii));
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), 80);
  EXPECT_EQ(context.SkipFlag, 0);
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(
    Views, PulleyTest,
    testing::Values(PulleyCase{"Left", ViewSide::Left, 0, {40}},
                    PulleyCase{"Right", ViewSide::Right, 0, {40}},
                    PulleyCase{"SkippedStillKeepsDiameter", ViewSide::Left, 1, {}}),
    [](const testing::TestParamInfo<PulleyCase>& info) { return std::string(info.param.name); });

// A pulley D 80 between two cylinders D 40 hides the farther one in either view and shows
// over the nearer one.
TEST(PulleyView, HidesTheFartherSmallerCylinder) {
  testsupport::ViewRunEnvironment env;
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    SCOPED_TRACE(side == ViewSide::Left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    testsupport::TestShaft shaft(testsupport::MakeShaftParam(90, /*id=*/6));
    shaft.AddOuter(
        {{1, 0, 30, Words({0, 40})}, {12, 30, 60, Words({0, 80})}, {1, 60, 90, Words({0, 30})}});
    core::GenerateViews(side, shaft.shaft, shaft.outer, shaft.inner);
    const host::GroupRef view = host::GetGroup(side == ViewSide::Left ? "61" : "62");
    // Left: D 40 near, pulley, D 30 far and hidden. Right: D 30 near, pulley, D 40 hidden.
    EXPECT_THAT(Radii(view),
                Pointwise(DoubleNear(kTol), side == ViewSide::Left ? std::vector<double>{20, 40}
                                                                   : std::vector<double>{15, 40}));
    EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), 2u);
  }
}

}  // namespace
}  // namespace views
