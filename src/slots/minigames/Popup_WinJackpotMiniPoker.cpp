/*
 * Shows a given text on a sliding banner; SetContentShow starts the slide of the base class and
 * then fills the label.
 */
#include "slots/minigames/Popup_WinJackpotMiniPoker.h"

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace slots {

std::unique_ptr<engine::Component> Popup_WinJackpotMiniPoker::Clone() const {
    return std::make_unique<Popup_WinJackpotMiniPoker>();
}

void Popup_WinJackpotMiniPoker::Awake() {
    if (engine::Node* n = node().FindDeep("LblContent")) LblContent = n->GetComponent<ui::Label>();
}

void Popup_WinJackpotMiniPoker::SetContentShow(const std::string& text) {
    SlideIn();
    // Looks the label up again, since Awake may not have found it yet.
    if (!LblContent)
        if (engine::Node* n = node().FindDeep("LblContent")) LblContent = n->GetComponent<ui::Label>();
    if (LblContent) LblContent->SetText(text);
}

}  // namespace slots
