// The blind-hole view: a plain bore figure whose chamfer circle does not depend on the side;
// nothing for a hole of no diameter.
#include "views/blind_hole.h"

#include "sections/section_frame.h"
#include "views/cylinder.h"

namespace views {

using namespace host;

TBlindHoleView::TBlindHoleView(TViewContext& context, TGenerateConfig config,
                               const TShaftElement& element)
    : TViewFrame(context, config, element),
      D(Params[1].AsReal()),
      ChamferLength(Params[2].AsReal()),
      ChamferAngle(Params[3].AsReal()) {
  // A hole of no diameter has no opening to show.
  if (D > 0.0) {
    RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
                 [this] { return DrawEndFigure(); });
  } else {
    RunPlainBoreViewWithoutFigure();
  }
  CopyBack();
}

HostRef TBlindHoleView::DrawEndFigure() {
  // No opening, no figure: not even the chamfer circle that would stand around it.
  if (!sections::MakesFigure(D)) return 0;
  MakeDetail();
  AddChamferCircle(*this, D, ChamferLength, ChamferAngle, kOutward);
  return Circle(0, 0, D / 2, linestyle::kMain);
}

}  // namespace views
