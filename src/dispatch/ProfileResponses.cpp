// The game server's answers and notices about the player's profile, friends, rankings, mail, gift codes,
// events and rewards.
#include <memory>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "core/ports/ShopPorts.h"
#include "core/ports/SlotPorts.h"
#include "dispatch/DispatchTools.h"
#include "dispatch/MoreResponses.h"
#include "net/HanhDong.h"
#include "net/link/NetworkConnection.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/services/Services.h"

namespace net::dispatch {

namespace {
using H = HanhDong;
using linklib::OperationResponse;

// Handlers get the response by reference for the length of the call. SaveData holds some answers
// longer, so it is given a shared copy of its own, const because several holders may read it.
core::KeptResponse Keep(const OperationResponse& response) {
    return std::make_shared<const OperationResponse>(response);
}

// Answers 4 and 87: the avatar the server now shows for the player.
void AvatarChanged(int32_t code, const linklib::Params& p, bool clearUpload) {
    // The address is checked before anything changes. A malformed answer therefore leaves ThayAvar
    // set, and the next login sends the picture again.
    const auto address = p.TryGetString(1);
    if (!address) return Dropped(code, "key 1 is not a string");
    auto& save = core::SaveData::GetInstance();
    save.ThayAvar = false;
    // Only DoiAvar passes true and drops the stored picture. After UploadAvatar it stays in
    // AnhUpload, but the cleared flag already keeps the login from sending it.
    if (clearUpload) save.AnhUpload.clear();
    BannerKey("Doiavathanhcong");
    save.SetAva(*address);
}

void DoiTenHienThi(const OperationResponse& response, uint8_t status) {
    if (status != 0) {
        HideLoading();
        // Status 1 has a text of its own; any other non-zero status, such as 2, falls back to
        // "Dattenthatbai".
        return MessageKey(TextOf({{1, Key("Dattentrungtaikhoan")}}, status, Key("Dattenthatbai")));
    }
    const auto name = response.parameters.TryGetString(1);
    if (!name) return DroppedHidingLoading(static_cast<int32_t>(H::DoiTenHienThi), "key 1 is not a string");
    HideLoading();
    MessageKey("Dattenthanhcong");
    // The full name is kept here, while the menu below gets the form ShowUserName makes of it with
    // 18.
    core::InfoMain::TenHienThi = *name;
    // The forced rename is over, so it no longer keeps EventsPopupMayOpen from allowing the events
    // popup.
    core::SaveData::GetInstance().BatBuocDoiTen = false;
    if (auto* hall = Hall()) {
        hall->HidePanelDoiTen();
        hall->SetMenuUserName(core::ToolFormat::ShowUserName(*name, 18));
        hall->ActivePanelFirst();
    }
    if (auto* info = Panels().panelInfomation()) info->HideBtnDoiTen();
}

// The account is linked to the social network: the player logs in again with it.
void DongBoTaiKhoan(uint8_t status) {
    HideLoading();
    if (status != 0) {
        // Statuses 1 and 2 have texts. The fallback is null, so any other failure only hides the
        // indicator, and the null check keeps MessageKey from being called without a key.
        if (const char* key =
                TextOf({{2, Key("dongbotkgaploi")}, {1, Key("dongbotktfbhatbai")}}, status, nullptr))
            MessageKey(key);
        return;
    }
    // The logout must go out before CreateNewPeer, while the connection it concerns is still the
    // current one. The return to the login scene follows after that.
    SendToServer::MLogout();
    if (auto* link = NetworkConnection::instance) link->CreateNewPeer();
    auto& social = services::Registry::Get().social();
    // Closed whatever kind of login was used, unlike SocialLogout in LoginResponse.cpp, which
    // first checks for a Facebook login.
    if (social.IsLoggedIn()) social.LogOut();
    if (auto* g = core::GlobalController::instance) {
        g->DeactiveAllPanel();
        g->ChangeScene("Scene_Login");
    }
    core::SoundController::StopBackground();
    MessageKey("dongbotaikhoanthanhcong");
    core::SaveData::GetInstance().Logged = false;
}

// Key 1 tells which of two steps is answered, asking for the code or entering it, and the same
// status can mean different things in each. Status 3 is "dalayma" when asking but "otpkhongdung"
// when entering, so the two tables must stay apart.
void ActiveTaiKhoan(const OperationResponse& response, uint8_t status) {
    const auto kind = response.parameters.TryGet<uint8_t>(1);
    if (!kind) return Dropped(static_cast<int32_t>(H::ActiveTaiKhoan), "key 1 is not an action kind");
    if (*kind == static_cast<uint8_t>(core::KieuActionActiveTK::LayMaOTP)) {
        if (const char* key = TextOf({{0, Key("laymaotpthanhcong")},
                                      {1, Key("taikhoandakichhoat")},
                                      {2, Key("SDT_DO_DAI")},
                                      {3, Key("dalayma")},
                                      {4, Key("loihethong")}},
                                     status, nullptr))
            MessageKey(key);
        return;
    }
    // An answer of some third kind is ignored without a message.
    if (*kind != static_cast<uint8_t>(core::KieuActionActiveTK::NhapMaOTP)) return;
    if (status == 0) {
        auto* otp = Panels().popupOtp();
        if (!otp) return;
        core::InfoMain::IsActive = true;
        otp->Close();
        if (auto* hall = Hall()) hall->ActiveGoDoiThuong();
        return MessageKey("taikhoandakichhoat");
    }
    if (const char* key =
            TextOf({{2, Key("chualayma")}, {1, Key("taikhoandakichhoat")}, {3, Key("otpkhongdung")}}, status,
                   nullptr))
        MessageKey(key);
}

// Tests the whole return code, not its low 8 bits, and treats every non-zero value as the same
// refusal.
void NhapGiftCode(const OperationResponse& response) {
    if (response.returnCode != 0) {
        BannerKey("magiftcodesai");
        return HideLoading();
    }
    // The ids and amounts come as two arrays of different element types. Both must be there in
    // exactly these types before the popup is loaded, so it is not opened for an answer that
    // cannot fill it.
    const auto ids = response.parameters.TryGet<std::vector<int32_t>>(1);
    const auto amounts = response.parameters.TryGet<std::vector<int64_t>>(2);
    if (!ids || !amounts)
        return DroppedHidingLoading(static_cast<int32_t>(H::NhapGiftCode),
                                    "key 1 (int32 array) or key 2 (int64 array) is wrong");
    if (auto* gift = Panels().LoadPopupGift()) gift->SetId(*ids, *amounts);
    HideLoading();
}

// Every condition must hold. A forced rename, a waiting login reward or gold from the server comes
// first: after CongTienTuServer has stored 500 in SoTienCongSV, the events stay closed until that
// field is 0 again. VNZone and MangVn must both be set as well.
bool EventsPopupMayOpen() {
    const auto& save = core::SaveData::GetInstance();
    return InLobby() && !save.BatBuocDoiTen && save.SoTienCongSV == 0 && !save.thuongDangNhap &&
           save.reponseSuKien && save.VNZone && save.MangVn;
}

void SuKienGame(const OperationResponse& response) {
    auto& save = core::SaveData::GetInstance();
    // Stored before the check, so an answer whose popup may not open at this moment is still kept.
    save.SetSuKien(Keep(response));
    core::Popup_EventGamePort* popup = Hall() ? Hall()->panelSuKien() : nullptr;
    if (EventsPopupMayOpen() && popup)
        popup->EventGameResponse(response);
    else
        HideLoading();
}

void CongTienTuServer(const linklib::Params& p) {
    const auto amount = p.TryGetLong(1);
    const auto reason = p.TryGetString(2);
    const auto direct = p.TryGet<bool>(3);
    // All three fields are checked before the first is stored, so SaveData does not end up with a
    // new amount beside an old reason.
    if (!amount || !reason || !direct)
        return Dropped(static_cast<int32_t>(H::CongTienTuServer),
                       "key 1 (integer), key 2 (string) or key 3 (boolean) is wrong");
    auto& save = core::SaveData::GetInstance();
    save.SoTienCongSV = *amount;
    save.LyDoCongTienSV = *reason;
    save.CongTienTrucTiep = *direct;
    // The popup gets the amount and the reason; the third value is only kept in SaveData.
    if (auto* gift = Panels().LoadPopupGift()) gift->CongTienTuServer(*amount, *reason);
}

// To the popup whose request is the oldest unanswered one; an answer nobody waits for goes nowhere.
void MoHomQua(core::HallScreenPort& hall, const OperationResponse& response) {
    auto* chest = hall.popupMoRuong();
    auto* daily = hall.popupMoThuongNgay();
    const uint64_t chestTicket = chest ? chest->MoHomTicket() : 0;
    const uint64_t dailyTicket = daily ? daily->MoHomTicket() : 0;
    // A ticket of 0 means that popup is not waiting, and a smaller ticket is the older request.
    // With chest 7 and daily 5 the first test fails and the daily popup gets the answer; with
    // chest 7 and daily 0 the chest gets it. Without the zero checks an idle popup would look like
    // the oldest.
    if (chestTicket != 0 && (dailyTicket == 0 || chestTicket < dailyTicket))
        chest->MoRuongResponse(response);
    else if (dailyTicket != 0)
        daily->MoThuongNgay(response);
    else
        engine::log::Warn("MoHomQua: no open box popup is waiting for an answer; dropped");
}

}  // namespace

void CounterResponse(int32_t code, const linklib::Params& p, int& stored, LobbyCount show) {
    const auto count = p.TryGetInt(1);
    if (!count) return Dropped(code, "key 1 is not a 32-bit integer");
    // Here stored is a field of SaveData, passed by reference, so the count is kept even outside
    // the lobby, where nothing is shown. A malformed answer leaves the former count in place.
    stored = *count;
    // The member pointer chooses which number of the menu is updated, so mail and gift codes share
    // this function.
    if (InLobby() && Hall()) (Hall()->*show)(*count);
}

// Returns true for each code it knows, also when no panel is there to show the answer. Most cases
// check hall themselves, because these answers can come while there is no game screen.
bool ProfileResponse(int32_t code, const OperationResponse& response, uint8_t status) {
    auto& save = core::SaveData::GetInstance();
    const linklib::Params& p = response.parameters;
    core::HallScreenPort* hall = Hall();
    switch (static_cast<H>(code)) {
        case H::UploadAvatar:
            AvatarChanged(code, p, false);
            return true;
        case H::DoiAvar:
            AvatarChanged(code, p, true);
            return true;
        case H::XemThongTinCaNhan:
            if (auto* info = Panels().LoadPopupInfomation()) info->XemThongTinCaNhan(response);
            return true;
        case H::ThayDoiMatKhau:
            // Here 1 is success and any other return code, 0 included, shows the refusal. GuiThu
            // below follows the same pattern with its status, while DoiTenHienThi takes 0 as
            // success.
            BannerKey(
                TextOf({{1, Key("ThayDoiMKThanhCong")}}, response.returnCode, Key("Matkhaucukhongdung")));
            return true;
        case H::CapNhatThongTin:
            // The table has a row for -1, so it must be compared with the whole return code. In
            // status, which holds only the low 8 bits, -1 would appear as 255 and miss its row.
            BannerKey(TextOf({{1, Key("CAPNHATTHONGTINTHANHCONG")}, {-1, Key("SDTdatontai")}},
                             response.returnCode, Key("CAPNHATTHONGTINTHATBAI")));
            // After an accepted change the profile is requested again. Its answer comes back
            // through the XemThongTinCaNhan case above, which fills the information popup.
            if (response.returnCode == 1) SendToServer::XemThongTinCaNhan();
            return true;
        case H::DoiTenHienThi:
            DoiTenHienThi(response, status);
            return true;
        case H::ThayDoiThongTinTKSaiPham:
            save.ThayDoiThongTinTKSaiPham(p);
            return true;
        case H::DongBoTaiKhoan:
            DongBoTaiKhoan(status);
            return true;
        case H::ActiveTaiKhoan:
            ActiveTaiKhoan(response, status);
            return true;
        case H::HuyKetBan:
            if (const auto uid = p.TryGetInt(1)) {
                // The banner appears even with the friends panel closed; only the removal from the
                // list needs the panel.
                BannerKey("XOAKETBAN");
                if (auto* friends = hall ? hall->panelBanBe() : nullptr) friends->XoaBan(*uid);
            } else {
                Dropped(code, "key 1 is not a 32-bit integer");
            }
            return true;
        case H::LayDSBanBe:
            if (auto* friends = hall ? hall->SetBangBanBe() : nullptr) friends->ThietLapDSBanBe(response);
            return true;
        case H::XemThongTinBanBe:
            if (auto* friends = hall ? hall->SetBangBanBe() : nullptr)
                friends->LayThongTinChiTietBanBe(response);
            return true;
        case H::XemXepHang:
            if (auto* ranks = hall ? hall->SetBangDSXepHang() : nullptr) ranks->ThietLapDSXepHang(response);
            return true;
        case H::XemThongTinTop:
            if (auto* top = hall ? hall->SetBangTTTop() : nullptr) top->LayThongTinTop(response);
            return true;
        case H::CapNhatDSTop:
            save.CapNhatDSTop(Keep(response));
            return true;
        case H::CapNhatLevelVinhDanh:
            // Kept first, so the answer is not lost if there is no game screen to show it now.
            save.responseVinhDanh = Keep(response);
            if (hall) hall->VinhDanh(response);
            return true;
        case H::GuiThu:
            BannerKey(TextOf({{1, Key("guithuthanhcong")}}, status, Key("guithuthatbai")));
            return true;
        case H::XoaThu:
            if (auto* mail = hall ? hall->panelHopThu() : nullptr) mail->XoaThu();
            return true;
        case H::XemHopThu:
            if (auto* mail = hall ? hall->LoadPopupEmail() : nullptr) mail->XemHopThu(response);
            return true;
        case H::CoThuMoi:
            // CounterResponse does not tell whether it accepted the count, so the slot check that
            // follows reads key 1 again. Otherwise a malformed answer would show the old count as
            // if it were new.
            CounterResponse(code, p, save.countThu, &core::HallScreenPort::UpdateNewMail);
            // An open slot screen has a badge of its own.
            if (auto* slot = core::SlotControllerPort::Instance(); slot && p.TryGetInt(1))
                slot->HienThiThuMoi(save.countThu);
            return true;
        case H::NhapGiftCode:
            NhapGiftCode(response);
            return true;
        case H::XemGiftCode:
            if (auto* codes = hall ? hall->panelGiftCode() : nullptr) codes->ThietLapDSMaThuong(response);
            return true;
        case H::CoGiftcodeMoi:
            CounterResponse(code, p, save.countSLGiftcode, &core::HallScreenPort::UpdateSoLuongGiftcode);
            return true;
        case H::SuKienGame:
            SuKienGame(response);
            return true;
        case H::CongTienTuServer:
            CongTienTuServer(p);
            return true;
        case H::CapNhatTrangThaiHomQua:
            // Stored in any scene; only the display on the chests is limited to the lobby.
            save.reponseCapNhatTrangThaiHom = Keep(response);
            if (InLobby() && hall) hall->CapNhatTrangThaiRuong(response);
            return true;
        case H::MoHomQua:
            // MoHomQua takes the screen by reference, so the null check has to be made here,
            // before hall is dereferenced.
            if (InLobby() && hall) MoHomQua(*hall, response);
            return true;
        case H::XemThongTinVIP:
            if (auto* vip = hall ? hall->SetBangThongTinVIP() : nullptr) vip->ThietLapThongTinVIP(response);
            return true;
        case H::XemHoanPhe:
            if (auto* vip = hall ? hall->SetBangThongTinVIP() : nullptr) vip->SetTTHoanPhe(response);
            return true;
        case H::KetBan:
            // Claimed although there is nothing to do, so the code is neither offered to the later
            // handlers nor logged as having none.
            return true;
        case H::XemMaThuongTheCao:
            // Nothing shows the card-reward codes yet; the indicator their request showed must not stay.
            HideLoading();
            return true;
        default:
            return false;
    }
}

}  // namespace net::dispatch
