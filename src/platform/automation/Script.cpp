#include "platform/automation/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace automation {
namespace {

struct Cursor {
    std::string_view rest;

    void SkipSpace() {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    }
    bool AtEnd() {
        SkipSpace();
        return rest.empty();
    }
    // A bare word up to the next space, or a quoted one. Empty optional on an unterminated quote.
    std::optional<std::string> Word() {
        SkipSpace();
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
            if (word && !AtEnd()) return std::nullopt;
            return word;
        }
        std::string_view t = rest;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        rest = {};
        return std::string(t);
    }
};

bool ParseSeconds(const std::string& word, double& out) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out) && out >= 0 && out <= kMaxWaitSeconds;
}

struct Grammar {
    std::string_view name;
    Command::Kind kind;
    enum Args { None, Path, PathText, Seconds, PathOptionalSeconds, Name, OptionalText, PathOffset } args;
};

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
};

// A finite offset in design pixels, no larger than the screen many times over.
bool ParseOffset(const std::string& word, double& out) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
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
            if (!x || !y || !ParseOffset(*x, cmd.dx) || !ParseOffset(*y, cmd.dy))
                return "expected the drag's offset: two numbers of design pixels (-10000 to 10000)";
            break;
        }
        case Grammar::PathOptionalSeconds: {
            if (auto e = needPath(); !e.empty()) return e;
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
    if (!c.AtEnd()) return "unexpected words at the end of the line";
    return "";
}

}  // namespace

Script ParseScript(std::string_view source) {
    Script script;
    int lineNo = 0;
    size_t start = 0;
    while (start <= source.size()) {
        size_t nl = source.find('\n', start);
        std::string_view line =
            source.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? source.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Cursor c{line};
        if (c.AtEnd() || c.rest.front() == '#') continue;
        auto name = c.Word();
        const Grammar* grammar = nullptr;
        for (const auto& g : kGrammar) {
            if (name && *name == g.name) grammar = &g;
        }
        if (!grammar) {
            script.errors.push_back({lineNo, "unknown command '" + name.value_or("") + "'"});
            continue;
        }
        Command cmd;
        cmd.kind = grammar->kind;
        cmd.line = lineNo;
        if (std::string error = ParseArgs(*grammar, c, cmd); !error.empty()) {
            script.errors.push_back({lineNo, std::string(grammar->name) + ": " + error});
            continue;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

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
