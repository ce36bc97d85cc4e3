// Registers the view classes with the core's dispatch table: each creator constructs its class
// with the arguments of its kind row, which does all the work, and frees it at once.
#include "views/register.h"

#include "core/kinds.h"
#include "views/cylinder.h"

namespace views {

namespace {

// A creator for a class whose row takes the element alone.
template <class View>
core::ViewHandler ElementCreator() {
  return [](TViewContext& context, const TGenerateConfig& config,
            const core::ViewElementArgs& args) { View view(context, config, *args.Element); };
}

}  // namespace

void RegisterAll() {
  using core::ViewClass;
  core::RegisterViewClass(ViewClass::CylinderOut, ElementCreator<TCylinderOutView>());
  core::RegisterViewClass(ViewClass::CylinderInt, ElementCreator<TCylinderIntView>());
}

}  // namespace views
