// Serrated spline sections: the serrated shaft (outer kind 810) and the serrated hub bore (inner
// kind 811), both features of their carrier, with straight flanks, 48 or 36 teeth by the diameter
// and diameters from the serrated spline table. The outlines are built in
// serrated_spline_outline.h.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/section_frame.h"
#include "sections/serrated_spline_outline.h"
#include "sections/spline_reach.h"

namespace sections {

// The tooth count and profile angle (degrees) that a diameter selects: 48 and 82.5 above 20,
// else 36 and 80.
struct TSerratedRule {
  int32_t Z = 36;
  double ProfileAngle = 80.0;
};
TSerratedRule SerratedRuleOf(double d);

// The shaft's words (word 0 L, word 2 the end code; the carrier's word 1 D), the rule by the
// carrier's D and the first row whose D equals it. A word that is no number, or a table that
// cannot be opened, ends the call; no row leaves the table values 0.
TSerratedShaftData ReadSerratedShaftData(const TParamValues& params,
                                         const TParamValues& carrierParams);
// The hub's values: the first row whose DA equals the carrier's word 1, the rule by the row's D.
TSerratedHubData ReadSerratedHubData(const TParamValues& carrierParams);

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
