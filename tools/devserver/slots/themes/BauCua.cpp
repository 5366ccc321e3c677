// The Bau Cua theme: the six faces of the dice (0 to 5), a wild and a scatter.
#include <algorithm>

#include "devserver/slots/SlotTheme.h"

namespace devserver::slots {

SlotTheme BauCuaTheme() {
    SlotTheme t = HallTheme(30, 9);
    t.strips = {"0123401235012734012505123640123", "1032450123103442013651042731023",
                "2301420315023410736024510326140", "3012403125012430127405123064102",
                "0213450231012430217402135062013"};
    t.pays = HallPays();
    std::erase_if(t.pays, [](const Pay& p) { return p.symbol == 9; });  // the theme has no ninth symbol
    return t;
}

}  // namespace devserver::slots
