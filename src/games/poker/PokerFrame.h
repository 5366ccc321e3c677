// What tells the three tables of the poker frame apart, as data: the game, its position tables, the keys
// of its join answer, its action and blind labels, and how fast chips leave a seat.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/setup/EnumGameId.h"
#include "games/poker/PokerLayout.h"

namespace poker {

// Keys of the join answer that rebuild a hand in play (those of the base table are read there).
struct PokerJoinKeys {
    uint8_t status = 4;
    uint8_t ids = 8;
    uint8_t turnLength = 16;
    uint8_t timeLeft = 17;
    uint8_t turnId = 19;
    uint8_t ownCards = 20;
    uint8_t boardCards = 23;
    uint8_t tableBet = 24;
    uint8_t dealer = 25;
    uint8_t bigBlind = 26;
    uint8_t smallBlind = 27;
    uint8_t pots = 28;
    uint8_t roundBets = 29;
    uint8_t actions = 30;
    uint8_t allowed = 31;
    uint8_t allCards = 32;
    uint8_t toCall = 33;
};

// Keys of the betting answer (48) that every table of the frame reads, by what they carry.
struct PokerBetKeys {
    uint8_t action = 1;
    uint8_t ownCards = 2;
    uint8_t dealer = 3, bigBlind = 4, smallBlind = 5;
    uint8_t next = 6;
    uint8_t turnTime = 7;
    uint8_t toCall = 8;
    uint8_t actor = 10;
    uint8_t balance = 11;
    uint8_t roundBet = 13;
    uint8_t folder = 14;
    uint8_t allowed = 16;
    uint8_t order = 18;
};

// A seat's last action as a label: localized from its key, or shown as written.
struct ActionLabel {
    std::string text;
    bool localized = true;
};

struct PokerFrame {
    core::EnumGameId game = core::EnumGameId::GPoker;
    const PokerLayout* (*layoutFor)(int seats) = &PokerLayoutFor;
    PokerJoinKeys keys;
    PokerBetKeys betKeys;
    size_t holeCards = 2;                         // cards dealt to each player
    int32_t foldAction = 0;                       // the last action that means the seat folded
    std::map<int32_t, ActionLabel> actionLabels;  // the other last actions that show a label
    std::string bigBlindLabel = "Big Blind";
    std::string smallBlindLabel = "Small Blind";
    double exitChipStep = 0.1;  // a leaver's i-th chip reaches the pot after i x this
    double standUpChipStep = 0.15;
    double foldChipStep = 0.1;      // a folder's i-th chip reaches the pot after i x this
    double endFoldChipStep = 0.15;  // the same for the fold that ends the betting
    double dealCardSeconds = 0.1;
    // A check keeps a positive round bet on its panel (else the check always clears it).
    bool checkKeepsRoundBet = false;
    double payChipStep = 0.13;          // a result's i-th chip reaches the winner after i x this
    std::string paySound = "TinhTien";  // the sound of a pot paid to a result's winner
    std::string paidSound;              // a sound once the pot's chips are on their way (none if empty)
    // The early win pays its pots (and, at a table that pays them too, the seats' stacks) to the winner
    // this long after the event.
    double earlyWinSeconds = 3;
    double sliderFloor = 0;  // the raise slider never rests below this value
    // Where the own first two cards slide when the player shows the cards of an early win.
    std::array<engine::Vec3, 2> ownShownCards{{{50, 160, 0}, {85, 160, 0}}};
};

// The poker table's frame.
const PokerFrame& PokerFrameData();

}  // namespace poker
