/*
 * Runs the lobby's main panel: it fills the icon grid from the stored game list, keeps the grid
 * and its slider in step, and shows the server's notices. Awake finds the nodes and connects the
 * handlers. OnEnable announces the lobby to the server, subscribes to game list changes and uses
 * whatever data the session store already holds, so the list may arrive before or after the panel.
 * The cloned flag makes the grid a one-time build, while notices and the banner carousel are set
 * up again on each showing.
 */
#include "lobby/icons/ListIconGame.h"

#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/ports/RewardsPort.h"
#include "core/records/ClassLuuDSGame.h"
#include "lobby/icons/ItemGame.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "lobby/packages/DownLoad_SlotGame.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TweenPosition.h"

namespace lobby {

using core::EnumGameId;
using G = core::EnumGameId;

void ListIconGame::Awake() {
    engine::Node& n = node();
    ListGame = engine::RequireNode(n, "ScrollGame/ListGame");
    ScrollGame = engine::RequireChild<ui::ScrollView>(n, "ScrollGame", "ScrollView");
    MenuGame = n.Find("MenuGame");
    Notify = engine::RequireNode(n, "Notify");
    backgroundnoti = engine::RequireNode(n, "Notify/backgroundnoti");
    lblNotify = engine::RequireChild<ui::Label>(n, "Notify/lblNotify", "Label");
    progrMiniGame = engine::RequireChild<ui::Slider>(n, "progrMiniGame", "Slider");
    trai = engine::RequireNode(n, "trai");
    phai = engine::RequireNode(n, "phai");
    ScrollViewBanner = engine::RequireNode(n, "ScrollViewBanner");
    UIWrapContentGrid = engine::RequireNode(n, "ScrollViewBanner/Drag/UIWrapContentGrid");
    ToggleBannerGrid = engine::RequireNode(n, "ToggleBannerGrid");
    // A missing node or one without a button is passed over, so optional buttons need no check at
    // the call.
    const auto onClick = [&](engine::Node* button, void (ListIconGame::*handler)()) {
        if (auto* b = button ? button->GetComponent<ui::Button>() : nullptr)
            b->onClick.Add([this, handler] { (this->*handler)(); });
    };
    onClick(trai, &ListIconGame::ClickTrai);
    onClick(phai, &ListIconGame::ClickPhai);
    // These two handlers form a loop: the slider moves the grid and a moved grid sets the slider.
    // The followingScroll_ flag breaks it.
    if (progrMiniGame) progrMiniGame->onChange.Add([this](float value) { ScrollToStripValue(value); });
    if (ScrollGame) ScrollGame->onMoved.Add([this] { StripValueFromScroll(); });
    // The reward boxes' buttons are the lobby's own choice: a screen without them opens no box.
    onClick(n.Find("btnThuongNgay"), &ListIconGame::ClickMoThuongNgay);
    onClick(n.Find("btnMoHom"), &ListIconGame::ClickMoHomThoiGian2);
}

namespace {
// How far the grid can move: its width beyond the view's, and where its left edge stands.
struct StripSpan {
    float range = 0, left = 0, viewLeft = 0;
};
// With a view 800 wide and content 1200 wide starting at -400, viewLeft is -400, left is -400 and
// range is 400. Content narrower than the view gives a range of 0, never a negative one.
StripSpan SpanOf(const ui::ScrollView& view) {
    const ui::ScrollView::Bounds b = view.ContentBounds();
    StripSpan s;
    s.viewLeft = -view.node().size.x / 2;
    if (b.empty) return s;
    s.left = b.min.x;
    s.range = std::max(0.0f, (b.max.x - b.min.x) - view.node().size.x);
    return s;
}
}  // namespace

// Moves the content by the difference between where its left edge should be and where it is. With
// range 400 and both edges at -400, value 0.5 gives -400 - 200 + 400 = -200, which puts the left
// edge at -600.
void ListIconGame::ScrollToStripValue(float value) {
    engine::Node* content = ScrollGame ? ScrollGame->Content() : nullptr;
    if (!content || followingScroll_) return;
    const StripSpan s = SpanOf(*ScrollGame);
    content->localPosition.x += s.viewLeft - std::clamp(value, 0.0f, 1.0f) * s.range - s.left;
}

// The inverse of ScrollToStripValue: a left edge at -600 with viewLeft -400 and range 400 gives
// 200 / 400 = 0.5. When everything fits, the range is 0 and the value is set to 0 without
// dividing.
void ListIconGame::StripValueFromScroll() {
    if (!ScrollGame || !progrMiniGame) return;
    const StripSpan s = SpanOf(*ScrollGame);
    // Must be raised before SetValue and lowered after it, or the slider's change handler would
    // move the grid while the player is dragging it.
    followingScroll_ = true;
    progrMiniGame->SetValue(s.range > 0 ? std::clamp((s.viewLeft - s.left) / s.range, 0.0f, 1.0f) : 0.0f);
    followingScroll_ = false;
}

void ListIconGame::OnEnable() {
    if (auto* screen = MainGameController::instance; screen && screen->thanhMenuSanhController) {
        screen->ActiveMainMenu(true);
        if (auto* menu = screen->thanhMenuSanhController->GetComponent<MainMenuController>())
            menu->ActiveButtonInMenu(true);
    }
    // The server is told the player is back in the lobby, out of any game.
    net::SendToServer::VaoGame(EnumGameId::Lobby);
    auto& save = core::SaveData::GetInstance();
    // Subscribed before the check below, so a list that is not there yet builds the grid when it
    // comes. OnDestroy removes the callback because it captures this panel.
    save.onDSGameChanged = [this] { LoadItemGames(); };
    if (!cloned && save.DSGameData) LoadItemGames();
    ThietLapNDThongBaoTuSV(save.NDThongBaoSV);
    // InitBanner creates banners only while the strip is empty but restarts the carousel on each
    // call, so showing the panel again does not duplicate them.
    if (!save.JsonBanner.empty()) InitBanner(save.JsonBanner);
}

void ListIconGame::OnDisable() {
    engine::Resources::UnloadUnused();
}

void ListIconGame::OnDestroy() {
    // The session store outlives the screen: it must not call into a panel that is gone.
    core::SaveData::GetInstance().onDSGameChanged = nullptr;
}

// Each arrow is hidden near its own end: at 0.05 only the right one shows, at 0.5 both do, and at
// 0.95 only the left one.
void ListIconGame::Update() {
    if (!progrMiniGame) return;
    const float v = progrMiniGame->Value();
    bool left = true, right = true;
    if (v < 0.1f) left = false;
    if (v > 0.9f) left = true, right = false;
    if (trai) trai->SetActive(left);
    if (phai) phai->SetActive(right);
}

// A step from 0.9 asks for 1.1; ScrollToStripValue clamps the value it receives, so the grid stops
// at its last column.
void ListIconGame::ClickPhai() {
    if (progrMiniGame) progrMiniGame->SetValue(progrMiniGame->Value() + kStripStep);
}

void ListIconGame::ClickTrai() {
    if (progrMiniGame) progrMiniGame->SetValue(progrMiniGame->Value() - kStripStep);
}

void ListIconGame::ClickTayDuKy() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::VaoGame(G::GSlotTayDuKy);
}

void ListIconGame::ClickHoaQua() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::VaoGame(G::GSlotHoaQua);
}

namespace {
// A box popup goes under the game screen's camera, as its other popups do.
void OpenBox(void (core::RewardsPort::*open)(engine::Node&, int), int id) {
    // Without a rewards port, a game screen or its camera, the click does nothing.
    auto* screen = MainGameController::instance;
    if (auto* rewards = core::RewardsPort::Current(); rewards && screen && screen->Camera)
        (rewards->*open)(*screen->Camera, id);
}
}  // namespace

void ListIconGame::ClickMoHomThoiGian2() {
    core::SaveData::IDHomDangMo = 2;
    OpenBox(&core::RewardsPort::MoRuong, core::SaveData::IDHomDangMo);
}

void ListIconGame::ClickMoThuongNgay() {
    OpenBox(&core::RewardsPort::MoThuongNgay, kDailyBox);
}

void ListIconGame::ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        if (Notify) Notify->SetActive(false);
        if (backgroundnoti) backgroundnoti->SetActive(false);
        return;
    }
    if (!lblNotify) return;
    std::string text;
    // Eight spaces follow each notice, keeping neighbours apart on the single line.
    for (const auto& line : lines) (text += line) += "        ";
    lblNotify->SetText(text);
    // The layout is refreshed before measuring, since the width below sets both the end point and
    // the duration.
    lblNotify->Relayout();
    const float w = lblNotify->PrintedSize().x * lblNotify->node().localScale.x;
    engine::Node& label = lblNotify->node();
    auto* tween = label.GetComponent<ui::TweenPosition>();
    // The tween is reused when the label already has one, so repeated notices do not pile up
    // tweens on the same node.
    if (!tween) tween = &label.AddComponent<ui::TweenPosition>();
    tween->worldSpace = false;
    // The text enters at 350 and leaves when its full width has passed 0. A text 1000 wide travels
    // 1350 units in 1000 / 1000 * 7 + 10 = 17 seconds.
    tween->from = {350, 0, 0};
    tween->to = {-w, 0, 0};
    tween->style = ui::Tweener::Style::Loop;
    tween->duration = static_cast<float>(NoticeSeconds(w));
    tween->ResetToBeginning();
    tween->PlayForward();
}

void ListIconGame::SetNotify(const std::string& text) {
    if (!lblNotify) return;
    lblNotify->SetText(text);
    lblNotify->Relayout();
    const float w = lblNotify->PrintedSize().x;
    // This loop starts at 0 and not at 350, so the text is in place at once; a width of 500 takes
    // 50 seconds a pass.
    auto& tween = ui::TweenPosition::Begin(lblNotify->node(), w / 10, {-w, 0, 0});
    tween.from = {0, 0, 0};
    tween.style = ui::Tweener::Style::Loop;
    if (Notify) Notify->SetActive(true);
}

// LoadItemGames calls this just for ids in the slot range. An id without a case falls back to
// "ItemGame3Cay", so a new slot needs its own case here.
const char* ListIconGame::SlotItemResourceName(EnumGameId id) {
    switch (id) {
        case G::GTLMN:
            return "ItemGameTLMN";
        case G::GPoker:
            return "ItemGamePoker";
        case G::GXocDia:
            return "ItemGameXocDia";
        case G::GLieng:
            return "ItemGameLieng";
        case G::GSam:
            return "ItemGameSam";
        case G::GXiTo:
            return "ItemGameXiTo";
        case G::GMiniPoker:
            return "ItemGameMiniPoker";
        case G::GTaiXiuMoi:
            return "ItemGameTaiXiu";
        case G::GMauBinhChiAt:
            return "ItemGameMauBinh";
        case G::GSlotBauCua:
            return "SlotBauCua";
        case G::GSlotThanTai:
            return "SlotThanTai";
        case G::GSlotHoaQua:
            return "SlotXengHoaQua";
        case G::GSlotTamQuoc:
            return "SlotTamQuoc";
        case G::GSlotTayDuKy:
            return "SlotTayDuKy";
        case G::GBaccarat:
            return "ItemGameBaccarat";
        case G::GABCD:
            return "ItemGameABCD";
        default:
            return "ItemGame3Cay";
    }
}

void ListIconGame::ApplyFirstJackpots(ItemGame& icon) const {
    const auto* g = core::GlobalController::instance;
    if (!g || !g->firstLoadJackpot) return;
    // The three lists are parallel; a short one ends the walk rather than being read past its end.
    const size_t n = std::min({g->GameIdFirst.size(), g->ShowFirst.size(), g->TienJackpotFirst.size()});
    // The walk goes on after a match, so if an id is listed twice the later entry decides both
    // visibility and amount.
    for (size_t j = 0; j < n; ++j) {
        if (g->GameIdFirst[j] != icon.idgame) continue;
        icon.ShowJackpot(g->ShowFirst[j]);
        icon.TweenMoneyJackpot(g->TienJackpotFirst[j]);
    }
}

void ListIconGame::LoadItemGames() {
    // Leaving here before the list exists keeps cloned false, so a later call can still build the
    // grid.
    if (cloned || !ListGame) return;
    const auto list = core::SaveData::GetInstance().DSGameData;
    if (!list) return;
    auto* grid = ListGame->GetComponent<ui::Grid>();
    // The grid is switched off while icons are added and laid out once at the end by Reposition.
    if (grid) grid->SetEnabled(false);
    // Counts cells, not games, because slot icons have to start on an even count.
    int cells = 0;
    const auto add = [&](const char* resource) {
        engine::Node* made = engine::Resources::Instantiate(resource, *ListGame);
        if (!made) engine::log::Warn("lobby: no icon template \"{}\"", resource);
        ++cells;
        return made;
    };
    // The companions are read with defaults, so a list shorter than the ids cannot be read past its end.
    const auto at = [](const auto& v, size_t i, auto fallback) { return i < v.size() ? v[i] : fallback; };
    for (size_t i = 0; i < list->ListIDGame.size(); ++i) {
        const EnumGameId id = list->ListIDGame[i];
        // The branches are tried in order: table games, the two mini games, then slots. An id that
        // matches none adds no cell.
        if (MainGameController::CheckGame(id)) {
            if (engine::Node* made = add("ItemGame"))
                if (auto* item = made->GetComponent<ItemGame>()) {
                    item->SetId(id, at(list->ListTrangThaiGame, i, core::TrangThaiGame::Mo),
                                at(list->ListURL, i, std::string()),
                                at(list->TrangThaiMoi, i, core::IconGame::None));
                    // Has to follow SetId, which stores the id being matched and hides the
                    // jackpot.
                    ApplyFirstJackpots(*item);
                }
        } else if (id == G::GMiniPoker || id == G::GBauCuaMini) {
            add(id == G::GMiniPoker ? "GMiniPoker" : "GMiniBauCua");
        } else if (id >= G::GSlotThanTai && id <= G::GSlotTayDuKy) {
            // A slot icon is two cells wide: it starts a pair and its spacer ends it.
            if (cells % 2 == 1) add("ItemGameNull");
            // With 3 cells filled, the spacer above makes 4, the slot takes the fifth and its
            // closing spacer the sixth. With 4 filled, no leading spacer is needed.
            engine::Node* slot = add(SlotItemResourceName(id));
            add("ItemGameNull");
            if (id == G::GSlotThanTai) SlotThanTaiItem = slot;
            if (id == G::GSlotHoaQua) SlotXengHoaQuaItem = slot;
            // A slot tile that keeps its own package enters its game itself once the package is there.
            const bool tile = slot && slot->GetComponent<DownLoad_SlotGame>();
            // Of the tiles without a package component, just these two get a click handler here.
            if (auto* b = slot && !tile && (id == G::GSlotHoaQua || id == G::GSlotTayDuKy)
                              ? slot->GetComponent<ui::Button>()
                              : nullptr)
                b->onClick.Add([this, id] { id == G::GSlotHoaQua ? ClickHoaQua() : ClickTayDuKy(); });
            if (id == G::GSlotTamQuoc) SlotTamquocItem = slot;
            if (id == G::GSlotTayDuKy) SlotTayDuKyItem = slot;
        }
    }
    if (grid) {
        grid->SetEnabled(true);
        grid->Reposition();
    }
    // Set after the build, so that later showings and list changes leave the existing icons alone.
    cloned = true;
    // Comes after Reposition because the grid's place is worked out from the laid-out content's
    // bounds.
    ScrollToStripValue(progrMiniGame ? progrMiniGame->Value() : 0);
}

}  // namespace lobby
