// Roller-chain sprocket section: the calculation data, the cut's place among the rims, the teeth
// or the rim disc, and the hatch.
#include "sections/sprocket.h"

#include <cmath>

namespace sections {
namespace {

// The new hatch's pattern origin stands just outside the drawn circle, on +Y.
constexpr double kHatchOriginOffset = 0.1;

constexpr int kWordLayout = 2;
constexpr int kWordSprocketNo = 3;

}  // namespace

TChaiRolSection::TChaiRolSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, double& runningX, int32_t treeIndex)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      TreeIndex(treeIndex),
      Layout(Integer(kWordLayout)),
      SprocketNo(Integer(kWordSprocketNo)) {
  Compute();
  Finish();
}

void TChaiRolSection::ReadCalcData() {
  Data = ReadSprocketData(*Element, TreeIndex, SprocketNo);
  Tooth = PlanSprocketTooth(Data);
}

void TChaiRolSection::Compute() {
  // The file is written again on every visit of the element, whatever the cut.
  ReadCalcData();
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (!(Element->X1 < Line.CutX && Line.CutX < Element->X2)) return;
  SetDrawnDiameter();
  // A layout outside 1 to 3 gives the section no size: it draws nothing, as data that build no
  // tooth space do.
  const bool figure = DrawnDiameter > 0 && (BetweenRims == 1 ? std::isfinite(Data.Dc) && Data.Dc > 0
                                                             : Tooth.has_value());
  if (!figure) return;
  // Placed and titled by the tip circle; the axis lines and the hatch follow the drawn circle.
  DrawAndAdvance(SectionSize{/*place=*/Data.De, /*mark=*/DrawnDiameter, /*designation=*/Data.De});
}

void TChaiRolSection::SetDrawnDiameter() {
  if (Layout == 1 || Layout == 2) {
    DrawnDiameter = Data.De;
    return;
  }
  if (Layout != 3) return;
  // One rim cannot be spread from the start to the end: it is the sprocket's single rim.
  if (Data.QuanRow < 2) {
    DrawnDiameter = Data.De;
    return;
  }
  const double cut = Line.CutX;
  const double x1 = Element->X1;
  const double spacing = (Element->X2 - x1 - Data.M) / (Data.QuanRow - 1);
  for (int32_t i = 0; i < Data.QuanRow; ++i) {
    const double s = x1 + i * spacing;
    if (s < cut && cut < s + Data.M) {
      DrawnDiameter = Data.De;
      return;
    }
    if (s + Data.M < cut && cut < s + 2 * Data.M) {
      BetweenRims = 1;
      DrawnDiameter = Data.Dc;
      return;
    }
  }
  // The cut lies on a rim's face or in a gap wider than one rim: a face belongs to its rim, and
  // the whole gap between two rims is the rim disc.
  for (int32_t i = 0; i < Data.QuanRow; ++i) {
    const double s = x1 + i * spacing;
    if (s <= cut && cut <= s + Data.M) {
      DrawnDiameter = Data.De;
      return;
    }
  }
  BetweenRims = 1;
  DrawnDiameter = Data.Dc;
}

HostRef TChaiRolSection::DrawOutline() {
  if (BetweenRims == 1) {
    const GroupRef group = host::NewGroup(/*temporary=*/0);
    host::Circle(0, 0, Data.Dc / 2, host::linestyle::kMain);
    host::EndGroup();
    return group;
  }
  const GroupRef teeth = DrawSprocketTeeth(*Tooth);
  host::tvRefreshActiveWindow();
  return teeth;
}

void TChaiRolSection::DrawHatch() {
  HatchPlan plan = CircleHatchPlan(DrawnDiameter);
  plan.newOriginY = DrawnDiameter / 2 + kHatchOriginOffset;
  HatchOuter(plan);
}

}  // namespace sections
