/*
 * Fills one lottery row with the winner's name, prize, avatar, cards and time. Parts are looked up
 * by name once, and one that is not found is skipped while the rest is still filled in. SetContent
 * and TaiAnhDaiDien both bind first, so neither depends on Awake having run.
 */
#include "slots/minigames/ItemXoSoChungPoker.h"

#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "core/records/Class_LaBai.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

namespace slots {

namespace {
constexpr int kNameLength = 12;

// Gives null both when no node has the name and when the node lacks the component, so callers need
// only one test.
template <class T>
T* PartOf(const engine::Node& self, std::string_view name) {
    engine::Node* n = self.FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

ItemXoSoChungPoker::ItemXoSoChungPoker() = default;
// Defined here and not in the header, which only declares PictureHandle: the unique_ptr needs the
// complete type to delete it.
ItemXoSoChungPoker::~ItemXoSoChungPoker() = default;

std::unique_ptr<engine::Component> ItemXoSoChungPoker::Clone() const {
    return std::make_unique<ItemXoSoChungPoker>();
}

void ItemXoSoChungPoker::Awake() {
    Bind();
}

void ItemXoSoChungPoker::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    lblTen = PartOf<ui::Label>(self, "lblTen");
    lblTienThuong = PartOf<ui::Label>(self, "lblTienThuong");
    lblThoiGian = PartOf<ui::Label>(self, "lblThoiGian");
    bai1 = PartOf<ui::Sprite>(self, "bai1");
    bai2 = PartOf<ui::Sprite>(self, "bai2");
    bai3 = PartOf<ui::Sprite>(self, "bai3");
    bai4 = PartOf<ui::Sprite>(self, "bai4");
    bai5 = PartOf<ui::Sprite>(self, "bai5");
    anh = PartOf<ui::Texture>(self, "anh");
}

std::string ItemXoSoChungPoker::LaySpriteNameBai(int32_t card) {
    return core::Class_LaBai(core::EnumGameId::GPoker, card, 0).SpriteName();
}

void ItemXoSoChungPoker::SetContent(const std::string& name, const std::string& avatar, int64_t prize,
                                    const std::array<int32_t, 5>& cards, const std::string& time) {
    Bind();
    // The name is shortened before it is escaped. The other way round, the limit of 12 would count
    // escape characters and could cut through the middle of an escape.
    if (lblTen) lblTen->SetText(ui::EscapeMarkup(core::ToolFormat::ShowUserName(name, kNameLength)));
    if (lblTienThuong)
        lblTienThuong->SetText(ui::Localization::Format(ui::Localization::Get("thangxoso"),
                                                        core::ToolFormat::Format_MoneyKMB(prize)));
    TaiAnhDaiDien(avatar, name);
    // The order of this array ties each sprite to its card: bai1 takes cards[0] and bai5 takes
    // cards[4].
    const std::array<ui::Sprite*, 5> faces{bai1, bai2, bai3, bai4, bai5};
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i]) faces[i]->SetSpriteName(LaySpriteNameBai(cards[i]));
    if (lblThoiGian) lblThoiGian->SetText(time);
}

// Without a texture nothing is requested. The handle of a web download is held in anhava, which
// the row owns, so it is released with the row at the latest.
void ItemXoSoChungPoker::TaiAnhDaiDien(const std::string& avatar, const std::string& owner) {
    Bind();
    if (!anh) return;
    anh->node().SetActive(true);
    // Only an absolute http(s) address is fetched; a number names a built-in picture; anything else is the
    // default one.
    core::ShowAvatar(*anh, avatar, owner, anhava);
}

}  // namespace slots
