// The toothed-belt pulley view: the teeth as outline.
#include "views/toothed_pulley.h"

namespace views {

TToothedBeltView::TToothedBeltView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, int32_t treeIndex)
    : TViewFrame(context, config, element),
      TreeIndex(treeIndex),
      PulleyNo(sections::ToothedPulleyNo(element)) {
  // Must come first: RunPlainView takes Data.Da as the diameter and calls DrawEndFigure, which
  // needs Tooth.
  ReadCalcData();
  RunPlainView(ViewContour::Outer, Data.Da, RightMerge::Plain, [this] { return DrawEndFigure(); });
  // RunPlainView changes only the frame's own Context copy; this hands the cleared skip flag and
  // any larger diameter to the caller.
  CopyBack();
}

void TToothedBeltView::ReadCalcData() {
  Data = sections::ReadToothedPulleyData(*Element, TreeIndex, PulleyNo, /*withPitch=*/false);
  Tooth = sections::PlanPulleyTooth(Data);
}

HostRef TToothedBeltView::DrawEndFigure() {
  // On 0 OutlineGroup adds nothing, and the merge step goes on with an empty outline.
  if (!Tooth) return 0;
  const GroupRef teeth = sections::DrawPulleyTeeth(*Tooth);
  host::tvRefreshActiveWindow();
  return teeth;
}

}  // namespace views
