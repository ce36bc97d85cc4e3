// The gear views: words, and the gear outline as the figure of a plain view without detail.
#include "views/gear.h"

#include "gears/gear_outline.h"

namespace views {

TGearExcView::TGearExcView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element, int32_t treeIndex)
    : TViewFrame(context, config, element), TreeIndex(treeIndex) {
  D = Params[1].AsReal();
  GearNo = Params[12].AsInteger();
  // As a number, never rounded: the section of the same gear reads the same file.
  PairFile = Params[13].AsReal();
  RunPlainView(ViewContour::Outer, D, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TGearExcView::DrawEndFigure() {
  // The outline group holds the teeth and, in the whole and simplified modes, the reference
  // circle; the gear has no detail group.
  return gears::DrawExternalGearElement(Element->CalcLines, TreeIndex, GearNo, PairFile, Config);
}

TGearIncView::TGearIncView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element, int32_t treeIndex)
    : TViewFrame(context, config, element), TreeIndex(treeIndex) {
  D = Params[1].AsReal();
  GearNo = Params[12].AsInteger();
  RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TGearIncView::DrawEndFigure() {
  return gears::DrawInternalGearElement(Element->CalcLines, TreeIndex, GearNo, Config);
}

}  // namespace views
