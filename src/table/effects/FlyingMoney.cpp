#include "table/effects/FlyingMoney.h"

#include <string>

#include "core/app/SoundController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/effects/EffectParts.h"
#include "table/effects/EffectRandom.h"

namespace table {

// burstShows, burstFace, burstSeconds, burstFromOffset, burstFrom, burstToX, burstToY, burstWait, flyWorld,
// flySeconds, flyExtra, flyPerLater, jitterX, jitterY, hideOnArrival, flyWait.
const MoneyFlightRow kTweenMoneyPayment{
    true, true, {0.5f, 0.9f}, false, {0, -64, 0},     {-80, 80},         {-40, 40}, 1.0f,
    true, 0.7f, {0.2f, 0.5f}, 0,     {-0.05f, 0.05f}, {-0.075f, 0.075f}, true,      4.0f};
const MoneyFlightRow kMoneyBurst{false, false, {0.7f, 0.7f}, true,  {0, 0, 0}, {-200, 200}, {150, 350}, 0.7f,
                                 false, 0.2f,  {0, 0},       0.03f, {0, 0},    {0, 0},      false,      1.5f};
const MoneyFlightRow kResultPayment{true,       false,  {0.3f, 0.6f}, false, {0, 0, 0},    {-200, 200},
                                    {185, 290}, 0.7f,   true,         0.7f,  {0.2f, 0.5f}, 0,
                                    {0, 0},     {0, 0}, true,         2.0f};

EffectRandom& MoneyFlight::Random() const {
    return random ? *random : EffectRandom::Shared();
}

MoneyFlight::Moves& MoneyFlight::MovesOf(size_t index) {
    if (moves_.size() < moneys_.size()) moves_.resize(moneys_.size());
    return moves_[index];
}

void MoneyFlight::StopMoves(size_t index) {
    Moves& m = MovesOf(index);
    m.burst.Kill();
    m.fly.Kill();
}

void MoneyFlight::Burst() {
    EffectRandom& r = Random();
    for (size_t i = 0; i < moneys_.size(); ++i) {
        engine::Node* money = moneys_[i].Get();
        if (!money) continue;
        StopMoves(i);
        if (row_.burstShows) money->SetActive(true);
        if (row_.burstFace) {
            if (auto* sprite = money->GetComponentInChildren<ui::Sprite>(true)) {
                sprite->SetSpriteName("Chip" + std::to_string(r.Range(1, 14)));
            }
        }
        const float seconds = r.Range(row_.burstSeconds.low, row_.burstSeconds.high);
        engine::Vec3 from = row_.burstFrom;
        if (row_.burstFromOffset && offsets_ && !offsets_->empty()) from = (*offsets_)[i % offsets_->size()];
        const auto dx = static_cast<float>(r.Range(row_.burstToX.low, row_.burstToX.high));
        const auto dy = static_cast<float>(r.Range(row_.burstToY.low, row_.burstToY.high));
        const engine::Vec3 to =
            row_.burstFromOffset ? engine::Vec3{from.x + dx, from.y + dy, 0} : engine::Vec3{dx, dy, 0};
        Moves& m = MovesOf(i);
        m.burstEnd = to;
        m.burst = engine::Tween::MoveLocal(*money, to, seconds).From(from);
        if (owner) m.burst.Bind(*owner);
    }
}

void MoneyFlight::FlyOne(size_t index, engine::Vec3 target) {
    engine::Node* money = moneys_[index].Get();
    if (!money) return;
    EffectRandom& r = Random();
    StopMoves(index);
    Moves& m = MovesOf(index);
    const size_t later = moneys_.size() - 1 - index;
    const float seconds = row_.flySeconds + r.Range(row_.flyExtra.low, row_.flyExtra.high) +
                          row_.flyPerLater * static_cast<float>(later);
    const float jx = r.Range(row_.jitterX.low, row_.jitterX.high);
    const float jy = r.Range(row_.jitterY.low, row_.jitterY.high);
    const engine::Vec3 to{target.x + jx, target.y + jy, 0};
    if (row_.flyWorld) {
        const engine::Vec3 at = money->WorldPosition();
        m.fly = engine::Tween::MoveWorld(*money, to, seconds).From(engine::Vec3{at.x, at.y, 0});
    } else {
        m.fly = engine::Tween::MoveLocal(*money, to, seconds).From(m.burstEnd);
    }
    if (owner) m.fly.Bind(*owner);
    if (row_.hideOnArrival) {
        m.fly.OnComplete([ref = engine::Ref<engine::Node>(money)] {
            if (engine::Node* n = ref.Get()) n->SetActive(false);
        });
    }
}

void MoneyFlight::Fly(engine::Vec3 target, bool reverse) {
    core::SoundController::PlaySound(TinhTienClip(), 1, 1);
    const size_t n = moneys_.size();
    for (size_t k = 0; k < n; ++k) FlyOne(reverse ? n - 1 - k : k, target);
}

engine::Routine MoneyFlight::Run(std::function<engine::Vec3()> target, std::function<void()> atEnd) {
    Burst();
    co_await engine::Wait(row_.burstWait);
    Fly(target());
    co_await engine::Wait(row_.flyWait);
    if (atEnd) atEnd();
}

}  // namespace table
