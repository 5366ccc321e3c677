/*
 * Turns a top-up result code into text on the shared popup and reports whether gold was credited.
 * ShowTopUpResult either builds a success message itself or hands a localized notice to
 * ShowPaymentNotice, and both paths end in Show, which activates the panel. PopupController's
 * texts and callbacks are shared state, so the content is set first and leftover callbacks are
 * dropped before the panel appears.
 */
#include "core/popups/TopUpResult.h"

#include <string>
#include <utility>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {
std::string L(const char* key) {
    return ui::Localization::Get(key);
}

const char* RefusalKey(int32_t code) {
    static constexpr std::pair<int32_t, const char*> kKeys[] = {
        {7, "THESAI"},      {8, "THEKHOA"},          {9, "THEHETHAN"},      {10, "THEKTONTAI"},
        {11, "MATHESAI"},   {12, "SAISOSERI"},       {13, "MATHESAIKKHOP"}, {14, "THEKHONGTONTAI"},
        {15, "THEKSDDUOC"}, {16, "SOLANTHUVUOTQUA"}, {17, "TELCOLOI"},      {21, "KHOTROLOAICARD"}};
    for (const auto& [c, k] : kKeys)
        if (c == code) return k;
    // Codes outside the table, such as 18 or 20, end here. Code 0 is handled by the caller and is
    // not looked up.
    return "CHUARONGUYENNHAN";
}
// Shows the popup with no callbacks left from an earlier question.
void Show() {
    PopupController::OnClickOk(nullptr);
    PopupController::OnClickCancel(nullptr);
    if (auto* global = GlobalController::instance; global && global->panelPopup)
        global->panelPopup->node().SetActive(true);
    PopupController::SetTextCancel(L("dong"));
}
}  // namespace

bool ShowTopUpResult(int32_t code, int64_t gold, int32_t wheelTurns, int32_t wrongValue, bool pending) {
    auto* global = GlobalController::instance;
    if (code == 999) {
        if (global) global->ActiveLoading(false);
        return false;
    }
    // Code 0 with the pending flag is not a credit: it takes the notice branch below and returns
    // false.
    const bool credited = code == 0 && !pending;
    // The notice branch keeps this label; the credited branch replaces it further down.
    PopupController::SetTextOk(L("thulai"));
    if (credited) {
        std::string text = ui::Localization::Format(L("GDTHANHCONG"), ToolFormat::Format_MoneyKMB(gold));
        if (wheelTurns > 0)
            text += ui::Localization::Format(L("GDTHANHCONGvqmm"), ToolFormat::Format_MoneyKMB(wheelTurns));
        if (wrongValue > 0) text += ui::Localization::Format(L("GDSAIMENHGIA"), wrongValue);
        PopupController::SetTextOk(L("xacnhan"));
        PopupController::SetContent(text, L("thongbao"), true, ui::Pivot::Center);
        PopupController::ActiveMessenger(false);
        Tool::LogEvent("PURCHASE-S5");
        Show();
    } else {
        ShowPaymentNotice(L(code == 0 ? "thongbaochonapthe" : RefusalKey(code)));
    }
    if (global) global->ActiveLoading(false);
    return credited;
}

void ShowPaymentNotice(const std::string& text) {
    PopupController::SetContent(text, L("thongbao"), true, ui::Pivot::Center);
    PopupController::ActiveMessenger(true);
    Show();
}

}  // namespace core
