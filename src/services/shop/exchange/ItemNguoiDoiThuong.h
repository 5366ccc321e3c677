// One row of a list of other players' exchanges: who, what, when, for how much gold. No answer fills such
// a list yet; the row is ready for one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace shop {

class ItemNguoiDoiThuong : public engine::Component {
  public:
    ui::Label* lblTenNguoiChoi = nullptr;
    ui::Label* lblTenSanPham = nullptr;
    ui::Label* lblThoiGianNhan = nullptr;
    ui::Label* lblGiaDoi = nullptr;

    static void Register();
    void SetContent(const std::string& player, const std::string& prize, const std::string& received,
                    int64_t price);

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
};

}  // namespace shop
