// The view frame: context copy, parsing, bookkeeping, the skip-flag roles and the merge steps
// that remove hidden outlines by clearing regions.
#include "views/view_frame.h"

#include "core/trelvo_researcher.h"
#include "sections/section_frame.h"
#include "views/clip_outline.h"

namespace views {

using namespace host;

namespace {

// Objects of every type, at most this many per count (the counts are 16-bit).
constexpr uint16_t kCountedStepMaximum = 5000;

}  // namespace

int32_t ClearMode(ViewContour contour) {
  switch (contour) {
    case ViewContour::Outer:
      return 1;
    case ViewContour::Bore:
      return 0;
  }
  return 1;
}

void DeleteClipHelperLoops(GroupRef clip) {
  sections::DeleteContoursOf(clip);
}

void EndViewWalks(TViewContext& context) {
  DeleteClipHelperLoops(context.RightClip);
  DeleteClipHelperLoops(context.RightBoreClip);
}

TViewFrame::TViewFrame(TViewContext& context, const TGenerateConfig& config,
                       const TShaftElement& element)
    : Context(context), Config(config), Element(&element), caller_(context) {
  Params = core::ParseParamText(element.ParamText, core::kParamLimit);
}

void TViewFrame::ParseCarrier(const TShaftElement* carrier) {
  carrierMissing_ = carrier == nullptr;
  if (carrier != nullptr) CarrierParams = core::ParseParamText(carrier->ParamText);
}

void TViewFrame::CopyBack() {
  caller_ = Context;
}

void TViewFrame::KeepMaxDiameter(double diameter) {
  double& max = LeftView() ? Context.MaxDiameterLeft : Context.MaxDiameterRight;
  if (diameter > max) max = diameter;
}

void TViewFrame::MakeDetail() {
  Detail = NewGroup(/*temporary=*/0);
  EndGroup();
}

void TViewFrame::AddDetail(HostRef object) {
  if (Detail == 0) MakeDetail();
  if (object != 0) AddObjGroup(Detail, object);
}

bool TViewFrame::HasDetail() const {
  return Detail != 0 && ExistGroupObj(Detail) != 0;
}

GroupRef TViewFrame::OutlineGroup(const DrawEndFigureFn& draw) {
  const GroupRef outline = NewGroup(/*temporary=*/0);
  EndGroup();
  const HostRef figure = draw();
  if (figure != 0) AddObjGroup(outline, figure);
  return outline;
}

// ---- left view ------------------------------------------------------------------------------

void TViewFrame::AddToLeftView(ViewContour contour, const DrawEndFigureFn& draw) {
  const bool outer = contour == ViewContour::Outer;
  const GroupRef visible = outer ? Context.LeftVisible : Context.LeftBoreVisible;
  const GroupRef result = outer ? Context.LeftResult : Context.LeftBoreResult;

  const GroupRef outline = OutlineGroup(draw);
  // A nearer outline hides what lies inside it; a nearer bore shows only what lies inside it.
  tvClearRegion(visible, outline, ClearMode(contour));
  AddObjGroup(result, visible);
  AddObjGroup(result, outline);
  if (HasDetail()) AddObjGroup(result, Detail);
  ClearGroup(visible);
  AddObjGroup(visible, result);
  if (HasDetail()) AddObjGroup(visible, Detail);
}

// ---- right view -----------------------------------------------------------------------------

void TViewFrame::AddToRightView(ViewContour contour, RightMerge merge,
                                const DrawEndFigureFn& draw) {
  const bool outer = contour == ViewContour::Outer;
  const GroupRef scratch = outer ? Context.RightScratch : Context.RightBoreScratch;
  const GroupRef clip = outer ? Context.RightClip : Context.RightBoreClip;
  const GroupRef result = outer ? Context.RightResult : Context.RightBoreResult;
  switch (merge) {
    case RightMerge::Plain:
      MergeRight(scratch, clip, result, ClearMode(contour), draw);
      return;
    case RightMerge::Counted:
      MergeRightCounted(scratch, clip, result, ClearMode(contour), draw);
      return;
  }
}

void TViewFrame::AddToView(ViewContour contour, RightMerge merge, const DrawEndFigureFn& draw) {
  if (LeftView()) {
    AddToLeftView(contour, draw);
  } else {
    AddToRightView(contour, merge, draw);
  }
}

void TViewFrame::MergeRight(GroupRef scratch, GroupRef clip, GroupRef result, int32_t mode,
                            const DrawEndFigureFn& draw) {
  const GroupRef outline = OutlineGroup(draw);
  ClearGroup(scratch);
  AddObjGroup(scratch, outline);
  if (HasDetail()) AddObjGroup(scratch, Detail);
  TClipOutline clipOutline(clip, outline);
  tvClearRegion(scratch, clip, mode);
  // Nothing of the figure is left: it lies wholly behind the nearer ones; the clip stays.
  if (ExistGroupObj(scratch) == 0) return;
  clipOutline.Update(mode);
  AddObjGroup(result, outline);
  if (HasDetail()) AddObjGroup(result, Detail);
}

void TViewFrame::MergeRightCounted(GroupRef scratch, GroupRef clip, GroupRef result, int32_t mode,
                                   const DrawEndFigureFn& draw) {
  const GroupRef outline = OutlineGroup(draw);
  ClearGroup(scratch);
  AddObjGroup(scratch, outline);
  if (HasDetail()) AddObjGroup(scratch, Detail);
  ClearCounted(scratch, clip, outline, mode);
  // A partly hidden figure joins the result all the same.
  AddObjGroup(result, outline);
  if (HasDetail()) AddObjGroup(result, Detail);
}

void TViewFrame::ClearCounted(GroupRef scratch, GroupRef clip, GroupRef outline, int32_t mode) {
  core::TTrelvoObjResearcher researcher;
  const uint16_t before = researcher.Collect(/*kind=*/0, kCountedStepMaximum, outline);
  TClipOutline clipOutline(clip, outline);
  tvClearRegion(scratch, clip, mode);
  const uint16_t after = researcher.Collect(/*kind=*/0, kCountedStepMaximum, outline);
  // A figure that lost objects to the clearing is partly hidden: the clip outline stays that of
  // the nearer figures.
  if (after >= before) clipOutline.Update(mode);
}

// ---- ring slots -----------------------------------------------------------------------------

void TViewFrame::AddRingSlotToLeftView(const DrawEndFigureFn& draw) {
  draw();
  // Not cleared and not yet visible: the carrier, visited next, must not clear the slot; it
  // joins LeftVisible with the rest of the result at the next outer figure.
  if (HasDetail()) AddObjGroup(Context.LeftResult, Detail);
}

void TViewFrame::AddRingSlotToRightView(const DrawEndFigureFn& draw) {
  draw();
  ClearGroup(Context.RightScratch);
  if (HasDetail()) AddObjGroup(Context.RightScratch, Detail);
  tvClearRegion(Context.RightScratch, Context.RightClip, /*mode=*/1);
  if (Detail != 0) AddObjGroup(Context.RightResult, Detail);
}

// ---- the skip flag's roles ------------------------------------------------------------------

bool TViewFrame::BoreHidden() const {
  return !LeftView() && Context.BoreVisibility == 2;
}

void TViewFrame::RunPlainView(ViewContour contour, double diameter, RightMerge merge,
                              const DrawEndFigureFn& draw) {
  const bool outer = contour == ViewContour::Outer;
  if (outer) KeepMaxDiameter(diameter);
  if (Context.SkipFlag == 0 && (outer || !BoreHidden())) AddToView(contour, merge, draw);
  Context.SkipFlag = 0;
}

void TViewFrame::RunPlainBoreViewWithoutFigure() {
  Context.SkipFlag = 0;
}

void TViewFrame::RunReplacingFeature(ViewContour contour, double carrierDiameter,
                                     bool reachesFacingEnd, RightMerge merge,
                                     const DrawEndFigureFn& draw) {
  if (carrierMissing_) return;
  const bool outer = contour == ViewContour::Outer;
  Context.SkipFlag = 1;
  if (outer) KeepMaxDiameter(carrierDiameter);
  if (reachesFacingEnd && (outer || !BoreHidden())) {
    AddToView(contour, merge, draw);
  } else {
    Context.SkipFlag = 0;
  }
}

void TViewFrame::RunHubFeature(RightMerge merge, const DrawEndFigureFn& draw) {
  if (carrierMissing_) return;
  Context.SkipFlag = 1;
  if (!BoreHidden()) AddToView(ViewContour::Bore, merge, draw);
}

void TViewFrame::RunRingSlot(bool onFacingEnd, const DrawEndFigureFn& draw) {
  if (!onFacingEnd) return;
  if (LeftView()) {
    AddRingSlotToLeftView(draw);
  } else {
    AddRingSlotToRightView(draw);
  }
}

}  // namespace views
