// The shrinking ring of a seat's turn timer: one step of 0.075 s at a time, from the time left to empty.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Sprite;
}

namespace core {

class Fill_Timer : public engine::Component {
  public:
    static constexpr double TUNE_PARAM = 0.075;

    Fill_Timer() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "bg" (child path of the ring's sprite, "" = the Sprite on this node).
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Ref<ui::Sprite> bg;
    double nextTime = 0;
    int32_t intervelTime = 1;
    int32_t tongtimer = 0;
    int32_t count = 0;
    bool activeTimer = false;

    void Setup(int32_t interval, int32_t total);
    // Shows the ring at the share `seconds` / total and starts losing steps.
    void Run(int32_t seconds);
    void Stop();
    void resetColor();

  protected:
    Fill_Timer(const Fill_Timer& other);
    void Awake() override;
    void Update() override;

  private:
    void ShowFill();
    std::string bgPath_;
};

}  // namespace core
