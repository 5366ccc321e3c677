// The phone's picture picker: the player leaves the game for the gallery and comes back with a photo, or
// with nothing when he backs out.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Picture.h"

namespace services {

class CallQueue;

struct PickedPicture {
    bool cancelled = true;    // nothing was chosen (or what was chosen could not be read)
    std::string path;         // where the chosen photo was
    engine::Picture picture;  // its pixels; empty when cancelled
    std::string error;        // why a chosen file gave no picture; empty on success or a plain cancel
};

class PicturePicker {
  public:
    virtual ~PicturePicker() = default;
    // `done` runs once, on the main thread, when the player has chosen or backed out.
    virtual void PickPicture(std::function<void(const PickedPicture&)> done) = 0;
};

// This machine has no gallery: the picture handed back is the file named for it (`hall --pick-image FILE`,
// or the automation script's `pick-image FILE`), read and decoded when a pick is asked for. With no file
// named, or one that does not hold a picture, the pick ends as a cancel.
class LocalPicturePicker final : public PicturePicker {
  public:
    explicit LocalPicturePicker(CallQueue& calls, std::filesystem::path file = {});

    void PickPicture(std::function<void(const PickedPicture&)> done) override;
    // The file every later pick hands back; empty: the picks are cancelled.
    void Choose(std::filesystem::path file) { file_ = std::move(file); }
    const std::filesystem::path& Chosen() const { return file_; }

    // What a pick of `file` gives, read at once (for the pick and for tests).
    static PickedPicture Read(const std::filesystem::path& file);

  private:
    CallQueue& calls_;
    std::filesystem::path file_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace services
