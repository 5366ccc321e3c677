// One player of a top-player list: level badge, avatar, name and gold; a tap asks for his details (answer
// 206 on the top-player view). Nothing fills such a list yet: a list that gets its players calls
// SetContent for each row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace net {
class PictureHandle;
}
namespace ui {
class Label;
class Sprite;
class Texture;
}  // namespace ui

namespace social {

class ItemTop : public engine::Component {
  public:
    static constexpr int kDoDaiTen = 11;
    static constexpr float kTiLeLevel = 0.3f;
    // Where the name moves when there is no gold to show beside it.
    static constexpr float kTenKhongXuX = -71.00001f;

    ui::Label* lblUsername = nullptr;
    ui::Label* lblsoxu = nullptr;
    ui::Sprite* sprLevel = nullptr;
    ui::Texture* anhavatar = nullptr;
    std::string urlava;
    int32_t UID = 0;

    ItemTop();
    ~ItemTop() override;

    void SetContent(int32_t uid, int32_t level, const std::string& link, const std::string& name,
                    int64_t gold);
    void OnClick();

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
    std::unique_ptr<net::PictureHandle> avatarLoading_;
};

}  // namespace social
