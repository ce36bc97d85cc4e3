// Turned copies of a drawn tooth space: the ring they complete, and a ring past the drawing
// budget refused before the first copy.
#include "sections/turned_copies.h"

#include <gtest/gtest.h>

#include "core/budget.h"
#include "host/document.h"

namespace {

class TurnedCopiesTest : public testing::Test {
 protected:
  void SetUp() override {
    host::ResetSettings();
    host::NewShaftDocument(/*type=*/1);
  }
};

host::GroupRef OneSpace() {
  const host::GroupRef group = host::NewGroup(0);
  host::LineSeg(10, 0, 12, 0, host::linestyle::kMain);
  host::EndGroup();
  return group;
}

TEST_F(TurnedCopiesTest, CompletesTheRingOfZ) {
  const host::GroupRef group = OneSpace();
  sections::AddTurnedCopies(group, /*centre=*/{0, 0}, /*z=*/4);
  ASSERT_EQ(host::GroupMembers(group).size(), 4u);
  // The last copy is the first turned by 3 x 90 degrees.
  const host::geom::Curve last = host::SheetCurve(host::GroupMembers(group).back());
  EXPECT_NEAR(last.p0.x, 0, 1e-9);
  EXPECT_NEAR(last.p0.y, -10, 1e-9);
}

TEST_F(TurnedCopiesTest, ARingPastTheBudgetIsRefusedBeforeTheFirstCopy) {
  const host::GroupRef group = OneSpace();
  const size_t before = host::Objects().size();
  const int32_t z = static_cast<int32_t>(core::kDrawBudget.MaxTurnedCopies) + 2;
  EXPECT_THROW(sections::AddTurnedCopies(group, /*centre=*/{0, 0}, z), core::BudgetError);
  EXPECT_EQ(host::Objects().size(), before);
  EXPECT_NO_THROW(sections::AddTurnedCopies(OneSpace(), {0, 0}, z - 1));
}

}  // namespace
