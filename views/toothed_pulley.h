// End view of the toothed-belt pulley (outer kind 15): all its teeth, built as its section builds
// them; no detail.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/drive_teeth.h"
#include "views/view_frame.h"

namespace views {

// A plain outer view keeping Da for the max-diameter bookkeeping; "toothedbelt.tas" + tree index
// is written and read on every visit, also when the skip flag keeps the view from drawing. Data
// that make no tooth draw nothing.
class TToothedBeltView : public TViewFrame {
 public:
  TToothedBeltView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   int32_t treeIndex);

 private:
  void ReadCalcData();
  HostRef DrawEndFigure();

  int32_t TreeIndex;
  int32_t PulleyNo;  // third word of the element's short text
  sections::TToothedPulleyData Data;
  std::optional<sections::TPulleyTooth> Tooth;
};

}  // namespace views
