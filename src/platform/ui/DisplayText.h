// The last step between a label's text and what is measured and drawn. The toolkit only knows UTF-8;
// an application whose fonts expect another encoding installs a filter that converts the text for them.
//
//   ui::SetDisplayTextFilter([](std::string_view text, const std::string& font) -> std::optional<std::string>
//   {
//       return font == "Legacy" ? std::optional(Convert(text)) : std::nullopt;
//   });
//
// The filter runs on the main thread, per run of one colour, when a label's shown text is needed, so it
// must be cheap for text it leaves alone (return nullopt). Labels remember what they showed for their text
// and font until the filter's version changes: a filter whose answers depend on some state gives a
// version that changes with that state. Labels keep their own text: Text() and PlainText() are what the
// code set, Runs() and PrintedLines() what is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

using DisplayTextFilter =
    std::function<std::optional<std::string>(std::string_view text, const std::string& font)>;

// Replaces the filter; an empty one shows every text as it is. `version` (optional) tells when the same
// text would now be shown differently.
void SetDisplayTextFilter(DisplayTextFilter filter, std::function<int64_t()> version = {});
// Changes whenever the filter is replaced or its version changes.
int64_t DisplayTextVersion();
// The text as the filter shows it in that font.
std::string DisplayText(std::string_view text, const std::string& font);

}  // namespace ui
