// A text field: its value, a label showing it (masked with '*' for passwords), a length limit and a filter.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class Label;

enum class InputType { Standard, Password };
// Which characters may be typed; Custom uses `validator`.
enum class CharacterFilter { None, Integer, Float, Alphanumeric, Username, Name, EmailAddress, Custom };

class Input : public engine::Component, public PointerTarget {
  public:
    Input() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "value", "label" (child path of the Label, default: the first Label below), "defaultText"
    // (shown while empty), "maxLength" (code points, 0 = no limit), "inputType" ("standard"/"password"),
    // "filter" ("none"/"integer"/"float"/"alphanumeric"/"username"/"name"/"emailAddress"), "interactable".
    void ReadProperties(const nlohmann::json& properties) override;

    // The real text, never masked.
    const std::string& Value() const { return value_; }
    // Sets the text as typed by code: cut to the length limit but not filtered; runs onChange when it
    // changed.
    void SetValue(std::string value);
    // Types text at the end as a person would: each character passes the filter and the length limit.
    void Insert(std::string_view utf8);
    // Removes the last character.
    void Backspace();
    // Runs onSubmit (the Enter key).
    void Submit();

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    ui::InputType InputType() const { return inputType_; }
    void SetInputType(ui::InputType type);
    ui::CharacterFilter Filter() const { return filter_; }
    void SetFilter(ui::CharacterFilter filter) { filter_ = filter; }
    // Decides for CharacterFilter::Custom: the text so far and the next code point.
    std::function<bool(const std::string& text, char32_t c)> validator;
    const std::string& DefaultText() const { return defaultText_; }
    void SetDefaultText(std::string text);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // What the label shows: the value, '*' per character for passwords, the default text while empty.
    std::string DisplayText() const;
    Label* TargetLabel() const;

    Callbacks<const std::string&> onChange;
    Callbacks<const std::string&> onSubmit;
    static Input* Current();

    bool AcceptsPointer() const override { return interactable_; }
    void OnPointerClick(const PointerEvent& e) override;

  protected:
    Input(const Input& other);
    void Awake() override;

  private:
    bool Accepts(char32_t c) const;
    void Changed();
    void ShowValue();

    std::string value_;
    std::string defaultText_;
    int maxLength_ = 0;
    ui::InputType inputType_ = ui::InputType::Standard;
    ui::CharacterFilter filter_ = ui::CharacterFilter::None;
    bool interactable_ = true;
    std::string labelPath_;
    engine::Ref<Label> label_;
};

}  // namespace ui
