/*
 * Fills one row with a player, a prize, a time and a price. Awake and SetContent both bind the
 * labels first, so a row can be filled before or after it wakes. The three strings are shown as
 * given, and only the price is formatted here.
 */
#include "services/shop/exchange/ItemNguoiDoiThuong.h"

#include "core/format/ToolFormat.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace shop {

void ItemNguoiDoiThuong::Register() {
    engine::ComponentFactory::Register<ItemNguoiDoiThuong>("ItemNguoiDoiThuong");
}

void ItemNguoiDoiThuong::Awake() {
    Bind();
}

void ItemNguoiDoiThuong::Bind() {
    // The lookups run once; a label that was not found stays null and is not searched for again.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblTenNguoiChoi = engine::RequireChild<ui::Label>(n, "lblTenNguoiChoi", "Label");
    lblTenSanPham = engine::RequireChild<ui::Label>(n, "lblTenSanPham", "Label");
    lblThoiGianNhan = engine::RequireChild<ui::Label>(n, "lblThoiGianNhan", "Label");
    lblGiaDoi = engine::RequireChild<ui::Label>(n, "lblGiaDoi", "Label");
}

void ItemNguoiDoiThuong::SetContent(const std::string& player, const std::string& prize,
                                    const std::string& received, int64_t price) {
    Bind();
    // Each label is tested on its own, so a template lacking one still shows the other values.
    if (lblTenNguoiChoi) lblTenNguoiChoi->SetText(player);
    if (lblTenSanPham) lblTenSanPham->SetText(prize);
    if (lblThoiGianNhan) lblThoiGianNhan->SetText(received);
    if (lblGiaDoi) lblGiaDoi->SetText(core::ToolFormat::Format_MoneyKMB(price));
}

}  // namespace shop
