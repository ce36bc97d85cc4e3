// The main view of the current document, the view the shaft is drawn in, as both generators
// find it.
#pragma once

#include "host/api.h"

namespace core {

struct TMainView {
  // The first view of a sheet document in the shaft's view state; 0 when there is none.
  host::ViewRef View = 0;
  // The document is a fragment, which has no sheet views.
  bool Fragment = false;
};

TMainView FindMainView();

}  // namespace core
