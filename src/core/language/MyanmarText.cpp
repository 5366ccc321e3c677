// The Zawgyi conversion, through ICU, with a small cache: labels ask for their text every frame.
#include "core/language/MyanmarText.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <unordered_map>

#include "core/app/InfoMain.h"
#include "core/widgets/FontReplacer.h"
#include "platform/engine/Log.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {

icu::Transliterator* Transform() {
    static std::unique_ptr<icu::Transliterator> transform = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("Zawgyi-my", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !t) {
            engine::log::Error(
                "Myanmar text: ICU has no \"Zawgyi-my\" transform ({}); Zawgyi text is drawn as it is",
                u_errorName(status));
            t.reset();
        }
        return t;
    }();
    return transform.get();
}

// Bounded: a busy screen holds a few hundred texts, and a changing counter must not grow it for ever.
constexpr size_t kCacheLimit = 512;

}  // namespace

bool MyanmarText::HasMyanmar(std::string_view utf8) {
    // U+1000..U+109F is E1 80 80 .. E1 82 9F in UTF-8.
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        if (static_cast<unsigned char>(utf8[i]) != 0xE1) continue;
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if (next >= 0x80 && next <= 0x82) return true;
    }
    return false;
}

std::string MyanmarText::ZawgyiToUnicode(std::string_view utf8) {
    if (!HasMyanmar(utf8)) return std::string(utf8);
    static std::unordered_map<std::string, std::string> cache;
    if (auto hit = cache.find(std::string(utf8)); hit != cache.end()) return hit->second;
    icu::Transliterator* transform = Transform();
    if (!transform) return std::string(utf8);
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    transform->transliterate(text);
    std::string out;
    text.toUTF8String(out);
    if (cache.size() >= kCacheLimit) cache.clear();
    cache.emplace(std::string(utf8), out);
    return out;
}

namespace {

bool IsMyanmarAt(std::string_view utf8, size_t i) {
    return i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i]) == 0xE1 &&
           static_cast<unsigned char>(utf8[i + 1]) >= 0x80 && static_cast<unsigned char>(utf8[i + 1]) <= 0x82;
}

}  // namespace

std::string MyanmarText::ShownUnderZawgyi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        if (!IsMyanmarAt(utf8, i)) {
            out += utf8[i++];
            continue;
        }
        size_t end = i;
        while (IsMyanmarAt(utf8, end)) end += 3;
        const std::string_view word = utf8.substr(i, end - i);
        // The table is written in Unicode: converting its words as if they were Zawgyi would scramble
        // them (a medial or a vowel moves to the next consonant).
        if (ui::Localization::HoldsText(word)) {
            out += word;
        } else {
            out += ZawgyiToUnicode(word);
        }
        i = end;
    }
    return out;
}

void MyanmarText::InstallDisplayFilter() {
    ui::SetDisplayTextFilter(
        [](std::string_view text, const std::string& font) -> std::optional<std::string> {
            if (font != FontReplacer::kFontResource || InfoMain::ngonNgu != NgonNgu::TiengMyanmar)
                return std::nullopt;
            if (!HasMyanmar(text)) return std::nullopt;
            return ShownUnderZawgyi(text);
        },
        // What a label shows changes with the language code alone.
        [] { return static_cast<int64_t>(InfoMain::ngonNgu); });
}

}  // namespace core
