// The hub-keyway view: the hub keyway's table row as its section reads it, the notch outline from
// the bore up to its far face with rounded corners, and the bore arc around the rest, as one
// outline group.
#include "views/hub_keyway.h"

#include "host/geometry.h"
#include "sections/keyway.h"

namespace views {

using namespace host;

TSponIntView::TSponIntView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  D = CarrierParams[1].AsReal();
  // The width as a number: a fractional width keeps its fraction (no detour through a text form
  // written with a decimal comma).
  b = Params[0].AsReal();
  ReadStandardTable();
  // A size with no table row has no notch, and a keyway wider than the bore meets no bore wall:
  // either way no figure, so the keyway leaves the skip flag as it found it and the carrier bore,
  // visited next, draws its own circle.
  if (RowFound && FindWallHeight())
    RunHubFeature(RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

void TSponIntView::ReadStandardTable() {
  // The section's lookup, with the bore's diameter all along: on a bore the depth modes agree.
  sections::TKeywayCarrier bore;
  bore.Ds = bore.De = bore.D = bore.Dm = D;
  sections::TKeyway key;
  key.b = b;
  sections::ReadKeywayTable(Element->Kind, sections::kDepthAlongNormal, bore, key);
  b = key.b;
  T1 = key.t;
  R = key.R;
  RowFound = key.RowFound;
}

bool TSponIntView::FindWallHeight() {
  // Where the keyway's left side meets the bore: the vertical line's first point is the upper.
  int count = 0;
  double xs[2], ys[2];
  IntersectCirLin(0, 0, D / 2, -b / 2, 0, /*a=*/90, count, xs, ys);
  WallY = ys[0];
  return count > 0;
}

HostRef TSponIntView::DrawEndFigure() {
  const double y0 = WallY;
  const double top = D / 2 + T1;

  const GroupRef outline = NewGroup(/*temporary=*/0);
  LineSeg(-b / 2, y0, -b / 2, top - R, linestyle::kMain);
  // The corners; a radius of 0 (no row) leaves square corners and no degenerate arc.
  if (R != 0) {
    ArcByPoint(-b / 2 + R, top - R, R, -b / 2, top - R, -b / 2 + R, top, /*direction=*/-1,
               linestyle::kMain);
  }
  LineSeg(-b / 2 + R, top, b / 2 - R, top, linestyle::kMain);
  if (R != 0) {
    ArcByPoint(b / 2 - R, top - R, R, b / 2 - R, top, b / 2, top - R, /*direction=*/-1,
               linestyle::kMain);
  }
  LineSeg(b / 2, top - R, b / 2, y0, linestyle::kMain);
  EndGroup();
  // The bore around the lower side, from the notch's right side back to its left side.
  AddObjGroup(outline,
              ArcByPoint(0, 0, D / 2, b / 2, y0, -b / 2, y0, /*direction=*/-1, linestyle::kMain));
  return outline;
}

}  // namespace views
