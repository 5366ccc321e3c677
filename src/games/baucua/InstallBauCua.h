#pragma once

namespace baucua {

// The components of Bau Cua's layouts.
void InstallBauCua();

}  // namespace baucua
