/*
 * Runs the player's own jackpot from fanfare to collect. SetEffect stores the amount and the
 * player's gold, resets the parts, starts the tier's animation and count, and sets two timers. The
 * collect button or the later timer leads to ClickNhan, which lets one collect through and starts
 * EffectReceiver. That routine updates the gold label, hands control back to the slot machine and
 * destroys the panel, so a panel serves a single win.
 */
#include "slots/features/Panel_WinJackpotSlot.h"

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Props.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotController.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

namespace {
// The names key the timers; ClickNhan cancels the automatic collect by this one.
constexpr const char* kAutoCollect = "ClickNhan";
constexpr const char* kCoinBurst = "PlaySoundBungXu";
constexpr double kAutoCollectSeconds = 5;
constexpr double kCoinBurstSeconds = 2.5;
constexpr double kLabelSeconds = 2;
// The count ends at 3 s and the button then grows for 2 s, so it reaches full size about when the
// automatic collect comes at 5 s.
constexpr double kCountSeconds = 3;
constexpr double kButtonSeconds = 2;
const engine::Vec3 kLabelFrom{0, -280, 0};
const engine::Vec3 kLabelTo{0, -40, 0};
const engine::Vec3 kButtonAt{0, -190, 0};

// Gives null for a value outside the three tiers, such as 4; SetEffect then skips the animation
// and the count.
const char* AnimationOf(int32_t type) {
    switch (static_cast<JackpotType>(type)) {
        case JackpotType::Grand:
            return "grand";
        case JackpotType::Major:
            return "major";
        case JackpotType::Minor:
            return "minor";
    }
    return nullptr;
}
}  // namespace

// Only the clip names carry over; the copy looks up its own nodes and starts with no collect made.
std::unique_ptr<engine::Component> Panel_WinJackpotSlot::Clone() const {
    auto copy = std::make_unique<Panel_WinJackpotSlot>();
    copy->trungjackSound = trungjackSound;
    copy->bungXuSound = bungXuSound;
    return copy;
}

void Panel_WinJackpotSlot::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "trungjackSound", trungjackSound);
    ui::props::Read(properties, "bungXuSound", bungXuSound);
}

void Panel_WinJackpotSlot::Awake() {
    Bind();
}

void Panel_WinJackpotSlot::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    mask = self.FindDeep("mask");
    goNhanTien = self.FindDeep("goNhanTien");
    btnNhanTien = self.FindDeep("btnNhanTien");
    if (engine::Node* n = self.FindDeep("lblTienWin")) lblTienWin = n->GetComponent<ui::Label>();
    if (engine::Node* n = self.FindDeep("aniHieuUng"))
        aniHieuUng = n->GetComponent<core::SkeletonAnimation>();
    if (btnNhanTien)
        if (auto* button = btnNhanTien->GetComponent<ui::Button>())
            button->onClick.Add([this] { ClickNhan(); });
}

// Puts the parts in their starting state: mask shown, the rest hidden. It binds first, so
// SetEffect also works before Awake has run. It leaves tienthang and tienuser alone, which
// SetEffect has already filled by then.
void Panel_WinJackpotSlot::Disable() {
    Bind();
    ShowIfThere(goNhanTien, false);
    ShowIfThere(mask, true);
    if (aniHieuUng) aniHieuUng->node().SetActive(false);
    ShowIfThere(btnNhanTien, false);
    if (lblTienWin) lblTienWin->node().SetActive(false);
    tienmajor = tienminor = tiengrand = 0;
}

void Panel_WinJackpotSlot::SetEffect(int32_t type, int64_t amount) {
    tienthang = amount;
    // The gold is taken now, and the collect later shows this value plus the win: 1000 with a win
    // of 500 gives 1500, whatever SoTien has become meanwhile.
    tienuser = core::InfoMain::SoTien;
    Disable();
    core::SoundController::PlaySound(trungjackSound);
    if (const char* animation = AnimationOf(type)) {
        if (aniHieuUng) {
            aniHieuUng->node().SetActive(true);
            aniHieuUng->Play(animation, true);
        }
        RunJackpotCounter(amount);
    } else {
        engine::log::Info("own jackpot panel: tier {} has no animation; {} is collected all the same", type,
                          amount);
    }
    node().SetActive(true);
    Invoke(kCoinBurst, kCoinBurstSeconds, [this] { PlaySoundBungXu(); });
    // Set for an unknown tier too. No button appears in that case, so this timer is what hands the
    // machine on.
    Invoke(kAutoCollect, kAutoCollectSeconds, [this] { ClickNhan(); });
}

// Moves and grows the label for 2 s while the number counts for 3 s; the button follows when the
// count completes. Without a label there is nothing to count, so the button comes at once.
void Panel_WinJackpotSlot::RunJackpotCounter(int64_t amount) {
    tienminor = 0;
    if (!lblTienWin) {
        ShowCollectButton();
        return;
    }
    engine::Node& label = lblTienWin->node();
    label.localPosition = kLabelFrom;
    label.SetActive(true);
    label.localScale = {0, 0, 0};
    engine::Tween::MoveLocal(label, kLabelTo, kLabelSeconds).Bind(*this);
    engine::Tween::Scale(label, {1, 1, 1}, kLabelSeconds).Bind(*this);
    count_ = engine::Tween::Int64(0, amount, kCountSeconds,
                                  [this](int64_t value) {
                                      // Holds the running count whichever tier was won.
                                      tienminor = value;
                                      if (lblTienWin)
                                          lblTienWin->SetText(core::ToolFormat::Format_Money(value));
                                  })
                 .Bind(*this)
                 .OnComplete([this] { ShowCollectButton(); });
}

void Panel_WinJackpotSlot::ShowCollectButton() {
    // A collect before the count ended leaves the button hidden.
    if (collecting_ || !btnNhanTien) return;
    btnNhanTien->SetActive(true);
    btnNhanTien->localPosition = kButtonAt;
    btnNhanTien->localScale = {0, 0, 0};
    engine::Tween::Scale(*btnNhanTien, {1, 1, 1}, kButtonSeconds).Bind(*this);
}

void Panel_WinJackpotSlot::PlaySoundBungXu() {
    core::SoundController::PlaySound(bungXuSound);
}

void Panel_WinJackpotSlot::ClickNhan() {
    CancelInvoke(kAutoCollect);
    // The button and the automatic collect may both come: the gold and the machine are handed on once.
    if (collecting_) return;
    collecting_ = true;
    // Stops the count before the label is hidden, so it no longer writes to it.
    count_.Kill();
    if (aniHieuUng) aniHieuUng->node().SetActive(false);
    ShowIfThere(btnNhanTien, false);
    if (lblTienWin) lblTienWin->node().SetActive(false);
    ShowIfThere(mask, false);
    StartRoutine(EffectReceiver());
}

// Takes about 4.5 s: 1 s to the coin sound, 2 s more to the handover, then 1.5 s with the gold
// effect on before the panel goes.
engine::Routine Panel_WinJackpotSlot::EffectReceiver() {
    ShowIfThere(goNhanTien, true);
    co_await engine::Wait(1);
    core::SoundController::PlaySound("pouringCoin");
    co_await engine::Wait(2);
    SlotController* bar = SlotController::Instance;
    // Without a machine the handover is skipped, but the panel is still destroyed below.
    if (SlotMachine::Instant) {
        if (bar) bar->SetMoney(core::SaturatingAdd(tienuser, tienthang));
        SlotMachine::Instant->DaNhanXongJackPot();
        if (bar) bar->ShowHieuUngNhayTien(true);
    }
    // Both instances are read again after the wait, since the game screen may have gone in the
    // meantime.
    co_await engine::Wait(1.5);
    if (SlotMachine::Instant && SlotController::Instance)
        SlotController::Instance->ShowHieuUngNhayTien(false);
    node().Destroy();
}

}  // namespace slots
