// Showing an avatar on a texture at a table, by the avatar rule of core/app/AvatarSource.h.
//
//   std::unique_ptr<net::PictureHandle> loading;
//   table::ShowAvatar(*seat.Avatar, "https://cdn/a.png", "Mya", loading);  // fetched through the cache
//   table::ShowAvatar(*seat.Avatar, "7", "Mya", loading);                  // the built-in "Avatar/ava7"
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/AvatarSource.h"

namespace net {
class PictureHandle;
struct PictureResult;
}  // namespace net
namespace ui {
class Texture;
}

namespace core {

// Shows the avatar on the texture. A web picture is requested through the remote-picture cache (an hour's
// life), the request kept in `loading`, which replaces (and so cancels) any earlier one; until it arrives
// the texture keeps what it showed. A failed download, or the loader's 8 x 8 failure picture, shows the
// default avatar. Without a picture loader the default avatar is shown. `owner` is the player's name: a
// picture the art has no image for shows its initials (an empty name shows none).
void ShowAvatar(ui::Texture& texture, std::string_view text, std::string_view owner,
                std::unique_ptr<net::PictureHandle>& loading);
// The same, and a web picture that arrives lands only while `stillWanted()` says so (a row that was filled
// again or is going away since it asked).
void ShowAvatar(ui::Texture& texture, std::string_view text, std::string_view owner,
                std::unique_ptr<net::PictureHandle>& loading, std::function<bool()> stillWanted);

// Puts a built-in picture on the texture (what a web picture showed there is dropped).
void ShowBuiltInAvatar(ui::Texture& texture, std::string name);

// The completion of a web avatar: the picture, or the default one for a failure.
void ShowLoadedAvatar(ui::Texture& texture, const net::PictureResult& result);

}  // namespace core
