/*
 * Holds the typed text as UTF-8 and keeps the label in step with it. Insert decodes and filters
 * its text one code point at a time, SetValue only cuts it to the limit, and Backspace removes
 * from the end; each ends in Changed when the value differs, which refreshes the label and then
 * runs onChange. Lengths are counted in code points, so cuts go through Prefix, which moves over
 * whole characters rather than bytes.
 */
#include "platform/ui/Input.h"

#include <cctype>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Props.h"
#include "platform/ui/TextMetrics.h"

namespace ui {

namespace {

// Set only while onChange or onSubmit callbacks run, so a handler can ask which input called it.
Input* current = nullptr;

// Decodes one code point; a broken sequence gives U+FFFD and consumes one byte.
char32_t Decode(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80             ? 0
                      : (b & 0xE0) == 0xC0 ? 1
                      : (b & 0xF0) == 0xE0 ? 2
                      : (b & 0xF8) == 0xF0 ? 3
                                           : -1;
    // A sequence that would run past the end of the text counts as broken, so the loop below does
    // not read beyond it.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. C3 A9 becomes 3 << 6 | 0x29, which is U+00E9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

// The first `count` code points of the text.
std::string Prefix(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

// The range check comes first because std::isalnum is undefined for values that do not fit an
// unsigned char.
bool IsAsciiAlnum(char32_t c) {
    return c < 0x80 && std::isalnum(static_cast<int>(c));
}

}  // namespace

Input* Input::Current() {
    return current;
}

// The callbacks and the label reference are not copied; a copy finds its own label in Awake.
Input::Input(const Input& other)
    : Component(other),
      PointerTarget(other),
      validator(other.validator),
      value_(other.value_),
      defaultText_(other.defaultText_),
      maxLength_(other.maxLength_),
      inputType_(other.inputType_),
      filter_(other.filter_),
      interactable_(other.interactable_),
      labelPath_(other.labelPath_) {}

std::unique_ptr<engine::Component> Input::Clone() const {
    return std::unique_ptr<Input>(new Input(*this));
}

void Input::ReadProperties(const nlohmann::json& properties) {
    props::Read(properties, "value", value_);
    props::Read(properties, "label", labelPath_);
    props::Read(properties, "defaultText", defaultText_);
    props::Read(properties, "maxLength", maxLength_);
    props::ReadEnum(properties, "inputType", {"standard", "password"}, inputType_);
    props::ReadEnum(properties, "filter",
                    {"none", "integer", "float", "alphanumeric", "username", "name", "emailAddress"},
                    filter_);
    props::Read(properties, "interactable", interactable_);
    // Runs last, when value and limit are both read: it turns a negative limit into 0 and cuts the
    // value.
    SetMaxLength(maxLength_);
}

void Input::Awake() {
    if (!label_) {
        if (labelPath_.empty())
            label_ = node().GetComponentInChildren<Label>(true);
        else
            label_ = RequireChild<Label>(node(), labelPath_, "Label of an input");
    }
    // What a player types is shown as typed: it must never open colour markup.
    if (Label* label = label_.Get()) label->SetSupportMarkup(false);
    ShowValue();
}

Label* Input::TargetLabel() const {
    return label_.Get();
}

void Input::SetValue(std::string value) {
    if (maxLength_ > 0) value = Prefix(value, static_cast<size_t>(maxLength_));
    // Compared after the cut: with limit 3 and value "abc", setting "abcd" changes nothing and
    // runs no callbacks.
    if (value == value_) return;
    value_ = std::move(value);
    Changed();
}

void Input::SetMaxLength(int length) {
    maxLength_ = length < 0 ? 0 : length;
    // Shortening the value here refreshes the label but does not run onChange.
    if (maxLength_ > 0 && CodePointCount(value_) > static_cast<size_t>(maxLength_)) {
        value_ = Prefix(value_, static_cast<size_t>(maxLength_));
        ShowValue();
    }
}

void Input::SetInputType(ui::InputType type) {
    inputType_ = type;
    ShowValue();
}

void Input::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    ShowValue();
}

bool Input::Accepts(char32_t c) const {
    // Control characters and U+FFFD, which Decode gives for broken bytes, are refused before the
    // filter is looked at, so the validator does not see them either.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
    switch (filter_) {
        case CharacterFilter::None:
            return true;
        case CharacterFilter::Integer:
            // Text is added at the end, so a minus sign can only come first if the value is still
            // empty.
            return (c >= '0' && c <= '9') || (c == '-' && value_.empty());
        case CharacterFilter::Float:
            return (c >= '0' && c <= '9') || (c == '-' && value_.empty()) ||
                   (c == '.' && value_.find('.') == std::string::npos);
        case CharacterFilter::Alphanumeric:
            return IsAsciiAlnum(c);
        case CharacterFilter::Username:
            return IsAsciiAlnum(c) || c == '_' || c == '.';
        case CharacterFilter::Name:
            return c >= 0x80 || std::isalpha(static_cast<int>(c)) || c == ' ' || c == '\'';
        case CharacterFilter::EmailAddress:
            return IsAsciiAlnum(c) || c == '.' || c == '_' || c == '-' || c == '+' ||
                   (c == '@' && value_.find('@') == std::string::npos);
        case CharacterFilter::Custom:
            return validator && validator(value_, c);
    }
    return false;
}

void Input::Insert(std::string_view utf8) {
    bool changed = false;
    for (size_t i = 0; i < utf8.size();) {
        const size_t begin = i;
        const char32_t c = Decode(utf8, i);
        if (maxLength_ > 0 && CodePointCount(value_) >= static_cast<size_t>(maxLength_)) break;
        // A refused character is skipped and the rest goes on: "1a2" under the integer filter adds
        // "12".
        if (!Accepts(c)) continue;
        value_.append(utf8.substr(begin, i - begin));
        changed = true;
    }
    if (changed) Changed();
}

void Input::Backspace() {
    if (value_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character goes as a
    // whole.
    size_t end = value_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value_[end]) & 0xC0) == 0x80) --end;
    value_.erase(end);
    Changed();
}

void Input::Submit() {
    // Put back afterwards, because a handler may change or submit another input and nest these
    // calls.
    Input* previous = current;
    current = this;
    onSubmit.Invoke(value_);
    current = previous;
}

void Input::Changed() {
    ShowValue();
    Input* previous = current;
    current = this;
    onChange.Invoke(value_);
    current = previous;
}

std::string Input::DisplayText() const {
    if (value_.empty()) return defaultText_;
    if (inputType_ == ui::InputType::Password) return std::string(CodePointCount(value_), '*');
    return value_;
}

void Input::ShowValue() {
    if (Label* label = label_.Get()) label->SetText(DisplayText());
}

void Input::OnPointerClick(const PointerEvent&) {
    // Selection is the input system's business; a click only needs to show the value again.
    ShowValue();
}

}  // namespace ui
