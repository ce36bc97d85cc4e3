// The cone views: outline and end circles of outer cones and conical bores in both views, the
// chamfer circles, the sphere-neighbour rule (directly and through the generator's neighbours)
// and the stored diameter.
#include "views/cone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

constexpr double kTol = 1e-9;

// A sphere neighbour whose junction words are 5 (at its start) and 7 (at its end).
std::string Sphere(double atStart, double atEnd) {
  return Words({40, 0, 0, 0, 0, atStart, 0, atEnd});
}

// The radii of a figure, ascending: the detail's and the outline's; nothing without an outline.
std::vector<double> Figure(std::optional<double> outline, std::vector<double> detail) {
  if (!outline) return {};
  detail.push_back(*outline);
  std::sort(detail.begin(), detail.end());
  return detail;
}

struct OuterCase {
  const char* name;
  ViewSide side;
  std::string words;  // 1 D1, 2 D2, 3 c1, 4 a1, 5 c2, 6 a2
  std::optional<std::string> prev, next;
  std::optional<double> outline;  // none: the cone has no figure
  std::vector<double> detail;
};
void PrintTo(const OuterCase& c, std::ostream* os) {
  *os << c.name;
}

using ConeOutTest = testsupport::ViewCaseTest<OuterCase>;

TEST_P(ConeOutTest, OutlineDetailAndStoredDiameter) {
  const OuterCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  core::TShaftElement element, prev, next;
  element.Kind = 2;
  element.ParamText = c.words;
  prev.Kind = next.Kind = core::kSphereKind;
  prev.ParamText = c.prev.value_or("");
  next.ParamText = c.next.value_or("");
  TConeOutView(context, core::TGenerateConfig{}, element, c.prev ? &prev : nullptr,
               c.next ? &next : nullptr);

  const bool left = c.side == ViewSide::Left;
  EXPECT_THAT(Radii(testsupport::ResultOf(context, c.side)),
              Pointwise(DoubleNear(kTol), Figure(c.outline, c.detail)));
  if (!left) {
    EXPECT_THAT(Radii(context.RightClip), Pointwise(DoubleNear(kTol), Figure(c.outline, {})));
  }
  // The larger end's diameter, whatever the rule made of the outline.
  const auto d = core::ParseParamText(c.words);
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), std::max(d[1].AsReal(), d[2].AsReal()));
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

const std::string kWidening = Words({0, 20, 30});   // D1 20 < D2 30
const std::string kNarrowing = Words({0, 30, 20});  // D1 30 > D2 20

INSTANTIATE_TEST_SUITE_P(
    Views, ConeOutTest,
    testing::Values(
        OuterCase{"LeftSmallerEndInsideTheOutline", ViewSide::Left, kWidening, {}, {}, 15, {10}},
        OuterCase{"RightLargerEndAlone", ViewSide::Right, kWidening, {}, {}, 15, {}},
        OuterCase{"RightSmallerEndInsideTheOutline", ViewSide::Right, kNarrowing, {}, {}, 15, {10}},
        OuterCase{"EqualEndsLeft", ViewSide::Left, Words({0, 20, 20}), {}, {}, 10, {}},
        OuterCase{"EqualEndsRight", ViewSide::Right, Words({0, 20, 20}), {}, {}, 10, {}},
        OuterCase{"LeftChamfer", ViewSide::Left, Words({0, 20, 30, 1, 45}), {}, {}, 15, {9, 10}},
        OuterCase{"RightChamferIgnoresLeftWords",
                  ViewSide::Right,
                  Words({0, 20, 30, 1, 45, 2, 45}),
                  {},
                  {},
                  15,
                  {13}},
        OuterCase{"ChamferOfAngleZero", ViewSide::Left, Words({0, 20, 30, 1, 0}), {}, {}, 15, {10}},
        OuterCase{
            "ChamferBeyondTheAxis", ViewSide::Left, Words({0, 20, 30, 15, 45}), {}, {}, 15, {10}},
        // The sphere-neighbour rule: a sphere filleted onto the smaller facing end.
        OuterCase{"NextSphereFilletLeft", ViewSide::Left, kWidening, {}, Sphere(2, 0), 10, {}},
        OuterCase{"NextSphereFilletLeftKeepsChamfer",
                  ViewSide::Left,
                  Words({0, 20, 30, 1, 45}),
                  {},
                  Sphere(2, 0),
                  10,
                  {9}},
        OuterCase{
            "NextSphereFilletRightUnchanged", ViewSide::Right, kWidening, {}, Sphere(2, 0), 15, {}},
        OuterCase{"NextSphereOtherJunction", ViewSide::Left, kWidening, {}, Sphere(1, 2), 15, {10}},
        OuterCase{"NextSphereNeedsD1BelowD2", ViewSide::Left, kNarrowing, {}, Sphere(2, 0), 15, {}},
        OuterCase{"PrevSphereFilletRight", ViewSide::Right, kNarrowing, Sphere(0, 2), {}, 10, {}},
        OuterCase{
            "PrevSphereFilletLeftUnchanged", ViewSide::Left, kNarrowing, Sphere(0, 2), {}, 15, {}},
        OuterCase{"PrevSphereNeedsD1AboveD2", ViewSide::Right, kWidening, Sphere(0, 2), {}, 15, {}},
        // A pointed facing end has no circle of its own inside the outline.
        OuterCase{"PointedFacingEnd", ViewSide::Left, Words({0, 0, 30}), {}, {}, 15, {}},
        // Missing diameters read as 0: no figure at all.
        OuterCase{"MissingWords", ViewSide::Left, "", {}, {}, std::nullopt, {}},
        OuterCase{"MissingWordsWithAChamfer",
                  ViewSide::Right,
                  Words({0, 0, 0, 0, 0, 1, 45}),
                  {},
                  {},
                  std::nullopt,
                  {}}),
    [](const testing::TestParamInfo<OuterCase>& info) { return std::string(info.param.name); });

struct BoreCase {
  const char* name;
  ViewSide side;
  std::string words;
  std::optional<double> outline;  // none: the bore has no figure
  std::vector<double> detail;
};
void PrintTo(const BoreCase& c, std::ostream* os) {
  *os << c.name;
}

using ConeIntTest = testsupport::ViewCaseTest<BoreCase>;

TEST_P(ConeIntTest, OpeningIsTheNarrowerEnd) {
  const BoreCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  core::TShaftElement element;
  element.Kind = 2;
  element.ParamText = c.words;
  TConeIntView(context, core::TGenerateConfig{}, element);

  const bool left = c.side == ViewSide::Left;
  EXPECT_THAT(Radii(testsupport::BoreResultOf(context, c.side)),
              Pointwise(DoubleNear(kTol), Figure(c.outline, c.detail)));
  if (!left) {
    EXPECT_THAT(Radii(context.RightBoreClip), Pointwise(DoubleNear(kTol), Figure(c.outline, {})));
  }
  EXPECT_EQ(context.MaxDiameterLeft, 0.0);  // a bore keeps no diameter
  EXPECT_EQ(context.MaxDiameterRight, 0.0);
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(
    Views, ConeIntTest,
    testing::Values(
        BoreCase{"LeftWiderEndAround", ViewSide::Left, kNarrowing, 10, {15}},
        BoreCase{"RightNarrowerEndAlone", ViewSide::Right, kNarrowing, 10, {}},
        BoreCase{"RightWiderEndAround", ViewSide::Right, kWidening, 10, {15}},
        BoreCase{"EqualEnds", ViewSide::Left, Words({0, 20, 20}), 10, {}},
        BoreCase{"LeftChamferWidens", ViewSide::Left, Words({0, 30, 20, 1, 45}), 10, {15, 16}},
        BoreCase{"RightChamferWidens", ViewSide::Right, Words({0, 30, 20, 0, 0, 2, 45}), 10, {12}},
        BoreCase{"ChamferOfLengthZero", ViewSide::Right, Words({0, 30, 20, 0, 0, 0, 45}), 10, {}},
        // An opening of no size shows nothing, neither the wider end nor a chamfer around it.
        BoreCase{
            "PointedEndFacingTheView", ViewSide::Left, Words({0, 0, 20, 1, 45}), std::nullopt, {}},
        BoreCase{"PointedEndAway", ViewSide::Right, Words({0, 0, 20}), std::nullopt, {}},
        BoreCase{"MissingWords", ViewSide::Left, "", std::nullopt, {}}),
    [](const testing::TestParamInfo<BoreCase>& info) { return std::string(info.param.name); });

// Through the generator, which hands the cone its sphere siblings: a sphere D 40 filleted onto
// the cone's smaller facing end leaves the cone only that end as its outline.
struct NeighbourCase {
  const char* name;
  ViewSide side;
  bool sphereFirst;  // the sphere before the cone (its end junction) or after it (its start)
  double junction;   // the sphere's junction word at the cone
  std::vector<double> radii;
};
void PrintTo(const NeighbourCase& c, std::ostream* os) {
  *os << c.name;
}

using ConeNeighbourTest = testsupport::ViewCaseTest<NeighbourCase>;

TEST_P(ConeNeighbourTest, GeneratorPassesTheSphereSiblings) {
  const NeighbourCase& c = GetParam();
  testsupport::TestShaft shaft(testsupport::MakeShaftParam(90, /*id=*/5));
  const std::string sphere = c.sphereFirst ? Words({40, 0, 0, 0, 0, 0, 0, c.junction})
                                           : Words({40, 0, 0, 0, 0, c.junction, 0, 0});
  if (c.sphereFirst) {
    shaft.AddOuter({{894, 0, 40, sphere}, {2, 40, 90, kNarrowing}});
  } else {
    shaft.AddOuter({{2, 0, 50, kWidening}, {894, 50, 90, sphere}});
  }
  core::GenerateViews(c.side, shaft.shaft, shaft.outer, shaft.inner);
  const host::GroupRef view = host::GetGroup(c.side == ViewSide::Left ? "51" : "52");
  EXPECT_THAT(Radii(view), Pointwise(DoubleNear(1e-6), c.radii));
}

INSTANTIATE_TEST_SUITE_P(
    Views, ConeNeighbourTest,
    testing::Values(NeighbourCase{"LeftNextSphereFillet", ViewSide::Left, false, 2, {10, 20}},
                    NeighbourCase{"LeftNextSphereNoFillet", ViewSide::Left, false, 1, {10, 15, 20}},
                    NeighbourCase{"RightPrevSphereFillet", ViewSide::Right, true, 2, {10, 20}},
                    NeighbourCase{
                        "RightPrevSphereNoFillet", ViewSide::Right, true, 0, {10, 15, 20}}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return std::string(info.param.name); });

TEST(ConeWords, TextInANeighboursJunctionEndsTheCall) {
  testsupport::ViewRunEnvironment env;
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  core::TShaftElement element, next;
  element.ParamText = kWidening;
  next.ParamText = "40#0#0#0#0#fillet";
  EXPECT_THROW(TConeOutView(context, core::TGenerateConfig{}, element, nullptr, &next),
               core::ConversionError);
}

}  // namespace
}  // namespace views
