// Web addresses the client may fetch or open: http and https only, parsed and written back percent-encoded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net {

struct WebUrl {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case; an IPv6 literal keeps its brackets
    int port = -1;       // -1 when the address names none
    std::string path;    // percent-encoded, starts with "/"
    std::string query;   // percent-encoded, without the "?"; empty when absent
    std::string fragment;
    bool hasQuery = false;
    bool hasFragment = false;

    // The address in one canonical form: every byte outside the URL alphabet percent-encoded.
    std::string ToString() const;
};

// Refuses anything that is not an absolute http(s) address with a plain host: other schemes
// ("file:", "javascript:", "intent:"), credentials before the host, an empty or non-ASCII host, a bad port.
std::optional<WebUrl> ParseWebUrl(std::string_view text);

// The canonical text of an acceptable address, or nothing.
std::optional<std::string> NormalizeWebUrl(std::string_view text);

}  // namespace net
