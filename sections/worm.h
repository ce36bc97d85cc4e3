// Worm sections: the cylindrical worm (outer kind 9) and the worm wheel (outer kind 10), drawn
// as their tip circle with a root circle and a pitch circle from the calculation data file.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "sections/section_frame.h"

namespace sections {

// What the worm classes share: the file "abl_wcww.tas" + tree index is written and read on every
// visit, before anything else (also when the cut misses the element or was drawn already); the
// section is the tip circle of diameter Size, hatched as a cylinder's, with two circles of the
// class's own after the axis lines. Keys missing from the file read as 0: without a tip diameter
// the worm draws no section.
class TWormSection : public TOuterSection {
 protected:
  TWormSection(TSectionLineParam& line, const TGenerateConfig& config, const TShaftElement* element,
               double& runningX, int32_t treeIndex);
  ~TWormSection() = default;

  // Writes the element's calculation lines to its file and reads the class's keys from it.
  virtual void ReadCalcData() = 0;
  // ReadCalcData, the main view scale, then the standard range test start X < cut <= end X.
  void Compute();

  HostRef DrawOutline() override;
  void DrawHatch() override;

  // The class's own circles after the axis lines, into OwnGroup; a circle whose data give it no
  // radius (a key missing from the file) is left out.
  struct RadiusAndStyle {
    double r;
    int32_t style;
  };
  void AddCircles(std::initializer_list<RadiusAndStyle> circles);

  int32_t TreeIndex;
  double Size = 0.0;  // section size and drawn diameter: the tip diameter
};

// Outer kind 9: tip circle Da1, root circle Df1 (style 4), pitch circle D1 (style 3).
class TWormCylSection final : public TWormSection {
 public:
  TWormCylSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, double& runningX, int32_t treeIndex);

 private:
  void ReadCalcData() override;
  void DrawAfterAxes() override;

  double Da1 = 0.0, D1 = 0.0, Df1 = 0.0;
};

// Outer kind 10: tip circle Da2, the rim's circle Da2/2 - (Rf2 - Ra2) (style 4) and the
// reference circle D2 (style 3).
class TWormCylWheelSection final : public TWormSection {
 public:
  TWormCylWheelSection(TSectionLineParam& line, const TGenerateConfig& config,
                       const TShaftElement* element, double& runningX, int32_t treeIndex);

 private:
  void ReadCalcData() override;
  void DrawAfterAxes() override;

  double Da2 = 0.0, D2 = 0.0, Ra2 = 0.0, Rf2 = 0.0;
};

}  // namespace sections
