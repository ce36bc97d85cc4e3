// The blind-hole view: the opening and its chamfer circle, the same in both views, and the
// chamfers that give no circle.
#include "views/blind_hole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

struct HoleCase {
  const char* name;
  ViewSide side;
  std::string words;  // 1 D, 2 c, 3 a
  std::vector<double> radii;
};
void PrintTo(const HoleCase& c, std::ostream* os) {
  *os << c.name;
}

using BlindHoleTest = testsupport::ViewCaseTest<HoleCase>;

TEST_P(BlindHoleTest, OpeningAndChamferCircle) {
  const HoleCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  core::TShaftElement element;
  element.Kind = 6;
  element.ParamText = c.words;
  TBlindHoleView(context, core::TGenerateConfig{}, element);
  EXPECT_THAT(Radii(testsupport::BoreResultOf(context, c.side)),
              Pointwise(DoubleNear(1e-9), c.radii));
  EXPECT_THAT(Radii(testsupport::ResultOf(context, c.side)), ElementsAre());
  EXPECT_EQ(context.MaxDiameterLeft + context.MaxDiameterRight, 0.0);  // a bore keeps none
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(
    Views, BlindHoleTest,
    testing::Values(HoleCase{"ChamferLeft", ViewSide::Left, Words({0, 10, 1, 45}), {5, 6}},
                    HoleCase{"ChamferRight", ViewSide::Right, Words({0, 10, 1, 45}), {5, 6}},
                    HoleCase{"ChamferOfLengthZero", ViewSide::Left, Words({0, 10, 0, 45}), {5}},
                    HoleCase{"ChamferOfAngleZero", ViewSide::Right, Words({0, 10, 1, 0}), {5}},
                    // 5 + 10 * TanD(-45) would be a negative radius: no circle.
                    HoleCase{"ChamferBeyondTheAxis", ViewSide::Left, Words({0, 10, 10, -45}), {5}},
                    // No diameter, no opening: nothing, not even the chamfer's circle.
                    HoleCase{"ChamferWithoutDiameter", ViewSide::Left, Words({0, 0, 1, 45}), {}},
                    HoleCase{"MissingWords", ViewSide::Right, "", {}}),
    [](const testing::TestParamInfo<HoleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views
