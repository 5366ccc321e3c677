// A button of the items a player may show at his table: its sprite, named "vatpham" and the item's number,
// tells the server which item to show.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Component.h"

namespace social {

class ItemVatPhamNguoiChoi : public engine::Component {
  public:
    // The length of the name's prefix ("vatpham") before the item's number.
    static constexpr size_t kTienTo = 7;

    static void Register();
    void ClickVatPham();
    // The item a sprite name stands for: the whole number after its first 7 characters, or nothing.
    static std::optional<int32_t> IdOf(std::string_view spriteName);

  protected:
    void Awake() override;
};

}  // namespace social
