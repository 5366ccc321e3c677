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

namespace {

constexpr float kBoardCardY = 40;
constexpr float kBoardCardStep = 80;
constexpr float kFirstBoardCardX = -160;
constexpr engine::Vec3 kBoardDealFrom{0, 210, 0};
constexpr float kPotPlateBelow = 20;
constexpr float kPotPlatePadX = 20, kPotPlatePadY = 7;

// A small-integer array as the server may send it: an integer array or a byte string.
std::optional<std::vector<int32_t>> IntArray(const Params& p, uint8_t key) {
    if (auto ints = p.TryGet<std::vector<int32_t>>(key)) return ints;
    if (auto bytes = p.TryGet<linklib::Bytes>(key)) return std::vector<int32_t>(bytes->begin(), bytes->end());
    if (p.Has(key)) engine::log::Warn("poker: key {} is not an integer array; ignored", key);
    return std::nullopt;
}

std::optional<std::vector<int64_t>> LongArray(const Params& p, uint8_t key) {
    if (auto longs = p.TryGet<std::vector<int64_t>>(key)) return longs;
    if (p.Has(key)) engine::log::Warn("poker: key {} is not an array of amounts; ignored", key);
    return std::nullopt;
}

template <class T>
T At(const std::vector<T>& values, size_t i, T fallback) {
    return i < values.size() ? values[i] : fallback;
}

void Hide(engine::Node* node) {
    Show(node, false);
}

void DestroyAll(table::ChipStack& chips) {
    for (auto& chip : chips)
        if (engine::Node* n = chip.Get()) GamePokerController::DestroyChip(*n);
    chips.clear();
}

}  // namespace

const PokerFrame& PokerFrameData() {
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
    return client < seats.size() ? dynamic_cast<PokerPlayer*>(seats[client]) : nullptr;
}

PokerPlayer* GamePokerController::PokerSeatOf(int32_t uid) const {
    return dynamic_cast<PokerPlayer*>(FindPlayerById(uid));
}

double GamePokerController::Now() const {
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
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    goAuto = n.FindDeep("goAuto");
    dongHoDemNguoc = n.FindDeep("dongHoDemNguoc");
    // The templates ride inactive under the table, so that every copy is the table's own.
    pot = n.FindDeep("PotTemplate");
    chipTemplate = n.FindDeep("ChipTemplate");
    bainhogo = n.FindDeep("BaiNhoTemplate");
    if (!pot || !chipTemplate) engine::log::Warn("poker: the table has no pot plate or chip template");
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
    if (sptDealer) sptDealer->localPosition = kDealerRest;
    vecposDealer = kDealerRest;
    BaseTable::OnEnable();  // DaVaoBan: ready for the table's events
}

void GamePokerController::OnDisable() {
    if (destroying_) return;
    destroying_ = true;
    // A new controller is made for each visit: nothing this one started may call back into it.
    StopAllRoutines();
    CancelInvoke();
    hieuungchiabai = hieuungchuyenturn = hieuungearlywin = {};
    DestroyOwnObjects();
    node().Destroy();
    engine::Resources::UnloadUnused();
}

void GamePokerController::DestroyOwnObjects() {
    for (auto& chips : listChipsNC) DestroyAll(chips);
    for (auto& chips : listChipsPot) DestroyAll(chips);
    for (auto& plate : listpot)
        if (engine::Node* n = plate.Get()) DestroyChip(*n);
    listpot.clear();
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
    if (const PokerLayout* layout = frame_.layoutFor ? frame_.layoutFor(MaxPlayer) : nullptr) {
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
    PokerBoardBet = Bet;
    listChipsNC.assign(static_cast<size_t>(std::max(MaxPlayer, 0)), {});
    listChipsPot.assign(static_cast<size_t>(std::max(MaxPlayer, 0)), {});
    listpot.clear();
    ClearTable();
}

void GamePokerController::CreateBoardCardItems() {
    if (ListCardsArea) core::Tool::DestroyAllChild(*ListCardsArea);
    BoardCardItems.clear();
    if (!core::ResourceLoad::CardItem) core::ResourceLoad::ThietLapResources();
    const engine::Node* templ = core::ResourceLoad::CardItem.get();
    if (!ListCardsArea || !templ) {
        engine::log::Warn("poker: no card area or card template; the board shows no cards");
        return;
    }
    for (size_t i = 0; i < kBoardCards; ++i) {
        const engine::Vec3 at{kFirstBoardCardX + kBoardCardStep * static_cast<float>(i), kBoardCardY, 0};
        engine::Node* copy = core::Tool::Clone(*templ, *ListCardsArea, engine::Vec3::One(), at);
        auto* card = copy ? copy->GetComponent<table::CardScript>() : nullptr;
        if (!card) {
            if (copy) copy->Destroy();
            engine::log::Error("poker: the card template carries no card");
            return;
        }
        card->ResetAll();
        card->ThietLapDepth(4);
        copy->SetActive(false);
        copy->localPosition = at;
        BoardCardItems.push_back(card);
    }
}

// ---- reset

void GamePokerController::ResetGame() {
    mDealerId = mBigBlind = mSmallBlind = nextId = -1;
    ClearTable();
    if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<PokerPlayer*>(base);
        if (!seat) continue;
        seat->ResetSumBet();
        seat->ResetBetRound();
        seat->Active_PanelBet(false);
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

void GamePokerController::ClearTable() {
    HideBoardCards();
    for (auto& chips : listChipsNC) DestroyAll(chips);
    for (auto& chips : listChipsPot) DestroyAll(chips);
    for (auto& plate : listpot)
        if (engine::Node* n = plate.Get()) n->Destroy();
    listpot.clear();
    if (ListChipCuoc) core::Tool::DestroyAllChild(*ListChipCuoc);
}

void GamePokerController::HideBoardCards() {
    if (BoardCardItems.empty()) return;
    for (table::CardScript* card : BoardCardItems) card->node().SetActive(false);
    boardCards.clear();
}

void GamePokerController::DestroyChip(engine::Node& chip) {
    if (auto* e = chip.engine()) e->tweens().KillTweensOf(chip);
    chip.Destroy();
}

// ---- the dealer figure

void GamePokerController::MoveSprD(engine::Vec3 from, engine::Vec3 to) {
    vecposDealer = to;
    if (!sptDealer) return;
    sptDealer->SetActive(true);
    sptDealer->localPosition = from;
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
    showwin = flag;
    startTime = Now();
}

// ---- turns and buttons

void GamePokerController::StartTurn(int32_t uid, const std::vector<int32_t>& allowed) {
    PokerPlayer* seat = PokerSeatOf(uid);
    if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) return;
    HideActionButtons();
    if (uid == InfoMain::Uid)
        ShowMyActions(allowed);
    else if (PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
             mine && mine->trangThaiNguoiChoi == State::DangChoi)
        ActiveAutoToggles(true);
}

void GamePokerController::ShowMyActions(const std::vector<int32_t>& allowed) {
    Show(btnFold, true);
    Hide(btnShowBai);
    for (int32_t action : allowed) {
        if (action == 1) Show(btnCheck, true);
        if (action == 2) Show(btnCall, true);
        if (action == 3) Show(btnRaise, true);
    }
    ActiveAutoToggles(false);
}

void GamePokerController::HideActionButtons() {
    for (engine::Node* button : {btnFold, btnCall, btnCheck, btnRaise, btnAllIn, btnOkCuoc}) Hide(button);
    if (BetSlider) BetSlider->node().SetActive(false);
    clicked = false;
}

void GamePokerController::ActiveAutoToggles(bool on) {
    for (ui::Toggle* toggle : {togAutoXem, togAutoTheo, togAutoBo}) {
        if (!toggle) continue;
        if (!on) toggle->Set(false);
        toggle->node().SetActive(on);
    }
}

void GamePokerController::SetTienTheoCuoc(const std::string& text, int64_t amount) {
    if (lblMoneyTheoCuoc) lblMoneyTheoCuoc->SetText(text);
    tientheocuoc = amount;
}

void GamePokerController::ShowKQ(const std::string& handName) {
    Show(sptKQ, true);
    if (lblKQ) lblKQ->SetText(handName);
}

// ---- board cards

void GamePokerController::ShowBoardCards(const std::vector<int32_t>& cards) {
    timedelayhiennut = 0;
    if (cards.empty()) return;
    boardCards.clear();
    for (table::CardScript* card : BoardCardItems) card->node().SetActive(false);
    core::SoundController::PlaySound("ChiaBai");
    float a = 0.2f, b = 0, c = 0;
    float x = kFirstBoardCardX;
    for (size_t i = 0; i < cards.size() && i < kBoardCards; ++i, x += kBoardCardStep) {
        if (cards[i] == -1) continue;
        core::Class_LaBai record(GameId, cards[i], static_cast<int>(i));
        if (i < BoardCardItems.size()) {
            table::CardScript* view = BoardCardItems[i];
            view->node().SetActive(true);
            const engine::Vec3 at{x, kBoardCardY, 0};
            if (cards[i] == cardbancu[i]) {
                view->node().localPosition = at;
                view->SetCard(record.SpriteName(), true, nullptr, view->node().WorldPosition());
            } else {
                view->node().localPosition = kBoardDealFrom;
                view->DichuyenLaBai(kBoardDealFrom, at, 0.2f, nullptr, false, c);
                view->node().localScale = {0.4f, 0.4f, 1};
                view->PhongTo(0.05f, engine::Vec3::One(), a);
                view->SetCard(record.SpriteName(), false, nullptr, view->node().WorldPosition());
                view->OpenCard(0.3f, b);
                Invoke("DealerNgoiIm", a, [this] { DealerNgoiIm(); });
                timedelayhiennut += 0.6f;
                a += 0.15f;
                b += 0.55f;
                c += 0.15f;
            }
        }
        boardCards.push_back(record);
    }
    for (size_t i = 0; i < kBoardCards; ++i) cardbancu[i] = At<int32_t>(cards, i, -1);
}

// ---- chips and pots

void GamePokerController::SetSeatChips(size_t seat, int64_t amount) {
    if (!ListChipCuoc || !chipTemplate || seat >= listChipsNC.size() || seat >= chipPos.size() ||
        seat >= kAnchors)
        return;
    table::BuildChipStack({*ListChipCuoc, *chipTemplate}, listChipsNC[seat], amount, localPos[seat],
                          chipPos[seat]);
}

void GamePokerController::CollectSeatChips(table::ChipStack& list, double step) {
    const engine::Vec3 to = potPos.empty() ? engine::Vec3{} : potPos[0];
    size_t i = 0;
    for (auto& ref : list) {
        engine::Node* chip = ref.Get();
        if (!chip) continue;
        ++i;
        if (!engine()) {
            DestroyChip(*chip);
            continue;
        }
        engine::Tween::MoveLocal(*chip, to, step * static_cast<double>(i)).OnComplete([chip] {
            DestroyChip(*chip);
        });
    }
    list.clear();
}

void GamePokerController::SetPotChips(size_t pot, int64_t amount, engine::Vec3 from, engine::Vec3 to) {
    if (pot >= listChipsPot.size() || !ListChipCuoc || !chipTemplate) return;
    DestroyAll(listChipsPot[pot]);
    table::BuildChipStack({*ListChipCuoc, *chipTemplate}, listChipsPot[pot], amount, from, to);
}

bool GamePokerController::PotsDiffer(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
    return a != b;
}

void GamePokerController::UpdatePots(const std::vector<int64_t>& pots) {
    if (listChipsPot.empty() || !PotsDiffer(pots, ListPotLuu)) return;
    for (auto& plate : listpot)
        if (engine::Node* n = plate.Get()) n->Destroy();
    listpot.clear();
    for (size_t b = 0; b < pots.size(); ++b) {
        if (pots[b] == 0) continue;
        if (b >= potPos.size()) {
            engine::log::Warn("poker: pot {} has no place on a table of {}", b, MaxPlayer);
            continue;
        }
        SetPotChips(b, pots[b], potPos[b], potPos[b]);
        if (!pot || !ListChipCuoc) continue;
        engine::Node* plate = core::Tool::Clone(*pot, *ListChipCuoc, engine::Vec3::One(),
                                                {potPos[b].x, potPos[b].y - kPotPlateBelow, 0});
        if (!plate) continue;
        plate->SetActive(true);
        auto* label = plate->GetComponentInChildren<ui::Label>(true);
        if (label) label->SetText(core::ToolFormat::Format_MoneyKMB(pots[b]));
        if (auto* sprite = plate->GetComponentInChildren<ui::Sprite>(true); sprite && label) {
            const engine::Vec2 printed = label->PrintedSize();
            sprite->node().size = {std::floor(printed.x + kPotPlatePadX),
                                   std::floor(printed.y + kPotPlatePadY)};
        }
        listpot.emplace_back(plate);
    }
    ListPotLuu = pots;
}

void GamePokerController::ShowPlayersCards(const std::vector<int32_t>& ids,
                                           const std::vector<int32_t>& cards) {
    size_t k = 0;
    for (int32_t uid : ids) {
        PokerPlayer* seat = PokerSeatOf(uid);
        if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
        if (k + 1 >= cards.size()) {
            engine::log::Warn("poker: no card pair for player {}; the others keep theirs", uid);
            break;
        }
        if (uid != InfoMain::Uid) seat->SetCards({cards[k], cards[k + 1]}, 1);
        seat->Active_PanelBet(false);
        k += 2;
    }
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
    cardbancu.fill(-1);
    boardCards.clear();
    CreateBoardCardItems();
    ResetGame();

    // 4. the keys of a hand
    const std::vector<int32_t> ids = *p.TryGet<std::vector<int32_t>>(k.ids);
    PokerBoardBet = p.Has(k.tableBet) ? p.GetLong(k.tableBet, Bet) : Bet;

    // 5. and 6. the background and the empty seats
    const bool seated = Seated(InfoMain::trangThaiNguoiChoi);
    table::BackGroundBoard* board = Background();
    if (board) board->ShowReadyStart(false, false);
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
    SetTienTheoCuoc(core::ToolFormat::Format_MoneyKMB(toCall), toCall);
    const int32_t turnLength = p.GetInt(k.turnLength, 0);
    const int32_t timeLeft = p.GetInt(k.timeLeft, -1);
    const int32_t turnId = p.GetInt(k.turnId, -1);
    if (timeLeft != -1 && PokerSeatOf(turnId))
        StartTurn(turnId, IntArray(p, k.allowed).value_or(std::vector<int32_t>{}));
    if (auto all = IntArray(p, k.allCards); all && std::find(all->begin(), all->end(), -1) == all->end())
        ShowPlayersCards(ids, *all);
    if (auto own = IntArray(p, k.ownCards); own && !own->empty() && own->front() != -1 &&
                                            std::find(ids.begin(), ids.end(), InfoMain::Uid) != ids.end())
        if (PokerPlayer* mine = PokerSeatOf(InfoMain::Uid)) mine->SetCards(*own, 1);
    if (auto pots = LongArray(p, k.pots)) UpdatePots(*pots);

    const std::vector<int64_t> roundBets = LongArray(p, k.roundBets).value_or(std::vector<int64_t>{});
    const std::vector<int32_t> actions = IntArray(p, k.actions).value_or(std::vector<int32_t>{});
    if (roundBets.size() < ids.size() || actions.size() < ids.size())
        engine::log::Warn("poker: {} round bets and {} actions for {} players; the others show none",
                          roundBets.size(), actions.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        PokerPlayer* seat = PokerSeatOf(ids[i]);
        if (!seat) continue;
        const auto client = static_cast<size_t>(seat->ViTriClient);
        const bool mine = ids[i] == InfoMain::Uid;
        seat->EndTurn();
        seat->SetOwner(false);
        if (ids[i] == mDealerId && client < dearlerpos.size()) MoveSprD(vecposDealer, dearlerpos[client]);
        if (seat->trangThaiNguoiChoi == State::DangChoi) {
            const std::pair<int32_t, std::pair<int64_t, const std::string*>> blinds[] = {
                {mBigBlind, {2 * PokerBoardBet, &frame_.bigBlindLabel}},
                {mSmallBlind, {PokerBoardBet, &frame_.smallBlindLabel}}};
            for (const auto& [blindId, blind] : blinds) {
                if (ids[i] != blindId || !beforeFlop) continue;
                SetSeatChips(client, blind.first);
                seat->SetNameYellow(*blind.second);
                seat->SetBetRound(blind.first);
                seat->ActivePanelBet(true);
                seat->SetBetPanel(blind.first);
            }
            if (!mine) seat->Active2BackCards(true);
            const int32_t action = At<int32_t>(actions, i, -1);
            if (auto label = frame_.actionLabels.find(action); label != frame_.actionLabels.end()) {
                seat->SetNameYellow(label->second.localized ? ui::Localization::Get(label->second.text)
                                                            : label->second.text);
                const int64_t bet = At<int64_t>(roundBets, i, 0);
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
                if (!mine) seat->ClearCards();
                seat->SetStatusPlayer(State::NgoiCho);
            }
        }
        // A turn that is not running has no time to show.
        if (ids[i] == turnId && timeLeft >= 0) {
            seat->PlayTimer(turnLength, timeLeft);
            seat->SetNameWhite(seat->TenHienThi);
        }
    }
}

// ---- players joining, leaving, standing up

void GamePokerController::EventJoinTable(const linklib::EventData& event) {
    BaseTable::EventJoinTable(event);
}

void GamePokerController::FreeSeat(PokerPlayer& seat, double chipStep, bool fold) {
    const auto client = static_cast<size_t>(seat.ViTriClient);
    if (client < listChipsNC.size()) CollectSeatChips(listChipsNC[client], chipStep);
    if (fold && seat.trangThaiNguoiChoi == State::DangChoi) seat.Fold();
    seat.ClearCards();
    seat.StopFillTimer();
    seat.ResetAll();
    const int32_t uid = seat.Uid;
    seat.SetStatusPlayer(GetFreeSeatStatus());
    std::erase(ListPlayerIds, uid);
}

void GamePokerController::HideNewHandLabelWhenAlone() {
    if (ListPlayerIds.size() > 1) return;
    if (table::BackGroundBoard* board = Background(); board && board->lblthongbaovanmoi)
        board->lblthongbaovanmoi->node().SetActive(false);
}

void GamePokerController::EventExitTable(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return BaseTable::EventExitTable(event);                   // logs and drops it
    if (*uid == InfoMain::Uid) return BaseTable::EventExitTable(event);  // closes and hides the table
    PokerPlayer* seat = PokerSeatOf(*uid);
    if (!seat) return;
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
    if (*uid != InfoMain::Uid) return;
    HideActionButtons();
    ActiveAutoToggles(false);
    Hide(sptKQ);
    for (table::BasePlayer* other : Seats())
        if (other->Uid == -1) other->SetStatusPlayer(State::DungXem);
    InfoMain::trangThaiNguoiChoi = State::DungXem;
    InfoMain::DaTungNgoi = true;
    if (table::BackGroundBoard* board = Background()) {
        board->ShowDangXem(true);
        board->ShowDungLen(false);
        board->UpdatePosInfoBoard(false);
        if (board->btnHuyDKThoat && board->btnHuyDKThoat->ActiveSelf()) {
            board->btnHuyDKThoat->SetActive(false);
            Show(board->btnThoatNgay, true);
        }
    }
}

}  // namespace poker
