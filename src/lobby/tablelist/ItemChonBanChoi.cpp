/*
 * Fills one row of the table list and sends the join request when the row is clicked. ListBoard
 * gives the same row object a different table as the list scrolls or is sorted, so Init has to
 * overwrite all that an earlier table left behind: texts, colours, bar and id. The click handler
 * is added once and reads IDBan at the moment of the click, which makes it join the table the row
 * shows then.
 */
#include "lobby/tablelist/ItemChonBanChoi.h"

#include <algorithm>
#include <string>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace lobby {

namespace {
// The counts are the server's; what the row draws stays within what a table can hold and the label's
// width (a negative count or one of ten digits would overflow the bar it sits on).
constexpr int32_t kMostDrawn = 999;
// A count of -5 is drawn as 0 and 1234 as 999; values from 0 to 999 pass unchanged.
int32_t Drawn(int32_t count) {
    return std::clamp(count, 0, kMostDrawn);
}
}  // namespace

void ItemChonBanChoi::Register() {
    engine::ComponentFactory::Register<ItemChonBanChoi>("ItemChonBanChoi");
}

void ItemChonBanChoi::Awake() {
    Bind();
}

void ItemChonBanChoi::Bind() {
    // Init and Awake both come through here in either order; a second pass would add another click
    // handler and send the join request twice.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblstt = engine::RequireChild<ui::Label>(n, "lblstt", "Label");
    lblsong = engine::RequireChild<ui::Label>(n, "lblsong", "Label");
    lblTiencuoc = engine::RequireChild<ui::Label>(n, "lblTiencuoc", "Label");
    lbltrangthai = engine::RequireChild<ui::Label>(n, "lbltrangthai", "Label");
    lblTiencan = engine::RequireChild<ui::Label>(n, "lblTiencan", "Label");
    progresSN = engine::RequireChild<ui::ProgressBar>(n, "progresSN", "ProgressBar");
    if (auto* button = n.GetComponent<ui::Button>()) button->onClick.Add([this] { ClickVaoBan(); });
}

void ItemChonBanChoi::Init(int32_t /*index*/, int32_t id, int64_t stake, int64_t required, bool playing,
                           int32_t seats, int32_t players, bool /*flag*/) {
    using core::ToolFormat;
    Bind();
    tiencuocban = stake;
    tiencan = required;
    // The field keeps the count as the server sent it; Drawn limits only the text of the label
    // below.
    songuoidangchoi = players;
    trangthaiban = playing;
    if (lblTiencuoc) lblTiencuoc->SetText(ToolFormat::Format_MoneyKMB(stake));
    if (lblTiencan) lblTiencan->SetText(ToolFormat::Format_MoneyKMB(required));
    if (lblsong) lblsong->SetText(std::to_string(Drawn(players)) + "/" + std::to_string(Drawn(seats)));
    if (lbltrangthai) {
        // Key and colour are set for both states, since a reused row may still carry those of the
        // table it showed before.
        lbltrangthai->SetKey(playing ? "Dangchoi" : "Dangcho");
        lbltrangthai->SetColor(playing ? engine::Color{1, 0, 0, 1} : engine::Color::FromBytes(194, 154, 255));
    }
    if (progresSN) {
        // A table the server reports without seats has nothing to fill: an empty bar, never a division.
        const float fill = seats > 0 ? static_cast<float>(players) / static_cast<float>(seats) : 0.0f;
        // Worked out from the raw counts, not the drawn ones: 3 players at 4 seats fill the bar to
        // 0.75.
        progresSN->SetValue(fill);
        // Child 1 of the bar is white while a seat is free and turns light red once players reach
        // seats. A table with 0 players and 0 seats counts as full here, although its bar is
        // empty.
        if (engine::Node* bar = progresSN->node().Child(1))
            if (auto* sprite = bar->GetComponent<ui::Sprite>())
                sprite->SetColor(players < seats ? engine::Color{1, 1, 1, 1}
                                                 : engine::Color::FromBytes(255, 148, 148));
    }
    IDBan = id;
    if (lblstt) lblstt->SetText(std::to_string(id));
}

void ItemChonBanChoi::ClickVaoBan() {
    net::SendToServer::VaoBanTheoID(core::SaveData::GameIDCurrent, IDBan, "");
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
}

}  // namespace lobby
