// Polygon sections: the square on a shaft (outer kind 14) and the hexagon (outer kind 4), both in
// a sheet view of their own, and the square hole (inner kind 14) drawn into the section of its cut.
#pragma once

#include "sections/section_frame.h"

namespace sections {

// Outer kind 14: the square of size S (word 1), sides parallel to the axes at +-S/2; own-view
// frame, section size S.
class TSquareOutSection final : public TOuterSection {
 public:
  TSquareOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                    const TShaftElement* element, double& runningX);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  double S = 0.0;
};

// Inner kind 14: a square hole of size S (word 1) in the section; the material around it is
// hatched again.
class TSquareIntSection final : public TInnerSection {
 public:
  TSquareIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                    const TShaftElement* element);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  double S = 0.0;
};

// Outer kind 4: the hexagon whose corners lie on the circle of radius R = word 1 / 2, a corner
// at the top; own-view frame, section size 2R.
class THexgranOutSection final : public TOuterSection {
 public:
  THexgranOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                     const TShaftElement* element, double& runningX);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  double R = 0.0;
};

}  // namespace sections
