// The table that says what draws each sprite that has no image file, and the icon sets its icons come from.
//
//   render::ArtTable table = render::ArtTable::LoadFile(assets / "art/sprites.json");
//   if (const render::ArtRule* rule = table.Find("cua_chan")) ...   // a door, its word and its odds
//
// A name is looked up exactly first, then against the families in the order the file lists them
// ("btn_*", "chip*", "*_bat"): one rule serves a whole family, so the table stays short. The table only
// says how a sprite looks; the drawing kinds themselves are generic and know no game.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/SpriteArt.h"

namespace render {

struct ArtRule {
    // None: the name stands for no picture at all (a hidden chip, an unticked mark).
    enum class Draw {
        Icon,
        Felt,
        Door,
        Dice,
        Coin,
        Bowl,
        Mark,
        Seat,
        Badge,
        Button,
        Card,
        Chip,
        Close,
        Panel,
        None
    };
    Draw draw = Draw::Icon;
    std::string icon;     // "set:name" of an icon set, empty for none
    std::string icon2;    // doors: a second icon beside the first (a door on two animals)
    std::string text;     // localization key of the words drawn
    std::string literal;  // words drawn as they are (numbers, odds, letters), when there is no key; "#" is
                          // the number the sprite's name ends with
    std::string sub;      // a second, smaller line (a door's odds)
    std::optional<engine::Color> fill, ink, rim;
    int pips = 0;  // dice: the face; 0 takes the last digit of the sprite's name
    // Icons: what stands behind the icon ("none", "disc", "round"); doors and badges ignore it.
    std::string back = "none";
    // A picture of someone (an avatar): where no icon is drawn (none named, or its set not installed), the
    // initials of whose picture it is, on a disc in a colour of that name.
    bool initials = false;
};

// Glob with '*' only, matched on the whole name ("btn_*", "*_bat", "cua_caothap_*").
bool GlobMatch(std::string_view pattern, std::string_view name);

class ArtTable {
  public:
    // Empty (every lookup misses) when the file is missing or unreadable; a broken entry is logged and
    // skipped, the rest still load.
    static ArtTable LoadFile(const std::filesystem::path& file);
    static ArtTable Parse(std::string_view json);

    const ArtRule* Find(std::string_view name) const;
    bool Empty() const { return exact_.empty() && families_.empty(); }
    // The font name labels are drawn in, for the display filter of drawn words.
    const std::string& TextFont() const { return textFont_; }
    // Icon set prefix -> its file, relative to the icon folder.
    const std::map<std::string, std::string>& IconSets() const { return iconSets_; }
    // Every "set:name" the rules draw.
    std::set<std::string> IconsUsed() const;

  private:
    std::map<std::string, ArtRule, std::less<>> exact_;
    std::vector<std::pair<std::string, ArtRule>> families_;
    std::map<std::string, std::string> iconSets_;
    std::string textFont_;
};

// Icons of openly licensed sets in the Iconify JSON form (one file per set, an SVG body per icon), read
// the first time one of the set's icons is needed and kept.
class IconLibrary {
  public:
    // `keep`: the only icons kept once a set is read ("set:name"); empty keeps the whole set. A set's file
    // holds thousands of icons, and a client draws a few dozen.
    IconLibrary(std::filesystem::path root, std::map<std::string, std::string> sets,
                std::set<std::string> keep = {});
    ~IconLibrary();
    // A whole SVG document for "set:name", with `currentColor` in `ink`; nullopt when the set or the icon
    // is missing (logged once per set).
    std::optional<std::string> Svg(std::string_view reference, const engine::Color& ink);

  private:
    struct Set;
    std::filesystem::path root_;
    std::map<std::string, std::string> files_;
    std::set<std::string> keep_;
    std::map<std::string, std::unique_ptr<Set>, std::less<>> loaded_;
};

// What the rule draws for this sprite: its words in the player's language (through the display filter of
// `textFont`), its icon from the library (none when `icons` is null or lacks it), its colours.
SpriteArt ArtFor(const ArtRule& rule, std::string_view name, IconLibrary* icons, const std::string& textFont);
// The same for a picture of `owner` (a player's name, empty for nobody's): a rule with initials and no icon
// drawn shows the owner's initials on a disc in a colour of the name.
SpriteArt ArtFor(const ArtRule& rule, std::string_view name, IconLibrary* icons, const std::string& textFont,
                 std::string_view owner);

// The initials of a name: the first letter of its first and of its last word, upper case ("Tun Aung" is
// "TA", "guest1001" is "G"); a letter is a whole character, so a Myanmar or Vietnamese name keeps its own.
std::string Initials(std::string_view name);

// Where the icon sets are installed: $HALL_ART_DIR, else the folder the build was told of, else none.
std::filesystem::path DefaultIconDir();

}  // namespace render
