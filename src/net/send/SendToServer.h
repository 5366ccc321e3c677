// The requests, one operation each: every operation builds a fresh table, fills its keys and hands it to
// its link's plain or encrypting send (which writes the code under key 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/setup/EnumGameId.h"
#include "net/Enums.h"
#include "platform/link/Params.h"

namespace net {

class SendToServer {
  public:
    // Master requests (account, social network, guest; registration; device report).
    static void MLoginTaiKhoanMaster(const std::string& userName, const std::string& password,
                                     core::NgonNgu language, const std::string& configVersion,
                                     const std::string& deviceId, core::QuocGia country);
    static void MLoginFacebookMaster(const std::string& socialUserId, const std::string& accessToken,
                                     const std::string& configVersion, const std::string& deviceId,
                                     core::NgonNgu language, core::QuocGia country);
    static void MLoginGuestMaster(const std::string& configVersion, const std::string& deviceId,
                                  core::NgonNgu language, core::QuocGia country);
    static void MRegister(linklib::Params table);
    static void GuiThongTinThietBiMaster();

    // Game-server account and connection requests.
    static void MLoginTaiKhoan(const std::string& loginToken, KieuDangNhap kind, core::NgonNgu language,
                               const std::string& configVersion, const std::string& deviceId,
                               core::QuocGia country);
    static void MLogout();
    static void DangXuat();
    static void MKetNoiLai();
    static void MPause();
    static void MResume();
    static void GuiDangKyNoti(const std::string& pushUserId);
    static void XemThongTinCaNhan();
    static void MAvatar(const std::vector<uint8_t>& picture);
    static void ThayAvarta(const std::string& avatarAddress);
    static void ThayDoiMK(const std::string& oldPassword, const std::string& newPassword);
    static void MCapNhatThongTin(bool male, const std::string& birthDate, const std::string& email,
                                 const std::string& phone);
    static void DoiTenHienThi(const std::string& name);
    static void DongBoTaiKhoan(const std::string& socialUserId, const std::string& accessToken);
    static void ActiveTaiKhoan(KieuActionActiveTK kind, const std::string& data);
    static void LuuCaiDat(bool sound, bool music, bool vibration, bool acceptInvitations, bool acceptFriends,
                          bool autoReady, bool autoBuyIn, bool showBigSmall);

    // The store purchase's confirmation, re-sent by both links while it waits.
    static void ThanhToanIAP(const std::string& productName, const std::string& receipt);

    // The login requests' shared device fields (keys 5, 7, 8, 10 to 16, 21).
    static void PutLoginDeviceFields(linklib::Params& table, core::NgonNgu language,
                                     const std::string& configVersion, const std::string& deviceId,
                                     core::QuocGia country);

    // Lobby, table and mini-game requests the incoming dispatch and the session handlers send.
    static void LayDSMucCuoc(core::EnumGameId game);
    static void VaoBanTheoID(core::EnumGameId game, int32_t tableId, const std::string& password);
    static void BDGame(bool force);
    static void MoPanelMiniGame(core::EnumGameId game);
};

}  // namespace net
