// One entry of a chat history with avatars: the sender's avatar, the time, and the message as text or,
// for an emoticon code, as its animation; `sizelb` is the height the entry takes in its list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "table/chat/Emoticons.h"

namespace net {
class PictureHandle;
struct PictureResult;
}  // namespace net
namespace ui {
class Label;
class Sprite;
class SpriteAnimation;
class Texture;
}  // namespace ui

namespace table {

class ItemChatText : public engine::Component {
  public:
    static constexpr int kGioiHanChu = 160;  // longer texts are cut to 159 characters and ".."
    static constexpr float kRongNen = 675;

    ui::Texture* txtAvarta = nullptr;
    ui::Label* lbnND = nullptr;
    ui::Label* lblThoiGian = nullptr;
    ui::Sprite* background = nullptr;
    // The avatar download in progress; dropping it (a new avatar, the entry destroyed) cancels it.
    std::unique_ptr<net::PictureHandle> anhLoading;
    ui::SpriteAnimation* anhdong = nullptr;
    float sizelb = 0;
    const std::array<MatCuoiVIP, 24>& EMOTICON_SHORTCUT = kMatCuoiVIP;

    ItemChatText();
    ~ItemChatText() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemChatText>(); }

    // The logged-in player's own entries show his own avatar, whatever the message carried; `sender`
    // names the player whose initials stand in for a picture the art cannot draw.
    void SetNoiDung(const std::string& avatar, int32_t senderId, const std::string& sender,
                    const std::string& time, const std::string& text);
    // Empty: the built-in "Avatar/ava0"; one to three digits: "Avatar/ava<digits>"; an http(s) address:
    // downloaded (cached an hour), the loader's 8 x 8 mark of a failed download showing "Avatar/ava0";
    // anything else "Avatar/ava0".
    void TaiAnhDaiDien(const std::string& avatar, const std::string& owner = {});
    void XuLyChat(const std::string& text);
    void Bind();

  protected:
    void Awake() override { Bind(); }

  private:
    bool bound_ = false;
};

}  // namespace table
