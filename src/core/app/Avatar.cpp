// The player's avatar: downloaded, or one of the built-in pictures, and handed to the screens that show it.
#include <algorithm>

#include "core/app/AvatarSource.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/Log.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/Url.h"
#include "platform/ui/Texture.h"

namespace core {
namespace {

AnhDaiDienPicture BuiltIn(std::string name) {
    return {nullptr, std::move(name)};
}

bool IsBuiltInNumber(std::string_view text) {
    return !text.empty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

AvatarSource ResolveAvatar(std::string_view text) {
    if (auto url = net::ParseWebUrl(text)) return {url->ToString(), {}};
    if (IsBuiltInNumber(text)) return {{}, "Avatar/ava" + std::string(text)};
    return {{}, kDefaultAvatar};
}

bool IsUsableAvatar(const net::PictureResult& result) {
    return result.Ok() && !result.picture.Empty() &&
           !(result.picture.width == 8 && result.picture.height == 8);
}

void AnhDaiDienPicture::ShowOn(ui::Texture& texture) const {
    texture.SetOwnerName(InfoMain::TenHienThi);
    texture.SetPicture(picture);
    texture.SetTextureName(picture ? std::string() : builtIn);
}

void SaveData::SetAva(const std::string& text) {
    InfoMain::LinkAnhDaiDien = text;
    anhLoading.reset();  // a download of the previous avatar must not arrive after this one
    // An address is fetched only when it is a real web address: a text that merely mentions "http"
    // is no request.
    AvatarSource source = ResolveAvatar(text);
    if (!source.url.empty()) {
        auto* pictures = net::RemotePictures::Current();
        if (!pictures) {
            engine::log::Warn("avatar: no picture loader; showing the default avatar");
            OnRemoteAvatarLoaded({net::PictureError::Download, "no picture loader", {}, false});
            return;
        }
        anhLoading = std::make_shared<net::PictureHandle>(
            pictures->Load(source.url, kAvatarCacheSeconds,
                           [this](const net::PictureResult& result) { OnRemoteAvatarLoaded(result); }));
        return;
    }
    if (source.builtIn == kDefaultAvatar && !text.empty() && text != "0")
        engine::log::Warn("avatar: '{}' names no built-in avatar; showing the default one", text);
    InfoMain::AnhDaiDien = BuiltIn(std::move(source.builtIn));
    ApplyAvatarTexture();
}

void SaveData::OnRemoteAvatarLoaded(const net::PictureResult& result) {
    if (IsUsableAvatar(result))
        InfoMain::AnhDaiDien = {std::make_shared<const engine::Picture>(result.picture), {}};
    else
        InfoMain::AnhDaiDien = BuiltIn(kDefaultAvatar);
    ApplyAvatarTexture();
}

void SaveData::ApplyAvatarTexture() {
    onAvatarChanged.Invoke();
}

}  // namespace core
