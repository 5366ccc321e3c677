/*
 * Splits at the last colon, takes the brackets off a bracketed host and parses the port strictly,
 * giving nullopt for whatever does not fit.
 */
#include "platform/link/Address.h"

#include <charconv>

namespace linklib {

std::optional<HostPort> SplitHostPort(std::string_view address) {
    const size_t colon = address.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == address.size()) return std::nullopt;
    std::string_view host = address.substr(0, colon);
    const std::string_view portText = address.substr(colon + 1);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return std::nullopt;
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        return std::nullopt;  // an IPv6 address must be bracketed to tell its colons from the port's
    }
    unsigned port = 0;
    // Reading into an unsigned refuses a sign or leading space, the end check refuses trailing
    // text such as "80x", and a number too large to hold comes back through ec.
    const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535)
        return std::nullopt;
    return HostPort{std::string(host), static_cast<uint16_t>(port)};
}

}  // namespace linklib
