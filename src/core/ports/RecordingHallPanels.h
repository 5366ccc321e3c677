// Panels, game screen and global panels that only record what they are told, for tests of the answers
// that reach them. Every call goes into one log as "Panel.Method" (with its plain arguments), in order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ports/HallPanels.h"
#include "core/ports/ShopPorts.h"
#include "core/ports/SlotPorts.h"
#include "core/records/SharedRecords.h"

namespace core {

// The shared base of the recorders below. It does not own the log, so the vector must outlive each
// recorder that points to it. Recorders given the same vector write into one sequence, which lets
// a test compare the order of calls across different panels.
class RecordingPanel {
  public:
    std::vector<std::string>* log = nullptr;

  protected:
    // Const, so that const methods could record too: only the vector behind the pointer changes.
    // Without a log the call is dropped silently, so a recorder that was not wired up looks the
    // same as one that was never called.
    void Note(std::string call) const {
        if (log) log->push_back(std::move(call));
    }
};

struct RecordingFriendlist final : Panel_FriendlistPort, RecordingPanel {
    // Only the fact of the call is recorded. The response itself is not read or kept, so a test
    // cannot check its contents through the log.
    void ThietLapDSBanBe(const Response&) override { Note("Panel_Friendlist.ThietLapDSBanBe"); }
    void LayThongTinChiTietBanBe(const Response&) override {
        Note("Panel_Friendlist.LayThongTinChiTietBanBe");
    }
    // The id follows the name after a space: removing friend 7 gives "Panel_Friendlist.XoaBan 7".
    void XoaBan(int32_t uid) override { Note("Panel_Friendlist.XoaBan " + std::to_string(uid)); }
};
// SetKieuXh keeps the port's empty body, so choosing a ranking leaves no line in the log.
struct RecordingDSXepHang final : Panel_DSXepHangPort, RecordingPanel {
    void ThietLapDSXepHang(const Response&) override { Note("Panel_DSXepHang.ThietLapDSXepHang"); }
};
struct RecordingThongTinTop final : Panel_ThongTinTopPort, RecordingPanel {
    void LayThongTinTop(const Response&) override { Note("Panel_ThongTinTop.LayThongTinTop"); }
};
struct RecordingMail final : Popup_MailPort, RecordingPanel {
    void XemHopThu(const Response&) override { Note("Popup_Mail.XemHopThu"); }
    void XoaThu() override { Note("Popup_Mail.XoaThu"); }
};
struct RecordingPhanThuong final : Panel_PhanThuongPort, RecordingPanel {
    void SetId(const std::vector<int32_t>& ids, const std::vector<int64_t>& amounts) override {
        std::string call = "Panel_PhanThuong.SetId";
        for (auto id : ids) call += " " + std::to_string(id);
        // The slash separates the two lists, which may differ in length. Ids 3 and 5 with the
        // amount 100 give "Panel_PhanThuong.SetId 3 5 / 100", and two empty lists give
        // "Panel_PhanThuong.SetId /".
        call += " /";
        for (auto amount : amounts) call += " " + std::to_string(amount);
        Note(call);
    }
    void CongTienTuServer(int64_t amount, const std::string& reason) override {
        // The free text comes last, so spaces inside the reason cannot be confused with the amount
        // before it. An empty reason leaves a space at the end of the line, which an expected
        // string has to include.
        Note("Panel_PhanThuong.CongTienTuServer " + std::to_string(amount) + " " + reason);
    }
};
// Hide keeps the port's empty body, so closing this popup leaves no line in the log.
struct RecordingSDGiftCode final : Popup_SDGiftCodePort, RecordingPanel {
    void ThietLapDSMaThuong(const Response&) override { Note("Popup_SDGiftCode.ThietLapDSMaThuong"); }
};
struct RecordingEventGame final : Popup_EventGamePort, RecordingPanel {
    void EventGameResponse(const Response&) override { Note("Popup_EventGame.EventGameResponse"); }
};
struct RecordingTTVIP final : Panel_TTVIPPort, RecordingPanel {
    void ThietLapThongTinVIP(const Response&) override { Note("Panel_TTVIP.ThietLapThongTinVIP"); }
    void SetTTHoanPhe(const Response&) override { Note("Panel_TTVIP.SetTTHoanPhe"); }
};
struct RecordingMoRuong final : Popup_MoRuongThuongPort, RecordingPanel {
    void MoRuongResponse(const Response&) override { Note("Popup_MoRuongThuong.MoRuongResponse"); }
    uint64_t MoHomTicket() const override { return ticket; }
    // Set by the test in place of a number from NextMoHomTicket. Zero means that this popup asked
    // nothing; giving this one 1 and the daily reward popup 2 makes this one the earlier asker.
    // Reading the ticket is not recorded.
    uint64_t ticket = 0;
};
struct RecordingMoThuongNgay final : Popup_MoThuongNgayPort, RecordingPanel {
    void MoThuongNgay(const Response&) override { Note("Popup_MoThuongNgay.MoThuongNgay"); }
    uint64_t MoHomTicket() const override { return ticket; }
    // The counterpart of the chest popup's ticket. The two are compared as numbers from one
    // sequence, so a test that has both popups waiting should give them different values.
    uint64_t ticket = 0;
};
struct RecordingExchange final : ExchangeMoneyControllerPort, RecordingPanel {
    void ResponseLayPhuongThucDoiTien(const Response&) override {
        Note("ExchangeMoneyController.ResponseLayPhuongThucDoiTien");
    }
    void ResponseDoiTien(const Response&) override { Note("ExchangeMoneyController.ResponseDoiTien"); }
    void ListExchangeResponse(const Response&) override {
        Note("ExchangeMoneyController.ListExchangeResponse");
    }
    void ThietLapChiTietDoiThuong(const Response&) override {
        Note("ExchangeMoneyController.ThietLapChiTietDoiThuong");
    }
};
struct RecordingBigSmall final : BigSmallResponsesPort, RecordingPanel {
    void OpenBigSmallResponse(const Response&) override { Note("BigSmallController.OpenBigSmallResponse"); }
    void BetBigSmallResponse(const Response&) override { Note("BigSmallController.BetBigSmallResponse"); }
    void HistoryBigSmallResponse(const Response&) override {
        Note("BigSmallController.HistoryBigSmallResponse");
    }
    void RankBigSmallResponse(const Response&) override { Note("BigSmallController.RankBigSmallResponse"); }
    void UpdateDayThangThuaResponse(const Response&) override {
        Note("BigSmallController.UpdateDayThangThuaResponse");
    }
    void ChangeGoldBigSmall(TrangThaiTaiXiu state, int64_t amount) override {
        // The state is written as the number of its enumerator, so renumbering TrangThaiTaiXiu
        // changes the expected lines. A loss keeps its minus sign in the amount.
        Note("BigSmallController.ChangeGoldBigSmall " + std::to_string(static_cast<int>(state)) + " " +
             std::to_string(amount));
    }
};
struct RecordingMiniBauCua final : MiniBauCuaResponsesPort, RecordingPanel {
    // A test sets this to choose what Shown() answers. It starts hidden, like the port's default,
    // and no recorded call changes it.
    bool shown = false;
    bool Shown() const override { return shown; }
    void OpenMiniBauCua(const Response&) override { Note("MiniBauCuaController.OpenMiniBauCua"); }
    void BetMiniBauCuaResponse(const Response&) override {
        Note("MiniBauCuaController.BetMiniBauCuaResponse");
    }
    void HistoryMiniBauCua(const Response&) override { Note("MiniBauCuaController.HistoryMiniBauCua"); }
    void RankMiniBauCua(const Response&) override { Note("MiniBauCuaController.RankMiniBauCua"); }
    void XemLichSuBauCuaMiniResponse(const Response&) override {
        Note("MiniBauCuaController.XemLichSuBauCuaMiniResponse");
    }
    void ChangeGold(TrangThaiTaiXiu state, int64_t amount) override {
        Note("MiniBauCuaController.ChangeGold " + std::to_string(static_cast<int>(state)) + " " +
             std::to_string(amount));
    }
};
// Shown() keeps the port's answer of false, and the jackpot methods UpdateJackPot and NoHuMain
// keep their empty bodies, so only the four answers below reach the log.
struct RecordingMiniPoker final : MiniPokerControllerPort, RecordingPanel {
    void OpenMiniPokerResponse(const Response&) override {
        Note("MiniPokerController.OpenMiniPokerResponse");
    }
    void PlayMiniPoker(const Response&) override { Note("MiniPokerController.PlayMiniPoker"); }
    void HistoryMiniPokerResponse(const Response&) override {
        Note("MiniPokerController.HistoryMiniPokerResponse");
    }
    void RankMiniPokerResponse(const Response&) override {
        Note("MiniPokerController.RankMiniPokerResponse");
    }
};
struct RecordingLuckyWheel final : LuckyWheelControllerPort, RecordingPanel {
    void MuaLuotQuayVQMM(const Response&) override { Note("LuckyWheelController.MuaLuotQuayVQMM"); }
    void ResponseSpinLuckyWheel(const Response&) override {
        Note("LuckyWheelController.ResponseSpinLuckyWheel");
    }
};

// The game screen with every panel it holds; a panel whose flag is false does not exist (its loader
// still makes it). The loaders are noted as "MainGameController.<loader>".
class RecordingHallScreen final : public HallScreenPort, public RecordingPanel {
  public:
    RecordingFriendlist banBe;
    RecordingDSXepHang xepHang;
    RecordingThongTinTop ttTop;
    RecordingMail hopThu;
    RecordingSDGiftCode giftCode;
    RecordingEventGame suKien;
    RecordingTTVIP ttVip;
    RecordingMoRuong moRuong;
    RecordingMoThuongNgay moThuongNgay;
    RecordingExchange doiThuong;
    RecordingBigSmall bigSmall;
    RecordingMiniBauCua miniBauCua;
    RecordingMiniPoker miniPoker;
    RecordingLuckyWheel vqmm;
    // A test clears a flag before the call under test to make the plain getter return null. The
    // rankings, the top players' details and the VIP panel have no flag, because the port reaches
    // them only through their loaders.
    bool hasBanBe = true, hasHopThu = true, hasGiftCode = true, hasSuKien = true, hasMoRuong = true,
         hasMoThuongNgay = true, hasDoiThuong = true, hasBigSmall = true, hasMiniBauCua = true,
         hasMiniPoker = true, hasVqmm = true;

    explicit RecordingHallScreen(std::vector<std::string>& calls) {
        // The screen's own calls go to the same vector as its panels' calls, so a loader's line
        // stands before the line of the answer handed to the panel it gave.
        log = &calls;
        // Each panel member has to be in this list: one left out keeps a null log and its calls
        // vanish without an error. The base pointers work for all of them because each recorder
        // derives from RecordingPanel.
        for (RecordingPanel* p : std::initializer_list<RecordingPanel*>{
                 &banBe, &xepHang, &ttTop, &hopThu, &giftCode, &suKien, &ttVip, &moRuong, &moThuongNgay,
                 &doiThuong, &bigSmall, &miniBauCua, &miniPoker, &vqmm})
            p->log = &calls;
    }

    // Sets the flag as a side effect, so panelBanBe() finds the list from then on even if the test
    // started without it.
    Panel_FriendlistPort* SetBangBanBe() override { return Made("SetBangBanBe", hasBanBe, banBe); }
    Panel_FriendlistPort* panelBanBe() override { return hasBanBe ? &banBe : nullptr; }
    Panel_DSXepHangPort* SetBangDSXepHang() override {
        // With no flag to raise, the loader is noted by hand instead of through Made.
        Note("MainGameController.SetBangDSXepHang");
        return &xepHang;
    }
    Panel_ThongTinTopPort* SetBangTTTop() override {
        Note("MainGameController.SetBangTTTop");
        return &ttTop;
    }
    // Works on the flag that panelHopThu() reads: with hasHopThu false, that getter gives null
    // until this loader has run once.
    Popup_MailPort* LoadPopupEmail() override { return Made("LoadPopupEmail", hasHopThu, hopThu); }
    Popup_MailPort* panelHopThu() override { return hasHopThu ? &hopThu : nullptr; }
    Popup_SDGiftCodePort* panelGiftCode() override { return hasGiftCode ? &giftCode : nullptr; }
    Popup_EventGamePort* panelSuKien() override { return hasSuKien ? &suKien : nullptr; }
    Panel_TTVIPPort* SetBangThongTinVIP() override {
        Note("MainGameController.SetBangThongTinVIP");
        return &ttVip;
    }
    Popup_MoRuongThuongPort* popupMoRuong() override { return hasMoRuong ? &moRuong : nullptr; }
    Popup_MoThuongNgayPort* popupMoThuongNgay() override { return hasMoThuongNgay ? &moThuongNgay : nullptr; }
    ExchangeMoneyControllerPort* panelDoiThuong() override { return hasDoiThuong ? &doiThuong : nullptr; }
    BigSmallResponsesPort* BigSmallPanel() override { return hasBigSmall ? &bigSmall : nullptr; }
    MiniBauCuaResponsesPort* MiniBauCuaPanel() override { return hasMiniBauCua ? &miniBauCua : nullptr; }
    MiniPokerControllerPort* PanelMiniPoker() override { return hasMiniPoker ? &miniPoker : nullptr; }
    LuckyWheelControllerPort* panelVQMM() override { return hasVqmm ? &vqmm : nullptr; }

    void VinhDanh(const Response&) override { Note("MainGameController.VinhDanh"); }
    void ThongBaoNapThe(int32_t kind, int64_t gold, int32_t first, int32_t second, bool flag) override {
        // Shares its argument format with the shop's recorder, so the two lines differ only in the
        // name in front. That name shows whether the result went to the screen or to the shop.
        Note("MainGameController.ThongBaoNapThe " + Args(kind, gold, first, second, flag));
    }
    void ChangeGoldTaiXiu(TrangThaiTaiXiu state, int64_t amount) override {
        Note("MainGameController.ChangeGoldTaiXiu " + std::to_string(static_cast<int>(state)) + " " +
             std::to_string(amount));
    }
    void HideLblSoTienThayDoiTaiXiu() override { Note("MainGameController.HideLblSoTienThayDoiTaiXiu"); }
    void ShowTienBay(const std::string& text) override { Note("MainGameController.ShowTienBay " + text); }
    void ThongBaoTucThoi(const std::string& text, int32_t count) override {
        // Noted under the ticker's own method, not under the screen's, because the port call
        // stands for reaching that popup. The text comes before the count here.
        Note("Popup_TBTucThoi.ThietLapNoiDungThongBaoTucThoi " + text + " " + std::to_string(count));
    }
    // The prefix names the icon grid, although the call arrives through the screen's port; the
    // lobby menu's calls below likewise carry the menu's name.
    void CapNhatTrangThaiRuong(const Response&) override { Note("ListIconGame.CapNhatTrangThaiRuong"); }
    void HidePanelDoiTen() override { Note("MainGameController.HidePanelDoiTen"); }
    void SetMenuUserName(const std::string& text) override { Note("MainMenuController.lblUsername " + text); }
    void ActivePanelFirst() override { Note("MainGameController.ActivePanelFirst"); }
    void UpdateNewMail(int32_t count) override {
        Note("MainMenuController.UpdateNewMail " + std::to_string(count));
    }
    void UpdateSoLuongGiftcode(int32_t count) override {
        Note("MainMenuController.UpdateSoLuongGiftcode " + std::to_string(count));
    }
    void ActiveNhanThuong(int32_t count) override {
        Note("MainMenuController.ActiveNhanThuong " + std::to_string(count));
    }
    // The screen operations of the port that are not overridden here, such as UpdateGold or
    // CloseSetting, keep their defaults and leave no line in the log.
    void ActiveGoDoiThuong() override { Note("MainMenuController.ActiveGoDoiThuong"); }

    // Public and static so that RecordingShop can use it without a screen. Kind 0, gold 50000,
    // first 2, second 0 and a set flag give "0 50000 2 0 true".
    static std::string Args(int32_t kind, int64_t gold, int32_t first, int32_t second, bool flag) {
        return std::to_string(kind) + " " + std::to_string(gold) + " " + std::to_string(first) + " " +
               std::to_string(second) + (flag ? " true" : " false");
    }

  private:
    // Takes the flag by reference, since raising it is what makes the panel exist for the plain
    // getter afterwards. The panel is a member of the screen, so the returned pointer lives as
    // long as the screen and must not be deleted.
    template <class Panel>
    Panel* Made(const char* loader, bool& exists, Panel& panel) {
        Note(std::string("MainGameController.") + loader);
        exists = true;
        return &panel;
    }
};

struct RecordingMyInfo final : MyInfoPopupPort, RecordingPanel {
    void Close() override { Note("Popup_MyInfo.Close"); }
    void XemThongTinCaNhan(const Response&) override { Note("Popup_MyInfo.XemThongTinCaNhan"); }
    // The line describes the effect on the button instead of naming the method, so a test has to
    // expect this wording.
    void HideBtnDoiTen() override { Note("Popup_MyInfo.btnDoiTen hidden"); }
};
struct RecordingOtp final : OtpPopupPort, RecordingPanel {
    void Close() override { Note("popupOtp.Close"); }
};
struct RecordingShop final : Panel_BuyCoinsPort, RecordingPanel {
    bool shown = false;
    // Holds a copy of each catalogue in order of arrival, because the reference passed in may not
    // outlive the call. The log line carries no contents, so a test checks the methods here.
    std::vector<TopUpPackageInfo> payments;
    bool Shown() const override { return shown; }
    void IntPayment(const TopUpPackageInfo& methods) override {
        payments.push_back(methods);
        Note("Panel_BuyCoins.IntPayment");
    }
    void ThongBaoNapThe(int32_t kind, int64_t gold, int32_t first, int32_t second, bool flag) override {
        // Uses the screen recorder's format, so one expected argument string serves both
        // receivers.
        Note("Panel_BuyCoins.ThongBaoNapThe " + RecordingHallScreen::Args(kind, gold, first, second, flag));
    }
};
struct RecordingJackpotList final : Panel_JackpotListPort, RecordingPanel {
    void ThietLapDanhSachTrungGiaiSlot(const Response&) override {
        Note("Panel_JackpotList.ThietLapDanhSachTrungGiaiSlot");
    }
    void ThietLapDanhSachTrungGiai(const Response&) override {
        Note("Panel_JackpotList.ThietLapDanhSachTrungGiai");
    }
};

// The global controller's panels; one whose flag is false does not exist (its loader still makes it).
class RecordingGlobalPanels final : public GlobalPanelsPort, public RecordingPanel {
  public:
    RecordingMyInfo myInfo;
    RecordingPhanThuong gift;
    RecordingOtp otp;
    RecordingShop shop;
    RecordingJackpotList jackpotList;
    // The gift panel has no flag, since the port offers only its loader and that one succeeds here
    // each time.
    bool hasMyInfo = true, hasOtp = true, hasShop = true, hasJackpotList = true;

    explicit RecordingGlobalPanels(std::vector<std::string>& calls) {
        log = &calls;
        // As in the screen's constructor, a panel missing from this list would record nothing.
        for (RecordingPanel* p :
             std::initializer_list<RecordingPanel*>{&myInfo, &gift, &otp, &shop, &jackpotList})
            p->log = &calls;
    }

    MyInfoPopupPort* LoadPopupInfomation() override {
        Note("GlobalController.LoadPopupInfomation");
        // After this call panelInfomation() returns the popup too, even when the test began with
        // the flag cleared.
        hasMyInfo = true;
        return &myInfo;
    }
    MyInfoPopupPort* panelInfomation() override { return hasMyInfo ? &myInfo : nullptr; }
    Panel_PhanThuongPort* LoadPopupGift() override {
        Note("GlobalController.LoadPopupGift");
        return &gift;
    }
    OtpPopupPort* popupOtp() override { return hasOtp ? &otp : nullptr; }
    Panel_BuyCoinsPort* panelShop() override { return hasShop ? &shop : nullptr; }
    // Neither noted nor made on demand: a cleared flag keeps giving null, which stands for a list
    // that cannot be made.
    Panel_JackpotListPort* Panel_JackpotList() override { return hasJackpotList ? &jackpotList : nullptr; }
};

// The open slot machine: the answers it is handed, by handler name.
struct RecordingSlotMachine final : SlotMachinePort, RecordingPanel {
    // Gives a machine without a menu, and asking for it is not recorded. No constructor wires up
    // this recorder, so a test sets its log itself before handing it out.
    SlotMenuPort* panelMenuSlot() override { return nullptr; }
    void Dungcmndi() override { Note("SlotMachine.Dungcmndi"); }
    // The prefix is the same for each game; where a handler belongs to one game, the ending of its
    // name tells which one was called.
    void QuayResponse(const Response&) override { Note("SlotMachine.QuayResponse"); }
    void XemPiggy(const Response&) override { Note("SlotMachine.XemPiggy"); }
    void MoHomBonusThanTai(const Response&) override { Note("SlotMachine.MoHomBonusThanTai"); }
    void ChoiGamblingThanTai(const Response&) override { Note("SlotMachine.ChoiGamblingThanTai"); }
    void ReconnectBonusThanTai(const Response&) override { Note("SlotMachine.ReconnectBonusThanTai"); }
    void MoHomBonusHoaQua(const Response&) override { Note("SlotMachine.MoHomBonusHoaQua"); }
    void ReconnectBonusHoaQua(const Response&) override { Note("SlotMachine.ReconnectBonusHoaQua"); }
    void DoiBaiHoaQua(const Response&) override { Note("SlotMachine.DoiBaiHoaQua"); }
    void ChoiGamblingHoaQua(const Response&) override { Note("SlotMachine.ChoiGamblingHoaQua"); }
    void ChoiGamblingTamQuoc(const Response&) override { Note("SlotMachine.ChoiGamblingTamQuoc"); }
    void ChoiGamblingBauCua(const Response&) override { Note("SlotMachine.ChoiGamblingBauCua"); }
    void MoHomBonusTayDuKy(const Response&) override { Note("SlotMachine.MoHomBonusTayDuKy"); }
    void ChoiGamblingTayDuKy(const Response&) override { Note("SlotMachine.ChoiGamblingTayDuKy"); }
    void ReconnectBonusTayDuKy(const Response&) override { Note("SlotMachine.ReconnectBonusTayDuKy"); }
    void DoiBaiTayDuKy(const Response&) override { Note("SlotMachine.DoiBaiTayDuKy"); }
};

}  // namespace core
