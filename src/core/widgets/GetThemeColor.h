// A sprite that takes the shared theme colour, once at start or every frame.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Sprite;
}

namespace core {

class GetThemeColor : public engine::Component {
  public:
    // The theme colour every such sprite shows; white until the theme is set.
    inline static uint8_t COLOR_R = 255;
    inline static uint8_t COLOR_G = 255;
    inline static uint8_t COLOR_B = 255;

    GetThemeColor() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "realTime" (default true).
    void ReadProperties(const nlohmann::json& properties) override;

    bool realTime = true;
    engine::Ref<ui::Sprite> spr;
    engine::Ref<ui::Sprite> sspr;

  protected:
    GetThemeColor(const GetThemeColor& other) : engine::Component(other), realTime(other.realTime) {}
    void Start() override;
    void Update() override;

  private:
    void Apply();
};

}  // namespace core
