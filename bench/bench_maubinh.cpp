// The five-card strength scale: Eval5Hand over hands in enumeration order and shuffled (items are hands),
// and building the tables as the first use does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "games/maubinh/MangMauBinh.h"
#include "games/maubinh/MauBinhRule.h"

namespace {

using Row = std::array<maubinh::MauBinhCard, 5>;

// A working set that stays in the caches, as the panels' rows do: the first 8192 hands of the enumeration
// (neighbours differ in one card), or 8192 random hands in a random card order.
std::vector<Row> Rows(bool shuffled) {
    constexpr size_t kRows = 8192;
    std::vector<Row> rows;
    rows.reserve(kRows);
    std::mt19937 rng(5);
    std::array<int32_t, 52> deck;
    for (int i = 0; i < 52; ++i) deck[i] = i;
    int id[5] = {0, 1, 2, 3, 4};
    while (rows.size() < kRows) {
        if (shuffled) {
            std::shuffle(deck.begin(), deck.end(), rng);
            for (int i = 0; i < 5; ++i) id[i] = deck[i];
        }
        rows.push_back({maubinh::MauBinhCard(id[0], 0), maubinh::MauBinhCard(id[1], 1),
                        maubinh::MauBinhCard(id[2], 2), maubinh::MauBinhCard(id[3], 3),
                        maubinh::MauBinhCard(id[4], 4)});
        if (!shuffled) {  // the next set in lexicographic order
            int k = 4;
            while (id[k] == 47 + k) --k;
            ++id[k];
            for (int j = k + 1; j < 5; ++j) id[j] = id[j - 1] + 1;
        }
    }
    return rows;
}

void RunEval(benchmark::State& state, bool shuffled) {
    const std::vector<Row> rows = Rows(shuffled);
    const maubinh::MauBinhRule& rule = maubinh::MauBinhRule::Inst();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const Row& r : rows) sum += rule.Eval5Hand(r);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size()));
}

void BM_Eval5Hand_Enumeration(benchmark::State& state) {
    RunEval(state, false);
}
void BM_Eval5Hand_Shuffled(benchmark::State& state) {
    RunEval(state, true);
}

// Every hand of the deck, each row built from its five ids as the panels build theirs (construction
// included): in enumeration order, and from a shuffled array of the 2,598,960 hands in a random card order.
void BM_Eval5Hand_EveryHandBuiltFromIds(benchmark::State& state) {
    const maubinh::MauBinhRule& rule = maubinh::MauBinhRule::Inst();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int d = c + 1; d < 52; ++d)
                        for (int e = d + 1; e < 52; ++e) {
                            const Row row = {maubinh::MauBinhCard(a, 0), maubinh::MauBinhCard(b, 1),
                                             maubinh::MauBinhCard(c, 2), maubinh::MauBinhCard(d, 3),
                                             maubinh::MauBinhCard(e, 4)};
                            sum += rule.Eval5Hand(row);
                        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 2598960);
}

void BM_Eval5Hand_ShuffledHandsBuiltFromIds(benchmark::State& state) {
    std::vector<std::array<int8_t, 5>> hands;
    hands.reserve(2598960);
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e)
                        hands.push_back({static_cast<int8_t>(a), static_cast<int8_t>(b),
                                         static_cast<int8_t>(c), static_cast<int8_t>(d),
                                         static_cast<int8_t>(e)});
    std::mt19937 rng(5);
    std::shuffle(hands.begin(), hands.end(), rng);
    for (auto& h : hands) std::shuffle(h.begin(), h.end(), rng);
    const maubinh::MauBinhRule& rule = maubinh::MauBinhRule::Inst();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& h : hands) {
            const Row row = {maubinh::MauBinhCard(h[0], 0), maubinh::MauBinhCard(h[1], 1),
                             maubinh::MauBinhCard(h[2], 2), maubinh::MauBinhCard(h[3], 3),
                             maubinh::MauBinhCard(h[4], 4)};
            sum += rule.Eval5Hand(row);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
}

void BM_BuildTables(benchmark::State& state) {
    for (auto _ : state) {
        auto tables = maubinh::MauBinhTables::Build();
        benchmark::DoNotOptimize(tables);
    }
}

}  // namespace

BENCHMARK(BM_Eval5Hand_Enumeration);
BENCHMARK(BM_Eval5Hand_Shuffled);
BENCHMARK(BM_Eval5Hand_EveryHandBuiltFromIds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eval5Hand_ShuffledHandsBuiltFromIds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

// The row judge: one arrangement, and every arrangement of one dealt hand of thirteen (C(13,3) x C(10,5)
// = 72,072), as a player trying them all would have them judged. Items are arrangements.
#include "games/maubinh/MauBinhRowJudge.h"

namespace {

std::vector<maubinh::RowJudgeInput> Arrangements() {
    const int32_t hand[13] = {48, 45, 42, 39, 33, 30, 27, 20, 17, 14, 9, 4, 1};  // A K Q J T 9 8 7 6 5 4 3 2
    std::vector<std::shared_ptr<core::Class_LaBai>> cards;
    for (int i = 0; i < 13; ++i)
        cards.push_back(std::make_shared<core::Class_LaBai>(core::EnumGameId::GPoker, hand[i], i));
    std::vector<maubinh::RowJudgeInput> all;
    all.reserve(72072);
    for (int f = 0; f < (1 << 13); ++f) {
        if (__builtin_popcount(f) != 3) continue;
        std::vector<int> rest;
        for (int i = 0; i < 13; ++i)
            if (!(f >> i & 1)) rest.push_back(i);
        for (int m = 0; m < (1 << 10); ++m) {
            if (__builtin_popcount(m) != 5) continue;
            maubinh::RowJudgeInput in;
            for (int i = 0; i < 13; ++i)
                if (f >> i & 1) in.rows[0].push_back(cards[i]);
            for (int j = 0; j < 10; ++j) in.rows[(m >> j & 1) ? 1 : 2].push_back(cards[rest[j]]);
            all.push_back(std::move(in));
        }
    }
    return all;
}

void BM_Judge_OneArrangement(benchmark::State& state) {
    const auto all = Arrangements();
    const maubinh::RowJudgeInput& one = all[all.size() / 2];
    for (auto _ : state) benchmark::DoNotOptimize(maubinh::MauBinhRowJudge::Judge(one));
    state.SetItemsProcessed(state.iterations());
}

void BM_Judge_EveryArrangementOfAHand(benchmark::State& state) {
    const auto all = Arrangements();
    for (auto _ : state)
        for (const auto& in : all) benchmark::DoNotOptimize(maubinh::MauBinhRowJudge::Judge(in));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}

}  // namespace

BENCHMARK(BM_Judge_OneArrangement);
BENCHMARK(BM_Judge_EveryArrangementOfAHand)->Unit(benchmark::kMillisecond);
