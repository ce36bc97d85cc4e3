// The teeth of roller-chain sprockets and toothed-belt pulleys, shared by their sections and end
// views: the calculation data each reads, the construction points of one tooth, and the drawing
// of all teeth about (0, 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"
#include "host/api.h"
#include "host/curves.h"

namespace sections {

using host::GroupRef;
using host::HostRef;
using host::geom::Pt;

// ---- roller-chain sprocket -----------------------------------------------------------------

// The values of "chai_rolw.tas" for one sprocket of the drive and those derived from them.
// Angles in degrees. Keys missing from the file read as 0; a sprocket number other than 0 or 1
// leaves Z, Dd, De and Di at 0.
struct TSprocketData {
  int32_t Z = 0;        // number of teeth
  double T = 0.0;       // chain pitch
  double Dd = 0.0;      // pitch diameter
  double De = 0.0;      // tip diameter
  double Di = 0.0;      // root diameter
  double D1 = 0.0;      // roller diameter
  double M = 0.0;       // width of one rim (multi-row layout)
  double H = 0.0;       // sets the rim disc's diameter
  int32_t QuanRow = 0;  // number of rims
  // Derived.
  double Dc = 0.0;     // rim disc between the rows; 0 when the tooth count gives none
  double r = 0.0;      // roller seat radius
  double r1 = 0.0;     // flank arc radius
  double r2 = 0.0;     // tooth head arc radius
  double e = 0.0;      // the two seats of a tooth space lie e apart
  double alpha = 0.0;  // flank centre direction from the seat centre, off the vertical
  double beta = 0.0;   // sweep of the flank arc
  double phi = 0.0;
  Pt FlankOffset{};  // flank arc centre from the seat centre
  Pt HeadOffset{};   // head arc centre from the seat centre
};

// Writes the element's calculation lines to "chai_rolw.tas" + tree index, reads the drive's
// values for sprocket sprocketNo (0 the first, 1 the second) and derives the construction values.
TSprocketData ReadSprocketData(const core::TShaftElement& element, int32_t treeIndex,
                               int32_t sprocketNo);

// The construction points of one tooth space, in the system whose origin is the centre of the
// roller seated at the top of the pitch circle (the sprocket centre is (0, -Dd/2)): its left half
// as built, before it is mirrored.
struct TSprocketTooth {
  TSprocketData Data;
  Pt Cs, Cf, Ct;  // seat, flank and head arc centres
  Pt SeatLow;     // lowest point of the seat circle, where the bottom segment starts
  Pt Bottom;      // (0, -(Dd - Di)/2): the middle of the tooth space's bottom
  Pt SeatEnd;     // (-e/2, -(Dd - Di)/2): where the seat arc ends
  Pt J, J2;       // flank arc from its touch with the seat circle, turned by -beta about Cf
  Pt T2;          // where the straight flank touches the head circle
  Pt W, W2;       // the head arc meets the tip circle; W mirrored and turned to the next tooth
};

// The tooth space of the data; none when the data make no sprocket (no teeth, a seat, flank or
// head circle of no size, a head circle that misses the tip circle, values that are not finite).
std::optional<TSprocketTooth> PlanSprocketTooth(const TSprocketData& data);

// Draws all Z tooth spaces with their tip lands about (0, 0), every curve in main line style:
// the one built at the top in its own matrix, mirrored, and Z - 1 copies each turned by 360/Z
// from the one before. Returns the group holding them all.
GroupRef DrawSprocketTeeth(const TSprocketTooth& tooth);

// ---- toothed-belt pulley ----------------------------------------------------------------------

// The values of "toothedbelt.tas" for one pulley of the drive. Keys missing from the file read as
// 0; a pulley number other than 0 or 1 leaves Z, Dp, Da and Df at 0.
struct TToothedPulleyData {
  int32_t Z = 0;       // number of teeth
  double Dp = 0.0;     // pitch diameter (read only when asked)
  double Da = 0.0;     // tip diameter
  double Df = 0.0;     // root diameter
  double Sh = 0.0;     // chord of a tooth's tip
  double Gamma = 0.0;  // full flank angle of a tooth, degrees
};

// The pulley's number: the third word of the element's short text split at "#", as an integer
// (0 when there is no third word or it is no integer).
int32_t ToothedPulleyNo(const core::TShaftElement& element);

// Writes the element's calculation lines to "toothedbelt.tas" + tree index and reads pulley
// pulleyNo's values (the pitch diameter too when withPitch).
TToothedPulleyData ReadToothedPulleyData(const core::TShaftElement& element, int32_t treeIndex,
                                         int32_t pulleyNo, bool withPitch);

// The construction points of the tooth at the top, centred on the +Y axis; its left half is the
// mirror image m(P) = (-x, y).
struct TPulleyTooth {
  TToothedPulleyData Data;
  Pt P;  // right end of the tip arc
  Pt Q;  // foot of the right flank on the root circle
  Pt U;  // middle of the root between this tooth and the next one clockwise
};

// The tooth of the data; none when the data make no pulley (no teeth, a tip chord wider than the
// tip circle, a flank that misses the root circle, values that are not finite).
std::optional<TPulleyTooth> PlanPulleyTooth(const TToothedPulleyData& data);

// Draws all Z teeth about (0, 0), every curve in main line style: the one at the top and Z - 1
// copies each turned by 360/Z from the one before. Returns the group holding them all.
GroupRef DrawPulleyTeeth(const TPulleyTooth& tooth);

}  // namespace sections
