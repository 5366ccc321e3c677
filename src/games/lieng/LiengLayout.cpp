// The Lieng table's positions: the nine-seat poker anchors and pots with Lieng's own bet panels, chips and
// cards. Every table size gets the nine-seat layout; the table hides the seats beyond it.
#include "games/lieng/GameLiengController.h"

namespace lieng {

namespace {

const poker::PokerLayout& Nine() {
    static const poker::PokerLayout layout = [] {
        poker::PokerLayout l;
        l.localPos = {{-65, -170, 0}, {-345, -185, 0}, {-560, -80, 0}, {-520, 100, 0}, {-270, 225, 0},
                      {270, 225, 0},  {520, 100, 0},   {560, -80, 0},  {345, -185, 0}};
        for (size_t i = 0; i < 9; ++i) {
            l.vitrivatpham.push_back(i < 5 ? engine::Vec3{-60, 5, 0} : engine::Vec3{60, 5, 0});
            l.canlebet.push_back(i >= 5);
        }
        l.indexpanelchat = {0, 0, 1, 1, 1, 0, 0, 0, 1};
        l.betPanelPos = {{90, 95, 0},    {115, 86, 0},   {165, 80, 0},  {153, -25, 0}, {135, -55, 0},
                         {-134, -55, 0}, {-167, -25, 0}, {-165, 80, 0}, {-78, 96, 0}};
        // The own stake chips land just left of the own stake panel (placed by the seat's style).
        l.chipPos = {{-140, -77, 0}, {-285, -103, 0}, {-447, -1, 0}, {-421, 75, 0}, {-190, 167, 0},
                     {186, 169, 0},  {402, 75, 0},    {445, 0, 0},   {319, -91, 0}};
        l.cardpos = {{110, 30, 0}, {35, 40, 0},  {50, 15, 0},  {50, 15, 0}, {50, 15, 0},
                     {-50, 15, 0}, {-50, 15, 0}, {-50, 15, 0}, {-45, 40, 0}};
        l.card_fold_pos = {{0, 283, 0},    {230, 350, 0}, {460, 290, 0},  {445, 30, 0},  {205, -60, 0},
                           {-235, -60, 0}, {-470, 35, 0}, {-490, 280, 0}, {-260, 350, 0}};
        l.vtshowbai = {{-40, 80, 0},  {-18, 100, 0}, {60, 90, 0},   {70, -55, 0},  {-60, -60, 0},
                       {-70, -20, 0}, {-80, -60, 0}, {-100, 75, 0}, {-120, 110, 0}};
        l.vitribaidautien = {{115, 0, 0},   {90, 80, 0},   {110, 20, 0},  {110, 20, 0}, {90, 20, 0},
                             {-155, 20, 0}, {-175, 20, 0}, {-175, 20, 0}, {-150, 80, 0}};
        l.potPos = {{0, 130, 0},   {-60, 165, 0}, {60, 165, 0},  {-120, 135, 0}, {120, 135, 0},
                    {-30, 190, 0}, {30, 190, 0},  {-90, 190, 0}, {90, 190, 0}};
        return l;
    }();
    return layout;
}

}  // namespace

const poker::PokerFrame& LiengFrameData() {
    static const poker::PokerFrame frame = [] {
        poker::PokerFrame f;
        f.game = core::EnumGameId::GLieng;
        f.layoutFor = [](int) -> const poker::PokerLayout* { return &Nine(); };
        // Keys of the join answer; those the Lieng table has not (board, dealer, blinds) are never sent.
        f.keys.ownCards = 20;
        f.keys.pots = 23;
        f.keys.roundBets = 24;
        f.keys.actions = 25;
        f.keys.allowed = 26;
        f.keys.toCall = 30;
        f.keys.boardCards = 200;
        f.keys.tableBet = 201;
        f.keys.dealer = 202;
        f.keys.bigBlind = 203;
        f.keys.smallBlind = 204;
        f.keys.allCards = 205;
        f.betKeys = {.action = 1,
                     .ownCards = 2,
                     .dealer = 200,
                     .bigBlind = 201,
                     .smallBlind = 202,
                     .next = 3,
                     .turnTime = 4,
                     .toCall = 5,
                     .actor = 7,
                     .balance = 8,
                     .roundBet = 10,
                     .folder = 11,
                     .allowed = 12,
                     .order = 14};
        f.holeCards = 3;
        f.foldAction = -100;  // a fold on joining is shown by the Lieng table itself, without a sound
        f.actionLabels = {{1, {"XEMBAI"}}, {2, {"THEOCUOC"}}, {3, {"TANGCUOC"}}, {4, {"AllIn", false}}};
        f.exitChipStep = 0.1;
        f.standUpChipStep = 0.1;
        f.foldChipStep = 0.1;
        f.payChipStep = 0.1;
        f.paySound = "cuoc";
        f.earlyWinSeconds = 2;
        f.sliderFloor = 0.05;
        f.ownShownCards = {{{-47, 155, 0}, {45, 155, 0}}};  // the third card stays where it is
        return f;
    }();
    return frame;
}

}  // namespace lieng
