// The card record of every card game: the server's card id, decoded into rank and suit by the game it
// belongs to, and the name of the sprite that shows its face.
#pragma once

#include <cstdint>
#include <string>

#include "core/setup/EnumGameId.h"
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

    Class_LaBai() = default;
    // The server's id as it came (kept in Value), rank and suit by the game's numbering. A game without a
    // numbering, or an id whose remainder is negative, leaves the ace of spades.
    Class_LaBai(EnumGameId game, int32_t value, int32_t index);
    // Value = rank x 4 + suit, whatever the game.
    Class_LaBai(EnumGameId game, SoBai rank, ChatBai suit, int32_t index);

    // "1_bich"; "Back" for an id outside 0 to 51 (-1 is a card not shown) or a rank or suit outside
    // their enumerations, so an unknown card shows its back instead of reading past the name tables.
    std::string SpriteName() const;
};

}  // namespace core
