#include "core/language/ChangeLanguageController.h"

#include <nlohmann/json.hpp>

#include "core/language/LanguageChoice.h"
#include "core/language/LanguageSelect.h"
#include "core/ports/LoginPanelPort.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/Toggle.h"

namespace core {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
}  // namespace

void ChangeLanguageController::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    textPath_ = properties.value("text", textPath_);
    languageSelectPath_ = properties.value("languageSelect", languageSelectPath_);
}

LanguageSelect* ChangeLanguageController::m_LanguageSelect() const {
    return languageSelectNode_ ? languageSelectNode_->GetComponent<LanguageSelect>() : nullptr;
}

void ChangeLanguageController::Start() {
    m_Toggle = node().GetComponent<ui::Toggle>();
    toggle_ = m_Toggle;
    if (!textPath_.empty()) {
        m_Text = engine::RequireChild<ui::Label>(node(), textPath_, "Label");
    } else {
        m_Text = node().GetComponentInChildren<ui::Label>(true);
    }
    text_ = m_Text;
    if (!languageSelectPath_.empty() && engine()) {
        languageSelectNode_ = engine()->Find(languageSelectPath_);
        if (!languageSelectNode_)
            engine::log::Warn("ChangeLanguageController: no drop-down at '{}'", languageSelectPath_);
    }
    if (auto* label = text_.Get()) label->SetColor(kWhite);
    if (!m_Toggle) {
        engine::log::Error("ChangeLanguageController on '{}': no toggle beside it", node().Name());
        return;
    }
    listener_ = m_Toggle->onChange.Add([this](bool on) { OnLanguageToggleChanged(on); });
}

void ChangeLanguageController::OnDestroy() {
    if (auto* toggle = toggle_.Get(); toggle && listener_) toggle->onChange.Remove(listener_);
}

void ChangeLanguageController::OnLanguageToggleChanged(bool on) {
    ui::Label* label = text_.Get();
    if (!on) {
        if (label) label->SetColor(kWhite);
        return;
    }
    const std::string language = LanguageChoice::Choose(node().Name());
    if (label) label->SetColor(kBlack);

    LanguageSelect* select = m_LanguageSelect();
    if (!select) return;
    if (ui::PopupList* list = select->mList; list && ui::Localization::HasLanguages())
        list->SetValue(LanguageChoice::ShownNameOfStored(language));
    if (auto* login = select->panelLogin()) login->ClickDongNgonNgu();
}

}  // namespace core
