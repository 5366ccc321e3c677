/*
 * Turns text into an http or https address in parts and writes the parts back as one string.
 * ParseWebUrl trims the text and cuts it from the left into scheme and authority, then from the
 * right into fragment, query and path, giving up with nullopt at the first part it refuses. Host
 * and scheme are lowered, while path, query and fragment go through Encode. NormalizeWebUrl is
 * that parse followed by WebUrl::ToString.
 */
#include "platform/net/Url.h"

#include <cctype>

namespace net {
namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsHex(unsigned char c) {
    return std::isxdigit(c) != 0;
}

// Keeps what is already valid (including %XX escapes) and encodes every other byte, so a link that
// carries spaces, quotes, controls or UTF-8 reaches the browser as one unambiguous argument.
std::string Encode(std::string_view part, std::string_view alsoKeep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(part.size());
    for (size_t i = 0; i < part.size(); ++i) {
        const auto c = static_cast<unsigned char>(part[i]);
        // An escape counts only when both hex digits are inside the part. "a%20" is copied as it
        // is, while the lone sign in "100%" becomes "100%25".
        if (c == '%' && i + 2 < part.size() && IsHex(part[i + 1]) && IsHex(part[i + 2])) {
            out += part.substr(i, 3);
            i += 2;
        } else if (IsUnreserved(c) ||
                   std::string_view("!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos ||
                   alsoKeep.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first: a space is 0x20, so it gives "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ValidHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    // Colons are accepted only in this bracketed form; in a plain host they fail the check below.
    if (host.front() == '[') {
        if (host.size() < 4 || host.back() != ']') return false;
        for (char c : host.substr(1, host.size() - 2)) {
            if (!IsHex(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        }
        return true;
    }
    for (char c : host) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '-' && c != '.' && c != '_') return false;
    }
    return true;
}

}  // namespace

std::optional<WebUrl> ParseWebUrl(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const auto sep = text.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    WebUrl url;
    url.scheme = Lower(text.substr(0, sep));
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(sep + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // Credentials in a link are a classic disguise ("https://bank.example@evil.example/") and never needed
    // here.
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority;
    // A colon starts a port only when it follows the closing bracket. In "[::1]:8080" the bracket
    // is at 4 and the colon at 5, so the port is 8080; in "[::1]" the last colon is at 3 and
    // belongs to the host.
    const auto closing = authority.rfind(']');
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos && (closing == std::string_view::npos || colon > closing)) {
        host = authority.substr(0, colon);
        const auto port = authority.substr(colon + 1);
        // Five digits at most keep the sum below at 99999 or less, so the int cannot overflow
        // before the range check.
        if (port.empty() || port.size() > 5) return std::nullopt;
        int value = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return std::nullopt;
        url.port = value;
    }
    if (!ValidHost(host)) return std::nullopt;
    url.host = Lower(host);

    // The fragment is cut off before the query is looked for, because a "?" after "#" belongs to
    // the fragment: "/a#b?c" has the fragment "b?c" and no query.
    const auto hash = rest.find('#');
    if (hash != std::string_view::npos) {
        url.hasFragment = true;
        url.fragment = Encode(rest.substr(hash + 1), "/?");
        rest = rest.substr(0, hash);
    }
    const auto question = rest.find('?');
    if (question != std::string_view::npos) {
        url.hasQuery = true;
        url.query = Encode(rest.substr(question + 1), "/?");
        rest = rest.substr(0, question);
    }
    url.path = rest.empty() ? "/" : Encode(rest, "/");
    return url;
}

std::string WebUrl::ToString() const {
    std::string out = scheme + "://" + host;
    if (port >= 0) out += ":" + std::to_string(port);
    out += path;
    // The flag decides, not the text, so an address ending in a bare "?" keeps it.
    if (hasQuery) out += "?" + query;
    if (hasFragment) out += "#" + fragment;
    return out;
}

std::optional<std::string> NormalizeWebUrl(std::string_view text) {
    auto url = ParseWebUrl(text);
    if (!url) return std::nullopt;
    return url->ToString();
}

}  // namespace net
