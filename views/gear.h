// End views of the external gear (outer kind 3) and the internal gear (inner kind 13): the gear's
// outline drawn from its calculation data in the mode the SimpleDraw setting chooses.
#pragma once

#include <cstdint>

#include "views/view_frame.h"

namespace views {

// An external gear: the outline of the gear chosen by word 12 from the pair whose file word 13
// names (0 the external pair's, else the internal pair's). Keeps word 1 as its diameter. The file
// is written only when the view draws; data that make no gear (no teeth, no flank) raise
// gears::GearError, which ends the call.
class TGearExcView : public TViewFrame {
 public:
  TGearExcView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
               int32_t treeIndex);

 private:
  HostRef DrawEndFigure();

  int32_t TreeIndex;    // names the calculation data file only
  double D = 0.0;       // word 1, the stored diameter
  int32_t GearNo = 0;   // word 12: 0 gear 1 of the pair, 1 gear 2
  double PairFile = 0;  // word 13: 0 the external pair's file, else the internal pair's
};

// An internal gear, a bore view: the outline of the gear chosen by word 12 of the internal pair.
// Keeps no diameter; in the right view it draws only while bores are visible.
class TGearIncView : public TViewFrame {
 public:
  TGearIncView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
               int32_t treeIndex);

 private:
  HostRef DrawEndFigure();

  int32_t TreeIndex;
  double D = 0.0;
  int32_t GearNo = 0;
};

}  // namespace views
