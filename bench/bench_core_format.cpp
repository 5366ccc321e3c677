// Label formatting runs for every gold label every frame; record parsing for every betting-round result.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/app/ClientConfig.h"
#include "core/format/ToolFormat.h"
#include "core/records/SharedRecords.h"

namespace {

void BM_FormatMoneyKMB(benchmark::State& state) {
    int64_t amount = 987'654'321;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::ToolFormat::Format_MoneyKMB(amount));
        amount += 7'777;
    }
}
BENCHMARK(BM_FormatMoneyKMB);

void BM_FormatMoneyBMK(benchmark::State& state) {
    int64_t amount = 12'345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::ToolFormat::Format_MoneyBMK(amount));
        amount = amount % 999'999 + 1;
    }
}
BENCHMARK(BM_FormatMoneyBMK);

void BM_ParseRoundResult(benchmark::State& state) {
    std::string text = "[";
    for (int door = 0; door < 5; ++door) {
        if (door) text += ',';
        text += R"({"CuaKq":)" + std::to_string(door) + R"(,"DsIdThangCua":[)";
        for (int id = 0; id < 20; ++id) text += (id ? "," : "") + std::to_string(100000 + id);
        text += "]}";
    }
    text += "]";
    for (auto _ : state) benchmark::DoNotOptimize(core::ParseRecordList<core::BaccaratResultData>(text));
}
BENCHMARK(BM_ParseRoundResult);

void BM_ValidateUsername(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::ToolFormat::ValidateUsername("player_2024"));
}
BENCHMARK(BM_ValidateUsername);

// The e-mail check runs on the main thread as the player types: a pasted 10,000-character text, the
// longest address it still matches, and a 254-character text shaped to make a backtracking pattern slow.
void BM_IsEmailTenThousandCharacters(benchmark::State& state) {
    const std::string text = std::string(9'988, 'a') + "@example.com";
    for (auto _ : state) benchmark::DoNotOptimize(core::ToolFormat::IsEmail(text));
}
BENCHMARK(BM_IsEmailTenThousandCharacters)->Unit(benchmark::kMicrosecond);

void BM_IsEmailLongestAddress(benchmark::State& state) {
    const std::string text = std::string(242, 'a') + "@example.com";
    for (auto _ : state) benchmark::DoNotOptimize(core::ToolFormat::IsEmail(text));
}
BENCHMARK(BM_IsEmailLongestAddress)->Unit(benchmark::kMicrosecond);

void BM_IsEmailBacktrackingBait(benchmark::State& state) {
    std::string text = "a@";
    while (text.size() + 5 <= 252) text += "aaaa.";
    text += "!";
    for (auto _ : state) benchmark::DoNotOptimize(core::ToolFormat::IsEmail(text));
}
BENCHMARK(BM_IsEmailBacktrackingBait)->Unit(benchmark::kMicrosecond);

}  // namespace
