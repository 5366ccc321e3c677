// The stake controls both Shan Koe Mee tables share: the slider opened, accepted, re-opened and cancelled,
// the stake request, and the answer to a refused stake. What a table stakes (its buttons, the slider's
// arithmetic) is its own.
#include <algorithm>
#include <limits>

#include "core/app/Tool.h"
#include "games/shankoemee/ShanKoeMeeFrame.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "table/SliderFloor.h"
#include "table/TableParts.h"

namespace shankoemee {

using table::parts::Show;

// Callers pass whatever their lookup gave: a null node, or one without a ui::Button, is skipped
// and simply gets no action.
void ShanKoeMeeFrame::BindClick(engine::Node* node, std::function<void()> action) {
    if (auto* button = node ? node->GetComponent<ui::Button>() : nullptr)
        button->onClick.Add(std::move(action));
}

void ShanKoeMeeFrame::BindStakeControls() {
    Slider = BetSlider ? BetSlider->GetComponent<ui::Slider>() : nullptr;
    lblBetValue = table::parts::Find<ui::Label>(node(), "lblBetValue");
    BindClick(btnOkCuoc, [this] { clickAcceptSlider(); });
    BindClick(btnCuocLai, [this] { ClickCuocLai(); });
    BindClick(btnHuyCuoc, [this] { ClickHuyCuoc(); });
}

void ShanKoeMeeFrame::Start() {
    table::BaseTable::Start();
    if (Slider) {
        Slider->SetSteps(kSliderStepsAtStart);
        Slider->SetValue(kSliderValueAtStart);
    }
}

void ShanKoeMeeFrame::SendBetToServer(int64_t amount) {
    net::SendToServer::DatCuocShanKoeMee(amount);
}

// btnCuocLai is shown last, so it ends up visible whatever AnNutDatCuoc did to the controls
// before.
void ShanKoeMeeFrame::RefuseStake(const char* key) {
    core::Tool::SetMessage(ui::Localization::Get(key), kMessageSeconds);
    AnNutDatCuoc();
    Show(btnCuocLai, true);
}

void ShanKoeMeeFrame::clickBtnCuoc() {
    // Only a closed slider is opened and put back to kSliderValueOpened; a click while it is open
    // keeps the chosen position.
    if (BetSlider && !BetSlider->ActiveSelf()) {
        Show(BetSlider, true);
        clicked = true;
        if (Slider) Slider->SetValue(kSliderValueOpened);
    }
    Show(goDatCuoc, false);
}

void ShanKoeMeeFrame::clickAcceptSlider() {
    // The amount sent is the one ShowSliderStake stored last, not the slider's raw position. The
    // slider closes without waiting for the answer; a refusal comes later through ResponseBetting.
    SendBetToServer(updateValue);
    Show(BetSlider, false);
}

void ShanKoeMeeFrame::ClickCuocLai() {
    Show(BetSlider, true);
    ActiveDatCuoc(true);
    clicked = true;
    Show(btnHuyCuoc, false);
    Show(btnCuocLai, false);
}

void ShanKoeMeeFrame::ClickHuyCuoc() {
    AnNutDatCuoc();
    Show(btnCuocLai, true);
}

void ShanKoeMeeFrame::ShowSliderStake(const SliderStake& s) {
    if (!Slider) return;
    // The step count is 64-bit and SetSteps takes an int, so it is capped before the cast:
    // 3,000,000,000 steps become 2,147,483,647 instead of wrapping.
    Slider->SetSteps(static_cast<int>(std::min<int64_t>(s.steps, std::numeric_limits<int>::max())));
    updateValue = s.stake;
    if (lblBetValue) lblBetValue->SetText(s.label);
    Show(btnOkCuoc, s.usable);
    // The slider is moved only for a usable stake; otherwise the accept button is hidden and the
    // position stays where the player left it.
    if (s.usable) table::LiftSliderToFloor(*Slider, s.value);
}

void ShanKoeMeeFrame::ResponseBetting(const linklib::OperationResponse& response) {
    // Only the low byte carries the reason, so a code of 258 (0x0102) is handled as 2. Code 2
    // shows a message and leaves the controls alone, while code 1 also offers btnCuocLai again.
    switch (response.returnCode & 0xFF) {
        case 2:
            core::Tool::SetMessage(ui::Localization::Get("hetthoigiandattien"), kMessageSeconds);
            break;
        case 1:
            RefuseStake("soxucuockhongphuhop");
            break;
        default:
            break;
    }
}

}  // namespace shankoemee
