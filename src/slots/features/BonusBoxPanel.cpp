/*
 * Carries the part of a bonus round that the box panels share, from the start screen (buoc1)
 * through the play screen (buoc2) to the summary (buoc3) and the hand-back of the win. The first
 * enabling binds the template's parts, and NewRound clears the totals and stops what still runs.
 * Answers of the server feed the totals, flights and counts show them, and Collect passes the
 * final amount to the slot machine. Collect works once per round, so NewRound has to come before
 * the next bonus.
 */
#include "slots/features/BonusBoxPanel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/MoneyCount.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/link/Params.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Props.h"
#include "slots/features/Panel_RuleSlot.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotController.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

using core::ToolFormat;

namespace {
constexpr double kFlightSeconds = 1;
constexpr double kCountSeconds = 1;
constexpr float kRefusalSeconds = 1;
}  // namespace

void BonusBoxPanel::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "layout", layout_);
}

// A clip set in the template wins; without one, the sound takes the name of its node as its clip.
engine::AudioSource* BonusSound(const engine::Node& self, std::string_view name) {
    auto* sound = BonusPart<engine::AudioSource>(self, name);
    if (sound && sound->clip.empty()) sound->clip = std::string(name);
    return sound;
}

void PlayIfThere(engine::AudioSource* sound) {
    if (sound) sound->Play();
}

void RestartEffect(engine::Node* effect) {
    if (!effect) return;
    // The node is activated before the animation restarts. Passing the skeleton's own Loop() keeps
    // a looping effect looping and a single one single.
    effect->SetActive(true);
    if (auto* skeleton = effect->GetComponent<core::SkeletonAnimation>())
        RestartAnimation(*skeleton, skeleton->Loop());
}

void BonusBoxPanel::Bind() {
    // OnEnable calls this at every showing, but the layout must be instantiated and the handlers
    // added only once.
    if (bound_) return;
    bound_ = true;
    // The template comes before the lookups, because FindDeep can find its nodes only once they
    // hang under this one. An empty layout_ means that the parts are already there.
    if (!layout_.empty() && !engine::Resources::Instantiate(layout_, node()))
        engine::ReportMissingReference(node(), layout_, "template");
    const engine::Node& self = node();
    buoc1 = self.FindDeep("buoc1");
    buoc2 = self.FindDeep("buoc2");
    buoc3 = self.FindDeep("buoc3");
    goNhanTien = self.FindDeep("goNhanTien");
    mask = self.FindDeep("mask");
    BtnBatDau = self.FindDeep("BtnBatDau");
    BtnQuayLaiGame = self.FindDeep("BtnQuayLaiGame");
    tienDiChuyen = self.FindDeep("tienDiChuyen");
    lblTienThang = BonusPart<ui::Label>(self, "lblTienThang");
    lblTienThangCuoi = BonusPart<ui::Label>(self, "lblTienThangCuoi");
    lblTBKQ = BonusPart<ui::Label>(self, "lblTBKQ");
    const std::pair<const char*, void (BonusBoxPanel::*)()> buttons[] = {
        {"BtnBatDau", &BonusBoxPanel::ClickBatDau},
        {"btnInfo", &BonusBoxPanel::OpenInfo},
        {"BtnQuayLaiGame", &BonusBoxPanel::QuayLaiGame},
        {"btnNhanTienBuoc3", &BonusBoxPanel::ClickNhanTienBuoc3},
        {"btnNhan", &BonusBoxPanel::ClickNhan}};
    for (const auto& [name, handler] : buttons)
        if (auto* b = BonusPart<ui::Button>(self, name))
            b->onClick.Add([this, h = handler] { (this->*h)(); });
    // Runs last, so that it can rely on the shared parts set above.
    BindOwn();
}

void BonusBoxPanel::OnEnable() {
    Bind();
    // A rules page left open is closed as the bonus appears. Its own ClickQuayLaiGame is
    // preferred, and plain hiding serves when the component is absent.
    if (SlotController* bar = SlotController::Instance; bar && bar->panelPayTable) {
        if (auto* rules = bar->panelPayTable->GetComponent<Panel_RuleSlot>())
            rules->ClickQuayLaiGame();
        else
            bar->panelPayTable->SetActive(false);
    }
}

void BonusBoxPanel::ShowPanel() {
    node().SetActive(true);
}

// The opening effect and the money count of the last round are stopped too, or they would go on
// working over the new one.
void BonusBoxPanel::NewRound() {
    collected_ = false;
    collectNamed_ = false;
    tonggoldluot = 0;
    tongsogoldthang = 0;
    sogoldthang = 0;
    kieuWin = core::KieuWin::None;
    dsidconlai.clear();
    dsgoldconlai.clear();
    StopRoutine(hieuungmo);
    count_.Kill();
}

// Hands its argument back after telling the player of a refusal, so a caller can test and report
// in one condition.
bool BonusBoxPanel::Accepted(bool accepted) {
    if (!accepted) core::Tool::SetMessage(ui::Localization::Get("notenoughtturn"), kRefusalSeconds);
    return accepted;
}

void BonusBoxPanel::ReadCollectAmount(const linklib::Params& answer, uint8_t key) {
    // An amount of 0 that is present counts as named, and CollectAmount then returns 0. Only a
    // missing key leaves the flag alone, which makes the running total tongsogoldthang the amount.
    if (auto amount = answer.TryGetLong(key)) {
        tonggoldluot = *amount;
        collectNamed_ = true;
    }
}

int64_t BonusBoxPanel::CollectAmount() const {
    return collectNamed_ ? tonggoldluot : tongsogoldthang;
}

// --- Screens -----------------------------------------------------------------------------------------------

void BonusBoxPanel::ClickBatDau() {
    ShowIfThere(buoc1, false);
    ShowIfThere(buoc2, true);
}

void BonusBoxPanel::OpenInfo() {
    // The start screen doubles as the info page: the start button gives way to the one that leads
    // back.
    ShowIfThere(BtnBatDau, false);
    ShowIfThere(BtnQuayLaiGame, true);
    ShowIfThere(buoc1, true);
    ShowIfThere(buoc2, false);
}

void BonusBoxPanel::QuayLaiGame() {
    ShowIfThere(buoc1, false);
    // Info opened from the summary must return to the summary, so the play screen comes back only
    // while buoc3 is not showing.
    if (!buoc3 || !buoc3->ActiveSelf()) ShowIfThere(buoc2, true);
}

void BonusBoxPanel::ClickNhanTienBuoc3() {
    Collect();
}

void BonusBoxPanel::ClickNhan() {
    Collect();
}

void BonusBoxPanel::Collect() {
    // Stopped before the check below, so that even a repeated press leaves no opening effect
    // running.
    StopRoutine(hieuungmo);
    // One bonus, one hand-back: a second button (or a second tap) must not credit it again.
    if (collected_) return;
    collected_ = true;
    int64_t amount = CollectAmount();
    if (amount < 0) {
        // A total still running (below 0 while the bonus goes on) is no win: it must not take gold.
        Warn(fmt::format("collect of {} before the bonus ended; nothing is handed", amount));
        amount = 0;
    }
    // The panel hides before the machine is told. SetBigMegaWin is called for an amount of 0 as
    // well, for example when a total of -500 was set to 0 above.
    node().SetActive(false);
    if (SlotMachine* machine = SlotMachine::Instant) machine->SetBigMegaWin(kieuWin, amount);
}

// --- Flights and counts ------------------------------------------------------------------------------------

engine::Node* BonusBoxPanel::MakeFlyer(const engine::Node* what, engine::Node* parent, engine::Vec3 at) {
    if (!what || !parent) return nullptr;
    engine::Node* flyer = engine::Clone(*what, *parent);
    if (!flyer) return nullptr;
    flyer->SetWorldPosition(at);
    // The copy waits hidden at its starting point until FlightAfter shows it.
    flyer->SetActive(false);
    return flyer;
}

void BonusBoxPanel::Fly(engine::Node* flyer, engine::Vec3 to, double delay, AfterFlight after,
                        std::function<void()> shown, std::function<void()> arrived) {
    // A null from MakeFlyer may be passed straight in; then neither `shown` nor `arrived` is
    // called.
    if (!flyer) return;
    StartRoutine(FlightAfter(engine::Ref<engine::Node>(flyer), to, delay, after, std::move(shown),
                             std::move(arrived)));
}

engine::Routine BonusBoxPanel::FlightAfter(engine::Ref<engine::Node> flyer, engine::Vec3 to, double delay,
                                           AfterFlight after, std::function<void()> shown,
                                           std::function<void()> arrived) {
    if (delay > 0) co_await engine::Wait(delay);
    // The flyer may have been destroyed during the wait, which is why a Ref is carried instead of
    // a pointer. In that case `arrived` is never called, so nothing essential may depend on it
    // alone.
    if (!flyer) co_return;
    flyer->SetActive(true);
    if (shown) shown();
    engine::Tween::MoveWorld(*flyer, to, kFlightSeconds).Bind(*flyer).OnComplete([flyer, after, arrived] {
        // Tested again, as the flight itself takes another second. The flyer is destroyed or
        // hidden first, and `arrived` runs after that.
        if (!flyer) return;
        if (after == AfterFlight::Destroy)
            flyer->Destroy();
        else
            flyer->SetActive(false);
        if (arrived) arrived();
    });
}

void BonusBoxPanel::TweenMoneyTo(int64_t target) {
    // A count still running would write to the same label as the new one.
    count_.Kill();
    count_ = core::CountMoney(*this, tweenMoney, lblTienThang, target, kCountSeconds);
}

// Both figures are only displayed and the product is not worked out here: tongsogoldthang and heSo
// must already hold their final values.
void BonusBoxPanel::ShowSummary(int64_t goldBeforeMultiplier) {
    ShowIfThere(buoc2, false);
    if (lblTienThangCuoi)
        lblTienThangCuoi->SetText(
            ToolFormat::SetTextFontBitmap(ToolFormat::Format_MoneyKMB(tongsogoldthang), core::kNumberYellow));
    if (lblTBKQ)
        lblTBKQ->SetText(fmt::format("({} x{})", ToolFormat::Format_Money(goldBeforeMultiplier), heSo));
    ShowIfThere(buoc3, true);
}

// --- Lists -------------------------------------------------------------------------------------------------

void BonusBoxPanel::WalkIds(std::string_view what, size_t ids, std::initializer_list<size_t> companions,
                            const std::function<void(size_t)>& each) const {
    // The shortest array sets the limit: 5 ids with companions of 5 and 3 entries give 3, so
    // `each` gets 0, 1 and 2 and a warning names the rest. No index can then run past a companion.
    size_t reach = ids;
    for (size_t n : companions) reach = std::min(reach, n);
    if (reach < ids)
        Warn(fmt::format("{}: {} ids, companions reach {}; the rest is not shown", what, ids, reach));
    for (size_t i = 0; i < reach; ++i) each(i);
}

void BonusBoxPanel::Warn(std::string_view what) const {
    engine::log::Warn("{}: {}", name_, what);
}

bool BonusBoxPanel::ReconnectFits(int32_t boxes, int32_t board) const {
    // A full board still fits: 9 boxes on a board of 9 pass, 10 are refused and logged.
    if (boxes <= board) return true;
    Warn(fmt::format("a reconnect with {} boxes, more than the board's {}: dropped", boxes, board));
    return false;
}

// This and the two SetupGame forms below only log the call and change no state, so an opening that
// ends here starts nothing.
void BonusBoxPanel::ThietLapGame(int32_t boxes, int32_t multiplier) {
    Warn(fmt::format("not this panel's opening (ThietLapGame {} {})", boxes, multiplier));
}
void BonusBoxPanel::SetupGame(int32_t boxes, int32_t multiplier) {
    Warn(fmt::format("not this panel's opening (SetupGame {} {})", boxes, multiplier));
}
void BonusBoxPanel::SetupGame(int32_t multiplier) {
    Warn(fmt::format("not this panel's opening (SetupGame {})", multiplier));
}

}  // namespace slots
