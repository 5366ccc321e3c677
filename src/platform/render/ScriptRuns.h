// Splitting text into runs of one script each, so that every run goes to the font that covers it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace render {

enum class Script { Latin, Myanmar };

struct ScriptRun {
    std::string text;  // valid UTF-8
    Script script = Script::Latin;
    friend bool operator==(const ScriptRun&, const ScriptRun&) = default;
};

// Spaces and joiners take the script of the text around them (a Myanmar phrase with spaces stays one
// run and shapes as one). Broken UTF-8 becomes U+FFFD instead of reaching the font library.
std::vector<ScriptRun> SplitByScript(std::string_view utf8);

// Lines of a text: '\n' separates them ("\r\n" too).
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace render
