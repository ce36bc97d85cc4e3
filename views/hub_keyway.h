// End view of the hub keyway (inner kinds 875 to 878): the notch in the bore, with depth and
// corner radius from the key tables, drawn in place of the carrier bore in both views. A size
// with no row in its table has no notch: the carrier bore draws its plain circle.
#pragma once

#include "views/view_frame.h"

namespace views {

class TSponIntView : public TViewFrame {
 public:
  TSponIntView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
               const TShaftElement* carrier);

  double D = 0.0;         // the carrier bore's word 1
  double b = 0.0;         // width, word 0; the table's B for kinds 877 and 878
  double T1 = 0.0;        // depth: the notch's far face lies at D/2 + T1 from the axis
  double R = 0.0;         // corner radius
  double WallY = 0.0;     // where the notch's sides meet the bore
  bool RowFound = false;  // the key table has a row for the size

 private:
  void ReadStandardTable();
  // WallY; false when the keyway is wider than the bore and meets no bore wall.
  bool FindWallHeight();
  HostRef DrawEndFigure();
};

}  // namespace views
