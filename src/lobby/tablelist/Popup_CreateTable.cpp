/*
 * Fills a strip with stake items and a row of toggles with player counts, tracks the current
 * choice and sends it as a request for a table. SetContent rebuilds both from its three lists;
 * taps, the minus and plus buttons and swipes then end in SelectItem, which takes the stake and
 * the minimum balance from parallel vectors. Items reach the popup through MainGameController's
 * panelTaoBan, not a stored pointer, so that field has to lead to this component for a tap to
 * select anything.
 */
#include "lobby/tablelist/Popup_CreateTable.h"

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "lobby/lobby/MainGameController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Toggle.h"

namespace lobby {

namespace {
// Position i means the same toggle here, in kToggles, in Bind's fields and in Toggles(), so a new
// count or another order has to be made in all four.
constexpr int32_t kCounts[] = {2, 4, 5, 7, 9};
// Template paths of the toggles, in the order of kCounts.
constexpr const char* kToggles[] = {"GridTogSoNguoi/Tog2Ng", "GridTogSoNguoi/Tog4Ng", "GridTogSoNguoi/Tog5Ng",
                                    "GridTogSoNguoi/Tog7Ng", "GridTogSoNguoi/Tog9Ng"};
}  // namespace

void Popup_CreateTable::Register() {
    engine::ComponentFactory::Register<Popup_CreateTable>("Popup_CreateTable");
    engine::ComponentFactory::Register<ItemMucCuocTaoBan>("ItemMucCuocTaoBan");
}

void Popup_CreateTable::Awake() {
    Bind();
}

void Popup_CreateTable::Bind() {
    // A second pass would add every handler again, and one tap on btnCong would then move two
    // stakes.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    scrollview = engine::RequireNode(n, "scrollview");
    if (auto* view = scrollview ? scrollview->GetComponent<ui::ScrollView>() : nullptr)
        items_ = view->Content();
    if (!items_) items_ = scrollview;
    // A swipe chooses the stake that comes to rest in the middle of the strip.
    if (auto* centre = scrollview ? scrollview->GetComponent<ui::CenterOnChild>() : nullptr)
        centre->onFinished.Add([this, centre] {
            engine::Node* centred = centre->Centered();
            if (auto* item = centred ? centred->GetComponent<ItemMucCuocTaoBan>() : nullptr)
                SelectItem(item->Index);
        });
    lblSoDuToiThieu = engine::RequireChild<ui::Label>(n, "lblSoDuToiThieu", "Label");
    lblTieuDe = engine::RequireChild<ui::Label>(n, "lblTieuDe", "Label");
    GridTogSoNguoi = engine::RequireNode(n, "GridTogSoNguoi");
    ui::Toggle** fields[] = {&Tog2Ng, &Tog4Ng, &Tog5Ng, &Tog7Ng, &Tog9Ng};
    for (size_t i = 0; i < 5; ++i) {
        *fields[i] = engine::RequireChild<ui::Toggle>(n, kToggles[i], "Toggle");
        if (ui::Toggle* t = *fields[i])
            t->onChange.Add([this, i](bool on) {
                // Switching off is ignored, so clearing the toggles in SetContent leaves the
                // chosen count alone.
                if (on) ClickSoNguoi(kCounts[i]);
            });
    }
    const std::pair<const char*, void (Popup_CreateTable::*)()> buttons[] = {
        {"btnTru", &Popup_CreateTable::ClickTru},
        {"btnCong", &Popup_CreateTable::ClickCong},
        {"btnDongY", &Popup_CreateTable::ClickDongY},
        {"btnDong", &Popup_CreateTable::ClickDong}};
    // The member pointer is copied into the handler because the array is gone once Bind returns.
    for (const auto& [path, click] : buttons)
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button"))
            b->onClick.Add([this, click = click] { (this->*click)(); });
}

void Popup_CreateTable::SetContent(std::vector<int64_t> stakes, std::vector<int64_t> balances,
                                   std::vector<int32_t> counts) {
    // Makes the lookups available even if Awake has not run yet.
    Bind();
    if (lblTieuDe)
        lblTieuDe->SetText(
            ui::Localization::Get("taoban") + " " +
            ui::Localization::Get(std::string(core::EnumGameIdName(core::SaveData::GameIDCurrent))));
    if (items_) core::Tool::DestroyAllChild(*items_);
    DSMucCuoc = std::move(stakes);
    // A balance list shorter than the stakes gives the missing stakes no minimum rather than a read past it.
    DSSoDu = std::move(balances);
    DSSoDu.resize(DSMucCuoc.size(), 0);
    DSNC = std::move(counts);
    ListItem.clear();
    for (size_t k = 0; k < DSMucCuoc.size() && items_; ++k) {
        engine::Node* copy = engine::Resources::Instantiate("ItemMucCuocTaoBan", *items_);
        auto* item = copy ? copy->GetComponent<ItemMucCuocTaoBan>() : nullptr;
        // Stopping at the first failed copy, rather than skipping it, keeps ListItem[k] the item
        // of stake k, which the minus and plus buttons rely on.
        if (!item) break;
        if (auto* b = copy->GetComponent<ui::Button>()) b->onClick.Add([item] { item->OnClick(); });
        // Also measures the printed text into dodaichu, so it has to come before the layout below
        // reads the widths.
        item->SetById(static_cast<int32_t>(k), DSMucCuoc[k], DSSoDu[k]);
        ListItem.push_back(item);
    }
    // Neighbours are spaced by half of each width plus 40. The walk starts left of 0 by the widths
    // and gaps of the first n / 2 items, which puts the middle item at 0 when the widths are
    // equal: three items of 100 land at -140, 0 and 140.
    const size_t n = ListItem.size();
    float x = 0;
    for (size_t i = 0; i < n / 2; ++i) x -= static_cast<float>(ListItem[i]->dodaichu + 40);
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) x += static_cast<float>(ListItem[i]->dodaichu / 2 + ListItem[i - 1]->dodaichu / 2 + 40);
        ListItem[i]->node().localPosition = {x, 34, 0};
    }
    // Starts on the middle stake, index 2 of four or five items, through the same path as a tap.
    if (n > 0) ListItem[n / 2]->OnClick();

    for (ui::Toggle* t : Toggles())
        if (t) {
            t->node().SetActive(false);
            t->Set(false);
        }
    // Only the first count in the list is switched on; the later ones just become visible. A count
    // without a toggle, such as 3, shows nothing.
    bool first = true;
    for (int32_t count : DSNC) {
        for (size_t i = 0; i < 5; ++i)
            if (kCounts[i] == count && Toggles()[i]) {
                Toggles()[i]->node().SetActive(true);
                if (first) {
                    Toggles()[i]->Set(true);
                    SoNguoiDangChon = count;
                }
            }
        first = false;
    }
    // The shown toggles close up in the grid's first cells.
    if (auto* grid = GridTogSoNguoi ? GridTogSoNguoi->GetComponent<ui::Grid>() : nullptr) {
        grid->SetEnabled(true);
        grid->Reposition();
    }
}

void Popup_CreateTable::SelectItem(int32_t index) {
    // One check serves both vectors because SetContent resized DSSoDu to the length of DSMucCuoc.
    if (index < 0 || static_cast<size_t>(index) >= DSMucCuoc.size()) return;
    if (lblSoDuToiThieu) lblSoDuToiThieu->SetText(core::ToolFormat::Format_Money(DSSoDu[index]));
    MucCuocDangChon = DSMucCuoc[index];
    IndexDangChon = index;
}

void Popup_CreateTable::ClickTru() {
    // At index 0 there is nothing to the left. The upper test refuses an index that lies beyond
    // the end of a shorter list.
    if (IndexDangChon > 0 && static_cast<size_t>(IndexDangChon) <= ListItem.size())
        ListItem[IndexDangChon - 1]->OnClick();
}

void Popup_CreateTable::ClickCong() {
    if (static_cast<size_t>(IndexDangChon) + 1 < ListItem.size()) ListItem[IndexDangChon + 1]->OnClick();
}

void Popup_CreateTable::ClickSoNguoi(int32_t count) {
    SoNguoiDangChon = count;
}

void Popup_CreateTable::ClickDongY() {
    // No answer is awaited here: the popup closes at once and the loading state is still on when
    // this returns.
    net::SendToServer::TaoBanChoi(core::SaveData::GameIDCurrent, MucCuocDangChon, SoNguoiDangChon);
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    ClickDong();
}

void Popup_CreateTable::ClickDong() {
    if (auto* screen = MainGameController::instance)
        screen->ActiveTaoBan(false);
    else
        node().SetActive(false);
}

void ItemMucCuocTaoBan::SetById(int32_t index, int64_t stake, int64_t balance) {
    // Looked up on first use, as the item has no Awake of its own to do it.
    if (!lblMucCuoc) lblMucCuoc = engine::RequireChild<ui::Label>(node(), "lblMucCuoc", "Label");
    if (lblMucCuoc) lblMucCuoc->SetText(core::ToolFormat::Format_Money(stake));
    MucCuoc = stake;
    SoDu = balance;
    Index = index;
    // Measured only after SetText, so the width belongs to the new text. An item without a label
    // counts as 0 wide.
    dodaichu = lblMucCuoc ? static_cast<int32_t>(lblMucCuoc->PrintedSize().x) : 0;
}

void ItemMucCuocTaoBan::OnClick() {
    auto* view = node().GetComponentInParent<ui::ScrollView>();
    auto* centre = view ? view->node().GetComponent<ui::CenterOnChild>() : nullptr;
    // An enabled CenterOnChild does the centring; otherwise a clipping panel has its content
    // pulled by a spring. With neither, the strip stays still but the choice below is still made.
    if (centre && centre->Enabled()) {
        centre->CenterOn(node());
    } else if (auto* panel = view ? view->node().GetComponent<ui::Panel>() : nullptr;
               panel && panel->Clipping() && view->Content()) {
        ui::SpringPosition::Begin(*view->Content(), view->ContentPositionCentring(node()), kClickSpring);
    }
    // Chooses at once instead of waiting for the strip to rest. If onFinished later reports the
    // same item, SelectItem only writes the same values again.
    if (auto* screen = MainGameController::instance; screen && screen->panelTaoBan)
        if (auto* popup = screen->panelTaoBan->GetComponent<Popup_CreateTable>()) popup->SelectItem(Index);
}

}  // namespace lobby
