// The section frame every section class shares: the object's data, the outer protocol (the first
// outer element of a cut opens the section and later ones join it) in its four frame variants,
// and the inner protocol (inner elements draw into the open section and rebuild its hatch).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/param_text.h"
#include "core/records.h"
#include "core/section_line.h"
#include "core/settings.h"
#include "host/api.h"
#include "host/curves.h"

namespace sections {

using core::TGenerateConfig;
using core::TParamValues;
using core::TSectionLineParam;
using core::TShaftElement;
using host::GroupRef;
using host::HostRef;

// A cut at x lies inside the open range lo < x < hi.
inline bool Inside(double lo, double x, double hi) {
  return lo < x && x < hi;
}

// A bore's re-hatch point lies this far outside the circle it drew, in the material around it.
inline constexpr double kBoreHatchOffset = 0.5;

// How an outer class opens or takes over the frame of its cut.
enum class OuterFrame : uint8_t {
  // Opens the section, or takes over a frame that a ring slot opened (FrameOpen).
  Standard,
  // As Standard, and records at the end of Draw that a feature frame stands at FrameX, so that a
  // ring slot of the same cut draws into it (FrameDrawn).
  Feature,
  // Always a sheet view and a scale of its own, always a new hatch, never takes an earlier
  // section in (squares, hexagons).
  OwnView,
  // Opens the frame for the carrier visited after it (FrameOpen) or draws into a feature frame
  // already drawn (FrameDrawn); no designation, no axis lines, leaves OuterDrawn, CentreX and the
  // running X alone (end-face ring slots).
  RingSlot,
};

// Where a hatch is made, for HatchOuter: a new hatch has its pattern origin at (0, newOriginY) and
// covers the face holding newPoint; a re-hatch (the cut was hatched before) keeps the old hatch's
// style, angle and step, moves its origin to (0, reOriginY) and covers the faces of rePoints.
struct HatchPlan {
  double newOriginY = 0.0;
  host::geom::Pt newPoint{0.0, 0.0};
  double reOriginY = 0.0;
  std::vector<host::geom::Pt> rePoints;
};

// The sizes an outer class gives the frame: where the section goes (view origin, matrix, row
// pitch) and how large its axis lines and designation height are. Most classes use one size.
struct SectionSize {
  double place = 0.0;
  double mark = 0.0;
  // The designation's height when it differs from the axis lines' size; below 0: the mark.
  double designation = -1.0;
  static SectionSize Of(double size) { return {size, size}; }
};

// The data of every section object: copies of the cut's record and the settings, the element,
// its parsed words, and what it drew. The object works on its copy Line and writes it back into
// the caller's record at the end of its constructor (WriteBack), also when it drew nothing.
class TSection {
 public:
  TSection(const TSection&) = delete;
  TSection& operator=(const TSection&) = delete;

 protected:
  // Copies the record and the settings and parses the element's parameter text into Params.
  TSection(TSectionLineParam& line, const TGenerateConfig& config, const TShaftElement* element,
           const TShaftElement* carrier = nullptr);
  ~TSection() = default;

  // Parses the carrier's parameter text into CarrierParams (features).
  void ParseCarrier();
  // Copies Line back into the caller's record.
  void WriteBack() { caller_ = Line; }
  bool NewViewMode() const { return Config.CreateNewView == 1; }
  bool MacroMode() const { return Config.UnitElemSectionsToMacro == 1; }
  // Makes the cut's sheet view (or the main view) current, by its view number.
  static void OpenViewOf(host::ViewRef view);
  // A hatch made afresh from the settings over the face of the contour group at point, its
  // pattern origin at (0, originY); it becomes Line.HatchObj (whatever that held is left to the
  // caller) and joins OwnGroup with the boundary contours it was made from, so that they go
  // with the result.
  void NewHatch(double originY, host::geom::Pt point);
  // Replaces Line.HatchObj by one of the same block over the faces of the contour group at the
  // points: the old hatch's boundary contours are deleted with it, the new ones join OwnGroup.
  void RemakeHatch(host::HatchBlock block, const std::vector<host::geom::Pt>& points);

  // A word of Params as a real or an integer; a word that is no number ends the call
  // (core::ConversionError).
  double Real(int word) const { return Params[static_cast<size_t>(word)].AsReal(); }
  int32_t Integer(int word) const { return Params[static_cast<size_t>(word)].AsInteger(); }
  double CarrierReal(int word) const { return CarrierParams[static_cast<size_t>(word)].AsReal(); }
  int32_t CarrierInteger(int word) const {
    return CarrierParams[static_cast<size_t>(word)].AsInteger();
  }

  TSectionLineParam Line;
  TGenerateConfig Config;
  const TShaftElement* Element;
  const TShaftElement* Carrier;
  TParamValues Params;
  TParamValues CarrierParams;
  GroupRef OwnGroup = 0;  // everything this element drew for the cut
  int32_t Drawn = 0;      // 1 once Draw has started; gates the join

 private:
  TSectionLineParam& caller_;
};

// The outer protocol. A class's constructor converts its words, then runs its Compute, which
// calls ReadMainViewScale, returns when Line.OuterDrawn is 1 or the cut misses its range, works
// out its geometry and calls DrawAndAdvance; the constructor ends with Finish.
class TOuterSection : public TSection {
 protected:
  TOuterSection(TSectionLineParam& line, const TGenerateConfig& config,
                const TShaftElement* element, const TShaftElement* carrier, double& runningX,
                OuterFrame frame);
  ~TOuterSection() = default;

  // The main view's scale into MainViewScale (1.0 when the main view cannot be read).
  void ReadMainViewScale();
  // Draw, then OuterDrawn := 1 and the running X moved on by the row pitch 1.5 x size x Scale
  // (divided by the main view scale in new-view mode); sets CentreX.
  void DrawAndAdvance(SectionSize size);
  // The frame's Draw: place or sheet view, scale, contour group, own group, outline, hatch,
  // designation and axis lines, as the frame variant says.
  void Draw(SectionSize size);
  // The outer join when Drawn, then the running X and Line written back.
  void Finish();

  // What the class draws: one host object or a group, centred at (0, 0).
  virtual HostRef DrawOutline() = 0;
  // The hatch of the cut when Hatch is 1; classes call HatchOuter (or their own rule).
  virtual void DrawHatch() = 0;
  // Circles of the class's own after the axis lines (pitch circles); none by default.
  virtual void DrawAfterAxes() {}

  // The standard hatch: new or rebuilt after a ring slot hatched the cut first; the hatch joins
  // OwnGroup and becomes Line.HatchObj.
  void HatchOuter(const HatchPlan& plan);
  // The cylinder's plan for a circle of diameter d: origin d/2 - 0.1, re-hatch points
  // (0, d/2 - 0.01) and (0, 0).
  static HatchPlan CircleHatchPlan(double d);
  // The designation above the section: the line's text items, "-", the items again and, when a
  // scale was asked, " (" + ScaleText + ")"; centred, 1.3 x size / 2 above the centre.
  void DrawDesignation(double size);

  OuterFrame Frame;
  double RunningX;               // copy of the run's running X, written back by Finish
  HostRef OwnMacro = 0;          // the macro made by the outer join (macro mode)
  host::ViewBlock ViewParams{};  // the main view's block
  double MainViewScale = 1.0;

 private:
  // The section scale in new-view mode: the main view's, the ring slot's, or the dialog's.
  double SectionScale();
  // Draw step 2 or 3: the sheet view or the place in the row, and the matrix pushed for it.
  void OpenPlace(SectionSize size);
  void ClosePlace();
  // The frame flag that says an earlier outer element of the cut left a frame to take over.
  bool TakesOverFrame() const;

  double& callerRunningX_;
};

// The inner protocol. A class's constructor converts its words, then runs its Compute, which
// returns unless SectionOpen(), works out its diameter by its zones and calls DrawInner for the
// first zone that holds; the constructor ends with Finish.
class TInnerSection : public TSection {
 protected:
  TInnerSection(TSectionLineParam& line, const TGenerateConfig& config,
                const TShaftElement* element, const TShaftElement* carrier = nullptr);
  ~TInnerSection() = default;

  // An inner element draws only into a section that an outer element opened for this cut and
  // only when no inner element has drawn into it yet. Without an open section it would draw at
  // CentreX 0 into no group, so it draws nothing.
  bool SectionOpen() const;
  // Draw, then InnerDrawn := 1.
  void DrawInner();
  // Into the section's view or at CentreX: the outline into the contour group and OwnGroup, and
  // the hatch when Hatch is 1.
  void Draw();
  // The inner join when Drawn, then Line written back.
  void Finish();

  virtual HostRef DrawOutline() = 0;
  // Classes call Rehatch with their hatch point (or make their own hatch).
  virtual void DrawHatch() = 0;
  // Rebuilds the cut's hatch over the face at point (and at the old origin when a ring slot
  // opened the frame), so that the material around the inner outline stays hatched and the
  // inside does not. Nothing when the cut has no hatch.
  void Rehatch(host::geom::Pt point);
};

// ---- shared outline builders (sections and end views) ------------------------------------

// The axis cross of a figure of that size: two style-3 segments of length 1.1 x size through
// (0, 0); both added to group.
void DrawAxisCross(double size, GroupRef group);
// A main-line circle of diameter d about (0, 0).
HostRef CircleOutline(double d);
// A circle of radius r about (0, 0) in the style, or nothing (0) when r is not above 0: data that
// give a circle no size draw none.
HostRef CircleOfSize(double r, int32_t style);
// Whether a figure of that size (a diameter, a polygon's size) is one at all: data that give it no
// size above 0 (a missing word reads as 0) make no figure, and the element then draws nothing.
inline bool MakesFigure(double size) {
  return size > 0.0;
}

// Deletes the contour objects a group holds (the never-drawn loops a hatch or a clip was made
// from), leaving its other members and the group itself.
void DeleteContoursOf(GroupRef group);

// Pushes the exact inverse of the shaft's system (as the generator pushed it, T(X, Y) R(angle)),
// so that what follows is drawn in the current view's own system; PopShaftInverse undoes it.
void PushShaftInverse(const core::TShaftParam& shaft);
void PopShaftInverse();

// The name of a cut's sheet view: designation, "-", designation, cut to the 127 bytes (and the
// NUL) of the view block's name field without splitting a character.
void SetViewName(host::ViewBlock& block, const std::string& name);

}  // namespace sections
