/*
 * Small helpers for popups whose parts may be missing: the setters pass over a null node, label or
 * controller, so callers can hand on a failed lookup unchecked. AddRow makes and places a list
 * row, and DestroyWhenHidden ends a popup's life.
 */
#include "services/social/SocialParts.h"

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/TableParts.h"

namespace social {

std::string L(const char* key) {
    return ui::Localization::Get(key);
}

void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}

void ShowLoadingData() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoadingWithText("dangtaidulieu");
}

void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetPlayerText(ui::Label* label, std::string_view text) {
    if (label) table::parts::SetPlayerText(*label, text);
}

void DestroyWhenHidden(engine::Node& popup) {
    // A popup that is still active itself was hidden through a parent and is kept. One already
    // being destroyed must not be destroyed again.
    if (popup.ActiveSelf() || popup.PendingDestroy()) return;
    popup.Destroy();
    engine::Resources::UnloadUnused();
}

engine::Node* AddRow(engine::Node& parent, const char* resource, engine::Vec3 position) {
    engine::Node* row = engine::Resources::Instantiate(resource, parent);
    if (!row) {
        engine::log::Error("the row template {} could not be made", resource);
        return nullptr;
    }
    core::Tool::Place(*row, engine::Vec3::One(), position);
    return row;
}

}  // namespace social
