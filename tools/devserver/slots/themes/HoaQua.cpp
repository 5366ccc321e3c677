// The fruit theme: fourteen symbols; the bell (11) and the cherry (12) pay as the low fruits do, and three
// bonus symbols open the fruit board.
#include "devserver/slots/SlotTheme.h"

namespace devserver::slots {

SlotTheme HoaQuaTheme() {
    SlotTheme t = HallTheme(32, 14);
    t.strips = {"0123b40125c012a7340129051236401c2", "1032450123b1a39420136510427310c34",
                "2301420315c0234910736a24510326b40", "3012403125012b4930127405123a64c02",
                "0213450231c0124930217402135a62b13"};
    t.pays = HallPays();
    t.pays.push_back({11, {10, 20, 40}});
    t.pays.push_back({12, {10, 25, 50}});
    t.bonusTimes = {1, 2, 3};
    t.bonus = BonusGame::Fruits;
    return t;
}

}  // namespace devserver::slots
