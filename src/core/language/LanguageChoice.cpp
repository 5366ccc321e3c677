/*
 * Turns the name of a chosen language into the player state's codes, the localization language,
 * the stored settings and a font pass. Choose runs that whole path. ShownNameOfStored goes the
 * other way, from a stored code back to an entry. Both Myanmar entries share one localization
 * language, so only the code tells them apart.
 */
#include "core/language/LanguageChoice.h"

#include <algorithm>
#include <cctype>

#include "core/widgets/FontReplacer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of UTF-8 text can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
    return Lower(a) == Lower(b);
}

}  // namespace

NgonNgu LanguageChoice::CodeOf(const std::string& shownName) {
    const std::string lower = Lower(shownName);
    if (lower == "myanmar (zawgyi)") return NgonNgu::TiengMyanmar;
    if (lower == "myanmar (unicode)") return NgonNgu::MyanmarUnicode;
    return NgonNgu::TiengAnh;
}

bool LanguageChoice::IsKnown(const std::string& shownName) {
    return std::any_of(kShownNames.begin(), kShownNames.end(),
                       [&](const char* name) { return SameIgnoringCase(shownName, name); });
}

// "myanmar (zawgyi)" gives "Myanmar", while "english" comes back as "english", its case unchanged.
std::string LanguageChoice::LocalizationLanguageOf(const std::string& shownName) {
    if (SameIgnoringCase(shownName, kMyanmarUnicode) || SameIgnoringCase(shownName, kMyanmarZawgyi))
        return kMyanmar;
    return shownName;
}

// Code 1, any other code and missing settings all end in `otherwise`, so the caller decides what
// they select.
std::string LanguageChoice::ShownNameOfStored(const std::string& otherwise) {
    const auto* settings = engine::Settings::Current();
    if (settings && settings->Has(kNgonNguKey)) {
        const int code = settings->GetInt(kNgonNguKey);
        if (code == static_cast<int>(NgonNgu::TiengMyanmar)) return kMyanmarZawgyi;
        if (code == static_cast<int>(NgonNgu::MyanmarUnicode)) return kMyanmarUnicode;
    }
    return otherwise;
}

std::string LanguageChoice::Choose(const std::string& shownName) {
    InfoMain::quocGia = QuocGia::Myanmar;
    // Set before SetLanguage re-texts the labels, because the Myanmar display filter reads this
    // code.
    InfoMain::ngonNgu = CodeOf(shownName);
    const std::string language = LocalizationLanguageOf(shownName);
    ui::Localization::SetLanguage(language);
    if (auto* settings = engine::Settings::Current()) {
        settings->SetInt(kNgonNguKey, static_cast<int>(InfoMain::ngonNgu));
        settings->SetInt(kQuocGiaKey, static_cast<int>(InfoMain::quocGia));
    } else {
        engine::log::Warn("language choice: no stored settings; the choice lasts for this run only");
    }
    GiveFont();
    return language;
}

void LanguageChoice::GiveFont() {
    FontReplacer::replaceAllFonts("UI Root Login");
    FontReplacer::replaceAllFonts("Global");
}

}  // namespace core
