// A row of the mini poker ranking, made from the shared ranking row template of the mini games.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace slots {

inline constexpr const char* kRankingRowTemplate = "ItemLS_XHTaiXiu";  // the shared row of the mini games

// Adds the row of `rank` under `list`; false (logged) when the row cannot be made.
bool AddRankingRow(engine::Node& list, int rank, const std::string& avatar, const std::string& name,
                   int64_t amount);

}  // namespace slots
