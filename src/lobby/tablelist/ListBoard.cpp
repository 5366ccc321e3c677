/*
 * Turns the server's answer about a game's room into either stake tiles or table rows, and sends
 * the player's refresh and play-now requests. CloneItemBoardResponse is the entry point: it binds
 * the parts, fills one of the two forms, passes the create-table values on, shows the panel and
 * then schedules a scroll reset. In the table form tables_ is the source of truth: the recycled
 * rows are drawn from it by index, and a sort reorders it before the rows are filled again.
 * Disabling the panel empties both forms, so a new answer is needed to show a list again.
 */
#include "lobby/tablelist/ListBoard.h"

#include <string>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/setup/EnumGameId.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "lobby/tablelist/ItemChonBanChoi.h"
#include "lobby/tablelist/ItemMucCuoc.h"
#include "lobby/tablelist/Popup_CreateTable.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"

namespace lobby {

namespace {
// The arrays of one response are parallel, but a short or missing companion must not make a row read
// past its end: the primary array decides the rows and the others give a default where they stop.
template <class T>
T At(const std::vector<T>& items, size_t i, T fallback = T{}) {
    // With three ids but only two stakes, the third row gets a stake of 0 instead of reading past
    // the end.
    return i < items.size() ? items[i] : fallback;
}
// Overload resolution prefers this non-template version for bool arrays; past the end it answers
// false.
bool At(const std::vector<bool>& items, size_t i) {
    return i < items.size() && items[i];
}
template <class T>
std::vector<T> Optional(const linklib::Params& p, uint8_t key) {
    // An array that cannot be read becomes an empty one, and At then supplies its default for each
    // row.
    return p.TryGet<std::vector<T>>(key).value_or(std::vector<T>{});
}
}  // namespace

void ListBoard::Register() {
    engine::ComponentFactory::Register<ListBoard>("ListBoard");
}

void ListBoard::Awake() {
    Bind();
}

void ListBoard::Bind() {
    // Binding twice would give each sort button two handlers: one click would sort ascending and
    // at once descending again.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    goDSMucCuoc = engine::RequireNode(n, "goDSMucCuoc");
    goDSBan = engine::RequireNode(n, "goDSBan");
    listBan = engine::RequireNode(n, "goDSBan/listBan");
    gridListBan = engine::RequireNode(n, "goDSBan/listBan/gridListBan");
    ListMucCuocArea = engine::RequireNode(n, "goDSMucCuoc/ListMucCuocArea");
    gridMucCuoc = engine::RequireNode(n, "goDSMucCuoc/ListMucCuocArea/gridMucCuoc");
    lblKCoBan = engine::RequireNode(n, "lblKCoBan");
    lblTenGame = engine::RequireChild<ui::Label>(n, "lblTenGame", "Label");
    nennoti = n.Find("nennoti");
    // The order is shared by four places and must change in all together: this array, the arrows
    // in sprTG, the switch below and the index each ClickOrder method passes to Order.
    static constexpr const char* kSorts[] = {"btnTienCuoc", "btnSoNguoi", "btnTienCan", "btnTrangThai"};
    for (size_t i = 0; i < sprTG.size(); ++i) {
        const std::string button = std::string("goDSBan/") + kSorts[i];
        sprTG[i] = engine::RequireNode(n, button + "/arrow");
        if (auto* b = engine::RequireChild<ui::Button>(n, button, "Button"))
            b->onClick.Add([this, i] {
                switch (i) {
                    case 0:
                        return ClickOrderTienCuoc();
                    case 1:
                        return ClickOrderSoNguoi();
                    case 2:
                        return ClickOrderTienCan();
                    default:
                        return ClickOrderTrangThai();
                }
            });
    }
    // The three buttons below are optional: a template without one simply lacks that action.
    if (auto* b = n.Find("btnChoiNgay") ? n.Find("btnChoiNgay")->GetComponent<ui::Button>() : nullptr)
        b->onClick.Add([this] { ClickChoiNgay(); });
    if (auto* b = n.Find("btnTaoBan") ? n.Find("btnTaoBan")->GetComponent<ui::Button>() : nullptr)
        b->onClick.Add([this] { ClickTaoBan(); });
    if (auto* b = n.Find("btnRefresh") ? n.Find("btnRefresh")->GetComponent<ui::Button>() : nullptr)
        b->onClick.Add([this] { RefreshBoard(); });
}

void ListBoard::OnEnable() {
    if (auto* screen = MainGameController::instance; screen && screen->thanhMenuSanhController)
        if (auto* menu = screen->thanhMenuSanhController->GetComponent<MainMenuController>())
            menu->ActiveButtonInMenu(false);
    if (nennoti) nennoti->SetActive(false);
}

void ListBoard::OnDisable() {
    DestroyRows();
}

// Empties the tiles, the recycled rows and the data behind them together. listMade stays set, so a
// sort click may still reach Order, which then works on an empty list.
void ListBoard::DestroyRows() {
    if (gridMucCuoc) core::Tool::DestroyAllChild(*gridMucCuoc);
    if (auto* list = TableList()) list->Clear();
    if (gridListBan) core::Tool::DestroyAllChild(*gridListBan);
    // The rows are gone: a sort before the next table list must find nothing to move.
    tables_.clear();
    ListGOBan.clear();
}

// Gives the recycling list of the table view, with its row template and row height set again on
// each call, or null when the view is not there. Callers must handle the null.
ui::RecyclingList* ListBoard::TableList() {
    auto* view = listBan ? listBan->GetComponent<ui::ScrollView>() : nullptr;
    if (!view) return nullptr;
    ui::RecyclingList& list = ui::RecyclingList::Of(*view);
    list.SetRows("ItemBan", kTableRowStep);
    return &list;
}

// Takes a new snapshot of the rows the view holds now, so it has to follow each fill or sort; old
// entries would keep the former order.
void ListBoard::NoteShownRows() {
    ListGOBan.clear();
    for (ItemChonBanChoi* row : Rows()) ListGOBan.emplace_back(&row->node());
}

void ListBoard::CloneItemBoardResponse(const linklib::OperationResponse& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    // Without a readable form the answer's arrays mean nothing: taken as tables, every row would be
    // rebuilt from defaults over the list the player sees.
    const auto stakesForm = p.TryGet<bool>(3);
    if (!stakesForm) {
        engine::log::Warn("ListBoard: the table list's form (key 3) is missing or not a bool; dropped");
        return;
    }
    // True means stake levels and false means tables; the two forms read different keys from the
    // same answer.
    if (*stakesForm)
        FillStakes(response);
    else
        FillTables(response);
    // Done for both forms. Key 11 serves twice: here it goes to the create-table popup, and in
    // FillStakes it gives the gold each stake requires.
    if (auto* screen = MainGameController::instance; screen && screen->panelTaoBan)
        if (auto* create = screen->panelTaoBan->GetComponent<Popup_CreateTable>())
            create->SetContent(p.GetArray<int64_t>(10), Optional<int64_t>(p, 11), Optional<int32_t>(p, 12));
    SetGameName(core::SaveData::GameIDCurrent);
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
    if (auto* screen = MainGameController::instance) {
        screen->ActiveMainMenu(true);
        screen->ActivePanelListMucCuoc(true);
        screen->ActivePanelMenuGame(false);
    }
    // Comes after the panel has been switched on, because the choice between a delayed and an
    // immediate reset depends on whether this node is active.
    ScheduleScrollReset(*stakesForm);
}

void ListBoard::ScheduleScrollReset(bool stakes) {
    // The new rows' bounds are only right once the frame has laid them out, hence the short delay. The
    // first list often arrives while the panel is still hidden, so the delay starts once it is shown; a
    // panel that stays hidden has nothing to show and is reset at once.
    CancelInvoke("ResetStakeScroll");
    // Both names are cancelled, not just the one about to be used: the next answer may have the
    // other form, and only the newest list should be reset.
    CancelInvoke("ResetTableScroll");
    const char* name = stakes ? "ResetStakeScroll" : "ResetTableScroll";
    auto reset = [this, stakes] { stakes ? ResetStakeScroll() : ResetTableScroll(); };
    if (node().ActiveInHierarchy() && Enabled())
        Invoke(name, kScrollResetDelay, reset);
    else
        reset();
}

namespace {
// Accepts a null area and a node without a scroll view; in both cases nothing happens.
void ResetScroll(engine::Node* area) {
    if (auto* view = area ? area->GetComponent<ui::ScrollView>() : nullptr) view->ResetPosition();
}
}  // namespace

void ListBoard::ResetStakeScroll() {
    ResetScroll(ListMucCuocArea);
}

void ListBoard::ResetTableScroll() {
    ResetScroll(listBan);
}

// Key 1 decides how many tiles there are. With four stakes and two fill values, the last two tiles
// show an empty bar; a missing required amount counts as 0 and a missing player mark as false.
void ListBoard::FillStakes(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    const auto stakes = p.GetArray<int64_t>(1);
    const auto required = Optional<int64_t>(p, 11);
    const auto hasPlayers = Optional<bool>(p, 13);
    const auto fills = Optional<float>(p, 2);
    if (goDSMucCuoc) goDSMucCuoc->SetActive(true);
    if (goDSBan) goDSBan->SetActive(false);
    // The tiles of the previous answer go first, since this form makes new nodes each time rather
    // than reusing them.
    if (gridMucCuoc) core::Tool::DestroyAllChild(*gridMucCuoc);
    if (lblKCoBan) lblKCoBan->SetActive(stakes.empty());
    for (size_t i = 0; i < stakes.size() && gridMucCuoc; ++i) {
        engine::Node* row = engine::Resources::Instantiate("ItemMucCuoc", *gridMucCuoc);
        // If one tile cannot be made from the template, the loop stops; the tiles already made
        // stay.
        if (!row) break;
        if (auto* tile = row->GetComponent<ItemMucCuoc>())
            tile->SetNoiDung(stakes[i], At(fills, i, 0.0f), static_cast<int32_t>(i), At(required, i),
                             At(hasPlayers, i));
    }
    // A list that comes while the panel shows (a refresh) must not leave its tiles piled up where the
    // template put them.
    if (auto* grid = gridMucCuoc ? gridMucCuoc->GetComponent<ui::Grid>() : nullptr) grid->Reposition();
    if (ListMucCuocArea) ListMucCuocArea->localPosition = {0, 10, 0};
    // Runs once the grid has placed the tiles and the area is back at its start position, so the
    // view starts from the new layout.
    ResetStakeScroll();
}

// The ids under key 4 decide the number of rows; the other arrays are matched to them by index.
// All values are copied into tables_ before any row is drawn, because the view makes rows only for
// what is in sight and asks for the others later.
void ListBoard::FillTables(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    const auto stakes = p.GetArray<int64_t>(1);
    const auto ids = p.GetArray<int32_t>(4);
    const auto players = p.GetArray<int32_t>(5);
    const auto seats = p.GetArray<int32_t>(6);
    const auto required = p.GetArray<int64_t>(7);
    const auto playing = p.GetArray<bool>(8);
    const auto flags = Optional<bool>(p, 9);
    if (goDSBan) goDSBan->SetActive(true);
    if (goDSMucCuoc) goDSMucCuoc->SetActive(false);
    // Opens the way for Order, which ignores sort clicks until a table list has arrived once.
    listMade = true;
    posGameobjec.clear();
    // A new list stands in the server's order, so no earlier sort applies and the first click on
    // any button sorts ascending again.
    ResetSortArrows();
    if (lblKCoBan) lblKCoBan->SetActive(ids.empty());
    tables_.clear();
    tables_.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        tables_.push_back({ids[i], At(stakes, i), At(required, i), At(playing, i), At(seats, i),
                           At(players, i), At(flags, i)});
    // The callback captures this panel and reads tables_ when a row is drawn, not a copy made now;
    // that is why a sort followed by Refill shows the new order.
    if (auto* list = TableList())
        list->Show(tables_.size(), [this](engine::Node& row, size_t i) {
            // The view may ask for an index that tables_ no longer has once DestroyRows has
            // cleared it; the row is then left untouched.
            if (i >= tables_.size()) return;
            const Table& t = tables_[i];
            if (auto* item = row.GetComponent<ItemChonBanChoi>())
                item->Init(static_cast<int32_t>(i), t.id, t.stake, t.required, t.playing, t.seats, t.players,
                           t.flag);
        });
    NoteShownRows();
    if (listBan) listBan->localPosition = {0, -35, 0};
}

void ListBoard::ResetSortArrows() {
    demclickodertiencuoc = demclickodersonguoi = demclickodertiencan = demclickodertrangthai = 0;
    for (engine::Node* arrow : sprTG)
        if (arrow) arrow->localRotation = 0;
}

// Looks the list component up without setting it up, unlike TableList, and returns no rows when
// there is none. Shown rows that lack an ItemChonBanChoi are skipped.
std::vector<ItemChonBanChoi*> ListBoard::Rows() const {
    std::vector<ItemChonBanChoi*> rows;
    auto* view = listBan ? listBan->GetComponent<ui::ScrollView>() : nullptr;
    auto* list = view ? view->node().GetComponent<ui::RecyclingList>() : nullptr;
    if (!list) return rows;
    for (const auto& shown : list->ShownRows())
        if (auto* item = shown.row->GetComponent<ItemChonBanChoi>()) rows.push_back(item);
    return rows;
}

// Sorts by the given key, with the direction taken from the parity of that button's own counter: 0
// sorts ascending with the arrow at 0 degrees, 1 descending at 180, 2 ascending again. A click on
// another button leaves this counter alone, so each button remembers its next direction until a
// new table list arrives.
template <class KeyFn>
void ListBoard::Order(KeyFn key, int arrow, int32_t& counter) {
    // Returns before the counter moves, so clicks made too early do not change the direction of
    // the first real sort.
    if (!listMade) return;
    // The tables of the list shown are sorted and the rows filled again in their new order; with the panel
    // hidden there is no list left to sort.
    const bool ascending = counter % 2 == 0;
    core::Tool::Sort(tables_, key, ascending ? core::Tool::Dir::ASCENDING : core::Tool::Dir::DECENDING);
    if (engine::Node* a = sprTG[static_cast<size_t>(arrow)]) a->localRotation = ascending ? 0.0f : 180.0f;
    if (auto* list = TableList(); list && !tables_.empty()) list->Refill();
    NoteShownRows();
    ++counter;
}

void ListBoard::ClickOrderTienCuoc() {
    Order([](const Table& t) { return t.stake; }, 0, demclickodertiencuoc);
}
void ListBoard::ClickOrderSoNguoi() {
    Order([](const Table& t) { return t.players; }, 1, demclickodersonguoi);
}
void ListBoard::ClickOrderTienCan() {
    Order([](const Table& t) { return t.required; }, 2, demclickodertiencan);
}
void ListBoard::ClickOrderTrangThai() {
    // False sorts before true, so the first click puts the waiting tables on top and the second
    // the ones in play.
    Order([](const Table& t) { return t.playing; }, 3, demclickodertrangthai);
}

void ListBoard::SetGameName(core::EnumGameId id) {
    const std::string name(core::EnumGameIdName(id));
    engine::log::Debug("SetGameName {}", name);
    if (!lblTenGame) return;
    std::string text = ui::Localization::Get(name);
    // A localized name may contain line breaks; both kinds are removed so that the title stays on
    // one line.
    std::erase(text, '\n');
    std::erase(text, '\r');
    lblTenGame->SetText(text);
}

// The loading screen raised here is lowered by CloneItemBoardResponse once it has accepted a list.
void ListBoard::RefreshBoard() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::LayDSMucCuoc(core::SaveData::GameIDCurrent);
}

void ListBoard::ClickChoiNgay() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::ChoiNgay(core::SaveData::GameIDCurrent);
}

void ListBoard::ClickTaoBan() {
    if (auto* screen = MainGameController::instance) screen->ActiveTaoBan(true);
}

}  // namespace lobby
