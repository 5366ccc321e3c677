/*
 * Keeps one process-wide filter and version source, which the conversion and the version number
 * both read.
 */
#include "platform/ui/DisplayText.h"

namespace ui {

namespace {
struct State {
    DisplayTextFilter filter;
    std::function<int64_t()> version;
    int64_t installs = 0;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

void SetDisplayTextFilter(DisplayTextFilter filter, std::function<int64_t()> version) {
    State& s = Current();
    s.filter = std::move(filter);
    s.version = std::move(version);
    // Counts replacements, so two filters that both report version 0 still give different totals:
    // 1 << 32, then 2 << 32.
    ++s.installs;
}

int64_t DisplayTextVersion() {
    const State& s = Current();
    // Installs in the high bits, the filter's own version in the low ones.
    return (s.installs << 32) ^ (s.version ? s.version() : 0);
}

std::string DisplayText(std::string_view text, const std::string& font) {
    if (const auto& filter = Current().filter) {
        // A filter that declines falls through to an unchanged copy.
        if (auto shown = filter(text, font)) return std::move(*shown);
    }
    return std::string(text);
}

}  // namespace ui
