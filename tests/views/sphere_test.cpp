// The sphere view: the outline, the flat face of a cut cap on the facing end, the stored
// diameter, and cap heights that leave no face.
#include "views/sphere.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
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

constexpr double kTol = 1e-9;

struct SphereCase {
  const char* name;
  ViewSide side;
  std::string words;  // 0 D, 1 cut code, 2 h2 (end), 3 h1 (start)
  std::vector<double> radii;
};
void PrintTo(const SphereCase& c, std::ostream* os) {
  *os << c.name;
}

using SphereTest = testsupport::ViewCaseTest<SphereCase>;

TEST_P(SphereTest, OutlineAndFlatFaceOfTheFacingEnd) {
  const SphereCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  core::TShaftElement element;
  element.Kind = core::kSphereKind;
  element.ParamText = c.words;
  TSpheraOutView(context, core::TGenerateConfig{}, element);
  EXPECT_THAT(Radii(testsupport::ResultOf(context, c.side)), Pointwise(DoubleNear(kTol), c.radii));
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side),
            core::ParseParamText(c.words)[0].AsReal());
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

// D 40, h2 4 at the end: 2 * sqrt(4 * 36) = 24; h1 10 at the start: 2 * sqrt(10 * 30).
const double kStartFace = std::sqrt(300.0);

INSTANTIATE_TEST_SUITE_P(
    Views, SphereTest,
    testing::Values(
        SphereCase{"BothCutLeft", ViewSide::Left, Words({40, 3, 4, 10}), {kStartFace, 20}},
        SphereCase{"BothCutRight", ViewSide::Right, Words({40, 3, 4, 10}), {12, 20}},
        SphereCase{"EndCutSeenOnTheRight", ViewSide::Right, Words({40, 1, 4, 10}), {12, 20}},
        SphereCase{"EndCutNotSeenOnTheLeft", ViewSide::Left, Words({40, 1, 4, 10}), {20}},
        SphereCase{
            "StartCutSeenOnTheLeft", ViewSide::Left, Words({40, 2, 4, 10}), {kStartFace, 20}},
        SphereCase{"StartCutNotSeenOnTheRight", ViewSide::Right, Words({40, 2, 4, 10}), {20}},
        SphereCase{"NoCut", ViewSide::Left, Words({40, 0, 4, 10}), {20}},
        // No diameter: no figure.
        SphereCase{"MissingWords", ViewSide::Right, "", {}},
        // Cap heights that leave no flat face: no circle, and nothing not finite.
        SphereCase{"CapHigherThanTheSphere", ViewSide::Left, Words({40, 3, 4, 50}), {20}},
        SphereCase{"CapOfNegativeHeight", ViewSide::Right, Words({40, 3, -4, 10}), {20}},
        SphereCase{"CapOfTheWholeSphere", ViewSide::Right, Words({40, 1, 40}), {20}},
        SphereCase{"CapOfHeightZero", ViewSide::Left, Words({40, 2, 0, 0}), {20}}),
    [](const testing::TestParamInfo<SphereCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views
