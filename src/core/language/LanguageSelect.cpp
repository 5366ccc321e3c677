/*
 * Keeps a drop-down in step with the stored language and passes the player's pick on. Awake finds
 * the list, Start fills it and then subscribes, and OnEnable refills it on later showings. A pick
 * goes through LanguageChoice::Choose first, and then the login panel gets its guest text.
 */
#include "core/language/LanguageSelect.h"

#include <nlohmann/json.hpp>

#include "core/language/LanguageChoice.h"
#include "core/ports/LoginPanelPort.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PopupList.h"

namespace core {

LanguageSelect::LanguageSelect()
    : listLanguages(LanguageChoice::kShownNames.begin(), LanguageChoice::kShownNames.end()) {}

void LanguageSelect::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    panelLoginPath_ = properties.value("panelLogin", panelLoginPath_);
}

void LanguageSelect::Awake() {
    mList = node().GetComponent<ui::PopupList>();
    list_ = mList;
    if (!mList) engine::log::Error("LanguageSelect on '{}': no drop-down list beside it", node().Name());
}

LoginPanelPort* LanguageSelect::panelLogin() const {
    // Looked up when first needed: the login screen may be built after this list.
    if (!panelLoginNode_ && !panelLoginPath_.empty() && engine())
        panelLoginNode_ = engine()->Find(panelLoginPath_);
    return panelLoginNode_ ? panelLoginNode_->GetComponent<LoginPanelPort>() : nullptr;
}

void LanguageSelect::Start() {
    Refresh();
    // Attached after the first fill, so that selecting the stored language stores nothing.
    if (auto* list = list_.Get())
        listener_ = list->onChange.Add([this](const std::string&) { OnLanguageListChanged(); });
    mStarted = true;
}

void LanguageSelect::OnEnable() {
    // The first enable comes before Start has run and is skipped; Start does that fill itself.
    if (mStarted) Refresh();
}

void LanguageSelect::OnDestroy() {
    // The list may be gone before this component, hence the check through the Ref; a listener_ of
    // 0 means none was attached.
    if (auto* list = list_.Get(); list && listener_) list->onChange.Remove(listener_);
}

void LanguageSelect::Refresh() {
    ui::PopupList* list = list_.Get();
    // Returns before Clear, so a call that comes too early leaves the list's entries as they were.
    if (!list || !ui::Localization::HasLanguages()) return;
    list->Clear();
    for (const std::string& name : listLanguages) list->AddItem(name);
    // A stored 5 selects "Myanmar (Unicode)"; the localization language alone would be "Myanmar",
    // which is not an entry of the list.
    list->SetValue(LanguageChoice::ShownNameOfStored(ui::Localization::Language()));
}

void LanguageSelect::OnLanguageListChanged() {
    ui::PopupList* list = ui::PopupList::Current() ? ui::PopupList::Current() : list_.Get();
    if (!list) return;
    const std::string value = list->Value();
    LanguageChoice::Choose(value);
    // Read after Choose, so that "guest" is looked up in the new language. An unknown name still
    // goes through Choose, with the English code, but leaves the guest text alone.
    if (LanguageChoice::IsKnown(value)) {
        if (auto* login = panelLogin()) login->SetGuestText(ui::Localization::Get("guest"));
    }
}

}  // namespace core
