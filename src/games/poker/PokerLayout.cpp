#include "games/poker/PokerLayout.h"

namespace poker {

namespace {

using V = engine::Vec3;

// What depends only on the side of the table a seat is on: cards and gift lie toward the middle; the
// full-size cards turned up at the end (the second 30 to the right of the first) lie clear of the
// seat's name and gold.
struct SideRow {
    V gift, cards, show, fold, firstCard;
};
constexpr SideRow kLeft{{-60, 5, 0}, {45, -10, 0}, {40, -15, 0}, {120, 60, 0}, {75, -20, 0}};
constexpr SideRow kRight{{60, 5, 0}, {-65, -10, 0}, {-70, -15, 0}, {-120, 60, 0}, {-105, -20, 0}};
// The own seat's full-size cards start to the right of its avatar, clear of its name and gold.
constexpr V kOwnFirstCard{125, -5, 0};

struct SeatRow {
    V anchor, chip, dealer, betPanel;
    int chat;
};

PokerLayout Build(const std::vector<SeatRow>& rows, std::vector<V> pots) {
    PokerLayout l;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SeatRow& r = rows[i];
        const bool right = r.anchor.x > 0;
        const SideRow& side = right ? kRight : kLeft;
        l.localPos.push_back(r.anchor);
        l.chipPos.push_back(r.chip);
        l.dearlerpos.push_back(r.dealer);
        l.betPanelPos.push_back(r.betPanel);
        l.indexpanelchat.push_back(r.chat);
        l.canlebet.push_back(right);
        l.vitrivatpham.push_back(side.gift);
        l.cardpos.push_back(side.cards);
        l.vtshowbai.push_back(side.show);
        l.card_fold_pos.push_back(side.fold);
        l.vitribaidautien.push_back(i == 0 ? kOwnFirstCard : side.firstCard);
    }
    l.potPos = std::move(pots);
    return l;
}

const PokerLayout& Nine() {
    static const PokerLayout layout = Build(
        {
            {{-65, -170, 0}, {11, -67, 0}, {-52, -70, 0}, {124, 104, 0}, 0},
            {{-345, -185, 0}, {-263, -95, 0}, {-320, -90, 0}, {129, 89, 0}, 0},
            {{-560, -80, 0}, {-430, -40, 0}, {-470, -10, 0}, {125, 60, 0}, 1},
            {{-520, 100, 0}, {-400, 70, 0}, {-440, 40, 0}, {120, -20, 0}, 1},
            {{-270, 225, 0}, {-220, 130, 0}, {-180, 170, 0}, {60, -90, 0}, 1},
            {{270, 225, 0}, {220, 130, 0}, {180, 170, 0}, {-60, -90, 0}, 0},
            {{520, 100, 0}, {400, 70, 0}, {440, 40, 0}, {-120, -20, 0}, 0},
            {{560, -80, 0}, {430, -40, 0}, {470, -10, 0}, {-125, 60, 0}, 0},
            {{345, -185, 0}, {263, -95, 0}, {320, -90, 0}, {-129, 89, 0}, 1},
        },
        {{0, 130, 0},
         {-60, 165, 0},
         {60, 165, 0},
         {-120, 135, 0},
         {120, 135, 0},
         {-30, 190, 0},
         {30, 190, 0},
         {-90, 190, 0},
         {90, 190, 0}});
    return layout;
}

const PokerLayout& Five() {
    static const PokerLayout layout = Build(
        {
            {{-65, -170, 0}, {11, -70, 0}, {-65, -61, 0}, {124, 104, 0}, 0},
            {{-530, -100, 0}, {-390, -81, 0}, {-402, -44, 0}, {191, 20, 0}, 1},
            {{-510, 100, 0}, {-380, 60, 0}, {-400, 40, 0}, {150, -40, 0}, 1},
            {{510, 100, 0}, {380, 60, 0}, {400, 40, 0}, {-150, -40, 0}, 0},
            {{530, -100, 0}, {390, -81, 0}, {402, -44, 0}, {-191, 20, 0}, 0},
        },
        {{0, 130, 0}, {60, 165, 0}, {120, 135, 0}, {-30, 190, 0}, {-90, 190, 0}});
    return layout;
}

}  // namespace

const PokerLayout* PokerLayoutFor(int seats) {
    if (seats == 9) return &Nine();
    if (seats == 5) return &Five();
    return nullptr;
}

}  // namespace poker
