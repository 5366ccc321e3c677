/*
 * Fills one history row from values its caller passes in. The labels are looked up by child name
 * once, on the first Awake or SetContent, and each later call overwrites their texts. The state
 * number indexes a constant table that gives the state label both its text key and its colour.
 */
#include "services/shop/exchange/ItemHistoryExchange.h"

#include <string>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace shop {

namespace {
constexpr const char* Key(const char* key) {
    return key;
}
// The position in the table is the state number, so entries must keep their order: state 2 picks
// "choduyet" and its pink.
struct StateLook {
    const char* key;
    engine::Color color;
};
// By ExchangeRecord.Trangthai: 0 done, 1 failed, 2 waiting for approval, 3 credited into the game, 4 code
// taken.
constexpr StateLook kStates[] = {
    {Key("ThanhCong"), {0, 1, 0, 1}},          {Key("KhongThanhCong"), {1, 0, 0, 1}},
    {Key("choduyet"), {1, 0.553f, 0.569f, 1}}, {Key("danapvaogame"), {1, 0, 1, 1}},
    {Key("dalayma"), {1, 0.92f, 0.016f, 1}},
};
}  // namespace

void ItemHistoryExchange::Register() {
    engine::ComponentFactory::Register<ItemHistoryExchange>("ItemHistoryExchange");
}

void ItemHistoryExchange::Awake() {
    Bind();
}

void ItemHistoryExchange::Bind() {
    // Awake and SetContent both come here, in either order; the flag lets only the first do the
    // lookups.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    if (engine::Node* number = n.Find("lblthutu")) lblthutu = number->GetComponent<ui::Label>();
    lblTenSanPham = engine::RequireChild<ui::Label>(n, "lblTenSanPham", "Label");
    lblThoigiandoi = engine::RequireChild<ui::Label>(n, "lblThoigiandoi", "Label");
    lblThoigiannhan = engine::RequireChild<ui::Label>(n, "lblThoigiannhan", "Label");
    lbltrangthai = engine::RequireChild<ui::Label>(n, "lbltrangthai", "Label");
}

void ItemHistoryExchange::SetContent(int64_t code, const std::string& prize, const std::string& requested,
                                     const std::string& received, uint8_t state) {
    Bind();
    Magd = code;
    if (lblthutu) lblthutu->SetText(std::to_string(code));
    if (lblTenSanPham) lblTenSanPham->SetText(prize);
    if (lblThoigiandoi) lblThoigiandoi->SetText(requested);
    if (lblThoigiannhan) lblThoigiannhan->SetText(received);
    // Five looks exist, so 0 to 4 pass and 5 or more stops here, before the table is read out of
    // bounds.
    if (state >= std::size(kStates) || !lbltrangthai) return;
    lbltrangthai->SetKey(kStates[state].key);
    lbltrangthai->SetColor(kStates[state].color);
}

}  // namespace shop
