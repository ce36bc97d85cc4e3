// The ring-slot views: the slot's circles on the end face where it lies and nowhere else, the
// chamfer circles, the untouched skip flag and diameters, and the ring-slot merge in a shaft.
#include "views/ring_slot.h"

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
using testing::IsEmpty;
using testing::Pointwise;
using testsupport::Radii;
using testsupport::Words;

constexpr double kTol = 1e-6;

enum class Slot { One, Two };

struct SlotCase {
  const char* name;
  Slot slot;
  ViewSide side;
  std::string words;
  std::vector<double> radii;  // empty: the view draws nothing
};
void PrintTo(const SlotCase& c, std::ostream* os) {
  *os << c.name;
}

using RingSlotTest = testsupport::ViewCaseTest<SlotCase>;

TEST_P(RingSlotTest, CirclesOnTheFacingEndFaceOnly) {
  const SlotCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  context.SkipFlag = 1;  // a replacing feature's decision passes through the slot
  context.MaxDiameterLeft = context.MaxDiameterRight = 7;
  core::TShaftElement element;
  element.ParamText = c.words;
  switch (c.slot) {
    case Slot::One:
      TRingsLot01View(context, core::TGenerateConfig{}, element);
      break;
    case Slot::Two:
      TRingsLot02View(context, core::TGenerateConfig{}, element);
      break;
  }
  const bool left = c.side == ViewSide::Left;
  EXPECT_THAT(Radii(testsupport::ResultOf(context, c.side)), Pointwise(DoubleNear(kTol), c.radii));
  if (c.radii.empty()) {
    EXPECT_THAT(host::Objects(host::objtype::kCircle), IsEmpty());
  }
  // Not visible yet (left) and no clip outline (right): the carrier must not clear the slot.
  EXPECT_EQ(host::ExistGroupObj(left ? context.LeftVisible : context.RightClip), 0);
  EXPECT_EQ(context.SkipFlag, 1);
  EXPECT_EQ(context.MaxDiameterLeft, 7);
  EXPECT_EQ(context.MaxDiameterRight, 7);
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

// Slot 01: left face 0 Do, 1 Di, 5 and 6 the chamfer at Do, 7 and 8 the one at Di, 9 present;
// right face 10, 11, 15 to 19.
const std::string kLeftSlot01 = Words({30, 20, 0, 0, 0, 0, 0, 0, 0, 1});
const std::string kRightSlot01 =
    Words({30, 20, 0, 0, 0, 0, 0, 0, 0, 0, 40, 24, 0, 0, 0, 0, 0, 0, 0, 1});
const std::string kChamferedSlot01 = Words({30, 20, 0, 0, 0, 1, 45, 2, 45, 1});
// Slot 02: left face 0, 1, 7 present; right face 8, 9, 15.
const std::string kLeftSlot02 = Words({30, 20, 0, 0, 0, 0, 0, 1});
const std::string kRightSlot02 = Words({30, 20, 0, 0, 0, 0, 0, 0, 40, 24, 0, 0, 0, 0, 0, 1});

INSTANTIATE_TEST_SUITE_P(
    Views, RingSlotTest,
    testing::Values(
        SlotCase{"Slot01LeftFaceLeft", Slot::One, ViewSide::Left, kLeftSlot01, {10, 15}},
        SlotCase{"Slot01LeftFaceRight", Slot::One, ViewSide::Right, kLeftSlot01, {}},
        SlotCase{"Slot01RightFaceRight", Slot::One, ViewSide::Right, kRightSlot01, {12, 20}},
        SlotCase{"Slot01RightFaceLeft", Slot::One, ViewSide::Left, kRightSlot01, {}},
        // Do 30 widened by 1 * TanD(45), Di 20 narrowed by 2 * TanD(45).
        SlotCase{"Slot01Chamfers", Slot::One, ViewSide::Left, kChamferedSlot01, {8, 10, 15, 16}},
        SlotCase{"Slot01ChamferOfAngleZero",
                 Slot::One,
                 ViewSide::Left,
                 Words({30, 20, 0, 0, 0, 1, 0, 2, 0, 1}),
                 {10, 15}},
        SlotCase{"Slot01ChamferBeyondTheAxis",
                 Slot::One,
                 ViewSide::Left,
                 Words({30, 20, 0, 0, 0, 0, 0, 12, 45, 1}),
                 {10, 15}},
        SlotCase{"Slot01PresentWordNotOne",
                 Slot::One,
                 ViewSide::Left,
                 Words({30, 20, 0, 0, 0, 0, 0, 0, 0, 2}),
                 {}},
        SlotCase{"Slot01MissingWords", Slot::One, ViewSide::Right, "", {}},
        SlotCase{"Slot02LeftFaceLeft", Slot::Two, ViewSide::Left, kLeftSlot02, {10, 15}},
        SlotCase{"Slot02LeftFaceRight", Slot::Two, ViewSide::Right, kLeftSlot02, {}},
        SlotCase{"Slot02RightFaceRight", Slot::Two, ViewSide::Right, kRightSlot02, {12, 20}},
        SlotCase{"Slot02MissingWords", Slot::Two, ViewSide::Left, "", {}}),
    [](const testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// A slot Do 40, Di 30 on the face of a D 50 step that a nearer D 36 step partly covers: the
// carrier leaves the slot alone, the nearer step hides its inner circle.
TEST(RingSlotView, MergedBetweenItsCarrierAndANearerStep) {
  testsupport::ViewRunEnvironment env;
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    testsupport::TestShaft shaft(testsupport::MakeShaftParam(80, /*id=*/9));
    const std::string slot = left ? Words({40, 30, 0, 0, 0, 0, 0, 1})
                                  : Words({0, 0, 0, 0, 0, 0, 0, 0, 40, 30, 0, 0, 0, 0, 0, 1});
    const double carrierX1 = left ? 40 : 0, nearerX1 = left ? 0 : 40;
    const testsupport::ElementSpec carrier(1, carrierX1, carrierX1 + 40, Words({0, 50}),
                                           {{823, carrierX1, carrierX1 + 40, slot}});
    const testsupport::ElementSpec nearer(1, nearerX1, nearerX1 + 40, Words({0, 36}));
    if (left) {
      shaft.AddOuter({nearer, carrier});
    } else {
      shaft.AddOuter({carrier, nearer});
    }
    core::GenerateViews(side, shaft.shaft, shaft.outer, shaft.inner);
    EXPECT_THAT(Radii(host::GetGroup(left ? "91" : "92")),
                ElementsAre(DoubleNear(18, kTol), DoubleNear(20, kTol), DoubleNear(25, kTol)));
    EXPECT_THAT(host::CheckDocument(), ElementsAre());
  }
}

}  // namespace
}  // namespace views
