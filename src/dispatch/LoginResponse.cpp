// The game login's answer: into the lobby (0), back into a running table game (6), or why not.
#include <charconv>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/popups/PopupController.h"
#include "dispatch/DispatchTools.h"
#include "dispatch/ReciveFromServer.h"
#include "net/HanhDong.h"
#include "net/send/PurchaseDelivery.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"
#include "table/GameScreenPort.h"

namespace net {

namespace {
using namespace dispatch;
// The login's code as a plain integer, the form in which Dropped takes it.
constexpr int32_t kCode = static_cast<int32_t>(HanhDong::DangNhap);

std::string L(const char* key) {
    return ui::Localization::Get(key);
}

// Key 1 as the server sends it: any number kind, or a numeric text.
std::optional<int64_t> ReadResult(const linklib::Params& p) {
    // ReadText gives the number kinds and the texts alike as text, so the single integer parse
    // below serves both.
    const auto text = ReadText(p, 1);
    if (!text) return std::nullopt;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // reached too: "6" gives 6, while "6x" stops at the x and is refused. Empty text and a number
    // too large for 64 bits fail through ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The login's personal fields, gathered in one value so that LoggedIn and BackIntoTable can read
// them all first and give them to SaveData in one call, after the account fields.
struct Profile {
    int uid = 0;
    std::string name, level, title, avatar, email;
    int64_t gold = 0;
    int points = 0, pointsOfLevel = 0, pointsForNext = 0, gender = 0, gifts = 0;
    bool sound = false, vibration = false, music = false, invitations = false, friends = false,
         autoReady = false, autoBuyIn = false, bigSmall = false;
    std::string guid;
};

// A text that cannot be read becomes an empty string, so a gap in the name, level, title, avatar
// or email does not stop the login.
std::string Text(const linklib::Params& p, uint8_t key) {
    return ReadText(p, key).value_or(std::string());
}

// The numbers are the keys of the server's message and do not follow the order of the arguments of
// SetMyInfo: gold is key 6, level is key 4. DangNhap has checked key 2 before either caller gets
// here, so uid comes from a real value.
Profile ReadProfile(const linklib::Params& p) {
    Profile f;
    f.uid = p.GetInt(2);
    f.name = Text(p, 3);
    f.gold = p.GetLong(6);
    f.level = Text(p, 4);
    f.title = Text(p, 5);
    f.points = p.GetInt(7);
    f.pointsOfLevel = p.GetInt(8);
    f.pointsForNext = p.GetInt(9);
    f.avatar = Text(p, 10);
    f.email = Text(p, 11);
    f.gender = p.GetInt(12);
    f.sound = p.GetBool(16);
    f.vibration = p.GetBool(17);
    f.gifts = p.GetInt(18);
    f.guid = p.GetString(19);
    f.music = p.GetBool(23);
    f.invitations = p.GetBool(24);
    f.friends = p.GetBool(25);
    f.autoReady = p.GetBool(26);
    f.autoBuyIn = p.GetBool(27);
    f.bigSmall = p.GetBool(34);
    return f;
}

// The arguments are matched by position only, and several neighbours share a type (points,
// pointsOfLevel, pointsForNext; the flags at the end). Two swapped ones would still compile and
// store the wrong values, so a new field has to be placed with care here.
void SetMyInfo(const Profile& f) {
    core::SaveData::GetInstance().SetMyInfo(f.uid, f.name, f.gold, f.level, f.title, f.points,
                                            f.pointsOfLevel, f.pointsForNext, f.avatar, f.email, f.gender,
                                            f.sound, f.vibration, f.gifts, f.guid, f.music, f.invitations,
                                            f.friends, f.autoReady, f.autoBuyIn, f.bigSmall);
}

// What results 0 and 6 both read and re-send before the player counts as logged in.
void ReadAccountAndResend(const linklib::Params& p) {
    auto& save = core::SaveData::GetInstance();
    // Without a readable game under key 22 the former GameIDCurrent stays. BackIntoTable loads its
    // table from this value, so this function has to run before that load.
    if (auto game = ReadGame(p, 22)) core::SaveData::GameIDCurrent = *game;
    core::InfoMain::TatBatKenhThanhToanVN = p.GetBool(31);
    core::InfoMain::SoLuotVQMM = p.GetInt(37);
    core::InfoMain::TongSoVanChoi = p.GetLong(36);
    core::InfoMain::DuDKMoNapThe = p.GetBool(45);
    core::InfoMain::BatTatHomQua = p.GetBool(38);
    core::InfoMain::HienInterstitialAd = p.GetBool(39);
    core::InfoMain::SoTienDaNap = p.GetLong(40);
    // ThayAvar is not cleared here. AvatarChanged in ProfileResponses.cpp clears it when the
    // server answers with the new avatar, so until then each login of result 0 or 6 sends the
    // picture again.
    if (save.ThayAvar) SendToServer::MAvatar(save.AnhUpload);
}

// Ends the social session only if the player logged in through Facebook and that session is still
// open. For the other kinds of login it does nothing.
void SocialLogout() {
    auto& social = services::Registry::Get().social();
    if (core::SaveData::GetInstance().kieuDangNhap == KieuDangNhap::Facebook && social.IsLoggedIn())
        social.LogOut();
}

// Result 0. The flags, the profile and BatBuocDoiTen are stored before the scene change is asked
// for, so code run by that change already finds this player's values.
void LoggedIn(const linklib::Params& p) {
    auto& save = core::SaveData::GetInstance();
    save.showVqmm = false;
    const Profile profile = ReadProfile(p);
    ReadAccountAndResend(p);
    core::InfoMain::IsActive = true;
    save.Logged = true;
    SetMyInfo(profile);
    // The player is known now: his store purchases go to the server, one at a time.
    purchases::SessionStarted();
    save.ThoatBan = false;
    // While this is set, EventsPopupMayOpen in ProfileResponses.cpp keeps the events popup closed.
    // DoiTenHienThi there clears it when the server accepts a new name.
    save.BatBuocDoiTen = p.GetBool(28);
    if (auto* g = core::GlobalController::instance) g->ChangeScene("Scene_MainGame");
    if (profile.music) core::SoundController::PlayBackground();
    save.GuiDangKyNoti();
    SocialLogout();
    save.JsonBanner = p.GetString(47);
}

// Result 6. It differs from LoggedIn in that a forced rename is switched off instead of read,
// ThoatBan is set, the chat lines come from key 29, and the way back leads to a table.
void BackIntoTable(const linklib::Params& p) {
    auto& save = core::SaveData::GetInstance();
    const Profile profile = ReadProfile(p);
    ReadAccountAndResend(p);
    save.BatBuocDoiTen = false;
    save.Logged = true;
    SetMyInfo(profile);
    purchases::SessionStarted();
    save.ThoatBan = true;
    save.NoiDungChat = p.GetArray<std::string>(29);
    // Outside the lobby scene only the scene change is asked for here, with ThoatBan already set.
    // In the lobby no change is needed, and the table of GameIDCurrent is loaded at once if there
    // is a screen.
    if (!SceneIsLobby()) {
        if (auto* g = core::GlobalController::instance) g->ChangeScene("Scene_MainGame");
    } else if (Screen()) {
        Screen()->LoadGameFromResource(core::SaveData::GameIDCurrent);
    }
    SocialLogout();
    save.JsonBanner = p.GetString(47);
}

// The two arguments differ in kind: content is finished text, ok is a localization key. Result 4
// passes the server's own text from key 30, result 5 a text looked up here. Neither button has a
// callback.
void Notice(std::string content, const char* ok) {
    core::PopupController::Ask({.content = std::move(content),
                                .title = L("thongbao"),
                                .showClose = true,
                                .textOk = L(ok),
                                .textCancel = L("Donglai"),
                                .onOk = nullptr,
                                .onCancel = nullptr});
}
}  // namespace

void ReciveFromServer::DangNhap(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    // Done before the result is looked at, so the indicator goes away for each outcome, a
    // malformed answer included.
    HideLoading();
    // While this is set, parse in ResponseDispatch.cpp drops the table answers marked as gated, so
    // they are not applied while the player is still on the way in.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    const auto result = ReadResult(p);
    if (!result) return Dropped(kCode, "key 1 (the result) is not a decimal integer");
    switch (*result) {
        case 0:
        case 6:
            // An answer without the player's id cannot log anyone in: nothing of it is applied.
            if (!p.TryGetInt(2)) return Dropped(kCode, "key 2 (the user id) is missing or not an int32");
            return *result == 0 ? LoggedIn(p) : BackIntoTable(p);
        case 1:
        case 2:
            core::SaveData::GetInstance().SaiTenTKMK(p.GetString(32), p.GetString(33));
            return;
        case 3:
            Toast("TXT_NCDANGONLINE");
            return;
        case 4:
            Notice(p.GetString(30), "xacnhan");
            return;
        case 5:
            Notice(L("serverbaotri"), "Xacnhan");
            return;
        default:
            engine::log::Info("dispatch: login result {} needs nothing", *result);
    }
}

}  // namespace net
