// Registers the shared interface components by class name, so that scene and template files can carry them.
#pragma once

namespace core {

// Call once at start, after ui::RegisterWidgets(); calling again is harmless.
void RegisterSetupComponents();

}  // namespace core
