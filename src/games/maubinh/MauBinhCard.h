// The card of the five-card strength scale: a poker card id re-numbered so that the three is lowest and
// the two highest, and the card integer the scale's tables are read with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/setup/SpriteNames.h"
#include "games/maubinh/MangMauBinh.h"

namespace maubinh {

class MauBinhCard {
  public:
    int32_t Id = 0;
    int32_t Index = 0;
    // The id after Map; -1 for an id outside 0 to 51 (the server's -1 is a card not shown).
    int32_t Value = -1;
    int32_t Rank = 0;  // 3 to 10, 11 jack, 12 queen, 13 king, 14 ace, 15 two
    core::ChatBai Suit = core::ChatBai::SPADE;
    std::string_view tmp;  // the rank's sprite text (constant text: a row of cards allocates nothing)
    bool Selected = false;

    // Entry i is (i + 48) mod 52: the twos (ids 0 to 3) go last, every other id drops by 4.
    static constexpr std::array<int32_t, 52> Map = [] {
        std::array<int32_t, 52> m{};
        for (int i = 0; i < 52; ++i) m[i] = (i + 48) % 52;
        return m;
    }();

    MauBinhCard(int32_t id, int32_t index);

    // The same name as the poker card record of the same id; "Back" for a card that is not one.
    std::string SpriteName() const;
};

// The scale's card integer. Bits from the lowest: the rank's prime (0-7), the rank from the two (0) to the
// ace (12) (8-11), one suit bit (12-15: spade 0x1000, heart 0x2000, diamond 0x4000, club 0x8000), one
// rank bit (16-28). An unknown card is 0.
struct SoSanhBaiMauBinh {
    int32_t val = 0;

    // Spade 0x1000, club 0x8000, diamond 0x4000, heart 0x2000: 1 << (16 - s) with the spade counted as 4.
    static constexpr std::array<uint32_t, 4> kSuitBit = {0x1000, 0x8000, 0x4000, 0x2000};
    // Rank number r: (r << 8) | the rank bit | its prime.
    static constexpr std::array<uint32_t, 13> kRankPart = [] {
        std::array<uint32_t, 13> parts{};
        for (uint32_t r = 0; r < 13; ++r) parts[r] = (r << 8) | (1u << (16 + r)) | MangMauBinh::primes[r];
        return parts;
    }();

    SoSanhBaiMauBinh() = default;
    // Inline, and by table rather than by branches and shifts: every evaluation makes five.
    explicit SoSanhBaiMauBinh(const MauBinhCard& card) {
        const auto r = static_cast<uint32_t>((card.Rank + 11) % 13);
        const auto s = static_cast<uint32_t>(card.Suit);
        if (card.Value < 0 || r > 12 || s > 3) return;  // a field set by hand off the scale
        val = static_cast<int32_t>(kRankPart[r] | kSuitBit[s]);
    }
    operator int32_t() const { return val; }
    int32_t Rank() const { return (val >> 8) & 0xF; }
};

}  // namespace maubinh
