// End views of the outer cylinder (outer kind 1) and the cylindrical bore (inner kind 1): the
// outline circle and the edge circle of the facing end's chamfer or fillet.
#pragma once

#include <cstdint>
#include <optional>

#include "views/view_frame.h"

namespace views {

// One end of a cylinder as its words give it.
struct TCylinderEnd {
  double ChamferLength = 0.0;  // c
  double ChamferAngle = 0.0;   // a, degrees
  int32_t EdgeKind = 0;        // 0 chamfer, 1 fillet, anything else no edge
  double FilletRadius = 0.0;   // r
};

// The side of its diameter an edge circle lies on: inside an outer element's outline, outside a
// bore's opening (and for a ring slot's wall chamfers, away from the slot's middle).
inline constexpr int kInward = -1;
inline constexpr int kOutward = 1;

// The radius of the edge circle of one end of a cylinder of diameter d; `toward` is -1 for an
// outer cylinder (the edge lies inside the outline) and +1 for a bore. None without an edge
// (another edge kind, or a length or radius of exactly 0), and none when the edge would reach
// beyond the axis, so that no negative or infinite radius reaches the drawing.
std::optional<double> EdgeCircleRadius(double d, const TCylinderEnd& end, int toward);

// Adds the edge circle of that end to the frame's detail group, when it has one.
void AddEdgeCircle(TViewFrame& frame, double d, const TCylinderEnd& end, int toward);

// The radius of the chamfer circle at an end of diameter d: d/2 + toward * c * TanD(a). Drawn only
// when both the length and the angle differ from 0 (compared exactly); none, too, when the circle
// would reach beyond the axis, so that no negative radius reaches the drawing.
std::optional<double> ChamferCircleRadius(double d, double length, double angle, int toward);
// Adds that chamfer circle to the frame's detail group, when there is one.
void AddChamferCircle(TViewFrame& frame, double d, double length, double angle, int toward);

// The words both cylinder views read: 1 D; left end 2 to 5; right end 7 to 10.
struct TCylinderWords {
  double D = 0.0;
  TCylinderEnd Left;
  TCylinderEnd Right;
};
TCylinderWords ReadCylinderWords(const core::TParamValues& params);

class TCylinderOutView : public TViewFrame {
 public:
  TCylinderOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure();

  TCylinderWords Words;
};

class TCylinderIntView : public TViewFrame {
 public:
  TCylinderIntView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure();

  TCylinderWords Words;
};

// The cylinder's figure as both classes and the thread views draw it: the detail group with
// the facing end's edge circle, then the outline circle, which is returned. Without a diameter
// above 0 there is no figure: nothing is drawn and 0 is returned.
HostRef DrawCylinderFigure(TViewFrame& frame, const TCylinderWords& words, int toward);

}  // namespace views
