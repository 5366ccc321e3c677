/*
 * Turns the text of an automation script into a list of commands and a list of errors, and reads
 * the numbers and sums that scripts compare. ParseScript cuts the source into lines and runs a
 * Cursor over each; the first word picks a row of kGrammar, whose argument shape tells ParseArgs
 * what to take from the rest. CheckNumberArgs then looks at the two number commands, whose last
 * argument has rules of its own. A line that fails adds an error and no command, and parsing goes
 * on with the next.
 */
#include "platform/automation/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace automation {
namespace {

// A view of what is left of one line; reads take their part off the front. It owns no text, so the
// source must outlive it, while the words it hands out are copies that a Command may keep.
struct Cursor {
    std::string_view rest;

    void SkipSpace() {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    }
    // Drops leading blanks as a side effect, so after a false answer rest.front() is the first
    // character of the next word.
    bool AtEnd() {
        SkipSpace();
        return rest.empty();
    }
    // A bare word up to the next space, or a quoted one. Empty optional on an unterminated quote.
    std::optional<std::string> Word() {
        SkipSpace();
        // An ended line gives an empty word, not nullopt, so that callers can tell a missing
        // argument from an unterminated quote.
        if (rest.empty()) return std::string{};
        if (rest.front() != '"') {
            size_t end = rest.find_first_of(" \t");
            std::string word(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
            return word;
        }
        std::string word;
        size_t i = 1;
        while (i < rest.size()) {
            char c = rest[i];
            if (c == '\\' && i + 1 < rest.size()) {
                word += rest[i + 1];
                i += 2;
                continue;
            }
            if (c == '"') {
                rest.remove_prefix(i + 1);
                return word;
            }
            word += c;
            ++i;
        }
        return std::nullopt;
    }
    // The rest of the line as one text: quoted as a word, else verbatim and trimmed.
    std::optional<std::string> Text() {
        SkipSpace();
        if (!rest.empty() && rest.front() == '"') {
            auto word = Word();
            // Anything but blanks after the closing quote refuses the text: "a b" c gives nullopt,
            // while a b c without quotes is taken whole.
            if (word && !AtEnd()) return std::nullopt;
            return word;
        }
        std::string_view t = rest;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        rest = {};
        return std::string(t);
    }
};

// The number must use up the whole word, so 5s is refused, as is an empty word. from_chars also
// reads inf and nan, hence isfinite. After a false return `out` may already hold the refused
// value; ParseScript drops the whole Command then.
bool ParseSeconds(const std::string& word, double& out) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out) && out >= 0 && out <= kMaxWaitSeconds;
}

// One command word with its kind and the shape of its arguments. A new shape needs its own case in
// ParseArgs, or its words are refused as leftovers.
struct Grammar {
    std::string_view name;
    Command::Kind kind;
    enum Args { None, Path, PathText, Seconds, PathOptionalSeconds, Name, OptionalText, PathOffset } args;
};

// Names are compared whole and with case, so Click is an unknown command. Row order has no effect
// as long as the names differ.
constexpr Grammar kGrammar[] = {
    {"click", Command::Kind::Click, Grammar::Path},
    {"type", Command::Kind::Type, Grammar::PathText},
    {"key", Command::Kind::Key, Grammar::Name},
    {"wait", Command::Kind::Wait, Grammar::Seconds},
    {"wait-for", Command::Kind::WaitFor, Grammar::PathOptionalSeconds},
    {"expect-text", Command::Kind::ExpectText, Grammar::PathText},
    {"expect-visible", Command::Kind::ExpectVisible, Grammar::Path},
    {"expect-hidden", Command::Kind::ExpectHidden, Grammar::Path},
    {"expect-uncovered", Command::Kind::ExpectUncovered, Grammar::Path},
    {"pause", Command::Kind::Pause, Grammar::Seconds},
    {"sleep", Command::Kind::Sleep, Grammar::Seconds},
    {"shot", Command::Kind::Shot, Grammar::Name},
    {"dump", Command::Kind::Dump, Grammar::None},
    {"where", Command::Kind::Where, Grammar::Path},
    {"quit", Command::Kind::Quit, Grammar::None},
    {"pick-image", Command::Kind::PickImage, Grammar::OptionalText},
    {"store-outcome", Command::Kind::StoreOutcome, Grammar::Name},
    {"drag", Command::Kind::Drag, Grammar::PathOffset},
    {"keep-number", Command::Kind::KeepNumber, Grammar::PathText},
    {"expect-number", Command::Kind::ExpectNumber, Grammar::PathText},
};

bool IsNameChar(char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A finite offset in design pixels, no larger than the screen many times over.
bool ParseOffset(const std::string& word, double& out) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // Unlike a time, an offset may be negative. from_chars takes no leading plus, so 120 is read
    // and +120 is refused.
    return ec == std::errc{} && ptr == end && std::isfinite(out) && std::abs(out) <= 10000;
}

// Fills `cmd` from the words after the command name; the error text on failure.
std::string ParseArgs(const Grammar& g, Cursor& c, Command& cmd) {
    auto needPath = [&]() -> std::string {
        auto path = c.Word();
        if (!path) return "unterminated quote";
        if (path->empty()) return "a node path is missing";
        cmd.path = std::move(*path);
        return "";
    };
    switch (g.args) {
        case Grammar::None:
            break;
        case Grammar::Path:
            if (auto e = needPath(); !e.empty()) return e;
            break;
        case Grammar::OptionalText: {
            auto text = c.Text();
            if (!text) return "unterminated quote or words after a quoted text";
            cmd.text = std::move(*text);
            // Text has taken the rest of the line, so the check for leftover words at the end is
            // not needed.
            return "";
        }
        case Grammar::PathText: {
            if (auto e = needPath(); !e.empty()) return e;
            auto text = c.Text();
            if (!text) return "unterminated quote or words after a quoted text";
            cmd.text = std::move(*text);
            return "";
        }
        case Grammar::Seconds: {
            auto word = c.Word();
            if (!word || !ParseSeconds(*word, cmd.seconds))
                return "expected a number of seconds (0 to 86400)";
            break;
        }
        case Grammar::PathOffset: {
            if (auto e = needPath(); !e.empty()) return e;
            auto x = c.Word();
            auto y = c.Word();
            // A missing word arrives here empty and fails in ParseOffset, so a drag with one
            // number is refused.
            if (!x || !y || !ParseOffset(*x, cmd.dx) || !ParseOffset(*y, cmd.dy))
                return "expected the drag's offset: two numbers of design pixels (-10000 to 10000)";
            break;
        }
        case Grammar::PathOptionalSeconds: {
            if (auto e = needPath(); !e.empty()) return e;
            // Stands when the line ends after the path: wait-for a/b waits up to 10 seconds,
            // wait-for a/b 3 up to 3.
            cmd.seconds = kDefaultWaitForSeconds;
            if (!c.AtEnd()) {
                auto word = c.Word();
                if (!word || !ParseSeconds(*word, cmd.seconds))
                    return "expected a time-out in seconds (0 to 86400)";
            }
            break;
        }
        case Grammar::Name: {
            auto word = c.Word();
            if (!word) return "unterminated quote";
            if (word->empty()) return "a name is missing";
            cmd.text = std::move(*word);
            // Several commands share the Name shape, so the limits on a single command go by its
            // kind.
            if (cmd.kind == Command::Kind::Key && cmd.text != "back")
                return "unknown key '" + cmd.text + "' (known: back)";
            if (cmd.kind == Command::Kind::Shot) {
                // The name becomes a file name in the shots folder: it must not climb out of it.
                if (cmd.text.find_first_of("/\\") != std::string::npos || cmd.text.front() == '.')
                    return "a shot name is a plain file name";
            }
            break;
        }
    }
    // Catches what the fixed shapes leave over: click a b fails here, since a path with a space
    // needs quotes.
    if (!c.AtEnd()) return "unexpected words at the end of the line";
    return "";
}

// The name a number is kept as is one word of letters, digits and '_'; an expected sum must parse.
std::string CheckNumberArgs(const Command& cmd) {
    if (cmd.kind == Command::Kind::KeepNumber &&
        (cmd.text.empty() || !std::all_of(cmd.text.begin(), cmd.text.end(), IsNameChar)))
        return "expected the name to keep the number as (letters, digits, '_')";
    // The terms are parsed just to refuse a bad sum before the script runs; the Command keeps the
    // text, not the terms.
    if (cmd.kind == Command::Kind::ExpectNumber && !ParseSum(cmd.text))
        return "expected a sum of kept names and whole numbers (\"gold + win - 100\")";
    return "";
}

}  // namespace

// Strips the text from the outside in: blanks, sign, unit, which leaves digits and commas. For
// "-1,250K" the unit is 1000 and the digits are 1250, so the result is -1250000. Any other
// character, such as a second sign or an inner space, gives nullopt.
std::optional<int64_t> ParseShownNumber(std::string_view text) {
    // Some money labels pad their amount with spaces: " +2,000".
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool minus = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        minus = text.front() == '-';
        text.remove_prefix(1);
    }
    // The money labels write large sums in thousands, millions, billions: "1,250K".
    int64_t unit = 1;
    if (!text.empty()) {
        const char last = text.back();
        unit = last == 'K' ? 1000 : last == 'M' ? 1000000 : last == 'B' ? 1000000000 : 1;
        if (unit > 1) text.remove_suffix(1);
    }
    std::string digits;
    size_t group = 0;  // digits since the last separator
    bool grouped = false;
    for (const char ch : text) {
        // In "1,250" the comma finds group at 1 and resets it, and the end finds 3. "1234,567"
        // fails at its comma with group at 4, ",5" with group at 0.
        if (ch == ',') {
            // A separator follows one to three digits first, exactly three after that.
            if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
            grouped = true;
            group = 0;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            digits.push_back(ch);
            ++group;
        } else {
            return std::nullopt;
        }
    }
    // The last group has no comma after it, so it is checked here: "12,34" ends with 2 and fails,
    // while "1234" passes because it was never grouped.
    if (digits.empty() || (grouped && group != 3)) return std::nullopt;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Dividing the limit keeps the multiplication below from overflowing: with B the largest value
    // let through is 9223372036. The value is not negative here, so negating it later cannot
    // overflow either.
    if (ec != std::errc{} || value > std::numeric_limits<int64_t>::max() / unit) return std::nullopt;
    value *= unit;
    return minus ? -value : value;
}

// wantTerm makes terms and signs alternate. "gold + win - 100" gives gold, win and a subtracted
// 100; "gold win" fails at the second word, and "-5" at its sign because a sum starts with a term.
std::optional<std::vector<SumTerm>> ParseSum(std::string_view text) {
    std::vector<SumTerm> terms;
    bool minus = false;
    bool wantTerm = true;
    size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == ' ') {
            ++i;
        } else if (!wantTerm && (ch == '+' || ch == '-')) {
            minus = ch == '-';
            wantTerm = true;
            ++i;
        } else if (wantTerm && IsNameChar(ch)) {
            size_t end = i;
            while (end < text.size() && IsNameChar(text[end])) ++end;
            const std::string_view word = text.substr(i, end - i);
            SumTerm term{.minus = minus, .name = {}, .literal = 0};
            // A word that starts with a digit must be a number to its end, so 100x is refused and
            // not taken as a name. A literal too large for int64_t is refused too.
            if (std::isdigit(static_cast<unsigned char>(word.front()))) {
                auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), term.literal);
                if (ec != std::errc{} || ptr != word.data() + word.size()) return std::nullopt;
            } else {
                term.name = std::string(word);
            }
            terms.push_back(std::move(term));
            minus = false;
            wantTerm = false;
            i = end;
        } else {
            return std::nullopt;
        }
    }
    // wantTerm is still set when the text ends on a sign, as in "gold +".
    if (terms.empty() || wantTerm) return std::nullopt;
    return terms;
}

Script ParseScript(std::string_view source) {
    Script script;
    int lineNo = 0;
    size_t start = 0;
    // With `<=` a source that ends in a newline yields one more, empty line, which is skipped
    // below; start is set past size() to end the loop.
    while (start <= source.size()) {
        size_t nl = source.find('\n', start);
        std::string_view line =
            source.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? source.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Cursor c{line};
        // AtEnd has skipped the blanks, so an indented # is a comment too. A # further along the
        // line belongs to the arguments.
        if (c.AtEnd() || c.rest.front() == '#') continue;
        auto name = c.Word();
        const Grammar* grammar = nullptr;
        for (const auto& g : kGrammar) {
            // An unterminated quote leaves name empty, matches no row and is reported as an
            // unknown command.
            if (name && *name == g.name) grammar = &g;
        }
        if (!grammar) {
            script.errors.push_back({lineNo, "unknown command '" + name.value_or("") + "'"});
            continue;
        }
        Command cmd;
        cmd.kind = grammar->kind;
        cmd.line = lineNo;
        std::string error = ParseArgs(*grammar, c, cmd);
        if (error.empty()) error = CheckNumberArgs(cmd);
        if (!error.empty()) {
            script.errors.push_back({lineNo, std::string(grammar->name) + ": " + error});
            continue;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

// Opened as binary, so a carriage return may reach ParseScript, which strips it. The commands own
// their strings, so the temporary text may go after parsing.
Script LoadScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Script s;
        s.errors.push_back({0, "cannot read the script file " + file});
        return s;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

}  // namespace automation
