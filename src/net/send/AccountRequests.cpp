// The account, login and connection requests.
#include "core/app/SaveData.h"
#include "core/identity/ClientIdentity.h"
#include "core/identity/ToolDeviceId.h"
#include "net/link/ConnectMasterServer.h"
#include "net/link/NetworkConnection.h"
#include "net/send/DeviceInfo.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace net {

namespace {
using linklib::Params;
using Master = HanhDongMasterServer;

// Narrows an enum to the single byte the field carries. Values must stay within 0 to 255, as 256
// would go out as 0.
uint8_t Byte(auto e) {
    return static_cast<uint8_t>(e);
}
uint8_t Os() {
    return Wire(core::SaveData::GetInstance().hedieuhanh);
}
std::string AppId() {
    return ui::Localization::Get("AppID");
}
}  // namespace

// Adds the fields that the three master logins and the game server login have in common. It takes
// keys 5, 7, 8, 10 to 16 and 21, and the callers put their own values under 1 to 4, 6 and 17. A
// new login field must avoid both groups, or one value would clash with another.
void SendToServer::PutLoginDeviceFields(Params& t, core::NgonNgu language, const std::string& configVersion,
                                        const std::string& deviceId, core::QuocGia country) {
    const DeviceInfo& device = DeviceInfo::Local();
    t.Set(8, Byte(language));
    t.Set(21, Byte(country));
    t.Set(5, core::ClientIdentity::Version);
    t.Set(7, core::ClientIdentity::CPID);
    t.Set(10, configVersion);
    t.Set(12, deviceId);
    t.Set(11, Os());
    t.Set(13, device.model);
    t.Set(14, device.name);
    t.Set(15, device.operatingSystem);
    t.Set(16, AppId());
}

// --- master

void SendToServer::MLoginTaiKhoanMaster(const std::string& userName, const std::string& password,
                                        core::NgonNgu language, const std::string& configVersion,
                                        const std::string& deviceId, core::QuocGia country) {
    Params t;
    // The name goes under 2 and the password under 1, the reverse of the argument order. Both are
    // strings, so a swap would compile and simply fail at login.
    t.Set(2, userName);
    t.Set(1, password);
    // All three master logins use the same DangNhap code, so key 6 is what tells the server which
    // credentials to look for.
    t.Set(6, Wire(KieuDangNhap::TaiKhoan));
    PutLoginDeviceFields(t, language, configVersion, deviceId, country);
    // The table is moved into the send, so it must be complete by now and not be used afterwards.
    ConnectMasterServer::SendMsgEncry(Master::DangNhap, std::move(t));
}

// The argument order differs from the account login: configuration version and device id come
// before the language here. The first four arguments are all strings, so the compiler does not
// notice two of them changing places.
void SendToServer::MLoginFacebookMaster(const std::string& socialUserId, const std::string& accessToken,
                                        const std::string& configVersion, const std::string& deviceId,
                                        core::NgonNgu language, core::QuocGia country) {
    Params t;
    t.Set(3, socialUserId);
    t.Set(4, accessToken);
    t.Set(6, Wire(KieuDangNhap::Facebook));
    PutLoginDeviceFields(t, language, configVersion, deviceId, country);
    ConnectMasterServer::SendMsgEncry(Master::DangNhap, std::move(t));
}

// No name, password or token is sent. The kind under 6 and the shared device fields, with the
// device id under 12, are all the server gets to recognise a guest by.
void SendToServer::MLoginGuestMaster(const std::string& configVersion, const std::string& deviceId,
                                     core::NgonNgu language, core::QuocGia country) {
    Params t;
    t.Set(6, Wire(KieuDangNhap::Guest));
    PutLoginDeviceFields(t, language, configVersion, deviceId, country);
    ConnectMasterServer::SendMsgEncry(Master::DangNhap, std::move(t));
}

// The caller builds the whole table and picks its keys. When the answer reports success, the
// receiver takes name and password from the login screen, so that screen has to stay open until
// then.
void SendToServer::MRegister(Params table) {
    ConnectMasterServer::SendMsgEncry(Master::DangKy, std::move(table));
}

// The numbering is this report's own and cannot be filled by PutLoginDeviceFields: the CPID is
// under 1 here and under 7 in a login, the model under 6 here and under 13 there. The device id is
// looked up here instead of being passed in.
void SendToServer::GuiThongTinThietBiMaster() {
    const DeviceInfo& device = DeviceInfo::Local();
    Params t;
    t.Set(1, core::ClientIdentity::CPID);
    t.Set(3, core::ToolDeviceId::getDeviceId());
    t.Set(5, core::ClientIdentity::Version);
    t.Set(4, Os());
    t.Set(6, device.model);
    t.Set(7, device.name);
    t.Set(8, device.operatingSystem);
    t.Set(2, AppId());
    ConnectMasterServer::SendMsg(Master::GuiThongTinThietBi, std::move(t));
}

// --- game server

void SendToServer::MLoginTaiKhoan(const std::string& loginToken, KieuDangNhap kind, core::NgonNgu language,
                                  const std::string& configVersion, const std::string& deviceId,
                                  core::QuocGia country) {
    // The token under 17 takes the place of the credentials, so this one request serves an
    // account, Facebook or guest login, told apart by the kind under 6.
    Params t;
    t.Set(17, loginToken);
    t.Set(6, Wire(kind));
    PutLoginDeviceFields(t, language, configVersion, deviceId, country);
    NetworkConnection::SendMsgEncry(HanhDong::DangNhap, std::move(t));
}

void SendToServer::MLogout() {
    NetworkConnection::SendMsg(HanhDong::DangXuat, {});
}

// Sends exactly what MLogout sends; a change to the logout message has to be made in both.
void SendToServer::DangXuat() {
    NetworkConnection::SendMsg(HanhDong::DangXuat, {});
}

void SendToServer::MKetNoiLai() {
    // The reconnect id stands for the whole session: whoever reads it can take the seat over. It goes out
    // only after the link is encrypted, so it is always sealed.
    NetworkConnection::SendMsgEncry(HanhDong::KetNoiLai, {{1, core::InfoMain::GUID}});
}

void SendToServer::MPause() {
    NetworkConnection::SendMsg(HanhDong::TamDungGame, {});
}

void SendToServer::MResume() {
    NetworkConnection::SendMsg(HanhDong::QuayLaiGame, {});
}

// The operating system and the push service's app id are read at the moment of sending, so callers
// supply only the user id.
void SendToServer::GuiDangKyNoti(const std::string& pushUserId) {
    NetworkConnection::SendMsg(HanhDong::DangKyNotify,
                               {{1, pushUserId}, {2, Os()}, {3, services::Registry::Get().push().AppId()}});
}

void SendToServer::XemThongTinCaNhan() {
    NetworkConnection::SendMsg(HanhDong::XemThongTinCaNhan, {});
}

void SendToServer::MAvatar(const std::vector<uint8_t>& picture) {
    NetworkConnection::SendMsg(HanhDong::UploadAvatar, {{1, linklib::Bytes(picture)}});
}

void SendToServer::ThayAvarta(const std::string& avatarAddress) {
    NetworkConnection::SendMsg(HanhDong::DoiAvar, {{1, avatarAddress}});
}

// Passwords, access tokens, phone numbers and one-time codes go sealed; the server reads them the same.
void SendToServer::ThayDoiMK(const std::string& oldPassword, const std::string& newPassword) {
    NetworkConnection::SendMsgEncry(HanhDong::ThayDoiMatKhau, {{1, oldPassword}, {2, newPassword}});
}

// Email comes before phone in the arguments, but phone is sent under 3 and email under 5. Both are
// strings, so only the order here keeps them apart. The sex goes as a byte, 1 for male and 0 for
// female, not as a bool.
void SendToServer::MCapNhatThongTin(bool male, const std::string& birthDate, const std::string& email,
                                    const std::string& phone) {
    NetworkConnection::SendMsgEncry(
        HanhDong::CapNhatThongTin,
        {{1, static_cast<uint8_t>(male ? 1 : 0)}, {2, birthDate}, {3, phone}, {4, ""}, {5, email}});
}

void SendToServer::DoiTenHienThi(const std::string& name) {
    NetworkConnection::SendMsg(HanhDong::DoiTenHienThi, {{1, name}});
}

// The same two values travel under 3 and 4 in the Facebook login, so a table built for one request
// does not fit the other.
void SendToServer::DongBoTaiKhoan(const std::string& socialUserId, const std::string& accessToken) {
    NetworkConnection::SendMsgEncry(HanhDong::DongBoTaiKhoan, {{1, socialUserId}, {2, accessToken}});
}

void SendToServer::ActiveTaiKhoan(KieuActionActiveTK kind, const std::string& data) {
    // Only the kind is logged. The data is left out because it is sent sealed and would otherwise
    // be readable in the log.
    engine::log::Debug("Send: ActiveTaiKhoan {}", static_cast<int>(Wire(kind)));
    NetworkConnection::SendMsgEncry(HanhDong::ActiveTaiKhoan, {{1, Wire(kind)}, {2, data}});
}

// Key and argument position agree, 1 for sound up to 8 for showBigSmall. Eight bools in a row give
// the compiler nothing to check, so keep the order at each call. All eight go out each time, so a
// caller changing one must pass the current state of the rest.
void SendToServer::LuuCaiDat(bool sound, bool music, bool vibration, bool acceptInvitations,
                             bool acceptFriends, bool autoReady, bool autoBuyIn, bool showBigSmall) {
    NetworkConnection::SendMsg(HanhDong::LuuCaiDat, {{1, sound},
                                                     {2, music},
                                                     {3, vibration},
                                                     {4, acceptInvitations},
                                                     {5, acceptFriends},
                                                     {6, autoReady},
                                                     {7, autoBuyIn},
                                                     {8, showBigSmall}});
}

}  // namespace net
