/*
 * Runs the fruit bonus board, from laying out the boxes to the closing summary. SetupGame starts a
 * round and ReconnectGame restores one; both fill listHom through BuildBoard. A box sends its own
 * tap, and the answer reaches ResponseOpenFruits, which stores the figures in fields and starts
 * OpenBoxRoutine. That routine sends the gold flying, reveals the remaining boxes if the answer
 * lists them, then shows the summary or moves play one row down, from row 4 towards row 1.
 */
#include "slots/features/Panel_BonusFruits.h"

#include <fmt/format.h>

#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using core::ToolFormat;
using Loai = LoaiGiaiThuongBonusHoaQua;

namespace {
// Seconds, added up by OpenBoxRoutine: an ending answer with boxes to reveal reaches the summary
// after 2 + 1 + 5 = 8 s, one without after 2 + 5 = 7 s.
constexpr double kBeforeFlight = 2;
constexpr double kBeforeReveal = 1;
constexpr double kAfterReveal = 5;
constexpr int32_t kFirstRow = 4;
constexpr int64_t kLosing = -1;

// Kinds of boxes: a byte array, or "nothing" (no key or a null), which reveals nothing.
std::vector<uint8_t> KindsOf(const linklib::Params& p, uint8_t key) {
    const linklib::Value* v = p.Find(key);
    if (!v || v->IsNil()) return {};
    // The kinds may come as raw bytes or as an array of numbers; numbers are narrowed to one byte
    // each.
    if (auto bytes = v->As<linklib::Bytes>()) return *bytes;
    std::vector<uint8_t> out;
    for (int32_t kind : p.GetArray<int32_t>(key)) out.push_back(static_cast<uint8_t>(kind));
    return out;
}
template <class T>
std::vector<T> ListOf(const linklib::Params& p, uint8_t key) {
    const linklib::Value* v = p.Find(key);
    if (!v || v->IsNil()) return {};
    return p.GetArray<T>(key);
}
Loai KindAt(const std::vector<uint8_t>& kinds, size_t i) {
    // A box with no kind in the list counts as Chet.
    return i < kinds.size() ? static_cast<Loai>(kinds[i]) : Loai::Chet;
}
}  // namespace

std::unique_ptr<engine::Component> Panel_BonusFruits::Clone() const {
    return CloneAs<Panel_BonusFruits>();
}

void Panel_BonusFruits::BindOwn() {
    const engine::Node& self = node();
    // Row r sits at index r - 1: gridHang1 is index 0, which is why BuildBoard subtracts one.
    for (size_t i = 0; i < gridHang.size(); ++i)
        gridHang[i] = self.FindDeep(fmt::format("gridHang{}", i + 1));
    boxTemplate = self.FindDeep("ItemBonusFruits");
    lblHeSo = BonusPart<ui::Label>(self, "lblHeSo");
    lblHeSo2 = BonusPart<ui::Label>(self, "lblHeSo2");
    lblHeSoinfo = BonusPart<ui::Label>(self, "lblHeSoinfo");
}

int32_t Panel_BonusFruits::FillRow(int32_t k, int32_t count) {
    // Counts from the end of the board, so the last boxes make up row 1. With 22 boxes, k 0 to 6
    // gives n 21 to 15 and row 4, k 7 to 12 row 3, k 13 to 17 row 2, and k 18 to 21 row 1.
    const int32_t n = count - 1 - k;
    if (n <= 3) return 1;
    if (n <= 8) return 2;
    if (n <= 14) return 3;
    return 4;
}

const char* Panel_BonusFruits::RowSprite(int32_t row) {
    switch (row) {
        case 1:
            return "chanh";
        case 2:
            return "cherry_bounus";
        case 3:
            return "cam";
        default:
            return "nho";
    }
}

void Panel_BonusFruits::ShowMultiplier() {
    if (lblHeSo) lblHeSo->SetText(std::to_string(heSo));
    if (lblHeSo2) lblHeSo2->SetText(fmt::format("x{}", heSo));
}

ItemBonusFruits* Panel_BonusFruits::BoxOf(int32_t id) const {
    for (ItemBonusFruits* box : listHom)
        if (box->idhom == id) return box;
    return nullptr;
}

void Panel_BonusFruits::BuildBoard(int32_t count, bool firstRowOpen) {
    // The list holds plain pointers to components on the nodes destroyed next, so it is emptied
    // first.
    listHom.clear();
    for (engine::Node* grid : gridHang)
        if (grid) core::Tool::DestroyAllChild(*grid);
    if (!boxTemplate) {
        Warn("no box template");
        return;
    }
    if (count != kBoardBoxes)
        Warn(fmt::format(
            "a board of {} boxes: its rows are not the usual 7, 6, 5 and 4; each box keeps the row "
            "it was filled into",
            count));
    for (int32_t k = 0; k < count; ++k) {
        const int32_t row = FillRow(k, count);
        engine::Node* grid = gridHang[static_cast<size_t>(row - 1)];
        if (!grid) continue;
        engine::Node* copy = engine::Clone(*boxTemplate, *grid);
        auto* box = copy ? copy->GetComponent<ItemBonusFruits>() : nullptr;
        if (!box) continue;
        copy->SetActive(true);
        if (auto* sprite = copy->GetComponent<ui::Sprite>()) {
            sprite->SetSpriteName(RowSprite(row));
            sprite->MakePixelPerfect();
        }
        box->row = row;
        // Only row 4 can start open, and only if the caller asks; the other boxes start under
        // their dark cover.
        box->SetButton(RowSprite(row), firstRowOpen && row == kFirstRow);
        // The fill index is the id the tap sends and BoxOf looks up, so the fill order must match
        // the server's numbering.
        box->SetId(k);
        listHom.push_back(box);
    }
    indexdaulau = 0;
    for (engine::Node* grid : gridHang) {
        if (!grid) continue;
        grid->SetActive(true);
        // Done once the rows are full, so that the layout places all their boxes.
        if (auto* layout = grid->GetComponent<ui::Layout>()) layout->Reposition();
    }
}

void Panel_BonusFruits::SetupGame(int32_t count, int32_t multiplier) {
    Bind();
    engine::log::Debug("So hom : {}", count);
    NewRound();
    heSo = multiplier;
    ShowMultiplier();
    if (lblHeSoinfo) lblHeSoinfo->SetText(fmt::format("x{}", heSo));
    ShowIfThere(goNhanTien, false);
    ShowIfThere(buoc1, true);
    ShowIfThere(mask, true);
    ShowIfThere(buoc2, false);
    ShowIfThere(buoc3, false);
    // The running total, the number on display and the label all start from 0 together.
    sogoldmo = 0;
    ketthucgame = false;
    BuildBoard(count, true);
    tweenMoney = 0;
    if (lblTienThang) lblTienThang->SetText("0");
    ShowPanel();
}

void Panel_BonusFruits::ResponseOpenFruits(const RoundAnswer& answer) {
    Bind();
    const linklib::Params& p = answer.parameters;
    // An answer that is not accepted returns here, before any field of the round is changed.
    if (!Accepted(p.GetBool(2))) return;
    // Kept in fields because Reveal reads them only after the routine's waits.
    dsidconlai = ListOf<int32_t>(p, 4);
    dsgoldconlai = ListOf<int64_t>(p, 5);
    sogoldthang = p.GetLong(6);
    kieuWin = static_cast<core::KieuWin>(p.GetByte(8));
    ReadCollectAmount(p, 9);
    ketthucgame = p.GetBool(12);
    if (ketthucgame) tongsogoldthang = p.GetLong(7);
    const int32_t id = p.GetInt(1);
    const int64_t amount = p.GetLong(3);
    ItemBonusFruits* box = BoxOf(id);
    if (!box) Warn(fmt::format("answer for box {}, which is not on the board; nothing opens", id));
    // The losing -1 is a marker, not gold: added to a total of 500 it would leave 499.
    if (box && amount != kLosing) {
        if (lblTienThang) posend = lblTienThang->node().WorldPosition();
        gold = amount;
        sogoldmo += amount;
    }
    if (box) {
        posstart = box->node().WorldPosition();
        box->EffectOpen(amount, static_cast<Loai>(p.GetByte(10)), false);
    }
    // With no such box the amount is 0 and nothing flies, but the routine still runs, so an ending
    // game still gets to its summary.
    hieuungmo = StartRoutine(OpenBoxRoutine(box ? amount : 0, ketthucgame, id, KindsOf(p, 11)));
}

// `kinds` is taken by value: the caller's list is a temporary, and a reference to it would be dead
// after the first wait.
engine::Routine Panel_BonusFruits::OpenBoxRoutine(int64_t amount, bool ended, int32_t id,
                                                  std::vector<uint8_t> kinds) {
    // Only real gold flies; 0 and the losing -1 just wait out the same time.
    if (amount >= 1) {
        engine::Node* flyer = MakeFlyer(tienDiChuyen, buoc2, posstart);
        if (auto* label = flyer ? flyer->GetComponent<ui::Label>() : nullptr)
            label->SetText(ToolFormat::Format_Money(amount));
        // The callback reads sogoldmo when it runs, so the count goes to the total at that moment.
        Fly(flyer, posend, kBeforeFlight, AfterFlight::Hide, nullptr, [this] { TweenMoneyTo(sogoldmo); });
    }
    co_await engine::Wait(kBeforeFlight);
    const bool reveals = !dsidconlai.empty();
    if (ended) {
        if (reveals) {
            co_await engine::Wait(kBeforeReveal);
            Reveal(kinds);
        }
        co_await engine::Wait(kAfterReveal);
        ShowSummary(sogoldthang);
        co_return;
    }
    // In a round that goes on, the next row opens after the reveal, 2 + 1 = 3 s after the answer,
    // or after 2 s with nothing to reveal.
    if (reveals) {
        co_await engine::Wait(kBeforeReveal);
        Reveal(kinds);
    }
    LockRowAndUnlockNext(id);
}

void Panel_BonusFruits::Reveal(const std::vector<uint8_t>& kinds) {
    // The lists run side by side: position i gives a box's id, its amount and its kind.
    WalkIds("revealed boxes", dsidconlai.size(), {dsgoldconlai.size(), kinds.size()}, [&](size_t i) {
        if (ItemBonusFruits* box = BoxOf(dsidconlai[i]))
            box->EffectOpen(dsgoldconlai[i], KindAt(kinds, i), true);
        else
            Warn(fmt::format("revealed box {} is not on the board", dsidconlai[i]));
    });
}

void Panel_BonusFruits::OpenRow(int32_t row) {
    // The empty name keeps the fruit that BuildBoard gave the cover.
    for (ItemBonusFruits* box : listHom)
        if (box->row == row) box->SetButton("", true);
}

void Panel_BonusFruits::LockRowAndUnlockNext(int32_t openedId) {
    ItemBonusFruits* opened = BoxOf(openedId);
    if (!opened) return;
    for (ItemBonusFruits* box : listHom) {
        if (box->row != opened->row) continue;
        // The opened box only stops taking taps, since SetButton would draw the dark cover over
        // its content; its neighbours do get the cover.
        if (box == opened)
            box->StopTaps();
        else
            box->SetButton("", false);
    }
    // After row 1 this asks for row 0, which no box has, so nothing opens.
    OpenRow(opened->row - 1);
}

void Panel_BonusFruits::ReconnectGame(const RoundAnswer& answer) {
    const linklib::Params& p = answer.parameters;
    const int32_t count = p.GetInt(1);
    // Checked before anything is touched, so a count that does not fit leaves the panel as it was.
    if (!ReconnectFits(count, kBoardBoxes)) return;
    Bind();
    NewRound();
    const auto opened = ListOf<int32_t>(p, 2);
    const auto amounts = ListOf<int64_t>(p, 3);
    sogoldmo = p.GetLong(4);
    heSo = p.GetInt(5);
    const auto kinds = KindsOf(p, 6);
    const auto picked = ListOf<bool>(p, 7);
    ketthucgame = false;
    ShowMultiplier();
    ShowIfThere(goNhanTien, false);
    // A restored round goes straight to buoc2, while a new one starts on buoc1.
    ShowIfThere(buoc1, false);
    ShowIfThere(mask, true);
    ShowIfThere(buoc2, true);
    ShowIfThere(buoc3, false);
    // The last id in the list tells how far play got. With 22 boxes and 8 as the last id, that box
    // is in row 3, so row 2 opens; with no ids, row 4 opens.
    const int32_t last = opened.empty() ? -1 : opened.back();
    BuildBoard(count, last < 0);
    if (last >= 0) {
        if (ItemBonusFruits* box = BoxOf(last))
            OpenRow(box->row - 1);
        else
            Warn(fmt::format("the last opened box {} is not on the board; no row opens", last));
    }
    // The total is put in place at once, with no count-up from 0.
    tweenMoney = sogoldmo;
    if (lblTienThang) lblTienThang->SetText(ToolFormat::Format_Money(sogoldmo));
    WalkIds("opened boxes", opened.size(), {amounts.size(), kinds.size(), picked.size()}, [&](size_t i) {
        // Boxes the player picked are shown as live openings, the others as revealed; this needs
        // the board already built, since BoxOf searches listHom.
        if (ItemBonusFruits* box = BoxOf(opened[i]))
            box->EffectOpen(amounts[i], KindAt(kinds, i), !picked[i]);
        else
            Warn(fmt::format("opened box {} is not on the board", opened[i]));
    });
    ShowPanel();
}

}  // namespace slots
