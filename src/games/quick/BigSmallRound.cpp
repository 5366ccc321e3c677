// The round as the server announces it: the opening answer in any phase, the new round, the covering, the
// bets of every player with their chips, the end of betting with its result routine, the strip and the clock.
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "games/quick/BigSmallController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/BetRandom.h"
#include "table/betting/MiniWindow.h"

namespace quick {

using core::CuaTaiXiu;
using core::ToolFormat;

namespace {
constexpr const char* kAnimation = "animation";

using table::parts::SetShown;
using table::parts::SetText;
std::string L(const char* key) {
    return ui::Localization::Get(key);
}
std::string Money(int64_t amount) {
    return ToolFormat::Format_Money(amount);
}
// Both ends are included: the shared source is given one more than the last value, so Whole(1, 12)
// can yield 12.
int Whole(int from, int toIncluded) {
    return table::betting::BetRandom::Shared().Whole(from, toIncluded + 1);
}
// Each side has its own landing strip, x from -275 to -156 for Tai and from 190 to 314 for Xiu, so
// chips scatter without crossing to the other side.
float ChipLandingX(CuaTaiXiu side) {
    if (side == CuaTaiXiu::Tai) return static_cast<float>(Whole(-275, -156));
    if (side == CuaTaiXiu::Xiu) return static_cast<float>(Whole(190, 314));
    return 0;
}
float ChipLandingY(CuaTaiXiu side) {
    return side == CuaTaiXiu::Tai || side == CuaTaiXiu::Xiu ? static_cast<float>(Whole(35, 144)) : 0;
}
// The node is switched on before the animation starts, because these animations are hidden between
// their uses.
void PlayLoop(core::SkeletonAnimation* animation) {
    if (!animation) return;
    animation->node().SetActive(true);
    animation->Play(kAnimation, true);
}
// The strip's items still standing (a removed one goes at the end of the frame).
std::vector<engine::Node*> StripItems(const engine::Node& strip) {
    std::vector<engine::Node*> items;
    for (size_t i = 0; i < strip.ChildCount(); ++i)
        if (!strip.Child(i)->PendingDestroy()) items.push_back(strip.Child(i));
    return items;
}
// The server's numbering: 1 is Tai, 2 is Xiu. Anything else becomes None, so the callers have one
// value to test for "no side".
CuaTaiXiu SideOf(int32_t value) {
    return value == 1 ? CuaTaiXiu::Tai : value == 2 ? CuaTaiXiu::Xiu : CuaTaiXiu::None;
}
}  // namespace

// ---- small parts ----

void BigSmallController::ShowCountdownView() {
    SetShown(dealerShakeAnimation, false);
    SetShown(lblDemNguocTime, true);
    SetShown(XocDia, false);
}

// Dice 2, 5 and 6 set the sprites xucxac2, xucxac5 and xucxac6 and the total 13. The sum runs over
// the whole list, while sprites are set only for the three dice of the layout.
void BigSmallController::ShowDice(const std::vector<int32_t>& dice) {
    int64_t sum = 0;
    for (size_t i = 0; i < dice.size(); ++i) {
        sum += dice[i];
        if (i < xx.size() && xx[i]) xx[i]->SetSpriteName("xucxac" + std::to_string(dice[i]));
    }
    SetText(lblTongDiemKQ, std::to_string(sum));
}

void BigSmallController::RevealBowl() {
    SetShown(XocDia, true);
    if (XocDia) {
        // Stopped first, so that the opening clip does not compete with a clip still running, such
        // as ResetBat.
        XocDia->Stop();
        XocDia->Play("TatBatXocDia");
    }
    core::SoundController::PlaySound("MoDia");
}

void BigSmallController::StopFinalCountdown() {
    table::betting::EndLastSeconds(*this, finalCountdownAnimation);
}

// Points into this object, so the caller owns nothing. None has no pool and gives null, which the
// callers must check or rule out beforehand.
table::betting::DoorChips* BigSmallController::Pool(CuaTaiXiu side) {
    return side == CuaTaiXiu::Tai ? &chipsTai : side == CuaTaiXiu::Xiu ? &chipsXiu : nullptr;
}
const table::betting::DoorChips* BigSmallController::Pool(CuaTaiXiu side) const {
    return side == CuaTaiXiu::Tai ? &chipsTai : side == CuaTaiXiu::Xiu ? &chipsXiu : nullptr;
}
int BigSmallController::SoLuotCuocTheoCua(CuaTaiXiu side) const {
    const auto* pool = Pool(side);
    return pool ? pool->Counter() : 0;
}
int BigSmallController::GetChipDaDat(CuaTaiXiu side) const {
    const auto* pool = Pool(side);
    return pool ? pool->Shown() : 0;
}

// Used in both directions: other players' chips start here when they bet, and the winning chips
// fly back here at the end of ResultRoutine.
engine::Vec3 BigSmallController::PlayersChipOrigin(CuaTaiXiu side) {
    if (side == CuaTaiXiu::Tai) return {-60, -50, 0};
    if (side == CuaTaiXiu::Xiu) return {110, -50, 0};
    return kOwnChipOrigin;
}

// Tells whether the total really changed. With 5,000 stored, another 5,000 returns false and no
// chip flies; 7,000 is stored and returns true.
bool BigSmallController::StoreSideTotal(CuaTaiXiu side, int64_t total) {
    int64_t* stored = side == CuaTaiXiu::Tai   ? &sogoldtongdattai
                      : side == CuaTaiXiu::Xiu ? &sogoldtongdatxiu
                                               : nullptr;
    if (!stored || *stored == total) return false;
    *stored = total;
    return true;
}

engine::Node* BigSmallController::MakeChip() {
    if (!chipTemplate || !goListChipCuoc) return nullptr;
    return core::Tool::Clone(*chipTemplate, *goListChipCuoc, {1, 1, 1}, {0, 0, 0});
}

void BigSmallController::FlyChipToSide(CuaTaiXiu side, engine::Vec3 from, float seconds) {
    core::SoundController::PlaySound("cuoc");
    table::betting::DoorChips* pool = Pool(side);
    if (!pool) return;
    // The pool decides which chip comes next and is handed MakeChip for when it needs a new one;
    // MakeChip gives null without its template or list, hence the check below.
    engine::Node* chip = pool->Next([this] { return MakeChip(); });
    if (!chip) return;
    // The face is drawn at random from Chip1 to Chip12 and says nothing about the amount that was
    // bet.
    if (auto* sprite = chip->GetComponent<ui::Sprite>())
        sprite->SetSpriteName("Chip" + std::to_string(Whole(1, 12)));
    core::ToolTranform::TweenObject(*chip, from, {ChipLandingX(side), ChipLandingY(side), 0}, seconds);
}

// The losing side's pool doubles as the stock for the banker's payout. If the winning side has 8
// chips and the other 3, the other pool is asked to grow to 8.
std::vector<engine::Node*>* BigSmallController::EnsureDoorChipCount(CuaTaiXiu side) {
    table::betting::DoorChips* own = Pool(side);
    table::betting::DoorChips* other = Pool(side == CuaTaiXiu::Tai ? CuaTaiXiu::Xiu : CuaTaiXiu::Tai);
    if (!own) return nullptr;
    table::betting::TopUpPool(other->Pool(), own->Chips().size(), SoChipMax, false,
                              [this] { return MakeChip(); });
    return &other->Pool();
}

void BigSmallController::ClearChips() {
    chipsXiu.Reset();
    chipsTai.Reset();
}

// ---- the opening ----

void BigSmallController::OpenBigSmallResponse(const core::Response& response) {
    const linklib::Params& p = response.parameters;
    // Shown first: a window never shown before finds its objects only when it is first shown.
    if (auto* screen = table::GameScreenPort::Current(); screen && screen->HoldsMiniGameWindows())
        screen->ActivePanelTaiXiu(true);
    else
        node().SetActive(true);
    // The window outlives its rounds, so whatever the last showing left is reset before the answer
    // is laid over it. Betting stays shut unless the last branch below opens it.
    sotienncchinhdadat = 0;
    SetShown(lblGoldThayDoi, false);
    SetShown(moneyFlyAnimation, false);
    cuadadat = cuachon = CuaTaiXiu::None;
    ShowViewOnly(Main);
    for (engine::Node* n : {muitenxacnhan, listbtnDatCuoc, vienChonCuaTai, vienChonCuaXiu})
        SetShown(n, false);
    SetShown(lblThongbao, false);
    SetShown(XocDia, true);
    SetShown(lblSoTienDatXiu, false);
    SetShown(lblSoTienDatTai, false);
    _chophepdat = false;

    const int64_t round = p.GetLong(1);
    const int64_t totalTai = p.GetLong(2), totalXiu = p.GetLong(3);
    const int64_t ownTai = p.GetLong(4), ownXiu = p.GetLong(5);
    const int32_t seconds = p.GetInt(6);
    const auto dice = p.Get<std::vector<int32_t>>(7);
    CuaVe = SideOf(p.GetInt(8));
    const int32_t playersTai = p.GetInt(9), playersXiu = p.GetInt(10);
    const auto history = p.Get<std::vector<int32_t>>(11);
    Sogolddattoithieu = p.GetLong(12);
    const bool pause = p.GetBool(13);
    SetText(LblDayThang, ui::Localization::Format(L("daythang"), std::to_string(p.GetInt(14))));
    SetText(LblDayThua, ui::Localization::Format(L("daythua"), std::to_string(p.GetInt(15))));

    // The answer can arrive in any phase. A pause with time left, no dice and no winner is the
    // wait for a new round; the same pause with dice and a winner is a result on display;
    // everything else is treated as running betting.
    if (pause && seconds >= 1 && dice.empty() && CuaVe == CuaTaiXiu::None) {
        StartCountdown(seconds);
        if (XocDia) XocDia->Play("ResetBat");
        for (engine::Node* n : {sangcuaXiu, sangcuaTai}) SetShown(n, false);
        SetShown(lblTongDiemKQ, false);
        ShowStatusText(L("chovanmoi"));
        ShowCountdownView();
        // The routine must stop before the chips are cleared; still running, it would go on moving
        // chips and switching parts of the view just set up.
        StopRoutine(_hieuungtien);
        ClearChips();
    } else if (pause && seconds >= 1 && !dice.empty() && CuaVe != CuaTaiXiu::None) {
        sotiencuoc = 0;
        SetShown(VongXoayTrung, true);
        SetShown(VongXoayCham, false);
        ShowDice(dice);
        SetShown(lblTongDiemKQ, true);
        SetShown(dealerShakeAnimation, false);
        SetShown(lblDemNguocTime, false);
        SetShown(finalCountdownAnimation, false);
        RevealBowl();
        SetShown(listbtnDatCuoc, false);
        ActiveHighLight();
        // The chip flights need chips on both sides, and the pools hold only those this window has
        // seen placed. With one side empty the result is shown without them.
        if (SoLuotCuocTheoCua(CuaTaiXiu::Tai) < 1 || SoLuotCuocTheoCua(CuaTaiXiu::Xiu) < 1) {
            StopRoutine(_hieuungtien);
            ClearChips();
        } else if (node().ActiveInHierarchy()) {
            _hieuungtien = StartRoutine(ResultRoutine(CuaVe));
        }
        ShowStatusText(L("chovanmoi"));
    } else {
        StartCountdown(seconds);
        if (XocDia) XocDia->Play("ResetBat");
        ShowCountdownView();
        SetShown(lblTongDiemKQ, false);
        for (engine::Node* n : {sangcuaXiu, sangcuaTai}) SetShown(n, false);
        _chophepdat = true;
        StopRoutine(_hieuungtien);
    }

    // Comes after the branches because the result branch sets the amount to 0.
    ShowPendingStake();
    SetText(lblIDVan, "#" + std::to_string(round));
    SetText(lblGoldNCDatTai, Money(totalTai));
    SetText(lblGoldNCDatXiu, Money(totalXiu));
    // Restores the player's placed bet, so that the other side is refused again and a later refund
    // has a stake to be subtracted from.
    if (ownTai > 0) {
        sotienncchinhdadat = ownTai;
        cuadadat = CuaTaiXiu::Tai;
        SetShown(lblSoTienDatXiu, false);
        SetShown(lblSoTienDatTai, true);
    }
    if (ownXiu > 0) {
        sotienncchinhdadat = ownXiu;
        cuadadat = CuaTaiXiu::Xiu;
        SetShown(lblSoTienDatTai, false);
        SetShown(lblSoTienDatXiu, true);
    }
    SetText(lblSoTienDatTai, Money(ownTai));
    SetText(lblSoTienDatXiu, Money(ownXiu));
    SetText(lblSoNgDatTai, Money(playersTai));
    SetText(lblSoNgDatXiu, Money(playersXiu));

    // Built last from the server's list: it clears the strip first, including the item
    // ActiveHighLight may have added above, so that result does not stand there twice.
    if (ActiveAndEnabled()) BuildHistoryStrip(history);
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}

// ---- the round's events ----

void BigSmallController::DemNguocDatCuocTaiXiuEvent(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    _chophepdat = true;
    cuadadat = CuaTaiXiu::None;
    SetShown(lblGoldThayDoi, false);
    SetShown(moneyFlyAnimation, false);
    SetShown(lblThongbao, false);
    // The clock can be started before ResetRoundView, which leaves timeDH and demdongho alone.
    StartCountdown(p.GetInt(1));
    SetText(lblIDVan, "#" + std::to_string(p.GetLong(2)));
    ResetRoundView();
    ShowCountdownView();
}

// Betting closes while the banker covers the sides. The unsent amount is dropped, but cuadadat and
// sotienncchinhdadat stay, because the refund in ChangeGoldBigSmall needs them.
void BigSmallController::SetTimeCaiCanCua(int32_t seconds) {
    sotiencuoc = 0;
    _chophepdat = false;
    SetShown(listbtnDatCuoc, false);
    SetShown(muitenxacnhan, false);
    SetShown(lblThongbao, false);
    ShowStatusText(L("nhacaicancua"));
    StartCountdown(seconds);
    ShowCountdownView();
}

void BigSmallController::BetBigSmallEvent(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    const CuaTaiXiu side = SideOf(p.GetInt(2));
    // Only the two sides have labels: another value must not write over the Xiu total.
    if (side == CuaTaiXiu::None) return;
    const int64_t total = p.GetLong(4);
    const int32_t players = p.GetInt(5);
    const int32_t id = p.GetInt(6);
    const bool tai = side == CuaTaiXiu::Tai;
    // A reference to the member, not to a local: the count-up writes through it long after this
    // method has returned. It keeps the last value written, so the next count goes on from there,
    // for example from 10,000 to 15,000.
    int64_t& counted = tai ? _tweenMoneyTai : _tweenMoneyXiu;
    ui::Label* totalLabel = tai ? lblGoldNCDatTai : lblGoldNCDatXiu;
    engine::Tween::Int64(counted, total, 1, [&counted, totalLabel](int64_t value) {
        counted = value;
        SetText(totalLabel, Money(value));
    }).Bind(*this);
    SetText(tai ? lblSoNgDatTai : lblSoNgDatXiu, Money(players));
    // An event with id -1 refreshes the numbers only. It also leaves the stored total as it was,
    // since StoreSideTotal is not reached.
    if (id == -1) return;
    if (!StoreSideTotal(side, total)) return;
    // The player's own chip comes from the bottom of the window, another player's from beside the
    // chosen side.
    FlyChipToSide(side, id == core::InfoMain::Uid ? kOwnChipOrigin : PlayersChipOrigin(side), kChipSeconds);
}

void BigSmallController::EndBetBigSmallEvent(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    SetShown(muitenxacnhan, false);
    SetShown(lblThongbao, false);
    const auto dice = p.Get<std::vector<int32_t>>(1);
    CuaVe = SideOf(p.GetInt(2));
    StartCountdown(p.GetInt(3));
    // With a winner the dice are set while the bowl still covers them, and ResultRoutine opens it
    // later. The handle is kept so that a new opening answer can stop the routine.
    if (CuaVe != CuaTaiXiu::None) {
        ShowDice(dice);
        SetShown(lblDemNguocTime, false);
        PlayLoop(dealerShakeAnimation);
        core::SoundController::PlaySound("XocDia");
        _hieuungtien = StartRoutine(ResultRoutine(CuaVe));
    }
    SetShown(listbtnDatCuoc, false);
    // No winner means the round is called off: no dice are played, the stakes are shown as 0 and
    // the view is reset under its own status text.
    if (CuaVe == CuaTaiXiu::None) {
        ShowStatusText(L("nhacaitracua"));
        sotiencuoc = 0;
        SetText(lblSoTienDatTai, "0");
        SetText(lblSoTienDatXiu, "0");
        ShowPendingStake();
        ResetRoundView();
        SetShown(lblDemNguocTime, true);
        SetShown(XocDia, false);
        SetShown(dealerShakeAnimation, false);
    }
    // Has to stay last: ResetRoundView, called in the branch above, sets this flag to true.
    _chophepdat = false;
}

// Expects CuaVe to be a real side: the second lamp lights for anything but Tai, so None would show
// Xiu as the winner.
void BigSmallController::ActiveHighLight() {
    SetShown(lblTongDiemKQ, true);
    SetShown(sangcuaTai, CuaVe == CuaTaiXiu::Tai);
    SetShown(sangcuaXiu, CuaVe != CuaTaiXiu::Tai);
    if (ActiveAndEnabled()) AppendHistoryResult(CuaVe);
}

// Pays chip for chip: each chip shown on the winning side gets a twin that flies in from the
// banker with the same face. The twins are taken from the losing side's pool.
void BigSmallController::NhaCaiBayVeCua(CuaTaiXiu side) {
    table::betting::DoorChips* own = Pool(side);
    if (!own || own->Counter() <= 0) return;
    std::vector<engine::Node*>* payout = EnsureDoorChipCount(side);
    for (int i = 0; i < GetChipDaDat(side); ++i) {
        // The pool may have stayed smaller than asked for, for instance when MakeChip gave null;
        // the payout then simply shows fewer chips.
        if (static_cast<size_t>(i) >= payout->size()) break;
        engine::Node* chip = (*payout)[static_cast<size_t>(i)];
        engine::Node* face = own->At(i);
        auto* sprite = chip->GetComponent<ui::Sprite>();
        auto* faceSprite = face ? face->GetComponent<ui::Sprite>() : nullptr;
        if (sprite && faceSprite) sprite->SetSpriteName(faceSprite->SpriteName());
        // These chips may be hidden, having been collected by the banker a step earlier.
        chip->SetActive(true);
        core::ToolTranform::TweenObject(*chip, kBanker, {ChipLandingX(side), ChipLandingY(side), 0},
                                        kChipSeconds);
    }
}

// Counted from the start: the bowl opens at 2.5 s, the winner lights up and the losing chips leave
// at 5, the banker pays at 6.5, the winning chips go to the players at 8.5, and the table is
// cleared at 11.5. The winner must be Tai or Xiu, because the pool of None is null and is used
// here unchecked.
engine::Routine BigSmallController::ResultRoutine(CuaTaiXiu winner) {
    const CuaTaiXiu loser = winner == CuaTaiXiu::Tai ? CuaTaiXiu::Xiu : CuaTaiXiu::Tai;
    co_await engine::Wait(kResultWaits[0]);
    SetShown(dealerShakeAnimation, false);
    PlayLoop(VongXoayTrung);
    SetShown(VongXoayCham, false);
    SetShown(lblDemNguocTime, false);
    RevealBowl();
    co_await engine::Wait(kResultWaits[1]);
    ActiveHighLight();
    for (engine::Node* chip : Pool(loser)->Chips())
        if (chip && chip->ActiveSelf()) core::ToolTranform::TweenThenDeactive(*chip, kBanker, kChipSeconds);
    if (GetChipDaDat(loser) > 0) core::SoundController::PlaySound("allin");
    // This wait (1.5 s) must outlast the chips' flight to the banker (kChipSeconds, 0.5 s),
    // because the payout reuses those same chips.
    co_await engine::Wait(kResultWaits[2]);
    NhaCaiBayVeCua(winner);
    if (GetChipDaDat(winner) > 0) core::SoundController::PlaySound("allin");
    co_await engine::Wait(kResultWaits[3]);
    const engine::Vec3 players = PlayersChipOrigin(winner);
    for (engine::Node* chip : Pool(winner)->Chips())
        if (chip) core::ToolTranform::TweenThenDeactive(*chip, players, kChipSeconds);
    // Fetches the other side's pool again, which by now holds the banker's payout, so stake and
    // winnings leave together.
    if (auto* payout = EnsureDoorChipCount(winner))
        for (engine::Node* chip : *payout)
            if (chip) core::ToolTranform::TweenThenDeactive(*chip, players, kChipSeconds);
    if (GetChipDaDat(winner) > 0) core::SoundController::PlaySound("allin");
    co_await engine::Wait(kResultWaits[4]);
    SetShown(lblDemNguocTime, true);
    SetShown(dealerShakeAnimation, false);
    SetShown(XocDia, false);
    SetShown(lblTongDiemKQ, false);
    // The pools are reset only now, 3 s after the last flight began, when no chip is moving any
    // more.
    ClearChips();
}

// Brings the table to the start of a round and opens the betting; a caller that wants it shut must
// say so afterwards. The clock's time and the round number are left as they are.
void BigSmallController::ResetRoundView() {
    sotiencuoc = 0;
    sotienncchinhdadat = 0;
    cuachon = cuadadat = CuaTaiXiu::None;
    _chophepdat = true;
    for (engine::Node* n : {listbtnDatCuoc, vienChonCuaTai, vienChonCuaXiu}) SetShown(n, false);
    for (ui::Label* l : {lblTongTienDat, lblGoldNCDatTai, lblGoldNCDatXiu, lblSoTienDatTai, lblSoTienDatXiu,
                         lblSoNgDatTai, lblSoNgDatXiu})
        SetText(l, "0");
    if (XocDia) XocDia->Play("ResetBat");
    SetShown(lblSoTienDatTai, false);
    SetShown(lblSoTienDatXiu, false);
    SetShown(sangcuaTai, false);
    SetShown(sangcuaXiu, false);
    SetShown(lblTongDiemKQ, false);
    ClearChips();
    // Without this, a first bet that happens to equal the last round's total would look unchanged
    // to StoreSideTotal, and its chip would not fly.
    sogoldtongdattai = sogoldtongdatxiu = 0;
    SetShown(VongXoayTrung, false);
    PlayLoop(VongXoayCham);
    if (VongXoayCham) VongXoayCham->timeScale = 1;
    _tweenMoneyTai = _tweenMoneyXiu = 0;
}

// ---- the strip ----

engine::Node* BigSmallController::AddStripItem(CuaTaiXiu side) {
    if (!gridLichSu || !stripItemTemplate) return nullptr;
    const std::vector<engine::Node*> items = StripItems(*gridLichSu);
    // The oldest item goes only when more than kStripLength stand: appending to 23 makes 24, and
    // from then on each new result pushes one out.
    if (static_cast<int>(items.size()) > kStripLength) items.front()->Destroy();
    engine::Node* item = core::Tool::Clone(*stripItemTemplate, *gridLichSu, {1, 1, 1}, {0, 0, 0});
    if (!item) return nullptr;
    item->SetActive(true);
    // Child 0 of an item is the side's icon, child 1 the mark of the newest result, which starts
    // hidden.
    if (auto* sprite = item->ChildCount() > 0 ? item->Child(0)->GetComponent<ui::Sprite>() : nullptr)
        sprite->SetSpriteName(side == CuaTaiXiu::Tai ? "icon_xu2" : "icon_xu1");
    if (item->ChildCount() > 1) item->Child(1)->SetActive(false);
    return item;
}

void BigSmallController::BuildHistoryStrip(const std::vector<int32_t>& sides) {
    if (!gridLichSu) return;
    core::Tool::DestroyAllChild(*gridLichSu);
    gridLichSu->SetActive(true);
    // Keeps the newest results: of 30, the first 7 are skipped and 23 are placed at x = 0, 25, up
    // to 550.
    const size_t first = sides.size() > kStripLength ? sides.size() - kStripLength : 0;
    engine::Node* last = nullptr;
    for (size_t i = first; i < sides.size(); ++i) {
        last = AddStripItem(SideOf(sides[i]));
        if (last) last->localPosition = {kStripStep * static_cast<float>(i - first), 0, 0};
    }
    if (last && last->ChildCount() > 1) last->Child(1)->SetActive(true);
}

void BigSmallController::AppendHistoryResult(CuaTaiXiu side) {
    if (side != CuaTaiXiu::Tai && side != CuaTaiXiu::Xiu) return;
    engine::Node* added = AddStripItem(side);
    if (!added) return;
    size_t index = 0;
    // The oldest item may just have left, so the others are numbered afresh and move one step to
    // the left. The mark passes to the added item in the same loop.
    for (engine::Node* item : StripItems(*gridLichSu)) {
        item->localPosition = {kStripStep * static_cast<float>(index++), 0, 0};
        if (item->ChildCount() > 1) item->Child(1)->SetActive(item == added);
    }
}

// ---- the clock ----

void BigSmallController::StartCountdown(int32_t seconds) {
    demdongho = true;
    timeDH = static_cast<float>(seconds);
    SetShown(VongXoayTrung, false);
    PlayLoop(VongXoayCham);
    SetShown(finalCountdownAnimation, false);
    table::betting::StopClockTick(*this);
}

// Runs each frame with the time passed since the last one. The callback is how the shared clock
// code ends this window's last-seconds animation.
void BigSmallController::Update() {
    table::betting::RunWindowClock(*this, timeDH, demdongho, engine()->clock().DeltaTime(),
                                   {lblDemNguocTime, VongXoayCham, finalCountdownAnimation, lblThongbao},
                                   [this] { StopFinalCountdown(); });
}

}  // namespace quick
