// The game server's answers of the shop, the top-up methods and the prize exchange, and its hall notices.
#include <string>
#include <vector>

#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/ports/HallPanels.h"
#include "core/records/SharedRecords.h"
#include "core/setup/MessageEnums.h"
#include "dispatch/DispatchTools.h"
#include "dispatch/MoreResponses.h"
#include "net/HanhDong.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/net/Url.h"
#include "platform/services/Services.h"
#include "table/GameScreenPort.h"

namespace net::dispatch {

namespace {
using H = HanhDong;
using linklib::OperationResponse;

// Reads all five values before using one of them, so a missing or mistyped key drops the whole
// answer and neither receiver gets part of it.
void NapThe(const linklib::Params& p) {
    const auto kind = p.TryGetInt(5);
    const auto gold = p.TryGetLong(6);
    const auto first = p.TryGetInt(7);
    const auto second = p.TryGetInt(8);
    const auto flag = p.TryGet<bool>(9);
    if (!kind || !gold || !first || !second || !flag)
        return Dropped(static_cast<int32_t>(H::NapThe),
                       "keys 5, 7, 8 (int32), 6 (integer) or 9 (boolean) are wrong");
    core::Tool::ShowLog("thong bao nap " + std::to_string(*kind) + " sochipxunapduoc " +
                        std::to_string(*gold));
    // The buy-coins panel comes first, but only while it is shown; a panel that exists but is
    // hidden lets the answer go to the hall. With neither present, the log line above is the only
    // trace.
    core::Panel_BuyCoinsPort* shop = Panels().panelShop();
    if (shop && shop->Shown())
        shop->ThongBaoNapThe(*kind, *gold, *first, *second, *flag);
    else if (auto* hall = Hall())
        hall->ThongBaoNapThe(*kind, *gold, *first, *second, *flag);
}

// The top-up page leaves the game for the browser, so the server is told of the pause first; an address
// that is not a web page is refused before anything is sent, and a page that could not be opened takes
// the pause back, since the player stays in the game.
void OpenTopUpPage(const linklib::Params& p) {
    const int32_t code = static_cast<int32_t>(H::LayPhuongThucNap);
    const auto address = p.TryGetString(3);
    if (!address) return Dropped(code, "key 3 is not a string");
    if (!::net::NormalizeWebUrl(*address)) return Dropped(code, "key 3 is not an http or https address");
    SendToServer::MPause();
    // Only a Failed result sends MResume. After another result the pause sent above stays in
    // force, so this function does not end it.
    if (services::Registry::Get().links().Open(*address) == services::LinkResult::Failed)
        SendToServer::MResume();
}

// Key 1 decides which other key is read: LayUrl goes on to the web address under key 3,
// LayDanhSach to the catalogue text under key 2. Another kind ends here without a log line, unlike
// a missing key 1, which is reported as dropped.
void LayPhuongThucNap(const linklib::Params& p) {
    const int32_t code = static_cast<int32_t>(H::LayPhuongThucNap);
    const auto kind = p.TryGet<uint8_t>(1);
    if (!kind) return Dropped(code, "key 1 is not a method kind");
    if (*kind == static_cast<uint8_t>(core::KieuXemPhuongThucNap::LayUrl)) return OpenTopUpPage(p);
    if (*kind != static_cast<uint8_t>(core::KieuXemPhuongThucNap::LayDanhSach)) return;
    const auto text = p.TryGetString(2);
    if (!text) return Dropped(code, "key 2 is not a string");
    // The text is parsed before the panel is looked up, so a catalogue that cannot be read is
    // reported even when no panel is there, and IntPayment never runs on it.
    const auto methods = core::ParseRecord<core::TopUpPackageInfo>(*text);
    if (!methods) return Dropped(code, "key 2 is not a top-up catalogue");
    if (auto* shop = Panels().panelShop()) shop->IntPayment(*methods);
}

// Takes the whole response, not just its parameters, because the exchange panel's handler expects
// it. The state byte is read here only as a check and for the log; it is not passed on separately.
void DoiTien(const OperationResponse& response) {
    const auto state = response.parameters.TryGet<uint8_t>(1);
    if (!state) return Dropped(static_cast<int32_t>(H::DoiTien), "key 1 is not a byte");
    core::Tool::ShowLog("trangthaidoitien=" + std::to_string(*state));
    // Hall() is tested before its panel is asked for, so an answer that arrives outside the hall
    // ends after the log line.
    if (auto* exchange = Hall() ? Hall()->panelDoiThuong() : nullptr) exchange->ResponseDoiTien(response);
}

// Two texts under keys 1 and 2, handed to a session handler.
void TwoTexts(int32_t code, const linklib::Params& p,
              void (core::SaveData::*handler)(const std::string&, const std::string&)) {
    // Both texts are required: with one missing, the handler is not called at all. The two notices
    // that share this function differ only in the method pointer given by ShopResponse.
    const auto first = p.TryGetString(1);
    const auto second = p.TryGetString(2);
    if (!first || !second) return Dropped(code, "key 1 or key 2 is not a string");
    (core::SaveData::GetInstance().*handler)(*first, *second);
}

void ThongBaoTuSerVer(const linklib::Params& p) {
    const auto lines = p.TryGet<std::vector<std::string>>(1);
    if (!lines) return Dropped(static_cast<int32_t>(H::ThongBaoTuSerVer), "key 1 is not a string array");
    auto& save = core::SaveData::GetInstance();
    // The list replaces the stored one and is saved before the screen is checked, so a notice that
    // arrives outside the lobby is still kept in the session data.
    save.NDThongBaoSV = *lines;
    // The tests run from left to right: the screen must exist before it can be asked for its icon
    // grid. The screen is given the stored list, not the local one.
    if (SceneIsLobby() && Screen() && Screen()->HasIconGrid())
        Screen()->ThietLapNDThongBaoTuSV(save.NDThongBaoSV);
}

void ThongBaoTucThoi(const linklib::Params& p) {
    const auto text = p.TryGetString(1);
    const auto count = p.TryGetInt(2);
    if (!text || !count)
        return Dropped(static_cast<int32_t>(H::ThongBaoTucThoi), "key 1 (string) or key 2 (int32) is wrong");
    // A notice that arrives while there is no hall is let go; unlike the server's notice list
    // above, nothing is stored here.
    if (auto* hall = Hall()) hall->ThongBaoTucThoi(*text, *count);
}

}  // namespace

// The return value tells whether the code belongs to this group, not whether its message was good:
// a case that drops a malformed answer still returns true. Only the default branch returns false,
// and it does so without having changed anything.
bool ShopResponse(int32_t code, const OperationResponse& response, uint8_t /*status*/) {
    auto& save = core::SaveData::GetInstance();
    const linklib::Params& p = response.parameters;
    // Looked up once for the cases below and null when there is no hall or no exchange panel, so
    // each case that uses it tests it first. DoiTien does its own lookup.
    core::ExchangeMoneyControllerPort* exchange = Hall() ? Hall()->panelDoiThuong() : nullptr;
    switch (static_cast<H>(code)) {
        // The arrival of this code is itself the signal: no parameter is read, and the flag is
        // only ever set to true in this switch.
        case H::CoKhuyenMai:
            save.KhuyenMai = true;
            return true;
        case H::ThayDoiGold:
            if (const auto gold = p.TryGetLong(1))
                save.ThayDoiTienNc(*gold);
            else
                Dropped(code, "key 1 is not an integer");
            return true;
        case H::NapThe:
            NapThe(p);
            return true;
        case H::LayPhuongThucNap:
            LayPhuongThucNap(p);
            return true;
        case H::LayPhuongThucDoiTien:
            if (exchange) exchange->ResponseLayPhuongThucDoiTien(response);
            return true;
        case H::DoiTien:
            DoiTien(response);
            return true;
        case H::XemLichSuDoiThuong:
            core::Tool::ShowLog("Nhận về lịch sử đổi thưởng");
            if (exchange) exchange->ListExchangeResponse(response);
            return true;
        case H::XemChiTietLichSu:
            if (exchange) exchange->ThietLapChiTietDoiThuong(response);
            return true;
        // Nothing in the answer is read, but returning true still marks the code as handled.
        case H::DoiTheCao:
            core::Tool::ShowLog("Nhận về phản hồi đổi thẻ");
            return true;
        case H::DaDuocDuyetThuong:
            CounterResponse(code, p, save.countSLDuocDuyet, &core::HallScreenPort::ActiveNhanThuong);
            return true;
        case H::ThongBaoTuSerVer:
            ThongBaoTuSerVer(p);
            return true;
        case H::ThongBaoTucThoi:
            ThongBaoTucThoi(p);
            return true;
        case H::BaoTriServer:
            TwoTexts(code, p, &core::SaveData::ThongBaoBaoTriServer);
            return true;
        case H::BatBuocUpdate:
            TwoTexts(code, p, &core::SaveData::ThongBaoUpdate);
            return true;
        // The text goes to the session data and not to a panel, so this case needs neither the
        // hall nor the exchange.
        case H::ThongBaoServerChoUser:
            if (const auto text = p.TryGetString(1))
                save.ThongBaoServerChoUser(*text);
            else
                Dropped(code, "key 1 is not a string");
            return true;
        default:
            return false;
    }
}

}  // namespace net::dispatch
