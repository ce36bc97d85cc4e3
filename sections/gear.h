// Gear sections: the external gear (outer kind 3) and the internal gear (inner kind 13), whose
// outlines are the tooth outlines built from the element's calculation data. The reference
// circle joins the section but not its contour group, so that it divides no hatched region.
#pragma once

#include <cstdint>

#include "sections/section_frame.h"

namespace sections {

// Outer kind 3 in the standard frame: the external gear's outline from "tabl_excw.tas" (word 13
// is 0) or "tabl_Incw.tas" (otherwise), hatched from the centre. Word 1 is the section's size.
// Data that makes no gear (no file lines, Z = 0, an unknown process kind) ends the call with
// gears::GearError from inside Draw.
class TGearExcSection final : public TOuterSection {
 public:
  TGearExcSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, double& runningX, int32_t treeIndex);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  int32_t TreeIndex;
  double D;        // word 1: the section size and drawn diameter
  int32_t GearNo;  // word 12: gear 1 (0) or gear 2 (1) of the pair
};

// Inner kind 13: the internal gear's outline from "tabl_Incw.tas" drawn into the section; the
// material ring round it is hatched again from a point just beyond D/2 on +Y, in tooth 0.
class TGearIncSection final : public TInnerSection {
 public:
  TGearIncSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, int32_t treeIndex);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  int32_t TreeIndex;
  double D;        // word 1
  int32_t GearNo;  // word 12
};

}  // namespace sections
