// The mini Bau Cua panel's three lists: the ranking of the best winners (the shared ItemLS_XHTaiXiu
// rows), the player's own bet history (one ItemLichSuDatBauCuaMini per round) and the dice of the last
// rounds (ItemLichSuBauCuaMini, newest on top). Each is asked by its button and built from the answer.
#include "core/app/Tool.h"
#include "core/records/ParallelArrays.h"
#include "core/records/SharedRecords.h"
#include "core/setup/EnumGameId.h"
#include "games/baucua/ItemLichSuBauCuaMini.h"
#include "games/baucua/ItemLichSuDatBauCuaMini.h"
#include "games/baucua/MiniBauCuaController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace baucua {

using core::EnumGameId;
using table::parts::SetShown;

namespace {
constexpr const char* kResetGrid = "ResetGrid";
constexpr const char* kRepositionTable = "RepositionHistoryTable";

template <class Item>
Item* Add(const char* templateName, engine::Node& list) {
    engine::Node* made = engine::Resources::Instantiate(templateName, list);
    auto* item = made ? made->GetComponent<Item>() : nullptr;
    if (!item) engine::log::Error("mini bau cua: the list item template {} could not be made", templateName);
    return item;
}
}  // namespace

// ---- the buttons ----

void MiniBauCuaController::ClickXepHang() {
    net::SendToServer::XemXepHangTaiXiu(EnumGameId::GBauCuaMini);
}

void MiniBauCuaController::ClickLichSu() {
    net::SendToServer::XemLichSuTaiXiu(EnumGameId::GBauCuaMini);
}

void MiniBauCuaController::ClickXemListLichSu() {
    SetShown(DanhSachLichSu, true);
    SetShown(BtnLichSu, false);
    net::SendToServer::XemLichSuBauCuaMini();
}

void MiniBauCuaController::ClickTatListLichSu() {
    SetShown(DanhSachLichSu, false);
    SetShown(BtnLichSu, true);
}

// ---- the ranking (147) ----

void MiniBauCuaController::RankMiniBauCua(const core::Response& response) {
    ShowViewOnly(PanelXepHang);
    const linklib::Params& p = response.parameters;
    const auto avatars = p.GetArray<std::string>(1);
    const auto names = p.GetArray<std::string>(2);
    const auto amounts = p.GetArray<int64_t>(3);
    // An empty ranking keeps the rows of the one before.
    SetShown(LblKcoXepHang, avatars.empty());
    if (avatars.empty() || !GridTop) return;
    core::Tool::DestroyAllChild(*GridTop);
    for (size_t i = 0; i < avatars.size(); ++i)
        if (auto* row = Add<table::ItemLS_XHTaiXiu>(table::ItemLS_XHTaiXiu::kTemplate, *GridTop))
            row->SetTTXepHang(static_cast<int32_t>(i + 1), avatars[i], core::ValueAt(names, i),
                              core::ValueAt(amounts, i));
    if (ListXepHang) ListXepHang->ResetPosition();
    CancelInvoke(kResetGrid);
    Invoke(kResetGrid, kRelayoutSeconds, [this] { ResetGrid(); });
}

void MiniBauCuaController::ResetGrid() {
    table::parts::Relayout(GridTop);
}

// ---- the own bet history (146) ----

void MiniBauCuaController::HistoryMiniBauCua(const core::Response& response) {
    ShowViewOnly(PanelLichSu);
    const linklib::Params& p = response.parameters;
    const auto rounds = p.GetArray<int64_t>(1);
    const auto times = p.GetArray<std::string>(2);
    const auto doors = p.GetArray<linklib::Bytes>(3);
    const auto stakes = p.GetArray<std::vector<int64_t>>(4);
    const auto results = p.GetArray<std::vector<int64_t>>(5);
    const auto dice = p.GetArray<linklib::Bytes>(6);
    SetShown(LblKcoLichSu, rounds.empty());
    if (rounds.empty() || !TableLichSu) return;
    core::Tool::DestroyAllChild(*TableLichSu);
    for (size_t i = 0; i < rounds.size(); ++i) {
        auto* item = Add<ItemLichSuDatBauCuaMini>("ItemLS_XHBauCuaMini", *TableLichSu);
        if (!item) continue;
        item->node().localPosition = kHistoryItemAt;
        item->SetLichSu(rounds[i], core::ValueAt(times, i), core::ValueAt(doors, i), core::ValueAt(stakes, i),
                        core::ValueAt(dice, i), core::ValueAt(results, i));
    }
    CancelInvoke(kRepositionTable);
    Invoke(kRepositionTable, kRelayoutSeconds, [this] { RepositionHistoryTable(); });
}

void MiniBauCuaController::RepositionHistoryTable() {
    table::parts::Relayout(TableLichSu);
}

// ---- the past rounds (216) ----

void MiniBauCuaController::XemLichSuBauCuaMiniResponse(const core::Response& response) {
    // A text that is not a list of rounds reads as no rounds (the parse has logged why).
    const auto history = core::ParseRecordList<core::MiniBauCuaHistoryData>(response.parameters.GetString(3))
                             .value_or(std::vector<core::MiniBauCuaHistoryData>{});
    if (!ListLichSuKq) return;
    core::Tool::DestroyAllChild(*ListLichSuKq);
    // The newest round is the list's last: it goes on top, each earlier one a step lower.
    for (size_t k = 0; k < history.size(); ++k) {
        const core::MiniBauCuaHistoryData& round = history[history.size() - 1 - k];
        auto* item = Add<ItemLichSuBauCuaMini>(ItemLichSuBauCuaMini::kTemplate, *ListLichSuKq);
        if (!item) break;
        item->node().localScale = engine::Vec3::One();
        item->node().localPosition = {0, -kPastRoundStep * static_cast<float>(k), 0};
        if (k == 0)
            for (ui::Sprite* background : item->NenLs)
                if (background) background->SetColor(kNewestRoundColor);
        item->InitItemMini(round.Listketqua);
    }
}

}  // namespace baucua
