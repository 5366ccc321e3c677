/*
 * Turns a server card id into a rank and a suit, and turns the result into a sprite name. The
 * decoding constructor first asks NumberingOf which of four id layouts the game uses, then splits
 * the id by division for the rank and by remainder or range for the suit. Value keeps the raw id,
 * because SpriteName checks it as well as the decoded pair before it looks up a face.
 */
#include "core/records/Class_LaBai.h"

namespace core {

namespace {

enum class Numbering { None, ThreeLow, TwoLow, AceLow, Deck36 };

// A game that is not listed falls to None, and its cards then keep the default rank and suit, so a
// new card game needs a case here.
Numbering NumberingOf(EnumGameId game) {
    switch (game) {
        case EnumGameId::GTLMN:
        case EnumGameId::GSam:
        case EnumGameId::GTLMNKhmer:
            return Numbering::ThreeLow;
        case EnumGameId::GPoker:
        case EnumGameId::GLieng:
        case EnumGameId::GMauBinh:
        case EnumGameId::GXiTo:
        case EnumGameId::GPhom:
        case EnumGameId::GXiDach:
        case EnumGameId::GBaCay:
        case EnumGameId::GBaiCao:
        case EnumGameId::GKenXiDach:
        case EnumGameId::GMauBinhChiAt:
        case EnumGameId::GBaccarat:
        case EnumGameId::GABCD:
        case EnumGameId::GCaoThap:
        case EnumGameId::GLongHo:
        case EnumGameId::GDoDen:
        case EnumGameId::GShanKoeMee:
        case EnumGameId::GShanKoeMeeGolden:
            return Numbering::TwoLow;
        case EnumGameId::GTongItan:
            return Numbering::AceLow;
        case EnumGameId::GPusoyDos:
            return Numbering::Deck36;
        default:
            return Numbering::None;
    }
}

// C++ division truncates toward zero and the remainder keeps the id's sign, as the server's numbering
// expects; a negative remainder is no suit.
bool SuitOfRemainder(int32_t value, ChatBai& suit) {
    // On a negative remainder the caller's suit stays as it was.
    const int32_t r = value % 4;
    if (r < 0) return false;
    suit = static_cast<ChatBai>(r);
    return true;
}

}  // namespace

Class_LaBai::Class_LaBai(EnumGameId game, int32_t value, int32_t index) : Index(index), Value(value) {
    switch (NumberingOf(game)) {
        case Numbering::ThreeLow:
            // Id 47 gives 47 / 4 = 11, then 13 % 13 = 0: the modulo wraps the top ids round to the
            // lowest rank numbers. Its suit is 47 % 4 = 3.
            Rank = static_cast<SoBai>((value / 4 + 2) % 13);
            SuitOfRemainder(value, Suit);
            break;
        case Numbering::TwoLow:
            Rank = static_cast<SoBai>((value / 4 + 1) % 13);
            SuitOfRemainder(value, Suit);
            break;
        case Numbering::AceLow:
            Rank = static_cast<SoBai>((value / 4) % 13);
            SuitOfRemainder(value, Suit);
            break;
        case Numbering::Deck36:
            // Ids start at 1 and run nine to a suit: 20 gives rank number 19 % 9 = 1 and falls in
            // the heart range.
            Rank = static_cast<SoBai>((value - 1) % 9);
            // Hearts come before diamonds in this deck's numbering.
            if (value >= 1 && value <= 9)
                Suit = ChatBai::SPADE;
            else if (value >= 10 && value <= 18)
                Suit = ChatBai::CLUB;
            else if (value >= 19 && value <= 27)
                Suit = ChatBai::HEART;
            else if (value >= 28 && value <= 36)
                Suit = ChatBai::DIAMOND;
            break;
        case Numbering::None:
            break;
    }
}

// The game is ignored, so Value need not be that game's server id: rank 2 with suit 0 gives 8,
// which a ThreeLow game would decode as rank 4.
Class_LaBai::Class_LaBai(EnumGameId, SoBai rank, ChatBai suit, int32_t index)
    : Index(index),
      Value(static_cast<int32_t>(rank) * 4 + static_cast<int32_t>(suit)),
      Rank(rank),
      Suit(suit) {}

std::string Class_LaBai::SpriteName() const {
    const auto rank = static_cast<int32_t>(Rank);
    const auto suit = static_cast<int32_t>(Suit);
    // Value is tested on its own because -1 can still decode to a valid rank and suit.
    if (Value < 0 || Value > 51 || rank < 0 || rank > 12 || suit < 0 || suit > 3) return "Back";
    return SpriteNames::CardSpriteName(Rank, Suit);
}

}  // namespace core
