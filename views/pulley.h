// End view of the V-belt pulley (outer kind 12): its outline circle of diameter D, no detail.
#pragma once

#include "views/view_frame.h"

namespace views {

class TBeltVeeView : public TViewFrame {
 public:
  TBeltVeeView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure() const;

  double D;  // word 1, the outside diameter
};

}  // namespace views
