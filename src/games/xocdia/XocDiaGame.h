// What sets the two Xoc Dia tables apart, as one record per game: the plain table (game 3) and the
// variant table (game 27) share every handler and differ only in these values.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Math.h"
#include "table/betting/BetSeats.h"
#include "table/betting/BetTableDescription.h"

namespace xocdia {

struct XocDiaGame {
    core::EnumGameId game = core::EnumGameId::GXocDia;
    std::string className;
    // Chip faces of levels 1 to 4.
    std::array<std::string, 4> chipSprites;
    // Landing areas of the four small doors (BonTrang, BonTham, BaTrang, BaTham); Chan and Le are shared.
    std::array<table::betting::LandingArea, 4> smallDoors;
    // Where the chips of a player without a seat start: a fixed point, else the head-count icon.
    std::optional<engine::Vec3> noSeatPoint;
    // The refusal shown for result 5 (the house banks, the small doors are closed).
    std::string houseBanksRefusal;
    // The small-door panel is dimmed while the house banks (and on refusal 5).
    bool hasSmallDoorPanel = false;
    // The round reset also clears the own staked total.
    bool resetOwnTotalEachRound = true;
    // The join carries the rules link (key 59); a watcher loses the rules button.
    bool rulesLinkAtJoin = true;
    // The head count starts at "0" when the table is made.
    bool zeroHeadCountAtCreation = true;
    // Pictures of the history items of Chan and Le.
    std::string chanPicture, lePicture;
    // The newest history item plays this clip (none: the newest item only shows its mark).
    std::string newestClip;
    // The toast when the banker covers the doors, and the toasts of a door put on sale (Chan, Le).
    std::string coverToast = "caicancuaxocdia";
    std::string saleToastChan = "banchan", saleToastLe = "banle";
    // Where a refunded seatless player's chips go: a fixed point, else the head-count icon.
    std::optional<engine::Vec3> refundNoSeatPoint;
    // The banker may cover part of Chan or Le, the rest going back to the players.
    bool partialCover = false;
    // A chip made for a double is a plain copy at unit scale.
    bool doubledChipsAtUnitScale = false;
    table::betting::BetSeatRules (*seatRules)() = nullptr;
    // The round's chip flights for someone without a seat: a fixed point each, else the head-count icon.
    std::optional<engine::Vec3> bankerNoSeat, payerNoSeat, buyerNoSeat, winnerNoSeat;
    // The opening lights the winning doors as well as marking them.
    bool highlightsWinners = true;
    // The small doors' win marks show only while a player banks.
    bool smallWinsOnlyWithPlayerBanker = false;
    // A round's result drops the oldest history item once the strip holds this many.
    size_t historyLimit = 32;
    // The history items stand this far apart; the newest one alone shows its mark (child 1), or, off, the
    // items' children stay as the template made them.
    float historyStep = 26;
    bool historyMarksNewest = true;
    // The bowl hides while it is shaken, for this long (0: the bowl plays its shaking clip instead).
    float shakeHiddenSeconds = 0;
    // How the join writes the people without a seat.
    table::betting::PeopleLabel joinHeadCount = table::betting::PeopleLabel::OverMaxPlayer;
};

const XocDiaGame& PlainXocDia();    // game 3
const XocDiaGame& VariantXocDia();  // game 27

// The shared bet flows' description of a table of `game`.
table::betting::BetTableDescription DescribeBets(const XocDiaGame& game);

}  // namespace xocdia
