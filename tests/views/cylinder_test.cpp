// The cylinder views: the outline circle and the facing end's edge circle, for outer cylinders
// and bores in both views, and the edges that give no circle.
#include "views/cylinder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/document.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using testsupport::Radii;
using testsupport::RoundPieces;

// Each case runs one cylinder view on a fresh context and reads back the group it stored for that
// side. The radii found there must be the outline's 10 plus, where the facing end has a usable
// chamfer or fillet, one edge circle. The pieces are then checked for shape, line style and
// centre, and the document for consistency. A last test covers a parameter word that is not a
// number.
constexpr double kTol = 1e-9;

struct EdgeCase {
  const char* name;
  ViewSide side;
  bool bore;
  // Parameter words separated by '#', counted from 0, so the diameter is the second entry.
  std::string words;
  // With D 20, a 45 degree chamfer of 1 gives 10 - 1 = 9 on a shaft but 10 + 1 = 11 in a bore,
  // since a bore opens outward at its end.
  std::optional<double> edgeRadius;  // the detail circle, none when no edge circle is drawn
};
// GoogleTest finds this overload by argument-dependent lookup and shows the case name in failure
// messages.
void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

using CylinderEdgeTest = testsupport::ViewCaseTest<EdgeCase>;

TEST_P(CylinderEdgeTest, OutlineAndEdgeCircleOfTheFacingEnd) {
  const EdgeCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  core::TShaftElement element;
  element.Kind = 1;
  element.ParamText = c.words;
  if (c.bore) {
    TCylinderIntView(context, core::TGenerateConfig{}, element);
  } else {
    TCylinderOutView(context, core::TGenerateConfig{}, element);
  }
  // Bores and outer cylinders store their results separately, so the lookup has to match the view
  // called above.
  const host::GroupRef result =
      c.bore ? testsupport::BoreResultOf(context, c.side) : testsupport::ResultOf(context, c.side);
  // The outline radius is fixed because every case has D 20; a case with another diameter would
  // need its own value here.
  std::vector<double> expected{10.0};
  if (c.edgeRadius) expected.push_back(*c.edgeRadius);
  // A bore's edge circle is larger than the outline and a shaft's smaller, so sorting lets both be
  // compared by index.
  std::sort(expected.begin(), expected.end());
  const std::vector<double> radii = Radii(result);
  // Fatal on purpose: the loop below indexes both vectors by the same count.
  ASSERT_EQ(radii.size(), expected.size());
  for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], expected[i], kTol);
  for (const auto& piece : RoundPieces(result)) {
    EXPECT_TRUE(piece.circle);
    EXPECT_EQ(piece.style, host::linestyle::kMain);
    EXPECT_NEAR(piece.cx, 0, kTol);
    EXPECT_NEAR(piece.cy, 0, kTol);
  }
  EXPECT_THAT(host::CheckDocument(), testing::ElementsAre());
}

// Words: 1 D; left end 2 c, 3 a, 4 kind, 5 r; right end 7 c, 8 a, 9 kind, 10 r.
INSTANTIATE_TEST_SUITE_P(
    Views, CylinderEdgeTest,
    testing::Values(
        EdgeCase{"LeftChamfer", ViewSide::Left, false, "0#20#1#45#0#0#0#3#45#0#0", 9.0},
        EdgeCase{"RightChamferIgnoresLeftWords", ViewSide::Right, false, "0#20#1#45#0#0#0#3#45#0#0",
                 7.0},
        EdgeCase{"LeftFillet", ViewSide::Left, false, "0#20#0#0#1#2", 8.0},
        EdgeCase{"RightFillet", ViewSide::Right, false, "0#20#0#0#0#0#0#0#0#1#1.5", 8.5},
        EdgeCase{"BoreChamferWidens", ViewSide::Left, true, "0#20#1#45#0#0", 11.0},
        EdgeCase{"BoreFilletWidens", ViewSide::Right, true, "0#20#0#0#0#0#0#0#0#1#2", 12.0},
        EdgeCase{"FilletOfRadiusZero", ViewSide::Left, false, "0#20#0#0#1#0", std::nullopt},
        EdgeCase{"ChamferOfLengthZero", ViewSide::Left, false, "0#20#0#45#0#0", std::nullopt},
        EdgeCase{"OtherEdgeKind", ViewSide::Left, false, "0#20#1#45#2#2", std::nullopt},
        EdgeCase{"MissingEdgeWords", ViewSide::Right, false, "0#20", std::nullopt},
        // A chamfer deeper than the radius would give a negative radius: no edge circle.
        EdgeCase{"ChamferBeyondTheAxis", ViewSide::Left, false, "0#20#15#45#0#0", std::nullopt},
        EdgeCase{"ChamferAtRightAngle", ViewSide::Left, false, "0#20#1#90#0#0", std::nullopt},
        EdgeCase{"BoreChamferOfNegativeAngle", ViewSide::Left, true, "0#20#15#-45#0#0",
                 std::nullopt}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(CylinderWords, TextWordEndsTheCall) {
  // A plain TEST has no fixture, so it creates the run environment itself, before the context.
  testsupport::ViewRunEnvironment env;
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  core::TShaftElement element;
  // Word 1, the diameter, holds a letter and cannot be converted; the error must reach the caller.
  element.ParamText = "0#D20";
  EXPECT_THROW(TCylinderOutView(context, core::TGenerateConfig{}, element), core::ConversionError);
}

}  // namespace
}  // namespace views
