/*
 * Runs a stud poker hand for five seats on top of GamePokerController: the ante, the two-card
 * deal, the choice of the face-down card, the later rounds and joining a hand in progress. A table
 * of positions and a frame of message keys configure the base class, and the overrides add the
 * steps particular to this game. Server messages drive the flow: EventStartGame resets the seats,
 * ResponseBetting starts the deal, ResponseHideCard and EventHideCard settle the cards shown, and
 * EventStartNewRound deals further ones. cardsMainPlayer carries the own cards between these
 * steps, so it must be filled before the deal or ChooseCard reads it. The deals are coroutines
 * spread over many frames, so they look a seat up again after waiting.
 */
#include "games/poker/HongKongPokerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/records/Class_LaBai.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/poker/HongKongPlayer.h"
#include "games/poker/PokerParams.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace poker {

using core::InfoMain;
using linklib::Params;
using State = core::TrangThaiNguoiChoi;
using Action = LoaiHanhDongCuocXiTo;

namespace {

using V = engine::Vec3;

const engine::Color kGreen{0, 1, 0, 1};
// A key no message of this table carries: the poker table's dealer, blinds and board cards.
constexpr uint8_t kNoKey = 255;

// One seat's positions. `left` ends up in canlebet, and `fly` and `plate` are copied by
// InitPositions into posbaybai and posNenKieuBai, since PokerLayout as filled here takes just the
// other four.
struct SeatRow {
    V anchor, betPanel;
    bool left;
    V chip, fly, plate;
};
// The row index is the seat's client position, so reordering rows moves players on screen. Row 0
// is the bottom centre seat; rows 3 and 4 stand at the right (x 400 and 480) and set `left`, which
// makes their bet labels open towards the middle of the table.
constexpr SeatRow kRows[HongKongPokerController::kSeats] = {
    {{0, -175, 0}, {150, 47, 0}, false, {100, -135, 0}, {50, -100, 0}, {0, 145, 0}},
    {{-480, -140, 0}, {155, 30, 0}, false, {-382, -111, 0}, {-345, -32, 0}, {0, 100, 0}},
    {{-400, 210, 0}, {20, -102, 0}, false, {-429, 104, 0}, {-115, 152, 0}, {190, -115, 0}},
    {{400, 210, 0}, {-27, -97, 0}, true, {427, 110, 0}, {285, 152, 0}, {-190, -115, 0}},
    {{480, -140, 0}, {-155, 30, 0}, true, {380, -110, 0}, {340, -35, 0}, {0, 100, 0}},
};
// Pots spread outwards from the centre as they are added: x runs 0, -60, 60, -120, 120, so one pot
// stands in the middle and later ones alternate left and right.
constexpr V kPots[HongKongPokerController::kSeats] = {
    {0, 125, 0}, {-60, 150, 0}, {60, 150, 0}, {-120, 130, 0}, {120, 130, 0}};

// The layout the frame reads (seat anchors, bet panels, chips, pots), for any table size: a table that is
// not of five seats still lays out its first five.
const PokerLayout* HongKongLayout(int /*seats*/) {
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid and callers may hold it.
    static const PokerLayout layout = [] {
        PokerLayout l;
        for (const SeatRow& r : kRows) {
            l.localPos.push_back(r.anchor);
            l.betPanelPos.push_back(r.betPanel);
            l.canlebet.push_back(r.left);
            l.chipPos.push_back(r.chip);
        }
        l.localPos.push_back(kRows[4].anchor);  // a sixth anchor, the fifth's
        l.potPos.assign(std::begin(kPots), std::end(kPots));
        return l;
    }();
    return &layout;
}

// The value 16 is a message key, not a duration: ResponseBetting reads the number of seconds from
// key 16 of the deal message.
constexpr uint8_t kChoiceSeconds = 16;  // the deal's seconds to choose the face-down card
constexpr engine::Vec3 kDealFrom{0, 200, 0};
constexpr float kDealFlight = 0.1f;
constexpr double kExtraCardWait = 0.12;
// Join answer keys of this table only: the rules link, the own cards, the own face-down card and every
// player's cards as a JSON card record.
constexpr uint8_t kRulesLink = 31, kOwnCards = 20, kOwnHidden = 28, kAllCards = 27;

// Message values arrive as int32_t and a scoped enum does not convert by itself, so comparisons
// with an action go through this cast.
constexpr int32_t A(Action a) {
    return static_cast<int32_t>(a);
}

}  // namespace

// The settings are assembled once in a function-local static, so the reference handed to the base
// constructor stays valid for every controller created later.
const PokerFrame& HongKongFrameData() {
    static const PokerFrame frame = [] {
        PokerFrame f;
        f.game = core::EnumGameId::GXiTo;
        f.layoutFor = &HongKongLayout;
        f.holeCards = 2;
        // The labels are keyed by action number, 1 to 4 matching NhuongTo to ToTatTay. Action 0,
        // the fold, has no entry here.
        f.actionLabels = {{1, {"NHUONGTO"}}, {2, {"THEOTO"}}, {3, {"TOTHEM"}}, {4, {"TOTATTAY"}}};
        f.standUpChipStep = 0.1;
        f.endFoldChipStep = 0.1;
        f.payChipStep = 0.1;
        f.paySound = "cuoc";
        f.paidSound = "TinhTien";
        f.checkKeepsRoundBet = true;
        f.earlyWinSeconds = 2;
        // The betting answer and the join answer carry no dealer, blinds or board cards here.
        f.betKeys = {.action = 1,
                     .ownCards = 2,
                     .dealer = kNoKey,
                     .bigBlind = kNoKey,
                     .smallBlind = kNoKey,
                     .next = 3,
                     .turnTime = 4,
                     .toCall = 5,
                     .actor = 7,
                     .balance = 8,
                     .roundBet = 10,
                     .folder = 11,
                     .allowed = 12,
                     .order = 14};
        // ownCards and allCards are switched off here although the join answer has such data:
        // OnJoinTableResponse reads keys 20, 27 and 28 itself after the base handler has run,
        // because this table also has to turn one own card down.
        f.keys = {.status = 4,
                  .ids = 8,
                  .turnLength = 16,
                  .timeLeft = 17,
                  .turnId = 19,
                  .ownCards = kNoKey,
                  .boardCards = kNoKey,
                  .tableBet = kNoKey,
                  .dealer = kNoKey,
                  .bigBlind = kNoKey,
                  .smallBlind = kNoKey,
                  .pots = 23,
                  .roundBets = 24,
                  .actions = 25,
                  .allowed = 26,
                  .allCards = kNoKey,
                  .toCall = 30};
        return f;
    }();
    return frame;
}

HongKongPokerController::HongKongPokerController() : GamePokerController(HongKongFrameData()) {}

HongKongPlayer* HongKongPokerController::HongKongSeat(size_t client) const {
    return dynamic_cast<HongKongPlayer*>(Seat(client));
}

// The cast gives null both for an id without a seat and for a seat of another type, so callers
// must test the result before using it.
HongKongPlayer* HongKongPokerController::HongKongSeatOf(int32_t uid) const {
    return dynamic_cast<HongKongPlayer*>(PokerSeatOf(uid));
}

// Copies the constant layout into the members the base class works with, places the seats and then
// clears the table. It can run again for a new layout, because each list is reassigned or cleared
// before it is filled.
void HongKongPokerController::InitPositions() {
    const PokerLayout& l = *HongKongLayout(MaxPlayer);
    localPos.fill({0, 0, 0});
    std::copy(l.localPos.begin(), l.localPos.end(), localPos.begin());
    betPanelPos = l.betPanelPos;
    // Padded to nine entries with false before the five real values are copied over the front, so
    // an index from 5 to 8 still reads a valid entry.
    canlebet.assign(9, false);
    std::copy(l.canlebet.begin(), l.canlebet.end(), canlebet.begin());
    chipPos = l.chipPos;
    potPos = l.potPos;
    posbaybai.clear();
    posNenKieuBai.clear();
    for (const SeatRow& r : kRows) {
        posbaybai.push_back(r.fly);
        posNenKieuBai.push_back(r.plate);
    }
    if (MaxPlayer != static_cast<int>(kSeats))
        engine::log::Warn(
            "hong kong poker: a table of {} seats; the first {} are laid out, the others hidden", MaxPlayer,
            kSeats);
    const auto seats = Seats();
    for (size_t i = 0; i < seats.size(); ++i) {
        auto* seat = dynamic_cast<HongKongPlayer*>(seats[i]);
        if (!seat) continue;
        if (i >= kSeats) {
            seat->node().SetActive(false);
            continue;
        }
        // Side 1 opens the bet panel's label to the right of the seat, anything else to the left.
        seat->SetPos(localPos[i], betPanelPos[i], canlebet[i] ? 0 : 1, posNenKieuBai[i]);
    }
    // A negative MaxPlayer would turn into a huge size_t, so it is raised to 0 first. The chip
    // lists get one slot per table seat, including those beyond the five laid out.
    const auto slots = static_cast<size_t>(std::max(MaxPlayer, 0));
    listChipsNC.assign(slots, {});
    listChipsPot.assign(slots, {});
    listpot.clear();
    ClearTable();
}

// Keys 1, 2 and 3 hold the player ids, their stacks and the ante; stacks are matched to ids by
// index. The reset has to come before the loop, since it would otherwise wipe the bets and states
// the loop sets.
void HongKongPokerController::EventStartGame(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto ids = params::IntArray(p, 1);
    if (!ids) return BaseTable::EventStartGame(event);  // logs and drops it
    const std::vector<int64_t> golds = params::LongArray(p, 2).value_or(std::vector<int64_t>{});
    const int64_t ante = params::OptionalLong(p, 3, 0, "EventStartGame");
    if (InfoMain::Chedorung) engine::log::Debug("hong kong poker: vibrate");
    table::parts::Show(dongHoDemNguoc, false);
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
    ListPotLuu.clear();
    ResetGame();
    ResetAuto();
    for (size_t i = 0; i < ids->size(); ++i) {
        HongKongPlayer* seat = HongKongSeatOf((*ids)[i]);
        if (!seat) continue;
        seat->SetStatusPlayer(State::DangChoi);
        // A stack list shorter than the ids leaves the seat's present gold as the value, so no
        // gain is shown for that seat.
        const int64_t gold = params::At(golds, i, seat->Gold);
        // A stack larger than the one on screen is shown as a gain. With 500 on the seat, 800 in
        // the message and an ante of 20, the label shows 300, the gold becomes 800, and the last
        // SetGold of the loop body leaves 780.
        if (seat->Gold < gold) {
            seat->SetLabelWinMoney(core::SaturatingSub(gold, seat->Gold), kGreen);
            seat->EffectWin();
        }
        seat->SetGold(gold);
        seat->SetBetRound(ante);
        seat->UpdateBet(ante);
        seat->ActiveBetPanel(true);
        seat->ActiveEffect(false);
        table::parts::Show(seat->sprBoBai, false);
        SetSeatChips(static_cast<size_t>(seat->ViTriClient), ante);
        seat->SetGold(core::SaturatingSub(gold, ante));
    }
    BaseTable::EventStartGame(event);
    showwin = false;
    startTime = Now();
}

// Handles two kinds of answer under one key: action 5 (PhatBai) starts the deal, and 0 to 4 are
// bets passed on to the base class. Actions 6 and 7 are ignored here.
void HongKongPokerController::ResponseBetting(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const PokerBetKeys& k = Frame().betKeys;
    constexpr const char* kHandler = "ResponseBetting";
    // Done before the action is checked, so the previous player's turn ends even when the answer
    // is then dropped.
    if (PokerPlayer* previous = PokerSeatOf(nextId)) previous->EndTurn();
    const auto action = params::ActionOf(p, k.action);
    if (!action) return params::Dropped(kHandler, "key 1 is not an action");
    if (*action == A(Action::PhatBai)) {
        FindHongKongParts();
        startedgame = true;
        // A spectator's message leaves the stored cards alone. For a seated player a missing card
        // list stores an empty vector, and the deal then draws backs on the own seat too.
        if (HongKongSeatOf(InfoMain::Uid))
            cardsMainPlayer = params::IntArray(p, k.ownCards).value_or(std::vector<int32_t>{});
        // A deal that replaces one still running stops it: both would deal into the same seats.
        StopRoutine(hieuungchiabai);
        hieuungchiabai =
            StartRoutine(DealHongKongCards(params::IntArray(p, k.order).value_or(std::vector<int32_t>{}),
                                           params::OptionalInt(p, kChoiceSeconds, 0, kHandler)));
        return;
    }
    if (*action < A(Action::BoBai) || *action > A(Action::ToTatTay)) return;
    ShowBetAction(p, *action, ReadBetTurn(p));
}

// ---- the deal and the face-down card

void HongKongPokerController::FindHongKongParts() {
    // The search runs once, even if some parts are absent. The flag also keeps the rules button
    // from getting a second listener, which would open the link twice per click, because that
    // listener is added without clearing the old ones.
    if (hongKongPartsFound_) return;
    hongKongPartsFound_ = true;
    const engine::Node& n = node();
    panelTayBai = n.FindDeep("panelTayBai");
    viensangbai1 = n.FindDeep("viensangbai1");
    viensangbai2 = n.FindDeep("viensangbai2");
    sprBai1 = table::parts::Find<ui::Sprite>(n, "sprBai1");
    sprBai2 = table::parts::Find<ui::Sprite>(n, "sprBai2");
    donghoDemNgcTayBai = n.FindDeep("donghoDemNgcTayBai");
    const std::pair<ui::Sprite*, void (HongKongPokerController::*)()> clicks[] = {
        {sprBai1, &HongKongPokerController::ClickChonBai1},
        {sprBai2, &HongKongPokerController::ClickChonBai2}};
    for (const auto& [card, click] : clicks) {
        auto* button = card ? card->node().GetComponent<ui::Button>() : nullptr;
        if (!button) continue;
        button->onClick.Clear();
        // `click = click` makes a real copy of the structured binding, which goes away after the
        // loop while the listener lives on.
        button->onClick.Add([this, click = click] { (this->*click)(); });
    }
    if (auto* rules = btnLuatChoi ? btnLuatChoi->GetComponent<ui::Button>() : nullptr)
        rules->onClick.Add([this] { clickOpenLuatchoi(); });
}

namespace {
std::string CardSprite(int32_t code) {
    return core::Class_LaBai(core::EnumGameId::GXiTo, code, 0).SpriteName();
}
}  // namespace

// Deals one card to each id per round, in the order of `ids`, over two rounds. A seated player
// takes two waits of 0.1 s and an id without a seat takes one, so three seated players need about
// 2 x 3 x 0.2 = 1.2 s. The vector is taken by value because the coroutine outlives the caller's
// temporary.
engine::Routine HongKongPokerController::DealHongKongCards(std::vector<int32_t> ids, int32_t choiceSeconds) {
    for (size_t r = 0; r < 2; ++r) {
        for (size_t i = 0; i < ids.size(); ++i) {
            engine::Node* card = bainhogo && ListCardChia ? core::Tool::Clone(*bainhogo, *ListCardChia,
                                                                              engine::Vec3::One(), kDealFrom)
                                                          : nullptr;
            if (card) card->SetActive(true);
            if (HongKongPlayer* seat = HongKongSeatOf(ids[i])) {
                core::SoundController::PlaySound("ChiaBai");
                if (card) {
                    // The card flies to the place of the view it will become: the first card in
                    // round 0, the second in round 1. A seat with too few views gets it at its own
                    // position.
                    const engine::Vec3 to = r < seat->ListCardItems.size()
                                                ? seat->ListCardItems[r]->node().WorldPosition()
                                                : seat->node().WorldPosition();
                    core::ToolTranform::TweenPosSceneThenDestroy(*card, to, kDealFlight);
                }
                co_await engine::Wait(kDealFlight);
                // The player may have left or changed seats during the wait, so the pointer from
                // before it is not reused.
                if (HongKongPlayer* dealt = HongKongSeatOf(ids[i])) {
                    // The own cards are read after the wait: an answer in between may have replaced them.
                    const bool mine = dealt->Uid == InfoMain::Uid && cardsMainPlayer.size() >= 2;
                    // Other players' rows are redrawn as one back, then two. The own seat also
                    // takes this path while fewer than two own cards are known, which keeps the
                    // indexing of cardsMainPlayer below within range.
                    if (!mine)
                        dealt->SetBackCards(r + 1);
                    else if (r == 0) {
                        table::parts::Show(sprBai2 ? &sprBai2->node() : nullptr, false);
                        if (sprBai1) {
                            sprBai1->SetSpriteName(CardSprite(cardsMainPlayer[0]));
                            sprBai1->node().SetActive(true);
                        }
                        table::parts::Show(viensangbai1, true);
                        dealt->SetCards({cardsMainPlayer[0]});
                    } else {
                        dealt->SetCards(cardsMainPlayer);
                        if (sprBai2) {
                            sprBai2->SetSpriteName(CardSprite(cardsMainPlayer[1]));
                            sprBai2->node().SetActive(true);
                        }
                        table::parts::Show(viensangbai2, false);
                    }
                }
            }
            // Runs after the last id of the second round, whether or not that id has a seat, so
            // the countdown starts once per deal. An empty id list never gets here, so neither the
            // countdown nor the panel appears.
            if (r == 1 && i + 1 == ids.size()) {
                DealerNgoiIm();
                if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
                StartHideCardCountdown(choiceSeconds);
                if (InfoMain::trangThaiNguoiChoi == State::DangChoi) table::parts::Show(panelTayBai, true);
            }
            co_await engine::Wait(kDealFlight);
        }
    }
}

// Starts two clocks with the same time: the table's countdown and the one found as
// donghoDemNgcTayBai, which is skipped if absent.
void HongKongPokerController::StartHideCardCountdown(int32_t seconds) {
    ShowCountdown(seconds);
    if (auto* clock =
            donghoDemNgcTayBai ? donghoDemNgcTayBai->GetComponent<core::ClockController>() : nullptr)
        clock->SetTime(static_cast<float>(seconds), false);
}

// Moves the highlight at once but changes no cards: it sends the chosen code and ResponseHideCard
// applies the server's answer. With own cards {12, 40}, i = 1 sends 40. If the cards are not known
// yet, nothing is sent. The panel stays open, so another click can send a different choice.
void HongKongPokerController::ChooseCard(size_t i) {
    FindHongKongParts();
    table::parts::Show(viensangbai1, i == 0);
    table::parts::Show(viensangbai2, i == 1);
    if (i < cardsMainPlayer.size()) net::SendToServer::TayBaiXiTo(cardsMainPlayer[i]);
}

void HongKongPokerController::ClickChonBai1() {
    ChooseCard(0);
}

void HongKongPokerController::ClickChonBai2() {
    ChooseCard(1);
}

void HongKongPokerController::ResponseHideCard(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const auto hidden = p.TryGetInt(1), uid = p.TryGetInt(2), shown = p.TryGetInt(3);
    if (!hidden || !uid || !shown) return params::Dropped("ResponseHideCard", "keys 1 to 3 are not numbers");
    // Only the answer for the player's own id is about the own cards.
    if (*uid != InfoMain::Uid) return;
    FindHongKongParts();
    // The face-down card is stored first and the face-up one second, whatever order they were
    // dealt in. EventHideCard may draw the row again from this vector, so it must be updated here.
    cardsMainPlayer = {*hidden, *shown};
    if (HongKongPlayer* mine = HongKongSeatOf(InfoMain::Uid)) {
        mine->SetCards(cardsMainPlayer);
        mine->ShowCard(*shown);
    }
    table::parts::Show(panelTayBai, false);
}

// Ends the choice for the whole table: shows each player's face-up card, closes the own panel and
// opens the first betting turn. It does not depend on the player having clicked, since the face-up
// code comes from the message.
void HongKongPokerController::EventHideCard(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventHideCard";
    FindHongKongParts();
    if (auto* clock = dongHoDemNguoc ? dongHoDemNguoc->GetComponent<core::ClockController>() : nullptr)
        clock->Stop();
    const std::vector<int32_t> ids = params::IntArray(p, 2).value_or(std::vector<int32_t>{});
    const std::vector<int32_t> shown = params::IntArray(p, 3).value_or(std::vector<int32_t>{});
    for (size_t i = 0; i < ids.size(); ++i) {
        // Key 3 runs parallel to the ids in key 2. A missing entry becomes -1, which lies outside
        // 0 to 51 and is therefore drawn as a back.
        const int32_t card = params::At(shown, i, -1);
        HongKongPlayer* seat = HongKongSeatOf(ids[i]);
        if (ids[i] != InfoMain::Uid) {
            if (seat) seat->ShowFirstCard(card);
            continue;
        }
        if (seat) {
            seat->SetCards(cardsMainPlayer);
            seat->ShowCard(card);
        }
        table::parts::Show(panelTayBai, false);
    }
    for (table::BasePlayer* base : Seats())
        if (auto* seat = dynamic_cast<HongKongPlayer*>(base);
            seat && seat->trangThaiNguoiChoi == State::DangChoi)
            seat->ChangeColorAvatar(false);
    const int64_t toCall = params::OptionalLong(p, 5, 0, kHandler);
    SetTienTheoCuoc(core::ToolFormat::Format_MoneyKMB(toCall), toCall);
    nextId = params::OptionalInt(p, 7, -1, kHandler);
    BeginTurnOf(nextId, params::IntArray(p, 4).value_or(std::vector<int32_t>{}),
                params::OptionalInt(p, 6, 0, kHandler));
}

// Finishes the old round before opening the new one: the last player's action is shown, bets are
// gathered, pots are updated, and then the next turn and the extra cards start. The same message
// carries both the last action and the new cards, so the closing bet is shown here rather than by
// ResponseBetting.
void HongKongPokerController::EventStartNewRound(const linklib::EventData& event) {
    const Params& p = event.parameters;
    constexpr const char* kHandler = "EventStartNewRound";
    core::SoundController::PlaySound("DanhBai");
    nextId = params::OptionalInt(p, 3, -1, kHandler);
    SetTienTheoCuoc({}, 0);
    if (PokerPlayer* last = PokerSeatOf(params::OptionalInt(p, 7, -1, kHandler))) {
        last->EndTurn();
        const int32_t action = params::OptionalInt(p, 1, -1, kHandler);
        if (action == A(Action::BoBai))
            FoldSeat(*last, Frame().foldChipStep);
        else
            ShowSeatAction(*last, action, params::OptionalLong(p, 10, 0, kHandler), "xem", false);
        // The stack is touched when key 8 is present; a message without it leaves the shown gold
        // as it was.
        if (p.Has(8)) last->SetBalance(params::OptionalLong(p, 8, last->Gold, kHandler));
        last->ActiveBetPanel(false);
    }
    const std::vector<int32_t> ids = params::IntArray(p, 14).value_or(std::vector<int32_t>{});
    for (int32_t uid : ids) {
        PokerPlayer* seat = PokerSeatOf(uid);
        if (!seat) continue;
        seat->ActiveBetPanel(false);
        // A negative client position becomes a very large size_t and fails the bounds test, so one
        // comparison covers both ends. Chips are gathered just for seats still in play.
        if (const auto client = static_cast<size_t>(seat->ViTriClient);
            seat->trangThaiNguoiChoi == State::DangChoi && client < listChipsNC.size())
            CollectSeatChips(listChipsNC[client], Frame().foldChipStep);
    }
    // Without a readable pot list the pots on screen stay as they are.
    if (auto pots = params::LongArray(p, 13)) UpdatePots(*pots);
    BeginTurnOf(nextId, params::IntArray(p, 12).value_or(std::vector<int32_t>{}),
                params::OptionalInt(p, 4, 0, kHandler));
    ResetAuto();
    StartRoutine(DealExtraCards(ids, params::IntArray(p, 15).value_or(std::vector<int32_t>{})));
}

// Deals one card to each id, with cards[i] belonging to ids[i]. Both vectors are taken by value
// because the caller returns while this is still running.
engine::Routine HongKongPokerController::DealExtraCards(std::vector<int32_t> ids,
                                                        std::vector<int32_t> cards) {
    for (size_t i = 0; i < ids.size(); ++i) {
        HongKongPlayer* seat = HongKongSeatOf(ids[i]);
        if (!seat) {
            // An id without a seat still costs one wait of 0.12 s, half the time of a dealt card.
            co_await engine::Wait(kExtraCardWait);
            continue;
        }
        core::SoundController::PlaySound("ChiaBai");
        const auto client = static_cast<size_t>(seat->ViTriClient);
        if (engine::Node* card = bainhogo && ListCardChia ? core::Tool::Clone(*bainhogo, *ListCardChia,
                                                                              engine::Vec3::One(), kDealFrom)
                                                          : nullptr) {
            card->SetActive(true);
            // posbaybai has five entries, from the `fly` column. A seat outside them has no
            // target, so the flying copy is destroyed instead of staying on the table; the seat
            // still receives its card below.
            if (client < posbaybai.size())
                core::ToolTranform::TweenThenDestroy(*card, posbaybai[client], kDealFlight);
            else
                card->Destroy();
        }
        co_await engine::Wait(kExtraCardWait);
        // The card is added to the row after the flight wait, on a freshly looked-up seat. A card
        // list shorter than the ids gives -1, drawn as a back.
        if (HongKongPlayer* dealt = HongKongSeatOf(ids[i])) dealt->AddCard(params::At(cards, i, -1));
        if (i + 1 == ids.size()) DealerNgoiIm();
        co_await engine::Wait(kExtraCardWait);
    }
}

// Rebuilds a running hand for someone who joins or comes back. The base handler goes first because
// it sets up the seats and Status that the rest relies on; all hands are then drawn, and the own
// cards last, so the own row ends with its face-down card marked.
void HongKongPokerController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    constexpr const char* kHandler = "OnJoinTableResponse";
    // The rules link is only stored here; opening it goes through the link opener, which takes web
    // addresses only.
    std::string rules;
    if (p.Has(kRulesLink)) {
        if (auto link = p.TryGet<std::string>(kRulesLink))
            rules = *link;
        else
            engine::log::Warn("hong kong poker: key {} is not a link; no rules button", kRulesLink);
    }
    SetRulesUrl(rules);
    FindHongKongParts();
    table::parts::Show(panelTayBai, false);
    GamePokerController::OnJoinTableResponse(response);
    ShowRulesButton(!rules.empty());
    if (Status != table::TrangThaiBanChoi::DangChoi) return;
    const std::vector<int32_t> ids = params::IntArray(p, Frame().keys.ids).value_or(std::vector<int32_t>{});
    // The frame has already folded the seats whose last action is a fold: they take no cards here.
    if (const auto hands = params::HandsOf(p, kAllCards); !hands.empty())
        ShowHongKongCards(ids, hands, nullptr);
    const auto me = std::find(ids.begin(), ids.end(), InfoMain::Uid);
    auto own = params::IntArray(p, kOwnCards);
    if (!own || me == ids.end()) return;
    cardsMainPlayer = *own;
    HongKongPlayer* mine = HongKongSeatOf(InfoMain::Uid);
    if (!mine) return;
    mine->SetCards(*own);
    if (p.Has(kOwnHidden)) mine->HideCard(params::OptionalInt(p, kOwnHidden, -1, kHandler));
    // A player who folded before leaving keeps the cards, all greyed, and has no action left.
    const auto actions = params::IntArray(p, Frame().keys.actions).value_or(std::vector<int32_t>{});
    // Actions are parallel to the ids, so the own index is used for both. With ids {7, 9, 12} and
    // own id 12, actions[2] is read; a list that is too short gives -1, which does not count as a
    // fold.
    if (params::At(actions, static_cast<size_t>(me - ids.begin()), -1) == A(Action::BoBai)) {
        for (table::CardScript* card : mine->ListCardItems) card->ColorWhite(false);
        ActiveActionButtons(false);
    }
}

// Looks the parts up first because it can be called before any deal, when panelTayBai may still be
// null.
void HongKongPokerController::HideChoicePanel() {
    FindHongKongParts();
    table::parts::Show(panelTayBai, false);
}

void HongKongPokerController::EventStandUp(const linklib::EventData& event) {
    GamePokerController::EventStandUp(event);
    // TryGetInt gives an optional, and an empty one never equals a number, so a message without a
    // readable id leaves the panel alone.
    if (event.parameters.TryGetInt(1) == InfoMain::Uid) HideChoicePanel();
}

// Extends the base reset with what this table adds: the seats' cards and hand effects, the result
// display and the choice panel. EventStartGame calls it before filling the seats.
void HongKongPokerController::ResetGame() {
    GamePokerController::ResetGame();
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<HongKongPlayer*>(base);
        if (!seat) continue;
        seat->ResetAll();
        seat->ActiveEffectHandRank(0);
    }
    ActiveKQ(false);
    HideChoicePanel();
}

// Checked every frame, so dragging below the floor snaps back: 0.02 becomes 0.05, while 0.05 and
// above stay. The limit applies while the own player is in the hand and `clicked` is set.
void HongKongPokerController::Update() {
    GamePokerController::Update();
    // The open slider never rests below its smallest position.
    if (InfoMain::trangThaiNguoiChoi == State::DangChoi && clicked && BetSlider &&
        std::abs(BetSlider->Value()) < kSliderFloor)
        BetSlider->SetValue(kSliderFloor);
}

}  // namespace poker
