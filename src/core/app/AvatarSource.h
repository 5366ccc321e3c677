// Which picture an avatar text names, the one rule for the own avatar and every seat and list.
#pragma once

#include <string>
#include <string_view>

namespace net {
struct PictureResult;
}

namespace core {

inline constexpr double kAvatarCacheSeconds = 3600;
inline constexpr const char* kDefaultAvatar = "Avatar/ava0";

// Exactly one of the two is set. Only an absolute http(s) address is fetched; one to three decimal digits
// name a built-in picture; any other text (a path, another scheme, a name) is the default picture and is
// never made into a picture name or a request.
struct AvatarSource {
    std::string url;      // the address to fetch, in its canonical form
    std::string builtIn;  // "Avatar/ava<digits>"
};
AvatarSource ResolveAvatar(std::string_view text);

// A downloaded avatar is shown only when it arrived and is not the loader's 8 x 8 mark of a failed
// download; otherwise the default avatar stands in.
bool IsUsableAvatar(const net::PictureResult& result);

}  // namespace core
