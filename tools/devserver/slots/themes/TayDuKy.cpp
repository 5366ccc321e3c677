// The monkey-king theme: sixteen symbol kinds; each bonus symbol a paid spin lands is a mark on its bar, and
// ten marks open the boxes.
#include "devserver/slots/SlotTheme.h"

namespace devserver::slots {

SlotTheme TayDuKyTheme() {
    SlotTheme t = HallTheme(34, 16);
    t.strips = {"450a2390127a4012905a2364012a501230", "012a9103942a1365104a7310235a0324",
                "150a34910736a245103a6140230a4203", "501a4930127a0512306a1023012a0312",
                "310a24930217a0213506a013021a4502"};
    t.pays = HallPays();
    t.bonusMarks = 10;
    t.bonusTimes = {1, 2, 3};
    return t;
}

}  // namespace devserver::slots
