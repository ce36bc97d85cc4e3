// End views of the bevel gears (outer kinds 7 and 8): the tip circle and the circles where the
// cone's edges meet the end face, constructed in an axial plane from the calculation data.
#pragma once

#include <cstdint>
#include <optional>

#include "gears/calc_data.h"
#include "views/view_frame.h"

namespace views {

// Which construction the side and the orientation word choose.
enum class ConeCase : uint8_t {
  A,  // left view, orientation 1: the back cone meets the end face x = 0
  B,  // left view, orientation 2: the inner end of the teeth and its back cone
  C,  // right view, orientation 1: as B
  D,  // right view, orientation 2: the back cone meets the face x = W0
};
// None for an orientation other than 1 and 2 (no detail circle).
std::optional<ConeCase> ConeCaseOf(uint8_t side, int32_t orient);

// The words and the calculation data of one bevel gear, and the radii of its end figure.
struct TConeGearData {
  double W0 = 0.0, W3 = 0.0, W4 = 0.0;  // words 0, 3, 4: lengths along the axis
  int32_t GearSel = 0;                  // word 5: 0 gear 1 of the pair, 1 gear 2
  int32_t Orient = 0;                   // word 6: 1 or 2
  double Re = 0.0, B = 0.0;             // outer cone distance, face width
  double Dae1 = 0.0, Dae2 = 0.0, Delt1 = 0.0, Delt2 = 0.0;
  double Dae = 0.0, Delt = 0.0;  // the chosen gear's tip diameter and pitch cone angle (degrees)
};

// The radii of the detail circles in the order they are drawn (none, one or two). A step of the
// construction that finds no point (the cone distance shorter than the tip radius, a face wider
// than the cone, parallel lines) draws no circle from it or after it.
struct TConeDetailRadii {
  int count = 0;
  double r[2] = {0.0, 0.0};
};
TConeDetailRadii ConeDetailRadii(const TConeGearData& data, uint8_t side);

// The common frame of both bevel-gear views: they differ only in their file. The file is written
// and read on every visit, also when the skip flag keeps the view from drawing; Dae is kept as
// the diameter, and without one (no data, no gear selected) the view draws nothing.
class TConeGearView : public TViewFrame {
 protected:
  TConeGearView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                int32_t treeIndex, gears::CalcFile file);

 private:
  void ReadCalcData(gears::CalcFile file);
  HostRef DrawEndFigure();

  int32_t TreeIndex;
  TConeGearData Data;
};

// Kind 7: data from "tabl_SPBw.tas".
class TConeGearSPBView : public TConeGearView {
 public:
  TConeGearSPBView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   int32_t treeIndex);
};

// Kind 8: data from "tabl_stbw.tas".
class TConeGearSTBView : public TConeGearView {
 public:
  TConeGearSTBView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   int32_t treeIndex);
};

}  // namespace views
