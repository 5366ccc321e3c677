/*
 * Moves a list of money nodes in two stages: Burst throws them to random points, then Fly sends
 * them to a target. Run chains both with the waits between them, though Fly can also be called
 * alone. The MoneyFlightRow in use sets times, ranges and coordinate space, and a Moves record for
 * each node carries its tweens and its burst end from the first stage to the second.
 */
#include "table/effects/FlyingMoney.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/app/SoundController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/effects/EffectParts.h"
#include "table/effects/EffectRandom.h"

namespace table {

// The seat's chips land within 0.05 by 0.075 world units of the target.
constexpr float kJitterX = 0.05f * engine::kCanvasUnitsPerWorldUnit;
constexpr float kJitterY = 0.075f * engine::kCanvasUnitsPerWorldUnit;

// The waits must outlast the moves they cover: bursts take at most 0.9 s of the 1 s wait, and
// flights 0.7 s plus 0.2 to 0.5 s, at most 1.2 s of the 4 s.
const MoneyFlightRow kTweenMoneyPayment{.burstShows = true,
                                        .burstFace = true,
                                        .burstSeconds = {0.5f, 0.9f},
                                        .burstFromOffset = false,
                                        .burstFrom = {0, -64, 0},
                                        .burstToX = {-80, 80},
                                        .burstToY = {-40, 40},
                                        .tiltSeconds = 0,
                                        .tiltTo = {0, 0},
                                        .burstWait = 1.0f,
                                        .flyWorld = true,
                                        .flySeconds = 0.7f,
                                        .flyExtra = {0.2f, 0.5f},
                                        .flyPerLater = 0,
                                        .jitterX = {-kJitterX, kJitterX},
                                        .jitterY = {-kJitterY, kJitterY},
                                        .hideOnArrival = true,
                                        .flyWait = 4.0f};
// Both stages run in local coordinates and the pieces stay visible on arrival. flyPerLater spreads
// the arrivals: of five pieces the first flies 0.2 + 4 x 0.03 = 0.32 s and the last 0.2 s.
const MoneyFlightRow kMoneyBurst{.burstShows = false,
                                 .burstFace = false,
                                 .burstSeconds = {0.7f, 0.7f},
                                 .burstFromOffset = true,
                                 .burstFrom = {0, 0, 0},
                                 .burstToX = {-200, 200},
                                 .burstToY = {150, 350},
                                 .tiltSeconds = 1.0f,
                                 .tiltTo = {0, 50},
                                 .burstWait = 0.7f,
                                 .flyWorld = false,
                                 .flySeconds = 0.2f,
                                 .flyExtra = {0, 0},
                                 .flyPerLater = 0.03f,
                                 .jitterX = {0, 0},
                                 .jitterY = {0, 0},
                                 .hideOnArrival = false,
                                 .flyWait = 1.5f};
// Bursts last at most 0.6 s of the 0.7 s wait and flights at most 1.2 s of the 2 s, so the pieces
// have landed before Run calls `atEnd`.
const MoneyFlightRow kResultPayment{.burstShows = true,
                                    .burstFace = false,
                                    .burstSeconds = {0.3f, 0.6f},
                                    .burstFromOffset = false,
                                    .burstFrom = {0, 0, 0},
                                    .burstToX = {-200, 200},
                                    .burstToY = {185, 290},
                                    .tiltSeconds = 0,
                                    .tiltTo = {0, 0},
                                    .burstWait = 0.7f,
                                    .flyWorld = true,
                                    .flySeconds = 0.7f,
                                    .flyExtra = {0.2f, 0.5f},
                                    .flyPerLater = 0,
                                    .jitterX = {0, 0},
                                    .jitterY = {0, 0},
                                    .hideOnArrival = true,
                                    .flyWait = 2.0f};

EffectRandom& MoneyFlight::Random() const {
    return random ? *random : EffectRandom::Shared();
}

// Records are added when the money list has grown, so an index valid for moneys_ is valid here as
// well.
MoneyFlight::Moves& MoneyFlight::MovesOf(size_t index) {
    if (moves_.size() < moneys_.size()) moves_.resize(moneys_.size());
    return moves_[index];
}

void MoneyFlight::StopMoves(size_t index) {
    Moves& m = MovesOf(index);
    m.burst.Kill();
    m.fly.Kill();
}

// Imitates a turn in space by narrowing the sprite: each axis shrinks with the cosine of the angle
// about the other one. At 45 degrees about y the width ends at about 0.71 of its base.
void MoneyFlight::Tilt(engine::Node& money, Moves& m, EffectRandom& r) {
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    const float aboutX = static_cast<float>(r.Range(row_.tiltTo.low, row_.tiltTo.high)) * kRadians;
    const float aboutY = static_cast<float>(r.Range(row_.tiltTo.low, row_.tiltTo.high)) * kRadians;
    m.tilt.Kill();
    // The base scale is recorded once. Read again during a running tilt, it would be the narrowed
    // scale, and the piece would shrink with repeated bursts.
    if (!m.scale) m.scale = money.localScale;
    const engine::Vec3 base = *m.scale;
    // From flat (its beginning) to the drawn tilt.
    money.localScale = base;
    m.tilt =
        engine::Tween::Float(
            0, 1, row_.tiltSeconds,
            [ref = engine::Ref<engine::Node>(money), base, aboutX, aboutY](float f) {
                // The tween holds a reference that is checked at each step, so a node that is gone
                // is skipped.
                if (engine::Node* n = ref.Get()) {
                    n->localScale = {base.x * std::cos(aboutY * f), base.y * std::cos(aboutX * f), base.z};
                }
            })
            .Bind(money);
    if (owner) m.tilt.Bind(*owner);
}

void MoneyFlight::Burst() {
    EffectRandom& r = Random();
    for (size_t i = 0; i < moneys_.size(); ++i) {
        engine::Node* money = moneys_[i].Get();
        if (!money) continue;
        // A flight still running from an earlier payment would pull the node against the new
        // burst.
        StopMoves(i);
        if (row_.burstShows) money->SetActive(true);
        if (row_.burstFace) {
            if (auto* sprite = money->GetComponentInChildren<ui::Sprite>(true)) {
                // The upper bound is excluded, so the faces run from Chip1 to Chip13.
                sprite->SetSpriteName("Chip" + std::to_string(r.Range(1, 14)));
            }
        }
        const float seconds = r.Range(row_.burstSeconds.low, row_.burstSeconds.high);
        engine::Vec3 from = row_.burstFrom;
        // Offsets repeat when there are more pieces than offsets: with six of them, index 7 starts
        // from offset 1.
        if (row_.burstFromOffset && offsets_ && !offsets_->empty()) from = (*offsets_)[i % offsets_->size()];
        const auto dx = static_cast<float>(r.Range(row_.burstToX.low, row_.burstToX.high));
        const auto dy = static_cast<float>(r.Range(row_.burstToY.low, row_.burstToY.high));
        // The drawn values are a distance from the start in offset mode and a position otherwise:
        // from {10, 20}, a draw of 100 and 200 ends at {110, 220} or {100, 200}.
        const engine::Vec3 to =
            row_.burstFromOffset ? engine::Vec3{from.x + dx, from.y + dy, 0} : engine::Vec3{dx, dy, 0};
        Moves& m = MovesOf(i);
        // Kept for FlyOne, whose local flight starts from this point.
        m.burstEnd = to;
        m.burst = engine::Tween::MoveLocal(*money, to, seconds).From(from);
        if (owner) m.burst.Bind(*owner);
        if (row_.tiltSeconds > 0) Tilt(*money, m, r);
    }
}

void MoneyFlight::FlyOne(size_t index, engine::Vec3 target) {
    engine::Node* money = moneys_[index].Get();
    if (!money) return;
    EffectRandom& r = Random();
    StopMoves(index);
    Moves& m = MovesOf(index);
    // Counts the pieces after this one in the list, not in launch order, so `reverse` does not
    // change it. The index must be below the size, or the subtraction would wrap.
    const size_t later = moneys_.size() - 1 - index;
    const float seconds = row_.flySeconds + r.Range(row_.flyExtra.low, row_.flyExtra.high) +
                          row_.flyPerLater * static_cast<float>(later);
    const float jx = r.Range(row_.jitterX.low, row_.jitterX.high);
    const float jy = r.Range(row_.jitterY.low, row_.jitterY.high);
    const engine::Vec3 to{target.x + jx, target.y + jy, 0};
    // The row also fixes how `target` is read: as a world point here, as a local one in the other
    // branch. A world flight starts from the node's present place, so it joins even an unfinished
    // burst without a jump.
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

// The sound plays once per call, not once per piece. `reverse` changes only the order of launches,
// and with it which piece gets which random draw.
void MoneyFlight::Fly(engine::Vec3 target, bool reverse) {
    core::SoundController::PlaySound(TinhTienClip(), 1, 1);
    const size_t n = moneys_.size();
    for (size_t k = 0; k < n; ++k) FlyOne(reverse ? n - 1 - k : k, target);
}

// Both functions are taken by value so that they live in the coroutine across the waits; the
// callers pass temporaries. The MoneyFlight itself must outlive the routine.
engine::Routine MoneyFlight::Run(std::function<engine::Vec3()> target, std::function<void()> atEnd) {
    Burst();
    co_await engine::Wait(row_.burstWait);
    // Asking for the target only now lets the caller move it while the burst plays.
    Fly(target());
    co_await engine::Wait(row_.flyWait);
    if (atEnd) atEnd();
}

}  // namespace table
