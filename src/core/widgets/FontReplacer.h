// Gives every label under an object the Myanmar-capable font, except labels drawn from a bitmap atlas.
#pragma once

#include <optional>
#include <string>

namespace core {

class FontReplacer {
  public:
    static constexpr const char* kFontResource = "Zawgyi-One_V3.1";

    // Returns how many labels took the font (0 when the font is missing or the object is not there).
    static int replaceAllFonts(const std::string& objectName);
    // The font resource's name when the asset folder holds it.
    static std::optional<std::string> replaceFontUILabel();
};

}  // namespace core
