// The sprocket view: the teeth as outline and the rim disc circle as detail.
#include "views/sprocket.h"

namespace views {

using namespace host;

TChaiRolView::TChaiRolView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element, int32_t treeIndex)
    : TViewFrame(context, config, element),
      TreeIndex(treeIndex),
      Layout(Params[2].AsInteger()),
      SprocketNo(Params[3].AsInteger()) {
  ReadCalcData();
  RunPlainView(ViewContour::Outer, Data.De, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

void TChaiRolView::ReadCalcData() {
  Data = sections::ReadSprocketData(*Element, TreeIndex, SprocketNo);
  Tooth = sections::PlanSprocketTooth(Data);
}

HostRef TChaiRolView::DrawEndFigure() {
  if (!Tooth) return 0;
  const GroupRef teeth = sections::DrawSprocketTeeth(*Tooth);
  MakeDetail();
  // The rim disc between the rows, seen beyond the teeth; none when the data give none.
  if (Data.Dc != 0.0) AddDetail(Circle(0, 0, Data.Dc / 2, linestyle::kMain));
  tvRefreshActiveWindow();
  return teeth;
}

}  // namespace views
