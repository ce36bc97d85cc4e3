// End view of the centre hole (inner kind 5): circles by form letter from the centre-hole table,
// the thread's three-quarter arc for the threaded forms F and H; nothing for a size with no row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sections/hole.h"
#include "views/view_frame.h"

namespace views {

class TCentHoleView : public TViewFrame {
 public:
  TCentHoleView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

  double D = 0.0;                               // word 1, the nominal diameter
  uint8_t FormCode = 0;                         // word 3
  std::string FormLetter;                       // from the form code
  double OutlineDiameter = 0.0;                 // D, the thread's minor diameter for forms F and H
  std::optional<sections::TCentreHoleRow> Row;  // nothing when no row matches

 private:
  HostRef DrawEndFigure();
  // A form whose size has no row, or a hole of no diameter, shows nothing at the end face.
  bool HasFigure() const;
};

}  // namespace views
