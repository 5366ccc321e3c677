/*
 * Fills one reusable list row in either of two layouts, showing one of the nodes LS and XH and
 * hiding the other. Both filling methods call Bind first, so a row can be filled before its Awake
 * has run. Texts are written at once, while the avatar may arrive later through a request kept in
 * anhLoading. A counter raised by each new request and by OnDestroy decides whether an arrival
 * still belongs to the row.
 */
#include "table/lists/ItemLS_XHTaiXiu.h"

#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "table/TableParts.h"

namespace table {

using core::CuaTaiXiu;
using core::ToolFormat;
using table::parts::SetText;
using table::parts::Show;
using table::parts::ShowPart;

namespace {
// Ranks 1 to 3 have a cup sprite of their own, "cuptx1" to "cuptx3". Any other rank, zero and
// negative ones included, takes the branch with the number.
constexpr int32_t kCupRanks = 3;
}  // namespace

// Both are defaulted here and not in the header, which only forward-declares PictureHandle:
// unique_ptr needs the complete type to delete it.
ItemLS_XHTaiXiu::ItemLS_XHTaiXiu() = default;
ItemLS_XHTaiXiu::~ItemLS_XHTaiXiu() = default;

void ItemLS_XHTaiXiu::Register() {
    engine::ComponentFactory::Register<ItemLS_XHTaiXiu>(kTemplate);
}

void ItemLS_XHTaiXiu::Awake() {
    Bind();
}

void ItemLS_XHTaiXiu::OnDestroy() {
    // The row goes first at the end of the frame; nothing may land on it in between.
    ++avatarGeneration_;
    anhLoading.reset();
}

void ItemLS_XHTaiXiu::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    using engine::RequireChild;
    using engine::RequireNode;
    auto label = [&n](std::string_view path) { return RequireChild<ui::Label>(n, path, "Label"); };
    auto sprite = [&n](std::string_view path) { return RequireChild<ui::Sprite>(n, path, "Sprite"); };
    LS = RequireNode(n, "LS");
    XH = RequireNode(n, "XH");
    lblUsername = label("XH/lblUsername");
    lblthanhtich = label("XH/lblthanhtich");
    scaleAva = RequireNode(n, "XH/khungAva/scaleAva");
    // The template's look has to be read here, before a filling method can shrink the avatar; read
    // later, the 0.7 scale could be remembered as the cup look.
    if (scaleAva) {
        cupAvatarScale_ = scaleAva->localScale;
        cupAvatarAt_ = scaleAva->localPosition;
    }
    sprXepHangTo = sprite("XH/sprXepHangTo");
    sprXepHangNho = sprite("XH/sprXepHangNho");
    lblXepHang = label("XH/sprXepHangNho/lblXepHang");
    anhavarta = RequireChild<ui::Texture>(n, "XH/khungAva/scaleAva/anhavarta", "Texture");
    lblSoGoldDat = label("LS/lblSoGoldDat");
    lblSoGoldAn = label("LS/lblSoGoldAn");
    lblIDVan = label("LS/lblIDVan");
    lblThoiGian = label("LS/lblThoiGian");
    lblCuaDat = label("LS/lblCuaDat");
    lblTraVe = label("LS/lblTraVe");
    lblCuaVe = label("LS/lblCuaVe");
}

void ItemLS_XHTaiXiu::SetTTXepHang(int32_t rank, const std::string& avatar, const std::string& name,
                                   int64_t gold) {
    Bind();
    Show(LS, false);
    Show(XH, true);
    if (rank >= 1 && rank <= kCupRanks) {
        // A recycled row may have shown a lower rank's smaller avatar.
        if (scaleAva) {
            scaleAva->localScale = cupAvatarScale_;
            scaleAva->localPosition = cupAvatarAt_;
        }
        if (sprXepHangTo) {
            sprXepHangTo->SetSpriteName("cuptx" + std::to_string(rank));
            sprXepHangTo->MakePixelPerfect();
        }
        ShowPart(sprXepHangTo, true);
        ShowPart(sprXepHangNho, false);
    } else {
        // Scale and position are set outright, not multiplied or shifted, so filling the same row
        // twice with low ranks does not shrink it twice. Rank 4 gives scale 0.7, y -15 and the
        // text "4".
        if (scaleAva) {
            scaleAva->localScale = {kSmallAvatarScale, kSmallAvatarScale, kSmallAvatarScale};
            scaleAva->localPosition = kSmallAvatarAt;
        }
        SetText(lblXepHang, std::to_string(rank));
        ShowPart(sprXepHangTo, false);
        ShowPart(sprXepHangNho, true);
    }
    urlava = avatar;
    if (lblUsername) table::parts::SetPlayerText(*lblUsername, ToolFormat::ShowUserName(name, kNameLength));
    SetText(lblthanhtich, ToolFormat::Format_MoneyKMB(gold));
    TaiAnhDaiDien(avatar, name);
}

// Leaves the avatar request alone: a picture asked for by an earlier ranking line may still land,
// but on the hidden XH part.
void ItemLS_XHTaiXiu::SetTTLichSu(int64_t id, CuaTaiXiu sideBet, int64_t stake, CuaTaiXiu winner,
                                  int64_t wonLost, int64_t handedBack, const std::string& time) {
    Bind();
    Show(LS, true);
    Show(XH, false);
    SetText(lblIDVan, "#" + std::to_string(id));
    ShowSideLabel(lblCuaDat, sideBet);
    ShowSideLabel(lblCuaVe, winner);
    SetText(lblSoGoldDat, ToolFormat::Format_MoneyKMB(stake));
    if (lblThoiGian) table::parts::SetPlayerText(*lblThoiGian, time);
    SetText(lblTraVe, ToolFormat::Format_MoneyKMB(handedBack));
    SetText(lblSoGoldAn, WonLostText(wonLost));
}

std::string ItemLS_XHTaiXiu::WonLostText(int64_t wonLost) {
    if (wonLost >= 0) return kGainMark + ToolFormat::Format_MoneyKMB(wonLost) + "[-]";
    // The mark already carries the minus, so the amount is formatted from its magnitude. A plain
    // -wonLost would overflow for the smallest int64_t. The closing "[-]" ends the colour the mark
    // opened.
    return kLossMark + ToolFormat::Format_MagnitudeKMB(ToolFormat::Magnitude(wonLost)) + "[-]";
}

void ItemLS_XHTaiXiu::ShowSideLabel(ui::Label* label, CuaTaiXiu side) {
    if (!label) return;
    // Emptied first, so a side that is neither Xiu nor Tai leaves a blank label and not the text
    // of the row's previous use.
    label->SetText({});
    if (side == CuaTaiXiu::Xiu) {
        label->SetKey("itemXiu");
        label->SetColor(kXiuColor);
    } else if (side == CuaTaiXiu::Tai) {
        label->SetKey("itemTai");
        label->SetColor(kTaiColor);
    }
}

void ItemLS_XHTaiXiu::TaiAnhDaiDien(const std::string& avatar, const std::string& owner) {
    Bind();
    // Raised before the texture check, so each call outdates the earlier ones. If request 1 is
    // under way when the row asks again, the counter becomes 2, and the arrival that captured 1 is
    // turned away.
    const uint64_t generation = ++avatarGeneration_;
    if (!anhavarta) {
        anhLoading.reset();
        return;
    }
    anhavarta->node().SetActive(true);
    // The handle is the row's: replacing it cancels the earlier request, destroying the row cancels this
    // one; the generation also turns away an arrival already on its way when the row asked again.
    core::ShowAvatar(*anhavarta, avatar, owner, anhLoading, [this, generation] {
        return generation == avatarGeneration_ && !node().PendingDestroy();
    });
}

}  // namespace table
