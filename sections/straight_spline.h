// Straight-sided splines: the table rows of the three series, the splined-shaft and slotted-hub
// outlines (shared with the end views), and the two section classes, the splined shaft (outer
// kind 806) and the splined hub bore (inner kind 807).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/curves.h"
#include "sections/section_frame.h"
#include "sections/spline_reach.h"

namespace sections {

// The profile of a shaft's tooth space.
enum class SplineProfile : uint8_t {
  Relieved = 1,  // reliefs beside the flanks, the land on the centring circle DM
  RootD1 = 2,    // root circle D1 with fillets to the flanks
  RootDM = 3,    // root circle DM with fillets to the flanks
};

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

// One main-line curve of an outline, about the outline's centre (0, 0).
struct TSplineCurve {
  enum class Shape : uint8_t { Segment, Arc };
  Shape Kind = Shape::Segment;
  host::geom::Pt From{0.0, 0.0};
  host::geom::Pt To{0.0, 0.0};
  host::geom::Pt Centre{0.0, 0.0};  // arcs
  double Radius = 0.0;              // arcs
  int32_t Direction = 1;            // arcs: 1 counter-clockwise, -1 clockwise
};

// The figure of one tooth space or slot, y up through the middle of the top tooth or slot, and
// what completes it into the whole outline.
struct TSplineFigure {
  std::vector<TSplineCurve> Space;  // the tooth space (shaft) or the slot (hub), in drawing order
  int32_t Z = 0;
  double OuterRadius = 0.0;         // shaft: Ro; hub: the bore radius rm
  host::geom::Pt P1{0.0, 0.0};      // shaft: where the top tooth's left chamfer leaves Ro
  host::geom::Pt P1Next{0.0, 0.0};  // shaft: P1 of the next tooth's right flank, rot(m(P1))
  host::geom::Pt H1{0.0, 0.0};      // hub: where the chamfer left of the top slot leaves rm
  host::geom::Pt H1Next{0.0, 0.0};  // hub: rot(m(H1)), the bore land's end at the next slot
  bool Hub = false;
};

// What the shaft outline is built from: the carrier's diameter (the row's DB) and the row.
struct TSplineShaftData {
  double D = 0.0;
  int32_t Z = 0;
  double DM = 0.0;
  double B = 0.0;
  double RootDiameter = 0.0;  // D1, or DM for the RootDM profile
  std::string A;
  double F = 0.0;
  double R = 0.0;
  uint8_t ProfileKind = 0;
};
// The shaft's data from its carrier diameter and row, for the profile kind.
TSplineShaftData ShaftData(double D, uint8_t profileKind, const TStraightSplineRow& row);

// The construction of the splined shaft or the slotted hub. Nothing when the data make no
// figure: no teeth (no row matched), an intersection that finds no point, a relief without room,
// or a value that is not finite. A profile kind outside 1 to 3 draws the root circle D1 with its
// fillets, as kind 2.
std::optional<TSplineFigure> BuildShaftSpline(const TSplineShaftData& data);
std::optional<TSplineFigure> BuildHubSpline(int32_t Z, double DM, double DB, double B, double F,
                                            double R);

// Draws the figure into a new group, completed by simpleDraw: 0 all Z teeth or slots (the drawn
// one and Z - 1 copies turned by 360/Z), 1 one tooth (slot) and the rest of the outer (bore)
// circle, any other value the one tooth space (slot) alone. Refreshes the host window and
// returns the group.
GroupRef DrawSplineFigure(const TSplineFigure& figure, uint8_t simpleDraw);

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
