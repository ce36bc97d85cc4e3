// Pulley sections: the V-belt pulley (outer kind 12), one circle whose diameter follows the cut
// across the grooves, and the toothed-belt pulley (outer kind 15), all its teeth.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/drive_teeth.h"
#include "sections/section_frame.h"

namespace sections {

// The standard frame sized by the drawn diameter. "belt_veew.tas" (no index) is written and read
// on every visit, before any test. The range is open at both ends.
class TBeltVeeSection final : public TOuterSection {
 public:
  TBeltVeeSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, double& runningX);

 private:
  void ReadCalcData();
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  int32_t PulleyNo;  // word 2: 0 the drive's first pulley, 1 the second
  double D;          // word 1: outer diameter
  double DrawnDiameter = 0.0;
  int32_t Z = 0;              // number of grooves
  double GrooveDepth = 0.0;   // from the outer diameter to the groove's bottom
  double EdgeDistance = 0.0;  // from the start face to the first groove's axis
  double GroovePitch = 0.0;   // between the grooves' axes
  double GrooveWidth = 0.0;   // at the outer diameter
  double GrooveAngle = 0.0;   // full angle between the flanks, degrees
};

// The diameter of a V-belt pulley at x along the axis; 0 where no zone holds x. The zones are
// tried open first; a cut on a corner between two zones then takes the value that both give
// there. The pulley starts at x1.
struct TVBeltGrooves {
  double D = 0.0;
  int32_t Z = 0;
  double Depth = 0.0, EdgeDistance = 0.0, Pitch = 0.0, Width = 0.0, Angle = 0.0;
};
double VBeltDiameterAt(const TVBeltGrooves& grooves, double x1, double x);

// The standard frame sized by the tip diameter Da, with the pitch circle Dp in axis-line style.
// "toothedbelt.tas" + tree index is written and read on every visit, before any test. The range
// is open at both ends. Data that make no tooth draw nothing.
class TToothedBeltSection final : public TOuterSection {
 public:
  TToothedBeltSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, double& runningX, int32_t treeIndex);

 private:
  void ReadCalcData();
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;
  void DrawAfterAxes() override;

  int32_t TreeIndex;
  int32_t PulleyNo;  // third word of the element's short text
  TToothedPulleyData Data;
  std::optional<TPulleyTooth> Tooth;
};

}  // namespace sections
