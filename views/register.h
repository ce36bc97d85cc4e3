// Registration of every view class with the kind dispatch table of the core.
#pragma once

namespace views {

// Registers the creator of every view class written so far (core::RegisterViewClass).
void RegisterAll();

}  // namespace views
