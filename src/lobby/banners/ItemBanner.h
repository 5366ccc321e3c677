// One banner of the lobby's strip: a remote picture, and what a tap on it opens (a web page, a mini
// game, the shop or a game's quick seat).
#pragma once

#include <memory>
#include <string>

#include "core/records/SharedRecords.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"

namespace net {
class PictureHandle;
}
namespace ui {
class Texture;
}

namespace lobby {

class ItemBanner : public engine::Component {
  public:
    // How long a banner picture is served from the picture cache.
    static constexpr double kPictureLifeSeconds = 91273;

    ItemBanner();
    ~ItemBanner() override;

    std::shared_ptr<net::PictureHandle> _anhLoading;
    ui::Texture* TextureBanner = nullptr;
    core::LoaiBanner LoaiBanner = core::LoaiBanner::Web;
    std::string WebUrl;
    core::EnumGameId GameId = core::EnumGameId::Lobby;
    int Index = 0;

    void SetItemBanner(const std::string& pictureUrl, core::LoaiBanner kind, std::string webUrl,
                       core::EnumGameId game);
    void OnClick();

  protected:
    void Awake() override;
};

}  // namespace lobby
