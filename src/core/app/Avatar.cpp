// The player's avatar: downloaded, or one of the built-in pictures, and handed to the screens that show it.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/Log.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Texture.h"

namespace core {
namespace {

constexpr double kAvatarLifeSeconds = 3600;
constexpr const char* kDefaultAvatar = "Avatar/ava0";

AnhDaiDienPicture BuiltIn(std::string name) {
    return {nullptr, std::move(name)};
}

// Built-in avatars are numbered; a server text is never made into another picture name or a path.
bool IsAvatarNumber(const std::string& text) {
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void AnhDaiDienPicture::ShowOn(ui::Texture& texture) const {
    texture.SetPicture(picture);
    texture.SetTextureName(picture ? std::string() : builtIn);
}

void SaveData::SetAva(const std::string& text) {
    InfoMain::LinkAnhDaiDien = text;
    anhLoading.reset();  // a download of the previous avatar must not arrive after this one
    if (text.find("http") != std::string::npos) {
        auto* pictures = net::RemotePictures::Current();
        if (!pictures) {
            engine::log::Warn("avatar: no picture loader; showing the default avatar");
            OnRemoteAvatarLoaded({net::PictureError::Download, "no picture loader", {}, false});
            return;
        }
        anhLoading = std::make_shared<net::PictureHandle>(
            pictures->Load(text, kAvatarLifeSeconds,
                           [this](const net::PictureResult& result) { OnRemoteAvatarLoaded(result); }));
        return;
    }
    if (text.empty()) {
        InfoMain::AnhDaiDien = BuiltIn(kDefaultAvatar);
    } else if (IsAvatarNumber(text)) {
        InfoMain::AnhDaiDien = BuiltIn("Avatar/ava" + text);
    } else {
        engine::log::Warn("avatar: '{}' names no built-in avatar; showing the default one", text);
        InfoMain::AnhDaiDien = BuiltIn(kDefaultAvatar);
    }
    ApplyAvatarTexture();
}

void SaveData::OnRemoteAvatarLoaded(const net::PictureResult& result) {
    // 8 x 8 is what the loader gave for a failed download: the default avatar stands in for it too.
    const bool usable =
        result.Ok() && !result.picture.Empty() && !(result.picture.width == 8 && result.picture.height == 8);
    if (usable)
        InfoMain::AnhDaiDien = {std::make_shared<const engine::Picture>(result.picture), {}};
    else
        InfoMain::AnhDaiDien = BuiltIn(kDefaultAvatar);
    ApplyAvatarTexture();
}

void SaveData::ApplyAvatarTexture() {
    onAvatarChanged.Invoke();
}

}  // namespace core
