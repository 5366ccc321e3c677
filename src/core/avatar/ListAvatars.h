// The avatars of the table's popups: the downloads of a list's avatars,
// one at a time, each landing only on the item it was queued for.
//
//   avatars.Reset();                                  // a new list: whatever was queued is dropped
//   for (item : items) avatars.Show(*item->anhavarta, text, name);
//   avatars.Start();                                  // downloads in list order
//
// A download belongs to the list it was queued for: Reset (or destroying the queue) cancels it, and an
// arrival carries the generation of its list, so a late one never lands on an item of another list. An
// item destroyed before its picture arrives is skipped. A texture shows one entry at a time: showing
// another on it (a recycled row) drops what it still waited for and cancels that download if it is the
// one under way, so a picture lands only on the row still showing the entry it was asked for. Entries
// shown after Start join the queue at its end and download in turn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/avatar/AvatarImage.h"
#include "platform/engine/Ref.h"

namespace net {
class PictureHandle;
struct PictureResult;
}  // namespace net
namespace ui {
class Texture;
}

namespace core {

class ListAvatars {
  public:
    ListAvatars();
    ~ListAvatars();
    ListAvatars(const ListAvatars&) = delete;
    ListAvatars& operator=(const ListAvatars&) = delete;

    // Drops the queue and cancels the download in progress; a new list starts.
    void Reset();
    // Shows the avatar of `text` on `texture`: a built-in one at once, an address queued for Start (or,
    // once started, downloaded in turn). What the texture still waited for is dropped first. `owner` is
    // the player's name, whose initials stand in for a picture the art cannot draw.
    void Show(ui::Texture& texture, std::string_view text, std::string_view owner);
    // Downloads the queued addresses in order, one at a time.
    void Start();

    // The addresses queued for the current list, in order, and how many of them have arrived.
    const std::vector<std::string>& Images() const { return images_; }
    int32_t finishedCount() const { return finished_; }
    bool Downloading() const;

  private:
    void LoadNext();
    void Forget(const ui::Texture& texture);
    void OnAvatarLoaded(uint64_t generation, size_t index, const net::PictureResult& result);

    std::vector<std::string> images_;
    std::vector<engine::Ref<ui::Texture>> items_;
    int32_t finished_ = 0;
    uint64_t generation_ = 0;
    bool started_ = false;
    std::unique_ptr<net::PictureHandle> loading_;
};

}  // namespace core
