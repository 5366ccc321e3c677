// A picture from an atlas by sprite name, tinted, optionally filled (progress bars, the turn ring).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Widget.h"

namespace ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class Flip { Nothing, Horizontally, Vertically, Both };

class Sprite : public Widget {
  public:
    Sprite() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "spriteName", "atlas", "color", "fillMethod" ("none"/"horizontal"/"vertical"/
    // "radial360"), "fillAmount" (0..1), "invertFill", "flip" ("nothing"/"horizontally"/"vertically"/"both").
    void ReadProperties(const nlohmann::json& properties) override;

    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    const std::string& Atlas() const { return atlas_; }
    void SetAtlas(std::string atlas) { atlas_ = std::move(atlas); }

    ui::FillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(ui::FillMethod method) { fillMethod_ = method; }
    // 0 shows nothing of a filled sprite, 1 all of it; kept within 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Fill from the other side (right to left, top to bottom, clockwise).
    bool InvertFill() const { return invertFill_; }
    void SetInvertFill(bool invert) { invertFill_ = invert; }
    ui::Flip Flip() const { return flip_; }
    void SetFlip(ui::Flip flip) { flip_ = flip; }

    // Who knows the pixel size of a sprite's art by atlas and name (the renderer, or a test); without
    // one, or for art it does not know, no size is known. Null forgets the source.
    using NativeSizeSource =
        std::function<std::optional<engine::Vec2>(const std::string& atlas, const std::string& name)>;
    static void SetNativeSizeSource(NativeSizeSource source);
    std::optional<engine::Vec2> NativeSize() const;
    // Gives the node the pixel size of the art it shows; false (the size left alone) when that is unknown.
    bool MakePixelPerfect();

  protected:
    Sprite(const Sprite&) = default;

  private:
    std::string spriteName_;
    std::string atlas_;
    ui::FillMethod fillMethod_ = ui::FillMethod::None;
    float fillAmount_ = 1;
    bool invertFill_ = false;
    ui::Flip flip_ = ui::Flip::Nothing;
};

}  // namespace ui
