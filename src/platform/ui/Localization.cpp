#include "platform/ui/Localization.h"

#include <algorithm>
#include <fstream>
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

struct Table : Texts {
    Texts fallback;
    // Every text of both, each followed by a zero byte, for HoldsText; empty until first asked.
    std::string corpus;
    std::string language;
    int column = -1;  // index of `language` in `languages`, -1 when the table does not have it
    std::set<std::string> reportedMissing;
    std::vector<std::pair<int, std::function<void()>>> listeners;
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

void Notify() {
    const auto listeners = table().listeners;
    for (const auto& [id, fn] : listeners) {
        bool still = false;
        for (const auto& l : table().listeners) still = still || l.first == id;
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
    t.corpus.clear();
    if (t.language.empty()) {
        if (const auto* settings = engine::Settings::Current())
            t.language = settings->GetString(kStoredLanguageKey);
    }
    if (t.language.empty() ||
        std::find(t.languages.begin(), t.languages.end(), t.language) == t.languages.end()) {
        if (!t.languages.empty()) t.language = t.languages.front();
    }
    SelectColumn(t);
    engine::log::Info("localization: {} keys in {} languages", t.texts.size(), t.languages.size());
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
    t.corpus.clear();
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
    t.corpus.clear();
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

}  // namespace

std::string Localization::Get(const std::string& key) {
    Table& t = table();
    for (const std::string* text : {TextIn(t, key, t.language), TextIn(t.fallback, key, t.language),
                                    FirstText(t, key), FirstText(t.fallback, key)}) {
        if (text) return *text;
    }
    if (t.texts.count(key) == 0 && t.fallback.texts.count(key) == 0 && t.reportedMissing.insert(key).second)
        engine::log::Warn("localization: no text for key \"{}\"", key);
    return t.texts.count(key) ? std::string() : key;
}

bool Localization::Exists(const std::string& key) {
    return table().texts.count(key) > 0 || table().fallback.texts.count(key) > 0;
}

int Localization::AddListener(std::function<void()> listener) {
    Table& t = table();
    t.listeners.emplace_back(t.nextListener, std::move(listener));
    return t.nextListener++;
}

void Localization::RemoveListener(int id) {
    auto& l = table().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.first == id; }), l.end());
}

std::string Localization::FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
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
