/*
 * Lets the player choose with a slider how much gold to bring to a seat, and sends that amount
 * with the seat number. Set stores stake, limits and seat and shows the popup; from then on Update
 * recomputes the amount from the slider in each frame. The minimum and maximum buttons therefore
 * only move the slider. Cancelling deactivates the node, and OnDisable then destroys it.
 */
#include "lobby/tablelist/Popup_BuyAndSit.h"

#include <algorithm>
#include <cmath>

#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace lobby {

void Popup_BuyAndSit::Register() {
    engine::ComponentFactory::Register<Popup_BuyAndSit>("Popup_BuyAndSit");
}

void Popup_BuyAndSit::Awake() {
    Bind();
}

void Popup_BuyAndSit::Bind() {
    // Set may run before Awake; the flag keeps the four click handlers from being added twice.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    labelMoney = engine::RequireChild<ui::Label>(n, "labelMoney", "Label");
    BetSlider = engine::RequireChild<ui::Slider>(n, "BetSlider", "Slider");
    lblminBet = engine::RequireChild<ui::Label>(n, "lblminBet", "Label");
    lblmaxBet = engine::RequireChild<ui::Label>(n, "lblmaxBet", "Label");
    const std::pair<const char*, void (Popup_BuyAndSit::*)()> buttons[] = {
        {"btnToiThieu", &Popup_BuyAndSit::clickToiThieu},
        {"btnToiDa", &Popup_BuyAndSit::clickToiDa},
        {"btnCancel", &Popup_BuyAndSit::clickBtnCancel},
        {"btnMuaVao", &Popup_BuyAndSit::clickMuaVaoNgoiXuong}};
    for (const auto& [path, click] : buttons)
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button"))
            b->onClick.Add([this, click = click] { (this->*click)(); });
}

// Maps a slider value from 0 to 1 onto the range between smallest and largest stakes. For stake
// 100, limits 10 and 50 and a value of 0.5, this gives 0.5 * 4000 + 1000 = 3000. A value of
// exactly 0 returns the minimum without any float arithmetic.
int64_t Popup_BuyAndSit::BuyIn(int64_t stake, int32_t smallest, int32_t largest, float v) {
    const int64_t low = stake * smallest;
    if (v == 0) return low;
    // Snaps to steps of 0.05, going up only when the remainder is above 0.03: 0.52 becomes 0.5 and
    // 0.54 becomes 0.55. A remainder just under 0.05, which float division can leave for an exact
    // step, is put back by the same rule.
    const float r = std::fmod(v, 0.05f);
    if (r != 0) {
        v -= r;
        if (r > 0.03f) v += 0.05f;
    }
    int64_t buyIn =
        static_cast<int64_t>(v * static_cast<float>(stake * (largest - smallest)) + static_cast<float>(low));
    // Rounds to the nearest whole stake, which also absorbs a float result cut off just below it:
    // 2999 becomes 3049, then 3000. The test keeps a stake of 0 out of the modulo.
    if (stake >= 1) {
        const int64_t b = buyIn + stake / 2;
        buyIn = b - b % stake;
    }
    return buyIn;
}

void Popup_BuyAndSit::Set(int64_t stake, int32_t smallest, int32_t largest, int32_t seat) {
    Bind();
    Bet = stake;
    hstoithieu = smallest;
    hstoida = largest;
    vitrichon = seat;
    // One slider step for each whole stake between the limits; reversed limits give 0 steps
    // instead of a negative number.
    if (BetSlider) BetSlider->SetSteps(std::max(largest - smallest, 0));
    if (lblminBet) lblminBet->SetText(core::ToolFormat::Format_MoneyKMB(stake * smallest));
    if (lblmaxBet) lblmaxBet->SetText(core::ToolFormat::Format_MoneyKMB(stake * largest));
    if (BetSlider) BetSlider->SetValue(0.5f);
    node().SetActive(true);
    Refresh();
}

void Popup_BuyAndSit::Update() {
    Refresh();
}

void Popup_BuyAndSit::Refresh() {
    // The middle position stands in when there is no slider. The cap to the player's gold comes
    // after the rounding, so 2530 gold against a buy-in of 3000 gives 2530, and negative gold
    // counts as 0.
    const float v = BetSlider ? BetSlider->Value() : 0.5f;
    // A buy-in the player cannot pay would only be refused: the slider never offers more than the gold.
    money = std::min(BuyIn(Bet, hstoithieu, hstoida, v), std::max<int64_t>(core::InfoMain::SoTien, 0));
    if (labelMoney) labelMoney->SetText(core::ToolFormat::Format_MoneyKMB(money));
}

void Popup_BuyAndSit::clickToiThieu() {
    if (BetSlider) BetSlider->SetValue(0);
}
void Popup_BuyAndSit::clickToiDa() {
    if (BetSlider) BetSlider->SetValue(1);
}
void Popup_BuyAndSit::clickBtnCancel() {
    node().SetActive(false);
}

void Popup_BuyAndSit::clickMuaVaoNgoiXuong() {
    // Gold or slider may have changed since the last frame, so the amount is worked out again
    // right before it is sent.
    Refresh();
    net::SendToServer::ChonViTriNgoi(money, vitrichon);
}

void Popup_BuyAndSit::OnDisable() {
    // Made again on the next buy-in: the game screen's field lets go of it as it is destroyed.
    node().Destroy();
    engine::Resources::UnloadUnused();
}

}  // namespace lobby
