/*
 * Makes one row of the mini poker ranking: copies the shared template under the caller's list,
 * fills it through the row's own component and reports whether that worked.
 */
#include "slots/minigames/MiniPokerRanking.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace slots {

bool AddRankingRow(engine::Node& list, int rank, const std::string& avatar, const std::string& name,
                   int64_t amount) {
    engine::Node* row = engine::Resources::Instantiate(kRankingRowTemplate, list);
    // A template that cannot be made and one without this component end the same way.
    auto* item = row ? row->GetComponent<table::ItemLS_XHTaiXiu>() : nullptr;
    if (!item) {
        engine::log::Warn("mini poker ranking: no row '{}' for rank {}", kRankingRowTemplate, rank);
        return false;
    }
    item->SetTTXepHang(rank, avatar, name, amount);
    return true;
}

}  // namespace slots
