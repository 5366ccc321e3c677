/*
 * Lets the user choose players from a list sent by the server and invite them. Enabling the popup
 * or choosing a tab sends a request through AskList, and InvitePlayerResponse replaces the old
 * items with one per player. Ticks on the items, or on the toggle for all, keep the chosen ids in
 * `dsidmoichoi`, which ClickMoiChoi sends before closing. Toggles report changes made by code as
 * well as by the user, so the popup raises `quiet_` around its own changes and the handlers then
 * do nothing.
 */
#include "table/invite/Popup_InvitePlayer.h"
#include "core/records/ParallelArrays.h"

#include <algorithm>
#include <utility>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"

namespace table {

namespace {
constexpr uint8_t kFriends = 0;
constexpr uint8_t kPlayers = 1;
constexpr double kResetGridDelay = 0.05;

// The loading panel stays up until InvitePlayerResponse calls HideLoading.
void ShowLoading(const char* key) {
    auto* g = core::GlobalController::instance;
    if (!g) return;
    g->ActiveLoading(true);
    if (engine::Node* n = g->panelLoading ? g->panelLoading->Find("lblReconnect") : nullptr) {
        n->SetActive(true);
        if (auto* label = n->GetComponent<ui::Label>()) label->SetKey(key);
    }
}
void HideLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}
}  // namespace

// ---- the item ----

void ItemMoiChoi::Awake() {
    Bind();
}

// Called from both Awake and SetContent, whichever comes first; the flag keeps the toggle's
// handler from being added twice.
void ItemMoiChoi::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    backgroud = engine::RequireNode(n, "backgroud");
    lblName = engine::RequireChild<ui::Label>(n, "lblName", "Label");
    lblMoney = engine::RequireChild<ui::Label>(n, "lblMoney", "Label");
    anhavarta = engine::RequireChild<ui::Texture>(n, "anhavarta", "Texture");
    togChon = engine::RequireChild<ui::Toggle>(n, "togChon", "Toggle");
    if (togChon)
        togChon->onChange.Add([this](bool) {
            // Does nothing before the item has an owner, or while the popup sets toggles itself.
            if (owner_ && !owner_->quiet_) ClickItem();
        });
}

void ItemMoiChoi::SetContent(int32_t playerId, const std::string& name, const std::string& avatar,
                             int64_t gold, core::ListAvatars& avatars) {
    Bind();
    id = playerId;
    // Escaped last, so that markup in a player's name shows as plain text.
    if (lblName) lblName->SetText(ui::EscapeMarkup(core::ToolFormat::ShowUserName(name, 20)));
    if (lblMoney) lblMoney->SetText(core::ToolFormat::Format_MoneyKMB(gold));
    if (togChon) {
        // Clearing the tick must not reach Tick, so `owner_` has to be set before this method is
        // called. The former value is put back, not false, so a caller that is already quiet stays
        // quiet.
        const bool wasQuiet = owner_ ? std::exchange(owner_->quiet_, true) : false;
        togChon->Set(false);
        if (owner_) owner_->quiet_ = wasQuiet;
    }
    if (anhavarta) avatars.Show(*anhavarta, avatar, name);
}

void ItemMoiChoi::ClickItem() {
    if (owner_ && togChon) owner_->Tick(id, togChon->Value());
}

// ---- the popup ----

void Popup_InvitePlayer::Register() {
    engine::ComponentFactory::Register<Popup_InvitePlayer>("Popup_InvitePlayer");
    engine::ComponentFactory::Register<ItemMoiChoi>("ItemMoiChoi");
}

void Popup_InvitePlayer::Awake() {
    Bind();
}

// Runs its body once, as a second pass would add every handler again and send each request twice.
void Popup_InvitePlayer::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    scroll = engine::RequireChild<ui::ScrollView>(n, "scroll", "ScrollView");
    ListMoiChoi = engine::RequireNode(n, "scroll/ListMoiChoi");
    togBanBe = engine::RequireChild<ui::Toggle>(n, "togBanBe", "Toggle");
    togNC = engine::RequireChild<ui::Toggle>(n, "togNC", "Toggle");
    lblkcoai = engine::RequireNode(n, "lblkcoai");
    togChonTatCa = engine::RequireChild<ui::Toggle>(n, "togChonTatCa", "Toggle");
    // The handlers copy the member pointer out of this local array, since they run long after it
    // is gone.
    const std::pair<ui::Toggle*, void (Popup_InvitePlayer::*)()> tabs[] = {
        {togBanBe, &Popup_InvitePlayer::ClickTabBanBe}, {togNC, &Popup_InvitePlayer::ClickTabNguoiChoi}};
    for (const auto& [toggle, click] : tabs)
        if (toggle)
            toggle->onChange.Add([this, click = click](bool on) {
                // Changing tabs turns one toggle on and the other off; only the one turned on asks
                // for its list.
                if (on && !quiet_) (this->*click)();
            });
    if (togChonTatCa)
        togChonTatCa->onChange.Add([this](bool) {
            if (!quiet_) ClickChonTatCa();
        });
    const std::pair<const char*, void (Popup_InvitePlayer::*)()> buttons[] = {
        {"btnMoiChoi", &Popup_InvitePlayer::ClickMoiChoi}, {"btnBoQua", &Popup_InvitePlayer::ClickBoQua}};
    for (const auto& [path, click] : buttons)
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button"))
            b->onClick.Add([this, click = click] { (this->*click)(); });
}

// Restores the earlier state of `quiet_`, so calls can be nested.
void Popup_InvitePlayer::SetQuietly(ui::Toggle* toggle, bool on) {
    if (!toggle) return;
    const bool was = std::exchange(quiet_, true);
    toggle->Set(on);
    quiet_ = was;
}

void Popup_InvitePlayer::OnEnable() {
    Bind();
    // Showing asks for the players: their tab is the one shown as chosen.
    SetQuietly(togNC, true);
    avatars_.Reset();
    AskList(kPlayers);
}

void Popup_InvitePlayer::OnDisable() {
    // Drops a ResetGrid still waiting, as its items are destroyed here.
    CancelInvoke();
    // The downloads of a list nobody sees are cancelled with it.
    avatars_.Reset();
    if (ListMoiChoi) core::Tool::DestroyAllChild(*ListMoiChoi);
    listplayer.clear();
}

void Popup_InvitePlayer::AskList(uint8_t kind) {
    if (lblkcoai) lblkcoai->SetActive(false);
    ShowLoading("dangtaidulieu");
    net::SendToServer::LayDSMoiChoi(kind);
}

void Popup_InvitePlayer::ClickTabBanBe() {
    AskList(kFriends);
}

void Popup_InvitePlayer::ClickTabNguoiChoi() {
    AskList(kPlayers);
}

void Popup_InvitePlayer::InvitePlayerResponse(const linklib::OperationResponse& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    // The arrays run in parallel, one index per player, and the ids decide how many items there
    // are. A missing array counts as empty; a shorter one is logged and the list is still built.
    const auto ids = p.GetArray<int32_t>(1);
    const auto names = p.TryGet<std::vector<std::string>>(2).value_or(std::vector<std::string>{});
    const auto gold = p.TryGet<std::vector<int64_t>>(3).value_or(std::vector<int64_t>{});
    const auto avatars = p.TryGet<std::vector<std::string>>(4).value_or(std::vector<std::string>{});
    if (names.size() < ids.size() || gold.size() < ids.size() || avatars.size() < ids.size())
        engine::log::Warn("invite: the list of {} players has shorter names, gold or avatars", ids.size());

    listplayer.clear();
    // The choice belongs to the old list, so it is emptied with it. The toggle for all is cleared
    // quietly, because its handler would otherwise walk the items.
    dsidmoichoi.clear();
    SetQuietly(togChonTatCa, false);
    avatars_.Reset();
    CancelInvoke();
    if (ListMoiChoi) core::Tool::DestroyAllChild(*ListMoiChoi);

    const bool empty = ids.empty();
    if (lblkcoai) lblkcoai->SetActive(empty);
    // Either the list or the notice that there is nobody is shown, never both.
    if (scroll) scroll->node().SetActive(!empty);
    if (!empty && ListMoiChoi) {
        for (size_t i = 0; i < ids.size(); ++i) {
            engine::Node* copy = engine::Resources::Instantiate("MoiBanBeItem", *ListMoiChoi);
            auto* item = copy ? copy->GetComponent<ItemMoiChoi>() : nullptr;
            if (!item) {
                engine::log::Error("invite: the template MoiBanBeItem has no ItemMoiChoi");
                if (copy) copy->Destroy();
                // Every item comes from the same template, so the rest would fail as well.
                break;
            }
            core::Tool::Place(*copy, engine::Vec3::One(), {0, 0, 0});
            // Must come before SetContent, which uses the owner to mute the toggle.
            item->owner_ = this;
            item->SetContent(ids[i], core::ValueAt(names, i), core::ValueAt(avatars, i),
                             core::ValueAt(gold, i), avatars_);
            listplayer.emplace_back(item);
        }
        // Started after the loop, once every item has asked for its picture.
        avatars_.Start();
        // The layout runs shortly after this call; closing the popup or a newer response cancels
        // it.
        Invoke("ResetGrid", kResetGridDelay, [this] { ResetGrid(); });
    }
    HideLoading();
}

// Leaves out items that are gone and those already marked for destruction but still reachable.
std::vector<ItemMoiChoi*> Popup_InvitePlayer::Items() const {
    std::vector<ItemMoiChoi*> items;
    for (const auto& ref : listplayer)
        if (ItemMoiChoi* item = ref.Get(); item && !item->node().PendingDestroy()) items.push_back(item);
    return items;
}

void Popup_InvitePlayer::Tick(int32_t playerId, bool on) {
    // Ticking one player is no longer "everybody".
    SetQuietly(togChonTatCa, false);
    // The search keeps each id in the list at most once, even if the same state is reported twice.
    auto it = std::find(dsidmoichoi.begin(), dsidmoichoi.end(), playerId);
    if (on && it == dsidmoichoi.end()) dsidmoichoi.push_back(playerId);
    if (!on && it != dsidmoichoi.end()) dsidmoichoi.erase(it);
}

void Popup_InvitePlayer::ClickChonTatCa() {
    const bool all = togChonTatCa && togChonTatCa->Value();
    for (ItemMoiChoi* item : Items()) {
        // Set quietly, because an item's handler would call Tick, which unticks the toggle for
        // all. The ids are therefore updated here: with players 5, 7 and 9 listed and 7 already
        // chosen, ticking all adds 5 and 9 and leaves 7 in place.
        SetQuietly(item->togChon, all);
        auto it = std::find(dsidmoichoi.begin(), dsidmoichoi.end(), item->id);
        if (all && it == dsidmoichoi.end()) dsidmoichoi.push_back(item->id);
        if (!all && it != dsidmoichoi.end()) dsidmoichoi.erase(it);
    }
}

void Popup_InvitePlayer::ClickMoiChoi() {
    net::SendToServer::MoiChoi(dsidmoichoi);
    // Closes without waiting for an answer to the invitation.
    Close();
}

void Popup_InvitePlayer::ClickBoQua() {
    Close();
}

void Popup_InvitePlayer::Close() {
    // The game screen's ActiveInvite(false): hiding records no screen.
    node().SetActive(false);
}

void Popup_InvitePlayer::ResetGrid() {
    // The grid goes first, so that the scroll view returns to its start with the items in their
    // final places.
    if (auto* grid = ListMoiChoi ? ListMoiChoi->GetComponent<ui::Grid>() : nullptr) grid->Reposition();
    if (scroll) scroll->ResetPosition();
}

}  // namespace table
