/*
 * Fills the friends popup from the server's answers and sends the player's requests to remove a
 * friend. ThietLapDSBanBe throws away the old rows, makes one row per friend and selects the
 * first; LayThongTinChiTietBanBe fills the details panel and keeps the id that ClickXoaBan sends.
 * XoaBan takes one row out and asks for the list again, which leads back to a full rebuild. The
 * rows share avatars_, which must be reset before new rows are filled and started after them.
 */
#include "services/social/Panel_Friendlist.h"

#include <cmath>

#include "core/app/Tool.h"
#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "services/social/ItemFriend.h"
#include "services/social/SocialParts.h"

namespace social {

using core::ToolFormat;

// Rounds down, so 66.7 gives "66%" and -0.5 gives "-1%"; a NaN or an infinity gives "0%".
std::string TiLeThang(float percent) {
    // A rate the server could not compute (not a number, or beyond any percent) reads 0.
    const double whole = std::isfinite(percent) ? std::floor(static_cast<double>(percent)) : 0;
    // The bound comes before the cast, since converting a double outside the range of int64_t is
    // undefined.
    const auto shown = static_cast<int64_t>(std::fabs(whole) < 1e15 ? whole : 0);
    return std::to_string(shown) + "%";
}

// Constructor and destructor are defined here because the header only forward-declares
// net::PictureHandle, and a unique_ptr needs the complete type to delete it.
Panel_Friendlist::Panel_Friendlist() = default;
Panel_Friendlist::~Panel_Friendlist() = default;

void Panel_Friendlist::Register() {
    engine::ComponentFactory::Register<Panel_Friendlist>("Panel_Friendlist");
    engine::ComponentFactory::Register<ItemFriend>("ItemFriend");
}

void Panel_Friendlist::Awake() {
    Bind();
}

// Called from Awake and from both answer handlers, so whichever comes first finds the parts.
// bound_ lets the body run once; a second run would add the click handlers again and send each
// removal twice.
void Panel_Friendlist::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    auto label = [&n](const char* path) { return engine::RequireChild<ui::Label>(n, path, "Label"); };
    Listbanbe = engine::RequireNode(n, "Listbanbe");
    gridListBanBe = engine::RequireNode(n, "Listbanbe/gridListBanBe");
    InforNC = engine::RequireNode(n, "InforNC");
    lblKhongCoBan = engine::RequireNode(n, "lblKhongCoBan");
    lblUID = label("InforNC/lblUID");
    lblUsername = label("InforNC/lblUsername");
    lblLua = label("InforNC/lblLua");
    lblSoVanChoi = label("InforNC/lblSoVanChoi");
    lblTiLeThang = label("InforNC/lblTiLeThang");
    lblNgayOnlGanNhat = label("InforNC/lblNgayOnlGanNhat");
    anhavarta = engine::RequireChild<ui::Texture>(n, "InforNC/anhavarta", "Texture");
    btnChatRieng = n.Find("InforNC/btnChatRieng");
    if (auto* b = engine::RequireChild<ui::Button>(n, "InforNC/btnXoaBan", "Button"))
        b->onClick.Add([this] { ClickXoaBan(); });
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnClose", "Button"))
        b->onClick.Add([this] { Close(); });
}

std::vector<ItemFriend*> Panel_Friendlist::Items() const {
    return LiveRows<ItemFriend>(listitem);
}

// The ids decide how many friends there are. Names and links are fetched with that count because
// the loop reads them by the same index.
void Panel_Friendlist::ThietLapDSBanBe(const core::Response& response) {
    Bind();
    ShowLoading(false);
    const linklib::Params& p = response.parameters;
    const auto ids = p.GetArray<int32_t>(1);
    const auto names = Companion<std::string>(p, 2, ids.size(), "friends");
    const auto links = Companion<std::string>(p, 3, ids.size(), "friends");

    // A new list: the rows and the avatars still on their way belong to the old one.
    if (gridListBanBe) core::Tool::DestroyAllChild(*gridListBanBe);
    avatars_.Reset();
    listitem.clear();
    if (auto* view = Listbanbe ? Listbanbe->GetComponent<ui::ScrollView>() : nullptr) view->ResetPosition();

    // Row i hangs 60 units below the one before: 0, -60, -120. If a row cannot be made the loop
    // stops, and the rows already made stay in the list.
    for (size_t i = 0; i < ids.size() && gridListBanBe; ++i) {
        auto* item =
            AddRow<ItemFriend>(*gridListBanBe, "ItemBanBe", {0, -kKhoangCach * static_cast<float>(i), 0});
        if (!item) break;
        item->SetContent(ids[i], names[i], links[i], avatars_);
        listitem.emplace_back(&item->node());
    }
    // From here on the rows really made count, not the ids received: with no row, the details are
    // hidden and the "no friends" node is shown instead.
    const std::vector<ItemFriend*> items = Items();
    Show(InforNC, !items.empty());
    Show(lblKhongCoBan, items.empty());
    // Starts at 1: the first row is the one selected below, so only the others are switched off.
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i]->togBB) items[i]->togBB->Set(false);
    if (!items.empty()) items.front()->Select();

    // Started only after the loop has handed avatars_ to each row's SetContent.
    avatars_.Start();
    ShowLoading(false);
    node().SetActive(true);
}

// idplayer and tennc stay set until the next details answer, so a removal goes to the friend whose
// details were filled in last.
void Panel_Friendlist::LayThongTinChiTietBanBe(const core::Response& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    Show(InforNC, true);
    Show(lblKhongCoBan, false);
    idplayer = p.GetInt(1);
    tennc = p.GetString(2);
    SetPlayerText(lblUsername, ToolFormat::ShowUserName(tennc, kDoDaiTen));
    SetText(lblUID, std::to_string(idplayer));
    SetText(lblLua, ToolFormat::Format_MoneyKMB(p.GetLong(3)));
    SetText(lblSoVanChoi, ToolFormat::Format_MoneyKMB(p.GetInt(7)));
    SetText(lblTiLeThang, TiLeThang(p.GetFloat(6)));
    SetPlayerText(lblNgayOnlGanNhat, p.GetString(5));
    // avatarLoading_ keeps the handle of this picture's load, so that OnDisable can drop it.
    if (anhavarta) core::ShowAvatar(*anhavarta, p.GetString(8), tennc, avatarLoading_);
}

// Only sends the request; the row stays until XoaBan is called.
void Panel_Friendlist::ClickXoaBan() {
    net::SendToServer::HuyKetBan(idplayer);
}

// Removes the first row with this id, skipping references whose node is gone. The list is asked
// for again even when no row matched.
void Panel_Friendlist::XoaBan(int32_t uid) {
    for (auto it = listitem.begin(); it != listitem.end(); ++it) {
        engine::Node* row = it->Get();
        auto* item = row ? row->GetComponent<ItemFriend>() : nullptr;
        if (item && item->id == uid) {
            row->Destroy();
            // Erasing invalidates the iterator, so the loop must end here.
            listitem.erase(it);
            break;
        }
    }
    // The server's list is the truth: it comes again and rebuilds the rows.
    net::SendToServer::LayDSBanBe();
}

void Panel_Friendlist::Close() {
    node().SetActive(false);
}

// Pending pictures are let go before the popup is destroyed, as they were meant for its rows and
// its avatar texture.
void Panel_Friendlist::OnDisable() {
    avatars_.Reset();
    avatarLoading_.reset();
    DestroyWhenHidden(node());
}

}  // namespace social
