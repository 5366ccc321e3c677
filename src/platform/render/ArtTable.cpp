/*
 * Decides how a sprite without an image looks, from a JSON table of rules and from icon set files.
 * ArtTable::Parse turns the table into exact names and ordered patterns, and Find picks the rule
 * for a name. ArtFor then lays that rule over what ClassifySprite reads from the name, and asks
 * IconLibrary for the icons as SVG text. IconLibrary reads a set on its first use and holds it
 * from then on. Bad entries and absent sets are logged and leave a plainer sprite, so the rest of
 * the table still works.
 */
#include "platform/render/ArtTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Localization.h"

namespace render {

// A new Draw value needs a row here as well as a case in ArtFor. Without the row its word reads
// back as the first value, and from_json refuses the entry.
NLOHMANN_JSON_SERIALIZE_ENUM(ArtRule::Draw, {
                                                {ArtRule::Draw::Icon, "icon"},
                                                {ArtRule::Draw::Felt, "felt"},
                                                {ArtRule::Draw::Door, "door"},
                                                {ArtRule::Draw::Dice, "dice"},
                                                {ArtRule::Draw::Coin, "coin"},
                                                {ArtRule::Draw::Bowl, "bowl"},
                                                {ArtRule::Draw::Mark, "mark"},
                                                {ArtRule::Draw::Seat, "seat"},
                                                {ArtRule::Draw::Badge, "badge"},
                                                {ArtRule::Draw::Button, "button"},
                                                {ArtRule::Draw::Card, "card"},
                                                {ArtRule::Draw::Chip, "chip"},
                                                {ArtRule::Draw::Close, "close"},
                                                {ArtRule::Draw::Panel, "panel"},
                                                {ArtRule::Draw::None, "none"},
                                            })

namespace {

// "#RRGGBB" or "#RRGGBBAA".
engine::Color ParseColour(const std::string& text) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is checked along with the number of fields read, since sscanf alone would accept
    // trailing text. "#ff8000" gives 255, 128 and 0, so red 1, green about 0.5, blue 0, and alpha
    // stays at 255, which is opaque.
    const bool six = text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3;
    const bool eight = text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
    if (!six && !eight) throw std::invalid_argument("colour '" + text + "' is not #RRGGBB");
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void ReadColour(const nlohmann::json& j, const char* key, std::optional<engine::Color>& out) {
    if (auto it = j.find(key); it != j.end()) out = ParseColour(it->get<std::string>());
}

std::string Hex(const engine::Color& c) {
    char text[8];
    // Clamping keeps each channel within two hex digits, so "#", six digits and the final null
    // fill the eight bytes exactly. 0.5 becomes 127.5, rounds to 128 and prints as "80". Alpha is
    // not written.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}  // namespace

// Called by the JSON library for get<ArtRule>(). Only "draw" is required; other absent keys take
// the defaults given here. A value of the wrong type throws, which makes ArtTable::Parse skip the
// whole entry.
void from_json(const nlohmann::json& j, ArtRule& rule) {
    rule.draw = j.at("draw").get<ArtRule::Draw>();
    // An unknown drawing kind maps to the enum's first value; a typo must not silently become an icon.
    if (j.at("draw") != nlohmann::json(rule.draw))
        throw std::invalid_argument("unknown draw '" + j.at("draw").dump() + "'");
    rule.icon = j.value("icon", "");
    rule.icon2 = j.value("icon2", "");
    rule.text = j.value("text", "");
    rule.literal = j.value("literal", "");
    rule.sub = j.value("sub", "");
    rule.pips = j.value("pips", 0);
    rule.back = j.value("back", "none");
    rule.initials = j.value("initials", false);
    ReadColour(j, "fill", rule.fill);
    ReadColour(j, "ink", rule.ink);
    ReadColour(j, "rim", rule.rim);
}

bool GlobMatch(std::string_view pattern, std::string_view name) {
    // Iterative glob with one backtrack point: '*' matches any run, everything else itself.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p, ++n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last '*' takes one more character and matching restarts just after
            // it. With "*_bat" on "a_b_bat", the first "_b" matches, then 'a' meets '_', so the
            // star grows until the final "_bat" fits.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so the pattern must be too, apart from trailing stars: "btn_*"
    // matches "btn_", but "btn_a" does not.
    return p == pattern.size();
}

ArtTable ArtTable::Parse(std::string_view json) {
    ArtTable table;
    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // object and so takes the warning path below.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        engine::log::Warn("art: the sprite table is not a JSON object; every sprite is a plain box");
        return table;
    }
    table.textFont_ = doc.value("textFont", "");
    if (auto sets = doc.find("iconSets"); sets != doc.end() && sets->is_object()) {
        for (const auto& [prefix, file] : sets->items()) {
            if (file.is_string()) table.iconSets_[prefix] = file.get<std::string>();
        }
    }
    // Catches what from_json and ParseColour throw, so one bad entry costs only itself.
    auto read = [](const std::string& name, const nlohmann::json& entry) -> std::optional<ArtRule> {
        try {
            return entry.get<ArtRule>();
        } catch (const std::exception& e) {
            engine::log::Warn("art: entry '{}' skipped: {}", name, e.what());
            return std::nullopt;
        }
    };
    if (auto sprites = doc.find("sprites"); sprites != doc.end() && sprites->is_object()) {
        for (const auto& [name, entry] : sprites->items()) {
            if (auto rule = read(name, entry)) table.exact_.emplace(name, std::move(*rule));
        }
    }
    if (auto families = doc.find("families"); families != doc.end() && families->is_array()) {
        for (const auto& entry : *families) {
            const std::string match = entry.is_object() ? entry.value("match", "") : "";
            if (match.empty()) {
                engine::log::Warn("art: a family without a \"match\" pattern skipped");
                continue;
            }
            // File order is kept because Find returns the first match: "btn_*" listed before
            // "btn_ok*" hides the latter.
            if (auto rule = read(match, entry)) table.families_.emplace_back(match, std::move(*rule));
        }
    }
    return table;
}

ArtTable ArtTable::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty table without a log line; the warning in Parse
    // is for content that is not an object.
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// The pointer leads into this table, so the caller must not keep it longer than the table lives.
// Null means that neither an exact name nor a family matched.
const ArtRule* ArtTable::Find(std::string_view name) const {
    if (auto it = exact_.find(name); it != exact_.end()) return &it->second;
    for (const auto& [pattern, rule] : families_) {
        if (GlobMatch(pattern, name)) return &rule;
    }
    return nullptr;
}

namespace {

// A set's file; with `keep` naming icons ("set:name"), only the icons of this set it names and those their
// aliases lead to are built. A set's file is megabytes of icons: the whole tree of one took tens of
// megabytes for a moment, and the heap kept much of that once it was freed.
nlohmann::json ReadSet(const std::filesystem::path& file, const std::string& prefix,
                       const std::set<std::string>& keep) {
    using Event = nlohmann::json::parse_event_t;
    // `wants(member, key)`: whether to build a member of the top object (`key` null) or a key of it.
    auto parse = [&file](const auto& wants) {
        // Opened anew for each pass, because a parse uses up the stream and ReadSet may need two.
        std::ifstream in(file, std::ios::binary);
        if (!in) return nlohmann::json();
        std::string member;
        const nlohmann::json::parser_callback_t filter = [&](int depth, Event event, nlohmann::json& parsed) {
            // Only keys of the top object (depth 1) and of its members (depth 2) are filtered. In
            // icons / cards / body, "icons" and "cards" are asked about and "body" is always
            // built. Returning false for a key drops its value too.
            if (event != Event::key || depth > 2 || !parsed.is_string()) return true;
            if (depth == 1) {
                // Remembered because a depth 2 key arrives without its parent's name, and wants()
                // needs both.
                member = parsed.get<std::string>();
                return wants(member, nullptr);
            }
            const std::string key = parsed.get<std::string>();
            return wants(member, &key);
        };
        return nlohmann::json::parse(in, filter, false);
    };
    if (keep.empty()) return parse([](const std::string&, const std::string*) { return true; });
    // First all but the icons: the aliases say which icons the wanted names lead to.
    nlohmann::json doc =
        parse([](const std::string& member, const std::string*) { return member != "icons"; });
    if (!doc.is_object()) return doc;
    const nlohmann::json aliases = doc.value("aliases", nlohmann::json::object());
    std::set<std::string> wanted;
    const std::string own = prefix + ':';
    // The set is sorted, so all names with this prefix sit side by side from lower_bound on, and
    // the first one without it ends the loop.
    for (auto want = keep.lower_bound(own); want != keep.end() && want->starts_with(own); ++want) {
        std::string name = want->substr(own.size());
        wanted.insert(name);
        // Every name on the way is wanted, as any of them may be the real icon: if "a" has the
        // parent "b", both are added. The hop limit ends alias loops and has to agree with the one
        // in IconLibrary::Svg, or icons it could reach would not be built.
        for (int hop = 0; hop < 4 && aliases.is_object(); ++hop) {
            auto alias = aliases.find(name);
            if (alias == aliases.end() || !alias->is_object()) break;
            name = alias->value("parent", "");
            wanted.insert(name);
        }
    }
    // A null key asks about the member itself, so this pass enters "icons" alone and builds just
    // the wanted entries.
    nlohmann::json icons = parse([&wanted](const std::string& member, const std::string* key) {
        return member == "icons" && (!key || wanted.contains(*key));
    });
    if (icons.is_object() && icons.contains("icons")) doc["icons"] = std::move(icons["icons"]);
    return doc;
}

}  // namespace

// The width and height apply to icons that state none of their own. Both JSON values stay null
// when the set could not be read.
struct IconLibrary::Set {
    nlohmann::json icons, aliases;
    int width = 16, height = 16;
};

// The names have the form IconLibrary takes as `keep`. An empty result passed there means the
// whole set, not no icons.
std::set<std::string> ArtTable::IconsUsed() const {
    std::set<std::string> used;
    auto add = [&used](const ArtRule& rule) {
        if (!rule.icon.empty()) used.insert(rule.icon);
        if (!rule.icon2.empty()) used.insert(rule.icon2);
    };
    for (const auto& [name, rule] : exact_) add(rule);
    for (const auto& [pattern, rule] : families_) add(rule);
    return used;
}

IconLibrary::IconLibrary(std::filesystem::path root, std::map<std::string, std::string> sets,
                         std::set<std::string> keep)
    : root_(std::move(root)), files_(std::move(sets)), keep_(std::move(keep)) {}
IconLibrary::~IconLibrary() = default;

// Splits the reference at its first colon, loads the set if this is its first use, follows aliases
// to an icon with a body, and wraps that body in an svg element. A reference without a colon gives
// nullopt before any set is touched.
std::optional<std::string> IconLibrary::Svg(std::string_view reference, const engine::Color& ink) {
    const size_t colon = reference.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string prefix(reference.substr(0, colon));
    std::string name(reference.substr(colon + 1));
    auto it = loaded_.find(prefix);
    if (it == loaded_.end()) {
        // Read once, kept even when empty, so a missing set costs one look and one log line.
        auto set = std::make_unique<Set>();
        const auto file = files_.find(prefix);
        const nlohmann::json doc = file != files_.end() && !root_.empty()
                                       ? ReadSet(root_ / file->second, prefix, keep_)
                                       : nlohmann::json();
        if (doc.is_object() && doc.contains("icons") && doc["icons"].is_object()) {
            set->aliases = doc.value("aliases", nlohmann::json::object());
            if (keep_.empty()) {
                set->icons = doc["icons"];
            } else {
                set->icons = nlohmann::json::object();
                const std::string own = prefix + ':';
                for (auto want = keep_.lower_bound(own); want != keep_.end() && want->starts_with(own);
                     ++want) {
                    std::string name = want->substr(own.size());
                    // Aliases are resolved while loading, and the icon is stored under the name
                    // the rule uses: if "a" leads to "b", the body of "b" is kept as "a". That is
                    // why the aliases can be dropped afterwards.
                    for (int hop = 0; hop < 4 && !doc["icons"].contains(name); ++hop) {
                        auto alias = set->aliases.find(name);
                        if (alias == set->aliases.end() || !alias->is_object()) break;
                        name = alias->value("parent", "");
                    }
                    if (doc["icons"].contains(name))
                        set->icons[want->substr(own.size())] = doc["icons"][name];
                }
                set->aliases = nlohmann::json::object();
            }
            set->width = doc.value("width", 16);
            set->height = doc.value("height", 16);
        } else {
            engine::log::Info(
                "art: icon set '{}' is not installed under '{}'; its sprites are drawn without icons", prefix,
                root_.string());
        }
        // Stored on failure as well, so the next request finds the empty set and does not reach
        // the file again.
        it = loaded_.emplace(prefix, std::move(set)).first;
    }
    const Set& set = *it->second;
    // An alias names its parent icon; a few hops at most, so a loop in a broken file ends.
    for (int hop = 0; hop < 4 && !set.icons.contains(name) && set.aliases.is_object(); ++hop) {
        auto alias = set.aliases.find(name);
        if (alias == set.aliases.end() || !alias->is_object()) break;
        name = alias->value("parent", "");
    }
    auto icon = set.icons.find(name);
    if (icon == set.icons.end() || !icon->is_object() || !icon->contains("body")) return std::nullopt;
    // The icon's own size wins over the set's, and the result serves as both viewBox and size.
    const int w = icon->value("width", set.width), h = icon->value("height", set.height);
    std::string body = icon->value("body", "");
    const std::string colour = Hex(ink);
    // 12 is the length of "currentColor". The replacement, such as "#ff8000", never contains that
    // word, so searching again from the same place moves on and ends.
    for (size_t at = body.find("currentColor"); at != std::string::npos; at = body.find("currentColor", at))
        body.replace(at, 12, colour);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + ' ' +
           std::to_string(h) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\">" + body + "</svg>";
}

SpriteArt ArtFor(const ArtRule& rule, std::string_view name, IconLibrary* icons,
                 const std::string& textFont) {
    // Cards, chips, close buttons and panels keep what their names already say (rank and suit, the
    // chip's value, the colour word).
    SpriteArt art = ClassifySprite(name);
    using Kind = SpriteArt::Kind;
    switch (rule.draw) {
        case ArtRule::Draw::Card:
            // Returns before the colours, words and icons below, so a card rule sets nothing but
            // the kind. A name not recognised as a card face becomes a back.
            if (art.kind != Kind::CardFace) art.kind = Kind::CardBack;
            return art;
        case ArtRule::Draw::Chip:
            art.kind = Kind::Chip;
            break;
        case ArtRule::Draw::Close:
            art.kind = Kind::Close;
            break;
        case ArtRule::Draw::Panel:
            art.kind = Kind::Panel;
            break;
        case ArtRule::Draw::Button:
            art.kind = Kind::Button;
            break;
        case ArtRule::Draw::Icon:
            art.kind = Kind::Icon;
            break;
        case ArtRule::Draw::Felt:
            art.kind = Kind::Felt;
            break;
        case ArtRule::Draw::Door:
            art.kind = Kind::Door;
            break;
        case ArtRule::Draw::Dice:
            art.kind = Kind::Dice;
            break;
        case ArtRule::Draw::Coin:
            art.kind = Kind::Coin;
            break;
        case ArtRule::Draw::Bowl:
            art.kind = Kind::Bowl;
            break;
        case ArtRule::Draw::Mark:
            art.kind = Kind::Mark;
            break;
        case ArtRule::Draw::Seat:
            art.kind = Kind::Seat;
            break;
        case ArtRule::Draw::Badge:
            art.kind = Kind::Badge;
            break;
        case ArtRule::Draw::None:
            art.kind = Kind::Other;
            // Zero alpha makes the base colour fully transparent, and the early return keeps the
            // rule's colours and words from undoing it.
            art.color.a = 0;
            return art;
    }
    // Colours the rule leaves out keep the values from ClassifySprite. The ink has to be settled
    // here, before the icons below are coloured with it.
    if (rule.fill) art.color = *rule.fill;
    if (rule.ink) art.ink = *rule.ink;
    if (rule.rim) art.rim = *rule.rim;
    art.back = rule.back;
    // A localization key wins over the literal when a rule has both.
    std::string words = !rule.text.empty() ? ui::Localization::Get(rule.text) : rule.literal;
    if (words == "#") {
        // The number the name ends with: a level badge "LevelTB12" shows 12.
        size_t digits = name.size();
        while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
        words = std::string(name.substr(digits));
    }
    // A chip's words go into its label unfiltered, while other kinds get filtered text. Empty
    // words leave what ClassifySprite found.
    if (art.kind == Kind::Chip) {
        if (!words.empty()) art.label = words;
    } else if (!words.empty()) {
        art.text = ui::DisplayText(words, textFont);
    }
    if (!rule.sub.empty()) art.sub = ui::DisplayText(rule.sub, textFont);
    art.pips = rule.pips;
    if (art.pips == 0) {
        // "xucxac3", "dice_5": the face is the name's last digit.
        for (auto it = name.rbegin(); it != name.rend(); ++it) {
            if (*it >= '1' && *it <= '6') {
                art.pips = *it - '0';
                break;
            }
            // The last digit decides even when it is no die face: "dice_10" stops at 0 and leaves
            // pips at 0 instead of going on to the 1.
            if (*it >= '0' && *it <= '9') break;
        }
    }
    // A missing icon leaves an empty string, which the overload with an owner takes as its cue to
    // draw initials.
    if (icons && !rule.icon.empty()) art.iconSvg = icons->Svg(rule.icon, art.ink).value_or("");
    if (icons && !rule.icon2.empty()) art.iconSvg2 = icons->Svg(rule.icon2, art.ink).value_or("");
    return art;
}

SpriteArt ArtFor(const ArtRule& rule, std::string_view name, IconLibrary* icons, const std::string& textFont,
                 std::string_view owner) {
    SpriteArt art = ArtFor(rule, name, icons, textFont);
    // The rule must ask for initials, somebody must own the picture, and no first icon may have
    // been found; otherwise the plain result stands.
    if (!rule.initials || owner.empty() || !art.iconSvg.empty()) return art;
    const std::string initials = Initials(owner);
    if (initials.empty()) return art;
    // From here the initials replace the rule's words, and the colours below replace its fill and
    // ink; kind, rim and the smaller line stay.
    art.text = ui::DisplayText(initials, textFont);
    // Darker than the name's own colour, so white initials read on it.
    const engine::Color hue = ColourFromName(owner);
    art.color = {hue.r * 0.7f, hue.g * 0.7f, hue.b * 0.7f, 1};
    art.ink = {1, 1, 1, 1};
    return art;
}

std::string Initials(std::string_view name) {
    // The whole UTF-8 character that starts at `at`.
    auto letterAt = [&](size_t at) {
        // UTF-8 continuation bytes have the top bits 10, so the end moves past them to the next
        // character. Cutting at one byte would split a letter such as "Đ", which takes two.
        size_t end = at + 1;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
        std::string letter(name.substr(at, end - at));
        // Only a to z are raised, by the ASCII distance of 32 ('g' 103 to 'G' 71); longer
        // characters are returned unchanged.
        if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z')
            letter[0] = static_cast<char>(letter[0] - 32);
        return letter;
    };
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::vector<size_t> starts;
    for (size_t i = 0; i < name.size(); ++i) {
        // A word starts at a character that follows a space or opens the name. Runs of spaces add
        // no extra words, and a stray continuation byte is not taken as a start.
        if (!space(name[i]) && (i == 0 || space(name[i - 1])) &&
            (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    if (starts.empty()) return "";
    std::string out = letterAt(starts.front());
    // Middle words are skipped, and a single word gives one letter, not the same one twice.
    if (starts.size() > 1) out += letterAt(starts.back());
    return out;
}

std::filesystem::path DefaultIconDir() {
    // A variable that is set but empty counts as unset. If the build names no folder either, the
    // path is empty, and IconLibrary::Svg then reads no set file.
    if (const char* env = std::getenv("HALL_ART_DIR"); env && *env) return env;
#ifdef HALL_ART_DIR
    return HALL_ART_DIR;
#else
    return {};
#endif
}

}  // namespace render
