// The top-player view (template "Panel_TTTop"): one player's id, name, gold, level and avatar (answer
// 206). Made by the game screen on the answer; destroyed when hidden.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ports/HallPanels.h"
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

class Panel_ThongTinTop : public engine::Component, public core::Panel_ThongTinTopPort {
  public:
    static constexpr int kDoDaiTen = 18;

    ui::Label* lblUID = nullptr;
    ui::Label* lblPhuongTien = nullptr;
    ui::Label* lblUsername = nullptr;
    ui::Label* lblLua = nullptr;
    ui::Sprite* sprLevel = nullptr;
    ui::Texture* anhavarta = nullptr;
    int32_t idplayer = 0;

    Panel_ThongTinTop();
    ~Panel_ThongTinTop() override;

    void LayThongTinTop(const core::Response& response) override;
    void Close();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Bind();
    bool bound_ = false;
    std::unique_ptr<net::PictureHandle> avatarLoading_;
};

}  // namespace social
