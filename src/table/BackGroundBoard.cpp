/*
 * Runs the table screen that the card games share: the info panel, the dealer, the buttons, the
 * chat and the link gauge. FindParts looks the children up once and ties the buttons to their
 * handlers, and the methods test for parts that were not found. SetInfoBoard fills the panel and
 * activates the board; OnEnable starts each showing with an empty chat and a back key listener,
 * and OnDisable undoes this and marks the player as not seated. While a join is open, AwaitJoin,
 * JoinAnswered and GiveUpJoin share awaitingJoin_ and one timer.
 */
#include "table/BackGroundBoard.h"

#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"

namespace table {

using parts::Show;

std::unique_ptr<engine::Component> BackGroundBoard::Clone() const {
    return std::unique_ptr<engine::Component>(new BackGroundBoard(*this));
}

void BackGroundBoard::Awake() {
    FindParts();
}

// Called from Awake, OnEnable, SetInfoBoard and Chat, so the parts are there whichever comes
// first. The flag also keeps the buttons from getting their handlers twice, which would send each
// request twice.
void BackGroundBoard::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node& n = node();
    btnStart = n.FindDeep("btnStart");
    btnReady = n.FindDeep("btnReady");
    goMatMang = n.FindDeep("goMatMang");
    GiftsArea = n.FindDeep("GiftsArea");
    PanelChat = n.FindDeep("PanelChat");
    ListChatText = n.FindDeep("ListChatText");
    movechat = n.FindDeep("movechat");
    dealerAniRest = parts::Find<core::SkeletonAnimation>(n, "spineDealerAni");
    dealerAniDeal = parts::Find<core::SkeletonAnimation>(n, "spineDealerAniChiaBai");
    sprVachSong = parts::Find<ui::Sprite>(n, "sprVachSong");
    lblIDBan = parts::Find<ui::Label>(n, "lblIDBan");
    lblTienCuoc = parts::Find<ui::Label>(n, "lblTienCuoc");
    listTxtChat = parts::Find<ui::Label>(n, "listTxtChat");
    inputChat = parts::Find<ui::Input>(n, "inputChat");
    lblchatnho = parts::Find<ui::Label>(n, "lblchatnho");
    NenChatNho = n.FindDeep("NenChatNho");
    btnThoatNgay = n.FindDeep("btnThoatNgay");
    btnHuyDKThoat = n.FindDeep("btnHuyDKThoat");
    lblDangXem = n.FindDeep("lblDangXem");
    btnDungLen = n.FindDeep("btnDungLen");
    lblthongbaovanmoi = parts::Find<ui::Label>(n, "lblthongbaovanmoi");
    anibantay = n.FindDeep("anibantay");
    diChuyenTTBan = n.FindDeep("diChuyenTTBan");

    // btnThoatNgay and btnThoatBan share one handler. A name without a button is passed over in
    // the loop below.
    const std::pair<const char*, void (BackGroundBoard::*)()> buttons[] = {
        {"btnReady", &BackGroundBoard::ClickSanSang},
        {"btnStart", &BackGroundBoard::ClickStartGame},
        {"btnThoatNgay", &BackGroundBoard::ClickThoatBan},
        {"btnThoatBan", &BackGroundBoard::ClickThoatBan},
        {"btnHuyDKThoat", &BackGroundBoard::ClickHuyDKThoat},
        {"btnDungLen", &BackGroundBoard::ClickDungLen},
        {"btnGuiChat", &BackGroundBoard::ClickChem},
        {"btnDongChat", &BackGroundBoard::DongChat},
        {"btnMoChatText", &BackGroundBoard::ClickMoChatText},
        {"btnMoChatEmo", &BackGroundBoard::ClickMoChatEmo},
        {"btnChatText", &BackGroundBoard::ClickChatText},
        {"btnChatEmo", &BackGroundBoard::ClickChatEmo},
        {"btnThietLap", &BackGroundBoard::ClickThietLap},
        {"btnNap", &BackGroundBoard::ClickNap},
        {"btnChupAnh", &BackGroundBoard::ClickChupAnh},
        {"btnMoDCDearler", &BackGroundBoard::ClickMoDCDearler},
    };
    for (const auto& [name, handler] : buttons)
        if (auto* button = parts::Find<ui::Button>(n, name))
            button->onClick.Add([this, h = handler] { (this->*h)(); });
}

void BackGroundBoard::OnEnable() {
    FindParts();
    // Registers only when no listener is held, so enabling twice does not ask the back key
    // question twice.
    if (engine::Engine* e = engine(); e && !backListener_) {
        ui::InputSystem& input = ui::InputSystem::For(*e);
        input_ = &input;
        backListener_ = input.AddBackListener([this] { return OnBackKey(); }, node());
    }
    ResetChatPreview();
    Show(PanelChat, false);
    // From here on the state of the last showing is cleared: the log, its label and both dealer
    // figures.
    canclick = true;
    ChatLines.clear();
    // Clearing ChatLines does not touch the label, so it is drawn again from the empty log.
    ShowChatLog();
    if (dealerAniRest) dealerAniRest->node().SetActive(false);
    if (dealerAniDeal) dealerAniDeal->node().SetActive(false);
}

void BackGroundBoard::OnDisable() {
    // Through the weak reference: at the engine's end the input system may already be gone.
    if (auto* input = input_.Get(); input && backListener_) input->RemoveBackListener(backListener_);
    // Back to 0 so that the next OnEnable registers again.
    backListener_ = 0;
    // Leaving the table screen: what the games put on the table goes, and the old table's late events
    // must not reach the next one.
    if (GiftsArea) core::Tool::DestroyAllChild(*GiftsArea);
    if (ListChatText) core::Tool::DestroyAllChild(*ListChatText);
    clonedVatPham = false;
    // GiveUpJoin and the mini games' win panel read this flag to tell a seated player from one in
    // the lobby.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    // Hidden, the board's wait for a join ends with it (its timed calls stop with the component).
    awaitingJoin_ = false;
}

void BackGroundBoard::Update() {
    // Read anew each frame, so the gauge follows the measured time without being told of changes.
    ThietLapVachSong(core::SaveData::GetInstance().DoManhMang);
}

// ---- for the tables

void BackGroundBoard::SetInfoBoard(core::EnumGameId game, int64_t stake) {
    FindParts();
    if (lblIDBan) lblIDBan->SetKey(std::string(core::EnumGameIdName(game)));
    if (lblTienCuoc)
        lblTienCuoc->SetText(ui::Localization::Format(ui::Localization::Get("tiencuocban"),
                                                      core::ToolFormat::Format_MoneyKMB(stake)));
    Bet = stake;
    core::SaveData::GameIDCurrent = game;
    // Activating a hidden board runs OnEnable, which empties the chat log; the labels set above
    // are not touched by it.
    node().SetActive(true);
    if (auto* global = core::GlobalController::instance) global->ActiveLoading(false);
    if (lblchatnho) lblchatnho->SetText("");
    // An empty preview is a dark bar that says nothing: it comes with the first line someone says.
    Show(NenChatNho, false);
    PreviewBlinks(false);
}

namespace {
constexpr const char* kJoinWait = "JoinWait";
}

// Starts the wait for the join answer. A repeated call drops the old timer first, so the full time
// runs again from the latest call.
void BackGroundBoard::AwaitJoin() {
    awaitingJoin_ = true;
    CancelInvoke(kJoinWait);
    Invoke(kJoinWait, kJoinWaitSeconds, [this] { GiveUpJoin(); });
}

// Ends the wait with whatever answer. Cancelling the timer matters: left running, it would take a
// player off a table joined later.
void BackGroundBoard::JoinAnswered() {
    awaitingJoin_ = false;
    CancelInvoke(kJoinWait);
}

// Reached from the timer or from ClickThoatBan during the wait. Closing the wait first means that
// the other way can no longer bring it here a second time.
void BackGroundBoard::GiveUpJoin() {
    JoinAnswered();
    // Seated meanwhile by a way other than the join answer (a table restored on reconnecting).
    if (!core::SaveData::GetInstance().ChuaDuocVaoBan) return;
    core::Tool::SetMessage(ui::Localization::Get(kJoinGiveUpKey), kJoinGiveUpToastSeconds);
    auto* screen = GameScreenPort::Current();
    if (!screen) return;
    // As the table's own exit does: the way back, and the empty board out of sight.
    BaseTable* board = screen->BanHienTai();
    // The table was fetched before this call, so it can still be hidden whatever Exit does to the
    // screen's current table.
    screen->Exit();
    if (board) board->node().SetActive(false);
}

// Moves the table's info out of the way of a seated player's place, and back for a watcher.
void BackGroundBoard::UpdatePosInfoBoard(bool seated) {
    if (diChuyenTTBan) diChuyenTTBan->localPosition = seated ? kInfoSeated : kInfoWatching;
}

void BackGroundBoard::SetActiveThongBaoVanMoi(bool shown) {
    if (!lblthongbaovanmoi) return;
    lblthongbaovanmoi->SetKey("chovanmoi");
    lblthongbaovanmoi->node().SetActive(shown);
}

// Swaps the two dealer figures, resting and dealing. `loop` has an effect only while dealing; when
// dealing ends, the figure is hidden without stopping its animation.
void BackGroundBoard::ActiveSpineChiaBai(bool dealing, bool loop) {
    if (dealerAniRest) dealerAniRest->node().SetActive(!dealing);
    if (!dealerAniDeal) return;
    dealerAniDeal->node().SetActive(dealing);
    if (dealing) dealerAniDeal->Play("animation", loop);
}

// Acts on the resting figure alone; a deal being shown goes on until ActiveSpineChiaBai(false,
// ...).
void BackGroundBoard::SetActiveDealer(bool shown) {
    if (dealerAniRest) dealerAniRest->node().SetActive(shown);
}

void BackGroundBoard::TiengXocDia() {
    core::SoundController::PlaySound("XocDia", 1, 1);
}

void BackGroundBoard::ShowReadyStart(bool ready, bool start) {
    Show(btnReady, ready);
    Show(btnStart, start);
}

// The two buttons exclude each other: either the leave can be called back or it can be asked for.
void BackGroundBoard::ShowLeaveButtons(bool leaveRegistered) {
    Show(btnHuyDKThoat, leaveRegistered);
    Show(btnThoatNgay, !leaveRegistered);
}

void BackGroundBoard::ShowDangXem(bool shown) {
    Show(lblDangXem, shown);
}

void BackGroundBoard::ShowDungLen(bool shown) {
    Show(btnDungLen, shown);
}

void BackGroundBoard::ShowHandHint(bool shown) {
    Show(anibantay, shown);
}

// Puts a line into the log and into the one-line preview. Only a line from someone else makes the
// preview blink, since the player knows their own.
void BackGroundBoard::Chat(int32_t uid, const std::string& name, const std::string& message) {
    FindParts();
    // Names and words come from players: escaped, they print as typed and cannot break the colours.
    const std::string shownName = ui::EscapeMarkup(name);
    const std::string shownMessage = ui::EscapeMarkup(message);
    const bool own = uid == core::InfoMain::Uid;
    // The player's own name gets a different colour from the others'. Each colour code is closed
    // by its own [-], so it does not run on into the next line of the log.
    ChatLines.push_back((own ? "[FFCC00]" : "[FF9900]") + shownName + "[-] [FFFFFFFF]: " + shownMessage +
                        "[-]");
    while (ChatLines.size() > kChatLogLines) ChatLines.pop_front();
    // Drawn after the oldest lines are dropped, so the label never holds more than kChatLogLines
    // lines.
    ShowChatLog();
    if (!own) PreviewBlinks(true);
    // The preview is cut on the raw text (its colour code counts), then each player part is escaped, so
    // an escape is never cut in half.
    if (lblchatnho) {
        static const std::string kColour = "[FF931FFF]";
        static const std::string kSeparator = " :[-] ";
        // The colour code is taken off again after the cut. This needs a cut text of at least its
        // 10 characters, so kPreviewLength must stay above that.
        const std::string cut =
            core::ToolFormat::ShowUserName(kColour + name + kSeparator + message, kPreviewLength)
                .substr(kColour.size());
        // Splits the cut text at the end of the name. Uncut, name "An" and message "hi" give "An
        // :[-] hi": nameEnd is 2, the rest starts with the separator, and "hi" is escaped on its
        // own. If the cut fell within the name or the separator, the rest does not start with it,
        // and the other branch adds the [-] that closes the colour.
        const size_t nameEnd = std::min(cut.size(), name.size());
        std::string preview = kColour + ui::EscapeMarkup(cut.substr(0, nameEnd));
        const std::string rest = cut.substr(nameEnd);
        if (rest.rfind(kSeparator, 0) == 0)
            preview += kSeparator + ui::EscapeMarkup(rest.substr(kSeparator.size()));
        else
            preview += "[-]" + ui::EscapeMarkup(rest);
        lblchatnho->SetText(preview);
        Show(NenChatNho, true);
    }
}

// Builds the whole text again from ChatLines, with line breaks only between lines; an empty log
// clears the label.
void BackGroundBoard::ShowChatLog() {
    if (!listTxtChat) return;
    std::string text;
    for (const auto& line : ChatLines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    listTxtChat->SetText(text);
}

void BackGroundBoard::PreviewBlinks(bool blinks) {
    if (!NenChatNho) return;
    if (auto* blink = NenChatNho->GetComponent<ui::TweenAlpha>()) {
        // Switched on and off rather than removed, so the same tween serves every new line.
        blink->SetEnabled(blinks);
        if (blinks) blink->PlayForward();
    }
    // A blink stopped halfway would leave the bar half faded, so its full colour is put back.
    if (!blinks)
        if (auto* sprite = NenChatNho->GetComponent<ui::Sprite>()) sprite->SetColor({1, 1, 1, 1});
}

// Runs when the board is shown and when the chat is opened: the lines are then in view and need no
// more blinking.
void BackGroundBoard::ResetChatPreview() {
    Show(ListChatText, true);
    PreviewBlinks(false);
}

// ---- buttons

void BackGroundBoard::ClickSanSang() {
    net::SendToServer::SanSang();
}

void BackGroundBoard::ClickStartGame() {
    // Like the ready button, this only sends the request; nothing on the board changes here.
    net::SendToServer::BDGame(false);
}

// A seated player stays on the screen until the exit is answered; only an open join is given up on
// the spot.
void BackGroundBoard::ClickThoatBan() {
    net::SendToServer::MThoatBanChoi();
    // Not seated yet, no exit answer would take the player off the empty board.
    if (awaitingJoin_) GiveUpJoin();
}

// Returns false without asking while the loading screen or a popup is up, so a second question is
// never stacked on the first. True means that the question was put.
bool BackGroundBoard::OnBackKey() {
    auto* g = core::GlobalController::instance;
    if (g && (g->LoadingShown() || g->PopupShown())) return false;
    using ui::Localization;
    core::PopupController::Ask(
        {.content = Localization::Get("hoiroiban"),
         .title = Localization::Get("Thoat"),
         .showClose = true,
         .textOk = Localization::Get("Thoat"),
         .textCancel = Localization::Get("HUYBO"),
         // Only while this table still shows: a yes after it went would leave the next.
         .onOk =
             [self = engine::Ref<BackGroundBoard>(this)] {
                 // The reference is tested first, because the board can be destroyed while the
                 // question is still open.
                 if (self && self->node().ActiveInHierarchy()) self->ClickThoatBan();
             },
         .onCancel = nullptr});
    return true;
}

void BackGroundBoard::ClickHuyDKThoat() {
    net::SendToServer::HuyDKThoatBanChoi();
}

void BackGroundBoard::ClickDungLen() {
    net::SendToServer::MDungLen();
}

// Sends what was typed, if anything, and closes the panel in both cases. The line is not added to
// the log here; that is the work of Chat.
void BackGroundBoard::ClickChem() {
    if (inputChat && !inputChat->Value().empty()) {
        net::SendToServer::MChat(inputChat->Value());
        // Emptied after sending, so the next opening does not offer the same words again.
        inputChat->SetValue("");
    }
    Show(PanelChat, false);
}

void BackGroundBoard::ClickMoChatText() {
    Show(PanelChat, true);
    // Opening the chat counts as having seen the new lines, so the blinking ends.
    ResetChatPreview();
}

void BackGroundBoard::DongChat() {
    Show(PanelChat, false);
}

void BackGroundBoard::ClickThietLap() {
    if (auto* screen = GameScreenPort::Current()) screen->ActiveSetting(true);
}

void BackGroundBoard::ClickNap() {
    if (auto* global = core::GlobalController::instance) global->ActivePanelShop(true);
}

void BackGroundBoard::ClickChupAnh() {
    core::SoundController::PlaySound("ChupAnh", 1, 1);
}

void BackGroundBoard::OnPhotoSaveFailed(const std::string& /*text*/, const std::string& /*ignored*/) {
    core::Tool::SetMessage(ui::Localization::Get("anhluuloi"), 1);
}

void BackGroundBoard::OnPhotoSaved(const std::string& /*ignored*/) {
    core::Tool::SetMessage(ui::Localization::Get("anhdaduocluu"), 1);
}

// ---- link quality

void BackGroundBoard::ThietLapVachSong(int roundTripMs) {
    // Hidden first on each call, so the sign goes by itself once the link is back.
    Show(goMatMang, false);
    // Fill and colour for no link, and also for 1500 ms or more, which no branch below changes.
    float fill = 0.4f;
    engine::Color color = kRed;
    // Must be tested before the ranges, since -1 is also below 300 and would show a full green
    // gauge. The upper bounds are excluded: 299 ms is green, 300 ms yellow at 0.86, 1000 ms yellow
    // at 0.6 and 1500 ms red at 0.4.
    if (roundTripMs == -1) {
        Show(goMatMang, true);
    } else if (roundTripMs < 300) {
        fill = 1;
        color = kGreen;
    } else if (roundTripMs < 1000) {
        fill = 0.86f;
        color = kYellow;
    } else if (roundTripMs < 1500) {
        fill = 0.6f;
        color = kYellow;
    }
    if (!sprVachSong) return;
    sprVachSong->SetFillAmount(fill);
    sprVachSong->SetColor(color);
}

}  // namespace table
