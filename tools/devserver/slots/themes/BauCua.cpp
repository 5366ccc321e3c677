// The Bau Cua theme: the six faces of the dice (0 to 5), a wild, a scatter and the piggy, which a paid spin
// puts a fifth of its bet in the piggy bank with.
#include <algorithm>

#include "devserver/slots/SlotTheme.h"

namespace devserver::slots {

SlotTheme BauCuaTheme() {
    SlotTheme t = HallTheme(30, 9);
    t.strips = {"0123481235012784012505183640123", "1032480123103482013651082731023",
                "2301480315023480736024580326140", "3012483125012480127405183064102",
                "0213480231012480217402185062013"};
    t.pays = HallPays();
    t.piggyFull = 100000;
    std::erase_if(t.pays, [](const Pay& p) { return p.symbol == 9; });  // the theme has no ninth symbol
    return t;
}

}  // namespace devserver::slots
