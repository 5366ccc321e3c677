/*
 * Builds one settings record per table and turns either record into the description the shared bet
 * flows work from. Each record is filled once, on the first call, and handed out by const
 * reference for the rest of the program. Fields a record leaves unset keep the struct's defaults,
 * so the plain table mostly runs on those and the variant overrides them.
 */
#include "games/xocdia/XocDiaGame.h"

#include "net/send/SendToServer.h"

namespace xocdia {

using table::betting::BetTableDescription;
using table::betting::PeopleLabel;

const XocDiaGame& PlainXocDia() {
    static const XocDiaGame game = [] {
        XocDiaGame g;
        g.game = core::EnumGameId::GXocDia;
        g.className = "GameXocDiaController";
        g.chipSprites = {"icon_Datchip1", "icon_Datchip2", "icon_Datchip3", "icon_Datchip4"};
        // Order matters: entries 0 to 3 become doors 6 to 9 in DescribeBets.
        g.smallDoors = {
            {{-390, -275, -80, -40}, {-165, -55, -80, -40}, {55, 165, -80, -40}, {275, 390, -80, -40}}};
        g.houseBanksRefusal = "kphaithoigiandatcuoc";
        g.chanPicture = "icon_xu1";
        g.lePicture = "icon_xu2";
        // The function is stored, not called; the field defaults to null, so each record has to
        // name one.
        g.seatRules = table::betting::XocDiaSeatRules;
        return g;
    }();
    return game;
}

const XocDiaGame& VariantXocDia() {
    static const XocDiaGame game = [] {
        XocDiaGame g;
        g.game = core::EnumGameId::GKenXocDia;
        g.className = "Game_XocDiaKen";
        g.chipSprites = {"Chip6", "Chip5", "Chip3", "Chip9"};
        g.smallDoors = {
            {{-360, -250, -75, -30}, {-165, -45, -75, -30}, {45, 165, -75, -30}, {250, 360, -75, -30}}};
        g.noSeatPoint = engine::Vec3{-580, -205, 0};
        g.houseBanksRefusal = "maylamcaikdcdatcuavi";
        g.hasSmallDoorPanel = true;
        g.resetOwnTotalEachRound = false;
        g.rulesLinkAtJoin = false;
        g.zeroHeadCountAtCreation = false;
        g.chanPicture = "icon_Xiu";
        g.lePicture = "icon_Tai";
        g.newestClip = "LSPingPongAni";
        g.seatRules = table::betting::KenXocDiaSeatRules;
        g.joinHeadCount = PeopleLabel::OverNine;
        g.coverToast = "caicancua";
        g.saleToastChan = "nhacaiduoicuachan";
        g.saleToastLe = "nhacaiduoicuale";
        g.refundNoSeatPoint = engine::Vec3{200, -200, 0};
        g.partialCover = true;
        g.doubledChipsAtUnitScale = true;
        // These points serve seatless players only; a banker or payer of -1 has its own position
        // in ResultRoutine.
        g.bankerNoSeat = engine::Vec3{-580, -205, 0};
        g.payerNoSeat = engine::Vec3{-580, -205, 0};
        g.buyerNoSeat = engine::Vec3{580, 180, 0};
        g.winnerNoSeat = engine::Vec3{200, -200, 0};
        g.highlightsWinners = false;
        // With banker -1 and winning doors Chan and BonTrang, Chan gets its win mark and BonTrang
        // does not.
        g.smallWinsOnlyWithPlayerBanker = true;
        // At 33 items the oldest is dropped before the new one is appended, so the strip stays at
        // 33.
        g.historyLimit = 33;
        g.historyMarksNewest = false;
        // Thirty-three items in a row under the small doors, clear of the side seats.
        g.historyStep = 26;
        // Any value above 0 makes EventActionXocDia hide the bowl and skip both the shaking clip
        // and its sound.
        g.shakeHiddenSeconds = 3.5f;
        return g;
    }();
    return game;
}

BetTableDescription DescribeBets(const XocDiaGame& game) {
    BetTableDescription d;
    d.name = game.className;
    // Door numbers are the Cua values: the controller casts a Cua to find its door, and sendBet
    // casts the number back.
    d.doors = {{4, 100, {-350, -140, 75, 130}, "chipchan"}, {5, 100, {140, 350, 75, 130}, "chiple"},
               {6, 50, game.smallDoors[0], "chip4trang"},   {7, 50, game.smallDoors[1], "4tham"},
               {8, 50, game.smallDoors[2], "3trang"},       {9, 50, game.smallDoors[3], "3tham"}};
    d.doubleOrder = {4, 5, 6, 7, 8, 9};
    d.chipSprites = {game.chipSprites.begin(), game.chipSprites.end()};
    // On the plain table results 2 and 5 show the same text.
    d.refusals = {{1, {"tiendatkhongdu"}},
                  {2, {"kphaithoigiandatcuoc"}},
                  {3, {"hetthoigiandattien"}},
                  {4, {"lamcaikdcdatcua"}},
                  {5, {game.houseBanksRefusal}}};
    d.noSeatPoint = game.noSeatPoint;
    d.resetOwnTotalEachRound = game.resetOwnTotalEachRound;
    d.extraSoundDoor = 9;
    d.doubledChipsAtUnitScale = game.doubledChipsAtUnitScale;
    d.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocXocDia(stake, static_cast<core::Cua>(door));
    };
    d.sendWithdraw = [] { net::SendToServer::DatLaiCuoc(); };
    d.sendDouble = [] { net::SendToServer::GapDoiDatCuoc(); };
    return d;
}

}  // namespace xocdia
