// The section generator: one run of the cross-sections (placeholder until the generator lands).
#include "core/generators.h"

namespace core {

void GenerateSections(const TShaftParam&, const ElementTree&, const ElementTree&) {}

}  // namespace core
