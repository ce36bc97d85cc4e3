// Keyway sections: a keyway in a shaft (outer kinds 871 to 874) draws the whole section of the
// cut, shaft circle with the notch open toward +y; a keyway in a hub bore (inner kinds 875 to 878)
// draws the bore circle with the notch into the open section. Depths from the keyway tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sections/section_frame.h"

namespace sections {

// The carrier kind whose keyway follows a cone (outer cone and conical bore alike).
inline constexpr uint16_t kConeCarrierKind = 2;
// The end of the carrier a shaft keyway's distance is measured from (word 3).
inline constexpr int32_t kKeyFromCarrierStart = 2;
inline constexpr int32_t kKeyFromCarrierEnd = 1;
// Depth modes of the end-placed keys (word 11): the table depth across the cone's surface line,
// or the table depth at the mean diameter carried to the local one.
inline constexpr int32_t kDepthAlongNormal = 1;
inline constexpr int32_t kDepthFromMean = 2;

// The carrier's diameters as a keyway sees them: a cylinder's diameter everywhere; on a cone the
// diameter at the cut (D), the mean of its start and end diameters (Dm) and its half angle g in
// degrees.
struct TKeywayCarrier {
  double g = 0.0;
  double Ds = 0.0;
  double De = 0.0;
  double D = 0.0;
  double Dm = 0.0;
};

// The diameters of the carrier at the cut. Nothing for a cone whose chamfers fill its length
// (c1 + c2 = Lc), which has no angle to follow.
std::optional<TKeywayCarrier> KeywayDiameters(const TShaftElement& carrier,
                                              const TParamValues& carrierParams, double cut);

// What a keyway is drawn with: width b, depth t from the carrier's surface, fillet radius R; and
// whether the kind's table had a row for the size (without one there is no keyway to draw).
struct TKeyway {
  double b = 0.0;
  double t = 0.0;
  double R = 0.0;
  bool RowFound = false;
};

// The table of a key kind ("" for a kind of no keyway table: the lookup cannot open it).
std::string KeywayTable(uint16_t kind);
// Reads t and R (and B for segment keys, in place of b) of the first matching row of the kind's
// table and sets RowFound; no row leaves them as they are. A carrier without diameters matches no
// row. A table that cannot be opened ends the call.
void ReadKeywayTable(uint16_t kind, int32_t depthMode, const std::optional<TKeywayCarrier>& carrier,
                     TKeyway& key);

// Outer kinds 871 to 874: feature frame, section size the local diameter D.
class TSponOutSection final : public TOuterSection {
 public:
  TSponOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, const TShaftElement* carrier, double& runningX);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  double L = 0.0;         // key length
  int32_t Side = 0;       // kKeyFromCarrierStart or kKeyFromCarrierEnd
  double Distance = 0.0;  // from that end
  int32_t DepthMode = 0;
  std::optional<TKeywayCarrier> Diameters;
  TKeyway Key;
};

// Inner kinds 875 to 878: the bore with the notch, through the whole carrier bore.
class TSponIntSection final : public TInnerSection {
 public:
  TSponIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, const TShaftElement* carrier);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  int32_t DepthMode = 0;
  std::optional<TKeywayCarrier> Diameters;
  TKeyway Key;
};

}  // namespace sections
