/*
 * Shows the server's notices for one tab at a time and sends the player's choices back. A tab
 * press only asks: AskTab raises the loading indicator and sends the request, and
 * EventGameResponse rebuilds the list from the answer and lowers the indicator. Rows are destroyed
 * before each fill and when the popup is hidden, so none carry over from one tab to the next. Bind
 * must run before the children are used, which is why Awake, OnEnable and the answer each call it
 * first.
 */
#include "services/rewards/Popup_EventGame.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Toggle.h"
#include "services/rewards/Item_SuKien.h"
#include "services/rewards/ThongBaoSK.h"

namespace rewards {

namespace {
void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}
void ActivePanelFirst() {
    if (auto* hall = core::HallScreenPort::Current()) hall->ActivePanelFirst();
}
ui::Table* TableOf(engine::Node* grid) {
    return grid ? grid->GetComponent<ui::Table>() : nullptr;
}
}  // namespace

void Popup_EventGame::Register() {
    engine::ComponentFactory::Register<Popup_EventGame>("Popup_EventGame");
}

// The panel lives hidden in the game screen, and the answer may reach it before it was ever shown.
void Popup_EventGame::Awake() {
    Bind();
}

// The body runs once, whichever caller comes first; a second pass would add the listeners again,
// and one press would then send two requests.
void Popup_EventGame::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    tabThongBao = engine::RequireChild<ui::Toggle>(self, "tabThongBao", "Toggle");
    tabCaNhan = engine::RequireChild<ui::Toggle>(self, "tabCaNhan", "Toggle");
    tabQuaTang = engine::RequireChild<ui::Toggle>(self, "tabQuaTang", "Toggle");
    togKhongHienNua = engine::RequireChild<ui::Toggle>(self, "togKhongHienNua", "Toggle");
    Scroll = engine::RequireChild<ui::ScrollView>(self, "Scroll", "ScrollView");
    GridEvent = engine::RequireNode(self, "Scroll/GridEvent");
    lblSluongQuaTang = engine::RequireChild<ui::Label>(self, "tabQuaTang/lblSluongQuaTang", "Label");
    lblSluongTBCN = engine::RequireChild<ui::Label>(self, "tabCaNhan/lblSluongTBCN", "Label");
    auto tab = [this](ui::Toggle* toggle, void (Popup_EventGame::*ask)()) {
        // The callback also hears of a tab being switched off. Only the one switched on asks, so
        // moving between tabs sends one request rather than two.
        if (toggle)
            toggle->onChange.Add([this, ask](bool on) {
                if (on && !filling_) (this->*ask)();
            });
    };
    tab(tabThongBao, &Popup_EventGame::ClickThongBaoAll);
    tab(tabCaNhan, &Popup_EventGame::ClickThongBaoCaNhan);
    tab(tabQuaTang, &Popup_EventGame::ClickThongBaoQuaTang);
    if (auto* close = engine::RequireChild<ui::Button>(self, "btnX", "Button"))
        close->onClick.Add([this] { ClickTat(); });
    if (auto* codes = engine::RequireChild<ui::Button>(self, "btnMaThuong", "Button"))
        codes->onClick.Add([this] { ClickMaThuong(); });
}

void Popup_EventGame::OnEnable() {
    Bind();
    // Each showing starts unticked, so a choice made in an earlier one is not sent again by
    // ClickTat.
    if (togKhongHienNua) togKhongHienNua->Set(false);
}

void Popup_EventGame::OnDisable() {
    if (GridEvent) core::Tool::DestroyAllChild(*GridEvent);
}

void Popup_EventGame::ActivePanelEventGame(bool show) {
    if (show) core::SaveData::GetInstance().setCurScreen(kManHinh);
    node().SetActive(show);
}

void Popup_EventGame::ShowCount(ui::Label* label, int32_t count, bool shown) {
    if (!label) return;
    label->node().SetActive(shown);
    if (shown) label->SetText(std::to_string(count));
}

void Popup_EventGame::EventGameResponse(const core::Response& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    if (GridEvent) core::Tool::DestroyAllChild(*GridEvent);
    if (auto* table = TableOf(GridEvent)) table->SetEnabled(true);
    // The number of events is the length of the byte array under key 1; its contents are not read
    // here.
    const size_t events = p.GetBytes(1).size();
    const std::string json = p.GetString(5);
    const uint8_t tab = p.GetByte(6);
    const int32_t gifts = p.GetInt(7);
    // Key 8 may be absent, which counts as no personal notices.
    const int32_t personal = p.Has(8) ? p.GetInt(8) : 0;

    filling_ = true;
    if (tabThongBao) tabThongBao->Set(tab == 0);
    if (tabCaNhan) tabCaNhan->Set(tab == 1);
    if (tabQuaTang) tabQuaTang->Set(tab == 2);
    filling_ = false;
    sizesk = static_cast<int>(std::min<size_t>(events, INT32_MAX));

    // A badge is hidden on its own tab and at zero: on tab 0 with 3 gifts and no personal notices,
    // only the gift badge shows, reading 3. A tab above 2 hides both badges and leaves the three
    // toggles off.
    const bool knownTab = tab <= 2;
    ShowCount(lblSluongQuaTang, gifts, knownTab && tab != 2 && gifts >= 1);
    ShowCount(lblSluongTBCN, personal, knownTab && tab != 1 && personal > 0);

    if (gifts < 1 && personal < 1 && sizesk < 1) {
        // Nothing to show: the kept answer goes, and the next popup waiting after login comes.
        core::SaveData::GetInstance().reponseSuKien = nullptr;
        ActivePanelFirst();
        // The early exit lowers the loading indicator too; otherwise the one raised by AskTab
        // would stay up.
        return ShowLoading(false);
    }
    ActivePanelEventGame(true);
    const auto kind = static_cast<core::KieuXemThongBaoSK>(tab);
    for (const ThongBaoSK& notice : ParseThongBaoSK(json)) {
        engine::Node* row = GridEvent ? engine::Resources::Instantiate("Item_SuKien", *GridEvent) : nullptr;
        auto* item = row ? row->GetComponent<Item_SuKien>() : nullptr;
        // The same template serves every row, so the first failure ends the loop; rows already
        // made stay, and the layout below still runs.
        if (!item) {
            engine::log::Error("events: the notice template Item_SuKien could not be made");
            break;
        }
        item->SetContent(notice.LoaiThongBao, notice.TieuDe, notice.NoiDung, notice.LinkTai, kind,
                         notice.Data, Scroll);
    }
    StartRoutine(ResetGrid());
    ShowLoading(false);
}

engine::Routine Popup_EventGame::ResetGrid() {
    co_await engine::Wait(kChoXepLai);
    if (auto* table = TableOf(GridEvent)) {
        table->SetEnabled(true);
        table->Reposition();
    }
}

// The indicator goes up before the request and stays until EventGameResponse lowers it.
void Popup_EventGame::AskTab(core::KieuXemThongBaoSK tab) {
    ShowLoading(true);
    net::SendToServer::XemSuKien(tab);
}

void Popup_EventGame::ClickThongBaoAll() {
    AskTab(core::KieuXemThongBaoSK::All);
}

void Popup_EventGame::ClickThongBaoCaNhan() {
    AskTab(core::KieuXemThongBaoSK::CaNhan);
}

void Popup_EventGame::ClickThongBaoQuaTang() {
    AskTab(core::KieuXemThongBaoSK::QuaTang);
}

void Popup_EventGame::ClickTat() {
    // A toggle that was not found sends false. Further down, the kept answer is dropped before
    // ActivePanelFirst is called, the same order as for an empty answer.
    net::SendToServer::TatBatThongBao(togKhongHienNua && togKhongHienNua->Value());
    ActivePanelEventGame(false);
    core::SaveData::GetInstance().reponseSuKien = nullptr;
    ActivePanelFirst();
    sizesk = 0;
}

void Popup_EventGame::ClickMaThuong() {
    ShowLoading(true);
    net::SendToServer::XemMaThuongTheCao();
}

}  // namespace rewards
