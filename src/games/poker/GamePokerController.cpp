/*
 * Runs the table side of a poker game: it finds the scene parts, lays out the seats, and rebuilds
 * a running hand from the join answer. PokerFrame supplies what differs between games, such as
 * parameter keys, labels and layouts. On a join the base class seats the players first, then
 * InitPositions and ResetGame prepare an empty table, and after that the hand's values are read
 * and drawn seat by seat. Chips, pot plates and board cards are kept in lists that ClearTable
 * empties between hands and DestroyOwnObjects at the end. Disabling the controller destroys it, so
 * it serves a single visit.
 */
#include "games/poker/GamePokerController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/app/InfoMain.h"
#include "core/app/ResourceLoad.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "games/poker/PokerParams.h"
#include "games/poker/PokerPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace poker {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;
using params::At;
using params::IntArray;
using params::LongArray;

namespace {

void Hide(engine::Node* node) {
    Show(node, false);
}

}  // namespace

const PokerFrame& PokerFrameData() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Action 4 is marked as not localized and shows its text literally; the other
    // three are localization keys.
    static const PokerFrame frame = [] {
        PokerFrame f;
        f.actionLabels = {{1, {"XEMBAI"}}, {2, {"THEOCUOC"}}, {3, {"TANGCUOC"}}, {4, {"AllIn", false}}};
        return f;
    }();
    return frame;
}

GamePokerController::GamePokerController(const PokerFrame& frame) : frame_(frame) {
    GameId = frame_.game;
}

PokerPlayer* GamePokerController::Seat(size_t client) const {
    const auto seats = Seats();
    // Gives null both for an index past the last seat and for a seat that is not a PokerPlayer, so
    // callers have one test to make.
    return client < seats.size() ? dynamic_cast<PokerPlayer*>(seats[client]) : nullptr;
}

PokerPlayer* GamePokerController::PokerSeatOf(int32_t uid) const {
    return dynamic_cast<PokerPlayer*>(FindPlayerById(uid));
}

double GamePokerController::Now() const {
    // Without an engine the time is 0, so code that stores or compares times still runs.
    auto* e = engine();
    return e ? e->clock().Time() : 0;
}

// ---- lifecycle

void GamePokerController::Awake() {
    GameId = frame_.game;
    BaseTable::Awake();
    FindPokerParts();
}

void GamePokerController::FindPokerParts() {
    // Awake, OnEnable and the join answer all call this, because each may need the parts. The flag
    // makes the search and the binding of the buttons happen once.
    if (partsFound_) return;
    partsFound_ = true;
    const engine::Node& n = node();
    btnCall = n.FindDeep("btnCall");
    btnFold = n.FindDeep("btnFold");
    btnCheck = n.FindDeep("btnCheck");
    btnRaise = n.FindDeep("btnRaise");
    btnAllIn = n.FindDeep("btnAllIn");
    btnOkCuoc = n.FindDeep("btnOkCuoc");
    btnShowBai = n.FindDeep("btnShowBai");
    togAutoXem = table::parts::Find<ui::Toggle>(n, "togAutoXem");
    togAutoTheo = table::parts::Find<ui::Toggle>(n, "togAutoTheo");
    togAutoBo = table::parts::Find<ui::Toggle>(n, "togAutoBo");
    lblBetValue = table::parts::Find<ui::Label>(n, "lblBetValue");
    BetSlider = table::parts::Find<ui::Slider>(n, "BetSlider");
    sptDealer = n.FindDeep("sptDealer");
    lblMoneyTheoCuoc = table::parts::Find<ui::Label>(n, "lblMoneyTheoCuoc");
    nenWin = n.FindDeep("nenWin");
    thongbaowin = table::parts::Find<ui::Label>(n, "thongbaowin");
    sptKQ = n.FindDeep("sptKQ");
    lblKQ = table::parts::Find<ui::Label>(n, "lblKQ");
    // The label is placed one depth above its plate, so the plate does not cover the text.
    if (sptKQ) sptKQ->depth = kHandNameDepth;
    if (lblKQ) lblKQ->node().depth = kHandNameDepth + 1;
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    goAuto = n.FindDeep("goAuto");
    dongHoDemNguoc = n.FindDeep("dongHoDemNguoc");
    // The templates ride inactive under the table, so that every copy is the table's own.
    pot = n.FindDeep("PotTemplate");
    chipTemplate = n.FindDeep("ChipTemplate");
    bainhogo = n.FindDeep("BaiNhoTemplate");
    // Missing templates are reported once here and do not stop the rest of the table from being
    // set up.
    if (!pot || !chipTemplate) engine::log::Warn("poker: the table has no pot plate or chip template");
    BindPokerButtons();
}

void GamePokerController::Start() {
    if (BetSlider) BetSlider->SetSteps(kSliderSteps);
}

void GamePokerController::OnEnable() {
    FindPokerParts();
    Show(goAuto, true);
    ActiveSprD(false);
    HideActionButtons();
    Hide(btnShowBai);
    ActiveAutoToggles(false);
    Hide(nenWin);
    Hide(sptKQ);
    Show(ListChipCuoc, true);
    // The figure and the remembered position are set together, since vecposDealer is where the
    // next move starts.
    if (sptDealer) sptDealer->localPosition = kDealerRest;
    vecposDealer = kDealerRest;
    BaseTable::OnEnable();  // DaVaoBan: ready for the table's events
}

void GamePokerController::OnDisable() {
    // Destroying the node at the end of this method could bring control back here; the flag keeps
    // the teardown to one run.
    if (destroying_) return;
    destroying_ = true;
    // A new controller is made for each visit: nothing this one started may call back into it.
    StopAllRoutines();
    CancelInvoke();
    // The handles are emptied after the routines are stopped, so they do not refer to routines
    // that no longer run.
    hieuungchiabai = hieuungchuyenturn = hieuungearlywin = {};
    DestroyOwnObjects();
    node().Destroy();
    engine::Resources::UnloadUnused();
}

void GamePokerController::DestroyOwnObjects() {
    for (auto& chips : listChipsNC) DestroyChips(chips);
    for (auto& chips : listChipsPot) DestroyChips(chips);
    for (auto& plate : listpot)
        if (engine::Node* n = plate.Get()) DestroyChip(*n);
    listpot.clear();
    // The cards are not destroyed here. Their tweens and routines are stopped, so that none of
    // them acts on a card during the teardown, and then the lists let go of them.
    for (table::CardScript* card : BoardCardItems) {
        if (auto* e = engine()) e->tweens().KillTweensOf(card->node());
        card->StopAllRoutines();
    }
    BoardCardItems.clear();
    boardCards.clear();
    // Seats are the table's children: their tweens and timers go with them, but stop them now.
    for (table::BasePlayer* seat : DSNguoiChoi) {
        seat->StopAllRoutines();
        seat->CancelInvoke();
        if (auto* e = engine()) e->tweens().KillTweensOf(seat->node());
    }
}

void GamePokerController::Update() {
    // The slider is followed while the player is in a hand and clicked is set.
    if (InfoMain::trangThaiNguoiChoi == State::DangChoi && clicked) UpdateSlider();
    // Ends the result display that ShowWin started, once more than kResultSeconds have passed. The
    // flag is cleared first, so the reset runs once per result and not on each following frame.
    if (showwin && Now() > startTime + kResultSeconds) {
        showwin = false;
        ResetGame();
        Hide(nenWin);
        if (thongbaowin) thongbaowin->SetText("");
        Hide(btnShowBai);
    }
}

// ---- layout

void GamePokerController::InitPositions() {
    // A frame may have no layout function, or none for this table size. The position values then
    // stay as they are and are still applied to the seats below.
    if (const PokerLayout* layout = frame_.layoutFor ? frame_.layoutFor(MaxPlayer) : nullptr) {
        // Anchors beyond the layout's own count are zeroed, so none is left from a table of
        // another size. The copy is limited to kAnchors, which keeps a longer layout from writing
        // past the array.
        localPos.fill({0, 0, 0});
        std::copy_n(layout->localPos.begin(), std::min(layout->localPos.size(), kAnchors), localPos.begin());
        vitrivatpham = layout->vitrivatpham;
        indexpanelchat = layout->indexpanelchat;
        betPanelPos = layout->betPanelPos;
        canlebet = layout->canlebet;
        chipPos = layout->chipPos;
        cardpos = layout->cardpos;
        vtshowbai = layout->vtshowbai;
        card_fold_pos = layout->card_fold_pos;
        potPos = layout->potPos;
        dearlerpos = layout->dearlerpos;
        vitribaidautien = layout->vitribaidautien;
    }
    const auto seats = Seats();
    for (size_t i = 0; i < seats.size(); ++i) {
        auto* seat = dynamic_cast<PokerPlayer*>(seats[i]);
        if (!seat) continue;
        // A seat needs an entry in each of these lists. One short list is enough to skip the seat
        // with a warning, and the remaining seats are still placed.
        if (i >= kAnchors || i >= betPanelPos.size() || i >= canlebet.size() || i >= cardpos.size() ||
            i >= card_fold_pos.size() || i >= vtshowbai.size() || i >= vitrivatpham.size() ||
            i >= indexpanelchat.size() || i >= vitribaidautien.size()) {
            engine::log::Warn("poker: no layout for client seat {} of {}", i, MaxPlayer);
            continue;
        }
        // Side 1 opens the bet panel's label to the right of the seat, anything else to the left.
        seat->SetPos(localPos[i], betPanelPos[i], canlebet[i] ? 0 : 1, cardpos[i], card_fold_pos[i],
                     vtshowbai[i], vitrivatpham[i], indexpanelchat[i], vitribaidautien[i]);
    }
    // Starts from the table's bet; the join answer may replace it afterwards with its own value.
    PokerBoardBet = Bet;
    // One empty chip pile per seat. The lower bound matters because a negative MaxPlayer cast to
    // size_t would ask for a huge list.
    listChipsNC.assign(static_cast<size_t>(std::max(MaxPlayer, 0)), {});
    listChipsPot.assign(static_cast<size_t>(std::max(MaxPlayer, 0)), {});
    listpot.clear();
    ClearTable();
}

void GamePokerController::CreateBoardCardItems() {
    // The old cards are destroyed and the list emptied right after, so BoardCardItems holds no
    // pointers to them while the new cards are made.
    if (ListCardsArea) core::Tool::DestroyAllChild(*ListCardsArea);
    BoardCardItems.clear();
    // The card template is loaded on demand if nothing has loaded it yet.
    if (!core::ResourceLoad::CardItem) core::ResourceLoad::ThietLapResources();
    const engine::Node* templ = core::ResourceLoad::CardItem.get();
    if (!ListCardsArea || !templ) {
        engine::log::Warn("poker: no card area or card template; the board shows no cards");
        return;
    }
    for (size_t i = 0; i < kBoardCards; ++i) {
        // Cards stand in one line, each a step further right: card 0 at kFirstBoardCardX, card 2
        // two steps beyond it.
        const engine::Vec3 at{kFirstBoardCardX + kBoardCardStep * static_cast<float>(i), kBoardCardY, 0};
        engine::Node* copy = core::Tool::Clone(*templ, *ListCardsArea, engine::Vec3::One(), at);
        auto* card = copy ? copy->GetComponent<table::CardScript>() : nullptr;
        if (!card) {
            // A copy without a CardScript is of no use and is removed before giving up, so no
            // stray node stays in the card area.
            if (copy) copy->Destroy();
            engine::log::Error("poker: the card template carries no card");
            return;
        }
        // The reset comes first, so the depth, position and scale set below are the ones that
        // remain. The card stays hidden until board cards are shown.
        card->ResetAll();
        card->ThietLapDepth(4);
        copy->SetActive(false);
        copy->localPosition = at;
        copy->localScale = {kBoardCardScale, kBoardCardScale, 1};
        card->currentScale = copy->localScale;
        BoardCardItems.push_back(card);
    }
}

// ---- reset

void GamePokerController::ResetGame() {
    // Here -1 stands for no player. The join answer must therefore read these ids after the reset,
    // not before it.
    mDealerId = mBigBlind = mSmallBlind = nextId = -1;
    ClearTable();
    if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<PokerPlayer*>(base);
        if (!seat) continue;
        seat->ResetSumBet();
        seat->ResetBetRound();
        seat->Active_PanelBet(false);
        // The white display name replaces a blind or action label left from the hand. Empty seats,
        // with Uid -1 or no name, are skipped.
        if (!seat->TenHienThi.empty() && seat->Uid != -1) seat->SetNameWhite(seat->TenHienThi);
        Hide(seat->sprBoBai);
        seat->ActiveEffect(false);
        seat->HideBackCards();
        seat->ClearCards();
    }
    Hide(nenWin);
    if (thongbaowin) thongbaowin->SetText("");
    Hide(sptKQ);
}

// Removes what a hand puts on the table: board cards, seat and pot chips, pot plates and the
// record of paid pots. The seats themselves are cleared by ResetGame.
void GamePokerController::ClearTable() {
    HideBoardCards();
    for (auto& chips : listChipsNC) DestroyChips(chips);
    for (auto& chips : listChipsPot) DestroyChips(chips);
    // A plate may already be gone, so its reference is resolved and tested before the node is
    // destroyed.
    for (auto& plate : listpot)
        if (engine::Node* n = plate.Get()) n->Destroy();
    listpot.clear();
    potPaid.clear();
    if (ListChipCuoc) core::Tool::DestroyAllChild(*ListChipCuoc);
}

void GamePokerController::HideBoardCards() {
    if (BoardCardItems.empty()) return;
    // The board cards are hidden and not destroyed, so the next hand can use the same objects.
    for (table::CardScript* card : BoardCardItems) card->node().SetActive(false);
    boardCards.clear();
}

// ---- the dealer figure

void GamePokerController::MoveSprD(engine::Vec3 from, engine::Vec3 to) {
    // Both positions are taken by value, which this line relies on: the join code passes
    // vecposDealer itself as the start. The target is stored even when there is no figure to move.
    vecposDealer = to;
    if (!sptDealer) return;
    sptDealer->SetActive(true);
    sptDealer->localPosition = from;
    // No tween can run without an engine, so the figure is put on its target directly.
    if (!engine()) {
        sptDealer->localPosition = to;
        return;
    }
    engine::Tween::MoveLocal(*sptDealer, to, kDealerSeconds).From(from).Exclusive();
}

void GamePokerController::ActiveSprD(bool on) {
    Show(sptDealer, on);
}

void GamePokerController::DealerNgoiIm() {
    if (table::BackGroundBoard* board = Background()) board->DealerNgoiIm();
}

void GamePokerController::ShowWin(bool flag) {
    // The start time is taken on each call, so showing a new result restarts the full display time
    // that Update measures.
    showwin = flag;
    startTime = Now();
}

// ---- the join answer

void GamePokerController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    FindPokerParts();
    const Params& p = response.parameters;
    const PokerJoinKeys& k = frame_.keys;
    // The base drops an answer without these; the game then changes nothing either.
    const bool usable = p.TryGetInt(6).has_value() && p.TryGetLong(7).has_value() &&
                        p.TryGet<std::vector<int32_t>>(k.ids).has_value() && p.Has(5);

    // 1. the table as a hand starts
    if (usable) {
        // These parts are cleared before the base class seats anybody, so nothing from an earlier
        // hand shows during the seating. An unusable answer skips this and leaves the screen
        // unchanged.
        Hide(dongHoDemNguoc);
        if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
        ListPotLuu.clear();
        ActiveSprD(false);
        HideActionButtons();
        Hide(btnShowBai);
        ActiveAutoToggles(false);
        Hide(nenWin);
        Hide(sptKQ);
        Show(ListChipCuoc, true);
    }
    // 2. everybody seated
    BaseTable::OnJoinTableResponse(response);
    if (!usable) return;

    // 3. the layout of this table's size
    InitPositions();
    // The table is emptied completely before the keys of the hand are read. ResetGame clears the
    // blind and dealer ids and the seats' cards, so running it later would wipe out what is
    // restored below.
    cardbancu.fill(-1);
    boardCards.clear();
    CreateBoardCardItems();
    ResetGame();

    // 4. the keys of a hand
    const std::vector<int32_t> ids = *p.TryGet<std::vector<int32_t>>(k.ids);
    // Overrides the value InitPositions has just set, and falls back to the table's bet when the
    // key is absent.
    PokerBoardBet = p.Has(k.tableBet) ? p.GetLong(k.tableBet, Bet) : Bet;

    // 5. and 6. the background and the empty seats
    const bool seated = Seated(InfoMain::trangThaiNguoiChoi);
    table::BackGroundBoard* board = Background();
    if (board) board->ShowReadyStart(false, false);
    // A seated player gets the invitation on an empty seat. The same flag then decides between the
    // spectator sign and the stand-up button.
    if (seated) {
        InviteIntoFirstEmptySeat();
    }
    if (board) {
        board->ShowDangXem(!seated);
        board->ShowDungLen(seated);
        board->UpdatePosInfoBoard(seated);
    }

    // 7. a hand in play
    if (Status != table::TrangThaiBanChoi::DangChoi) return;
    std::array<int32_t, kBoardCards> onBoard;
    // Unfilled places stay -1. If three cards arrive, entries 0 to 2 hold them and the rest are
    // -1, so entry 0 alone tells whether any board card is out.
    onBoard.fill(-1);
    if (auto cards = IntArray(p, k.boardCards)) {
        for (size_t i = 0; i < kBoardCards; ++i) onBoard[i] = At<int32_t>(*cards, i, -1);
        cardbancu = onBoard;
        ShowBoardCards({onBoard.begin(), onBoard.end()});
    }
    // Without board cards the hand is before the flop: a seated blind still shows its blind.
    const bool beforeFlop = onBoard[0] == -1;
    mDealerId = p.GetInt(k.dealer, -1);
    mBigBlind = p.GetInt(k.bigBlind, -1);
    mSmallBlind = p.GetInt(k.smallBlind, -1);
    const int64_t toCall = p.GetLong(k.toCall, 0);
    // Passes the short display text and the exact amount together, so the value does not have to
    // be read back from the text.
    SetTienTheoCuoc(core::ToolFormat::Format_MoneyKMB(toCall), toCall);
    const int32_t turnLength = p.GetInt(k.turnLength, 0);
    const int32_t timeLeft = p.GetInt(k.timeLeft, -1);
    const int32_t turnId = p.GetInt(k.turnId, -1);
    // A missing time gives -1, which means that no turn is running. The turn also needs a poker
    // seat for its player; missing allowed actions become an empty list.
    if (timeLeft != -1 && PokerSeatOf(turnId))
        StartTurn(turnId, IntArray(p, k.allowed).value_or(std::vector<int32_t>{}));
    // Hands are opened when every card in the list is known. A single -1 means that some are still
    // hidden, and then none are shown this way.
    if (auto all = IntArray(p, k.allCards); all && std::find(all->begin(), all->end(), -1) == all->end())
        ShowPlayersCards(ids, *all);
    // The player's own cards are set if the first one is known and the player is among the ids of
    // this answer; a spectator gets none.
    if (auto own = IntArray(p, k.ownCards); own && !own->empty() && own->front() != -1 &&
                                            std::find(ids.begin(), ids.end(), InfoMain::Uid) != ids.end())
        if (PokerPlayer* mine = PokerSeatOf(InfoMain::Uid)) mine->SetCards(*own, 1);
    if (auto pots = LongArray(p, k.pots)) UpdatePots(*pots);

    const std::vector<int64_t> roundBets = LongArray(p, k.roundBets).value_or(std::vector<int64_t>{});
    const std::vector<int32_t> actions = IntArray(p, k.actions).value_or(std::vector<int32_t>{});
    // Both lists run parallel to ids. A short one is logged, and At supplies a default for the
    // missing entries instead of reading past the end.
    if (roundBets.size() < ids.size() || actions.size() < ids.size())
        engine::log::Warn("poker: {} round bets and {} actions for {} players; the others show none",
                          roundBets.size(), actions.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        PokerPlayer* seat = PokerSeatOf(ids[i]);
        if (!seat) continue;
        // A negative seat index becomes a very large number here and fails the size test before
        // the dealer figure is moved.
        const auto client = static_cast<size_t>(seat->ViTriClient);
        const bool mine = ids[i] == InfoMain::Uid;
        // Each seat first drops its turn and owner marks. The seat on turn gets its timer back at
        // the end of its own pass, so this has to come before that.
        seat->EndTurn();
        seat->SetOwner(false);
        if (ids[i] == mDealerId && client < dearlerpos.size()) MoveSprD(vecposDealer, dearlerpos[client]);
        if (seat->trangThaiNguoiChoi == State::DangChoi) {
            // The blinds follow from the board bet: with a bet of 100 the small blind shows 100
            // and the big blind 200.
            const std::pair<int32_t, std::pair<int64_t, const std::string*>> blinds[] = {
                {mBigBlind, {2 * PokerBoardBet, &frame_.bigBlindLabel}},
                {mSmallBlind, {PokerBoardBet, &frame_.smallBlindLabel}}};
            for (const auto& [blindId, blind] : blinds) {
                // Drawn before the action below, so a blind that has already acted ends up with
                // its action label and round bet instead.
                if (ids[i] != blindId || !beforeFlop) continue;
                SetSeatChips(client, blind.first);
                seat->SetNameYellow(*blind.second);
                seat->SetBetRound(blind.first);
                seat->ActivePanelBet(true);
                seat->SetBetPanel(blind.first);
            }
            // Other players in the hand show two card backs; the player's own seat keeps the cards
            // set above.
            if (!mine) seat->Active2BackCards(true);
            const int32_t action = At<int32_t>(actions, i, -1);
            if (auto label = frame_.actionLabels.find(action); label != frame_.actionLabels.end()) {
                seat->SetNameYellow(label->second.localized ? ui::Localization::Get(label->second.text)
                                                            : label->second.text);
                const int64_t bet = At<int64_t>(roundBets, i, 0);
                // An action without money, such as a check with a round bet of 0, hides the bet
                // panel. This also removes the panel a blind may have opened just before.
                if (bet <= 0) {
                    seat->Active_PanelBet(false);
                    seat->ActivePanelBet(false);
                } else {
                    SetSeatChips(client, bet);
                    seat->SetBetRound(bet);
                    seat->SetBetPanel(bet);
                    seat->ActivePanelBet(true);
                    seat->Active_PanelBet(true);
                }
                if (!mine) seat->Active2BackCards(true);
            } else if (action == frame_.foldAction) {
                core::SoundController::PlaySound("BoLuot");
                seat->SetNameWhite(seat->TenHienThi);
                Show(seat->sprBoBai, true);
                seat->Active_PanelBet(false);
                seat->HideBackCards();
                // After a fold the other seats lose their cards, while the player's own cards stay
                // in view.
                if (!mine) seat->ClearCards();
                // The status changes last. From here on the seat no longer counts as playing, so
                // FreeSeat will not fold it a second time if the player leaves.
                seat->SetStatusPlayer(State::NgoiCho);
            }
        }
        // A turn that is not running has no time to show.
        if (ids[i] == turnId && timeLeft >= 0) {
            // Gets the full turn length and the time left, so the timer resumes partway: with a
            // length of 20 and 5 left, 15 have already passed.
            seat->PlayTimer(turnLength, timeLeft);
            // The seat on turn shows its plain name, which replaces a blind or action label set
            // earlier in this pass.
            seat->SetNameWhite(seat->TenHienThi);
        }
    }
}

// ---- players joining, leaving, standing up

void GamePokerController::EventJoinTable(const linklib::EventData& event) {
    BaseTable::EventJoinTable(event);
}

// Frees a seat for both leaving and standing up. The chips are collected first, while the seat
// still holds its place, and then the hand, the timer and the status are cleared.
void GamePokerController::FreeSeat(PokerPlayer& seat, double chipStep, bool fold) {
    const auto client = static_cast<size_t>(seat.ViTriClient);
    if (client < listChipsNC.size()) CollectSeatChips(listChipsNC[client], chipStep);
    // Folding applies to a player who is still in the hand; one who has folded or is waiting is
    // simply cleared.
    if (fold && seat.trangThaiNguoiChoi == State::DangChoi) seat.Fold();
    seat.ClearCards();
    seat.StopFillTimer();
    seat.ResetAll();
    // Copied before the status changes, so the erase below does not depend on what that change
    // leaves in the seat.
    const int32_t uid = seat.Uid;
    seat.SetStatusPlayer(GetFreeSeatStatus());
    std::erase(ListPlayerIds, uid);
}

void GamePokerController::HideNewHandLabelWhenAlone() {
    // The label stays while at least two players remain; with one or none it is hidden.
    if (ListPlayerIds.size() > 1) return;
    if (table::BackGroundBoard* board = Background(); board && board->lblthongbaovanmoi)
        board->lblthongbaovanmoi->node().SetActive(false);
}

void GamePokerController::EventExitTable(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return BaseTable::EventExitTable(event);                   // logs and drops it
    if (*uid == InfoMain::Uid) return BaseTable::EventExitTable(event);  // closes and hides the table
    // Reached for other players alone, since a missing id and the player's own exit have gone to
    // the base class. An id without a poker seat changes nothing.
    PokerPlayer* seat = PokerSeatOf(*uid);
    if (!seat) return;
    // Leaving folds a running hand, whereas standing up passes false and clears the seat without
    // that step. Each uses its own chip step from the frame.
    FreeSeat(*seat, frame_.exitChipStep, true);
    HideNewHandLabelWhenAlone();
}

void GamePokerController::EventStandUp(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) {
        engine::log::Warn("poker: EventStandUp not handled: key 1 is not a player id");
        return;
    }
    PokerPlayer* seat = PokerSeatOf(*uid);
    if (!seat) return;
    FreeSeat(*seat, frame_.standUpChipStep, false);
    HideNewHandLabelWhenAlone();
    // The rest turns this client into a spectator, so it is skipped when somebody else stands up.
    if (*uid != InfoMain::Uid) return;
    HideActionButtons();
    ActiveAutoToggles(false);
    Hide(sptKQ);
    // Seats with Uid -1 are switched to the spectator's status; occupied seats keep theirs.
    for (table::BasePlayer* other : Seats())
        if (other->Uid == -1) other->SetStatusPlayer(State::DungXem);
    // Update tests this status, so the bet slider is no longer followed once the player is
    // watching.
    InfoMain::trangThaiNguoiChoi = State::DungXem;
    InfoMain::DaTungNgoi = true;
    if (table::BackGroundBoard* board = Background()) {
        board->ShowDangXem(true);
        board->ShowDungLen(false);
        board->UpdatePosInfoBoard(false);
        // If btnHuyDKThoat is showing, it gives way to btnThoatNgay, so the two are not left on
        // screen together. Otherwise neither button is touched.
        if (board->btnHuyDKThoat && board->btnHuyDKThoat->ActiveSelf()) {
            board->btnHuyDKThoat->SetActive(false);
            Show(board->btnThoatNgay, true);
        }
    }
}

}  // namespace poker
