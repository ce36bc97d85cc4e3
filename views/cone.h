// End views of the outer cone (outer kind 2), with its sphere-neighbour rule, and the conical
// bore (inner kind 2): the outline circle, the facing end's circle and its chamfer circle.
#pragma once

#include "sections/cone.h"
#include "views/view_frame.h"

namespace views {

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
