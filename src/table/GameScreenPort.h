// What the incoming dispatch and the tables call of the game screen (the lobby and table scene's
// controller), and of the two mini-game panels it holds. The game screen installs itself while it
// exists; every operation here does nothing until it overrides it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/SaveData.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Math.h"

namespace linklib {
struct EventData;
struct OperationResponse;
}  // namespace linklib

namespace table {

class BackGroundBoard;
class BaseTable;

// The big/small panel over the lobby.
class BigSmallControllerPort {
  public:
    virtual ~BigSmallControllerPort() = default;
    virtual void BetBigSmallEvent(const linklib::EventData& /*event*/) {}
    virtual void DemNguocDatCuocTaiXiuEvent(const linklib::EventData& /*event*/) {}
    virtual void EndBetBigSmallEvent(const linklib::EventData& /*event*/) {}
    // The banker covers the bets for `seconds` (the shared countdown in state 1).
    virtual void SetTimeCaiCanCua(int32_t /*seconds*/) {}
};

// The mini Bau Cua panel over the lobby.
class MiniBauCuaControllerPort {
  public:
    virtual ~MiniBauCuaControllerPort() = default;
    virtual void EventBetMiniBauCua(const linklib::EventData& /*event*/) {}
    virtual void EventTimeDownBetBauCuaMini(const linklib::EventData& /*event*/) {}
    virtual void EventEndBetMiniBauCua(const linklib::EventData& /*event*/) {}
};

class GameScreenPort {
  public:
    virtual ~GameScreenPort() = default;

    // The board of the open game (the entry of SaveData::GameIDCurrent), or null.
    virtual BaseTable* BanHienTai() { return nullptr; }
    // Leaves the table for the table list.
    virtual void Exit() {}
    // Makes (or reuses) the board of `game` and makes it current.
    virtual void LoadGameFromResource(core::EnumGameId /*game*/) {}

    // The mini-game panels, null until made; whether the big/small panel is shown.
    virtual BigSmallControllerPort* panelTaiXiu() { return nullptr; }
    virtual bool PanelTaiXiuShown() const { return false; }
    virtual MiniBauCuaControllerPort* PanelBauCuaMini() { return nullptr; }
    // Whether the screen holds the Big/Small and mini Bau Cua windows and shows or hides them itself;
    // when it does not, a window shows or hides its own node.
    virtual bool HoldsMiniGameWindows() const { return false; }
    virtual void ActivePanelTaiXiu(bool /*show*/) {}
    virtual void ActivePanelBauCuaMini(bool /*show*/) {}
    virtual void CountDownTaiXiu(core::TrangThaiTaiXiu /*state*/, int /*seconds*/,
                                 core::CuaTaiXiu /*result*/) {}
    virtual void CountDownMiniBauCua(int /*first*/, int /*second*/) {}
    virtual void VaoMiniGameResponse(const linklib::OperationResponse& /*response*/) {}

    // The icon grid, when it exists, and its news marquee.
    virtual bool HasIconGrid() const { return false; }
    virtual void ThietLapNDThongBaoTuSV(const std::vector<std::string>& /*lines*/) {}

    // The table background shared by every table of the screen, or null.
    virtual BackGroundBoard* BackGround() { return nullptr; }
    // The top-down notice: by default the notice bar of the global controller.
    virtual void Banner(const std::string& text);
    // The lobby menu's top-up.
    virtual void ClickNapThe() {}
    // The stake list of the open game.
    virtual void CloneItemBoardResponse(const linklib::OperationResponse& /*response*/) {}

    // The table overview: its watching label and stand-up button, its layout after sitting down, and the
    // buy-in panel.
    virtual void ShowDangXem(bool /*shown*/) {}
    virtual void ShowDungLen(bool /*shown*/) {}
    virtual void UpdatePosInfoBoard(bool /*seated*/) {}
    virtual void HidePanelMuaVaoNX() {}
    // The buy-and-sit popup for an empty seat: the table's stake, the buy-in factors, the server seat.
    virtual void LoadPopupBuyAndSit(int64_t /*stake*/, int32_t /*smallest*/, int32_t /*largest*/,
                                    int32_t /*serverSeat*/) {}

    // The invitation popup, the settings popup, and the seat popup of the own seat at a local position.
    virtual void ActiveInvite(bool /*shown*/) {}
    virtual void ActiveSetting(bool /*shown*/) {}
    virtual void OpenSeatPopup(int32_t /*uid*/, const engine::Vec3& /*position*/) {}

    // In-table popups: made when missing, then filled from the answer.
    virtual void XemThongTinNguoiChoiCungBan(const linklib::OperationResponse& /*response*/) {}
    virtual void InvitePlayerResponse(const linklib::OperationResponse& /*response*/) {}
    virtual void SetPlayersInBoard(const linklib::OperationResponse& /*response*/) {}
    // An invitation to the player, and whether a panel that an invitation must not cover is shown (the
    // big/small panel, the invitation itself, the rename panel, the events popup, the shop, the exchange).
    virtual bool InvitationCovered() const { return false; }
    virtual void InviteResponse(const linklib::OperationResponse& /*response*/) {}

    static GameScreenPort* Current() { return current; }
    static void Install(GameScreenPort* screen) { current = screen; }

  private:
    inline static GameScreenPort* current = nullptr;
};

}  // namespace table
