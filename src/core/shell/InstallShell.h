// Starts the app shell: its component types for the scene files and, in the `hall` program, the services
// it talks to, the sound device and the pending purchase, once the application object wakes in the engine.
#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace core {

// Registers the shell's component types by name; call before the first scene loads.
void RegisterShellComponents();

// What `hall` calls before its run: registers the components and has the application object, when it
// first wakes, call StartShell. Tests register the components only and install their own doubles.
void InstallShell();

// Once per process: installs the local services when nothing installed any, opens the sound device
// unless a test put its own audio in, and restores a purchase an earlier run left unconfirmed.
void StartShell(engine::Engine& engine);
// A step of the later subsystems that StartShell runs once, after its own (the links make their node).
void AddShellStartStep(std::function<void(engine::Engine&)> step);
// True after InstallShell.
bool ShellWanted();

}  // namespace core
