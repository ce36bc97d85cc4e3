// End view of the roller-chain sprocket (outer kind 11): all its teeth, built as its section
// builds them, and the rim disc seen beyond them as detail.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/drive_teeth.h"
#include "views/view_frame.h"

namespace views {

// A plain outer view keeping De for the max-diameter bookkeeping; "chai_rolw.tas" + tree index is
// written and read on every visit, also when the skip flag keeps the view from drawing. Data that
// make no tooth space draw nothing.
class TChaiRolView : public TViewFrame {
 public:
  TChaiRolView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
               int32_t treeIndex);

 private:
  void ReadCalcData();
  HostRef DrawEndFigure();

  int32_t TreeIndex;
  int32_t Layout;      // word 2: read, the view looks the same for every layout
  int32_t SprocketNo;  // word 3: 0 the drive's first sprocket, 1 the second
  sections::TSprocketData Data;
  std::optional<sections::TSprocketTooth> Tooth;
};

}  // namespace views
