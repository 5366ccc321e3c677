// One card of the Mau Binh tables, compared by identity: two records of the same rank and suit are two cards.
#pragma once

#include <cstdint>
#include <string>

#include "core/setup/SpriteNames.h"

namespace core {

class Class_LaBai {
  public:
    int32_t Id = 0;
    int32_t Index = 0;
    int32_t Value = 0;
    SoBai Rank = SoBai::ACE;
    ChatBai Suit = ChatBai::SPADE;
    bool Selected = false;

    std::string SpriteName() const { return SpriteNames::CardSpriteName(Rank, Suit); }
};

}  // namespace core
