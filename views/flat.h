// End view of the flat (outer kind 881): one or two flats ground on a shaft step, seen where the
// flat starts at the facing end, drawn in place of the carrier element.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "views/view_frame.h"

namespace views {

class TLiskaView : public TViewFrame {
 public:
  TLiskaView(TViewContext& context, TGenerateConfig config, const core::ElementNode& node,
             const TShaftElement* carrier);

  const core::ElementNode* Node;
  uint8_t EndCode = 0;    // word 1: 2 runs out at the carrier's left end, 1 at its right end
  double Distance = 0.0;  // a, word 2: the flat's distance from that end; drawn only when 0
  double Depth = 0.0;     // h, word 4: from the carrier's surface towards the axis
  int32_t FlatKind = 0;   // word 8: 1 on the positive y side, 2 on the negative, 3 both
  double D = 0.0;         // the carrier's word 1

 private:
  HostRef DrawEndFigure();
};

}  // namespace views
