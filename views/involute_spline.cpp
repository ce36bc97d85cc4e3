// Involute spline views: the shaft's replacing-feature steps with its carrier's full circle as
// detail and the counted right-view step, and the hub's bore steps with the sizes its
// designation names.
#include "views/involute_spline.h"

namespace views {

using namespace host;

// ---- TKeiwellEOutView -------------------------------------------------------------------------

TKeiwellEOutView::TKeiwellEOutView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  S = sections::ReadInvoluteShaftData(Params, CarrierParams);
  const bool reaches = sections::SplineReachesFacingEnd(S.EndCode, S.Length, *Element, LeftView());
  // Values that make no outline (no table row, circles that miss) leave the end to the
  // carrier's circle.
  if (reaches) Space = sections::InvoluteShaftSpace(S);
  RunReplacingFeature(ViewContour::Outer, S.D, Space.has_value(), RightMerge::Counted,
                      [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TKeiwellEOutView::DrawEndFigure() {
  const GroupRef outline = sections::DrawInvoluteShaftOutline(S, *Space, Config.SimpleDraw);
  // Made after the outline: the carrier's full circle, seen through the tooth spaces where the
  // carrier goes on behind a spline at least as long as its own element.
  MakeDetail();
  if (Element->X2 - Element->X1 >= S.Length) AddDetail(Circle(0, 0, S.D / 2, linestyle::kMain));
  return outline;
}

// ---- TKeiwellEIntView -------------------------------------------------------------------------

TKeiwellEIntView::TKeiwellEIntView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  // Read as the section reads it, so that the view shows the spline the section shows.
  H = sections::ReadInvoluteHubData(Params);
  // A designation that makes no outline (fewer than 2 teeth, no diameter, circles that miss)
  // leaves the end to the carrier bore, visited next.
  Space = sections::InvoluteHubSpace(H);
  if (Space) {
    RunHubFeature(RightMerge::Counted, [this] { return DrawEndFigure(); });
  } else {
    Context.SkipFlag = 0;
  }
  CopyBack();
}

HostRef TKeiwellEIntView::DrawEndFigure() {
  return sections::DrawInvoluteHubOutline(H, *Space, Config.SimpleDraw);
}

}  // namespace views
