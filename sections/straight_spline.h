// Straight-sided spline sections: the table rows of the three series and the two section classes,
// the splined shaft (outer kind 806) and the splined hub bore (inner kind 807). The outlines are
// built in straight_spline_outline.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sections/section_frame.h"
#include "sections/spline_reach.h"
#include "sections/straight_spline_outline.h"

namespace sections {

// The table of a series: 1 light, 2 medium, 3 heavy; "" for any other, which cannot be opened.
std::string StraightSplineTable(int32_t series);

// One row of a series table. Fields a lookup finds no row for keep what they held.
struct TStraightSplineRow {
  int32_t Z = 0;    // number of teeth
  double DM = 0.0;  // inner (centring) diameter d
  double DB = 0.0;  // outer diameter D
  double B = 0.0;   // tooth width b
  double D1 = 0.0;  // root diameter of the fillet profiles
  std::string A;    // least land width a between the reliefs; "-" where the table gives none
  double F = 0.0;   // chamfer c of the tooth tips, 45 degrees
  double R = 0.0;   // fillet radius r
};

// The first row of the series whose DB equals db exactly (the shaft's lookup), or whose DM equals
// dm exactly (the hub's). A table that cannot be opened ends the call.
void ReadStraightSplineByDB(int32_t series, double db, TStraightSplineRow& row);
void ReadStraightSplineByDM(int32_t series, double dm, TStraightSplineRow& row);

// The shaft's data from its carrier diameter and row, for the profile kind.
TSplineShaftData ShaftData(double D, uint8_t profileKind, const TStraightSplineRow& row);

// Outer kind 806: the splined shaft, drawn in place of its carrier's circle where the cut lies
// strictly inside the spline; feature frame, section size D.
class TKeiwellPOutSection final : public TOuterSection {
 public:
  TKeiwellPOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier, double& runningX);

 private:
  void ReadStandardTable();
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  double D = 0.0;           // the carrier's diameter, then the row's DB
  double Length = 0.0;      // word 0
  int32_t Series = 0;       // word 2
  int32_t EndCode = 0;      // word 3: 1 from the carrier's start, -1 to its end
  uint8_t ProfileKind = 0;  // word 5
  TStraightSplineRow Row;
  std::optional<TSplineFigure> Figure;
};

// Inner kind 807: the splined hub bore, drawn into the cut's section wherever the cut lies
// strictly inside its carrier bore.
class TKeiwellPIntSection final : public TInnerSection {
 public:
  TKeiwellPIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier);

 private:
  void ReadStandardTable();
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  double d = 0.0;      // the carrier bore's diameter
  int32_t Series = 0;  // word 0
  TStraightSplineRow Row;
  std::optional<TSplineFigure> Figure;
};

}  // namespace sections
