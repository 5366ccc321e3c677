/*
 * Turns a game id into the concrete dealer behind the common CardTable interface, and into the
 * extra keys that game's join answer carries. The two functions switch on the same ids and keep no
 * state between calls. A newly dealt game needs its case in the first switch, and one in the
 * second only when its join answer has keys to add. The caller owns the returned table and must
 * test it for null first.
 */
#include "devserver/dealers/cards/CardDealers.h"

#include "core/setup/EnumGameId.h"
#include "devserver/dealers/cards/BaiCaoDealer.h"
#include "devserver/dealers/cards/BoogyiDealer.h"
#include "devserver/dealers/cards/GoldenShanDealer.h"
#include "devserver/dealers/cards/LiengDealer.h"
#include "devserver/dealers/cards/MauBinhDealer.h"
#include "devserver/dealers/cards/PokerDealer.h"
#include "devserver/dealers/cards/ShanKoeMeeDealer.h"
#include "devserver/dealers/cards/ThreeCardDealer.h"
#include "devserver/dealers/cards/XiToDealer.h"

namespace devserver::cards {

std::unique_ptr<CardTable> MakeDealer(uint8_t game, TableHost host, int64_t stake, int32_t seats,
                                      uint64_t seed) {
    switch (static_cast<core::EnumGameId>(game)) {
        case core::EnumGameId::GBaiCao:
            return std::make_unique<BaiCaoDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GBaCay:
            return std::make_unique<ThreeCardDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GLieng:
            return std::make_unique<LiengDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GMauBinh:
            return std::make_unique<MauBinhDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GMauBinhChiAt:
            // The same class deals both of these games; the trailing true is all that sets this
            // table apart from the one above.
            return std::make_unique<MauBinhDealer>(std::move(host), stake, seats, seed, true);
        case core::EnumGameId::GPoker:
            return std::make_unique<PokerDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GXiTo:
            return std::make_unique<XiToDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GShanKoeMee:
            return std::make_unique<ShanKoeMeeDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GBoogyi:
            return std::make_unique<BoogyiDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GShanKoeMeeGolden:
            return std::make_unique<GoldenShanDealer>(std::move(host), stake, seats, seed);
        // An id without a case ends here, so an unknown number from a caller gives null and no
        // exception.
        default:
            return nullptr;
    }
}

linklib::Params JoinKeysOf(uint8_t game) {
    switch (static_cast<core::EnumGameId>(game)) {
        case core::EnumGameId::GShanKoeMeeGolden:
            // The stake buttons and the slider offer up to the multiple the dealer takes.
            return linklib::Params{{36, GoldenShanDealer::kTopMultiplier}};
        // No keys for the other games, including the ids for which MakeDealer returns null.
        default:
            return {};
    }
}

}  // namespace devserver::cards
