// A row of the shared poker lottery: the winner's name and avatar, the prize, the five cards and the time.
// No list of this client makes these rows yet.
//
// Parts found by name below it: lblTen, lblTienThuong, lblThoiGian (labels), bai1..bai5 (sprites) and
// anh (a texture).
#pragma once

#include <array>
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

namespace slots {

class ItemXoSoChungPoker : public engine::Component {
  public:
    ItemXoSoChungPoker();
    ~ItemXoSoChungPoker() override;
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Label *lblTen = nullptr, *lblTienThuong = nullptr, *lblThoiGian = nullptr;
    ui::Sprite *bai1 = nullptr, *bai2 = nullptr, *bai3 = nullptr, *bai4 = nullptr, *bai5 = nullptr;
    ui::Texture* anh = nullptr;

    void SetContent(const std::string& name, const std::string& avatar, int64_t prize,
                    const std::array<int32_t, 5>& cards, const std::string& time);
    void TaiAnhDaiDien(const std::string& avatar, const std::string& owner);
    static std::string LaySpriteNameBai(int32_t card);
    // Whether a web avatar was asked for and has not been replaced since.
    bool Downloading() const { return anhava != nullptr; }

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
    // The avatar download under way, if any.
    std::unique_ptr<net::PictureHandle> anhava;
};

}  // namespace slots
