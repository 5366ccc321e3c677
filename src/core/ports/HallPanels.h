// What the answers of the profile, social, reward, shop, exchange, jackpot-list, mini-game and slot
// requests call of the panels that show them. A panel's subsystem implements its port; the game screen
// (HallScreenPort) and the global controller (GlobalPanelsPort) hand out the panels they hold. Every
// operation does nothing until overridden, so that a panel implements only its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/SaveData.h"

namespace engine {
class Node;
}
namespace linklib {
struct OperationResponse;
}

namespace core {

struct TopUpPackageInfo;
struct ClassCapNhatJackPotTheoMucCuoc;
struct SuKienTrungJackpot;
class MyInfoPopupPort;

using Response = linklib::OperationResponse;

// The friend list (panelBanBe).
class Panel_FriendlistPort {
  public:
    virtual ~Panel_FriendlistPort() = default;
    virtual void ThietLapDSBanBe(const Response& /*response*/) {}
    virtual void LayThongTinChiTietBanBe(const Response& /*response*/) {}
    virtual void XoaBan(int32_t /*uid*/) {}
};

// The rankings (panelXepHang).
class Panel_DSXepHangPort {
  public:
    virtual ~Panel_DSXepHangPort() = default;
    virtual void ThietLapDSXepHang(const Response& /*response*/) {}
    // Which ranking the popup shows when the answer comes.
    virtual void SetKieuXh(int32_t /*kind*/) {}
};

// The top players' details (panelTTTop).
class Panel_ThongTinTopPort {
  public:
    virtual ~Panel_ThongTinTopPort() = default;
    virtual void LayThongTinTop(const Response& /*response*/) {}
};

// The mail popup (panelHopThu).
class Popup_MailPort {
  public:
    virtual ~Popup_MailPort() = default;
    virtual void XemHopThu(const Response& /*response*/) {}
    // Removes the mail being deleted.
    virtual void XoaThu() {}
};

// The global gift panel (panelDoiGiftCode): a gift code's rewards, and gold the server added.
class Panel_PhanThuongPort {
  public:
    virtual ~Panel_PhanThuongPort() = default;
    virtual void SetId(const std::vector<int32_t>& /*ids*/, const std::vector<int64_t>& /*amounts*/) {}
    virtual void CongTienTuServer(int64_t /*amount*/, const std::string& /*reason*/) {}
};

// The list of the player's gift codes (panelGiftCode).
class Popup_SDGiftCodePort {
  public:
    virtual ~Popup_SDGiftCodePort() = default;
    virtual void ThietLapDSMaThuong(const Response& /*response*/) {}
    // A redeemed code's prizes are on the reward panel: the popup goes.
    virtual void Hide() {}
};

// The events popup (panelSuKien).
class Popup_EventGamePort {
  public:
    virtual ~Popup_EventGamePort() = default;
    virtual void EventGameResponse(const Response& /*response*/) {}
};

// The VIP panel (panel_TTVIP).
class Panel_TTVIPPort {
  public:
    virtual ~Panel_TTVIPPort() = default;
    virtual void ThietLapThongTinVIP(const Response& /*response*/) {}
    virtual void SetTTHoanPhe(const Response& /*response*/) {}
};

// The chest popup (popupMoRuong) and the daily reward popup (popupMoThuongNgay). Both ask with the same
// request (197) and the answer does not say who asked: each popup takes a ticket as it asks and holds it
// until its answer comes, so that the answer reaches the one that asked first (0: nothing asked).
inline uint64_t NextMoHomTicket() {
    static uint64_t last = 0;
    return ++last;
}
class Popup_MoRuongThuongPort {
  public:
    virtual ~Popup_MoRuongThuongPort() = default;
    virtual void MoRuongResponse(const Response& /*response*/) {}
    virtual uint64_t MoHomTicket() const { return 0; }
};
class Popup_MoThuongNgayPort {
  public:
    virtual ~Popup_MoThuongNgayPort() = default;
    virtual void MoThuongNgay(const Response& /*response*/) {}
    virtual uint64_t MoHomTicket() const { return 0; }
};

// The shop (GlobalController.panelShop).
class Panel_BuyCoinsPort {
  public:
    virtual ~Panel_BuyCoinsPort() = default;
    virtual bool Shown() const { return false; }
    // The payment methods, the catalogue handed on whole.
    virtual void IntPayment(const TopUpPackageInfo& /*methods*/) {}
    virtual void ThongBaoNapThe(int32_t /*kind*/, int64_t /*gold*/, int32_t /*first*/, int32_t /*second*/,
                                bool /*flag*/) {}
};

// The prize exchange (panelDoiThuong).
class ExchangeMoneyControllerPort {
  public:
    virtual ~ExchangeMoneyControllerPort() = default;
    virtual void ResponseLayPhuongThucDoiTien(const Response& /*response*/) {}
    virtual void ResponseDoiTien(const Response& /*response*/) {}
    virtual void ListExchangeResponse(const Response& /*response*/) {}
    virtual void ThietLapChiTietDoiThuong(const Response& /*response*/) {}
};

// The one-time-code popup (GlobalController.popupOtp).
class OtpPopupPort {
  public:
    virtual ~OtpPopupPort() = default;
    virtual void Close() {}
};

// The jackpot winners (GlobalController.Panel_JackpotList): of slot and mini-poker games, of table games.
class Panel_JackpotListPort {
  public:
    virtual ~Panel_JackpotListPort() = default;
    virtual void ThietLapDanhSachTrungGiaiSlot(const Response& /*response*/) {}
    virtual void ThietLapDanhSachTrungGiai(const Response& /*response*/) {}
};

// The big/small panel's answers (panelTaiXiu).
class BigSmallResponsesPort {
  public:
    virtual ~BigSmallResponsesPort() = default;
    virtual void OpenBigSmallResponse(const Response& /*response*/) {}
    virtual void BetBigSmallResponse(const Response& /*response*/) {}
    virtual void HistoryBigSmallResponse(const Response& /*response*/) {}
    virtual void RankBigSmallResponse(const Response& /*response*/) {}
    virtual void UpdateDayThangThuaResponse(const Response& /*response*/) {}
    virtual void ChangeGoldBigSmall(TrangThaiTaiXiu /*state*/, int64_t /*amount*/) {}
};

// The mini Bau Cua panel's answers (PanelBauCuaMini).
class MiniBauCuaResponsesPort {
  public:
    virtual ~MiniBauCuaResponsesPort() = default;
    virtual bool Shown() const { return false; }
    virtual void OpenMiniBauCua(const Response& /*response*/) {}
    virtual void BetMiniBauCuaResponse(const Response& /*response*/) {}
    virtual void HistoryMiniBauCua(const Response& /*response*/) {}
    virtual void RankMiniBauCua(const Response& /*response*/) {}
    virtual void XemLichSuBauCuaMiniResponse(const Response& /*response*/) {}
    virtual void ChangeGold(TrangThaiTaiXiu /*state*/, int64_t /*amount*/) {}
};

// The mini poker panel's answers (PanelMiniPoker).
class MiniPokerControllerPort {
  public:
    virtual ~MiniPokerControllerPort() = default;
    virtual void OpenMiniPokerResponse(const Response& /*response*/) {}
    virtual void PlayMiniPoker(const Response& /*response*/) {}
    virtual void HistoryMiniPokerResponse(const Response& /*response*/) {}
    virtual void RankMiniPokerResponse(const Response& /*response*/) {}
    // The mini-game jackpot amounts (also while the window was never opened), and this player's own
    // mini poker jackpot while the window is shown.
    virtual void UpdateJackPot(const std::vector<ClassCapNhatJackPotTheoMucCuoc>& /*list*/) {}
    virtual void NoHuMain(const SuKienTrungJackpot& /*win*/) {}
    virtual bool Shown() const { return false; }
};

// The lucky wheel (panelVQMM).
class LuckyWheelControllerPort {
  public:
    virtual ~LuckyWheelControllerPort() = default;
    virtual void ReponseOpenLuckyWheel(const Response& /*response*/) {}
    virtual void MuaLuotQuayVQMM(const Response& /*response*/) {}
    virtual void ResponseSpinLuckyWheel(const Response& /*response*/) {}
};

// What these answers call of the game screen (MainGameController) and the panels it holds. A getter
// named after a field gives the panel only when it exists; one named after the screen's loader
// (SetBang..., Load...) makes it on first use. The game screen installs itself while it exists.
class HallScreenPort {
  public:
    virtual ~HallScreenPort() = default;

    virtual Panel_FriendlistPort* SetBangBanBe() { return nullptr; }
    virtual Panel_FriendlistPort* panelBanBe() { return nullptr; }
    virtual Panel_DSXepHangPort* SetBangDSXepHang() { return nullptr; }
    virtual Panel_ThongTinTopPort* SetBangTTTop() { return nullptr; }
    virtual Popup_MailPort* LoadPopupEmail() { return nullptr; }
    virtual Popup_MailPort* panelHopThu() { return nullptr; }
    virtual Popup_SDGiftCodePort* panelGiftCode() { return nullptr; }
    virtual Popup_EventGamePort* panelSuKien() { return nullptr; }
    virtual Panel_TTVIPPort* SetBangThongTinVIP() { return nullptr; }
    virtual Popup_MoRuongThuongPort* popupMoRuong() { return nullptr; }
    virtual Popup_MoThuongNgayPort* popupMoThuongNgay() { return nullptr; }
    virtual ExchangeMoneyControllerPort* panelDoiThuong() { return nullptr; }
    virtual BigSmallResponsesPort* BigSmallPanel() { return nullptr; }
    virtual MiniBauCuaResponsesPort* MiniBauCuaPanel() { return nullptr; }
    virtual MiniPokerControllerPort* PanelMiniPoker() { return nullptr; }
    virtual LuckyWheelControllerPort* panelVQMM() { return nullptr; }

    // The honour answer, kept for the screen as well.
    virtual void VinhDanh(const Response& /*response*/) {}
    // A top-up result while the shop is not shown.
    virtual void ThongBaoNapThe(int32_t /*kind*/, int64_t /*gold*/, int32_t /*first*/, int32_t /*second*/,
                                bool /*flag*/) {}
    virtual void ChangeGoldTaiXiu(TrangThaiTaiXiu /*state*/, int64_t /*amount*/) {}
    // The big/small gold-change label (lblSoTienThayDoiTaiXiu).
    virtual void HideLblSoTienThayDoiTaiXiu() {}
    // The flying-money panel (PanelTienBay) with its effect (GoHieuUngNhanTien) and this text on its
    // label (LblTienThang).
    virtual void ShowTienBay(const std::string& /*text*/) {}
    // Hides that panel's label.
    virtual void HideTienThang() {}
    // The instant notice of the top of the screen (panelThongBaoTucThoi).
    virtual void ThongBaoTucThoi(const std::string& /*text*/, int32_t /*count*/) {}
    // The chests of the icon grid (panelMenuGame).
    virtual void CapNhatTrangThaiRuong(const Response& /*response*/) {}

    // After a new display name: hides the rename panel (panelDoiTen), shows the name on the lobby
    // menu's label (lblUsername) and opens the first panel that waited for it.
    virtual void HidePanelDoiTen() {}
    virtual void SetMenuUserName(const std::string& /*text*/) {}
    virtual void ActivePanelFirst() {}
    // The lobby menu's counters and buttons.
    virtual void UpdateNewMail(int32_t /*count*/) {}
    virtual void UpdateSoLuongGiftcode(int32_t /*count*/) {}
    virtual void ActiveNhanThuong(int32_t /*count*/) {}
    virtual void ActiveGoDoiThuong() {}
    // The lobby menu's gold and wheel-turn badge, after a reward changed them.
    virtual void UpdateGold() {}
    virtual void UpdateSoLuotVqmm() {}
    // The lobby's table overview is on the screen (the music it plays is its own).
    virtual bool TableOverviewShown() const { return false; }
    // The gift-code popup with this code typed (the lobby menu's gift-code entry with a code).
    virtual void ClickGiftCodeWithParam(const std::string& /*code*/) {}
    // Closes the screen's settings popup when it is open, saving its switches.
    virtual void CloseSetting() {}
    // Whether this is the game screen with its own panels (the rename panel among them).
    virtual bool HoldsPanels() const { return false; }
    // The rename panel (panelDoiTen).
    virtual void AcitveDoiTenHienThi() {}
    // The exchange panel (panelDoiThuong): whether it exists and is hidden, and showing it.
    virtual bool CanOpenPanelDoiThuong() const { return false; }
    virtual void ActivePanelDoiThuong(bool /*show*/) {}
    // The top-up guide ("PanelHuongDanNap") on the screen's camera, open on its SIM top-up page.
    virtual void OpenHuongDanNap() {}
    // The draggable Big/Small launcher (PanelDragTaiXiu).
    virtual void ActivePanelDragTaiXiu(bool /*show*/) {}
    // The settings popup the screen made goes: the screen forgets it when it is `panel`.
    virtual void ForgetPanelThietLap(const engine::Node& /*panel*/) {}

    static HallScreenPort* Current() { return current; }
    static void Install(HallScreenPort* screen) { current = screen; }

  private:
    inline static HallScreenPort* current = nullptr;
};

// The panels the global controller holds and loads on demand. Until a shell installs its own, the
// panels are looked up by port on the global controller's nodes.
class GlobalPanelsPort {
  public:
    virtual ~GlobalPanelsPort() = default;
    // Loads the profile popup when missing and gives it; null when it cannot be made.
    virtual MyInfoPopupPort* LoadPopupInfomation() = 0;
    virtual MyInfoPopupPort* panelInfomation() = 0;
    virtual Panel_PhanThuongPort* LoadPopupGift() = 0;
    virtual OtpPopupPort* popupOtp() = 0;
    virtual Panel_BuyCoinsPort* panelShop() = 0;
    // The jackpot-winner list, made when missing; null when it cannot be made.
    virtual Panel_JackpotListPort* Panel_JackpotList() = 0;

    static GlobalPanelsPort& Current();
    // Null puts the lookup on the global controller's nodes back. The caller keeps ownership.
    static void Install(GlobalPanelsPort* panels);
};

}  // namespace core
