// The cylinder views: words, edge circle and the plain view's steps on the frame.
#include "views/cylinder.h"

#include <cmath>

#include "host/geometry.h"
#include "sections/section_frame.h"

namespace views {

using namespace host;

namespace {

// Takes four consecutive words starting at first: length, angle, edge kind, radius. With first = 2
// that is words 2 to 5, with first = 7 words 7 to 10; word 6 belongs to neither end.
TCylinderEnd ReadEnd(const core::TParamValues& params, int first) {
  TCylinderEnd end;
  end.ChamferLength = params[first].AsReal();
  end.ChamferAngle = params[first + 1].AsReal();
  end.EdgeKind = params[first + 2].AsInteger();
  end.FilletRadius = params[first + 3].AsReal();
  return end;
}

}  // namespace

// The edge kind alone decides which size counts, so a fillet radius left in a chamfer's words is
// ignored. For d = 40 and a chamfer of 2 at 45 degrees the offset is 2: radius 18 inward, 22
// outward.
std::optional<double> EdgeCircleRadius(double d, const TCylinderEnd& end, int toward) {
  double offset = 0.0;
  if (end.EdgeKind == 0 && end.ChamferLength != 0.0) {
    offset = end.ChamferLength * TanD(end.ChamferAngle);
  } else if (end.EdgeKind == 1 && end.FilletRadius != 0.0) {
    offset = end.FilletRadius;
  } else {
    return std::nullopt;
  }
  const double r = d / 2 + toward * offset;
  // The finite test also stops NaN, which would pass the comparison with 0. A 6 at 45 degrees
  // chamfer inward on d = 10 gives 5 - 6 = -1, so no circle.
  if (!std::isfinite(r) || r <= 0.0) return std::nullopt;
  return r;
}

void AddEdgeCircle(TViewFrame& frame, double d, const TCylinderEnd& end, int toward) {
  if (const auto r = EdgeCircleRadius(d, end, toward)) {
    frame.AddDetail(Circle(0, 0, *r, linestyle::kMain));
  }
}

std::optional<double> ChamferCircleRadius(double d, double length, double angle, int toward) {
  // The angle is tested here because EdgeCircleRadius checks only the length: at angle 0 it would
  // return d / 2, a second circle on top of the outline.
  if (length == 0.0 || angle == 0.0) return std::nullopt;
  TCylinderEnd end;
  end.EdgeKind = 0;  // a chamfer
  end.ChamferLength = length;
  end.ChamferAngle = angle;
  return EdgeCircleRadius(d, end, toward);
}

void AddChamferCircle(TViewFrame& frame, double d, double length, double angle, int toward) {
  if (const auto r = ChamferCircleRadius(d, length, angle, toward)) {
    frame.AddDetail(Circle(0, 0, *r, linestyle::kMain));
  }
}

TCylinderWords ReadCylinderWords(const core::TParamValues& params) {
  TCylinderWords words;
  words.D = params[1].AsReal();
  words.Left = ReadEnd(params, 2);
  words.Right = ReadEnd(params, 7);
  return words;
}

HostRef DrawCylinderFigure(TViewFrame& frame, const TCylinderWords& words, int toward) {
  // No diameter, no figure: not even the edge circle, which a bore's chamfer would put around it.
  if (!sections::MakesFigure(words.D)) return 0;
  frame.MakeDetail();
  // Only the end turned to the viewer contributes an edge circle; the far end's words have no
  // effect on the figure.
  const TCylinderEnd& facing = frame.LeftView() ? words.Left : words.Right;
  AddEdgeCircle(frame, words.D, facing, toward);
  return Circle(0, 0, words.D / 2, linestyle::kMain);
}

TCylinderOutView::TCylinderOutView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element)
    : TViewFrame(context, config, element), Words(ReadCylinderWords(Params)) {
  // Words is filled in the initialiser list, before this call, because the callback draws from it.
  RunPlainView(ViewContour::Outer, Words.D, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TCylinderOutView::DrawEndFigure() {
  return DrawCylinderFigure(*this, Words, kInward);
}

TCylinderIntView::TCylinderIntView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element)
    : TViewFrame(context, config, element), Words(ReadCylinderWords(Params)) {
  // The bore passes 0 as diameter; its real size reaches the drawing only through Words.
  RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TCylinderIntView::DrawEndFigure() {
  return DrawCylinderFigure(*this, Words, kOutward);
}

}  // namespace views
