/*
 * Turns a card id into its value, rank, suit and sprite name.
 */
#include "games/maubinh/MauBinhCard.h"

namespace maubinh {

MauBinhCard::MauBinhCard(int32_t id, int32_t index) : Index(index) {
    if (id < 0 || id > 51) return;  // Value stays -1: never an index into Map
    Value = Map[static_cast<size_t>(id)];
    // Four values share a rank: id 0 maps to 48, giving rank 15 and text "2"; id 51 maps to 47,
    // giving rank 14 and "1".
    Rank = Value / 4 + 3;
    Suit = static_cast<core::ChatBai>(Value % 4);
    static constexpr std::string_view kTexts[] = {"3",  "4", "5", "6", "7", "8", "9",
                                                  "10", "j", "q", "k", "1", "2"};
    tmp = kTexts[Value / 4];
}

std::string MauBinhCard::SpriteName() const {
    if (Value < 0) return "Back";
    std::string name(tmp);
    name += '_';
    name += core::SpriteNames::chatCard(Suit);
    return name;
}

}  // namespace maubinh
