/*
 * Shows a line of text on the global controller's notice bar, found by node name under the
 * controller; when any link to it is missing, the text goes to a warning log instead.
 */
#include "table/GameScreenPort.h"

#include "core/app/GlobalController.h"
#include "core/popups/Popup_OnTop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace table {

void GameScreenPort::Banner(const std::string& text) {
    auto* global = core::GlobalController::instance;
    engine::Node* bar = global ? global->node().Find("PopupOnTop") : nullptr;
    auto* notice = bar ? bar->GetComponent<core::Popup_OnTop>() : nullptr;
    if (!notice) {
        engine::log::Warn("table: no notice bar for \"{}\"", text);
        return;
    }
    notice->SetContentShow(text);
}

}  // namespace table
