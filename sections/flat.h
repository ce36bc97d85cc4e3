// Flat sections (outer kind 881): the section through a shaft step at a flat, the carrier's
// circle with one flat at +y or -y or two opposite flats. A flat is a feature of its carrier;
// inside the flat it draws the section of the cut in place of its carrier.
#pragma once

#include <cstdint>

#include "sections/section_frame.h"

namespace sections {

// Words of a flat's own text.
struct TFlatWords {
  int32_t Side = 0;  // word 1: 2 measured from the carrier's start X, 1 from its end X
  double a = 0.0;    // word 2: distance of the flat from that end
  double L = 0.0;    // word 3: length along the axis
  double h = 0.0;    // word 4: depth from the carrier's surface toward the axis
  int32_t Kind = 0;  // word 8: 1 one flat at +y, 2 one flat at -y, 3 two flats
};
TFlatWords ReadFlatWords(const TParamValues& params);

// Feature frame, section size D (the carrier's word 1).
class TLiskaSection final : public TOuterSection {
 public:
  TLiskaSection(TSectionLineParam& line, const TGenerateConfig& config,
                const TShaftElement* element, const TShaftElement* carrier, double& runningX);

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TFlatWords W;
  double D = 0.0;
  double w = 0.0;  // half length of a chord
  double c = 0.0;  // height of the chord at +y (D/2 - h)
};

}  // namespace sections
