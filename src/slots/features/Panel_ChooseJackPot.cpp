/*
 * Shows the three jackpot tiers, marks those an amount reaches and sets the bet for the one
 * picked. OnEnable copies the minimum bets from the shared configuration into fields and labels,
 * then CheckHu marks the tiers. CapNhatJackPot passes new jackpot amounts to SetMoney, which
 * counts the labels to them. A tier button goes through ClickTier to ClickOK, which gives
 * betchoose to the SlotController and closes the panel. The label arrays are indexed by the
 * jackpot type's value less one.
 */
#include "slots/features/Panel_ChooseJackPot.h"

#include <string>

#include "core/app/InfoMain.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/records/DataJackPotSlot.h"
#include "core/widgets/MoneyCount.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "slots/machine/SlotController.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::JackpotType;

namespace {
constexpr double kCountSeconds = 5;
constexpr float kRefusalSeconds = 1;

// Null when either the node or its component is missing, so a layout may leave parts out.
template <class T>
T* Optional(const engine::Node& self, const std::string& path) {
    engine::Node* n = self.Find(path);
    return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

void Panel_ChooseJackPot::Awake() {
    Bind();
}

// Called from several entry points, because amounts can arrive before Awake has run. The flag
// keeps the click handlers from being added twice, which would run each tap twice.
void Panel_ChooseJackPot::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    togMinor = Optional<ui::Toggle>(self, "togMinor");
    togMajor = Optional<ui::Toggle>(self, "togMajor");
    togGrand = Optional<ui::Toggle>(self, "togGrand");
    // Node names count from 1 and the arrays from 0: lblTienJack1 is index 0.
    for (size_t i = 0; i < 3; ++i) {
        listlblTienJack[i] = Optional<ui::Label>(self, "lblTienJack" + std::to_string(i + 1));
        lblTongCuocHu[i] = Optional<ui::Label>(self, "lblTongCuocHu" + std::to_string(i + 1));
    }
    const std::pair<const char*, void (Panel_ChooseJackPot::*)()> buttons[] = {
        {"btnMinor", &Panel_ChooseJackPot::ClickMinor}, {"btnMajor", &Panel_ChooseJackPot::ClickMajor},
        {"btnGrand", &Panel_ChooseJackPot::ClickGrand}, {"btnOK", &Panel_ChooseJackPot::ClickOK},
        {"btnClose", &Panel_ChooseJackPot::ClickClose}, {"btnHide", &Panel_ChooseJackPot::Hide}};
    // Each lambda keeps its own copy of the method pointer, as the loop variable is gone by the
    // time of a click.
    for (const auto& [path, handler] : buttons)
        if (auto* b = Optional<ui::Button>(self, path)) b->onClick.Add([this, h = handler] { (this->*h)(); });
}

void Panel_ChooseJackPot::OnEnable() {
    Bind();
    for (const core::ConfigJackpot& c : Data::ListConfigJackPot) {
        const int tier = static_cast<int>(c.Type) - 1;
        // Types outside the three tiers are skipped before the value is used as an array index.
        if (tier < 0 || tier > 2) continue;
        if (ui::Label* l = lblTongCuocHu[static_cast<size_t>(tier)])
            l->SetText(core::ToolFormat::Format_Money(c.MinBet));
        (c.Type == JackpotType::Grand   ? tienGrand
         : c.Type == JackpotType::Major ? tienMajor
                                        : tienMinor) = c.MinBet;
    }
    // The panel opens with the marks for InfoMain::SoTien, which also becomes betchoose until a
    // tier is picked.
    CheckHu(core::InfoMain::SoTien);
}

ui::Toggle* Panel_ChooseJackPot::GetTogJack(JackpotType type) const {
    switch (type) {
        case JackpotType::Minor:
            return togMinor;
        case JackpotType::Major:
            return togMajor;
        case JackpotType::Grand:
            return togGrand;
        default:
            return nullptr;
    }
}

void Panel_ChooseJackPot::SetColor(ui::Label* label, bool reached) {
    if (label) label->SetColor(reached ? kReached : kOutOfReach);
}

// Clears the marks first, so those of an earlier, larger amount do not survive the next check.
void Panel_ChooseJackPot::ResetTog() {
    for (ui::Toggle* tog : {togMinor, togMajor, togGrand})
        if (tog) tog->Set(false);
    for (ui::Label* label : listlblTienJack) SetColor(label, false);
}

// Marks each tier whose minimum is met and remembers the amount for ClickOK. With minimums of 100,
// 500 and 1000, an amount of 600 marks the first two; exactly 500 would do so as well.
void Panel_ChooseJackPot::CheckHu(int64_t amount) {
    Bind();
    betchoose = amount;
    ResetTog();
    // Only the minimum counts here: the panel tells what the amount could reach.
    for (const core::ConfigJackpot& c : Data::ListConfigJackPot) {
        const int tier = static_cast<int>(c.Type) - 1;
        if (tier < 0 || tier > 2 || amount < c.MinBet) continue;
        if (ui::Toggle* tog = GetTogJack(c.Type)) tog->Set(true);
        SetColor(listlblTienJack[static_cast<size_t>(tier)], true);
    }
}

void Panel_ChooseJackPot::SetMoney(int64_t minor, int64_t major, int64_t grand) {
    Bind();
    const std::array<int64_t, 3> to{minor, major, grand};
    const std::array<int64_t*, 3> shown{&tweenMoneyminor, &tweenMoneymajor, &tweenMoneygrand};
    for (size_t i = 0; i < 3; ++i) {
        // A count still running writes to the same figure and label, so it is stopped before the
        // new one starts.
        tweens_[i].Kill();
        tweens_[i] = core::CountMoney(*this, *shown[i], listlblTienJack[i], to[i], kCountSeconds);
    }
}

// Takes the first entry for the current game and ignores the rest; without one, the stored amounts
// and labels stay.
void Panel_ChooseJackPot::CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) {
    for (const auto& e : list) {
        if (e.IdGame != Data::CurrentGameID) continue;
        Data::TienMinor = e.SoTienHuMinor;
        Data::TienMajor = e.SoTienHuMajor;
        Data::TienGrand = e.SoTienHuGrand;
        SetMoney(Data::TienMinor, Data::TienMajor, Data::TienGrand);
        return;
    }
}

// A refusal shows a message and leaves the panel open, with the bet unchanged.
void Panel_ChooseJackPot::ClickTier(int64_t minimum, const char* name) {
    // The last entry is taken as the highest, so Bets has to be in ascending order. An empty list
    // counts as 0, since back() on it is undefined.
    const int64_t highest = Data::Bets.empty() ? 0 : Data::Bets.back();
    if (highest < tienGrand || core::InfoMain::SoTien < minimum)
        return core::Tool::SetMessage(ui::Localization::Get("khongducoin"), kRefusalSeconds);
    CheckHu(minimum);
    betchoose = minimum;
    engine::log::Debug("{} {}", name, minimum);
    ClickOK();
}

void Panel_ChooseJackPot::ClickMinor() {
    ClickTier(tienMinor, "ClickMinor");
}
void Panel_ChooseJackPot::ClickMajor() {
    ClickTier(tienMajor, "ClickMajor");
}
void Panel_ChooseJackPot::ClickGrand() {
    ClickTier(tienGrand, "ClickGrand");
}

// Sends the amount last set by CheckHu or ClickTier. Without a controller the panel just closes.
void Panel_ChooseJackPot::ClickOK() {
    if (SlotController* c = SlotController::Instance) c->SetBetWithJackPot(betchoose);
    node().SetActive(false);
}

// Closes the panel and leaves the bet as it is.
void Panel_ChooseJackPot::Hide() {
    node().SetActive(false);
}

// Unlike Hide, this also leaves the machine for the lobby.
void Panel_ChooseJackPot::ClickClose() {
    node().SetActive(false);
    SlotController::LeaveToLobby();
}

}  // namespace slots
