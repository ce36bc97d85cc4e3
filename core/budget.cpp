// The budget checks: each works out the count before anything is drawn and names what set it.
#include "core/budget.h"

#include <cmath>

#include "core/text.h"

namespace core {
namespace {

std::string Count(double value) {
  return std::isfinite(value) && std::fabs(value) < 1e18
             ? std::to_string(static_cast<int64_t>(value))
             : ShortestFloatText(value);
}

// Counts in double: the factors come from 16- and 32-bit words, so products stay exact, and a
// count past every integer (a step of 1e-300) still compares.
void Require(double count, int64_t limit, const std::string& quantity, const std::string& cause) {
  if (count <= static_cast<double>(limit)) return;
  throw BudgetError(Count(count) + " " + quantity + " " + cause + ", more than the limit of " +
                    std::to_string(limit));
}

}  // namespace

void CheckGearOutlineBudget(int64_t pointsPerPiece, int64_t z, int32_t mode,
                            const TDrawBudget& budget) {
  // Modes outside 0 to 3 draw no teeth.
  const double teeth = mode == 0 ? static_cast<double>(z) : mode >= 1 && mode <= 3 ? 2.0 : 0.0;
  if (teeth <= 0) return;
  Require(4.0 * static_cast<double>(pointsPerPiece) * teeth, budget.MaxFlankPoints,
          "tooth flank points",
          "from CalcPoint_Count " + std::to_string(pointsPerPiece) + " and " + std::to_string(z) +
              " teeth (SimpleDraw " + std::to_string(mode) + ")");
  if (mode == 0) CheckTurnedCopiesBudget(z, budget);
}

void CheckHatchBudget(double size, double step, const TDrawBudget& budget) {
  if (!(step > 0)) return;
  Require(std::fabs(size) / step, budget.MaxHatchLines, "hatch lines",
          "from Hatch_Step " + ShortestFloatText(step) + " over a section of size " +
              ShortestFloatText(size));
}

void CheckTurnedCopiesBudget(int64_t z, const TDrawBudget& budget) {
  Require(static_cast<double>(z) - 1, budget.MaxTurnedCopies, "turned copies",
          "for " + std::to_string(z) + " teeth");
}

}  // namespace core
