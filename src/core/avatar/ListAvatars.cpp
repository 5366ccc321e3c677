#include "core/avatar/ListAvatars.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/Url.h"
#include "platform/ui/Texture.h"

namespace core {

ListAvatars::ListAvatars() = default;
ListAvatars::~ListAvatars() = default;

void ListAvatars::Reset() {
    ++generation_;
    loading_.reset();  // cancels: the callback of the old list never runs
    images_.clear();
    items_.clear();
    finished_ = 0;
    started_ = false;
}

void ListAvatars::Show(ui::Texture& texture, std::string_view text, std::string_view owner) {
    Forget(texture);
    texture.SetOwnerName(std::string(owner));
    AvatarSource source = ResolveAvatar(text);
    if (source.url.empty()) return ShowBuiltInAvatar(texture, source.builtIn);
    // The default shows until the picture arrives, so a slow download never leaves another's face there.
    ShowBuiltInAvatar(texture, kDefaultAvatar);
    images_.push_back(std::move(source.url));
    items_.emplace_back(&texture);
    if (started_ && !Downloading()) LoadNext();
}

void ListAvatars::Forget(const ui::Texture& texture) {
    // Only the entries still waiting can be the texture's; the queue ahead of the first is short (the rows
    // on screen), so the scan stays small however long the list.
    for (size_t i = static_cast<size_t>(finished_); i < items_.size();) {
        if (items_[i].Get() != &texture) {
            ++i;
            continue;
        }
        if (i == static_cast<size_t>(finished_)) loading_.reset();  // cancels: its callback never runs
        images_.erase(images_.begin() + static_cast<std::ptrdiff_t>(i));
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (started_ && !Downloading()) LoadNext();
}

void ListAvatars::Start() {
    // Started with nothing to fetch, the list still fetches what its rows show later.
    started_ = true;
    if (images_.empty() || Downloading()) return;
    finished_ = 0;
    LoadNext();
}

bool ListAvatars::Downloading() const {
    return loading_ && loading_->Active();
}

void ListAvatars::LoadNext() {
    const auto index = static_cast<size_t>(finished_);
    if (index >= images_.size()) {
        loading_.reset();
        return;
    }
    auto* pictures = net::RemotePictures::Current();
    if (!pictures) {
        engine::log::Warn("avatars: no picture loader; {} avatars stay the default", images_.size() - index);
        loading_.reset();
        return;
    }
    const uint64_t generation = generation_;
    loading_ = std::make_unique<net::PictureHandle>(pictures->Load(
        images_[index], kAvatarCacheSeconds,
        [this, generation, index](const net::PictureResult& r) { OnAvatarLoaded(generation, index, r); }));
}

void ListAvatars::OnAvatarLoaded(uint64_t generation, size_t index, const net::PictureResult& result) {
    if (generation != generation_ || index != static_cast<size_t>(finished_)) {
        engine::log::Warn("avatars: a picture of an earlier list arrived and is dropped");
        return;
    }
    if (ui::Texture* texture = items_[index].Get()) ShowLoadedAvatar(*texture, result);
    ++finished_;
    LoadNext();
}

}  // namespace core
