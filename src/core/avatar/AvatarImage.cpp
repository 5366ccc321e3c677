/*
 * Puts a player's avatar on a texture, either a built-in picture by name or a web picture that
 * arrives later. ShowAvatar resolves the text, then shows the built-in picture at once or starts a
 * request whose completion goes through ShowLoadedAvatar; failures end in ShowBuiltInAvatar with
 * the default. The caller owns the request handle and must keep it for as long as the picture is
 * wanted.
 */
#include "core/avatar/AvatarImage.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Texture.h"

namespace core {

void ShowBuiltInAvatar(ui::Texture& texture, std::string name) {
    texture.SetPicture(nullptr);
    texture.SetTextureName(std::move(name));
}

void ShowAvatar(ui::Texture& texture, std::string_view text, std::string_view owner,
                std::unique_ptr<net::PictureHandle>& loading) {
    ShowAvatar(texture, text, owner, loading, nullptr);
}

void ShowAvatar(ui::Texture& texture, std::string_view text, std::string_view owner,
                std::unique_ptr<net::PictureHandle>& loading, std::function<bool()> stillWanted) {
    // Done before the text is resolved, so a built-in avatar also cancels an earlier download that
    // would otherwise land on top of it.
    loading.reset();
    texture.SetOwnerName(std::string(owner));
    AvatarSource source = ResolveAvatar(text);
    if (source.url.empty()) {
        // An empty text and "0" get the default avatar without a log line.
        if (source.builtIn == kDefaultAvatar && !text.empty() && text != "0")
            engine::log::Info("avatar: '{}' is neither a picture address nor a built-in number", text);
        return ShowBuiltInAvatar(texture, std::move(source.builtIn));
    }
    auto* pictures = net::RemotePictures::Current();
    if (!pictures) {
        engine::log::Warn("avatar: no picture loader; the default avatar stands in");
        return ShowBuiltInAvatar(texture, kDefaultAvatar);
    }
    // The texture may go before the request ends (its seat is destroyed with the handle, but a list item
    // may drop only the texture): the completion checks it is still there.
    std::weak_ptr<const void> alive = texture.LifeToken();
    // The raw pointer does not keep the texture alive; it may be used only after the token check
    // in the completion.
    ui::Texture* target = &texture;
    loading = std::make_unique<net::PictureHandle>(
        pictures->Load(source.url, kAvatarCacheSeconds,
                       [alive, target, wanted = std::move(stillWanted)](const net::PictureResult& result) {
                           if (alive.expired()) return;
                           // Asked on arrival, not when the request starts; an empty function
                           // means the picture is always wanted.
                           if (wanted && !wanted()) {
                               engine::log::Info("avatar: a picture that its row no longer wants is dropped");
                               return;
                           }
                           ShowLoadedAvatar(*target, result);
                       }));
}

void ShowLoadedAvatar(ui::Texture& texture, const net::PictureResult& result) {
    if (!core::IsUsableAvatar(result)) {
        // A download that succeeded but holds an unusable picture falls back to the default
        // without this line.
        if (!result.Ok()) engine::log::Info("avatar: {} ({})", net::ToString(result.error), result.message);
        return ShowBuiltInAvatar(texture, kDefaultAvatar);
    }
    texture.SetPicture(std::make_shared<const engine::Picture>(result.picture));
    // Clears the built-in name, the reverse of ShowBuiltInAvatar, which clears the picture and
    // sets the name.
    texture.SetTextureName({});
}

}  // namespace core
