// The blind-hole view: a plain bore figure whose chamfer circle does not depend on the side.
#include "views/blind_hole.h"

#include "views/cone.h"

namespace views {

using namespace host;

namespace {

constexpr int kOutward = 1;  // the chamfer widens the opening

}  // namespace

TBlindHoleView::TBlindHoleView(TViewContext& context, TGenerateConfig config,
                               const TShaftElement& element)
    : TViewFrame(context, config, element),
      D(Params[1].AsReal()),
      ChamferLength(Params[2].AsReal()),
      ChamferAngle(Params[3].AsReal()) {
  RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TBlindHoleView::DrawEndFigure() {
  MakeDetail();
  if (const auto r = ChamferCircleRadius(D, ChamferLength, ChamferAngle, kOutward)) {
    AddDetail(Circle(0, 0, *r, linestyle::kMain));
  }
  return Circle(0, 0, D / 2, linestyle::kMain);
}

}  // namespace views
