/*
 * Shows a win by counting the label from its last value to the new amount, then hides the popup on
 * a timer. EventWinJackpot passes on mini poker wins only, while ShowWinJackpot takes an amount
 * from any caller.
 */
#include "slots/features/Popup_WinJackpotMain.h"

#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace slots {

namespace {
constexpr const char* kHide = "TatPanel";
constexpr double kShownSeconds = 5;
constexpr double kCountSeconds = 1;

// Zero is written without the plus sign.
std::string NoHuText(int64_t value) {
    return value == 0 ? "0" : "+" + core::ToolFormat::Format_Money(value);
}
}  // namespace

std::unique_ptr<engine::Component> Popup_WinJackpotMain::Clone() const {
    return std::make_unique<Popup_WinJackpotMain>();
}

void Popup_WinJackpotMain::Awake() {
    Bind();
}

void Popup_WinJackpotMain::Bind() {
    if (bound_) return;
    bound_ = true;
    if (engine::Node* n = node().FindDeep("LblNoHu")) LblNoHu = n->GetComponent<ui::Label>();
}

void Popup_WinJackpotMain::EventWinJackpot(const core::SuKienTrungJackpot& win) {
    if (win.idGame != core::EnumGameId::GMiniPoker) return;
    // The spin that won it was credited with the jackpot already (the server's payout of that spin).
    ShowWinJackpot(win.soTien);
}

void Popup_WinJackpotMain::ShowWinJackpot(int64_t amount) {
    Bind();
    node().SetActive(true);
    core::SoundController::PlaySound("TinhTien");
    CountNoHuTo(amount);
    Invoke(kHide, kShownSeconds, [this] { TatPanel(); });
}

// With 1000 shown and a win of 3000, the label runs from 1000 to 3000 in 1 s. _tweenMoney follows
// each step, so a count cut short by a new win goes on from the number on screen. An amount equal
// to it leaves the label untouched.
void Popup_WinJackpotMain::CountNoHuTo(int64_t amount) {
    if (amount == _tweenMoney) return;
    count_.Kill();
    count_ = engine::Tween::Int64(_tweenMoney, amount, kCountSeconds,
                                  [this](int64_t value) {
                                      _tweenMoney = value;
                                      if (LblNoHu) LblNoHu->SetText(NoHuText(value));
                                  })
                 .Bind(*this)
                 .OnComplete([this, amount] { _tweenMoney = amount; });
}

void Popup_WinJackpotMain::TatPanel() {
    // Drops the pending hide, so closing early leaves no timer to cut a later showing short.
    CancelInvoke(kHide);
    node().SetActive(false);
}

}  // namespace slots
