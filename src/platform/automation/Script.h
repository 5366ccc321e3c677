// The automation script: one command a line, '#' comments; parsed whole before anything runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

struct Command {
    enum class Kind {
        Click,
        Type,
        Key,
        Wait,
        WaitFor,
        ExpectText,
        ExpectVisible,
        ExpectHidden,
        ExpectUncovered,
        Pause,
        Sleep,
        Shot,
        Dump,
        Where,
        Quit,
        PickImage,
        StoreOutcome,
        Drag
    };
    Kind kind = Kind::Dump;
    int line = 0;           // 1-based, for messages
    std::string path;       // node path (click, type, wait-for, expect-*)
    std::string text;       // typed or expected text, key name, shot name, the picked file (empty: none)
    double seconds = 0;     // wait, pause, sleep, wait-for's time-out
    double dx = 0, dy = 0;  // drag: the pointer's way from the node's centre, design pixels
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
    std::vector<ParseError> errors;
    bool Ok() const { return errors.empty(); }
};

// Every bad line is reported, with its number, so that a script author fixes them all at once.
// A word or a text may be quoted ("a b", with \" and \\ inside) to hold spaces; an unquoted text is the
// rest of the line, trimmed.
Script ParseScript(std::string_view source);
// Reads and parses a file; a file that cannot be read is one error on line 0.
Script LoadScript(const std::string& file);

// The waits a script may ask for are bounded so that a typo ("wait 3000000") cannot hang a test run.
inline constexpr double kMaxWaitSeconds = 24 * 3600;
inline constexpr double kDefaultWaitForSeconds = 10;

}  // namespace automation
