// Registers the view classes with the core's dispatch table (none written yet).
#include "views/register.h"

#include "core/kinds.h"

namespace views {

void RegisterAll() {}

}  // namespace views
