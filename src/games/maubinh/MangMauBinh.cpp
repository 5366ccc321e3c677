#include "games/maubinh/MangMauBinh.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

#include "games/maubinh/MauBinhRule.h"

namespace maubinh {

namespace {

constexpr int kAce = 12;  // ranks from the two (0) to the ace (12)

int Bits(uint32_t mask) {
    int n = 0;
    for (; mask; mask &= mask - 1) ++n;
    return n;
}

// The straight patterns from the ace-high one down, the five-high (ace, two, three, four, five) last.
std::array<uint32_t, 10> Straights() {
    std::array<uint32_t, 10> s{};
    for (int top = kAce; top >= 4; --top) s[kAce - top] = 0x1Fu << (top - 4);
    s[9] = (1u << kAce) | 0xFu;
    return s;
}

uint32_t Product(std::initializer_list<int> ranks) {
    uint32_t p = 1;
    for (int r : ranks) p *= static_cast<uint32_t>(MangMauBinh::primes[static_cast<size_t>(r)]);
    return p;
}

// Ranks from the ace down, leaving out those given.
std::vector<int> RanksDown(std::initializer_list<int> without) {
    std::vector<int> out;
    for (int r = kAce; r >= 0; --r)
        if (std::find(without.begin(), without.end(), r) == without.end()) out.push_back(r);
    return out;
}

// The prime products of the hands with a repeated rank, strongest first, numbered from the scale's
// first number of each class.
std::vector<std::pair<uint32_t, uint16_t>> RepeatedRankHands() {
    std::vector<std::pair<uint32_t, uint16_t>> hands;
    uint16_t strength = 11;
    hands.reserve(4888);
    auto add = [&](std::initializer_list<int> ranks) { hands.emplace_back(Product(ranks), strength++); };
    for (int four : RanksDown({}))
        for (int kicker : RanksDown({four})) add({four, four, four, four, kicker});
    for (int three : RanksDown({}))
        for (int pair : RanksDown({three})) add({three, three, three, pair, pair});
    strength = 1610;
    for (int three : RanksDown({})) {
        const auto k = RanksDown({three});
        for (size_t i = 0; i < k.size(); ++i)
            for (size_t j = i + 1; j < k.size(); ++j) add({three, three, three, k[i], k[j]});
    }
    for (int high : RanksDown({}))
        for (int low : RanksDown({})) {
            if (low >= high) continue;
            for (int kicker : RanksDown({high, low})) add({high, high, low, low, kicker});
        }
    for (int pair : RanksDown({})) {
        const auto k = RanksDown({pair});
        for (size_t i = 0; i < k.size(); ++i)
            for (size_t j = i + 1; j < k.size(); ++j)
                for (size_t l = j + 1; l < k.size(); ++l) add({pair, pair, k[i], k[j], k[l]});
    }
    return hands;
}

// The hash's two halves of a product: its bucket (9 bits) and its place before the bucket's adjustment
// (13 bits), by the same mixing steps as MauBinhRule::find_fast.
void Split(uint32_t u, uint32_t& bucket, uint32_t& place) {
    u += 0xE91AAA35u;
    u ^= u >> 16;
    u += u << 8;
    u ^= u >> 4;
    bucket = (u >> 8) & 0x1FF;
    place = (u + (u << 2)) >> 19;
}

// Bit j of the result is bit j ^ c of x: blocks of 1, 2, 4 ... 32 bits swap for each bit of c.
uint64_t XorBits(uint64_t x, uint32_t c) {
    static constexpr uint64_t kLow[6] = {0x5555555555555555ULL, 0x3333333333333333ULL, 0x0F0F0F0F0F0F0F0FULL,
                                         0x00FF00FF00FF00FFULL, 0x0000FFFF0000FFFFULL, 0x00000000FFFFFFFFULL};
    for (int k = 0; k < 6; ++k)
        if (c & (1u << k)) x = ((x & kLow[k]) << (1 << k)) | ((x >> (1 << k)) & kLow[k]);
    return x;
}

}  // namespace

MauBinhTables MauBinhTables::Build() {
    MauBinhTables t;

    // Five distinct ranks: the straights by their top card, then every other pattern from the highest
    // down, since comparing two such patterns as numbers compares their ranks from the top.
    const auto straights = Straights();
    for (size_t i = 0; i < straights.size(); ++i) {
        t.flushes[straights[i]] = static_cast<int16_t>(1 + i);
        t.unique5[straights[i]] = static_cast<int16_t>(1600 + i);
    }
    int16_t flush = 323, high = 6186;
    for (uint32_t mask = 7936; mask > 0; --mask) {
        if (Bits(mask) != 5 || std::find(straights.begin(), straights.end(), mask) != straights.end())
            continue;
        t.flushes[mask] = flush++;
        t.unique5[mask] = high++;
    }

    // The perfect hash: products grouped by bucket; the fullest bucket first takes the smallest
    // adjustment under which its places are all free.
    const auto hands = RepeatedRankHands();
    std::array<std::vector<std::pair<uint32_t, uint16_t>>, 512> buckets;  // (place, strength)
    for (const auto& [product, strength] : hands) {
        uint32_t bucket = 0, place = 0;
        Split(product, bucket, place);
        buckets[bucket].emplace_back(place, strength);
    }
    std::array<uint16_t, 512> order{};
    for (uint16_t b = 0; b < 512; ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint16_t a, uint16_t b) { return buckets[a].size() > buckets[b].size(); });
    std::array<uint64_t, 128> taken{};  // one bit per entry of hash_values
    for (uint16_t b : order) {
        const auto& keys = buckets[b];
        if (keys.empty()) break;
        // One adjustment moves a bucket's places together, so places that differ stay apart; two equal
        // places in one bucket could never be told apart.
        for (size_t i = 0; i < keys.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (keys[i].first == keys[j].first)
                    throw std::logic_error("the strength hash mixes two hands");
        // The smallest adjustment that lands every place on a free entry, 64 candidates at a time: for the
        // adjustment's high bits h, a place p lands in word (p >> 6) ^ h at bit (p & 63) ^ l.
        uint32_t adjust = 8192;
        for (uint32_t high = 0; high < 128 && adjust == 8192; ++high) {
            uint64_t lows = ~0ULL;
            for (size_t i = 0; lows && i < keys.size(); ++i) {
                const uint32_t place = keys[i].first;
                lows &= XorBits(~taken[(place >> 6) ^ high], place & 63);
            }
            if (lows) adjust = high << 6 | static_cast<uint32_t>(std::countr_zero(lows));
        }
        if (adjust == 8192) throw std::logic_error("the strength hash has no room for a bucket");
        t.hash_adjust[b] = static_cast<uint16_t>(adjust);
        for (const auto& [place, strength] : keys) {
            taken[(place ^ adjust) >> 6] |= 1ULL << ((place ^ adjust) & 63);
            t.hash_values[place ^ adjust] = strength;
        }
    }
    return t;
}

const MauBinhTables& MangMauBinh::Tables() {
    static const MauBinhTables tables = MauBinhTables::Build();
    return tables;
}

const std::array<int16_t, 7937>& MangMauBinh::flushes() {
    return Tables().flushes;
}
const std::array<int16_t, 7937>& MangMauBinh::unique5() {
    return Tables().unique5;
}

}  // namespace maubinh
