/*
 * Maps a game's number to a newly built set of dealer rules, which the caller then owns.
 */
#include "devserver/dealers/Dealers.h"

#include "core/setup/EnumGameId.h"
#include "devserver/dealers/AbcdDealer.h"
#include "devserver/dealers/BaccaratDealer.h"
#include "devserver/dealers/BauCuaDealer.h"
#include "devserver/dealers/CardDealers.h"
#include "devserver/dealers/XocDiaDealer.h"

namespace devserver::dealers {

std::unique_ptr<DealerRules> RulesFor(uint8_t game) {
    using G = core::EnumGameId;
    // A number that matches no case falls to the default and gives null, so callers must check.
    // Dragon Tiger's rules keep a running history, so each table needs an object of its own.
    switch (static_cast<G>(game)) {
        case G::GCaoThap:
            return MakeHighLow();
        case G::GDoDen:
            return MakeRedBlack();
        case G::GLongHo:
            return MakeDragonTiger();
        case G::GBaccarat:
            return MakeBaccarat();
        case G::GABCD:
            return MakeAbcd();
        case G::GBauCua:
            return MakeBauCua();
        case G::GXocDia:
        case G::GKenXocDia:  // the variant's table plays the same round with the same messages
            return MakeXocDia();
        default:
            return nullptr;
    }
}

}  // namespace devserver::dealers
