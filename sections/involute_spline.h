// Involute spline sections: the splined shaft (outer kind 808) and the splined hub bore (inner
// kind 809), both features of their carrier: the shaft's table row, the hub's words and the two
// classes. The outlines are built in involute_spline_outline.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sections/involute_designation.h"
#include "sections/involute_spline_outline.h"
#include "sections/section_frame.h"
#include "sections/spline_reach.h"

namespace sections {

// Z of the first row of the involute spline table whose D and M equal d and m exactly; 0 when no
// row matches. A table that cannot be opened ends the call.
int32_t ReadInvoluteSplineTeeth(double d, double m);

// The shaft's words (word 0 L, word 2 m, word 3 the end code; the carrier's word 1 D), its table
// row and the values computed from them. A word that is no number ends the call.
TInvoluteShaftData ReadInvoluteShaftData(const TParamValues& params,
                                         const TParamValues& carrierParams);

// The hub's values from m, D and Z.
TInvoluteHubData InvoluteHubData(double m, double d, int32_t z);
// The hub's words: m from word 0 and the designation of word 1, which is normalised and stored
// back into word 1. A word 0 that is no number ends the call.
TInvoluteHubData ReadInvoluteHubData(TParamValues& params);

// The shaft spline: the feature frame sized by D, the splined outline in place of the carrier's
// circle. A spline whose values make no outline leaves the cut to its carrier.
class TKeiwellEOutSection final : public TOuterSection {
 public:
  TKeiwellEOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier, double& runningX);
  ~TKeiwellEOutSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TInvoluteShaftData S;
  TInvoluteSpace space_;
};

// The hub spline: drawn into the open section at every cut inside its carrier bore. A hub whose
// designation makes no outline leaves the cut to its carrier bore.
class TKeiwellEIntSection final : public TInnerSection {
 public:
  TKeiwellEIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier);
  ~TKeiwellEIntSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TInvoluteHubData H;
  TInvoluteSpace space_;
};

}  // namespace sections
