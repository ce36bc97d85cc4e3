// End views of the worm (outer kind 9) and the worm wheel (outer kind 10): tip and pitch circles
// and the facing end's chamfer of the worm, the wheel's circle and its rim circle, all from the
// calculation data file they share.
#pragma once

#include <cstdint>
#include <optional>

#include "views/view_frame.h"

namespace views {

// A worm: outline the tip circle Da1/2; detail the pitch circle D1/2 (axis line) and the chamfer
// circle of the facing end (left: words 2 and 3, right: words 4 and 5, length and angle). Keeps
// Da1 as its diameter; without one (no calculation lines) it draws nothing.
class TWormCylView : public TViewFrame {
 public:
  TWormCylView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
               int32_t treeIndex);

 private:
  void ReadCalcData();
  HostRef DrawEndFigure();

  int32_t TreeIndex;
  double Da1 = 0.0, D1 = 0.0;  // tip and pitch diameter
  double cL = 0.0, aL = 0.0;   // left end: chamfer length, angle in degrees
  double cR = 0.0, aR = 0.0;   // right end
};

// The radius where the rim line of a worm wheel, through (B2/2, Da2/2 + Ra2) at 90 - Fi2
// degrees, meets the wheel's middle plane x = 0; none when the two are parallel (Fi2 = 0).
std::optional<double> WormWheelRimRadius(double Da2, double Ra2, double Fi2, double B2);

// A worm wheel, the same figure in both views: outline the circle Dam2/2, detail the rim circle.
// Keeps Dam2 as its diameter; without one it draws nothing.
class TWormCylWheelView : public TViewFrame {
 public:
  TWormCylWheelView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                    int32_t treeIndex);

 private:
  void ReadCalcData();
  HostRef DrawEndFigure();

  int32_t TreeIndex;
  double Dam2 = 0.0;  // largest diameter
  double Da2 = 0.0;   // tip diameter in the middle plane
  double Ra2 = 0.0;   // radius of the rim's throat
  double Fi2 = 0.0;   // rim angle, degrees
  double B2 = 0.0;    // face width
};

}  // namespace views
