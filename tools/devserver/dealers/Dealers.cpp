#include "devserver/dealers/Dealers.h"

#include "core/setup/EnumGameId.h"
#include "devserver/dealers/CardDealers.h"

namespace devserver::dealers {

std::unique_ptr<DealerRules> RulesFor(uint8_t game) {
    using G = core::EnumGameId;
    switch (static_cast<G>(game)) {
        case G::GCaoThap:
            return MakeHighLow();
        case G::GDoDen:
            return MakeRedBlack();
        case G::GLongHo:
            return MakeDragonTiger();
        default:
            return nullptr;
    }
}

}  // namespace devserver::dealers
