// The monkey-king theme: sixteen symbol kinds; its bonus bar is ten marks long.
#include "devserver/slots/SlotTheme.h"

namespace devserver::slots {

SlotTheme TayDuKyTheme() {
    SlotTheme t = HallTheme(34, 16);
    t.strips = {"4501239012734012905123640123501230", "01239103942013651042731023510324",
                "15023491073602451032614023014203", "50124930127405123064102301240312",
                "31012493021740213506201302134502"};
    t.pays = HallPays();
    t.bonusMarks = 10;
    return t;
}

}  // namespace devserver::slots
