// End views of the serrated splines: the serrated shaft (outer kind 810), drawn in place of its
// carrier's circle when it reaches the facing end, and the serrated hub bore (inner kind 811),
// drawn in place of its carrier bore; both outlines are those of the sections.
#pragma once

#include <optional>

#include "sections/serrated_spline.h"
#include "views/view_frame.h"

namespace views {

class TKeiwellTOutView : public TViewFrame {
 public:
  TKeiwellTOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   const TShaftElement* carrier);

  // Word 0 the length, word 2 the end code (1 from the carrier's start, the left end; -1 to its
  // end, the right end), the carrier's word 1 D; the tooth rule by D, the row by D.
  sections::TSerratedShaftData S;

 private:
  HostRef DrawEndFigure();

  std::optional<sections::TSerratedShaftSpace> Space;
};

class TKeiwellTIntView : public TViewFrame {
 public:
  TKeiwellTIntView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   const TShaftElement* carrier);

  // The row by the carrier bore's diameter, the tooth rule by the row's D.
  sections::TSerratedHubData H;

 private:
  HostRef DrawEndFigure();

  std::optional<sections::TSerratedHubSpace> Space;
};

}  // namespace views
