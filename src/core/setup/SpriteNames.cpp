// The sprite-name tables; bounds are checked here so a bad number from the server shows nothing.
#include "core/setup/SpriteNames.h"

#include <array>

#include "platform/engine/Log.h"

namespace core {

namespace {

// Indexed by SoBai, so the order has to follow that enumeration: ACE is 0 and gives "1", TEN is 9
// and gives "10", KING is 12 and gives "k".
constexpr std::array<std::string_view, 13> kRanks = {"1", "2", "3",  "4", "5", "6", "7",
                                                     "8", "9", "10", "j", "q", "k"};
// Indexed by ChatBai, from SPADE at 0 to HEART at 3.
constexpr std::array<std::string_view, 4> kSuits = {"bich", "chuon", "ro", "co"};

constexpr std::array<std::string_view, 9> kSlotBauCua = {"bau", "tom",  "cua",     "ca", "huou",
                                                         "ga",  "wild", "scatter", "lon"};
// Position is the symbol number and names may repeat: 0 and 8 both give "j". A name therefore
// cannot be turned back into a number, and removing a repeat would shift the symbols after it.
constexpr std::array<std::string_view, 11> kSlotThanTai = {"j",    "Q",       "k", "at",  "coc",  "loc",
                                                           "wild", "scatter", "j", "tui", "bonus"};
constexpr std::array<std::string_view, 14> kSlotHoaQua = {"apple", "lime", "orange",  "watermelon", "77",
                                                          "bar",   "wild", "scatter", "apple",      "diamond",
                                                          "bonus", "bell", "cherry",  "wildx3"};
constexpr std::array<std::string_view, 17> kSlotTamQuoc = {
    "den-long", "dao", "sach", "quat", "truong-phi", "trieu-van", "goddess2", "scatter", "den-long",
    "luu-bi",   "dao", "sach", "quat", "den-long",   "sach",      "xu",       "ngoc"};
constexpr std::array<std::string_view, 16> kSlotTayDuKy = {
    "J", "Q", "K", "A", "sa_tang", "tru_bat_gioi", "wild", "scatter", "K", "bach_ma", "su_phu",
    "J", "Q", "K", "A", "Q"};

// Shared bounds check for the card enumerations. An enum can hold a number that has no enumerator,
// for instance after a cast, so the value is widened to a signed 64-bit integer and tested at both
// ends before it is used as an index.
template <class Array, class Enum>
std::string_view Lookup(const Array& table, Enum value, const char* what) {
    const auto index = static_cast<int64_t>(value);
    if (index < 0 || index >= static_cast<int64_t>(table.size())) {
        engine::log::Warn("no sprite for {} {}", what, index);
        return {};
    }
    return table[static_cast<size_t>(index)];
}

}  // namespace

std::string_view SpriteNames::tenCard(SoBai rank) {
    return Lookup(kRanks, rank, "card rank");
}

std::string_view SpriteNames::chatCard(ChatBai suit) {
    return Lookup(kSuits, suit, "card suit");
}

// Both parts are looked up before either is tested, so two bad values give two warnings. TEN and
// HEART give "10", then "_", then "co".
std::string SpriteNames::CardSpriteName(SoBai rank, ChatBai suit) {
    const std::string_view r = tenCard(rank);
    const std::string_view s = chatCard(suit);
    if (r.empty() || s.empty()) return {};
    std::string name(r);
    name += '_';
    name += s;
    return name;
}

// The span points into constant tables that live as long as the program, so callers may keep it.
std::span<const std::string_view> SpriteNames::tenSpriteSlot(EnumGameId game) {
    switch (game) {
        case EnumGameId::GSlotBauCua:
            return kSlotBauCua;
        case EnumGameId::GSlotThanTai:
            return kSlotThanTai;
        case EnumGameId::GSlotHoaQua:
            return kSlotHoaQua;
        case EnumGameId::GSlotTamQuoc:
            return kSlotTamQuoc;
        case EnumGameId::GSlotTayDuKy:
            return kSlotTayDuKy;
        default:
            return {};
    }
}

std::string_view SpriteNames::SlotSymbolName(EnumGameId game, int symbol) {
    const auto names = tenSpriteSlot(game);
    // An empty span means the game has no table, which is logged apart from a symbol number that
    // is too large or negative.
    if (names.empty()) {
        engine::log::Warn("game {} has no slot symbol sprites", static_cast<int>(game));
        return {};
    }
    if (symbol < 0 || static_cast<size_t>(symbol) >= names.size()) {
        engine::log::Warn("slot symbol {} is outside the {} names of game {}", symbol, names.size(),
                          static_cast<int>(game));
        return {};
    }
    return names[static_cast<size_t>(symbol)];
}

}  // namespace core
