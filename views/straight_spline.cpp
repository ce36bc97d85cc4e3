// Straight-sided spline views: the shaft's replacing-feature steps with its carrier's full
// circle as detail and a counted right-view step that leaves the detail unclipped, and the hub's
// bore steps.
#include "views/straight_spline.h"

namespace views {

using namespace host;

// ---- TKeiwellPOutView -------------------------------------------------------------------------

TKeiwellPOutView::TKeiwellPOutView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  // The stretch the spline lies on, as the section places it (the cylinder's word 0 is unused).
  if (carrier != nullptr) CarrierLength = carrier->X2 - carrier->X1;
  D = CarrierParams[1].AsReal();
  Length = Params[0].AsReal();
  Series = Params[2].AsInteger();
  EndCode = Params[3].AsInteger();
  ProfileKind = static_cast<uint8_t>(Params[5].AsInteger());
  Row.DB = D;
  sections::ReadStraightSplineByDB(Series, D, Row);
  D = Row.DB;

  Context.SkipFlag = 1;
  KeepMaxDiameter(D);
  const bool reaches = sections::SplineReachesFacingEnd(EndCode, Length, *Element, LeftView());
  // Data that make no splined outline (no row matched) leave the end to the carrier's circle.
  if (reaches) Figure = sections::BuildShaftSpline(sections::ShaftData(D, ProfileKind, Row));
  if (!Figure) {
    Context.SkipFlag = 0;
  } else if (LeftView()) {
    AddToLeftView(ViewContour::Outer, [this] { return FigureKeepingDetail(); });
  } else {
    AddToRightView();
  }
  CopyBack();
}

HostRef TKeiwellPOutView::DrawEndFigure() {
  const GroupRef outline = sections::DrawSplineFigure(*Figure, Config.SimpleDraw);
  // Made after the outline: the carrier's full circle, where the spline's own element is at
  // least as long as the spline.
  MakeDetail();
  if (Element->X2 - Element->X1 >= Length) AddDetail(Circle(0, 0, D / 2, linestyle::kMain));
  return outline;
}

HostRef TKeiwellPOutView::FigureKeepingDetail() {
  const HostRef outline = DrawEndFigure();
  // A spline as long as its carrier leaves no plain part of the carrier to show the circle.
  if (HasDetail() && Length >= CarrierLength) {
    DeleteObj(Detail);
    Detail = 0;
  }
  return outline;
}

void TKeiwellPOutView::AddToRightView() {
  const GroupRef a = NewGroup(0);
  EndGroup();
  AddObjGroup(a, DrawEndFigure());
  // The detail stays out of the scratch group: the clip does not cut the carrier's circle.
  ClearGroup(Context.RightScratch);
  AddObjGroup(Context.RightScratch, a);
  if (HasDetail() && Length >= CarrierLength) {
    DeleteObj(Detail);
    Detail = 0;
  }
  ClearCounted(Context.RightScratch, Context.RightClip, a, ClearMode(ViewContour::Outer));
  AddObjGroup(Context.RightResult, a);
  if (HasDetail()) AddObjGroup(Context.RightResult, Detail);
}

// ---- TKeiwellPIntView -------------------------------------------------------------------------

TKeiwellPIntView::TKeiwellPIntView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  Series = Params[0].AsInteger();
  d = CarrierParams[1].AsReal();
  sections::ReadStraightSplineByDM(Series, d, Row);
  Figure = sections::BuildHubSpline(Row.Z, Row.DM, Row.DB, Row.B, Row.F, Row.R);
  if (Figure) {
    RunHubFeature(RightMerge::Counted, [this] { return DrawEndFigure(); });
  } else {
    // Without a matching row the carrier bore, visited next, draws its own circle.
    Context.SkipFlag = 0;
  }
  CopyBack();
}

HostRef TKeiwellPIntView::DrawEndFigure() {
  return sections::DrawSplineFigure(*Figure, Config.SimpleDraw);
}

}  // namespace views
