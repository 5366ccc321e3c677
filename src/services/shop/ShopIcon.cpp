/*
 * Downloads a picture for a texture and sets it when it arrives. The caller owns the handle that
 * keeps the download alive, and the callback resets that same handle when the answer comes, so the
 * caller's pointer must outlive the download.
 */
#include "services/shop/ShopIcon.h"

#include "platform/engine/Log.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Ref.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/Url.h"
#include "platform/ui/Texture.h"

namespace shop {

void LoadShopIcon(ui::Texture* texture, const std::string& link, std::shared_ptr<net::PictureHandle>& loading,
                  std::string_view what) {
    // Dropped before the link is even looked at, so a picture asked for earlier cannot arrive
    // later over the new choice, also when the new link is empty or refused.
    loading.reset();
    if (link.empty()) return;
    if (!net::NormalizeWebUrl(link)) {
        engine::log::Warn("shop: the icon of {} is not an http or https address; left as it is", what);
        return;
    }
    auto* pictures = net::RemotePictures::Current();
    if (!pictures || !texture) return;
    engine::Ref<ui::Texture> target(texture);
    std::string name(what);
    // The handle lives in its owner: while the answer can come, `loading` is there to be dropped.
    loading = std::make_shared<net::PictureHandle>(
        pictures->Load(link, kIconLifeSeconds, [target, name, &loading](const net::PictureResult& result) {
            // Resetting the handle can destroy this callback together with its captures, so what
            // is needed afterwards is copied to locals first.
            const engine::Ref<ui::Texture> shown = target;
            const std::string what = name;
            loading.reset();
            if (!result.Ok() || result.picture.Empty()) {
                engine::log::Debug("shop: the icon of {} did not load ({})", what, result.message);
                return;
            }
            if (ui::Texture* t = shown.Get())
                t->SetPicture(std::make_shared<const engine::Picture>(result.picture));
        }));
}

}  // namespace shop
