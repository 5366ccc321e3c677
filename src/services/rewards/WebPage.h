// Outside pages named by the server or the interface (notice links, the page where codes are given out).
#pragma once

#include <string_view>

namespace rewards {

// Hands the address to the link opener only when it is an absolute http(s) address; anything else
// ("javascript:", a bare word, an empty text) is refused with a log line naming `what`. True when opened.
bool OpenWebPage(std::string_view address, std::string_view what);

}  // namespace rewards
