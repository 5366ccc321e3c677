// The game server's answers of the jackpot winner lists, the mini games over the lobby (big/small, mini
// Bau Cua, mini poker) and the lucky wheel.
#include <functional>
#include <string>

#include "core/app/GlobalController.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "dispatch/DispatchTools.h"
#include "dispatch/MoreResponses.h"
#include "dispatch/ReciveFromServer.h"
#include "net/HanhDong.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Localization.h"
#include "table/GameScreenPort.h"

namespace net::dispatch {

namespace {
using core::EnumGameId;
using H = HanhDong;
using linklib::OperationResponse;

bool IsOneOf(EnumGameId game, std::initializer_list<EnumGameId> games) {
    for (EnumGameId g : games)
        if (g == game) return true;
    return false;
}

// Sorts the game into one of the list's two modes and passes the whole answer on: GSlotThanTai
// opens the slot list, GXocDia the other one. A game in neither group only has its loading
// indicator hidden.
void XemDSTrungGiaiJackPot(const OperationResponse& response) {
    const auto game = ReadGame(response.parameters, 1);
    if (!game)
        return DroppedHidingLoading(static_cast<int32_t>(H::XemDSTrungGiaiJackPot), "key 1 is not a game id");
    using G = EnumGameId;
    const bool slot =
        IsOneOf(*game, {G::GSlotBauCua, G::GSlotThanTai, G::GSlotHoaQua, G::GSlotTamQuoc, G::GSlotTayDuKy});
    // Mini poker counts only while its panel exists. Otherwise it matches no group, since it is
    // not among the casino games either, and the answer ends in HideLoading.
    const bool miniPoker = *game == G::GMiniPoker && Hall() && Hall()->PanelMiniPoker();
    const bool casino = IsOneOf(*game, {G::GXocDia, G::GBauCua, G::GBaccarat, G::GABCD, G::GCaoThap,
                                        G::GLongHo, G::GDoDen, G::GShanKoeMeeGolden});
    // The list panel is made the first time a list has a mode to be shown in.
    core::Panel_JackpotListPort* list = slot || miniPoker || casino ? Panels().Panel_JackpotList() : nullptr;
    // The list can be null even for a known game, so both branches test it. The indicator is
    // hidden here only when no list takes the answer.
    if (list && (slot || miniPoker))
        list->ThietLapDanhSachTrungGiaiSlot(response);
    else if (list && casino)
        list->ThietLapDanhSachTrungGiai(response);
    else
        HideLoading();
}

// One answer of the mini games: what each of the three panels does with it.
struct MiniGameRow {
    // One member pointer for each panel port. The operation code picks the row and the game id
    // picks the column, so a new shared operation needs a row in MiniGameRowOf, while a new game
    // needs a column here and a case in MiniGame.
    void (core::BigSmallResponsesPort::*bigSmall)(const OperationResponse&);
    void (core::MiniBauCuaResponsesPort::*miniBauCua)(const OperationResponse&);
    void (core::MiniPokerControllerPort::*miniPoker)(const OperationResponse&);
};

// The rows are static, so the returned pointer stays valid after the call. Null tells
// MiniGameResponse that the code is not one of the shared operations and has to be looked up in
// its own switch.
const MiniGameRow* MiniGameRowOf(H code) {
    using B = core::BigSmallResponsesPort;
    using M = core::MiniBauCuaResponsesPort;
    using P = core::MiniPokerControllerPort;
    static const MiniGameRow open{&B::OpenBigSmallResponse, &M::OpenMiniBauCua, &P::OpenMiniPokerResponse};
    static const MiniGameRow bet{&B::BetBigSmallResponse, &M::BetMiniBauCuaResponse, &P::PlayMiniPoker};
    static const MiniGameRow history{&B::HistoryBigSmallResponse, &M::HistoryMiniBauCua,
                                     &P::HistoryMiniPokerResponse};
    static const MiniGameRow rank{&B::RankBigSmallResponse, &M::RankMiniBauCua, &P::RankMiniPokerResponse};
    switch (code) {
        case H::MoPanelMiniGame:
            return &open;
        case H::DatCuocMiniGame:
            return &bet;
        // Despite the code's name this serves all three games: with the game id GMiniPoker, the
        // history row leads to HistoryMiniPokerResponse.
        case H::XemLichSuTaiXiu:
            return &history;
        case H::XemXepHangTaiXiu:
            return &rank;
        default:
            return nullptr;
    }
}

// An answer for a panel that does not exist, or that comes while there is no game screen, is
// dropped without a message. Nothing is kept for a panel opened later.
void MiniGame(const MiniGameRow& row, const OperationResponse& response) {
    core::HallScreenPort* hall = Hall();
    if (!hall) return;
    switch (ReciveFromServer::ReadResponseGameId(response)) {
        case EnumGameId::GTaiXiuMoi:
            // The parentheses around the member access are required, because a call binds tighter
            // than the ->* operator.
            if (auto* panel = hall->BigSmallPanel()) (panel->*row.bigSmall)(response);
            return;
        case EnumGameId::GBauCuaMini:
            if (auto* panel = hall->MiniBauCuaPanel()) (panel->*row.miniBauCua)(response);
            return;
        case EnumGameId::GMiniPoker:
            if (auto* panel = hall->PanelMiniPoker()) (panel->*row.miniPoker)(response);
            return;
        default:
            return;
    }
}

// An open refused by the server: the game is under maintenance.
void MiniGameRefused(const OperationResponse& response) {
    const EnumGameId game = ReciveFromServer::ReadResponseGameId(response);
    // A refusal for some other game id shows nothing, so the maintenance banner appears only for
    // games this file can open.
    if (!IsOneOf(game, {EnumGameId::GTaiXiuMoi, EnumGameId::GBauCuaMini, EnumGameId::GMiniPoker})) return;
    BannerKey("Gamebaotri");
    if (game == EnumGameId::GTaiXiuMoi && Hall()) Hall()->HideLblSoTienThayDoiTaiXiu();
}

// Gold won or handed back by a mini game.
void ThayDoiTienTaiXiu(const OperationResponse& response) {
    const auto state = response.parameters.TryGetInt(1);
    const auto amount = response.parameters.TryGetLong(2);
    // The state comes from the network and is cast to an enum below, so it must lie between 0 and
    // TinhKetQua. The check takes TinhKetQua as the highest state; one added above it would be
    // refused until this bound is moved.
    if (!state || !amount || *state < 0 || *state > static_cast<int32_t>(core::TrangThaiTaiXiu::TinhKetQua))
        return Dropped(static_cast<int32_t>(H::ThayDoiTienTaiXiu),
                       "key 1 (a big/small state) or key 2 (integer) is wrong");
    core::HallScreenPort* hall = Hall();
    // Tested after the fields, so a malformed answer is reported outside the lobby too, while a
    // correct one is dropped there silently.
    if (!InLobby() || !hall) return;
    const auto phase = static_cast<core::TrangThaiTaiXiu>(*state);
    switch (ReciveFromServer::ReadResponseGameId(response)) {
        case EnumGameId::GTaiXiuMoi:
            // Big/small tells the game screen in any case and its panel only if there is one.
            hall->ChangeGoldTaiXiu(phase, *amount);
            if (auto* panel = hall->BigSmallPanel()) panel->ChangeGoldBigSmall(phase, *amount);
            return;
        case EnumGameId::GBauCuaMini:
            // A panel on show takes every change, losses included. With the panel hidden or absent
            // only a gain is announced: 5000 gives the game's localized name, then ": +" and 5000
            // as Format_Money writes it, while 0 or a negative amount shows nothing.
            if (auto* panel = hall->MiniBauCuaPanel(); panel && panel->Shown())
                panel->ChangeGold(phase, *amount);
            else if (*amount > 0)
                hall->ShowTienBay(ui::Localization::Get("GMiniBauCua") + ": +" +
                                  core::ToolFormat::Format_Money(*amount));
            return;
        // Mini poker ends here as well, so a change of gold sent for it has no effect in this
        // function.
        default:
            return;
    }
}

}  // namespace

// The result says whether the code belongs here, not whether a panel took the answer. With no
// screen open a known code still gives true, otherwise ResponseDispatchMore would offer it to the
// slot handler and parse would log it as having no handler.
bool MiniGameResponse(int32_t code, const OperationResponse& response) {
    core::HallScreenPort* hall = Hall();
    const auto h = static_cast<H>(code);
    if (const MiniGameRow* row = MiniGameRowOf(h)) {
        // Only the open request is checked for a refusal here. A bet, history or ranking answer
        // with a non-zero return code still goes to the panel's own handler, which gets the whole
        // response.
        if (h == H::MoPanelMiniGame && response.returnCode != 0)
            MiniGameRefused(response);
        else
            MiniGame(*row, response);
        return true;
    }
    switch (h) {
        case H::XemDSTrungGiaiJackPot:
            XemDSTrungGiaiJackPot(response);
            return true;
        case H::XemLichSuBauCuaMini:
            if (auto* panel = hall ? hall->MiniBauCuaPanel() : nullptr)
                panel->XemLichSuBauCuaMiniResponse(response);
            return true;
        case H::CapNhatDayTaiXiu:
            // Unlike the history above, this also needs the lobby; elsewhere the answer is claimed
            // and dropped.
            if (auto* panel = InLobby() && hall ? hall->BigSmallPanel() : nullptr)
                panel->UpdateDayThangThuaResponse(response);
            return true;
        case H::ThayDoiTienTaiXiu:
            ThayDoiTienTaiXiu(response);
            return true;
        case H::MuaLuotChoiVQMM:
            if (auto* wheel = hall ? hall->panelVQMM() : nullptr) wheel->MuaLuotQuayVQMM(response);
            return true;
        case H::QuayVQMM:
            if (auto* wheel = hall ? hall->panelVQMM() : nullptr) wheel->ResponseSpinLuckyWheel(response);
            return true;
        default:
            return false;
    }
}

}  // namespace net::dispatch
