// A drop-down list: items by name, the chosen one as its value, change callbacks.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class PopupList : public engine::Component, public PointerTarget {
  public:
    PopupList() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "items" (array of texts), "value", "label" (child path of a Label showing the value).
    void ReadProperties(const nlohmann::json& properties) override;

    const std::vector<std::string>& Items() const { return items_; }
    void Clear();
    void AddItem(std::string item);
    const std::string& Value() const { return value_; }
    // Runs onChange when the value changed; PopupList::Current() is the list meanwhile.
    void SetValue(std::string value);
    // Shows the next item (the stand-in for opening the list and picking one).
    void OnPointerClick(const PointerEvent& e) override;

    Callbacks<const std::string&> onChange;
    static PopupList* Current();

  protected:
    PopupList(const PopupList&) = default;
    void Awake() override;

  private:
    void ShowValue();
    std::vector<std::string> items_;
    std::string value_;
    std::string labelPath_;
};

}  // namespace ui
