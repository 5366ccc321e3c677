// The game screen's controller: the lobby's panels, the table board of the open game and the way back
// from it, the popups waiting for the player on arrival, the lobby popups made on first use, and the
// indicators of the big/small and mini Bau Cua rounds running over the lobby.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ports/GameScreenPort.h"
#include "core/ports/HallPanels.h"
#include "core/setup/EnumGameId.h"
#include "lobby/lobby/BoardTable.h"
#include "lobby/lobby/HallScreenFields.h"
#include "lobby/lobby/LobbyJackpots.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/GameScreenPort.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace linklib {
struct OperationResponse;
}

namespace lobby {

class MainGameController : public engine::Component,
                           public table::GameScreenPort,
                           public core::GameScreenPort,
                           public HallScreenFields {
  public:
    // The controller of the game screen while it exists; null otherwise.
    inline static MainGameController* instance = nullptr;

    // Lobby panels, found on the screen.
    engine::Node* panelMenuGame = nullptr;
    engine::Node* panelTaoBan = nullptr;
    engine::Node* thanhMenuSanhController = nullptr;
    engine::Node* panelListMucCuoc = nullptr;
    engine::Node* panelDoiThuong = nullptr;
    engine::Node* panelSuKien = nullptr;
    engine::Node* panelDuocMoiChoi = nullptr;
    engine::Node* panelDoiTen = nullptr;
    engine::Node* panelNemDaoCu = nullptr;
    engine::Node* panelMoiChoi = nullptr;
    engine::Node* panelTaiXiu_ = nullptr;
    engine::Node* PanelBauCuaMini_ = nullptr;
    engine::Node* PanelMiniPoker = nullptr;
    engine::Node* banChoi_TongQuan = nullptr;
    engine::Node* Camera = nullptr;
    engine::Node* NutDiChuyenMiniGame = nullptr;
    // The bottom bar, on screens laid out with one.
    engine::Node* ThanhMenuDuoi = nullptr;

    // Popups made on first use.
    engine::Ref<engine::Node> panelVQMM, panelThongTinCaNhan, panel_TTVIP, panelThietLap,
        panelDSNguoiChoiTrongBan, panelXepHang, panelHuongDan, panelBanBe, panelTTTop, panelHopThu,
        panelLuatChoi, panelGiftCode, panelMuaVaoNX, panelThuongDangNhap, panelThongTinTrongBan;

    // Big/small indicator.
    engine::Node* PanelDragTaiXiu = nullptr;
    // The Big/Small launcher's panel depth: over the boards (60), under every popup (90 and up) and the
    // loading screens, so that an open popup covers it and takes the taps where it shows.
    static constexpr int kBigSmallLauncherDepth = 80;
    // The screen's own panel depth, under the boards.
    static constexpr int kUnderBoardsDepth = 0;
    engine::Node* donghoTaiXiu = nullptr;
    ui::Label* lblDemNguocTaiXiu = nullptr;
    ui::Label* lblnhacnhotaixiu = nullptr;
    ui::Sprite* sprKetQuaTaiXiu = nullptr;
    engine::Node* nenketquaTaiXiu = nullptr;
    engine::Node* vongsangtaixiu = nullptr;
    engine::Node* caican = nullptr;
    ui::Label* lblSoTienThayDoiTaiXiu = nullptr;
    ui::Label* LblTienThang = nullptr;
    engine::Node* PanelTienBay = nullptr;
    engine::Node* GoHieuUngNhanTien = nullptr;
    // Mini Bau Cua indicator.
    engine::Node* donghoBaucua = nullptr;
    ui::Label* lblDemNguocBauCua = nullptr;
    ui::Label* lblnhacnhoBauCua = nullptr;
    std::array<engine::Node*, 3> ListSprKetQuaBauCua{};
    engine::Node* nenketquaBauCua = nullptr;
    engine::Node* vongsangBauCua = nullptr;
    ui::Label* lblSoTienThayDoiBauCua = nullptr;
    // The countdowns.
    bool chaydh = false;
    float timeDH = 0;
    bool _chaydhBauCua = false;
    float _timedhBauCua = 0;
    // Seconds between two looks at what lies under the Big/Small launcher at a table.
    static constexpr float kLauncherCheckSeconds = 0.25f;

    // The game flow.
    void LoadGameFromResource(core::EnumGameId id) override;
    void Exit() override;
    table::BaseTable* BanHienTai() override;
    table::BackGroundBoard* BackGround() override;
    // The board kept for `game`'s slot (the last one made for it), or null.
    table::BaseTable* BoardOf(core::EnumGameId game) const;
    // The entries of the map of current tables: the 18 games with a board, in their filling order.
    std::vector<core::EnumGameId> ListBanChoiKeys() const;
    static bool CheckGame(core::EnumGameId id);
    static bool CheckConfig();

    // Panel switches; those with a screen number report it when shown.
    void ActiveMainMenu(bool show);
    void ActivePanelMenuGame(bool show);
    void ActivePanelListMucCuoc(bool show);
    void ActivePanelEventGame(bool show);
    void ActivePanelNemDaoCu(bool show) override;
    engine::Node* PanelNemDaoCu() const override { return panelNemDaoCu; }
    void ActiveInvite(bool show) override;
    void ActivePanelInvited(bool show);
    bool HoldsMiniGameWindows() const override { return true; }
    void ActivePanelTaiXiu(bool show) override;
    void ActiveTaoBan(bool show);
    void ActivePanelBauCuaMini(bool show) override;
    void ActivePanelMiniPoker(bool show);
    void ActivePanelDoiThuong(bool show) override;
    bool CanOpenPanelDoiThuong() const override;
    void OpenHuongDanNap() override;
    void ActivePanelDragTaiXiu(bool show) override;
    void ForgetPanelThietLap(const engine::Node& panel) override;
    void DeactiveAllPanel();
    void CloseSetting() override;
    bool HoldsPanels() const override { return true; }
    void AcitveDoiTenHienThi() override;

    // Popups made on first use.
    void ActiveSetting(bool show) override;
    // The seat popup of the own seat, at a local position of the props panel.
    void OpenSeatPopup(int32_t uid, const engine::Vec3& position) override;
    // Closes the table's chat panel (after a quick phrase or an emoticon was sent).
    void DongChat() override;
    void SetBangThongTinCaNhanNC();
    core::Panel_TTVIPPort* SetBangThongTinVIP() override;
    void LoadPanelPlayerSameTable();
    core::Panel_DSXepHangPort* SetBangDSXepHang() override;
    void SetBangHuongDan();
    core::Panel_FriendlistPort* SetBangBanBe() override;
    core::Panel_ThongTinTopPort* SetBangTTTop() override;
    core::Popup_MailPort* LoadPopupEmail() override;
    void SetBangLuatChoiTungGame();
    void LoadPopupGift();
    using table::GameScreenPort::LoadPopupBuyAndSit;
    void LoadPopupBuyAndSit();
    void SetBangThuongDangNhap();
    void LoadPopupPlayerInTable();
    void SetBangSDMaThuongWithParam(const std::string& code);
    // The lucky wheel through the lobby menu: asks the server to enter it.
    void MoVqmm();

    // Handlers of the server's answers.
    void VaoMiniGameResponse(const linklib::OperationResponse& response) override;
    // Shows the honour held in SaveData::responseVinhDanh, whatever the argument, and drops it.
    void VinhDanh(const linklib::OperationResponse& response) override;
    // Result code, gold credited, lucky-wheel bonus, wrong-denomination value, pending.
    void CloneItemBoardResponse(const linklib::OperationResponse& response) override;
    void ThongBaoNapThe(int32_t code, int64_t amount, int32_t wheelBonus, int32_t wrongValue,
                        bool pending) override;
    void HidePanelDoiTen() override;
    // The counters and the name go to the menu bar, and the mail and gift-code ones to the bottom bar.
    void SetMenuUserName(const std::string& text) override;
    void UpdateNewMail(int32_t count) override;
    void UpdateSoLuongGiftcode(int32_t count) override;
    void ActiveNhanThuong(int32_t count) override;
    void ActiveGoDoiThuong() override;
    void ClickNapThe() override;
    void ShowTienBay(const std::string& text) override;
    void HideTienThang() override;
    void ThongBaoTucThoi(const std::string& text, int32_t count) override;
    void ActivePanelFirst() override;
    // The chest and daily popups, for the dispatch; the rewards code makes and keeps them.
    core::Popup_MoRuongThuongPort* popupMoRuong() override;
    core::Popup_MoThuongNgayPort* popupMoThuongNgay() override;
    // The icons and slot tiles the shell's jackpot updates reach.
    std::unique_ptr<LobbyJackpots> jackpots;
    // After a reward is credited: the bar's gold and wheel turns.
    void UpdateGold() override;
    void UpdateSoLuotVqmm() override;
    bool TableOverviewShown() const override;
    // A notice's gift-code button: the gift-code popup with its code typed in.
    void ClickGiftCodeWithParam(const std::string& code) override { SetBangSDMaThuongWithParam(code); }
    // The panels on this screen that carry their port.
    core::BigSmallResponsesPort* BigSmallPanel() override;
    core::MiniBauCuaResponsesPort* MiniBauCuaPanel() override;
    // The mini Bau Cua panel's events reach it shown or hidden.
    table::MiniBauCuaControllerPort* PanelBauCuaMini() override;
    table::BigSmallControllerPort* panelTaiXiu() override;
    // The chests, the chest popups and the menu counters stay the default: this screen holds none of them.

    // The table's popups: the invite list, the invitation, the players of the table and a player's card.
    void InvitePlayerResponse(const linklib::OperationResponse& response) override;
    bool InvitationCovered() const override;
    void InviteResponse(const linklib::OperationResponse& response) override;
    void SetPlayersInBoard(const linklib::OperationResponse& response) override;
    void XemThongTinNguoiChoiCungBan(const linklib::OperationResponse& response) override;

    // The mini-game indicators.
    void CountDownTaiXiu(int phase, int seconds, int result);
    void CountDownTaiXiu(core::TrangThaiTaiXiu state, int seconds, core::CuaTaiXiu result) override;
    void CountDownMiniBauCua(int phase, int seconds) override;
    // Phase 1 with a refund, or phase 2 with the round's win (above 0) or loss (below 0).
    void ChangeGoldTaiXiu(int phase, int64_t amount);
    void ChangeGoldTaiXiu(core::TrangThaiTaiXiu state, int64_t amount) override;
    void HideLblSoTienThayDoiTaiXiu() override { DisableLabelMoneyBigSmall(); }
    void LamMoNutTaiXiu(bool dim);
    void DisableLabelMoneyBigSmall();
    // While a table or a game's list of stakes is open the Big/Small launcher, the mini Bau Cua indicator
    // and the mini games' ring button keep off its seats, doors, stake cards and controls (and off each
    // other): lying over one, each moves to the nearest free place on the screen's edge; back in the lobby
    // each returns to where it rested there. The frame loop calls it a few times a second.
    void KeepLauncherClear();
    // Before any Big/Small round is known: the launcher shows the game's name, not an empty clock.
    void NameBigSmallLauncher();
    // Before any mini Bau Cua round is known: the indicator shows its game's art, not an empty clock.
    void ShowBauCuaIndicatorArt();
    bool HasIconGrid() const override { return panelMenuGame != nullptr; }
    void ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    engine::Node* FieldNode(Field field) const override;

  private:
    void FindReferences();
    // Makes `resource` under the camera once into `field`; true when it was made by this call.
    bool MakeOnce(engine::Ref<engine::Node>& field, const char* resource, bool show);
    void ShowPanel(engine::Node* panel, bool show, int screen);
    // The table screen's common background, and the lobby's bottom bar that gives way to it.
    void ShowTableOverview(bool shown);
    // The background draws the felt of the board just made: its own, or the common one.
    void TakeFeltOf(engine::Node* board);
    static constexpr const char* kFelt = "bg_table";
    // The seconds left shown as the countdown labels show them.
    static std::string CountdownText(float seconds);

    std::array<engine::Ref<engine::Node>, kBoardSlots> boards_{};
    // The map of current tables, as it was filled at the last board load; empty before the first.
    std::map<core::EnumGameId, engine::Ref<engine::Node>> listBanChoi_;
    // Where the Big/Small launcher, the mini Bau Cua indicator and the mini games' ring button rested in
    // the lobby, while a table or a list of stakes has moved them.
    std::optional<engine::Vec3> launcherLobbyPlace_;
    std::optional<engine::Vec3> bauCuaLobbyPlace_;
    std::optional<engine::Vec3> ringLobbyPlace_;
    // KeepLauncherClear for one of the three; `others` are kept off as well. With `underWhenCrowded`,
    // finding no free place sends it back to its lobby place under the table.
    void KeepClearOfTable(engine::Node* launcher, std::optional<engine::Vec3>& lobbyPlace,
                          const std::vector<const engine::Node*>& others, bool underWhenCrowded);
    float launcherCheckIn_ = 0;
};

}  // namespace lobby
