/*
 * Turns a tap on an item button into a request for the item its sprite names. The name is read at
 * the moment of the tap, so a sprite changed later is followed. IdOf parses it, and a name without
 * a valid number is logged instead of sent.
 */
#include "services/social/ItemVatPhamNguoiChoi.h"

#include <charconv>
#include <string>
#include <system_error>

#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace social {

void ItemVatPhamNguoiChoi::Register() {
    engine::ComponentFactory::Register<ItemVatPhamNguoiChoi>("ItemVatPhamNguoiChoi");
}

void ItemVatPhamNguoiChoi::Awake() {
    if (auto* button = engine::RequireChild<ui::Button>(node(), "", "Button"))
        button->onClick.Add([this] { ClickVatPham(); });
}

std::optional<int32_t> ItemVatPhamNguoiChoi::IdOf(std::string_view spriteName) {
    // A name of 7 characters or fewer has no digits left: "vatpham" gives nothing, "vatpham12"
    // gives 12.
    if (spriteName.size() <= kTienTo) return std::nullopt;
    const std::string_view digits = spriteName.substr(kTienTo);
    // Digits only: a sign, a space or a trailing letter is not an item's number.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int32_t id = 0;
    const auto [at, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The digits may still exceed an int32_t: "vatpham2147483648" is one too large and gives
    // nothing.
    if (ec != std::errc{} || at != digits.data() + digits.size()) return std::nullopt;
    return id;
}

void ItemVatPhamNguoiChoi::ClickVatPham() {
    const auto* sprite = node().GetComponent<ui::Sprite>();
    // A missing sprite becomes an empty name, which IdOf rejects.
    const std::string name = sprite ? sprite->SpriteName() : std::string();
    const auto id = IdOf(name);
    if (!id) return engine::log::Warn("table item: the sprite \"{}\" names no item; nothing sent", name);
    net::SendToServer::ThayVatPhamTrongBan(*id);
}

}  // namespace social
