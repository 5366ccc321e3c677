// Text tools for Myanmar-capable labels and the sealed localization table.
#pragma once

#include <string>
#include <string_view>

namespace core {

class ToolReplaceFont {
  public:
    static constexpr const char* kLocalizationResource = "LocalizationAsset";

    // Server texts shown in Myanmar-capable labels pass through here; the font draws them as they are.
    static std::string replaceFontString(const std::string& text) { return text; }
    // Decrypts the sealed table from the asset folder and loads it, replacing the table; false when it
    // is missing or cannot be read.
    static bool ReplaceFontLocalization();
    // Loads plain CSV bytes, replacing the table.
    static bool ReplaceFontLocalization(std::string_view csv);
};

}  // namespace core
