// The flat view: a replacing feature merged with the counted right-view step; the carrier's
// whole circle with the chord of each flat.
#include "views/flat.h"

#include "host/geometry.h"

namespace views {

using namespace host;

namespace {

constexpr uint8_t kRunsOutLeft = 2;
constexpr uint8_t kRunsOutRight = 1;

}  // namespace

TLiskaView::TLiskaView(TViewContext& context, TGenerateConfig config, const core::ElementNode& node,
                       const TShaftElement* carrier)
    : TViewFrame(context, config, *core::ElementOf(&node)), Node(&node) {
  ParseCarrier(carrier);
  // Stored as a byte: a code beyond it wraps, as the record's field does.
  EndCode = static_cast<uint8_t>(Params[1].AsInteger());
  Distance = Params[2].AsReal();
  Depth = Params[4].AsReal();
  FlatKind = Params[8].AsInteger();
  D = CarrierParams[1].AsReal();
  // A flat away from the end is not seen there: the view does nothing at all, not even write
  // the context back.
  if (Distance != 0.0) return;
  const bool reaches = LeftView() ? EndCode == kRunsOutLeft : EndCode == kRunsOutRight;
  RunReplacingFeature(ViewContour::Outer, D, reaches, RightMerge::Counted,
                      [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TLiskaView::DrawEndFigure() {
  const GroupRef outline = NewGroup(/*temporary=*/0);
  int count = 0;
  double xs[2], ys[2];
  IntersectCirLin(0, 0, D / 2, 0, D / 2 - Depth, /*a=*/0, count, xs, ys);
  const double x0 = xs[0], y0 = ys[0];
  // Seen from the end, the shoulder where the flat ends shows the full circle behind the chord.
  Circle(0, 0, D / 2, linestyle::kMain);
  // A depth outside (0, D) gives no chord: the line misses or only touches the circle.
  if (count == 2) {
    if (FlatKind == 1 || FlatKind == 3) LineSeg(x0, y0, -x0, y0, linestyle::kMain);
    if (FlatKind == 2 || FlatKind == 3) LineSeg(x0, -y0, -x0, -y0, linestyle::kMain);
  }
  EndGroup();
  return outline;
}

}  // namespace views
