// The localization table: texts by key for each language, loaded from CSV; labels bound to keys follow the
// language.
//
// CSV: the first row is "KEY" and the language names ("English", "Myanmar", "Vietnamese" ...); each further
// row a key and its texts. Fields may be quoted ("a, b", "say ""hi""", line breaks inside quotes); a
// literal "\n" in a text is a line break. A load replaces the whole table.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ui {

class Localization {
  public:
    // Replaces the table by this CSV. On a broken table (no "KEY" header, an unterminated quote) the old
    // table stays, and false is returned with a log line. The current language is kept when the new table
    // has it, otherwise it becomes the table's first language. Listeners run after a good load.
    // The first table of a run takes the language last set in an earlier run (kept in the stored
    // settings), so that a player's choice outlives the run as it would with the platform's own table.
    static bool LoadCsv(std::string_view csv);
    static bool LoadFile(const std::filesystem::path& file);
    // The texts a key gets when the table lacks it or has no text for it in the current language (a
    // downloaded table over the built-in one), by language name. Replaced by each call; a broken table is
    // refused (false, logged) and the old fallback stays. Labels are not re-texted: load it before the table.
    static bool LoadFallbackCsv(std::string_view csv);
    // True when the text is part of some text of the table or of its fallback, in any language.
    static bool HoldsText(std::string_view text);
    // The language names of a table without loading it; nullopt (logged) when LoadCsv would refuse it.
    static std::optional<std::vector<std::string>> ReadLanguages(std::string_view csv);
    // Empties the table and its fallback (the language name stays).
    static void Clear();
    // Empties the table and forgets the language, as at the start of a run.
    static void Forget();
    // Where SetLanguage keeps the language for the next run.
    static constexpr const char* kStoredLanguageKey = "localization.language";

    // The languages of the table, in column order.
    static const std::vector<std::string>& Languages();
    static bool HasLanguages() { return !Languages().empty(); }
    static const std::string& Language();
    // Sets the language by name and re-texts every bound label. A name the table does not have is kept
    // (and logged); texts then come from the table's first language. The name is stored for later runs.
    static void SetLanguage(const std::string& name);

    // The key's text in the current language. Without one, the fallback's text in that language, then the
    // table's first language, then the fallback's first. A key neither has gives the key itself, logged once.
    static std::string Get(const std::string& key);
    // True when the table or its fallback has a row for the key.
    static bool Exists(const std::string& key);

    // The text again in the current language. Each part of it that the table gave in language `from` (a
    // key's text, or a text Format made from one: the last few thousand are remembered) becomes the key's
    // text now, formatted from the same arguments, themselves translated the same way; the rest (names,
    // numbers, money) stays as it is. A part counts only where no letter runs into it on either side, so a
    // player's name that holds a table word keeps it. An empty `from` is the table's first language, the
    // language the templates are written in.
    static std::string Retranslate(std::string_view text, const std::string& from);

    // Runs after the language changed or a table was loaded. Returns an id for RemoveListener.
    static int AddListener(std::function<void()> listener);
    static void RemoveListener(int id);

    // "{0}", "{1}" ... replaced by the arguments, literally and in one pass (an argument that contains
    // "{1}" stays as it is). Anything else — "{", "{0", "{99}" past the arguments, "{-1}", "{x}",
    // "{0:N0}" — is left in the text unchanged. A pattern that is a key's text is remembered with the
    // arguments for Retranslate.
    static std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);
    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return FormatArgs(pattern, {ToText(args)...});
    }

  private:
    static std::string FormatOnly(std::string_view pattern, const std::vector<std::string>& args);
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return fmt::to_string(value);
        }
    }
};

}  // namespace ui
