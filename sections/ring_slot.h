// End-face ring slot sections: annular grooves cut axially into the start face, the end face or
// both faces of a carrier, with straight walls (kind 822) or inclined walls (kind 823). Inside a
// slot the class draws the slot's two circles and opens the frame that the carrier, visited
// after it, takes over.
#pragma once

#include <cstdint>

#include "sections/section_frame.h"

namespace sections {

// The section size a ring slot gives its frame, from its carrier's kind and words: word 1 of a
// cylinder, gear, worm wheel, sprocket or pulley (kinds 1, 3, 10, 11, 12, 15), the larger end
// diameter of a cone (kind 2, each diameter as a whole number), 0 for any other carrier.
double RingSlotSectionSize(uint16_t carrierKind, const TParamValues& carrierParams);

// The slot's diameters at the cut on one side of the carrier.
struct TRingSlotCut {
  int32_t Hit = 0;     // 1: the cut lies inside this side's slot
  double Outer = 0.0;  // do
  double Inner = 0.0;  // di
};

// What both ring-slot classes share: the frame, the circles and the hatch.
class TRingSlotSection : public TOuterSection {
 protected:
  TRingSlotSection(TSectionLineParam& line, const TGenerateConfig& config,
                   const TShaftElement* element, const TShaftElement* carrier, double& runningX);
  ~TRingSlotSection() = default;

  // Draws the hit sides' circles into the ring-slot frame, once for the cut.
  void DrawSlot();

  double X1() const { return Carrier->X1; }
  double X2() const { return Carrier->X2; }

  double Size = 0.0;
  TRingSlotCut Start;
  TRingSlotCut End;

 private:
  HostRef DrawOutline() override;
  void DrawHatch() override;
};

// Kind 822: straight walls with chamfers at the face and fillets at the bottom.
class TRingslot01Section final : public TRingSlotSection {
 public:
  TRingslot01Section(TSectionLineParam& line, const TGenerateConfig& config,
                     const TShaftElement* element, const TShaftElement* carrier, double& runningX);

  // One side's words (start side 0 to 9, end side 10 to 19); angles in degrees.
  struct Side {
    double Do = 0.0, Di = 0.0, h = 0.0;  // outer and inner diameter, depth along the axis
    double Ro = 0.0, Ri = 0.0;           // bottom fillets of the outer and inner wall
    double co = 0.0, ao = 0.0;           // chamfer at the face on the outer wall
    double ci = 0.0, ai = 0.0;           // chamfer at the face on the inner wall
    int32_t Present = 0;                 // 1: this side has a slot
  };

 private:
  void Compute();

  Side S1;
  Side S2;
};

// Kind 823: walls inclined to the axis with fillets at the bottom.
class TRingslot02Section final : public TRingSlotSection {
 public:
  TRingslot02Section(TSectionLineParam& line, const TGenerateConfig& config,
                     const TShaftElement* element, const TShaftElement* carrier, double& runningX);

  // One side's words (start side 0 to 7, end side 8 to 15); angles in degrees from the axis.
  struct Side {
    double Do = 0.0, Di = 0.0, h = 0.0;  // diameters at the face, depth
    double Ro = 0.0, Ri = 0.0;           // bottom fillets
    double ao = 0.0, ai = 0.0;           // outer wall narrows, inner wall widens the slot inward
    int32_t Present = 0;
  };

 private:
  void Compute();

  Side S1;
  Side S2;
};

}  // namespace sections
