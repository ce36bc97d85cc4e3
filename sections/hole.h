// Hole sections: axial holes that open at an end face of the shaft, drawn into the section that
// the outer contour opened: drilled blind holes (inner kind 6) and centre holes of the forms A, B,
// T, R, F, H, C, E (inner kind 5) with their dimensions from the centre-hole table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sections/section_frame.h"

namespace sections {

// The side flag the generator passes: the end the hole opens at.
inline constexpr int32_t kMouthAtStart = 0;  // at X1, running toward higher X
inline constexpr int32_t kMouthAtEnd = 1;    // at X2, running toward lower X

// Words 0 to 4 of a blind hole.
struct TBlindHole {
  double h = 0.0;  // depth of the cylindrical part, mouth chamfer included
  double D = 0.0;  // hole diameter
  double c = 0.0;  // mouth chamfer length
  double a = 0.0;  // chamfer angle to the axis, degrees
  double p = 0.0;  // included angle of the point, degrees
};
TBlindHole ReadBlindHoleWords(const TParamValues& params);

// The diameter a blind hole from x1 to x2 shows at the cut; nothing when the cut lies in none of
// its zones or the side flag is neither 0 nor 1.
std::optional<double> BlindHoleDiameter(const TBlindHole& hole, int32_t side, double x1, double x2,
                                        double cut);

// Centre-hole forms by their code (word 3).
enum class CentreHoleForm : uint8_t { A = 1, B, T, R, F, H, C, E };

// The form's letter as the table stores it; "" for a code outside 1 to 8.
std::string CentreHoleLetter(int32_t formCode);

// The values of a centre hole's table row (0 where no row matched).
struct TCentreHoleRow {
  double D1 = 0.0, D2 = 0.0, D3 = 0.0;
  double L = 0.0, L1 = 0.0, L2 = 0.0, L3 = 0.0;
  double R = 0.0;  // radius of form R's profile
  double P = 0.0;  // thread pitch (forms F, H)
};
// The values of the last row whose D equals d and whose TYPE is the letter; nothing when no row
// matches. A missing table, or one without a field read, ends the call.
std::optional<TCentreHoleRow> ReadCentreHoleRow(double d, const std::string& letter);

// Forms F and H: the minor diameter of the metric thread of major diameter d and the row's pitch,
// the hole's diameter in the thread, in the section and at the end face alike.
double CentreHoleThreadMinor(double d, const TCentreHoleRow& row);

// The words of a centre hole and the values of its table row.
struct TCentreHole {
  double V0 = 0.0;  // total depth of a threaded hole (forms F, H)
  double d = 0.0;   // nominal (drilled) diameter; the thread's major diameter for F and H
  double V2 = 0.0;  // thread length (forms F, H)
  int32_t FormCode = 0;
  std::string Letter;
  // The sizes of the hole's form; without them the hole has no figure.
  std::optional<TCentreHoleRow> Row;
};
TCentreHole ReadCentreHoleWords(const TParamValues& params);

// What a centre hole shows at a cut: the circle's diameter and whether the cut is in the thread.
struct TCentreHoleCut {
  double d = 0.0;
  bool thread = false;
};
// Nothing when the cut lies in none of the form's zones, for a side flag other than 0 or 1, a form
// code outside 1 to 8, a size with no table row, and where the data give no finite diameter above
// 0 (a countersink of no length, a radius profile that cannot join its two points).
std::optional<TCentreHoleCut> CentreHoleDiameter(const TCentreHole& hole, int32_t side, double x1,
                                                 double x2, double cut);

// Inner kind 6.
class TBlindHoleSection final : public TInnerSection {
 public:
  TBlindHoleSection(TSectionLineParam& line, const TGenerateConfig& config,
                    const TShaftElement* element, int32_t sideFlag);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  int32_t SideFlag;
  TBlindHole W;
  double DrawnDiameter = 0.0;
};

// Inner kind 5.
class TCentHoleSection final : public TInnerSection {
 public:
  TCentHoleSection(TSectionLineParam& line, const TGenerateConfig& config,
                   const TShaftElement* element, int32_t sideFlag);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  int32_t SideFlag;
  TCentreHole Hole;
  double DrawnDiameter = 0.0;
  int32_t ThreadFlag = 0;  // 1: the cut is in the thread, DrawOutline adds the thread arc
};

}  // namespace sections
