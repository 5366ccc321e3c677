/*
 * Runs one seat: it finds the seat's parts, places them from the game's layout, and switches them
 * on and off as the player, state, gold or chat changes. A seat is first placed, which empties it,
 * then filled; filling passes through the state change, which decides whether the seat counts as
 * empty, and the gift badge depends on that answer. Gold counts up or down through a tween, the
 * win light ends through a routine, and chat ends by a clock check in each update. Taps go out to
 * the game screen or the server, with client seats converted to server seats through the table's
 * size and the player's own seat.
 */
#include "table/BasePlayer.h"

#include <algorithm>
#include <utility>

#include "core/app/SaveData.h"
#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "core/setup/SetupByGameId.h"
#include "core/widgets/Fill_Timer.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Texture.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/chat/Emoticons.h"
#include "table/effects/TweenMoney.h"

namespace table {

using core::InfoMain;
using core::SaveData;

namespace {
using parts::Show;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// For parts held as components: it switches the node that carries the component, and a null part
// is skipped.
template <class T>
void ShowPart(T* part, bool shown) {
    if (part) part->node().SetActive(shown);
}
// A layout field without a value leaves the node where it is, so a game's layout can give only the
// places it needs.
void MoveTo(engine::Node* node, const std::optional<engine::Vec3>& position) {
    if (node && position) node->localPosition = *position;
}
}  // namespace

// Only the component base is copied. The other fields take their initial values, so a clone starts
// with null parts and partsFound_ false, and looks up its own nodes instead of pointing into the
// template's.
BasePlayer::BasePlayer(const BasePlayer& other) : engine::Component(other) {}

BasePlayer::BasePlayer() = default;
// Defined here, where the picture handle's header is included: the header only forward-declares
// that type, and a unique_ptr needs the full type to destroy it.
BasePlayer::~BasePlayer() = default;

std::unique_ptr<engine::Component> BasePlayer::Clone() const {
    return std::unique_ptr<engine::Component>(new BasePlayer(*this));
}

bool BasePlayer::IsMine() const {
    // The test against -1 keeps an empty seat from matching while the local id is -1 too.
    return Uid != -1 && Uid == InfoMain::Uid;
}

void BasePlayer::Awake() {
    FindParts();
}

void BasePlayer::FindParts() {
    // The lookup runs once, because a second pass would add the button handlers again and one tap
    // would act twice. Placing, filling, state changes and chat also call this, so they work even
    // when they come before Awake.
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node& n = node();
    iconOwner = n.FindDeep("iconOwner");
    iconReady = n.FindDeep("iconReady");
    InfosArea = n.FindDeep("InfosArea");
    goMoiChoi = n.FindDeep("goMoiChoi");
    goNgoiXuong = n.FindDeep("goNgoiXuong");
    khungGheTrong = n.FindDeep("khungGheTrong");
    CardsArea = n.FindDeep("CardsArea");
    ViTriBaiDanh = n.FindDeep("ViTriBaiDanh");
    CardsArea3 = n.FindDeep("CardsArea3");
    FillTimer = parts::Find<core::Fill_Timer>(n, "FillTimer");
    lblName = parts::Find<ui::Label>(n, "lblName");
    lblBalance = parts::Find<ui::Label>(n, "lblBalance");
    Avatar = parts::Find<ui::Texture>(n, "Avatar");
    quanlyHieuUng = n.FindDeep("quanlyHieuUng");
    VatPham = parts::Find<ui::Sprite>(n, "VatPham");
    lblRemainCards = parts::Find<ui::Label>(n, "lblRemainCards");
    winLight = n.FindDeep("winLight");
    RemainCardsArea = n.FindDeep("RemainCardsArea");
    hieuUngTraTien = n.FindDeep("hieuUngTraTien");
    for (size_t i = 0; i < PanelChat.size(); ++i) {
        PanelChat[i] = n.FindDeep("PanelChat" + std::to_string(i));
        if (!PanelChat[i]) continue;
        // Both bubbles use the same child names, so the search starts at the bubble and not at the
        // seat.
        if (auto* bg = PanelChat[i]->Find("bg")) BackgroundChat[i] = bg->GetComponent<ui::Sprite>();
        if (auto* lbl = PanelChat[i]->Find("lbl")) lblChat[i] = lbl->GetComponent<ui::Label>();
    }
    chatdong = parts::Find<ui::Sprite>(n, "chatdong");

    // The handler makes a virtual call, so a game's seat that overrides ClickNguoiChoi gets the
    // tap without wiring anything itself.
    if (auto* tap = n.GetComponent<ui::Button>()) tap->onClick.Add([this] { ClickNguoiChoi(); });
    if (auto* b = goMoiChoi ? goMoiChoi->GetComponent<ui::Button>() : nullptr)
        b->onClick.Add([this] { CliCkMoiChoi(); });
    if (auto* b = goNgoiXuong ? goNgoiXuong->GetComponent<ui::Button>() : nullptr)
        b->onClick.Add([this] { ClicKNgoiXuong(); });
}

double BasePlayer::Now() const {
    auto* e = engine();
    // Without an engine the time stays 0, so a bubble's age is 0 and it does not run out.
    return e ? e->clock().Time() : 0;
}

BaseTable* BasePlayer::Table() const {
    if (BaseTable* own = node().GetComponentInParent<BaseTable>()) return own;
    auto* screen = GameScreenPort::Current();
    return screen ? screen->BanHienTai() : nullptr;
}

// ---- placing and filling

float BasePlayer::PayMoneyOffset(float x) {
    // The limits are inclusive: x = -540 gives 35, x = 540 gives -35, and 539 gives 0.
    if (x <= -540) return 35;
    if (x >= 540) return -35;
    return 0;
}

void BasePlayer::UpdatePayMoneyOffset() {
    xoffsetTraTien = PayMoneyOffset(node().localPosition.x);
    // The effect keeps its own copy of the offset, so this has to run again after the seat's x
    // changes.
    if (auto* money = hieuUngTraTien ? hieuUngTraTien->GetComponent<TweenMoney>() : nullptr)
        money->xoffset = xoffsetTraTien;
}

void BasePlayer::SetPositionPlayerByGameId(core::EnumGameId game, int seat) {
    FindParts();
    vitringoi = seat;
    node().SetActive(true);
    if (quanlyHieuUng) {
        quanlyHieuUng->localPosition = {};
        quanlyHieuUng->SetActive(false);
    }
    // Cleared here because not every state does it: when the local player is waiting or playing,
    // the SetStatusPlayer call below leaves Uid as it finds it.
    Uid = -1;
    GameId = game;
    const auto layout = core::SetupByGameId::SeatLayout(game, seat);
    if (layout) node().localPosition = layout->player;
    // A seat its game has no place for (a table larger than the game's layout) would stand at the table's
    // centre under its doors: empty, it is not shown; a player put on it shows it again.
    if (!layout) node().SetActive(false);
    if (hieuUngTraTien) {
        hieuUngTraTien->localPosition = {};
        hieuUngTraTien->SetActive(false);
    }
    // Comes after the seat has its new position, since the offset is worked out from it.
    UpdatePayMoneyOffset();
    if (layout) {
        if (VatPham) MoveTo(&VatPham->node(), layout->vatPham);
        // The ready mark shares the gift's place; a game without one leaves the mark where it is.
        MoveTo(iconReady, layout->vatPham);
        MoveTo(RemainCardsArea, layout->baiUp);
        MoveTo(CardsArea, layout->card);
        MoveTo(ViTriBaiDanh, layout->baiDanh);
        MoveTo(CardsArea3, layout->card3);
        PanelChatIndex = layout->chatIndex;
    }
    // Both bubbles are hidden, because PanelChatIndex may just have changed and ShowChatBubble
    // reaches only the bubble of the current index.
    for (engine::Node* bubble : PanelChat) Show(bubble, false);
    ViTriClient = seat;
    SetStatusPlayer(InfoMain::trangThaiNguoiChoi);
    if (chatdong) {
        chatdong->node().localPosition = {};
        chatdong->node().SetActive(false);
    }
}

void BasePlayer::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                               TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) {
    FindParts();
    canclick = true;
    node().SetActive(true);
    // A count still running from earlier would go on writing its own amounts over the new player's
    // gold. Setting tweenMoney as well makes the next count start from this amount.
    goldTween_.Kill();
    tweenMoney = gold;
    Uid = uid;
    TenHienThi = name;
    Gold = gold;
    Bet = bet;
    // Uid is set before this call, so an empty state can put it back to -1. The call also settles
    // seatEmpty_, which SetGift reads below.
    SetStatusPlayer(state);
    Avarta = avatar;
    // The state change can show the ready mark but does not hide it, so this line removes a mark
    // left from an earlier state.
    OnReady(state == TrangThaiNguoiChoi::SanSang);
    SetGift(giftId);
    if (lblName) parts::SetPlayerText(*lblName, core::ToolFormat::ShowUserName(name, kNameLength));
    if (lblBalance) lblBalance->SetText(core::ToolFormat::Format_MoneyKMB(gold));
    // Comes after TenHienThi is set, because the avatar is shown with that name.
    SetAvatar(avatar);
}

void BasePlayer::SetStatusPlayer(TrangThaiNguoiChoi state) {
    FindParts();
    trangThaiNguoiChoi = state;
    // Every state starts from the same look: no invite or sit-down button, no banner, ring or pay
    // effect, and the info area shown. The cases then change only what differs.
    Show(goMoiChoi, false);
    Show(goNgoiXuong, false);
    Show(InfosArea, true);
    Show(quanlyHieuUng, false);
    ShowPart(FillTimer, false);
    Show(hieuUngTraTien, false);
    auto avatarShown = [this](bool shown) { ShowPart(Avatar, shown); };
    switch (state) {
        case TrangThaiNguoiChoi::DungXem:
            Uid = -1;
            Show(goNgoiXuong, true);
            Show(InfosArea, false);
            Show(iconOwner, false);
            for (engine::Node* bubble : PanelChat) Show(bubble, false);
            SetOwner(false);
            break;
        case TrangThaiNguoiChoi::NgoiCho: {
            avatarShown(true);
            const auto open = SaveData::GameIDCurrent;
            // In these two games a waiting player's avatar is grey until the playing state turns
            // it white again.
            if (Avatar &&
                (open == core::EnumGameId::GShanKoeMee || open == core::EnumGameId::GShanKoeMeeGolden))
                Avatar->SetColor(kGrey);
            break;
        }
        case TrangThaiNguoiChoi::DangChoi:
            avatarShown(true);
            if (Avatar) Avatar->SetColor(kWhite);
            break;
        case TrangThaiNguoiChoi::MoiChoi:
            Uid = -1;
            Show(InfosArea, false);
            avatarShown(false);
            Show(goMoiChoi, true);
            SetOwner(false);
            break;
        case TrangThaiNguoiChoi::SanSang:
            avatarShown(true);
            Show(iconReady, true);
            break;
        case TrangThaiNguoiChoi::TrongKhong:
            Uid = -1;
            Show(InfosArea, false);
            avatarShown(false);
            SetOwner(false);
            break;
        default:  // a state this client does not know: only the common part above
            // Returning here keeps the empty-seat frame, seatEmpty_ and the gift badge as the
            // previous state left them.
            return;
    }
    // An empty seat reads as a place to take: its frame, under the sign of its state; the gift belongs to
    // the player who sat there and leaves with him.
    const bool empty = state == TrangThaiNguoiChoi::DungXem || state == TrangThaiNguoiChoi::MoiChoi ||
                       state == TrangThaiNguoiChoi::TrongKhong;
    Show(khungGheTrong, empty);
    seatEmpty_ = empty;
    // Uses the gift id already stored. While a seat is being filled this is still the earlier id,
    // and the SetGift call that follows brings the badge up to date.
    ShowPart(VatPham, !empty && idVatPham > 0);
}

void BasePlayer::SetGift(int32_t giftId) {
    idVatPham = giftId;
    if (!VatPham) return;
    VatPham->SetSpriteName("LevelTB" + std::to_string(giftId));
    // The picture is set even on an empty seat, but stays hidden; the next occupied state shows it
    // if the id is above 0.
    ShowPart(VatPham, !seatEmpty_ && giftId > 0);
}

// ---- gold, name, avatar, marks

void BasePlayer::SetGold(int64_t gold) {
    Gold = gold;
    TweenGoldTo(gold);
}

void BasePlayer::TweenGoldTo(int64_t gold) {
    // Only one count may write the label. The new one starts from the amount shown: if a count
    // from 5000 to 8000 is at 6000 when 4000 arrives, the label runs from 6000 down to 4000.
    goldTween_.Kill();
    if (!engine()) {  // not in a running tree: nothing can count, show the end at once
        tweenMoney = gold;
        RefreshGoldLabel();
        return;
    }
    goldTween_ = engine::Tween::Int64(tweenMoney, gold, 1.0,
                                      [this](int64_t shown) {
                                          tweenMoney = shown;
                                          RefreshGoldLabel();
                                      })
                     .OnComplete([this, gold] {
                         // Sets the exact target at the end, whatever the last step showed.
                         tweenMoney = gold;
                         RefreshGoldLabel();
                     })
                     .Bind(*this);
}

void BasePlayer::RefreshGoldLabel() {
    if (lblBalance)
        lblBalance->SetText(tweenMoney == 0 ? "0" : core::ToolFormat::Format_MoneyKMB(tweenMoney));
}

void BasePlayer::SetUserName(const std::string& name) {
    if (lblName) {
        parts::SetPlayerText(*lblName, core::ToolFormat::ShowUserName(name, kNameLength));
        lblName->SetColor(kWhite);
    }
    TenHienThi = name;
    if (Avatar) Avatar->SetOwnerName(name);
}

void BasePlayer::SetAvatar(const std::string& avatar) {
    if (Avatar) {
        // The handle member goes along with the call, so the seat owns the picture request; with
        // no avatar part, the branch below drops the handle instead.
        core::ShowAvatar(*Avatar, avatar, TenHienThi, anhLoading);
    } else {
        anhLoading.reset();
    }
}

void BasePlayer::SetOwner(bool owner) {
    if (!iconOwner) return;
    iconOwner->SetActive(owner);
    if (owner)
        if (auto* animation = iconOwner->GetComponent<core::SkeletonAnimation>())
            animation->Play("ThayChuPhongAnim", false);
}

void BasePlayer::OnReady(bool ready) {
    Ready = ready;
    Show(iconReady, ready);
}

void BasePlayer::StartFillTimer(int32_t total, int32_t remaining) {
    if (!FillTimer) return;
    FillTimer->node().SetActive(true);
    // The ring gets the whole turn and the time left separately, so a turn seen midway, say 5 left
    // of 20, can be shown as such.
    FillTimer->Setup(1, total);
    FillTimer->Run(remaining);
}

void BasePlayer::StopFillTimer() {
    if (!FillTimer) return;
    FillTimer->Stop();
    FillTimer->node().SetActive(false);
}

void BasePlayer::setWinLight() {
    Show(winLight, true);
    // Stops the earlier wait, so a second win keeps the light on for its full time instead of
    // being cut off by the first one's end.
    if (hieuUngtienWinLight) StopRoutine(hieuUngtienWinLight);
    if (!engine() || !IsActiveAndEnabled()) return;
    // The seat is passed as an argument and not captured: the lambda object is gone after this
    // statement, while a coroutine's parameters live on in its frame across the wait.
    hieuUngtienWinLight = StartRoutine([](BasePlayer* self) -> engine::Routine {
        co_await engine::Wait(kWinLightSeconds);
        Show(self->winLight, false);
    }(this));
}

// ---- chat

std::string BasePlayer::MapToVipEmo(std::string_view code) {
    return std::string(ChuyenMatCuoiVIP(code));
}

void BasePlayer::ShowChatBubble(bool shown) {
    const auto i = static_cast<size_t>(PanelChatIndex);
    // A negative index turns into a huge unsigned value, so this one test covers both ends of the
    // range.
    if (i < PanelChat.size()) Show(PanelChat[i], shown);
}

void BasePlayer::OnChat(const std::string& message) {
    FindParts();
    const auto& codes = SaveData::GetInstance().EMOTICON_SHORTCUT;
    // The whole message must equal a code; a code with other words around it is shown as plain
    // text.
    const bool emoticon = std::find(codes.begin(), codes.end(), message) != codes.end();
    const auto i = static_cast<size_t>(PanelChatIndex);
    const bool bubble = i < PanelChat.size();
    if (!emoticon) {
        timeshow = kChatSeconds;
        ShowChatBubble(true);
        if (bubble && lblChat[i]) {
            parts::SetPlayerText(*lblChat[i], core::ToolFormat::ShowUserName(message, kChatLength));
            // The label and background are switched on again because an earlier emoticon may have
            // hidden them inside the bubble.
            lblChat[i]->node().SetActive(true);
        }
        if (bubble && BackgroundChat[i]) BackgroundChat[i]->node().SetActive(true);
        if (chatdong) chatdong->node().SetActive(false);
    } else if (const std::string name = MapToVipEmo(message); !name.empty()) {
        if (chatdong) {
            // The first frame is set before the resize, so the sprite takes its size from this
            // emoticon and not from the last one.
            chatdong->SetSpriteName(name + "0");
            chatdong->MakePixelPerfect();
            if (auto* frames = chatdong->node().GetComponent<ui::SpriteAnimation>()) {
                frames->framesPerSecond = kEmoticonFramesPerSecond;
                auto names = ui::SpriteCatalog::WithPrefix(chatdong->Atlas(), name);
                if (names.empty()) {
                    frames->namePrefix = name;
                    frames->frameCount = 0;
                }
                frames->SetFrames(std::move(names));
                frames->ResetToBeginning();
                frames->Play();
            }
        }
        timeshow = kEmoticonSeconds;
        // Emoticon and text replace each other: the words and their background go, and the
        // animated sprite takes over.
        if (bubble && lblChat[i]) lblChat[i]->node().SetActive(false);
        if (bubble && BackgroundChat[i]) BackgroundChat[i]->node().SetActive(false);
        if (chatdong) chatdong->node().SetActive(true);
    }
    showTalkCloud = true;
    // Each line restarts the clock with its own duration. Text at second 10 would end after 16,
    // but an emoticon at second 12 moves the end to just after 15.
    startTime = Now();
}

void BasePlayer::Update() {
    if (showTalkCloud && Now() - startTime > timeshow) {
        showTalkCloud = false;
        // One timer ends both forms, so the bubble and the emoticon are hidden together, whichever
        // was showing.
        ShowChatBubble(false);
        if (chatdong) chatdong->node().SetActive(false);
    }
}

// ---- seats and taps

int BasePlayer::SeverPosByClientPos(int clientSeat) const {
    const BaseTable* table = Table();
    const int seats = table ? table->MaxPlayer : 0;
    // A two-player table may place the opponent at client seat 2, which counts as seat 1 in the
    // rotation: with own server seat 1 it gives (1 + 1) % 2 = 0.
    if (seats == 2 && clientSeat == 2) clientSeat = 1;
    const int own = InfoMain::ViTriServer;
    // The table rotates by the own server seat while it is one of its seats; the inverse does the same.
    if (seats <= 0 || own < 0 || own >= seats) return clientSeat;
    // The remainder wraps past the last seat: with 9 seats and own seat 7, client seat 4 gives 11
    // % 9 = 2.
    return (clientSeat + own) % seats;
}

void BasePlayer::ClickNguoiChoi() {
    if (!canclick) return;
    if (Uid == InfoMain::Uid) {
        const engine::Vec3 at = node().localPosition;
        // The popup opens at the seat, but held within 500 across and 220 up or down: a seat at
        // (600, -300) opens it at (500, -220).
        if (auto* screen = GameScreenPort::Current())
            screen->OpenSeatPopup(Uid, {std::clamp(at.x, -500.f, 500.f), std::clamp(at.y, -220.f, 220.f), 0});
    } else {
        net::SendToServer::MXemThongTinNCCungBan(Uid);
    }
    SaveData::GetInstance().IDPlayerClicked = Uid;
    canclick = false;
    // The lock opens after the delay, or sooner if SetDataPlayer fills the seat, since that also
    // sets canclick.
    Invoke("ChoPhepClick", kTapLockSeconds, [this] { ChoPhepClick(); });
}

void BasePlayer::CliCkMoiChoi() {
    if (auto* screen = GameScreenPort::Current()) screen->ActiveInvite(true);
}

void BasePlayer::ClicKNgoiXuong() {
    // ViTriClient counts seats as this client shows them, so it is turned into the server's
    // numbering before it is sent.
    net::SendToServer::ChonViTriNgoi(0, SeverPosByClientPos(ViTriClient));
}

}  // namespace table
