#include "core/widgets/Fill_Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"

namespace core {

Fill_Timer::Fill_Timer(const Fill_Timer& other)
    : engine::Component(other),
      intervelTime(other.intervelTime),
      tongtimer(other.tongtimer),
      bgPath_(other.bgPath_) {}

std::unique_ptr<engine::Component> Fill_Timer::Clone() const {
    return std::unique_ptr<Fill_Timer>(new Fill_Timer(*this));
}

void Fill_Timer::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "bg", bgPath_);
}

void Fill_Timer::Awake() {
    if (!bg) bg = engine::RequireChild<ui::Sprite>(node(), bgPath_, "Sprite");
}

void Fill_Timer::Setup(int32_t interval, int32_t total) {
    intervelTime = interval;
    tongtimer = total;
}

void Fill_Timer::Run(int32_t seconds) {
    activeTimer = true;
    node().SetActive(true);
    nextTime = engine() ? engine()->clock().Time() : 0;
    // The small allowance keeps 3 s at 40 steps although 0.075 has no exact binary form.
    // A server's longest clock has more steps than an int holds: it stops at the largest.
    const double steps = std::floor(seconds / TUNE_PARAM + 1e-9);
    count =
        seconds > 0 ? static_cast<int32_t>(std::min<double>(steps, std::numeric_limits<int32_t>::max())) : 0;
    ShowFill();
}

void Fill_Timer::Update() {
    if (!activeTimer) return;
    if (count < 1) {
        Stop();
        return;
    }
    const double now = engine()->clock().Time();
    const double step = intervelTime * TUNE_PARAM;
    if (step <= 0) {
        nextTime = now;
        --count;
        ShowFill();
        return;
    }
    // Steps are counted from the previous step's due time, not from the frame that noticed it, so the ring
    // empties when the turn does whatever the frame rate; a long frame takes the steps it missed.
    while (count >= 1 && now > nextTime + step) {
        nextTime += step;
        --count;
        ShowFill();
    }
}

void Fill_Timer::ShowFill() {
    if (!bg) return;
    bg->SetFillAmount(tongtimer > 0 ? static_cast<float>(count * TUNE_PARAM / tongtimer) : 0.0f);
}

void Fill_Timer::Stop() {
    activeTimer = false;
    node().SetActive(false);
}

void Fill_Timer::resetColor() {
    if (bg) bg->SetColor(engine::Color{});
}

}  // namespace core
