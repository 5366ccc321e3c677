// The three languages the player can choose and what a choice does: the localization language, the codes
// kept in the player state and the stored settings, and the Myanmar-capable font on the login screen.
#pragma once

#include <array>
#include <string>

#include "core/app/InfoMain.h"

namespace core {

class LanguageChoice {
  public:
    static constexpr const char* kEnglish = "English";
    static constexpr const char* kMyanmarUnicode = "Myanmar (Unicode)";
    static constexpr const char* kMyanmarZawgyi = "Myanmar (Zawgyi)";
    // The localization language of both Myanmar entries.
    static constexpr const char* kMyanmar = "Myanmar";
    static constexpr std::array<const char*, 3> kShownNames = {kEnglish, kMyanmarUnicode, kMyanmarZawgyi};
    // Stored settings.
    static constexpr const char* kNgonNguKey = "NgonNgu";
    static constexpr const char* kQuocGiaKey = "QuocGia";

    // The code sent to the server for a shown name (any case): 1 English, 2 Zawgyi, 5 Unicode; any other
    // name is 1.
    static NgonNgu CodeOf(const std::string& shownName);
    static bool IsKnown(const std::string& shownName);
    // "Myanmar" for either Myanmar entry (any case), else the name itself.
    static std::string LocalizationLanguageOf(const std::string& shownName);
    // The entry a stored code selects: the Zawgyi entry for 2, the Unicode one for 5, else `otherwise`.
    static std::string ShownNameOfStored(const std::string& otherwise);

    // Everything a choice does but the widgets': QuocGia 2, NgonNgu by the name, the localization
    // language (which re-texts the labels), both codes stored, the font given to the login screen and
    // the global interface. Returns the localization language set.
    static std::string Choose(const std::string& shownName);
    // The font replacer on the objects a choice touches.
    static void GiveFont();
};

}  // namespace core
