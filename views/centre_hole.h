// End view of the centre hole (inner kind 5): circles by form letter from the centre-hole table,
// the thread's three-quarter arc for the threaded forms F and H.
#pragma once

#include <cstdint>
#include <string>

#include "views/view_frame.h"

namespace views {

// The form letter of a form code 1 to 8 ("A", "B", "T", "R", "F", "H", "C", "E"); "" otherwise.
std::string CentreHoleFormLetter(uint8_t formCode);

class TCentHoleView : public TViewFrame {
 public:
  TCentHoleView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

  double D = 0.0;                // word 1, the nominal diameter
  uint8_t FormCode = 0;          // word 3
  std::string FormLetter;        // from the form code
  double OutlineDiameter = 0.0;  // D, the thread's minor diameter for forms F and H
  // The table row's values; 0 when no row matches.
  double D1 = 0.0, D2 = 0.0, D3 = 0.0, L = 0.0, L1 = 0.0, L2 = 0.0, L3 = 0.0, R = 0.0;
  double P_TH_FH = 0.0;  // the pitch of the threaded forms

 private:
  void ReadStandardTable();
  HostRef DrawEndFigure();
};

}  // namespace views
