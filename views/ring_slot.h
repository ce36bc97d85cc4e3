// End views of the end-face ring slots (outer kinds 822 and 823): the slot's circles on the end
// face where it lies, merged by the ring-slot steps (no outline, no skip flag, no diameter).
#pragma once

#include <cstdint>

#include "views/view_frame.h"

namespace views {

// A slot on one end face of the carrier, as the slot-01 words give it.
struct TRingSlot01Face {
  double OuterDiameter = 0.0;       // Do
  double InnerDiameter = 0.0;       // Di
  double OuterChamferLength = 0.0;  // at Do
  double OuterChamferAngle = 0.0;   // degrees
  double InnerChamferLength = 0.0;  // at Di
  double InnerChamferAngle = 0.0;   // degrees
  bool Present = false;             // the slot-present word is 1
};

// A slot on one end face of the carrier, as the slot-02 words give it.
struct TRingSlot02Face {
  double FirstDiameter = 0.0;
  double SecondDiameter = 0.0;
  bool Present = false;  // the slot-present word is 1
};

class TRingsLot01View : public TViewFrame {
 public:
  TRingsLot01View(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure();
  const TRingSlot01Face& Facing() const { return LeftView() ? Left : Right; }

  TRingSlot01Face Left;   // words 0, 1, 5 to 9
  TRingSlot01Face Right;  // words 10, 11, 15 to 19
};

class TRingsLot02View : public TViewFrame {
 public:
  TRingsLot02View(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure();
  const TRingSlot02Face& Facing() const { return LeftView() ? Left : Right; }

  TRingSlot02Face Left;   // words 0, 1, 7
  TRingSlot02Face Right;  // words 8, 9, 15
};

}  // namespace views
