// The drawing budget's checks: counts at and past each limit, the setting or quantity the error
// names, and the counts that no word can make large enough to overflow.
#include "core/budget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::BudgetError;
using core::TDrawBudget;
using testing::HasSubstr;

constexpr TDrawBudget kSmall{/*MaxFlankPoints=*/400, /*MaxHatchLines=*/100,
                             /*MaxTurnedCopies=*/9};

// The error text of the check, or nothing when it passes.
std::optional<std::string> Refusal(const std::function<void()>& check) {
  try {
    check();
  } catch (const BudgetError& e) {
    return e.what();
  }
  return std::nullopt;
}

TEST(DrawBudget, EachCheckPassesAtItsLimitAndNamesWhatSetTheCountPastIt) {
  struct Case {
    const char* name;
    std::function<void()> check;
    const char* refusal;  // nullptr: passes
  };
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      // 4 x points x teeth: fillet and involute of both flanks.
      {"FullGearAtTheLimit", [] { core::CheckGearOutlineBudget(10, 10, 0, kSmall); }, nullptr},
      {"FullGearPastIt", [] { core::CheckGearOutlineBudget(10, 11, 0, kSmall); },
       "440 tooth flank points from CalcPoint_Count 10 and 11 teeth (SimpleDraw 0), more than "
       "the limit of 400"},
      // The other modes draw two teeth whatever Z is.
      {"SimplifiedManyTeeth", [] { core::CheckGearOutlineBudget(50, 65535, 1, kSmall); }, nullptr},
      {"SimplifiedManyPoints", [] { core::CheckGearOutlineBudget(51, 3, 3, kSmall); },
       "408 tooth flank points"},
      {"ModeThatDrawsNothing", [] { core::CheckGearOutlineBudget(65535, 65535, 7, kSmall); },
       nullptr},
      {"NoTeethLeftToTheGearCheck", [] { core::CheckGearOutlineBudget(5, 0, 0, kSmall); }, nullptr},
      // Z - 1 turned teeth of a full gear count too.
      {"FullGearCopies",
       [] {
         core::CheckGearOutlineBudget(2, 11, 0, TDrawBudget{400, 100, 9});
       },
       "10 turned copies for 11 teeth"},
      {"LargestWordsStayExact", [] { core::CheckGearOutlineBudget(65535, 65535, 0, kSmall); },
       "17179344900 tooth flank points from CalcPoint_Count 65535"},
      {"HatchAtTheLimit", [] { core::CheckHatchBudget(50, 0.5, kSmall); }, nullptr},
      {"HatchPastIt", [] { core::CheckHatchBudget(38000, 0.05, kSmall); },
       "760000 hatch lines from Hatch_Step 0.05 over a section of size 38000, more than the "
       "limit of 100"},
      {"HatchStepOfNoSize", [] { core::CheckHatchBudget(40, 1e-300, kSmall); },
       "hatch lines from Hatch_Step 1e-300"},
      // A step that is not above 0 makes no hatch.
      {"HatchStepZero", [] { core::CheckHatchBudget(40, 0, kSmall); }, nullptr},
      {"HatchStepNegative", [] { core::CheckHatchBudget(40, -0.01, kSmall); }, nullptr},
      {"HatchOverAnInfiniteSize", [inf] { core::CheckHatchBudget(inf, 1, kSmall); },
       "inf hatch lines"},
      {"CopiesAtTheLimit", [] { core::CheckTurnedCopiesBudget(10, kSmall); }, nullptr},
      {"CopiesPastIt", [] { core::CheckTurnedCopiesBudget(2147483647, kSmall); },
       "2147483646 turned copies for 2147483647 teeth, more than the limit of 9"},
      {"NoTeeth", [] { core::CheckTurnedCopiesBudget(-5, kSmall); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> refusal = Refusal(c.check);
    if (c.refusal == nullptr) {
      EXPECT_EQ(refusal, std::nullopt);
    } else {
      ASSERT_TRUE(refusal.has_value());
      EXPECT_THAT(*refusal, HasSubstr(c.refusal));
    }
  }
}

// The jobs the limits were chosen for pass the defaults with room to spare.
TEST(DrawBudget, DefaultsLeaveHeavyRealJobsFarInside) {
  EXPECT_NO_THROW(core::CheckGearOutlineBudget(/*pointsPerPiece=*/5, /*z=*/200, /*mode=*/0));
  EXPECT_NO_THROW(core::CheckGearOutlineBudget(/*pointsPerPiece=*/50, /*z=*/400, /*mode=*/0));
  EXPECT_NO_THROW(core::CheckHatchBudget(/*size=*/2000, /*step=*/0.1));
  EXPECT_NO_THROW(core::CheckTurnedCopiesBudget(/*z=*/1000));
  EXPECT_THROW(core::CheckGearOutlineBudget(65535, 30, 0), BudgetError);
}

}  // namespace
