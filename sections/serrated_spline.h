// Serrated spline sections: the serrated shaft (outer kind 810) and the serrated hub bore (inner
// kind 811), both features of their carrier, with straight flanks, 48 or 36 teeth by the diameter
// and diameters from the serrated spline table; the outline builders are shared with the end views.
#pragma once

#include <cstdint>
#include <optional>

#include "host/curves.h"
#include "sections/section_frame.h"
#include "sections/spline_reach.h"

namespace sections {

// The tooth count and profile angle (degrees) that a diameter selects: 48 and 82.5 above 20,
// else 36 and 80.
struct TSerratedRule {
  int32_t Z = 36;
  double ProfileAngle = 80.0;
};
TSerratedRule SerratedRuleOf(double d);

struct TSerratedShaftData {
  double D = 0.0;  // the carrier's diameter, then the row's D
  double Length = 0.0;
  int32_t EndCode = 0;
  int32_t Z = 0;
  double DN = 0.0;   // read and not used
  double DVI = 0.0;  // root diameter
  double ProfileAngle = 0.0;
  double D2 = 0.0;  // the circle through the apex of each space's V, inside the root circle
};

struct TSerratedHubData {
  int32_t Z = 0;
  double D = 0.0;             // the row's D; 0 when no row matched
  double D1 = 0.0;            // the circle through the apex of each space's V, outside DAMIN
  double BoreDiameter = 0.0;  // the carrier bore: the hub's minor diameter
  double DAMIN = 0.0;         // the bottom of the hub's spaces
  double ProfileAngle = 0.0;
};

// The shaft's words (word 0 L, word 2 the end code; the carrier's word 1 D), the rule by the
// carrier's D and the first row whose D equals it. A word that is no number, or a table that
// cannot be opened, ends the call; no row leaves the table values 0.
TSerratedShaftData ReadSerratedShaftData(const TParamValues& params,
                                         const TParamValues& carrierParams);
// The hub's values: the first row whose DA equals the carrier's word 1, the rule by the row's D.
TSerratedHubData ReadSerratedHubData(const TParamValues& carrierParams);

// The top tooth space, centred on the spline's centre O = (0, 0), y up through its middle.
// Shaft: Q where the right flank leaves the root circle, P its tip corner, R = P turned by one
// pitch (the left tip corner of the tooth left of the space, seen from its right side).
struct TSerratedShaftSpace {
  host::geom::Pt Q, P, R;
};
// Hub: P1 the left flank's corner on the bore circle, P2 its end at the space bottom, R the
// mirror of P1 turned by one pitch.
struct TSerratedHubSpace {
  host::geom::Pt P1, P2, R;
};

// The construction, or nothing when the values make no serration: a line that misses a circle,
// diameters out of their order (shaft D2 < DVI < D, hub BoreDiameter < DAMIN < D1), or a space
// as wide as a pitch.
std::optional<TSerratedShaftSpace> SerratedShaftSpace(const TSerratedShaftData& s);
std::optional<TSerratedHubSpace> SerratedHubSpace(const TSerratedHubData& h);

// The outlines about the current origin in main-line style, in a new group that is returned:
// the top space and the tip arc left of it, completed by simpleDraw (0 all Z spaces; 1 the
// shaft's two spaces and its outer circle turned so that a tooth stands on the +y axis, or the
// hub's one space and its bore circle; any other value the one space). Both refresh the window.
GroupRef DrawSerratedShaftOutline(const TSerratedShaftData& s, const TSerratedShaftSpace& space,
                                  int32_t simpleDraw);
GroupRef DrawSerratedHubOutline(const TSerratedHubData& h, const TSerratedHubSpace& space,
                                int32_t simpleDraw);

// The serrated shaft: the feature frame sized by D, the serration in place of the carrier's
// circle. Values that make no serration leave the cut to the carrier.
class TKeiwellTOutSection final : public TOuterSection {
 public:
  TKeiwellTOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier, double& runningX);
  ~TKeiwellTOutSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TSerratedShaftData S;
  TSerratedShaftSpace space_;
};

// The serrated hub: drawn into the open section at every cut inside its carrier bore. Values that
// make no serration leave the cut to the carrier bore.
class TKeiwellTIntSection final : public TInnerSection {
 public:
  TKeiwellTIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier);
  ~TKeiwellTIntSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TSerratedHubData H;
  TSerratedHubSpace space_;
};

}  // namespace sections
