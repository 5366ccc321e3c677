#include "platform/ui/Localization.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace ui {

namespace {

struct Texts {
    std::vector<std::string> languages;
    std::unordered_map<std::string, std::vector<std::string>> texts;
};

// A text Format made from a key's text, for Retranslate.
struct Formatted {
    std::string key;
    std::vector<std::string> args;
    std::string language;
};

// A part Retranslate looks for: `text` is what `key` gives in the language translated from.
struct Part {
    std::string text;
    std::string key;
};

struct Table : Texts {
    Texts fallback;
    // By pattern text, the key that gives it in `patternsLanguage`; empty until Format asks.
    std::unordered_map<std::string, std::string> patterns;
    std::string patternsLanguage;
    bool patternsMade = false;
    // By "from\nto", the key texts that differ between the two languages, longest first.
    std::map<std::string, std::vector<Part>> parts;
    // The texts Format made from key texts, oldest first in `formattedOrder`.
    std::unordered_map<std::string, Formatted> formatted;
    std::deque<std::string> formattedOrder;
    // Every text of both, each followed by a zero byte, for HoldsText; empty until first asked.
    std::string corpus;
    std::string language;
    int column = -1;  // index of `language` in `languages`, -1 when the table does not have it
    std::set<std::string> reportedMissing;
    // Labels come and go by the thousand with a long list, so removing one must not walk all the others.
    // The list keeps the order listeners were added in, which is the order they run in.
    std::list<std::pair<int, std::function<void()>>> listeners;
    std::unordered_map<int, std::list<std::pair<int, std::function<void()>>>::iterator> listenerAt;
    int nextListener = 1;
};

Table& table() {
    static Table t;
    return t;
}

// One CSV record per call; false at the end of the text. `broken` is set on an unterminated quote.
bool ReadRecord(std::string_view csv, size_t& pos, std::vector<std::string>& fields, bool& broken) {
    fields.clear();
    if (pos >= csv.size()) return false;
    std::string field;
    bool quoted = false;
    while (pos < csv.size()) {
        const char c = csv[pos];
        if (quoted) {
            if (c == '"') {
                if (pos + 1 < csv.size() && csv[pos + 1] == '"') {
                    field += '"';
                    pos += 2;
                    continue;
                }
                quoted = false;
                ++pos;
                continue;
            }
            field += c;
            ++pos;
            continue;
        }
        if (c == '"') {
            quoted = true;
            ++pos;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            ++pos;
        } else if (c == '\r' || c == '\n') {
            ++pos;
            if (c == '\r' && pos < csv.size() && csv[pos] == '\n') ++pos;
            break;
        } else {
            field += c;
            ++pos;
        }
    }
    if (quoted) broken = true;
    fields.push_back(std::move(field));
    return true;
}

// Table authors write a line break as the two characters "\n".
std::string UnescapeLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

void SelectColumn(Table& t) {
    t.column = -1;
    for (size_t i = 0; i < t.languages.size(); ++i) {
        if (t.languages[i] == t.language) t.column = static_cast<int>(i);
    }
}

// What is built from the texts and made again when they change.
void ForgetDerived(Table& t) {
    t.corpus.clear();
    t.patterns.clear();
    t.patternsLanguage.clear();
    t.patternsMade = false;
    t.parts.clear();
}

void Notify() {
    const auto listeners = table().listeners;
    for (const auto& [id, fn] : listeners) {
        const bool still = table().listenerAt.count(id) > 0;
        if (still && fn) fn();
    }
}

}  // namespace

namespace {

// The whole table into `out`; false (and a log line naming what is wrong) when it is broken.
bool ParseTable(std::string_view csv, Texts& out) {
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
    size_t pos = 0;
    bool broken = false;
    std::vector<std::string> fields;
    if (!ReadRecord(csv, pos, fields, broken) || broken || fields.empty() || fields[0] != "KEY") {
        engine::log::Error("localization: the table has no \"KEY\" header row");
        return false;
    }
    out.languages.assign(fields.begin() + 1, fields.end());
    int row = 1;
    while (ReadRecord(csv, pos, fields, broken)) {
        ++row;
        if (broken) {
            engine::log::Error("localization: unterminated quote from row {}", row);
            return false;
        }
        if (fields.empty() || fields[0].empty()) continue;
        std::vector<std::string> texts(out.languages.size());
        for (size_t i = 0; i < texts.size() && i + 1 < fields.size(); ++i)
            texts[i] = UnescapeLineBreaks(fields[i + 1]);
        if (!out.texts.emplace(fields[0], std::move(texts)).second) {
            engine::log::Warn("localization: key \"{}\" appears again in row {}; the first one stays",
                              fields[0], row);
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> Localization::ReadLanguages(std::string_view csv) {
    Table parsed;
    if (!ParseTable(csv, parsed)) return std::nullopt;
    return parsed.languages;
}

bool Localization::LoadCsv(std::string_view csv) {
    Table fresh;
    if (!ParseTable(csv, fresh)) {
        engine::log::Error("localization: the old table stays");
        return false;
    }
    Table& t = table();
    t.languages = std::move(fresh.languages);
    t.texts = std::move(fresh.texts);
    t.reportedMissing.clear();
    ForgetDerived(t);
    if (t.language.empty()) {
        if (const auto* settings = engine::Settings::Current())
            t.language = settings->GetString(kStoredLanguageKey);
    }
    if (t.language.empty() ||
        std::find(t.languages.begin(), t.languages.end(), t.language) == t.languages.end()) {
        if (!t.languages.empty()) t.language = t.languages.front();
    }
    SelectColumn(t);
    engine::log::Debug("localization: {} keys in {} languages", t.texts.size(), t.languages.size());
    Notify();
    return true;
}

bool Localization::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::Error("localization: cannot read {}", file.string());
        return false;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return LoadCsv(bytes.str());
}

bool Localization::LoadFallbackCsv(std::string_view csv) {
    Texts fresh;
    if (!ParseTable(csv, fresh)) {
        engine::log::Error("localization: the old fallback table stays");
        return false;
    }
    Table& t = table();
    t.fallback = std::move(fresh);
    t.reportedMissing.clear();
    ForgetDerived(t);
    return true;
}

bool Localization::HoldsText(std::string_view text) {
    Table& t = table();
    if (t.corpus.empty()) {
        for (const Texts* texts : {static_cast<const Texts*>(&t), static_cast<const Texts*>(&t.fallback)}) {
            for (const auto& [key, row] : texts->texts) {
                for (const std::string& text : row) {
                    t.corpus += text;
                    t.corpus += '\0';
                }
            }
        }
    }
    return !text.empty() && t.corpus.find(text) != std::string::npos;
}

void Localization::Clear() {
    Table& t = table();
    t.languages.clear();
    t.texts.clear();
    t.fallback = {};
    ForgetDerived(t);
    t.formatted.clear();
    t.formattedOrder.clear();
    t.reportedMissing.clear();
    t.column = -1;
}

void Localization::Forget() {
    Clear();
    table().language.clear();
}

const std::vector<std::string>& Localization::Languages() {
    return table().languages;
}

const std::string& Localization::Language() {
    return table().language;
}

void Localization::SetLanguage(const std::string& name) {
    Table& t = table();
    t.language = name;
    if (auto* settings = engine::Settings::Current()) settings->SetString(kStoredLanguageKey, name);
    SelectColumn(t);
    if (t.column < 0 && !t.languages.empty()) {
        engine::log::Warn("localization: no language \"{}\" in the table; texts come from \"{}\"", name,
                          t.languages.front());
    }
    Notify();
}

namespace {

// The key's text in the named language, or null when the key has none there.
const std::string* TextIn(const Texts& texts, const std::string& key, const std::string& language) {
    auto row = texts.texts.find(key);
    if (row == texts.texts.end()) return nullptr;
    for (size_t i = 0; i < texts.languages.size() && i < row->second.size(); ++i) {
        if (texts.languages[i] == language) return row->second[i].empty() ? nullptr : &row->second[i];
    }
    return nullptr;
}

const std::string* FirstText(const Texts& texts, const std::string& key) {
    auto row = texts.texts.find(key);
    if (row == texts.texts.end() || row->second.empty() || row->second.front().empty()) return nullptr;
    return &row->second.front();
}

// What Get gives for the key in the named language; null when neither table has a text for it.
const std::string* Resolve(const Table& t, const std::string& key, const std::string& language) {
    for (const std::string* text : {TextIn(t, key, language), TextIn(t.fallback, key, language),
                                    FirstText(t, key), FirstText(t.fallback, key)}) {
        if (text) return text;
    }
    return nullptr;
}

// Every key of the table and its fallback, in order, so that a text two keys share always maps to the same.
std::set<std::string> AllKeys(const Table& t) {
    std::set<std::string> keys;
    for (const Texts* texts : {static_cast<const Texts*>(&t), &t.fallback})
        for (const auto& [key, row] : texts->texts) keys.insert(key);
    return keys;
}

bool IsLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Worth translating: digits, signs and one-letter marks read the same in every language.
bool HasWords(std::string_view text) {
    return text.size() >= 2 && std::any_of(text.begin(), text.end(), IsLetter);
}

// `text[at, at + size)` is not the inside of a longer word.
bool StandsAlone(std::string_view text, size_t at, size_t size) {
    const size_t end = at + size;
    const bool left = at == 0 || !IsLetter(text[at - 1]) || !IsLetter(text[at]);
    const bool right = end >= text.size() || !IsLetter(text[end]) || !IsLetter(text[end - 1]);
    return left && right;
}

const std::vector<Part>& PartsBetween(Table& t, const std::string& from, const std::string& to) {
    auto [it, made] = t.parts.try_emplace(from + "\n" + to);
    if (!made) return it->second;
    for (const std::string& key : AllKeys(t)) {
        const std::string* before = Resolve(t, key, from);
        const std::string* after = Resolve(t, key, to);
        if (before && after && *before != *after && HasWords(*before)) it->second.push_back({*before, key});
    }
    std::stable_sort(it->second.begin(), it->second.end(),
                     [](const Part& a, const Part& b) { return a.text.size() > b.text.size(); });
    return it->second;
}

// Format is called often (counters, money): only the latest texts it made are kept for a switch.
constexpr size_t kFormattedKept = 4096;

void Remember(Table& t, std::string_view pattern, const std::vector<std::string>& args,
              const std::string& out) {
    if (t.languages.empty() && t.fallback.languages.empty()) return;
    if (t.patternsLanguage != t.language || !t.patternsMade) {
        t.patterns.clear();
        t.patternsLanguage = t.language;
        t.patternsMade = true;
        for (const std::string& key : AllKeys(t)) {
            const std::string* text = Resolve(t, key, t.language);
            if (text && text->find('{') != std::string::npos) t.patterns.try_emplace(*text, key);
        }
    }
    const auto pattern_key = t.patterns.find(std::string(pattern));
    if (pattern_key == t.patterns.end() || !HasWords(out)) return;
    auto [it, fresh] = t.formatted.insert_or_assign(out, Formatted{pattern_key->second, args, t.language});
    if (!fresh) return;
    t.formattedOrder.push_back(out);
    if (t.formattedOrder.size() > kFormattedKept) {
        t.formatted.erase(t.formattedOrder.front());
        t.formattedOrder.pop_front();
    }
}

}  // namespace

std::string Localization::Get(const std::string& key) {
    Table& t = table();
    if (const std::string* text = Resolve(t, key, t.language)) return *text;
    if (t.texts.count(key) == 0 && t.fallback.texts.count(key) == 0 && t.reportedMissing.insert(key).second)
        engine::log::Warn("localization: no text for key \"{}\"", key);
    return t.texts.count(key) ? std::string() : key;
}

std::string Localization::Retranslate(std::string_view text, const std::string& from) {
    Table& t = table();
    const std::string source = from.empty() && !t.languages.empty() ? t.languages.front() : from;
    if (source == t.language || !HasWords(text)) return std::string(text);
    struct Match {
        size_t at, size;
        const Part* part;         // a key's text, or
        const Formatted* format;  // a text formatted from one
    };
    std::vector<Match> matches;
    auto find = [&](const std::string& part, const Part* p, const Formatted* f) {
        for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
            if (StandsAlone(text, at, part.size())) matches.push_back({at, part.size(), p, f});
    };
    for (const Part& part : PartsBetween(t, source, t.language)) find(part.text, &part, nullptr);
    for (const auto& [made, recipe] : t.formatted)
        if (recipe.language == source && made.size() <= text.size()) find(made, nullptr, &recipe);
    // The longest part wins where parts overlap: a formatted text over the key texts inside it.
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.size != b.size ? a.size > b.size : a.at < b.at;
    });
    std::vector<Match> taken;
    for (const Match& m : matches) {
        const bool overlaps = std::any_of(taken.begin(), taken.end(), [&](const Match& o) {
            return m.at < o.at + o.size && o.at < m.at + m.size;
        });
        if (!overlaps) taken.push_back(m);
    }
    std::sort(taken.begin(), taken.end(), [](const Match& a, const Match& b) { return a.at < b.at; });
    // Copied out first: formatting again remembers new texts, which may drop the recipes pointed to.
    std::vector<std::pair<std::string, std::vector<std::string>>> recipes;
    for (const Match& m : taken)
        recipes.emplace_back(m.part ? m.part->key : m.format->key,
                             m.part ? std::vector<std::string>{} : m.format->args);
    std::string out;
    size_t done = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
        out.append(text.substr(done, taken[i].at - done));
        auto& [key, args] = recipes[i];
        for (std::string& arg : args) arg = Retranslate(arg, source);
        out += args.empty() && taken[i].part ? Get(key) : FormatArgs(Get(key), args);
        done = taken[i].at + taken[i].size;
    }
    out.append(text.substr(done));
    return out;
}

bool Localization::Exists(const std::string& key) {
    return table().texts.count(key) > 0 || table().fallback.texts.count(key) > 0;
}

int Localization::AddListener(std::function<void()> listener) {
    Table& t = table();
    t.listeners.emplace_back(t.nextListener, std::move(listener));
    t.listenerAt.emplace(t.nextListener, std::prev(t.listeners.end()));
    return t.nextListener++;
}

void Localization::RemoveListener(int id) {
    Table& t = table();
    const auto at = t.listenerAt.find(id);
    if (at == t.listenerAt.end()) return;
    t.listeners.erase(at->second);
    t.listenerAt.erase(at);
}

std::string Localization::FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out = FormatOnly(pattern, args);
    Remember(table(), pattern, args, out);
    return out;
}

std::string Localization::FormatOnly(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool valid = j < pattern.size();
            // Six digits are far more than any pattern needs and keep the index from overflowing.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 6) {
                index = index * 10 + static_cast<size_t>(pattern[j] - '0');
                ++j;
            }
            valid = valid && j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size();
            if (valid) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += pattern[i];
        ++i;
    }
    return out;
}

}  // namespace ui
