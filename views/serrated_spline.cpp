// Serrated spline views: the shaft's replacing-feature steps with its carrier's full circle as
// detail and the counted right-view step, and the hub's bore steps.
#include "views/serrated_spline.h"

namespace views {

using namespace host;

// ---- TKeiwellTOutView -------------------------------------------------------------------------

TKeiwellTOutView::TKeiwellTOutView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  S = sections::ReadSerratedShaftData(Params, CarrierParams);
  const bool reaches = sections::SplineReachesFacingEnd(S.EndCode, S.Length, *Element, LeftView());
  // Values that make no serration (no table row, diameters out of order) leave the end to the
  // carrier's circle.
  if (reaches) Space = sections::SerratedShaftSpace(S);
  RunReplacingFeature(ViewContour::Outer, S.D, Space.has_value(), RightMerge::Counted,
                      [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TKeiwellTOutView::DrawEndFigure() {
  const GroupRef outline = sections::DrawSerratedShaftOutline(S, *Space, Config.SimpleDraw);
  // Made after the outline: the carrier's full circle, seen through the spaces where the carrier
  // goes on behind a spline at least as long as its own element.
  MakeDetail();
  if (Element->X2 - Element->X1 >= S.Length) AddDetail(Circle(0, 0, S.D / 2, linestyle::kMain));
  return outline;
}

// ---- TKeiwellTIntView -------------------------------------------------------------------------

TKeiwellTIntView::TKeiwellTIntView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  H = sections::ReadSerratedHubData(CarrierParams);
  // Values that make no serration (no row for the bore) leave the end to the carrier bore,
  // visited next.
  Space = sections::SerratedHubSpace(H);
  if (Space) {
    RunHubFeature(RightMerge::Counted, [this] { return DrawEndFigure(); });
  } else {
    Context.SkipFlag = 0;
  }
  CopyBack();
}

HostRef TKeiwellTIntView::DrawEndFigure() {
  return sections::DrawSerratedHubOutline(H, *Space, Config.SimpleDraw);
}

}  // namespace views
