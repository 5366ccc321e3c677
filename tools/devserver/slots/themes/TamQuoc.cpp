// The three-kingdoms theme: seventeen symbol kinds, of which the reels here land nine.
#include "devserver/slots/SlotTheme.h"

namespace devserver::slots {

SlotTheme TamQuocTheme() {
    SlotTheme t = HallTheme(33, 17);
    t.strips = {"0123401235012073401290512364012359", "10324501239103942013651042731023",
                "23014203150234910736024510326140", "30124031250124930127405123064102",
                "02134502310124930217402135062013"};
    t.pays = HallPays();
    return t;
}

}  // namespace devserver::slots
