// The god-of-wealth theme: eleven symbols; three bonus symbols open the boxes.
#include "devserver/slots/SlotTheme.h"

namespace devserver::slots {

SlotTheme ThanTaiTheme() {
    SlotTheme t = HallTheme(31, 11);
    t.strips = {"0123401235012a7340129051236401235", "1032450123a1039420136510427310234",
                "2301420315a0234910736024510326140", "3012403125012a4930127405123064102",
                "0213450231a0124930217402135062013"};
    t.pays = HallPays();
    t.bonusTimes = {1, 2, 3};
    t.bonus = BonusGame::Boxes;
    return t;
}

}  // namespace devserver::slots
