// "host:port" as the link takes it; shared by the client, the server and the tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace linklib {

struct HostPort {
    std::string host;
    uint16_t port = 0;
};

// The host may be a name, an IPv4 address or a bracketed IPv6 address; the port 1-65535.
std::optional<HostPort> SplitHostPort(std::string_view address);

}  // namespace linklib
