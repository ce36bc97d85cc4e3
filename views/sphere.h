// End view of the sphere (outer kind 894): its outline and the circle of the facing end where a
// cap is cut off flat.
#pragma once

#include <cstdint>
#include <optional>

#include "views/view_frame.h"

namespace views {

// The sphere's words: 0 D, 1 the cut code (1 the end is cut flat, 2 the start, 3 both), 2 the
// height h2 of the cap cut off at the end, 3 the height h1 of the cap cut off at the start.
struct TSphereWords {
  double D = 0.0;
  int32_t CutCode = 0;
  double EndCapHeight = 0.0;    // h2
  double StartCapHeight = 0.0;  // h1
};
TSphereWords ReadSphereWords(const core::TParamValues& params);

// The diameter 2 * sqrt(h * (D - h)) of the flat face left where a cap of height h is cut off a
// sphere of diameter D. None when the cap leaves no face (h at or outside 0 and D) or the value
// is not finite.
std::optional<double> FlatFaceDiameter(double d, double h);

class TSpheraOutView : public TViewFrame {
 public:
  TSpheraOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure();

  TSphereWords Words;
};

}  // namespace views
