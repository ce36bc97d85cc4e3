// Registration of every section class with the kind dispatch table of the core.
#pragma once

namespace sections {

// Registers the creator of every section class written so far (core::RegisterSectionClass).
void RegisterAll();

}  // namespace sections
