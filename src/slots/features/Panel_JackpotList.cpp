/*
 * Shows wins page by page in one of two modes, each with its own arrays, grid and row template. A
 * response passes through ShowMode, which sets typeJackpot, then into the maps, and on to
 * ShowList, which works out the pages and has FillPage build the rows. The page buttons change
 * current_page and repeat updatePageRange and FillPage, so paging works on the stored arrays and
 * asks for no new response. The page counters are shared by both modes and describe the list shown
 * last.
 */
#include "slots/features/Panel_JackpotList.h"
#include "core/records/ParallelArrays.h"

#include <cmath>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "slots/features/ItemJackpot.h"

namespace slots {

namespace {
constexpr uint8_t kTimes = 2, kNames = 3, kKinds = 4, kAmounts = 5;
constexpr double kLayOutSeconds = 0.01;
constexpr float kDimmed = 0.5f;
const char* const kTime = "ThoiGian";
const char* const kName = "TenNguoiChoi";
const char* const kKind = "LoaiJackpot";
const char* const kAmount = "TienTrung";

// Changes the alpha alone and keeps the sprite's colour. Dimming a page button this way is a
// matter of looks; the range check in updatePageRange is what stops a click at either end.
void SetAlpha(ui::Sprite* sprite, float alpha) {
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    c.a = alpha;
    sprite->SetColor(c);
}

// A companion array is read as it came; one shorter than the times is noted here and read as "" or 0.
template <class T>
std::vector<T> Companion(const linklib::Params& p, uint8_t key, size_t rows) {
    std::vector<T> values = p.GetArray<T>(key);
    if (values.size() < rows)
        engine::log::Warn("jackpot list: key {} has {} entries for {} wins", key, values.size(), rows);
    return values;
}
}  // namespace

void Panel_JackpotList::Awake() {
    Bind();
}

void Panel_JackpotList::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    CasinoObj = engine::RequireNode(self, "CasinoObj");
    SlotObj = engine::RequireNode(self, "SlotObj");
    GridJackpotCasino = engine::RequireNode(self, "CasinoObj/GridJackpotCasino");
    GridJackpotSlot = engine::RequireNode(self, "SlotObj/GridJackpotSlot");
    BtnNext = engine::RequireChild<ui::Sprite>(self, "BtnNext", "Sprite");
    BtnPrevious = engine::RequireChild<ui::Sprite>(self, "BtnPrevious", "Sprite");
    noJackpotLabel = engine::RequireChild<ui::Label>(self, "noJackpotLabel", "Label");
    PageLabel = engine::RequireChild<ui::Label>(self, "PageLabel", "Label");
    // The handler is copied into the click lambda, because the parameter itself is gone by the
    // time a click comes.
    auto bind = [&](const char* path, void (Panel_JackpotList::*handler)()) {
        if (auto* b = engine::RequireChild<ui::Button>(self, path, "Button"))
            b->onClick.Add([this, handler] { (this->*handler)(); });
    };
    bind("BtnNext", &Panel_JackpotList::clickNextPage);
    bind("BtnPrevious", &Panel_JackpotList::clickPreviousPage);
    bind("btnClose", &Panel_JackpotList::clickClosePanel);
}

// Has to run before a list is shown: FillPage goes by typeJackpot, which starts at 0, and fills
// nothing for a value other than 1 or 2.
void Panel_JackpotList::ShowMode(int32_t mode) {
    Bind();
    typeJackpot = mode;
    if (CasinoObj) CasinoObj->SetActive(mode == 1);
    if (SlotObj) SlotObj->SetActive(mode == 2);
    node().SetActive(true);
}

void Panel_JackpotList::ThietLapDanhSachTrungGiai(const core::Response& response) {
    ShowMode(1);
    const linklib::Params& p = response.parameters;
    auto times = p.GetArray<std::string>(kTimes);
    auto names = Companion<std::string>(p, kNames, times.size());
    auto amounts = Companion<int64_t>(p, kAmounts, times.size());
    // times is moved no earlier than this, because its size is what the other arrays are measured
    // against.
    showJackpotCasinoList(std::move(times), std::move(names), std::move(amounts));
}

void Panel_JackpotList::ThietLapDanhSachTrungGiaiSlot(const core::Response& response) {
    ShowMode(2);
    const linklib::Params& p = response.parameters;
    auto times = p.GetArray<std::string>(kTimes);
    auto names = Companion<std::string>(p, kNames, times.size());
    auto kinds = Companion<std::string>(p, kKinds, times.size());
    auto amounts = Companion<int64_t>(p, kAmounts, times.size());
    showJackpotSlotList(std::move(times), std::move(names), std::move(kinds), std::move(amounts));
}

void Panel_JackpotList::showJackpotSlotList(std::vector<std::string> times, std::vector<std::string> names,
                                            std::vector<std::string> kinds, std::vector<int64_t> amounts) {
    // Both maps are replaced whole, so no column of an earlier list is left beside the new times.
    LichSuHu = {{kTime, std::move(times)}, {kName, std::move(names)}, {kKind, std::move(kinds)}};
    TienJackpot = {{kAmount, std::move(amounts)}};
    // Counted from the map, since times has been moved from and its own size can't be relied on
    // any more.
    total_records = static_cast<int32_t>(LichSuHu[kTime].size());
    ShowList(2);
}

void Panel_JackpotList::showJackpotCasinoList(std::vector<std::string> times, std::vector<std::string> names,
                                              std::vector<int64_t> amounts) {
    LichSuHuCasino = {{kTime, std::move(times)}, {kName, std::move(names)}};
    TienJackpotCasino = {{kAmount, std::move(amounts)}};
    total_records = static_cast<int32_t>(LichSuHuCasino[kTime].size());
    ShowList(1);
}

void Panel_JackpotList::ShowList(int32_t mode) {
    // Rounds up: 11 wins at 5 a page give (11 + 4) / 5 = 3 pages, and no wins give 0.
    total_page = (total_records + limit - 1) / limit;
    updatePageRange();
    if (noJackpotLabel) noJackpotLabel->node().SetActive(false);
    // The fill methods clear the grid too, but an empty list doesn't reach them and would leave
    // the old rows standing.
    if (engine::Node* grid = mode == 2 ? GridJackpotSlot : GridJackpotCasino)
        core::Tool::DestroyAllChild(*grid);
    if (total_records > 0) {
        SetAlpha(BtnPrevious, kDimmed);
        FillPage();
    }
    // Done for an empty list as well, so the loading state ends whatever came.
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}

// Brings current_page into the range 1 to total_page and derives the list indexes it covers, with
// end not included. If page 4 was shown and the list now has 3 pages, it falls to 3 and covers 10
// to 14. With no pages it stays at 1, since 0 would make start -5.
void Panel_JackpotList::updatePageRange() {
    if (total_page < current_page)
        current_page = total_page < 1 ? 1 : total_page;
    else if (current_page < 1)
        current_page = 1;
    if (PageLabel) PageLabel->SetText(std::to_string(current_page));
    start = limit * (current_page - 1);
    end = limit * current_page;
}

void Panel_JackpotList::FillPage() {
    if (typeJackpot == 2)
        fillJackpotSlotPage();
    else if (typeJackpot == 1)
        fillJackpotCasinoPage();
}

// Puts the layout off for a moment and holds the grid through a Ref, which is asked again when the
// call runs: the grid may be destroyed in between, and a plain pointer would then dangle.
void Panel_JackpotList::LayOutLater(engine::Node* grid) {
    engine::Ref<engine::Node> target(grid);
    Invoke("LayOut", kLayOutSeconds, [target] {
        if (engine::Node* g = target.Get())
            if (auto* layout = g->GetComponent<ui::Grid>()) layout->Reposition();
    });
}

// Builds the rows from start up to end, so updatePageRange has to run first. It returns before
// clearing the grid if there is no list to show.
void Panel_JackpotList::fillJackpotSlotPage() {
    const auto times = LichSuHu.find(kTime);
    if (times == LichSuHu.end() || times->second.empty() || !GridJackpotSlot) return;
    // slotTemplate_ owns the template, and _itemJackpotSlot merely points to it. It is kept for
    // later pages; if the load gave null, the next fill tries again.
    if (!_itemJackpotSlot) {
        slotTemplate_ = engine::Resources::Instantiate("ItemJackpot");
        _itemJackpotSlot = slotTemplate_.get();
    }
    core::Tool::DestroyAllChild(*GridJackpotSlot);
    LayOutLater(GridJackpotSlot);
    // operator[] adds an empty column where the name is missing, and ValueAt then supplies the
    // fallback for each row.
    const auto& names = LichSuHu[kName];
    const auto& kinds = LichSuHu[kKind];
    const auto& amounts = TienJackpot[kAmount];
    // The second bound cuts the last page short: with 11 wins, page 3 covers 10 to 14 but makes
    // one row, for index 10.
    for (int32_t i = start; i < end && i < static_cast<int32_t>(times->second.size()); ++i) {
        engine::Node* row =
            _itemJackpotSlot ? core::Tool::Clone(*_itemJackpotSlot, *GridJackpotSlot, {}, {}) : nullptr;
        auto* item = row ? row->GetComponent<ItemJackpot>() : nullptr;
        if (!item) {
            engine::log::Error("jackpot list: the row template ItemJackpot could not be made");
            // The next row would come from the same template, so the loop stops here and one
            // failure gives one log line.
            break;
        }
        const auto k = static_cast<size_t>(i);
        item->init(times->second[k], core::ValueAt(names, k), core::ValueAt(kinds, k),
                   core::ValueAt(amounts, k));
    }
    LayOutLater(GridJackpotSlot);
}

// Follows the same steps as fillJackpotSlotPage on the casino maps, without a kind column. The two
// are separate copies, so a change to the paging or the row making has to be made in both.
void Panel_JackpotList::fillJackpotCasinoPage() {
    const auto times = LichSuHuCasino.find(kTime);
    if (times == LichSuHuCasino.end() || times->second.empty() || !GridJackpotCasino) return;
    if (!_itemJackpotCasino) {
        casinoTemplate_ = engine::Resources::Instantiate("ItemJackpotNew");
        _itemJackpotCasino = casinoTemplate_.get();
    }
    core::Tool::DestroyAllChild(*GridJackpotCasino);
    LayOutLater(GridJackpotCasino);
    const auto& names = LichSuHuCasino[kName];
    const auto& amounts = TienJackpotCasino[kAmount];
    for (int32_t i = start; i < end && i < static_cast<int32_t>(times->second.size()); ++i) {
        engine::Node* row =
            _itemJackpotCasino ? core::Tool::Clone(*_itemJackpotCasino, *GridJackpotCasino, {}, {}) : nullptr;
        auto* item = row ? row->GetComponent<ItemJackpotNew>() : nullptr;
        if (!item) {
            engine::log::Error("jackpot list: the row template ItemJackpotNew could not be made");
            break;
        }
        const auto k = static_cast<size_t>(i);
        item->init(times->second[k], core::ValueAt(names, k), core::ValueAt(amounts, k));
    }
    LayOutLater(GridJackpotCasino);
}

// Steps on without a check and lets updatePageRange pull it back: on page 3 of 3, current_page
// becomes 4, returns to 3, and the same rows are built again.
void Panel_JackpotList::clickNextPage() {
    ++current_page;
    updatePageRange();
    FillPage();
    SetAlpha(BtnPrevious, 1);
    // Compared after the page has been brought into range, so reaching the last page dims the
    // button.
    SetAlpha(BtnNext, current_page < total_page ? 1 : kDimmed);
}

// The mirror of clickNextPage: on page 1, current_page drops to 0 and is set back to 1 before the
// rows are built.
void Panel_JackpotList::clickPreviousPage() {
    --current_page;
    updatePageRange();
    FillPage();
    SetAlpha(BtnNext, 1);
    SetAlpha(BtnPrevious, current_page > 1 ? 1 : kDimmed);
}

void Panel_JackpotList::clickClosePanel() {
    node().SetActive(false);
}

std::vector<engine::Node*> Panel_JackpotList::Rows() const {
    std::vector<engine::Node*> out;
    engine::Node* grid = typeJackpot == 2 ? GridJackpotSlot : GridJackpotCasino;
    if (!grid) return out;
    // Rows marked for destruction can still be among the children, so right after a page change
    // the old ones have to be left out.
    for (const auto& child : grid->Children())
        if (!child->PendingDestroy()) out.push_back(child.get());
    return out;
}

}  // namespace slots
