// The players-in-table list and the player's card.
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/records/ParallelArrays.h"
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
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "table/players/PopUp_PlayersInBoard.h"
#include "table/players/Popup_PlayerTrongBan.h"

namespace table {

namespace {
// Horizontal step between items as they are created: the third one (index 2) starts at x = -300.
constexpr float kItemSpacing = -150;
constexpr float kBadgeScale = 0.8f;

void HideLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}
// Both popups live only while shown: hiding destroys the popup (the game screen's reference to it goes
// with it), and the next answer makes a fresh one. Only a hide of the popup itself counts: a popup taken
// down with its scene or the engine is already on its way out.
void DestroyHidden(engine::Node& popup) {
    if (popup.ActiveSelf() || popup.PendingDestroy()) return;
    popup.Destroy();
    engine::Resources::UnloadUnused();
}
// Hooks `click` to the button at `path`. If no button is found, nothing is hooked and the rest of
// the caller's Bind goes on.
void Wire(const engine::Node& n, const char* path, std::function<void()> click) {
    if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button")) b->onClick.Add(std::move(click));
}
// Builds the badge's sprite name, so level 7 gives "LevelTB7". The level is not checked against a
// range: 0 gives "LevelTB0".
std::string LevelBadge(int32_t level) {
    return "LevelTB" + std::to_string(level);
}
}  // namespace

// ---- the list ----

void ItemPlayerCungBan::Awake() {
    Bind();
}

void ItemPlayerCungBan::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblUsernane = engine::RequireChild<ui::Label>(n, "lblUsernane", "Label");
    anhavarta = engine::RequireChild<ui::Texture>(n, "anhavarta", "Texture");
    sprPhuongTien = engine::RequireChild<ui::Sprite>(n, "sprPhuongTien", "Sprite");
    lblUID = engine::RequireChild<ui::Label>(n, "lblUID", "Label");
}

// Fills one item, binding it first in case its Awake has not run yet. The avatar is only handed to
// the popup's shared `avatars`; SetContent starts that list once the items are made.
void ItemPlayerCungBan::SetById(int32_t playerId, const std::string& name, const std::string& avatar,
                                int32_t level, core::ListAvatars& avatars) {
    Bind();
    if (lblUsernane) lblUsernane->SetText(ui::EscapeMarkup(core::ToolFormat::ShowUserName(name, 10)));
    if (lblUID) lblUID->SetText(ui::Localization::Format(ui::Localization::Get("layuid"), playerId));
    if (sprPhuongTien) {
        sprPhuongTien->SetSpriteName(LevelBadge(level));
        sprPhuongTien->MakePixelPerfect();
        sprPhuongTien->node().localScale = {kBadgeScale, kBadgeScale, 1};
    }
    if (anhavarta) avatars.Show(*anhavarta, avatar, name);
}

// The item's component is registered along with the popup's, because SetContent looks for it on
// each copy of the item template.
void PopUp_PlayersInBoard::Register() {
    engine::ComponentFactory::Register<PopUp_PlayersInBoard>("PopUp_PlayersInBoard");
    engine::ComponentFactory::Register<ItemPlayerCungBan>("ItemPlayerCungBan");
}

void PopUp_PlayersInBoard::Awake() {
    Bind();
}

void PopUp_PlayersInBoard::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    ListNguoiChoi = engine::RequireNode(n, "ListNguoiChoi");
    gridListNguoiChoi = engine::RequireNode(n, "ListNguoiChoi/gridListNguoiChoi");
    Wire(n, "btnClose", [this] { Close(); });
}

// Rebuilds the whole list from one answer, then shows the popup. The ids decide how many items
// there are, and the other arrays are read by the same index. With three ids and two names there
// is a warning, but three items are still made, the third taking its name from what ValueAt gives
// past the end. An empty id array still opens the popup, with no items.
void PopUp_PlayersInBoard::SetContent(const linklib::OperationResponse& response) {
    Bind();
    HideLoading();
    const linklib::Params& p = response.parameters;
    const auto ids = p.GetArray<int32_t>(1);
    // A missing key or a value of another type becomes an empty array, so it costs the items a
    // detail and not the whole list.
    const auto avatars = p.TryGet<std::vector<std::string>>(2).value_or(std::vector<std::string>{});
    const auto names = p.TryGet<std::vector<std::string>>(3).value_or(std::vector<std::string>{});
    const auto levels = p.TryGet<std::vector<int32_t>>(4).value_or(std::vector<int32_t>{});
    if (names.size() < ids.size() || avatars.size() < ids.size() || levels.size() < ids.size())
        engine::log::Warn("players: the list of {} players has shorter names, avatars or levels", ids.size());

    // The old items' textures were handed to avatars_, so it is reset along with them and before
    // the new items hand over theirs.
    if (gridListNguoiChoi) core::Tool::DestroyAllChild(*gridListNguoiChoi);
    avatars_.Reset();
    listitem.clear();
    for (size_t i = 0; i < ids.size() && gridListNguoiChoi; ++i) {
        engine::Node* copy = engine::Resources::Instantiate("ItemNCTrongBan", *gridListNguoiChoi);
        auto* item = copy ? copy->GetComponent<ItemPlayerCungBan>() : nullptr;
        // The copies share one template, so the fault would repeat for each id: the loop stops
        // after one log line. The bare copy is destroyed so that it takes no place among the
        // items.
        if (!item) {
            engine::log::Error("players: the template ItemNCTrongBan has no ItemPlayerCungBan");
            if (copy) copy->Destroy();
            break;
        }
        core::Tool::Place(*copy, engine::Vec3::One(), {kItemSpacing * static_cast<float>(i), 0, 0});
        item->SetById(ids[i], core::ValueAt(names, i), core::ValueAt(avatars, i), core::ValueAt(levels, i),
                      avatars_);
        listitem.emplace_back(copy);
    }
    // A missing grid or scroll view skips only its own step. Without the grid component the items
    // keep the -150 spacing set above.
    if (auto* grid = gridListNguoiChoi ? gridListNguoiChoi->GetComponent<ui::Grid>() : nullptr) {
        grid->SetEnabled(true);
        grid->RepositionLater();
    }
    if (auto* view = ListNguoiChoi ? ListNguoiChoi->GetComponent<ui::ScrollView>() : nullptr)
        view->ResetPosition();
    // Started after the loop, when the items have handed over their avatars.
    avatars_.Start();
    HideLoading();
    node().SetActive(true);
}

// Hiding is all it takes: OnDisable then drops the avatars and has the popup destroyed. Callers
// should treat the popup as gone afterwards.
void PopUp_PlayersInBoard::Close() {
    node().SetActive(false);
}

void PopUp_PlayersInBoard::OnDisable() {
    // The reset runs whatever caused the disable; only the destruction below depends on the popup
    // itself having been hidden.
    avatars_.Reset();
    DestroyHidden(node());
}

// ---- the card ----

void Popup_PlayerTrongBan::Register() {
    engine::ComponentFactory::Register<Popup_PlayerTrongBan>("Popup_PlayerTrongBan");
}

void Popup_PlayerTrongBan::Awake() {
    Bind();
}

void Popup_PlayerTrongBan::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblUsername = engine::RequireChild<ui::Label>(n, "lblUsername", "Label");
    lblGold = engine::RequireChild<ui::Label>(n, "lblGold", "Label");
    lblSoVanThua = engine::RequireChild<ui::Label>(n, "lblSoVanThua", "Label");
    lblSoVanThang = engine::RequireChild<ui::Label>(n, "lblSoVanThang", "Label");
    anhavarta = engine::RequireChild<ui::Texture>(n, "anhavarta", "Texture");
    lblUID = engine::RequireChild<ui::Label>(n, "lblUID", "Label");
    lblTieude = engine::RequireChild<ui::Label>(n, "lblTieude", "Label");
    sprLevel = engine::RequireChild<ui::Sprite>(n, "sprLevel", "Sprite");
    lblPhuongTien = engine::RequireChild<ui::Label>(n, "lblPhuongTien", "Label");
    // Kept as a node besides being wired as a button below, because the card shows or hides it
    // depending on whose information arrives.
    btnSuaAva = engine::RequireNode(n, "btnSuaAva");
    Wire(n, "btnSuaAva", [this] { ClickEditAva(); });
    Wire(n, "btnKetBan", [this] { KetBan(); });
    Wire(n, "btnHuyKetBan", [this] { HuyKetBan(); });
    Wire(n, "btnClose", [this] { Close(); });
}

// Fills the card from keys 1 to 8 and shows it last, once the texts are in place. Only the id is
// indispensable, as the friend requests are sent for it.
void Popup_PlayerTrongBan::XemThongTinNguoiChoiCungBan(const linklib::OperationResponse& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    const auto id = p.TryGetInt(1);
    // Without an id the friend buttons would act on whatever idnc held before, so the card closes.
    // The loading display is taken off here too, since this early return skips the call at the
    // end.
    if (!id) {
        engine::log::Warn("players: a player's information without a 32-bit id (key 1) is dropped");
        HideLoading();
        Close();
        return;
    }
    const std::string avatar = p.GetString(2);
    const std::string name = p.GetString(3);
    const int64_t gold = p.GetLong(4);
    const int32_t level = p.GetInt(5);
    const int32_t won = p.GetInt(6);
    const int32_t lost = p.GetInt(7);
    const std::string vehicle = p.GetString(8);

    if (sprLevel) {
        sprLevel->SetSpriteName(LevelBadge(level));
        sprLevel->MakePixelPerfect();
    }
    // Remembered for KetBan and HuyKetBan, which run later, on a tap, when the message is no
    // longer at hand.
    idnc = *id;
    if (lblUID) {
        lblUID->node().SetActive(false);
        lblUID->SetText("ID: " + std::to_string(*id));
    }
    if (lblUsername) lblUsername->SetText(ui::EscapeMarkup(core::ToolFormat::ShowUserName(name, 20)));
    if (lblGold) lblGold->SetText(core::ToolFormat::Format_MoneyKMB(gold));
    if (lblSoVanThang) lblSoVanThang->SetText(core::ToolFormat::Format_MoneyKMB(won));
    if (lblSoVanThua) lblSoVanThua->SetText(core::ToolFormat::Format_MoneyKMB(lost));
    // A card still open may receive another player's answer, so the previous avatar is dropped
    // before the new one is asked for.
    avatar_.Reset();
    if (anhavarta) avatar_.Show(*anhavarta, avatar, name);
    avatar_.Start();
    // The vehicle is text from the message, so it is escaped like the name and cannot change the
    // label's colours through markup.
    if (lblPhuongTien) lblPhuongTien->SetText(ui::EscapeMarkup(vehicle));
    // The card serves both cases: when the id equals the player's own Uid, the edit button shows
    // and the title key is "canhan"; for anyone else the button is hidden and the key is
    // "nguoichoi".
    const bool own = *id == core::InfoMain::Uid;
    if (btnSuaAva) btnSuaAva->SetActive(own);
    if (lblTieude) lblTieude->SetKey(own ? "canhan" : "nguoichoi");
    node().SetActive(true);
    HideLoading();
}

// The request is sent before Close, while idnc can still be relied on, because closing leads to
// the popup's destruction. After that only SaveData is touched, which lives outside the popup.
// HuyKetBan keeps the same order.
void Popup_PlayerTrongBan::KetBan() {
    net::SendToServer::GuiLoiMoiKetBan(idnc);
    Close();
    core::SaveData::GetInstance().IDPlayerClicked = -1;
}

void Popup_PlayerTrongBan::HuyKetBan() {
    net::SendToServer::HuyKetBan(idnc);
    Close();
    core::SaveData::GetInstance().IDPlayerClicked = -1;
}

void Popup_PlayerTrongBan::Close() {
    node().SetActive(false);
}

// Closes the card first, then puts up the loading display for the wait and asks for the player's
// own information. Nothing after Close reads a member, which matters because the popup is then on
// its way out.
void Popup_PlayerTrongBan::ClickEditAva() {
    Close();
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::XemThongTinCaNhan();
}

void Popup_PlayerTrongBan::OnDisable() {
    avatar_.Reset();
    DestroyHidden(node());
}

}  // namespace table
