// The automation script: one command a line, '#' comments; parsed whole before anything runs.
#pragma once

#include <cstdint>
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
        Drag,
        KeepNumber,
        ExpectNumber
    };
    Kind kind = Kind::Dump;
    int line = 0;      // 1-based, for messages
    std::string path;  // node path (click, type, wait-for, expect-*)
    // typed or expected text, key name, shot name, the picked file (empty: none), the name a number is kept
    // as, the sum a number is expected to be
    std::string text;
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
// The number a label shows: an optional sign, digits in groups with ',' between them and an optional unit
// K, M or B (thousands, millions, billions): "-1,500", "1,250K". A unit keeps the label's own rounding.
std::optional<int64_t> ParseShownNumber(std::string_view text);

// A sum of kept numbers and whole numbers: "gold + win - 100". Its terms with their signs; none when the
// text is not such a sum.
struct SumTerm {
    bool minus = false;
    std::string name;  // empty: the literal
    int64_t literal = 0;
};
std::optional<std::vector<SumTerm>> ParseSum(std::string_view text);

// Reads and parses a file; a file that cannot be read is one error on line 0.
Script LoadScript(const std::string& file);

// The waits a script may ask for are bounded so that a typo ("wait 3000000") cannot hang a test run.
inline constexpr double kMaxWaitSeconds = 24 * 3600;
inline constexpr double kDefaultWaitForSeconds = 10;

}  // namespace automation
