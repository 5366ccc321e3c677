// The poker hands the mini poker pays, by the server's number, and the localization key of each name.
#pragma once

#include <cstdint>

namespace slots {

enum class HandTypes : int32_t {
    HighCard = 0,
    Pair = 1,
    TwoPair = 2,
    Trips = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourOfAKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};

// Any number beyond the table names the royal flush.
constexpr const char* HandNameKey(int32_t hand) {
    switch (hand) {
        case 0:
            return "BAICAO";
        case 1:
            return "MOTDOI";
        case 2:
            return "HAIDOI";
        case 3:
            return "BaLa";
        case 4:
            return "SANH";
        case 5:
            return "DONGCHAT";
        case 6:
            return "CULU";
        case 7:
            return "TUQUY";
        case 8:
            return "SANHDONGCHAT";
        default:
            return "SANHCHUA";
    }
}

}  // namespace slots
