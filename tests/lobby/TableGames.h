// The table games a test of the game screen opens beyond the ones the lobby fixture installs.
#pragma once

#include "games/baccarat/InstallBaccarat.h"
#include "games/baucua/InstallBauCua.h"
#include "games/baucua/InstallBauCuaHouse.h"
#include "games/boogyi/InstallBoogyi.h"
#include "games/maubinh/InstallMauBinh.h"
#include "games/quick/InstallQuick.h"
#include "games/shankoemee/InstallShanKoeMee.h"
#include "games/xocdia/InstallXocDia.h"

namespace lobby_test {

inline void InstallTableGames() {
    shankoemee::InstallShanKoeMee();
    maubinh::InstallMauBinh();
    boogyi::InstallBoogyi();
    xocdia::InstallXocDia();
    baccarat::InstallBaccarat();
    quick::InstallQuick();
    baucua::InstallBauCua();
    baucua::InstallBauCuaHouse();
}

}  // namespace lobby_test
