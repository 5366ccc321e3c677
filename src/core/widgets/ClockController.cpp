/*
 * Counts seconds down on a label and clock face, then either runs out by itself or hands over to a
 * skeleton effect. SetTime shows the node and sets the state, Update takes each frame's time off
 * it, and FinalCountdown starts or clears the effect along with its two named timers. The flag
 * _demdongho decides who has the display: while it is set, Update writes the label; once it is
 * cleared, a clock with a skeleton hides label and face.
 */
#include "core/widgets/ClockController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/SoundController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

namespace core {
namespace {

constexpr const char* kTick = "ChayNhacDongHo";
constexpr const char* kEnd = "DungSpine";
constexpr double kFinalSeconds = 3;
constexpr int kFinalShown = 3;
constexpr int kShakeFrom = 2;

}  // namespace

// Copies the child paths only. The references and the running countdown start at their defaults,
// so the copy finds its own children in Awake instead of driving the original's.
ClockController::ClockController(const ClockController& other)
    : engine::Component(other),
      aniPath_(other.aniPath_),
      lblPath_(other.lblPath_),
      spinePath_(other.spinePath_) {}

std::unique_ptr<engine::Component> ClockController::Clone() const {
    return std::unique_ptr<ClockController>(new ClockController(*this));
}

void ClockController::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "aniDongHo", aniPath_);
    ui::props::Read(properties, "lblDongHo", lblPath_);
    ui::props::Read(properties, "SpineDemNguoc", spinePath_);
}

std::string ClockController::ClockClip() {
    return SoundController::instance ? SoundController::instance->Clip("dongho") : std::string("dongho");
}

void ClockController::Awake() {
    // A reference that is already set is kept, and an empty path leaves it null; the other methods
    // check for null before use.
    if (!aniDongHo && !aniPath_.empty())
        aniDongHo = engine::RequireChild<ui::SpriteAnimation>(node(), aniPath_, "SpriteAnimation");
    if (!lblDongHo && !lblPath_.empty())
        lblDongHo = engine::RequireChild<ui::Label>(node(), lblPath_, "Label");
    if (!SpineDemNguoc && !spinePath_.empty()) {
        SpineDemNguoc = engine::RequireChild<SkeletonAnimation>(node(), spinePath_, "SkeletonAnimation");
    }
    nhacdongho = &SoundController::GetAudio(node(), ClockClip(), true, 1);
}

int ClockController::ShownSeconds(float seconds) {
    // The clamp comes before the narrowing cast, so where long is wider than int a huge time shows
    // as the largest int and does not wrap.
    return static_cast<int>(std::clamp<long>(std::lround(seconds), std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

void ClockController::SetFaceSprite(bool enabled) {
    if (!aniDongHo) return;
    if (auto* face = aniDongHo->node().GetComponent<ui::Sprite>()) face->SetEnabled(enabled);
}

void ClockController::SetTime(float seconds, bool ring) {
    // Written as a negated comparison so that NaN stops the clock too.
    if (!(seconds > 0)) {
        Stop();
        return;
    }
    // Shown first: a clock that was never on screen finds its parts when it first becomes active.
    node().SetActive(true);
    timebanchoi = seconds;
    timeDH = seconds;
    _demdongho = true;
    chaydh = true;
    donghorung = ring;
    if (aniDongHo) {
        aniDongHo->Pause();
        if (auto* face = aniDongHo->node().GetComponent<ui::Sprite>()) face->SetSpriteName("clock0");
    }
    // Clears the effect and the timers an earlier run may still have pending, so they cannot fire
    // into the new countdown.
    FinalCountdown(false);
}

void ClockController::Stop() {
    timeDH = -1;
    chaydh = false;
    donghorung = false;
    _demdongho = false;
    node().SetActive(false);
}

void ClockController::Update() {
    if (_demdongho) {
        timeDH -= static_cast<float>(engine()->clock().DeltaTime());
        const int shown = ShownSeconds(timeDH);
        SetFaceSprite(true);
        if (lblDongHo) {
            lblDongHo->node().SetActive(true);
            lblDongHo->SetText(std::to_string(shown));
        }
        // Rounding makes this true as soon as timeDH drops below 3.5, so a clock set to 10 starts
        // the effect about 6.5 seconds in. A clock set to 2 never shows 3 and runs down without
        // it.
        if (shown == kFinalShown && SpineDemNguoc) {
            _demdongho = false;
            FinalCountdown(true);
        }
    }
    // Tested separately from the block above because that block may just have cleared the flag:
    // label and face then vanish in the same frame the effect appears.
    if (!_demdongho && SpineDemNguoc) {
        if (lblDongHo) lblDongHo->node().SetActive(false);
        SetFaceSprite(false);
    }
    // timeDH starts at -1, so a clock that is active without a SetTime call hides itself on its
    // first Update.
    if (timeDH <= 0) {
        _demdongho = false;
        chaydh = false;
        donghorung = false;
        FinalCountdown(false);
        node().SetActive(false);
        if (nhacdongho) nhacdongho->Stop();
    }
    // Compared as a float: the server's clock can be as long as an int's range, past which a float does not
    // convert back.
    if (node().ActiveSelf() && timeDH < static_cast<float>(kShakeFrom + 1) && aniDongHo) aniDongHo->Play();
}

void ClockController::FinalCountdown(bool on) {
    CancelInvoke(kTick);
    CancelInvoke(kEnd);
    if (!SpineDemNguoc) return;
    SpineDemNguoc->node().SetActive(on);
    if (!on) return;
    SpineDemNguoc->Play("animation", false);
    // The end is scheduled before the ticks so that, due in the same frame, it stops the fourth tick.
    Invoke(kEnd, kFinalSeconds, [this] { DungSpine(); });
    // The first tick is played at once and the timer adds those at 1 and 2 seconds, which makes
    // three before the end at 3.
    ChayNhacDongHo();
    InvokeRepeating(kTick, 1, 1, [this] { ChayNhacDongHo(); });
}

void ClockController::ChayNhacDongHo() {
    SoundController::PlaySound(ClockClip(), 1, 1);
}

void ClockController::DungSpine() {
    if (SpineDemNguoc) SpineDemNguoc->node().SetActive(false);
    CancelInvoke(kTick);
}

}  // namespace core
