// The end-view generator: one run of the left or right end view (placeholder until it lands).
#include "core/generators.h"

namespace core {

void GenerateViews(ViewSide, const TShaftParam&, const ElementTree&, const ElementTree&) {}

}  // namespace core
