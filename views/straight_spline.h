// End views of the straight-sided splines: the splined shaft (outer kind 806), drawn in place of
// its carrier's circle when it reaches the facing end, and the splined hub bore (inner kind 807),
// drawn in place of its carrier bore; both outlines are those of the sections.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/straight_spline.h"
#include "views/view_frame.h"

namespace views {

class TKeiwellPOutView : public TViewFrame {
 public:
  TKeiwellPOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   const TShaftElement* carrier);

  double CarrierLength = 0.0;  // the carrier's extent, compared with the spline's length
  double D = 0.0;              // the carrier's diameter, then the row's DB
  double Length = 0.0;         // word 0
  int32_t Series = 0;          // word 2
  int32_t EndCode = 0;         // word 3: 1 from the carrier's start (left), -1 to its end (right)
  uint8_t ProfileKind = 0;     // word 5
  sections::TStraightSplineRow Row;

 private:
  HostRef DrawEndFigure();
  // The figure, and the carrier's full circle deleted when the spline is at least as long as
  // the carrier.
  HostRef FigureKeepingDetail();
  void AddToRightView();

  std::optional<sections::TSplineFigure> Figure;
};

class TKeiwellPIntView : public TViewFrame {
 public:
  TKeiwellPIntView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   const TShaftElement* carrier);

  double d = 0.0;      // the carrier bore's diameter
  int32_t Series = 0;  // word 0
  sections::TStraightSplineRow Row;

 private:
  HostRef DrawEndFigure();

  std::optional<sections::TSplineFigure> Figure;
};

}  // namespace views
