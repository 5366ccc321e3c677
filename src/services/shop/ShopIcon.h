// The shop's pictures from the server: only a web address is fetched (never a file or another scheme),
// through the picture cache for an hour; a failure leaves the texture as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace net {
class PictureHandle;
}
namespace ui {
class Texture;
}

namespace shop {

inline constexpr double kIconLifeSeconds = 3600;

// `loading` holds the download while it runs (dropping it cancels it); `what` names the icon in the log.
void LoadShopIcon(ui::Texture* texture, const std::string& link, std::shared_ptr<net::PictureHandle>& loading,
                  std::string_view what);

}  // namespace shop
