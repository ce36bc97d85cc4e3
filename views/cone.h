// End views of the outer cone (outer kind 2), with its sphere-neighbour rule, and the conical
// bore (inner kind 2): the outline circle, the facing end's circle and its chamfer circle.
#pragma once

#include <optional>

#include "sections/cone.h"
#include "views/view_frame.h"

namespace views {

// The radius of the chamfer circle at an end of diameter d: d/2 + toward * c * TanD(a), with
// `toward` -1 where the chamfer narrows an outline and +1 where it widens an opening. Drawn only
// when both the length and the angle differ from 0 (compared exactly); none, too, when the
// circle would reach beyond the axis, so that no negative radius reaches the drawing.
std::optional<double> ChamferCircleRadius(double d, double length, double angle, int toward);

class TConeOutView : public TViewFrame {
 public:
  // The neighbours are the previous and the next sibling's records when they are spheres,
  // nullptr otherwise.
  TConeOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
               const TShaftElement* prevSphere, const TShaftElement* nextSphere);

 private:
  HostRef DrawEndFigure();
  // The sphere-neighbour rule: a sphere filleted onto the cone's smaller facing end makes that
  // end's circle the outline. Sets OutlineDiameter; true when the rule holds.
  bool SphereNeighbourRule();

  const TShaftElement* PrevSphere;
  const TShaftElement* NextSphere;
  sections::TCone Cone;
  double OutlineDiameter = 0.0;  // Dout: max(D1, D2) unless the sphere-neighbour rule sets it
};

class TConeIntView : public TViewFrame {
 public:
  TConeIntView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure();

  sections::TCone Cone;
};

}  // namespace views
