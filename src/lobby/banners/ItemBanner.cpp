/*
 * Shows one remote picture and turns a tap on it into an action chosen by the banner's kind.
 * SetItemBanner stores the target and starts the picture request, whose result arrives later
 * through a callback. OnClick reads the stored target and does not wait for the picture, so a
 * banner whose picture failed still works.
 */
#include "lobby/banners/ItemBanner.h"

#include "core/app/GlobalController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Texture.h"

namespace lobby {

ItemBanner::ItemBanner() = default;
ItemBanner::~ItemBanner() = default;

void ItemBanner::Awake() {
    // A texture on the banner's own node wins; the child named "TextureBanner" is looked up when
    // there is none.
    TextureBanner = node().GetComponent<ui::Texture>();
    if (!TextureBanner) TextureBanner = engine::RequireChild<ui::Texture>(node(), "TextureBanner", "Texture");
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Add([this] { OnClick(); });
}

void ItemBanner::SetItemBanner(const std::string& pictureUrl, core::LoaiBanner kind, std::string webUrl,
                               core::EnumGameId game) {
    // The target is stored before the loader is checked, so the early return below still leaves a
    // working tap.
    LoaiBanner = kind;
    WebUrl = std::move(webUrl);
    GameId = game;
    _anhLoading.reset();  // a picture asked for earlier must not land after this one
    auto* pictures = net::RemotePictures::Current();
    if (!pictures) {
        engine::log::Warn("banner: no picture loader for {}", pictureUrl);
        return;
    }
    // The handle stays in the member so that the next SetItemBanner call can drop this request.
    _anhLoading = std::make_shared<net::PictureHandle>(
        pictures->Load(pictureUrl, kPictureLifeSeconds, [this](const net::PictureResult& result) {
            // A failed load leaves whatever the texture showed before.
            if (!result.Ok()) {
                engine::log::Warn("banner: picture not shown: {}", result.message);
                return;
            }
            if (TextureBanner)
                TextureBanner->SetPicture(std::make_shared<const engine::Picture>(result.picture));
        }));
}

void ItemBanner::OnClick() {
    // Web uses WebUrl, MiniGame and GameBanChoi use GameId, and NapXu needs neither.
    switch (LoaiBanner) {
        case core::LoaiBanner::Web:
            // The opener takes only http and https addresses; a banner pointing anywhere else opens nothing.
            if (services::Registry::Get().links().Open(WebUrl) != services::LinkResult::Opened)
                engine::log::Warn("banner: the link \"{}\" was not opened", WebUrl);
            break;
        case core::LoaiBanner::MiniGame:
            net::SendToServer::MoPanelMiniGame(GameId);
            break;
        case core::LoaiBanner::NapXu:
            if (auto* g = core::GlobalController::instance) g->ActivePanelShop(true);
            break;
        case core::LoaiBanner::GameBanChoi:
            net::SendToServer::ChoiNgay(GameId);
            break;
        default:
            engine::log::Warn("banner: unknown kind {}", static_cast<int>(LoaiBanner));
            break;
    }
}

}  // namespace lobby
