// The judgement of a Mau Binh arrangement: each row's hand type and label, the foul test and the row it
// blames, what the panel shows for it, the row effects to play, and for the ChiAt variant the instant-win
// offer. A pure function: the panels draw and send what it returns.
//
//   RowJudgeInput in{.rows = {front, middle, back}, .remembered = lastRemembered};
//   RowJudgement j = MauBinhRowJudge::Judge(in);
//   lastRemembered = j.remember;
//
// Rows are card objects (shared pointers): a row effect plays when a strong row holds a card object the
// effect did not remember, so an exchange inside a row plays nothing and a new deal plays every strong row.
// A row whose size is not its slot count (3, 5, 5), or that holds a card outside 0 to 51 or one card twice,
// is not judged: no type, no label, no effect, and no foul is claimed from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/widgets/CloseObject.h"
#include "games/maubinh/KieuToiTrangMauBinh.h"
#include "platform/engine/Math.h"
#include "table/KieuBaiPoker.h"

namespace maubinh {

using RowCards = core::CloseObject::ListLaBai;

enum class MauBinhVariant { Plain, ChiAt };

// The colour of the cards of the row blamed for a foul.
inline constexpr engine::Color kBlamedTint{1, 0.686f, 0.686f, 1};

struct RowJudgeInput {
    std::array<RowCards, 3> rows;        // front (3), middle (5), back (5), in slot order
    std::array<RowCards, 3> remembered;  // what each row's effect remembers from the last judgement
    MauBinhVariant variant = MauBinhVariant::Plain;
    bool vibrationOn = true;  // the player's vibration setting
    // ChiAt only: whether the table is set, and the server's instant-win kind for the hand.
    bool boardSet = false;
    KieuToiTrangMauBinh kieuToiTrang = KieuToiTrangMauBinh::None;
};

struct RowView {
    bool judged = false;
    table::PokerCardType type = table::PokerCardType::NONE;
    std::string textKey;             // the label's localization key; empty for none
    std::vector<int> borderedSlots;  // slots whose card shows its border
    bool toggle = true;              // on while the row is in order
    bool markOk = true;              // "checktoogle" when true, "false" otherwise
    bool tinted = false;             // the row blamed for a foul: its cards in kBlamedTint, else white
    bool playEffect = false;
};

struct InstantWinOffer {
    bool call = false;  // ChiAt with the table set: the table is told exactly once
    bool show = false;
    std::string textKey;
    KieuToiTrangMauBinh kind = KieuToiTrangMauBinh::None;
};

struct RowJudgement {
    std::array<RowView, 3> rows;
    bool lung = false;   // the foul; the warning label shows exactly while it holds
    int blamedRow = -1;  // 1 middle, 2 back, -1 none
    bool vibrate = false;
    std::array<RowCards, 3> remember;  // for the next judgement's `remembered`
    InstantWinOffer offer;
};

class MauBinhRowJudge {
  public:
    static RowJudgement Judge(const RowJudgeInput& in);

    // The localization key of a hand type's text; empty for NONE, STRAIGHT_2 and any other value.
    static std::string StringPokerCardType(table::PokerCardType type);
    // The member name as the key, for BaSanh (2) to RongCuon (15); empty otherwise.
    static std::string StringKindOfInstantWin(KieuToiTrangMauBinh kind);
    // The tie of two rows of one type: the middle's combination and row against the front's. True when
    // the middle is at least as strong.
    static bool SoSanhCungKieu(const table::ListLaBai& comboMiddle, const table::ListLaBai& comboFront,
                               const table::ListLaBai& middle, const table::ListLaBai& front);
    // A row's card ids in the order the final arrangement sends them.
    static std::vector<int32_t> SapXepChiGui(const table::ListLaBai& cards);
};

}  // namespace maubinh
