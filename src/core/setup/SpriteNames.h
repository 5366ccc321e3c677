// Card ranks and suits, and the sprite names of cards and slot symbols in the interface's atlases.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/setup/EnumGameId.h"

namespace core {

enum class SoBai : int32_t {
    ACE = 0,
    TWO,
    THREE,
    FOUR,
    FIVE,
    SIX,
    SEVEN,
    EIGHT,
    NINE,
    TEN,
    JACK,
    QUEEN,
    KING
};
enum class ChatBai : int32_t { SPADE = 0, CLUB = 1, DIAMOND = 2, HEART = 3 };

// The card art is named rank text, "_", suit text ("1_bich" is the ace of spades); a slot symbol k of a
// game is element k of that game's names. Tables are constant data, safe to read from anywhere.
class SpriteNames {
  public:
    // Rank part ("1".."10", "j", "q", "k"); empty and logged for a value outside the enumeration.
    static std::string_view tenCard(SoBai rank);
    // Suit part ("bich", "chuon", "ro", "co"); empty and logged likewise.
    static std::string_view chatCard(ChatBai suit);
    // "10_co"; empty when either part is unknown, so no half-name reaches the atlas.
    static std::string CardSpriteName(SoBai rank, ChatBai suit);

    // The symbol names of a slot game; empty for a game without symbol art.
    static std::span<const std::string_view> tenSpriteSlot(EnumGameId game);
    // Symbol `symbol` of the game; empty and logged when the game has no table or the number is outside it.
    static std::string_view SlotSymbolName(EnumGameId game, int symbol);
};

}  // namespace core
