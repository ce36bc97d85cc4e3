// Registers the section classes with the core's dispatch table (none written yet).
#include "sections/register.h"

#include "core/kinds.h"

namespace sections {

void RegisterAll() {}

}  // namespace sections
