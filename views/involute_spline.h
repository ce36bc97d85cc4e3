// End views of the involute splines: the splined shaft (outer kind 808), drawn in place of its
// carrier's circle when it reaches the facing end, and the splined hub bore (inner kind 809),
// drawn in place of its carrier bore; both outlines are those of the sections.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/involute_spline.h"
#include "views/view_frame.h"

namespace views {

class TKeiwellEOutView : public TViewFrame {
 public:
  TKeiwellEOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   const TShaftElement* carrier);

  // Word 0 the length, word 2 the module, word 3 the end code (1 from the carrier's start, the
  // left end; -1 to its end, the right end), the carrier's word 1 D; Z from the table.
  sections::TInvoluteShaftData S;

 private:
  HostRef DrawEndFigure();

  std::optional<sections::TInvoluteSpace> Space;
};

class TKeiwellEIntView : public TViewFrame {
 public:
  TKeiwellEIntView(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                   const TShaftElement* carrier);

  // Word 0 the module; D and Z from the designation of word 1.
  sections::TInvoluteHubData H;

 private:
  HostRef DrawEndFigure();

  std::optional<sections::TInvoluteSpace> Space;
};

}  // namespace views
