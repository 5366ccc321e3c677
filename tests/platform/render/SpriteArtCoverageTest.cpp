// Every sprite name the screens use has art in assets/art/sprites.json: the names of the interface files,
// the names the code writes as literals, the lobby's game icons; and every icon the table names exists in
// the installed icon sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "platform/render/ArtTable.h"
#include "support/ShippedArt.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every value of a sprite-naming key anywhere in a JSON tree.
void CollectSprites(const nlohmann::json& j, const fs::path& file, std::map<std::string, std::string>& out) {
    static const std::set<std::string> kKeys{"spriteName", "normalSprite", "hoverSprite", "pressedSprite",
                                             "disabledSprite"};
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (kKeys.count(key) && value.is_string() && !value.get<std::string>().empty())
                out.emplace(value.get<std::string>(), file.filename().string());
            CollectSprites(value, file, out);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) CollectSprites(value, file, out);
    }
}

// What stands between the brace just before `at` and its closing brace (the closing brace included).
std::string BracedFrom(const std::string& text, size_t at) {
    int depth = 1;
    const size_t start = at;
    while (at < text.size() && depth > 0) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}') --depth;
        ++at;
    }
    return text.substr(start, at - start);
}

// The bodies of functions whose name says they give a sprite name ("DoorSpriteName", "GetDoorSpriteName"),
// and of those named in `called` (what a SetSpriteName call hands over: "RowSprite(row)"), by the
// function's name.
std::vector<std::pair<std::string, std::string>> SpriteFunctionBodies(const std::string& text,
                                                                      const std::set<std::string>& called) {
    std::vector<std::pair<std::string, std::string>> bodies;
    std::string names = R"(\w*SpriteName\w*)";
    for (const std::string& function : called) names += "|" + function;
    const std::regex header(R"(\b()" + names + R"()\s*\([^;{)]*\)\s*(const\s*)?\{)");
    for (auto h = std::sregex_iterator(text.begin(), text.end(), header); h != std::sregex_iterator(); ++h) {
        bodies.emplace_back((*h)[1], BracedFrom(text, static_cast<size_t>(h->position() + h->length())));
    }
    return bodies;
}

// The text without its line comments, which may hold braces and semicolons of their own; string literals
// stay whole ("http://...").
std::string WithoutLineComments(const std::string& text) {
    static const std::regex comment(R"re(("(?:[^"\\\n]|\\.)*")|//[^\n]*)re");
    return std::regex_replace(text, comment, "$1");
}

// Row types of the code's tables of looks: a struct with a member named for a picture ("sprite",
// "icon"), by the struct's name, with that member's place in a row.
std::map<std::string, size_t> LookTypes(const std::vector<std::string>& texts) {
    static const std::regex declared(R"(struct\s+(\w+)\s*\{([^{}]*)\};)");
    static const std::regex lastWord(R"((\w+)\s*$)");
    static const std::regex picture(R"(^(sprite|icon)(Name)?$)");
    std::map<std::string, size_t> types;
    for (const std::string& text : texts) {
        for (auto d = std::sregex_iterator(text.begin(), text.end(), declared); d != std::sregex_iterator();
             ++d) {
            std::stringstream members((*d)[2].str());
            size_t place = 0;
            for (std::string member; std::getline(members, member, ';');) {
                std::smatch name;
                if (member.find('(') != std::string::npos || !std::regex_search(member, name, lastWord))
                    continue;
                if (std::regex_match(name[1].str(), picture)) {
                    types.emplace((*d)[1], place);
                    break;
                }
                ++place;
            }
        }
    }
    // A struct that holds rows of a look type (`std::array<CardSwapFace, 4> faces`) is one too: its
    // tables' innermost braces are those rows.
    const std::map<std::string, size_t> rowTypes = types;
    for (const std::string& text : texts) {
        for (auto d = std::sregex_iterator(text.begin(), text.end(), declared); d != std::sregex_iterator();
             ++d) {
            const std::string members = (*d)[2];
            for (const auto& [type, place] : rowTypes) {
                if (type != (*d)[1] && members.find(type) != std::string::npos &&
                    std::regex_search(members, std::regex("\\b" + type + "\\b")))
                    types.emplace((*d)[1], place);
            }
        }
    }
    return types;
}

// The arguments of the call whose opening parenthesis is just before `at`, split at its own commas.
std::vector<std::string> CallArguments(const std::string& text, size_t at) {
    std::vector<std::string> args(1);
    int depth = 1;
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '\\' && at + 1 < text.size()) {
                args.back() += text.substr(at++, 2);
                continue;
            }
            if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    return args;
}

// Functions that hand one of their parameters on to SetSpriteName ("SetSprite(node, name)",
// "CardSprite(name)", "DressChip(chip, sprite, depth)"), by name, with that parameter's place: a call of
// one names a sprite as a SetSpriteName call does.
std::map<std::string, size_t> SpriteHelpers(const std::vector<std::string>& texts) {
    static const std::regex header(R"(\b(\w+)\s*\(([^;{)]*)\)\s*(?:const\s*)?\{)");
    static const std::regex handed(R"(SetSpriteName\(\s*(\w+)\s*\))");
    static const std::regex lastWord(R"((\w+)\s*(?:=[^,]*)?$)");
    static const std::set<std::string> kKeywords{"if", "for", "while", "switch", "catch"};
    std::map<std::string, size_t> helpers;
    for (const std::string& text : texts) {
        // A helper's body calls SetSpriteName: a file without the call defines none.
        if (text.find("SetSpriteName(") == std::string::npos) continue;
        for (auto h = std::sregex_iterator(text.begin(), text.end(), header); h != std::sregex_iterator();
             ++h) {
            if (kKeywords.count((*h)[1])) continue;
            std::vector<std::string> params;
            std::stringstream list((*h)[2].str());
            for (std::string param; std::getline(list, param, ',');) {
                std::smatch name;
                params.push_back(std::regex_search(param, name, lastWord) ? name[1].str() : "");
            }
            const std::string body = BracedFrom(text, static_cast<size_t>(h->position() + h->length()));
            for (auto c = std::sregex_iterator(body.begin(), body.end(), handed); c != std::sregex_iterator();
                 ++c) {
                const auto param = std::find(params.begin(), params.end(), (*c)[1].str());
                if (param != params.end())
                    helpers.emplace((*h)[1], static_cast<size_t>(param - params.begin()));
            }
        }
    }
    return helpers;
}

// The literals at the picture's place in each row of the tables of those types in `text`
// (`Look looks[] = {{"xo so", "ve"}, ...}`, `std::vector<ChipValue> values = {{500, "Chip1"}, ...}`).
std::vector<std::string> LookTableNames(const std::string& text, const std::map<std::string, size_t>& types) {
    static const std::regex row(R"(\{([^{}]*)\})");
    static const std::regex literalOnly(R"re(^\s*"([^"\\]*)"\s*$)re");
    // The patterns are made once for all files (making one costs more than a search with it).
    static std::map<std::string, std::regex> tables;
    std::vector<std::string> found;
    for (const auto& [type, place] : types) {
        if (text.find(type) == std::string::npos) continue;
        auto made = tables.find(type);
        if (made == tables.end())
            made = tables
                       .emplace(type, std::regex("(?:\\b" + type + "|<\\s*" + type +
                                                 "\\s*>)\\s+\\w+\\s*(?:\\[\\s*\\w*\\s*\\])?\\s*=?\\s*\\{"))
                       .first;
        const std::regex& table = made->second;
        for (auto t = std::sregex_iterator(text.begin(), text.end(), table); t != std::sregex_iterator();
             ++t) {
            const std::string rows = BracedFrom(text, static_cast<size_t>(t->position() + t->length()));
            for (auto r = std::sregex_iterator(rows.begin(), rows.end(), row); r != std::sregex_iterator();
                 ++r) {
                std::stringstream fields((*r)[1].str());
                std::vector<std::string> cells;
                for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
                std::smatch name;
                if (place < cells.size() && std::regex_match(cells[place], name, literalOnly))
                    found.push_back(name[1]);
            }
        }
    }
    return found;
}

// The literals of the code's named constants ("kWinPlate", "kJackpotEmblems"), a single name or a list of
// them, by the constant's name: a call that hands a constant over names what it holds.
std::map<std::string, std::vector<std::string>> Constants(const std::vector<std::string>& texts) {
    static const std::regex defined(
        R"re(\b(k[A-Z]\w*)\s*(?:\[[^\]]*\])?\s*(?:=\s*)?(?:\{([^{}]*)\}|"([^"\\]*)"))re");
    static const std::regex quoted(R"re("([^"\\]*)")re");
    std::map<std::string, std::vector<std::string>> constants;
    for (const std::string& text : texts) {
        for (auto d = std::sregex_iterator(text.begin(), text.end(), defined); d != std::sregex_iterator();
             ++d) {
            auto& values = constants[(*d)[1]];
            if ((*d)[3].matched) values.push_back((*d)[3]);
            const std::string list = (*d)[2];
            for (auto q = std::sregex_iterator(list.begin(), list.end(), quoted); q != std::sregex_iterator();
                 ++q)
                values.push_back((*q)[1]);
        }
    }
    return constants;
}

// Sprite names used by the screens, each with where it was found.
std::map<std::string, std::string> UsedNames() {
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::AssetFolder() / "ui")) {
        if (entry.path().extension() != ".json") continue;
        CollectSprites(nlohmann::json::parse(Read(entry.path()), nullptr, false), entry.path(), names);
    }
    // Literals handed to SetSpriteName: "a", cond ? "a" : "b"; a literal followed by `+` is a prefix
    // that a number completes ("Level" + level), checked with 1; one after a `+` is a suffix, skipped. A
    // prefix followed by a sprite-name function ("bg_" + GetDoorSpriteName(door)) is completed by each
    // name that function of the same file returns.
    const std::regex call(R"(SetSpriteName\(([^;]*)\);)");
    const std::regex literal(R"re((\+\s*)?"([^"\\]*)"(\s*\+)?)re");
    const std::regex returned(R"(return\s+([^;]*);)");
    const std::regex nameTable(R"(\b(?:\w*(?:Pictures?|Sprites)|kSlot\w*)\s*(?:=\s*)?\{([^}]*)\})");
    const std::regex pushed(R"(\w*Sprites\.push_back\(([^;]*)\);)");
    const std::regex composed(R"re("([^"\\\n]{0,64})"\s*\+\s*(\w*SpriteName\w*)\s*\()re");
    const std::regex composedTail(R"(^\s*\w*SpriteName\w*\s*\()");
    // The lobby's icons are the game ids' names.
    const std::regex gameId(R"re("(G[A-Z]\w+)")re");
    // The game's own code, headers too for the row types of its tables of looks.
    std::vector<std::pair<fs::path, std::string>> sources;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(HALL_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        if (entry.path().string().find("/platform/") != std::string::npos) continue;
        sources.emplace_back(entry.path(), Read(entry.path()));
    }
    std::vector<std::string> uncommented;
    for (const auto& source : sources) uncommented.push_back(WithoutLineComments(source.second));
    const auto lookTypes = LookTypes(uncommented);
    const auto constants = Constants(uncommented);
    const auto helpers = SpriteHelpers(uncommented);
    std::map<std::string, std::regex> helperUses;
    for (const auto& [helper, place] : helpers)
        helperUses.emplace(helper, std::regex("(?:^|[^\\w])" + helper + "\\s*\\("));
    const std::regex constantUse(R"(\b(k[A-Z]\w*)\b)");
    // A function called by name, not a member of something else ("RowSprite(row)", not "a.size()").
    const std::regex functionCall(R"((?:^|[^\w.>:])([A-Z]\w*)\s*\()");
    for (size_t i = 0; i < sources.size(); ++i) {
        const auto& [path, text] = sources[i];
        if (path.extension() != ".cpp") continue;
        const std::string where = path.filename().string();
        // Each pattern below holds a word of its own: a file without the word is not searched with it.
        const auto holds = [&t = text](const char* word) { return t.find(word) != std::string::npos; };
        for (const std::string& name : LookTableNames(uncommented[i], lookTypes)) names.emplace(name, where);
        // What SetSpriteName and the helpers that pass a name on to it are handed.
        std::vector<std::string> handed;
        if (holds("SetSpriteName("))
            for (auto c = std::sregex_iterator(text.begin(), text.end(), call); c != std::sregex_iterator();
                 ++c)
                handed.push_back((*c)[1]);
        for (const auto& [helper, place] : helpers) {
            if (uncommented[i].find(helper) == std::string::npos) continue;
            const std::regex& use = helperUses.at(helper);
            for (auto u = std::sregex_iterator(uncommented[i].begin(), uncommented[i].end(), use);
                 u != std::sregex_iterator(); ++u) {
                const auto args =
                    CallArguments(uncommented[i], static_cast<size_t>(u->position() + u->length()));
                if (place < args.size()) handed.push_back(args[place]);
            }
        }
        std::set<std::string> called;
        for (const std::string& args : handed) {
            for (auto f = std::sregex_iterator(args.begin(), args.end(), functionCall);
                 f != std::sregex_iterator(); ++f)
                called.insert((*f)[1]);
            for (auto k = std::sregex_iterator(args.begin(), args.end(), constantUse);
                 k != std::sregex_iterator(); ++k) {
                if (const auto held = constants.find((*k)[1]); held != constants.end())
                    for (const std::string& name : held->second) names.emplace(name, where);
            }
            for (auto l = std::sregex_iterator(args.begin(), args.end(), literal);
                 l != std::sregex_iterator(); ++l) {
                std::string name = (*l)[2];
                if (name.empty() || (*l)[1].matched) continue;
                if ((*l)[3].matched) {
                    if (std::regex_search(l->suffix().first, args.cend(), composedTail)) continue;
                    name += "1";
                }
                names.emplace(name, where);
            }
        }
        std::map<std::string, std::set<std::string>> returnedBy;
        const bool namesSprites = holds("SpriteName");
        for (const auto& [function, body] : namesSprites || !called.empty()
                                                ? SpriteFunctionBodies(text, called)
                                                : std::vector<std::pair<std::string, std::string>>{}) {
            for (auto r = std::sregex_iterator(body.begin(), body.end(), returned);
                 r != std::sregex_iterator(); ++r) {
                const std::string value = (*r)[1];
                for (auto l = std::sregex_iterator(value.begin(), value.end(), literal);
                     l != std::sregex_iterator(); ++l) {
                    const std::string name = (*l)[2];
                    if (name.empty() || (*l)[1].matched) continue;
                    if ((*l)[3].matched && std::regex_search(l->suffix().first, value.cend(), composedTail))
                        continue;
                    names.emplace(name + ((*l)[3].matched ? "1" : ""), where);
                    if (!(*l)[3].matched) returnedBy[function].insert(name);
                }
            }
        }
        if (namesSprites) {
            for (auto c = std::sregex_iterator(text.begin(), text.end(), composed);
                 c != std::sregex_iterator(); ++c) {
                for (const std::string& name : returnedBy[(*c)[2]])
                    names.emplace((*c)[1].str() + name, where);
            }
        }
        // Tables of names: the slots' symbols ("kSlotHoaQua"), a table's chip faces ("chipSprites"), a
        // history's pictures ("kPictures").
        const bool tables = holds("Picture") || holds("Sprites") || holds("kSlot");
        for (const std::regex* list : {&nameTable, &pushed}) {
            if (!tables || (list == &pushed && !holds("Sprites.push_back("))) continue;
            for (auto t = std::sregex_iterator(text.begin(), text.end(), *list); t != std::sregex_iterator();
                 ++t) {
                const std::string items = (*t)[1];
                for (auto l = std::sregex_iterator(items.begin(), items.end(), literal);
                     l != std::sregex_iterator(); ++l) {
                    const std::string name = (*l)[2];
                    if (!name.empty() && !(*l)[1].matched)
                        names.emplace(name + ((*l)[3].matched ? "1" : ""), where);
                }
            }
        }
        if (path.filename() == "EnumGameId.cpp") {
            for (auto g = std::sregex_iterator(text.begin(), text.end(), gameId); g != std::sregex_iterator();
                 ++g)
                names.emplace((*g)[1], where);
        }
    }
    return names;
}

TEST(SpriteArtCoverage, EveryUsedSpriteNameHasArt) {
    const render::ArtTable table = testing_support::ShippedArtTable();
    ASSERT_FALSE(table.Empty()) << "assets/art/sprites.json is missing or unreadable";
    const auto names = UsedNames();
    // The gathering itself must work, or the test passes on nothing.
    ASSERT_GT(names.size(), 500u);
    for (const char* known : {"cua_chan", "bg_table", "btn_ngoixuong", "icon_xu2", "iconkqXiu", "GPoker",
                              "Level1", "bg_Huou", "xo so", "hu-do", "chanh", "icon_SuPhu"})
        EXPECT_TRUE(names.count(known)) << known << " was not gathered";
    std::vector<std::string> missing;
    for (const auto& [name, where] : names) {
        if (!table.Find(name)) missing.push_back(name + " (" + where + ")");
    }
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " sprite names have no art:" << list;
}

// The sprite names a layout tints with a colour of its own ("color" other than white): the tint is their
// look.
std::set<std::string> TintedInLayouts() {
    std::set<std::string> tinted;
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.value("type", "") == "Sprite" && j.contains("spriteName") && j.contains("color")) {
                std::string colour = j.value("color", "");
                for (char& c : colour) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (colour != "FFFFFF" && colour != "FFFFFFFF") tinted.insert(j.value("spriteName", ""));
            }
            for (const auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (const auto& value : j) walk(value);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::AssetFolder() / "ui"))
        if (entry.path().extension() == ".json")
            walk(nlohmann::json::parse(Read(entry.path()), nullptr, false));
    return tinted;
}

// A name whose only art is a colourless panel rule is drawn as a box in a colour made from its name, which
// tells a player nothing: every panel name has a look (a rule with a fill, or a tint in its layout).
TEST(SpriteArtCoverage, PanelNamesHaveALookOfTheirOwnRatherThanAColourFromTheirName) {
    const render::ArtTable table = testing_support::ShippedArtTable();
    ASSERT_FALSE(table.Empty());
    const auto tinted = TintedInLayouts();
    ASSERT_TRUE(tinted.count("bg_DangKy")) << "the tints were not gathered";
    std::vector<std::string> plain;
    for (const auto& [name, where] : UsedNames()) {
        const render::ArtRule* rule = table.Find(name);
        if (rule && rule->draw == render::ArtRule::Draw::Panel && !rule->fill && !tinted.count(name))
            plain.push_back(name + " (" + where + ")");
    }
    for (const char* looked :
         {"nen_pot", "nen_kq", "chat_bubble", "bg_red_dot", "bg-item-xephang", "bg_input"})
        EXPECT_FALSE(
            std::any_of(plain.begin(), plain.end(),
                        [&](const std::string& p) { return p.starts_with(std::string(looked) + " "); }))
            << looked << " is drawn as a box again";
    std::string list;
    for (const auto& p : plain) list += "\n  " + p;
    EXPECT_TRUE(plain.empty()) << "sprite names drawn as plain boxes:" << list;
}

// The avatar picker offers the built-in pictures 0 to 8: each is a picture of its own in a seat's frame, and
// any other number is a frame for its owner's initials.
TEST(SpriteArtCoverage, TheBuiltInAvatarsAreNinePicturesOfTheirOwn) {
    const render::ArtTable table = testing_support::ShippedArtTable();
    ASSERT_FALSE(table.Empty());
    std::set<std::string> icons;
    for (int i = 0; i <= 8; ++i) {
        const std::string name = "Avatar/ava" + std::to_string(i);
        SCOPED_TRACE(name);
        const render::ArtRule* rule = table.Find(name);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->draw, render::ArtRule::Draw::Seat);
        EXPECT_FALSE(rule->icon.empty());
        EXPECT_TRUE(icons.insert(rule->icon).second) << rule->icon << " is another avatar's picture";
        EXPECT_TRUE(rule->initials) << "without the icon sets the picture has no stand-in";
    }
    const render::ArtRule* other = table.Find("Avatar/ava42");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->draw, render::ArtRule::Draw::Seat);
    EXPECT_TRUE(other->icon.empty()) << "a number without a picture looks like one that has it";
    EXPECT_TRUE(other->initials);
}

TEST(SpriteArtCoverage, EveryIconTheTableNamesIsInItsSet) {
    const fs::path iconDir = render::DefaultIconDir();
    const std::string json = Read(testing_support::ShippedArtFile());
    const auto doc = nlohmann::json::parse(json);
    std::map<std::string, nlohmann::json> sets;
    for (const auto& [prefix, file] : doc.at("iconSets").items()) {
        const fs::path path = iconDir / file.get<std::string>();
        if (iconDir.empty() || !fs::exists(path)) GTEST_SKIP() << "icon sets not installed (" << path << ")";
        sets[prefix] = nlohmann::json::parse(Read(path));
    }
    std::vector<nlohmann::json> rules;
    for (const auto& [name, rule] : doc.at("sprites").items()) rules.push_back(rule);
    for (const auto& rule : doc.at("families")) rules.push_back(rule);
    for (const auto& rule : rules) {
        const std::string icon = rule.value("icon", "");
        if (icon.empty()) continue;
        const auto colon = icon.find(':');
        ASSERT_NE(colon, std::string::npos) << icon;
        const auto& set = sets.at(icon.substr(0, colon));
        const std::string name = icon.substr(colon + 1);
        EXPECT_TRUE(set["icons"].contains(name) ||
                    set.value("aliases", nlohmann::json::object()).contains(name))
            << icon << " is not in its set";
    }
}

}  // namespace
