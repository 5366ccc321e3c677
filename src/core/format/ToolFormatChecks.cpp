// The form checks of ToolFormat. The patterns are the server's own, in a dialect where \w and \S are
// Unicode-aware and lengths count UTF-16 units, so they run on ICU rather than std::regex (bytes, ASCII).
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <string_view>

#include "core/format/ToolFormat.h"
#include "core/format/Utf16.h"
#include "platform/engine/Log.h"

namespace core {

namespace {

class Pattern {
  public:
    explicit Pattern(std::string_view source) {
        UErrorCode status = U_ZERO_ERROR;
        compiled_.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                                       source.data(), static_cast<int32_t>(source.size()))),
                                                   0, status));
        if (U_FAILURE(status)) {
            engine::log::Error("form check pattern does not compile ({}): {}", u_errorName(status), source);
            compiled_.reset();
        }
    }

    // The whole text must match; a pattern's "$" alone would also let a trailing line break through.
    bool Whole(std::string_view text) const {
        if (!compiled_) return false;
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString input =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
        std::unique_ptr<icu::RegexMatcher> matcher(compiled_->matcher(input, status));
        if (U_FAILURE(status)) return false;
        const bool matched = matcher->matches(status);
        return U_SUCCESS(status) && matched;
    }

  private:
    std::unique_ptr<icu::RegexPattern> compiled_;
};

// Compiled once; ICU patterns may be shared between matchers.
const Pattern& NoBlank() {
    static const Pattern p(R"(^[\S]+$)");
    return p;
}
const Pattern& AsciiWord() {
    static const Pattern p(R"(^[a-zA-Z0-9_]*$)");
    return p;
}
const Pattern& UserLength() {
    static const Pattern p(R"(^(\w{5,20})$)");
    return p;
}
const Pattern& UserStart() {
    static const Pattern p(R"(^([A-z]+\w{2,14})$)");
    return p;
}
const Pattern& PassLength() {
    static const Pattern p(R"(^(\S{6,20})$)");
    return p;
}
const Pattern& Phone() {
    static const Pattern p(R"(^[+]*[(]{0,1}[0-9]{1,4}[)]{0,1}[-\s\./0-9]*$)");
    return p;
}
// The same language as MatchEmailPattern, written so that no input makes it backtrack: every label is
// taken whole (possessively) up to the dot or "@" that ends it, and a domain label of ASCII letters then
// word characters is one letter then the rest. The published form splits a label between its two runs
// in every possible way before it gives up, which takes seconds on a few hundred characters.
constexpr std::string_view kLinearEmailPattern =
    R"(^(?:[\w-]++(?:\.[\w-]++)++|[a-zA-Z]|[\w-]{2,}+)@)"
    R"((?:(?:[0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])(?:\.(?:[0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){3})"
    R"(|(?:[a-zA-Z][\w-]++\.)++[a-zA-Z]{2,4})$)";

const Pattern& Email() {
    static const Pattern p(kLinearEmailPattern);
    return p;
}

constexpr float kFormToast = 2.0f;
constexpr float kShortToast = 1.0f;

// Weak passwords refused outright, compared exactly.
constexpr std::array<std::string_view, 10> kWeakPasswords = {
    "1234", "12345", "123456", "1234567", "12345678", "123456789", "111111", "123123", "iloveyou", "qwert",
};

struct Rule {
    const Pattern& pattern;
    const char* key;
};

template <size_t N>
CheckResult FirstFailure(std::string_view text, const std::array<Rule, N>& rules, float seconds) {
    for (const Rule& rule : rules) {
        if (!rule.pattern.Whole(text)) return CheckResult::Refuse(rule.key, seconds);
    }
    return CheckResult::Accept();
}

CheckResult CardLength(std::string_view text, int minLength, int maxLength, const char* key) {
    static const Pattern word(R"(^\w*$)");
    const size_t length = utf16::Length(text);
    const bool ok = word.Whole(text) && length >= static_cast<size_t>(minLength) &&
                    length <= static_cast<size_t>(maxLength);
    return ok ? CheckResult::Accept() : CheckResult::Refuse(key, kShortToast);
}

std::string_view Trimmed(std::string_view text, char c) {
    const size_t first = text.find_first_not_of(c);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(c) - first + 1);
}

}  // namespace

CheckResult ToolFormat::ValidateUsername(std::string_view text) {
    const std::array<Rule, 4> rules = {{
        {NoBlank(), "USERNAME_KHOANG_TRANG"},
        {AsciiWord(), "USERNAME_KY_TU_DAC_BIET"},
        {UserLength(), "USERNAME_DO_DAI"},
        {UserStart(), "USERNAME_BAT_DAU_CHU_SO"},
    }};
    return FirstFailure(text, rules, kFormToast);
}

CheckResult ToolFormat::ValidatePassword(std::string_view text) {
    const std::array<Rule, 2> characters = {{
        {AsciiWord(), "mkkhongchuakytudacbiet"},
        {NoBlank(), "PASSWORD_KHOANG_TRANG"},
    }};
    if (auto refused = FirstFailure(text, characters, kFormToast); !refused) return refused;
    for (std::string_view weak : kWeakPasswords) {
        if (text == weak) return CheckResult::Refuse("passquade", kFormToast);
    }
    if (!PassLength().Whole(text)) return CheckResult::Refuse("PASSWORD_DO_DAI", kFormToast);
    return CheckResult::Accept();
}

CheckResult ToolFormat::ValidatePasswordChange(std::string_view oldPassword, std::string_view newPassword,
                                               std::string_view repeated) {
    if (oldPassword.empty()) return CheckResult::Refuse("MKCukhongduocdetrong", kShortToast);
    if (newPassword.empty()) return CheckResult::Refuse("MKMoikhongduocdetrong", kShortToast);
    if (repeated.empty()) return CheckResult::Refuse("MKNhaplaikhongduocdetrong", kShortToast);
    const std::array<Rule, 2> rules = {{
        {NoBlank(), "PASSWORD_KHOANG_TRANG"},
        {PassLength(), "PASSWORD_DO_DAI"},
    }};
    if (auto refused = FirstFailure(newPassword, rules, kShortToast); !refused) return refused;
    if (repeated != newPassword) return CheckResult::Refuse("PASSWORD_KHONG_GIONG_NHAU", kShortToast);
    return CheckResult::Accept();
}

CheckResult ToolFormat::ValidatePhoneNumber(std::string_view text) {
    if (text.empty()) return CheckResult::Refuse("banchuanhapsdt", kFormToast);
    if (!Phone().Whole(text)) return CheckResult::Refuse("SDT_KY_TU_DAC_BIET", kFormToast);
    return CheckResult::Accept();
}

CheckResult ToolFormat::IsEmail(std::string_view text) {
    if (text.empty()) return CheckResult::Refuse("EMAIL_Trong", kShortToast);
    // Longer than any address can be; refused before the text is even converted for the pattern.
    if (text.size() > kMaxEmailLength && utf16::Length(text) > kMaxEmailLength)
        return CheckResult::Refuse("EMAIL_khonghople", kShortToast);
    if (!Email().Whole(text)) return CheckResult::Refuse("EMAIL_khonghople", kShortToast);
    return CheckResult::Accept();
}

CheckResult ToolFormat::ValidateName(std::string_view text, std::string_view lastUsername) {
    if (!AsciiWord().Whole(text)) return CheckResult::Refuse("dattenkytudacbiet", kShortToast);
    const size_t length = utf16::Length(text);
    if (length <= 5 || length > 20) return CheckResult::Refuse("dattendodai", kShortToast);
    const bool hasLineBreak = text.find_first_of("\r\n") != std::string_view::npos;
    if (Trimmed(text, '_').empty() || Trimmed(text, ' ').empty() || Trimmed(text, '-').empty() ||
        hasLineBreak) {
        return CheckResult::Refuse("dattenchuaquanhieukitudacbiet", kShortToast);
    }
    if (text == lastUsername) return CheckResult::Refuse("dattenkhongtrungtentk", kShortToast);
    return CheckResult::Accept();
}

CheckResult ToolFormat::KiemTraMaNapMB(std::string_view text) {
    return CardLength(text, 12, 14, "dodaimamobisai");
}
CheckResult ToolFormat::KiemTraSerriVt(std::string_view text) {
    return CardLength(text, 11, 15, "dodaiserivtsai");
}
CheckResult ToolFormat::KiemTraMaNapVt(std::string_view text) {
    return CardLength(text, 13, 15, "dodaimavtsai");
}
CheckResult ToolFormat::KiemTraSerriVN(std::string_view text) {
    return CardLength(text, 8, 15, "dodaiserivinasai");
}
CheckResult ToolFormat::KiemTraMaNapVN(std::string_view text) {
    return CardLength(text, 12, 14, "dodaimavinasai");
}

}  // namespace core
