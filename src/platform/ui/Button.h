// A clickable widget: click callbacks, an interactable state, and the sprite it swaps for hover, press and
// disabled.
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class Sprite;

class Button : public engine::Component, public PointerTarget {
  public:
    Button() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "interactable" (default true), "target" (child path of the Sprite to swap, "" = this
    // node), "normalSprite", "hoverSprite", "pressedSprite", "disabledSprite" (empty: keep the normal one).
    void ReadProperties(const nlohmann::json& properties) override;

    // Runs when the button is clicked; Button::Current() is the button during the callbacks.
    Callbacks<> onClick;
    static Button* Current();

    // A button that is not interactable shows its disabled sprite, ignores the pointer and still blocks it.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    // Runs the click as the pointer would (when interactable and active).
    void Click();

    const std::string& NormalSprite() const { return normalSprite_; }
    void SetNormalSprite(std::string name);
    void SetHoverSprite(std::string name) { hoverSprite_ = std::move(name); }
    void SetPressedSprite(std::string name) { pressedSprite_ = std::move(name); }
    void SetDisabledSprite(std::string name);
    // The sprite the button swaps; by default the Sprite on its own node.
    Sprite* Target() const;
    void SetTarget(Sprite* sprite);

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }

    bool AcceptsPointer() const override { return interactable_; }
    void OnPointerPress(const PointerEvent& e) override;
    void OnPointerRelease(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnHover(bool over) override;

  protected:
    Button(const Button& other);
    void Awake() override;

  private:
    void ShowState();

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    std::string targetPath_;
    engine::Ref<Sprite> target_;
    std::string normalSprite_, hoverSprite_, pressedSprite_, disabledSprite_;
};

}  // namespace ui
