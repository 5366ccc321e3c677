// Poker categories from card codes: five cards over every set in enumeration order and shuffled, and
// seven cards over a shuffled array of random hands. Items are hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "table/KieuBaiPoker.h"
#include "table/PokerCore.h"

namespace {

using Hand5 = std::array<int32_t, 5>;

// Built on the first call and kept for the whole run, so later callers share one vector. Each loop
// starts one above the card before it, so every set of five codes from 0 to 51 appears once, in
// ascending order.
const std::vector<Hand5>& AllFive() {
    static const std::vector<Hand5> all = [] {
        std::vector<Hand5> v;
        // 52 * 51 * 50 * 49 * 48 / 120 = 2598960 sets, so push_back never has to reallocate.
        v.reserve(2598960);
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int d = c + 1; d < 52; ++d)
                        for (int e = d + 1; e < 52; ++e) v.push_back({a, b, c, d, e});
        return v;
    }();
    return all;
}

const std::vector<Hand5>& ShuffledFive() {
    static const std::vector<Hand5> shuffled = [] {
        std::vector<Hand5> v = AllFive();
        std::mt19937 rng(5);
        std::shuffle(v.begin(), v.end(), rng);
        // The order of the hands is already mixed; this also mixes the cards inside each hand, so
        // Category5 no longer gets them ascending. It works on a copy, which leaves AllFive in
        // order for the enumeration run.
        for (auto& h : v) std::shuffle(h.begin(), h.end(), rng);
        return v;
    }();
    return shuffled;
}

void RunFive(benchmark::State& state, const std::vector<Hand5>& hands) {
    for (auto _ : state) {
        int32_t sum = 0;
        // Summing the categories and handing over the sum keeps the compiler from dropping the
        // calls.
        for (const auto& h : hands) sum += static_cast<int32_t>(table::PokerCore::Category5(h.data()));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
}

void BM_Category5_Enumeration(benchmark::State& state) {
    // The argument is evaluated before RunFive enters its loop, so building the hands is not
    // timed.
    RunFive(state, AllFive());
}
void BM_Category5_Shuffled(benchmark::State& state) {
    RunFive(state, ShuffledFive());
}

void BM_Category7_Random(benchmark::State& state) {
    std::vector<std::array<int32_t, 7>> hands(1 << 20);
    std::mt19937 rng(7);
    std::array<int32_t, 52> deck;
    std::iota(deck.begin(), deck.end(), 0);
    for (auto& h : hands) {
        // Seven steps of a Fisher-Yates shuffle: step i draws from places i to 51, so no card
        // repeats within a hand. At i = 6, rng() % 46 gives 0 to 45, hence places 6 to 51. The
        // deck stays a permutation and needs no reset between hands.
        for (int i = 0; i < 7; ++i) std::swap(deck[i], deck[i + rng() % (52 - i)]);
        std::copy(deck.begin(), deck.begin() + 7, h.begin());
    }
    for (auto _ : state) {
        int32_t sum = 0;
        for (const auto& h : hands) sum += static_cast<int32_t>(table::PokerCore::Category7(h.data()));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
}

// The whole answer a row gets: type and the cards in shown order, records in and out.
void BM_BestCard_Row(benchmark::State& state) {
    const auto& hands = ShuffledFive();
    std::vector<table::ListLaBai> rows;
    for (size_t i = 0; i < 4096; ++i) {
        table::ListLaBai row;
        for (int32_t c : hands[i]) row.emplace_back(core::EnumGameId::GPoker, c, 0);
        rows.push_back(row);
    }
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index because 4096 is a power of two: 4095 is followed by row 0. It
        // has to change together with the number of rows built above.
        benchmark::DoNotOptimize(table::KieuBaiPoker::BestCard(rows[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_Category5_Enumeration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Category5_Shuffled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Category7_Random)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestCard_Row);
