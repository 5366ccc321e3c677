#pragma once

namespace baucua {

// The components of Bau Cua's layouts.
void RegisterBauCuaComponents();

}  // namespace baucua
