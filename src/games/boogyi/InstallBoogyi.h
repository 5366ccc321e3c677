// Makes the Boogyi table the board of game 46, with its seat and arranging panel registered.
#pragma once

namespace boogyi {

void InstallBoogyi();

}  // namespace boogyi
