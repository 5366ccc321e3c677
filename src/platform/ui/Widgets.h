// Registers every widget type with the component factory under its class name ("Label", "Sprite", ...).
#pragma once

namespace ui {

// Safe to call more than once; the application calls it at start, tests before loading scenes.
void RegisterWidgets();

}  // namespace ui
