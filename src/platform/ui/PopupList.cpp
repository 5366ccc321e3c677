/*
 * Keeps a list of texts and a chosen value, mirrors the value into a child label and reports
 * changes. Clicks and outside callers both go through SetValue, which stores, shows and then
 * notifies. Current() holds the notifying list for the length of the callbacks.
 */
#include "platform/ui/PopupList.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Props.h"

namespace ui {

namespace {
PopupList* current = nullptr;
}

PopupList* PopupList::Current() {
    return current;
}

std::unique_ptr<engine::Component> PopupList::Clone() const {
    auto copy = std::unique_ptr<PopupList>(new PopupList(*this));
    // Without this the clone's changes would reach the original's listeners.
    copy->onChange.Clear();
    return copy;
}

void PopupList::ReadProperties(const nlohmann::json& properties) {
    if (properties.is_object() && properties.contains("items") && properties["items"].is_array()) {
        items_.clear();
        for (const auto& item : properties["items"]) {
            if (item.is_string()) items_.push_back(item.get<std::string>());
        }
    }
    // Stored directly: no callback runs, and the label is first written in Awake.
    props::Read(properties, "value", value_);
    props::Read(properties, "label", labelPath_);
}

void PopupList::Awake() {
    ShowValue();
}

void PopupList::Clear() {
    items_.clear();
}

void PopupList::AddItem(std::string item) {
    items_.push_back(std::move(item));
}

void PopupList::SetValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    ShowValue();
    // Restored afterwards, so a callback that sets another list finds its own list in Current()
    // again.
    PopupList* previous = current;
    current = this;
    onChange.Invoke(value_);
    current = previous;
}

void PopupList::OnPointerClick(const PointerEvent&) {
    if (items_.empty()) return;
    auto it = std::find(items_.begin(), items_.end(), value_);
    // With three items the last, index 2, wraps to 0; a value not among the items starts at 0.
    const size_t next =
        it == items_.end() ? 0 : (static_cast<size_t>(it - items_.begin()) + 1) % items_.size();
    SetValue(items_[next]);
}

void PopupList::ShowValue() {
    if (labelPath_.empty() || !IsActiveAndEnabled()) return;
    if (auto* label = RequireChild<Label>(node(), labelPath_, "Label of a popup list"))
        label->SetText(value_);
}

}  // namespace ui
