// Label text of gold amounts and player names, and the checks of the account and profile forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Math.h"

namespace core {

// The outcome of a form check. A refusal names the localization key of its toast and how long the toast
// stays; the form shows it (Tool::SetMessage of the localized key) and keeps itself open.
struct CheckResult {
    bool ok = true;
    std::string key;
    float seconds = 0;

    explicit operator bool() const { return ok; }
    static CheckResult Accept() { return {}; }
    static CheckResult Refuse(std::string key, float seconds) { return {false, std::move(key), seconds}; }
};

class ToolFormat {
  public:
    // The server's e-mail pattern as published. IsEmail matches the same addresses with a form of it that
    // cannot backtrack, and refuses anything longer than kMaxEmailLength UTF-16 units before matching.
    static constexpr std::string_view MatchEmailPattern =
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

    // Gold is never shown with a sign: zero and negative amounts all read "0".
    static std::string Format_Money(int64_t amount);     // 1,234,567
    static std::string Format_MoneyKMB(int64_t amount);  // full below a million, then K, M, B
    // The KMB form of any unsigned amount, as the size of a loss (0 is "0").
    static std::string Format_MagnitudeKMB(uint64_t magnitude);
    // The size of an amount, exact for every int64 (the smallest included).
    static uint64_t Magnitude(int64_t amount);
    static std::string Format_MoneyBMK(int64_t amount);  // 0.###K from a thousand, then as KMB
    // The localized unit a count is shown with: the key's text ("tickets"), and for exactly one the text of
    // "<key>_1" ("ticket") when the table has that row, so a reward of one never reads "+1 tickets".
    static std::string CountUnit(const std::string& key, int64_t count);

    // The text spelled in the glyph names of the coloured bitmap number fonts: each character followed by
    // "vang" (yellow), "den" (black) or "xanh" (green); any other colour gives the empty text.
    static std::string SetTextFontBitmap(std::string_view text, const engine::Color& color);

    // Lengths count UTF-16 units; a length below 1 counts as 1.
    static std::string ShowUserName(std::string_view name, int maxLength);       // cut with ".."
    static std::string FormatNameInTable(std::string_view name, int maxLength);  // cut with "..."
    static std::string NameWinJackpot(std::string_view name, int width);         // cut, or padded on the left

    // Each check stops at its first failing rule. An empty text stands for an absent one.
    static CheckResult ValidateUsername(std::string_view text);
    static CheckResult ValidatePassword(std::string_view text);
    static CheckResult ValidatePhoneNumber(std::string_view text);
    // The password change form: the three fields filled, the new password 6 to 20 characters without
    // white space, and typed the same twice (the first failure, in that order).
    static CheckResult ValidatePasswordChange(std::string_view oldPassword, std::string_view newPassword,
                                              std::string_view repeated);
    static constexpr size_t kMaxEmailLength = 254;
    static CheckResult IsEmail(std::string_view text);
    // The display-name form's check; `lastUsername` is the stored "Username" of the last account used here.
    static CheckResult ValidateName(std::string_view text, std::string_view lastUsername);

    // Scratch-card codes and serials: word characters only, of the carrier's length.
    static CheckResult KiemTraMaNapMB(std::string_view text);
    static CheckResult KiemTraSerriVt(std::string_view text);
    static CheckResult KiemTraMaNapVt(std::string_view text);
    static CheckResult KiemTraSerriVN(std::string_view text);
    static CheckResult KiemTraMaNapVN(std::string_view text);
};

}  // namespace core
