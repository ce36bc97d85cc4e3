// Roller-chain sprocket section (outer kind 11): all teeth of the sprocket from its calculation
// data, or the rim disc between two rims of a multi-row sprocket.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/drive_teeth.h"
#include "sections/section_frame.h"

namespace sections {

// The standard frame, sized by the tip diameter De; the axis lines and the hatch follow the drawn
// diameter. "chai_rolw.tas" + tree index is written and read on every visit, before any test.
// The range is open at both ends. Data that make no tooth space, or a rim disc of no size between
// rims, draw nothing.
class TChaiRolSection final : public TOuterSection {
 public:
  TChaiRolSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, double& runningX, int32_t treeIndex);

 private:
  void ReadCalcData();
  void Compute();
  // DrawnDiameter and BetweenRims from the layout and the cut's place among the rims.
  void SetDrawnDiameter();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  int32_t TreeIndex;
  int32_t Layout;      // word 2: 1 or 2 one rim over the length, 3 QuanRow rims
  int32_t SprocketNo;  // word 3: 0 the drive's first sprocket, 1 the second
  int32_t BetweenRims = 0;
  TSprocketData Data;
  std::optional<TSprocketTooth> Tooth;
  double DrawnDiameter = 0.0;
};

}  // namespace sections
