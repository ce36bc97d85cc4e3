// End view of the blind hole (inner kind 6): the opening and its chamfer circle, the same in both
// views.
#pragma once

#include "views/view_frame.h"

namespace views {

class TBlindHoleView : public TViewFrame {
 public:
  TBlindHoleView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure();

  double D;              // word 1, the hole's diameter
  double ChamferLength;  // word 2
  double ChamferAngle;   // word 3, degrees
};

}  // namespace views
