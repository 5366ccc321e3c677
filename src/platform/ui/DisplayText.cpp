#include "platform/ui/DisplayText.h"

namespace ui {

namespace {
DisplayTextFilter& Filter() {
    static DisplayTextFilter filter;
    return filter;
}
}  // namespace

void SetDisplayTextFilter(DisplayTextFilter filter) {
    Filter() = std::move(filter);
}

std::string DisplayText(std::string_view text, const std::string& font) {
    if (const auto& filter = Filter()) {
        if (auto shown = filter(text, font)) return std::move(*shown);
    }
    return std::string(text);
}

}  // namespace ui
