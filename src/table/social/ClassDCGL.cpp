/*
 * Runs one throw from launch to removal. XuLyDaoCuGL stores the item number and sound clip, picks
 * the icon and animation, and starts the flight; when the flight tween ends, PlayHit reads those
 * stored fields, shows the hit and schedules the node's destruction. The state lives in the
 * component because the hit happens long after the call has returned.
 */
#include "table/social/ClassDCGL.h"

#include <nlohmann/json.hpp>

#include "core/app/SoundController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tintable.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"
#include "table/social/DaoCuGiaoLuu.h"

namespace table {

namespace {
struct Look {
    DaoCuGiaoLuu item;
    const char* icon;
    const char* animation;  // null: the icon stays at the hit
};

// The items with a look of their own; every other item keeps its template's icon and animation.
constexpr Look kLooks[] = {
    {DaoCuGiaoLuu::Dep, "icon-bom", "bom"},     {DaoCuGiaoLuu::CaChua, "icon-thuoc", "beer"},
    {DaoCuGiaoLuu::Boom, "icon-bua", "dep"},    {DaoCuGiaoLuu::Kiss, "icon-kiss", "kiss"},
    {DaoCuGiaoLuu::Hoa, "icon-hoa", "hoa"},     {DaoCuGiaoLuu::Cho, "icon-nuoc", "dam boc"},
    {DaoCuGiaoLuu::Banh, "icon-na", "ten lua"}, {DaoCuGiaoLuu::ThuKB, "iconHopThu_LaThu", nullptr},
    {DaoCuGiaoLuu::Like, "icon-tay", "hand"},
};

bool IsLetter(int32_t item) {
    return item == static_cast<int32_t>(DaoCuGiaoLuu::ThuKB);
}
}  // namespace

std::unique_ptr<engine::Component> ClassDCGL::Clone() const {
    auto copy = std::make_unique<ClassDCGL>();
    // Only the template's animation name is carried over. The child pointers and bound_ start
    // fresh, so the copy's own Bind finds its own children instead of pointing into the template.
    copy->AnimationName = AnimationName;
    return copy;
}

void ClassDCGL::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    ui::props::Read(properties, "AnimationName", AnimationName);
}

void ClassDCGL::Bind() {
    if (bound_) return;
    // Awake and XuLyDaoCuGL both come through here, in either order; the flag makes the lookups
    // happen once, even when a child was not found.
    bound_ = true;
    spriteBay = engine::RequireChild<ui::Sprite>(node(), "spriteBay", "Sprite");
    ani = engine::RequireChild<core::SkeletonAnimation>(node(), "ani", "SkeletonAnimation");
}

void ClassDCGL::XuLyDaoCuGL(int32_t item, engine::Vec3 start, engine::Vec3 end, const std::string& clip) {
    Bind();
    loaidc = item;
    nhacdaocu = clip;
    for (const Look& look : kLooks) {
        if (static_cast<int32_t>(look.item) != item) continue;
        if (spriteBay) spriteBay->SetSpriteName(look.icon);
        // ThuKB gets an empty name, which PlayHit never plays. An item without an entry, such as
        // Bua, skips this line and keeps the name read from the template.
        AnimationName = look.animation ? look.animation : "";
    }
    // Comes after the loop so that it works on the icon just chosen.
    if (spriteBay) spriteBay->MakePixelPerfect();
    node().SetActive(true);
    node().localPosition = start;
    engine::Tween::MoveLocal(node(), end, kBay).Bind(*this).OnComplete([this] { PlayHit(); });
}

void ClassDCGL::PlayHit() {
    // A letter plays no animation, so its icon must stay visible; for the other items the
    // animation takes the icon's place.
    if (!IsLetter(loaidc)) {
        if (ani) {
            ani->node().SetActive(true);
            ani->Play(AnimationName, false);
        }
        if (spriteBay) spriteBay->node().SetActive(false);
    }
    core::SoundController::PlaySound(nhacdaocu, 1, 1);
    // The fade goes towards full opacity: the hit simply stays, then the item goes.
    auto destroy = [this] { node().Destroy(); };
    // Both branches end at the same moment: 1 s of delay plus 1 s of tween, 2.7 s after the throw
    // began.
    if (node().GetComponent<engine::Tintable>())
        engine::Tween::Alpha(node(), 1, kMo).SetDelay(kSauKhiTrung).Bind(*this).OnComplete(destroy);
    else  // nothing to fade on this object: it still goes when the fade would have ended
        engine::Tween::Float(0, 1, kMo, [](float) {}).SetDelay(kSauKhiTrung).Bind(*this).OnComplete(destroy);
}

void ClassDCGL::Xoachip() {
    node().SetActive(false);
}

}  // namespace table
