// Registers the Baccarat table for its template, and as game 39's board.
#pragma once

namespace baccarat {

void InstallBaccarat();

}  // namespace baccarat
