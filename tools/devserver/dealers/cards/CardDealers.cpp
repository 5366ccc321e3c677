#include "devserver/dealers/cards/CardDealers.h"

#include "core/setup/EnumGameId.h"
#include "devserver/dealers/cards/BaiCaoDealer.h"
#include "devserver/dealers/cards/MauBinhDealer.h"
#include "devserver/dealers/cards/PokerDealer.h"
#include "devserver/dealers/cards/ShanKoeMeeDealer.h"
#include "devserver/dealers/cards/ThreeCardDealer.h"

namespace devserver::cards {

std::unique_ptr<CardTable> MakeDealer(uint8_t game, TableHost host, int64_t stake, int32_t seats,
                                      uint64_t seed) {
    switch (static_cast<core::EnumGameId>(game)) {
        case core::EnumGameId::GBaiCao:
            return std::make_unique<BaiCaoDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GBaCay:
            return std::make_unique<ThreeCardDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GMauBinh:
            return std::make_unique<MauBinhDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GMauBinhChiAt:
            return std::make_unique<MauBinhDealer>(std::move(host), stake, seats, seed, true);
        case core::EnumGameId::GPoker:
            return std::make_unique<PokerDealer>(std::move(host), stake, seats, seed);
        case core::EnumGameId::GShanKoeMee:
            return std::make_unique<ShanKoeMeeDealer>(std::move(host), stake, seats, seed);
        default:
            return nullptr;
    }
}

}  // namespace devserver::cards
