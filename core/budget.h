// The drawing budget: limits on the work one element may ask for (tooth flank points, hatch lines,
// turned copies), checked before the work starts, and the error that ends the call past them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace core {

// The limits of one element's drawing. They lie far above what real shafts need (a 200-tooth gear
// at the default CalcPoint_Count draws 4,000 flank points), so that only a setting or element data
// that would run for minutes and take gigabytes meets them. docs/limits.md tells users.
struct TDrawBudget {
  // Points of the tooth flank curves one gear outline draws: 2 x 2 x CalcPoint_Count per tooth
  // (fillet and involute of both flanks), for every tooth in full drawing (SimpleDraw 0) and for
  // two teeth in the other modes.
  int64_t MaxFlankPoints = 100000;
  // Lines of one section's hatch, counted as the section's size over Hatch_Step.
  int64_t MaxHatchLines = 100000;
  // Turned copies of the one drawn tooth or space that complete a toothed outline (teeth - 1).
  int64_t MaxTurnedCopies = 10000;
};

inline constexpr TDrawBudget kDrawBudget{};

// A limit of the budget was met. The check names the setting or the quantity and the limit; the
// element dispatch puts the element (contour, tree index, kind) in front. The entry guard ends
// the call.
class BudgetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gear outline: CalcPoint_Count points per flank piece, teeth Z, drawing mode SimpleDraw. Checks
// the flank points and, in full drawing, the Z - 1 turned teeth.
void CheckGearOutlineBudget(int64_t pointsPerPiece, int64_t z, int32_t mode,
                            const TDrawBudget& budget = kDrawBudget);

// A section hatch over a figure of that size with the Hatch_Step setting; a step that is not above
// 0 makes no hatch and passes.
void CheckHatchBudget(double size, double step, const TDrawBudget& budget = kDrawBudget);

// A toothed outline of z teeth or spaces completed by z - 1 turned copies.
void CheckTurnedCopiesBudget(int64_t z, const TDrawBudget& budget = kDrawBudget);

}  // namespace core
