// Myanmar text in the two encodings the players use: Zawgyi text is converted to Unicode before it is
// shaped, since the one Myanmar font the client draws with is a Unicode font.
#pragma once

#include <string>
#include <string_view>

namespace core {

class MyanmarText {
  public:
    // True when the text holds a character of the Myanmar block (U+1000 to U+109F).
    static bool HasMyanmar(std::string_view utf8);
    // The Unicode form of Zawgyi-encoded text (ICU's "Zawgyi-my" transform); text without Myanmar comes
    // back as it is, and so does everything when the transform is not available (logged once).
    static std::string ZawgyiToUnicode(std::string_view utf8);
    // What a text shows while Zawgyi is chosen: each Myanmar word converted, except the words of the
    // localization table, which is written in Unicode whichever encoding the player chose.
    static std::string ShownUnderZawgyi(std::string_view utf8);
    // Installs the labels' display filter: while the chosen language code is 2 (Myanmar, Zawgyi), a label
    // in the Myanmar-capable font shows its Myanmar text converted (ShownUnderZawgyi); with any other code as
    // it stands.
    static void InstallDisplayFilter();
};

}  // namespace core
