// Text tools for Myanmar-capable labels and the sealed localization table.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

class ToolReplaceFont {
  public:
    static constexpr const char* kLocalizationResource = "LocalizationAsset";

    // Server texts shown in Myanmar-capable labels pass through here; the font draws them as they are.
    static std::string replaceFontString(const std::string& text) { return text; }
    // Decrypts the sealed built-in table and loads it, replacing the table; false when it is missing or
    // cannot be read.
    static bool ReplaceFontLocalization();
    // Loads plain CSV bytes (a downloaded table), replacing the table; the built-in table, when there is
    // one, gives the texts it lacks.
    static bool ReplaceFontLocalization(std::string_view csv);

    // The sealed built-in table: "lang/LocalizationAsset.bytes" of the asset folder when it holds one (a
    // packaged client), else the fallback, which is the copy the build seals from the table in the
    // repository. Empty when there is neither.
    static std::filesystem::path BuiltInTableFile();
    // Replaces the fallback (an empty path: none); tests use it to run without a built-in table.
    static void SetBuiltInTableFallback(std::filesystem::path file);
    static const std::filesystem::path& BuildsTableFile();
};

}  // namespace core
