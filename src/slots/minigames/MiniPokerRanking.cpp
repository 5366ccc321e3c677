#include "slots/minigames/MiniPokerRanking.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"

namespace slots {

bool AddRankingRow(engine::Node& list, int rank, const std::string& /*avatar*/, const std::string& /*name*/,
                   int64_t /*amount*/) {
    if (!engine::Resources::Instantiate(kRankingRowTemplate, list)) {
        engine::log::Warn("mini poker ranking: no row template '{}' for rank {}", kRankingRowTemplate, rank);
        return false;
    }
    return true;
}

}  // namespace slots
