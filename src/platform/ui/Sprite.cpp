/*
 * Holds which art a widget shows and how much of it is filled, and sizes the node to that art. The
 * pixel size comes from one source shared by all sprites, which has to be set before
 * MakePixelPerfect can succeed.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

namespace {
Sprite::NativeSizeSource& sizeSource() {
    static Sprite::NativeSizeSource source;
    return source;
}
}  // namespace

void Sprite::SetNativeSizeSource(NativeSizeSource source) {
    sizeSource() = std::move(source);
}

std::optional<engine::Vec2> Sprite::NativeSize() const {
    // An empty std::function must not be called, as that throws.
    if (!sizeSource() || spriteName_.empty()) return std::nullopt;
    return sizeSource()(atlas_, spriteName_);
}

bool Sprite::MakePixelPerfect() {
    const auto size = NativeSize();
    if (!size) return false;
    node().size = *size;
    return true;
}

std::unique_ptr<engine::Component> Sprite::Clone() const {
    return std::unique_ptr<Sprite>(new Sprite(*this));
}

void Sprite::ReadProperties(const nlohmann::json& properties) {
    Widget::ReadProperties(properties);
    props::Read(properties, "spriteName", spriteName_);
    props::Read(properties, "atlas", atlas_);
    props::ReadEnum(properties, "fillMethod", {"none", "horizontal", "vertical", "radial360"}, fillMethod_);
    float amount = fillAmount_;
    props::Read(properties, "fillAmount", amount);
    // Goes through the setter so that a value from the properties is held to 0..1 too.
    SetFillAmount(amount);
    props::Read(properties, "invertFill", invertFill_);
    props::ReadEnum(properties, "flip", {"nothing", "horizontally", "vertically", "both"}, flip_);
}

// NaN is unequal to itself and so becomes 0; 1.7 becomes 1.
void Sprite::SetFillAmount(float amount) {
    // NaN from a broken computation must not reach the renderer's geometry.
    fillAmount_ = amount == amount ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

}  // namespace ui
