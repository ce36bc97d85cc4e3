// The view frame shared by every end-view class: the object's data, the construction steps, the
// max-diameter bookkeeping, the skip flag's four roles and the steps that merge a figure into the
// left or the right view (plain, counted and ring-slot forms).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/kinds.h"
#include "core/param_text.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/view_context.h"
#include "host/api.h"

namespace views {

using core::TGenerateConfig;
using core::TShaftElement;
using core::TViewContext;
using host::GroupRef;
using host::HostRef;

// Which contour's groups a merge step works on.
enum class ViewContour : uint8_t {
  Outer,  // LeftVisible / LeftResult, RightScratch / RightClip / RightResult; clears inside
  Bore,   // the Bore counterparts; clears outside
};

// How a figure joins the right view.
enum class RightMerge : uint8_t {
  Plain,    // AddToRightView: a figure that keeps something becomes the clip outline
  Counted,  // the counted step: only a figure that lost no object becomes the clip outline
};

// Draws the element's end figure and returns its outline (an object or a group; 0 for none).
// Called exactly once by a merge step, after the detail group may have been made.
using DrawEndFigureFn = std::function<HostRef()>;

// The data every view object holds, in the order of the classes, and the steps they share. A
// view class derives from it, draws in its constructor and calls CopyBack last; nothing is
// virtual. The frame's steps use only the groups of the running side.
class TViewFrame {
 public:
  // Steps 1 and 2: copies the caller's context and the settings, parses the element's text.
  TViewFrame(TViewContext& context, const TGenerateConfig& config, const TShaftElement& element);
  TViewFrame(const TViewFrame&) = delete;
  TViewFrame& operator=(const TViewFrame&) = delete;

  // A feature view also parses its carrier element's text. nullptr parses nothing: the feature
  // hangs at the top level of its tree, has no carrier's figure to draw or replace, and its
  // feature role then does nothing at all (draws nothing, leaves the skip flag as it was).
  void ParseCarrier(const TShaftElement* carrier);

  // Step 8: the context goes back whole over the caller's record.
  void CopyBack();

  // The left view faces the elements' start ends, the right view their end ends.
  bool LeftView() const { return Context.Side == 0; }

  // The max-diameter bookkeeping of the running side: a strictly greater diameter is stored.
  void KeepMaxDiameter(double diameter);

  // The detail group: an empty group, made before anything is drawn.
  void MakeDetail();
  // Adds an object to the detail group (made on first use when the class forgot to).
  void AddDetail(HostRef object);
  // True while the detail group exists and holds something.
  bool HasDetail() const;

  // ---- the merge steps --------------------------------------------------------------------

  // AddToLeftView for the contour: the new outline clears what it hides of the figures so far.
  void AddToLeftView(ViewContour contour, const DrawEndFigureFn& draw);
  // AddToRightView or the counted step for the contour: the figure is clipped by the outline of
  // the nearer figures that stayed visible.
  void AddToRightView(ViewContour contour, RightMerge merge, const DrawEndFigureFn& draw);
  // The merge step of the running side.
  void AddToView(ViewContour contour, RightMerge merge, const DrawEndFigureFn& draw);

  // The counted step's clearing, the figure's outline and what it hides already in scratch:
  // scratch is cleared by the clip outline of the nearer figures, and the outline becomes the
  // clip outline only when it lost no object to the clearing.
  void ClearCounted(GroupRef scratch, GroupRef clip, GroupRef outline, int32_t mode);

  // The ring-slot merge (a figure of detail only, drawn on the end face): left, the detail joins
  // the result uncleared; right, it is cleared by the clip outline and joins the result.
  void AddRingSlotToLeftView(const DrawEndFigureFn& draw);
  void AddRingSlotToRightView(const DrawEndFigureFn& draw);

  // ---- the skip flag's four roles (steps 5 to 7 of the frame or their replacements) ----------

  // Plain view: bookkeeping (outer contour: diameter; bores keep none), the merge step unless the
  // skip flag is set (right-view bores also need BoreVisibility not 2), then SkipFlag := 0.
  void RunPlainView(ViewContour contour, double diameter, RightMerge merge,
                    const DrawEndFigureFn& draw);
  // A plain bore view whose data make no figure: nothing is merged, and the skip flag is cleared
  // as after a drawn one.
  void RunPlainBoreViewWithoutFigure();
  // Replacing feature view: SkipFlag := 1; outer features keep the carrier's diameter; when the
  // feature reaches the facing end the combined figure is merged and the flag stays 1 (the
  // carrier then draws nothing), else SkipFlag := 0 and nothing is drawn.
  void RunReplacingFeature(ViewContour contour, double carrierDiameter, bool reachesFacingEnd,
                           RightMerge merge, const DrawEndFigureFn& draw);
  // Hub feature view: SkipFlag := 1 and the figure replaces the carrier bore, always in the left
  // view, in the right view unless BoreVisibility is 2.
  void RunHubFeature(RightMerge merge, const DrawEndFigureFn& draw);
  // Ring-slot view: neither reads nor writes the skip flag and keeps no diameter; draws only when
  // the slot lies on the facing end face.
  void RunRingSlot(bool onFacingEnd, const DrawEndFigureFn& draw);

  TViewContext Context;    // the caller's context, copied in first and back last
  TGenerateConfig Config;  // the settings, by value
  const TShaftElement* Element;
  core::TParamValues Params;         // the element's words, limit 20
  core::TParamValues CarrierParams;  // the carrier element's words (feature views)
  GroupRef Detail = 0;               // the figure's detail group, 0 when the class makes none

 private:
  // A new empty group with the figure's outline in it.
  static GroupRef OutlineGroup(const DrawEndFigureFn& draw);
  void MergeRight(GroupRef scratch, GroupRef clip, GroupRef result, int32_t mode,
                  const DrawEndFigureFn& draw);
  void MergeRightCounted(GroupRef scratch, GroupRef clip, GroupRef result, int32_t mode,
                         const DrawEndFigureFn& draw);
  bool BoreHidden() const;

  TViewContext& caller_;
  bool carrierMissing_ = false;  // ParseCarrier was given no carrier
};

// The right view keeps the untrimmed outline of a figure that was only partly hidden as a helper
// loop (a contour) in its clip group (views/clip_outline.h). Helper loops are never drawn; this
// deletes the ones the clip group holds, leaving its other members and the group itself.
void DeleteClipHelperLoops(GroupRef clip);

// Once both walks of an end view are over: the right view's helper loops go
// (core::RegisterViewWalkEnd).
void EndViewWalks(TViewContext& context);

// The host's clear mode of a contour: 1 clears inside the region (outer contour), 0 outside it
// (bores, seen only through the nearer opening).
int32_t ClearMode(ViewContour contour);

}  // namespace views
