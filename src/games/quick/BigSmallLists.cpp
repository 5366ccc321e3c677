// The Big/Small window's ranking of the best winners and the player's own bet history, each a list of
// ItemLS_XHTaiXiu rows filled from the server's parallel arrays; the ranking, of any length, makes only
// the rows its view holds.
#include "core/app/Tool.h"
#include "core/records/ParallelArrays.h"
#include "games/quick/BigSmallController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "table/TableParts.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace quick {

using core::CuaTaiXiu;
using table::ItemLS_XHTaiXiu;
using table::parts::SetShown;

namespace {
// The arrays are parallel and the first one sets the count; a shorter one is logged once.
template <class... Arrays>
void WarnShort(int32_t code, size_t count, const Arrays&... arrays) {
    if (((arrays.size() < count) || ...))
        engine::log::Warn(
            "big/small: answer {} has arrays shorter than its {} lines; the missing entries are empty", code,
            count);
}

ItemLS_XHTaiXiu* AddRow(engine::Node& list) {
    engine::Node* made = engine::Resources::Instantiate(ItemLS_XHTaiXiu::kTemplate, list);
    if (!made) {
        engine::log::Error("big/small: the row template {} could not be made", ItemLS_XHTaiXiu::kTemplate);
        return nullptr;
    }
    made->localScale = engine::Vec3::One();
    return made->GetComponent<ItemLS_XHTaiXiu>();
}

CuaTaiXiu SideOf(int32_t value) {
    return static_cast<CuaTaiXiu>(value);
}
}  // namespace

void BigSmallController::RankBigSmallResponse(const core::Response& response) {
    ShowViewOnly(PanelXepHang);
    const linklib::Params& p = response.parameters;
    const auto avatars = p.GetArray<std::string>(1);
    const auto names = p.GetArray<std::string>(2);
    const auto gold = p.GetArray<int64_t>(3);
    // An empty ranking leaves the rows of the last one where they are.
    SetShown(lblkcoxephang, avatars.empty());
    if (avatars.empty() || !gridLSTop) return;
    WarnShort(147, avatars.size(), names, gold);
    ranking_.clear();
    ranking_.reserve(avatars.size());
    for (size_t i = 0; i < avatars.size(); ++i)
        ranking_.push_back({avatars[i], core::ValueAt(names, i), core::ValueAt(gold, i)});
    auto* list = RankingList();
    if (!list) return;
    // To the top first, so that the rows made are the top ones; again once the list spans these entries.
    listXepHang->ResetPosition();
    // A row shows its entry's avatar itself: filled again, it drops the download of the entry it showed.
    list->Show(ranking_.size(), [this](engine::Node& node, size_t i) {
        auto* row = node.GetComponent<ItemLS_XHTaiXiu>();
        if (!row || i >= ranking_.size()) return;
        const RankEntry& e = ranking_[i];
        row->SetTTXepHang(static_cast<int32_t>(i + 1), e.avatar, e.name, e.gold);
    });
    listXepHang->ResetPosition();
}

ui::RecyclingList* BigSmallController::RankingList() {
    if (!listXepHang || !gridLSTop) return nullptr;
    ui::RecyclingList& list = ui::RecyclingList::Of(*listXepHang);
    list.SetRows(ItemLS_XHTaiXiu::kTemplate, kRankStep);
    return &list;
}

void BigSmallController::HistoryBigSmallResponse(const core::Response& response) {
    ShowViewOnly(PanelLichSu);
    const linklib::Params& p = response.parameters;
    const auto rounds = p.GetArray<int64_t>(1);
    const auto sidesBet = p.GetArray<int32_t>(2);
    const auto stakes = p.GetArray<int64_t>(3);
    const auto winners = p.GetArray<int32_t>(4);
    const auto wonLost = p.GetArray<int64_t>(5);
    const auto handedBack = p.GetArray<int64_t>(6);
    const auto times = p.GetArray<std::string>(7);
    SetShown(lblkcolichsu, rounds.empty());
    if (rounds.empty() || !listLichSu) return;
    WarnShort(146, rounds.size(), sidesBet, stakes, winners, wonLost, handedBack, times);
    core::Tool::DestroyAllChild(*listLichSu);
    for (size_t i = 0; i < rounds.size(); ++i) {
        auto* row = AddRow(*listLichSu);
        if (!row) continue;
        row->node().localPosition = {0, kHistoryTop - kHistoryStep * static_cast<float>(i), 0};
        row->SetTTLichSu(rounds[i], SideOf(core::ValueAt(sidesBet, i)), core::ValueAt(stakes, i),
                         SideOf(core::ValueAt(winners, i)), core::ValueAt(wonLost, i),
                         core::ValueAt(handedBack, i), core::ValueAt(times, i));
    }
    if (scrollLichSu) scrollLichSu->ResetPosition();
    // The view's clip stays where it is in this toolkit (the content moves instead): the list goes back to
    // its own start under the view.
    listLichSu->localPosition = kHistoryListAt;
}

}  // namespace quick
