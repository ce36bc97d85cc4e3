// Groove sections: simple grooves (outer kind 601, inner 602) and retaining-ring grooves whose
// width and diameter come from the standard tables (outer kind 801, inner 802). A groove is a
// feature of its carrier (cylinder or bore); inside the groove it draws the section of the cut
// in place of its carrier, elsewhere nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sections/section_frame.h"

namespace sections {

// Groove forms and the end of the carrier the groove's distance is measured from.
enum class GrooveForm : uint8_t { Rectangular = 1, InclinedLow = 2, InclinedHigh = 3 };
inline constexpr uint8_t kFromCarrierStart = 2;  // positions from X1
inline constexpr uint8_t kFromCarrierEnd = 1;    // positions from X2

// Words 0 to 6 of a simple groove.
struct TSimpleGrooveWords {
  uint8_t Form = 0;       // 1 rectangular, 2 inclined wall toward lower X, 3 toward higher X
  uint8_t Side = 0;       // kFromCarrierStart or kFromCarrierEnd
  double Distance = 0.0;  // of the groove's reference wall from that end
  double Width = 0.0;
  double Db = 0.0;  // bottom diameter
  double r = 0.0;   // corner radius of the bottom fillets
  double a = 0.0;   // angle of the inclined wall from the axis, degrees
};
TSimpleGrooveWords ReadSimpleGrooveWords(const TParamValues& params);

// The drawn diameter of a simple groove on a shaft of diameter D whose carrier runs from x1 to
// x2, at the cut; nothing when the cut lies in none of the groove's zones (open intervals).
std::optional<double> SimpleGrooveDiameter(const TSimpleGrooveWords& w, double D, double x1,
                                           double x2, double cut);

// The words and table values of a retaining-ring groove.
struct TRingGroove {
  std::string Standard;   // word 0: the standard's name, picks the table
  uint8_t Form = 0;       // word 1: 1 rectangular, 2 60-degree flank toward lower X, 3 higher X
  uint8_t Side = 0;       // word 2
  double Distance = 0.0;  // word 3
  double M = 0.0;         // table: groove width
  double D1 = 0.0;        // table: groove diameter
  double D = 0.0;         // the carrier's diameter (shaft or bore)
};

// The table of a standard name: "ГОСТ 13940-86" and "ГОСТ 13941-86" give the 13940 tables,
// "ГОСТ 13942-86" and "ГОСТ 13943-86" the 13942 ones, for a shaft or a bore; any other name
// (compared exactly) gives "" and the lookup cannot open a table.
std::string RingGrooveTable(std::string_view standard, bool bore);
// Reads M and D1 of the first row whose D equals the groove's D; without one they stay as they
// are. A table that cannot be opened ends the call.
void ReadRingGrooveTable(TRingGroove& groove, bool bore);
// The drawn diameter at the cut; the flank joins D1 to D (down for a shaft, up for a bore).
// Nothing without a groove diameter D1 (no table row).
std::optional<double> RingGrooveDiameter(const TRingGroove& g, bool bore, double x1, double x2,
                                         double cut);

// Outer kind 601: the section at the groove's diameter, feature frame, section size D.
class TDitchSimpleOutSection final : public TOuterSection {
 public:
  TDitchSimpleOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                         const TShaftElement* element, const TShaftElement* carrier,
                         double& runningX);

  double DrawnDiameter() const { return drawnDiameter_; }

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TSimpleGrooveWords W;
  double D = 0.0;
  double drawnDiameter_ = 0.0;
};

// Inner kind 602: a rectangular groove in a bore, its bottom circle drawn into the section with
// a new hatch of the ring outside it. Forms 2 and 3 draw nothing.
class TDitchSimpleIntSection final : public TInnerSection {
 public:
  TDitchSimpleIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                         const TShaftElement* element, const TShaftElement* carrier);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TSimpleGrooveWords W;
};

// Outer kind 801: standard frame, section size D, the groove's width and diameter from a table.
class TDitchOutSection final : public TOuterSection {
 public:
  TDitchOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                   const TShaftElement* element, const TShaftElement* carrier, double& runningX);

  double DrawnDiameter() const { return drawnDiameter_; }

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TRingGroove G;
  double drawnDiameter_ = 0.0;
};

// Inner kind 802: the groove's circle drawn into the section, the ring outside it hatched again.
class TDitchIntSection final : public TInnerSection {
 public:
  TDitchIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                   const TShaftElement* element, const TShaftElement* carrier);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TRingGroove G;
  double drawnDiameter_ = 0.0;
};

}  // namespace sections
