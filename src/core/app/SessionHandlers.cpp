// The session store's handlers of the server's answers and notices that every scene shares: profile,
// rewards, the game list, penalties, push registration, and the notices shown in the shared popup.
#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SupportPage.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/ports/GameLinkPort.h"
#include "core/records/ClassLuuDSGame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/link/Params.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {
std::string L(const char* key) {
    return ui::Localization::Get(key);
}
// Does nothing while no GlobalController exists, so handlers may call it at any time.
void HideLoading() {
    if (auto* g = GlobalController::instance) g->ActiveLoading(false);
}

// A list of byte enumerations, sent as a byte array or as an array of numbers. A number that is not a
// byte drops the whole list, as a list of another type does: readers index the other lists by position.
template <class E>
std::vector<E> ByteEnums(const linklib::Params& p, uint8_t key) {
    std::vector<uint8_t> raw;
    if (auto bytes = p.TryGet<linklib::Bytes>(key)) {
        raw = std::move(*bytes);
    } else {
        for (int32_t n : p.GetArray<int32_t>(key)) {
            // The check comes before the cast because uint8_t would wrap 256 to 0 and -1 to 255,
            // both of which look like real entries. Skipping just the bad number would not do
            // either: 3, 256, 5 would become 3, 5 and the last state would land on the second
            // game.
            if (n < 0 || n > 255) {
                engine::log::Warn("session: key {} holds {}, not a byte; the list is dropped", key, n);
                return {};
            }
            raw.push_back(static_cast<uint8_t>(n));
        }
    }
    std::vector<E> out;
    out.reserve(raw.size());
    // The cast does not check that E names the value, so a byte without an enumerator passes
    // through and readers have to cope with it.
    for (uint8_t b : raw) out.push_back(static_cast<E>(b));
    return out;
}
}  // namespace

void SaveData::SetMyInfo(int uid, const std::string& tenHienThi, int64_t soTien, const std::string& capDo,
                         const std::string& chucVu, int diemSo, int diemCapHienTai, int diemLenCap,
                         const std::string& linkAnh, const std::string& mail, int gioiTinh, bool amThanh,
                         bool cheDoRung, int quaTang, const std::string& guid, bool nhacNen, bool nhanMoiChoi,
                         bool nhanAddFriend, bool tuDongSanSang, bool tuDongMuaVao, bool batTatTaiXiu) {
    // The profile lives in InfoMain and the store keeps no copy of it. The arguments are passed by
    // position in runs of ints and bools, so two swapped neighbours would still compile; keep the
    // order the same in both lists.
    InfoMain::SetInfo(uid, tenHienThi, soTien, capDo, chucVu, diemSo, diemCapHienTai, diemLenCap, linkAnh,
                      mail, gioiTinh, amThanh, cheDoRung, quaTang, guid, nhacNen, nhanMoiChoi, nhanAddFriend,
                      tuDongSanSang, tuDongMuaVao, batTatTaiXiu);
}

void SaveData::ThuongDangNhap(int64_t amount) {
    // The flag is kept apart from the amount, so a reward of 0 can still be told from no reward.
    SotienthuongDangNhap = amount;
    thuongDangNhap = true;
}

// Replaces the answer kept before. No listener is called, unlike in CapNhatDSTop, so a screen
// finds the answer when it reads reponseSuKien.
void SaveData::SetSuKien(KeptResponse response) {
    reponseSuKien = std::move(response);
}

void SaveData::ThayDoiTienNc(int64_t gold) {
    // The value is the new balance, not a difference: with 500 stored, a call with 200 leaves 200.
    InfoMain::SoTien = gold;
}

void SaveData::ChoiNgayResponse(int result, EnumGameId game, int table) {
    if (result == 0) {
        // The loading cover goes up before the join request is sent, and this method does not take
        // it down again on that path.
        if (auto* g = GlobalController::instance) g->ActiveLoading(true);
        GameLinkPort::Current().VaoBanTheoID(game, table, "");
    } else if (result == 1) {
        HideLoading();
        Tool::SetMessage(L("TXT_KHONG_TIM_THAY_BAN"), 1);
    }
}

void SaveData::CapNhatDSTop(KeptResponse response) {
    // The answer is stored before the listener runs, because the listener gets no argument and has
    // to read responseDSTop. The listener is empty while no screen has set it.
    responseDSTop = std::move(response);
    if (onDSTopChanged) onDSTopChanged();
}

// Fills a fresh list and publishes it only when it is complete, so a reader that holds the old
// shared pointer keeps a consistent list.
void SaveData::LayDSGameResponse(const linklib::Params& response) {
    auto list = std::make_shared<ClassLuuDSGame>();
    list->ListIDGame = ByteEnums<EnumGameId>(response, 1);
    list->ListTrangThaiGame = ByteEnums<TrangThaiGame>(response, 2);
    list->ListURL = response.GetArray<std::string>(3);
    list->TrangThaiMoi = ByteEnums<IconGame>(response, 4);
    // Readers take entry i of every list for game i: a shorter list is filled with the defaults (open, no
    // link, no mark) rather than letting a reader run past its end.
    const size_t n = list->ListIDGame.size();
    // The lengths are compared before the resizing below, which makes them all equal to n and
    // would hide the mismatch from the log.
    if (list->ListTrangThaiGame.size() != n || list->ListURL.size() != n || list->TrangThaiMoi.size() != n)
        engine::log::Warn(
            "session: the game list's lists differ in length ({} games, {} states, {} links, {} marks)", n,
            list->ListTrangThaiGame.size(), list->ListURL.size(), list->TrangThaiMoi.size());
    // Key 1 sets the length, and resize cuts as well as fills. With 5 games, 3 states and 7 links,
    // two states of Mo are added and the last two links are dropped. When key 1 itself was
    // dropped, n is 0 and all four lists end up empty.
    list->ListTrangThaiGame.resize(n, TrangThaiGame::Mo);
    list->ListURL.resize(n);
    list->TrangThaiMoi.resize(n, IconGame::None);
    DSGameData = std::move(list);
    auto* e = engine::Engine::Current();
    // The listener runs only in the main game scene and after DSGameData has been replaced. In
    // other scenes the new list just waits in the store.
    if (e && e->SceneName() == "Scene_MainGame" && onDSGameChanged) onDSGameChanged();
}

void SaveData::ThayDoiThongTinTKSaiPham(const linklib::Params& response) {
    const auto kind = response.TryGet<uint8_t>(1);
    const auto uid = response.TryGetInt(2);
    // Presence is tested, not value, since 0 is a valid kind (the display name).
    if (!kind || !uid) {
        engine::log::Warn("session: account penalty without a kind (key 1) or a user id (key 2): {}",
                          response.ToString());
        return;
    }
    // A notice about another account is ignored without a log line.
    if (*uid != InfoMain::Uid) return;
    switch (*kind) {
        case 0:  // the display name
            // The name and the message go together: without a replacement the old name stays and
            // the player is told nothing.
            if (auto name = response.TryGetString(4)) {
                InfoMain::TenHienThi = *name;
                Tool::SetMessage(L("TenSaiPham"), 1);
            } else {
                engine::log::Warn("session: name penalty without the replacement name (key 4)");
            }
            break;
        case 1:  // the avatar
            Tool::SetMessage(L("AvaSaiPham"), 1);
            // The current link is the default, so an answer without key 3 leaves it unchanged
            // rather than emptying it.
            InfoMain::LinkAnhDaiDien = response.GetString(3, InfoMain::LinkAnhDaiDien);
            break;
        // This kind and the next only inform the player; no stored state changes here.
        case 2:
            Tool::SetMessage(L("SpamTinNhan"), 1);
            break;
        case 3:
            Tool::SetMessage(L("BiCamChat"), 1);
            break;
        default:
            engine::log::Warn("session: unknown account penalty {}", *kind);
    }
}

void SaveData::GuiDangKyNoti() {
    const int uid = InfoMain::Uid;
    try {
        auto& push = services::Registry::Get().push();
        // Set before the early return below, so each call ties the push service to the current
        // account even when its registration is already remembered.
        push.SetExternalUserId(std::to_string(uid));
        auto* settings = engine::Settings::Current();
        // The mark is kept per account: uid 42 uses the key "DaDangKyNoti42", so a second account
        // on the same device still registers. Without settings nothing counts as remembered and
        // the registration is sent.
        if (settings && settings->GetInt(DaDangKyNotiKey(uid)) == 1) return;
        auto state = push.SubscriptionState();
        if (!state || state->userId.empty()) {
            // No push id exists yet, so sending is left to the callback. It captures nothing and
            // looks up the port when it runs, so it holds no pointer that could go stale while it
            // waits.
            push.OnIdsAvailable([](const std::string& id) {
                if (!id.empty()) GameLinkPort::Current().GuiDangKyNoti(id);
            });
        } else {
            GameLinkPort::Current().GuiDangKyNoti(state->userId);
        }
    } catch (const std::exception& e) {
        // A push failure ends here as a warning, so it cannot break off the caller's work.
        engine::log::Warn("session: push registration failed: {}", e.what());
    }
}

void SaveData::DaDangKyNoti(uint8_t status) {
    // Remembering a refused registration would stop this account from ever registering on this device.
    if (status != 0) {
        engine::log::Warn("session: the server refused the push registration (status {})", status);
        return;
    }
    // Writes the 1 that GuiDangKyNoti looks for. Without settings nothing is remembered and the
    // next call registers again.
    if (auto* settings = engine::Settings::Current()) settings->SetInt(DaDangKyNotiKey(InfoMain::Uid), 1);
}

// The popup has no close button, so its two offers are returning to the login screen and quitting.
// The handlers hold a bare this, which requires the store to outlive the popup.
void SaveData::KetNoiLaiThatBai() {
    PopupController::Ask({.content = L("ketnoilaithatbai"),
                          .title = L("nhacnho"),
                          .showClose = false,
                          .textOk = L("quaylaimhdangnhap"),
                          .textCancel = L("thoatgame"),
                          .onOk = [this] { QuayLaiManHinhDangNhap(); },
                          .onCancel = [this] { DongGame(); }});
}

// Both server texts are ignored and a fixed localized notice is shown. Neither button has an
// action of its own.
void SaveData::ThongBaoBaoTriServer(const std::string& /*first*/, const std::string& /*second*/) {
    PopupController::Ask({.content = L("servarbaotritungay"),
                          .title = L("thongbao"),
                          .showClose = true,
                          .textOk = L("Xacnhan"),
                          .textCancel = L("Donglai"),
                          .onOk = nullptr,
                          .onCancel = nullptr});
}

void SaveData::CoNguoiChoiChuaSanSang() {
    // Only the confirm button sends the request; cancelling sends nothing to the server.
    PopupController::Ask({.content = L("CoNguoiChoiChuaSanSang"),
                          .title = L("nhacnho"),
                          .showClose = true,
                          .textOk = L("Xacnhan"),
                          .textCancel = L("HUYBO"),
                          .onOk = [] { GameLinkPort::Current().BDGame(true); },
                          .onCancel = nullptr});
}

void SaveData::ThongBaoUpdate(const std::string& message, const std::string& address) {
    // Stored first because XacNhanUpdate takes no argument and reads urlup when the button is
    // pressed. A later notice therefore also changes the address that an earlier popup would open.
    urlup = address;
    PopupController::Ask({.content = message,
                          .title = L("batbuocupdate"),
                          .showClose = true,
                          .textOk = L("capnhat"),
                          .textCancel = L("thoatgame"),
                          .onOk = [this] { XacNhanUpdate(); },
                          .onCancel = [this] { DongGame(); }});
}

void SaveData::XacNhanUpdate() {
    // The opener takes only http(s) addresses, so a server text cannot start anything else.
    if (services::Registry::Get().links().Open(urlup) != services::LinkResult::Opened)
        engine::log::Warn("session: the update address could not be opened");
}

void SaveData::ThongBaoServerChoUser(const std::string& message) {
    // The message is shown as it arrives, while the title and buttons are looked up as
    // localization keys.
    PopupController::Ask({.content = message,
                          .title = L("thongbao"),
                          .showClose = true,
                          .textOk = L("Xacnhan"),
                          .textCancel = L("donglai"),
                          .onOk = nullptr,
                          .onCancel = nullptr});
}

void SaveData::ThongBaoKichHoatTKThanhCong(int64_t amount) {
    // The localized text serves as a pattern, and the amount is turned into text before it is put
    // in.
    PopupController::Ask({.content = ui::Localization::Format(L("thongbaokichhoattkthanhcong"),
                                                              ToolFormat::Format_MoneyKMB(amount)),
                          .title = L("tieudekichhoat"),
                          .showClose = true,
                          .textOk = L("Xacnhan"),
                          .textCancel = L("donglai"),
                          .onOk = nullptr,
                          .onCancel = nullptr});
}

void SaveData::ClickHotLine() {
    // checkConfig may be unset, so it is tested before the call; unset counts as a closed exchange
    // and selects the ordinary fan page. Page "4" is used when the configured one is empty or not
    // a page id.
    OpenSupportConversation(
        SupportPage(PopupController::checkConfig && PopupController::checkConfig(), kFallbackSupportPage));
}

}  // namespace core
