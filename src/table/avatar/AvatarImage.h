// The avatar rule shared by every seat and player list at a table: which picture an avatar text names,
// and showing it on a texture.
//
//   std::unique_ptr<net::PictureHandle> loading;
//   table::ShowAvatar(*seat.Avatar, "https://cdn/a.png", loading);  // fetched through the picture cache
//   table::ShowAvatar(*seat.Avatar, "7", loading);                  // the built-in "Avatar/ava7"
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace net {
class PictureHandle;
struct PictureResult;
}  // namespace net
namespace ui {
class Texture;
}

namespace table {

inline constexpr double kAvatarCacheSeconds = 3600;
inline constexpr const char* kDefaultAvatar = "Avatar/ava0";

// What an avatar text names; exactly one of the two is set. Only an absolute http(s) address is fetched;
// one to three decimal digits name a built-in picture; any other text (a path, another scheme, a name)
// is the default picture and is never made into a picture name or a request.
struct AvatarSource {
    std::string url;      // the address to fetch, in its canonical form
    std::string builtIn;  // "Avatar/ava<digits>"
};
AvatarSource ResolveAvatar(std::string_view text);

// Shows the avatar on the texture. A web picture is requested through the remote-picture cache (an hour's
// life), the request kept in `loading`, which replaces (and so cancels) any earlier one; until it arrives
// the texture keeps what it showed. A failed download, or the loader's 8 x 8 failure picture, shows the
// default avatar. Without a picture loader the default avatar is shown.
void ShowAvatar(ui::Texture& texture, std::string_view text, std::unique_ptr<net::PictureHandle>& loading);

// Puts a built-in picture on the texture (what a web picture showed there is dropped).
void ShowBuiltInAvatar(ui::Texture& texture, std::string name);

// The completion of a web avatar: the picture, or the default one for a failure.
void ShowLoadedAvatar(ui::Texture& texture, const net::PictureResult& result);

}  // namespace table
