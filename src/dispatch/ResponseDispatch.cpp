// The game server's answers of the lobby, table entry and the tables; the login's is in LoginResponse.
#include <memory>
#include <unordered_map>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/popups/PopupController.h"
#include "dispatch/DispatchTools.h"
#include "dispatch/MoreResponses.h"
#include "dispatch/ReciveFromServer.h"
#include "net/HanhDong.h"
#include "net/Peer.h"
#include "net/link/GameDispatch.h"
#include "net/send/PurchaseDelivery.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Localization.h"
#include "table/BackGroundBoard.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"

namespace net {

namespace {
using namespace dispatch;
using table::BaseTable;
using H = HanhDong;
using ResponseHandler = void (BaseTable::*)(const linklib::OperationResponse&);

// Dropped, CurrentTable and the table map take plain integers, while the codes are written as enum
// names, so this cast is used wherever the two meet.
constexpr int32_t C(H code) {
    return static_cast<int32_t>(code);
}
std::string L(const char* key) {
    return ui::Localization::Get(key);
}

// What parse needs for one table answer: the member function to call on the current table, and
// whether the answer has to wait until the player may enter.
struct TableResponse {
    ResponseHandler handler;
    bool gated;  // dropped while SaveData::ChuaDuocVaoBan
};

// Built on the first call and kept for the whole run. Only DanhBai and ThoatBanChoi are not gated,
// so their answers reach the table even while ChuaDuocVaoBan is set. A code listed here never gets
// to LobbyResponse or the later handlers, because parse looks here first.
const std::unordered_map<int32_t, TableResponse>& TableResponses() {
    static const std::unordered_map<int32_t, TableResponse> responses = {
        {C(H::BDVongChoiMoi), {&BaseTable::ResponseStartNewRound, true}},
        {C(H::DanhBai), {&BaseTable::LoiDanhBai, false}},
        {C(H::HaPhom), {&BaseTable::HaPhom, true}},
        {C(H::GuiBai), {&BaseTable::GuiBai, true}},
        {C(H::BocBaiMoi), {&BaseTable::ResponseDrawCard, true}},
        {C(H::AnBai), {&BaseTable::LoiAnBai, true}},
        {C(H::ChiaBai), {&BaseTable::ResponseDoDealCards, true}},
        {C(H::ThoatBanChoi), {&BaseTable::ExitTableResponse, false}},
        {C(H::TinhKetQua), {&BaseTable::ResponseShowResult, true}},
        {C(H::KetThucVanDau), {&BaseTable::ResponseEnd, true}},
        {C(H::DatCuoc), {&BaseTable::ResponseBetting, true}},
        {C(H::CaiCanCua), {&BaseTable::CaiCanCua, true}},
        {C(H::DatCuaTaiXiu), {&BaseTable::DatCua, true}},
        {C(H::DangKyLamCai), {&BaseTable::ResponseBeBanker, true}},
        {C(H::BanCua), {&BaseTable::ResponseSellCua, true}},
        {C(H::DatCuaXocDia), {&BaseTable::ResponseBet, true}},
        {C(H::HandRankHienTai), {&BaseTable::ResponseHandRank, true}},
        {C(H::GapDoiDatCuoc), {&BaseTable::ResponseDoubleBet, true}},
        {C(H::TayBaiXiTo), {&BaseTable::ResponseHideCard, true}},
        {C(H::XepBaiMauBinh), {&BaseTable::ResponseXepBaiMauBinh, true}},
        {C(H::XemLichSuBauCua), {&BaseTable::SetListLichSuBauCua, true}},
        {C(H::GopGa), {&BaseTable::ResponseChicken, true}},
        {C(H::LatBai), {&BaseTable::LatBaiResponse, true}},
        {C(H::BaoU), {&BaseTable::LoiBaoU, true}},
        {C(H::TraCua), {&BaseTable::TraCuaOperation, true}},
        {C(H::RutThemBaiXiDach), {&BaseTable::RutThemBaiXiDach, true}},
        {C(H::DangXiDach), {&BaseTable::ResponseStopBlackJack, true}},
        {C(H::CapNhapTienGaChan), {&BaseTable::CapNhatTienGaRespon, true}},
        {C(H::ChonKieuCuocOanTuTi), {&BaseTable::ChonKieuCuocOanTuTi, true}},
        {C(H::RandomKieuCuocOanTuTi), {&BaseTable::RandomKieuCuoc, true}},
        {C(H::BaoBinh), {&BaseTable::ResponseBaoBinh, true}},
    };
    return responses;
}

// Statuses 1, 2 and 4 are refusals: each gives its reason and hides the loading indicator. Any
// other status takes the default path and is handed to the table.
void VaoBan(const linklib::OperationResponse& response, uint8_t status) {
    const int32_t code = C(H::VaoBan);
    switch (status) {
        case 4: {
            table::GameScreenPort* screen = Screen();
            const auto game = core::GlobalController::EnumToStringGame(core::SaveData::GameIDCurrent);
            core::PopupController::Ask({.content = ui::Localization::Format(L("napxuitnhat1lan"), game),
                                        .title = L("thongbao"),
                                        .showClose = true,
                                        .textOk = L("xacnhan"),
                                        .textCancel = L("HUYBO"),
                                        .onOk =
                                            [screen] {
                                                // The popup can outlast the screen it was opened
                                                // from. The captured pointer is only compared with
                                                // the current screen before use, so a press after a
                                                // screen change does nothing instead of reaching
                                                // into the old screen.
                                                if (screen && screen == Screen()) screen->ClickNapThe();
                                            },
                                        .onCancel = nullptr});
            HideLoading();
            return;
        }
        case 2:
            Toast("Bandangkhoa");
            HideLoading();
            return;
        case 1:
            Toast("Bankhongtontai");
            HideLoading();
            return;
        default:
            // Ends the wait that AwaitJoin began in ChuyenVaoBan. It comes before the table
            // handles the answer, and is skipped when there is no screen or no background.
            if (table::BackGroundBoard* background = Screen() ? Screen()->BackGround() : nullptr)
                background->JoinAnswered();
            if (BaseTable* board = CurrentTable(code)) board->OnJoinTableResponse(response);
            // If the big/small panel is on show, its opening request is sent again. The answer
            // arrives as MoPanelMiniGame and goes through the open row in MiniGameResponses.cpp.
            if (Screen() && Screen()->PanelTaiXiuShown())
                SendToServer::MoPanelMiniGame(core::EnumGameId::GTaiXiuMoi);
    }
}

// Status 3 is the entry to a slot game, 1 means maintenance and 0 leads on to the list of tables.
// Other statuses have no effect here, and the indicator stays as it is.
void VaoGame(const linklib::OperationResponse& response, uint8_t status) {
    if (status == 3) {
        core::Tool::ShowLog("Vao Game Slot");
        if (auto* g = core::GlobalController::instance) g->VaoGameSlotResponse(response.parameters);
    } else if (status == 1) {
        HideLoading();
        Toast("Gamebaotri");
    } else if (status == 0) {
        const auto game = ReadGame(response.parameters, 1);
        // The indicator was to stay until the table list came; no list is asked for now.
        if (!game) return DroppedHidingLoading(C(H::VaoGame), "key 1 is not a game id");
        // The game is stored before its bet levels are requested. That list comes back as
        // LayDSMucCuoc and is passed to the screen's CloneItemBoardResponse.
        core::SaveData::GameIDCurrent = *game;
        SendToServer::LayDSMucCuoc(*game);
    }
}

// The server moves the player to a table. Both fields are checked before anything is stored, so a
// malformed message changes neither the current game nor the chat lines.
void ChuyenVaoBan(const linklib::OperationResponse& response) {
    const auto game = ReadGame(response.parameters, 1);
    const auto chat = response.parameters.TryGet<std::vector<std::string>>(2);
    if (!game || !chat) return Dropped(C(H::ChuyenVaoBan), "key 1 (game) or key 2 (string array) is wrong");
    auto& save = core::SaveData::GetInstance();
    core::SaveData::GameIDCurrent = *game;
    save.NoiDungChat = *chat;
    // Set before the table is loaded, so gated answers that arrive in the meantime are dropped and
    // not given to a table the player has not joined yet.
    save.ChuaDuocVaoBan = true;
    // Without a screen the game, the chat lines and the flag are still stored, but no table is
    // loaded and no wait begins.
    if (!Screen()) return;
    Screen()->LoadGameFromResource(*game);
    // The background is asked for only after the load, and the wait begun here is ended by
    // JoinAnswered when VaoBan is answered without a refusal.
    if (table::BackGroundBoard* background = Screen()->BackGround()) background->AwaitJoin();
}

void ChoiNgay(const linklib::OperationResponse& response) {
    const auto result = response.parameters.TryGetInt(1);
    const auto tableId = response.parameters.TryGetInt(2);
    const auto game = ReadGame(response.parameters, 3);
    if (!result || !tableId || !game)
        return Dropped(C(H::ChoiNgay), "keys 1 and 2 (int32) or key 3 (game) are wrong");
    // The argument order is not the key order: the message has result, table, game, while this
    // call takes result, game, table.
    core::SaveData::GetInstance().ChoiNgayResponse(*result, *game, *tableId);
}

// An invitation needs the lobby, the player's consent in NhanMoiChoi, a current game outside the
// list below, and a screen that does not report invitations as covered.
bool InvitationMayShow() {
    static constexpr core::EnumGameId kNoInvitations[] = {
        core::EnumGameId::GVQMM, core::EnumGameId::GXeng, core::EnumGameId::GMiniPoker,
        core::EnumGameId::GVeCao, core::EnumGameId::GBauCuaMini};
    if (!InLobby() || !core::InfoMain::NhanMoiChoi) return false;
    // GameIDCurrent keeps its last value, so it can name one of these games although the player is
    // in the lobby. That is why the lobby test alone is not enough.
    for (auto game : kNoInvitations)
        if (core::SaveData::GameIDCurrent == game) return false;
    return !Screen()->InvitationCovered();
}

// Result 0 means the player has the seat, 1 to 3 are refusals after which the player goes on
// watching. Any other value changes neither display.
void ChonChoNgoi(const linklib::OperationResponse& response) {
    const auto result = response.parameters.TryGetInt(2);
    if (!result) return Dropped(C(H::ChonChoNgoi), "key 2 is not a 32-bit integer");
    table::GameScreenPort* screen = Screen();
    if (!screen) return;
    static constexpr const char* kRefusals[] = {"DACONGUOINGOI", "KHONGDUCHIPMUAVAO", "bikickkhongvaoduoc"};
    if (*result == 0) {
        screen->ShowDangXem(false);
        screen->ShowDungLen(true);
        screen->UpdatePosInfoBoard(true);
    } else if (*result >= 1 && *result <= 3) {
        // Refusals count from 1 and the array from 0, so result 2 reads entry 1,
        // "KHONGDUCHIPMUAVAO". The range test above guards this index; a fourth refusal needs both
        // a new entry and a wider range.
        screen->Banner(L(kRefusals[*result - 1]));
        screen->ShowDangXem(true);
    }
    // Reached for every result, so the panel closes after a refusal as well as after a success.
    screen->HidePanelMuaVaoNX();
}

void ThoatRoom(const linklib::OperationResponse& response) {
    const auto played = response.parameters.TryGetInt(2);
    const auto canTopUp = response.parameters.TryGet<bool>(3);
    if (!played || !canTopUp) return Dropped(C(H::ThoatRoom), "key 2 (int32) or key 3 (boolean) is wrong");
    // The same two fields are filled at login by ReadAccountAndResend in LoginResponse.cpp. This
    // brings them up to date when a room is left, and both values are checked first so that they
    // change together.
    core::InfoMain::TongSoVanChoi = *played;
    core::InfoMain::DuDKMoNapThe = *canTopUp;
}

// The answers of the lobby and table entry; false for a code that is not one of them.
bool LobbyResponse(int32_t code, const linklib::OperationResponse& response, uint8_t status) {
    // As in the other handlers, true means that the code is known here, even if a missing screen
    // or a malformed field left nothing done. Only false lets parse go on to ResponseDispatchMore.
    auto& save = core::SaveData::GetInstance();
    const linklib::Params& p = response.parameters;
    table::GameScreenPort* screen = Screen();
    switch (static_cast<H>(code)) {
        case H::ThanhToanIAP:
            // Only the status is passed on; the delivery it belongs to is the one that
            // SessionStarted sets going after a login or a resume.
            purchases::Answered(status);
            return true;
        case H::LayDSMucCuoc:
            if (screen) screen->CloneItemBoardResponse(response);
            return true;
        case H::ThuongDangNhap:
            if (auto amount = p.TryGetLong(1))
                save.ThuongDangNhap(*amount);
            else
                Dropped(code, "key 1 is not an integer");
            return true;
        case H::TaoBanChoi:
            // Only the refusal for lack of money has a text; any other status is claimed silently.
            if (status == 1) Toast("khongdutientaoban");
            return true;
        case H::VaoBan:
            VaoBan(response, status);
            return true;
        case H::LayClientConfig:
            ConfigFromServer(code, p);
            return true;
        case H::VaoGame:
            VaoGame(response, status);
            return true;
        case H::ChuyenVaoBan:
            ChuyenVaoBan(response);
            return true;
        case H::BDGame:
            if (status == 2) save.CoNguoiChoiChuaSanSang();
            if (status == 1) Toast("Khongduncbdgame");
            return true;
        case H::ChoiNgay:
            ChoiNgay(response);
            return true;
        // A resumed session does not pass through LoggedIn or BackIntoTable, so the purchases have
        // to be started from here as well.
        case H::KetNoiLai:
            // A return code of 0 is the failed resume; any other resumes the session.
            if (status == 0)
                save.KetNoiLaiThatBai();
            else
                purchases::SessionStarted();
            return true;
        case H::XemThongTinNguoiChoiCungBan:
            if (screen) screen->XemThongTinNguoiChoiCungBan(response);
            return true;
        case H::LayDanhSachMoiChoi:
            if (screen) screen->InvitePlayerResponse(response);
            return true;
        case H::MoiChoi:
            if (InvitationMayShow()) screen->InviteResponse(response);
            return true;
        case H::ChonChoNgoi:
            ChonChoNgoi(response);
            return true;
        case H::LayDSGame:
            save.LayDSGameResponse(p);
            return true;
        case H::VaoMiniGame:
            if (screen) screen->VaoMiniGameResponse(response);
            return true;
        case H::XemDanhSachNguoiChoiTrongBan:
            if (screen) screen->SetPlayersInBoard(response);
            return true;
        case H::ThietLapBanChoi:
            Toast("Thaydoithietlapbanthanhcong");
            return true;
        case H::ThoatRoom:
            ThoatRoom(response);
            return true;
        case H::DangKyNotify:
            // The answer to the registration that LoggedIn asks for through GuiDangKyNoti.
            save.DaDangKyNoti(status);
            return true;
        default:
            return false;
    }
}

// GameDispatch is called through an object with virtual functions, while ReciveFromServer has only
// static ones. This class joins the two and keeps no state.
class Installed final : public GameDispatch {
  public:
    void parse(const linklib::EventData& event) override { ReciveFromServer::parse(event); }
    void parse(const linklib::OperationResponse& response) override { ReciveFromServer::parse(response); }
};
// The one instance, alive for the whole run, so the pointer given to GameDispatch stays valid and
// Uninstall can recognise it by its address.
Installed installed;
}  // namespace

std::optional<int32_t> ReciveFromServer::getTag(const linklib::OperationResponse& response) {
    return CodeOf(response.parameters);
}

core::EnumGameId ReciveFromServer::ReadResponseGameId(const linklib::OperationResponse& response) {
    // The cast does not check that the number is a known game, so callers have to cope with other
    // values, as the default branches in MiniGameResponses.cpp do.
    return static_cast<core::EnumGameId>(MiniGameOf(response.parameters));
}

// Each response takes one route: the table map first, then the login, then the lobby, then the
// remaining kinds. Responses of another operation are ignored, and one without a readable code
// ends at ReadCode.
void ReciveFromServer::parse(const linklib::OperationResponse& response) {
    if (response.operationCode != kGameOperation) return;
    const auto tag = ReadCode(response.parameters, "a response");
    if (!tag) return;
    const int32_t code = *tag;
    // Only the low 8 bits: a return code of 259 becomes 3 and -1 becomes 255. Handlers that need
    // the sign or the full value read returnCode from the response.
    const uint8_t status = Status(response);
    core::Tool::ShowLog("response HanhDong: " + HanhDongName(code));

    const auto& responses = TableResponses();
    if (auto it = responses.find(code); it != responses.end()) {
        // A gated answer ends here for good: it is neither kept for later nor offered to the other
        // handlers, and the current table is not even looked up.
        if (it->second.gated && core::SaveData::GetInstance().ChuaDuocVaoBan) return;
        if (BaseTable* board = CurrentTable(code)) (board->*(it->second.handler))(response);
        return;
    }
    // LobbyResponse has no case for the login, so without this line the answer would only be
    // logged as having no handler.
    if (code == C(H::DangNhap)) return DangNhap(response);
    if (!LobbyResponse(code, response, status) && !ResponseDispatchMore(code, response, status))
        engine::log::Debug("dispatch: response {} has no handler", HanhDongName(code));
}

void ReciveFromServer::Install() {
    GameDispatch::Install(&installed);
}

void ReciveFromServer::Uninstall() {
    // Clears the dispatch only if it is still this one, so another dispatch installed in the
    // meantime stays in place.
    if (GameDispatch::Current() == &installed) GameDispatch::Install(nullptr);
}

}  // namespace net
