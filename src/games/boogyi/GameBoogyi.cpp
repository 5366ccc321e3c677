/*
 * Turns the server's answers and events for a Boogyi table into changes of seats, cards, pot,
 * panel and countdown. Handlers read their keys by number and drop a message whose required keys
 * are wrong. DealFirstStep serves both a join in mid-round, where cards appear at once, and a live
 * deal, where HieuUngChiaBai then flies them in. The end of a round and an early win run as
 * routines whose handles let a later event cut them short. ResetBanChoi stops every routine of the
 * table and its seats, so a routine may call it only as its last step.
 */
#include "games/boogyi/GameBoogyi.h"

#include <algorithm>
#include <cmath>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "games/boogyi/BoogyiPlayer.h"
#include "games/boogyi/PanelArrangeBoogyi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Texture.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/effects/EffectRandom.h"
#include "table/effects/EffectWinLose.h"
#include "table/effects/TweenMoney.h"

namespace boogyi {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;

namespace {

// Returns void, so a handler can log the reason and leave in one statement, "return Dropped(...)".
void Dropped(std::string_view handler, std::string_view why) {
    engine::log::Warn("boogyi: {} not handled: {}", handler, why);
}

// A byte array or an int array as the server may send either; nullopt when missing, null or another type.
std::optional<std::vector<int32_t>> SmallInts(const Params& p, uint8_t key) {
    if (auto ints = p.TryGet<std::vector<int32_t>>(key)) return ints;
    if (auto bytes = p.TryGet<linklib::Bytes>(key)) return std::vector<int32_t>(bytes->begin(), bytes->end());
    // An absent key gives nullopt silently; only a key that is there with neither array type
    // leaves this line in the log.
    if (p.Has(key)) engine::log::Debug("boogyi: key {} holds no array (null); taken as absent", key);
    return std::nullopt;
}

// For keys where missing and empty mean the same, no cards. Where the difference matters, as with
// the states and kinds of a deal, callers use SmallInts and keep the optional.
std::vector<int32_t> IntsOrEmpty(const Params& p, uint8_t key) {
    return SmallInts(p, key).value_or(std::vector<int32_t>{});
}

bool Listed(const std::vector<int32_t>& ids, int32_t uid) {
    return std::find(ids.begin(), ids.end(), uid) != ids.end();
}

// The server's lists run parallel to the list of player ids but may be shorter. An index past the
// end gives the fallback instead of reading out of range.
template <class T>
T At(const std::vector<T>& values, size_t i, T fallback = T{}) {
    return i < values.size() ? values[i] : fallback;
}

const std::vector<int32_t>& HandAt(const std::vector<std::vector<int32_t>>& hands, size_t i) {
    // Static, because the function returns a reference: a local vector would be gone before the
    // caller reads it.
    static const std::vector<int32_t> kNone;
    return i < hands.size() ? hands[i] : kNone;
}

// Keeps only the low byte before the cast, so -1 becomes 255 and 258 becomes 2.
KieuBaiBoogyi Kind(int32_t value) {
    return static_cast<KieuBaiBoogyi>(static_cast<uint8_t>(value));
}

}  // namespace

// The outer index is the player's place in the message's id list, the inner vector that player's
// cards. Unreadable text gives an empty list, which callers treat as hands without cards, so the
// rest of the message still takes effect.
std::vector<std::vector<int32_t>> BoogyiHandsOf(const std::string& json) {
    auto hands = core::ParseRecord<core::MauBinhHandData>(json);
    if (!hands) {
        engine::log::Warn("boogyi: a text of the players' groups is unreadable; no cards are shown from it");
        return {};
    }
    return std::move(hands->LaBaiNguoiChoi);
}

GameBoogyi::GameBoogyi() = default;
GameBoogyi::~GameBoogyi() = default;

// ---- life

void GameBoogyi::FindTableParts() {
    // Awake, OnEnable and the join answer all call this, in whichever order they come. Without the
    // flag the button would get its click handler more than once and one click would act several
    // times.
    if (partsFound_) return;
    // Set before the search, so a part not found now is not looked for again and its pointer stays
    // null. That is why the uses of these parts test for null.
    partsFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    DongHoDemNguoc = Find<core::ClockController>(n, "DongHoDemNguoc");
    LblThongBao = Find<ui::Label>(n, "LblThongBao");
    LblTimeXepBai = Find<ui::Label>(n, "LblTimeXepBai");
    LblDemNguocVanMoi = n.FindDeep("LblDemNguocVanMoi");
    BtnXepLai = n.FindDeep("BtnXepLai");
    AniDongHoXepBai = Find<ui::SpriteAnimation>(n, "AniDongHoXepBai");
    if (engine::Node* digits = n.FindDeep("SoPot")) pot.Bind(*digits);
    engine::Node* panel = n.FindDeep("PanelArrangeBooygi");
    // A layout without the panel gets one instantiated under this table's node; it can still be
    // null, hence the second test.
    if (!panel) panel = engine::Resources::Instantiate("PanelArrangeBooygi", n);
    if (panel) {
        PanelXepBai = panel->GetComponent<PanelArrangeBoogyi>();
        table::parts::DrawPanelAbove(*panel, n, kPanelAboveTable);
    }
    if (BtnXepLai)
        if (auto* button = BtnXepLai->GetComponent<ui::Button>())
            button->onClick.Add([this] { ClickXepLai(); });
}

void GameBoogyi::Awake() {
    // Set ahead of the base Awake, so whatever runs in there already finds this game's id.
    GameId = core::EnumGameId::GBoogyi;
    table::BaseTable::Awake();
    FindTableParts();
    // A board that is already assigned is kept; the current screen's board is only the fallback.
    if (auto* screen = table::GameScreenPort::Current(); screen && !banChoiTongQuan)
        banChoiTongQuan = screen->BackGround();
    if (table::BackGroundBoard* board = Background()) board->ShowReadyStart(false, false);
    // One chip is made here and kept as the pattern that ChipTweenToPot clones; without it chips
    // make a sound but none fly.
    _prefabChip = engine::Resources::Instantiate("Chip_prefab");
    ShowPanel(false);
    core::SoundController::PlaySound("vaothoatban", 1, 1);
    if (ListChipCuoc) core::Tool::DestroyAllChild(*ListChipCuoc);
}

void GameBoogyi::OnEnable() {
    // The parts must be bound before the base call, since events may arrive from then on and their
    // handlers use them.
    FindTableParts();
    table::BaseTable::OnEnable();  // the client is ready for the table's events
    ResetSoPot();
}

void GameBoogyi::OnDisable() {
    // A table is built anew each time it is opened: a hidden one goes at the end of the frame.
    engine::Resources::UnloadUnused();
    // The table may be disabled because it is already being destroyed; the test avoids asking for
    // that twice.
    if (!node().PendingDestroy()) node().Destroy();
}

// ---- small operations

BoogyiPlayer* GameBoogyi::SeatOf(int32_t uid) const {
    // The cast turns both a null result and a seat of another class into null, so callers need a
    // single test. Ids in a message may belong to players without a seat here.
    return dynamic_cast<BoogyiPlayer*>(FindPlayerById(uid));
}

void GameBoogyi::ShowPanel(bool shown) {
    if (PanelXepBai) PanelXepBai->node().SetActive(shown);
}

void GameBoogyi::ShowXepLai(bool shown) {
    Show(BtnXepLai, shown);
}

// Works for any seat, not just the own one: the seat shows the amount, and the account's gold in
// InfoMain follows only when the seat is the own player's.
void GameBoogyi::SetOwnGold(BoogyiPlayer& seat, int64_t gold) {
    seat.SetGold(gold);
    if (seat.Uid == InfoMain::Uid) InfoMain::SetGold(gold);
}

// Seats run routines of their own, which the table's StopAllRoutines does not cover, so each seat
// is stopped as well.
void GameBoogyi::StopAllTableRoutines() {
    StopAllRoutines();
    for (table::BasePlayer* base : DSNguoiChoi)
        if (auto* seat = dynamic_cast<BoogyiPlayer*>(base)) seat->StopAllRoutines();
}

// Keeps the stored amount and the shown digits together; setting one without the other would let
// them drift apart.
void GameBoogyi::HienThiTienPot(int64_t amount, bool animate) {
    _tientrongpot = amount;
    pot.HienThiTienPot(amount, animate);
}

void GameBoogyi::ClickXepLai() {
    // Someone who only watches has no seat, and the click then does nothing.
    if (BoogyiPlayer* mine = SeatOf(InfoMain::Uid)) mine->ClickXepLaiBai();
}

// Throws a random handful of chips from a point onto the middle of the table. The sound plays even
// when no chip can be made.
void GameBoogyi::ChipTweenToPot(engine::Vec3 from) {
    core::SoundController::PlaySound("cuoc", 1, 1);
    if (!_prefabChip || !ListChipCuoc) return;
    // A generator set on this table takes precedence over the shared one.
    table::EffectRandom& random = random_ ? *random_ : table::EffectRandom::Shared();
    int limit = 1;
    for (int k = 1;; ++k) {
        engine::Node* chip = core::Tool::Clone(*_prefabChip, *ListChipCuoc, engine::Vec3::One(), from);
        if (chip) {
            if (auto* sprite = chip->GetComponent<ui::Sprite>())
                sprite->SetSpriteName("Chip" + std::to_string(random.Range(1, 14)));
            const engine::Vec3 landing{static_cast<float>(random.Range(-100, 100)),
                                       static_cast<float>(random.Range(-50, 50)), 0};
            // Each further chip flies 0.1 seconds longer than the one before, 0.1, 0.2, 0.3 and so
            // on, so they land one after another.
            const float seconds = static_cast<float>(k) * 0.1f;
            // Above the limit a chip still flies but is destroyed on landing, so the layer does
            // not keep filling up over the rounds.
            if (ListChipCuoc->ChildCount() > static_cast<size_t>(kChipLayerLimit))
                core::ToolTranform::TweenThenDestroy(*chip, landing, seconds);
            else
                core::ToolTranform::TweenObject(*chip, from, landing, seconds);
        }
        // The limit is drawn anew after each chip, which favours small handfuls. If 4 is drawn
        // after chip 1 the loop goes on; if 2 is drawn after chip 2 it stops with two chips. No
        // draw exceeds 10, so ten chips are the most.
        limit = random.Range(1, 10);
        if (k >= limit) break;
    }
}

// Sends all chips on the table to one seat; they share one flight time of a second, arrive
// together and are destroyed there. Chips already marked for destruction may still be listed and
// are left alone.
void GameBoogyi::ChipsToSeat(const BoogyiPlayer& seat) {
    if (!ListChipCuoc) return;
    const engine::Vec3 to = seat.node().localPosition;
    for (const auto& chip : ListChipCuoc->Children())
        if (!chip->PendingDestroy()) core::ToolTranform::TweenThenDestroy(*chip, to, 1.0f);
}

// Starts the arranging countdown that Update runs down. Callers pass -1 to end it: the next Update
// writes 0 into the label, finds the time at or below zero and clears the flag.
void GameBoogyi::BatDauDemNguoc(int32_t seconds) {
    _demxepbai = true;
    _timeDh = static_cast<float>(seconds);
    Show(LblDemNguocVanMoi, false);
    if (DongHoDemNguoc) DongHoDemNguoc->SetTime(static_cast<float>(seconds), false);
}

void GameBoogyi::ResetBanChoi() {
    // Routines stop first; a deal or an end effect still running could otherwise put cards back on
    // seats that were just cleared.
    StopAllTableRoutines();
    for (table::BasePlayer* base : DSNguoiChoi)
        if (auto* seat = dynamic_cast<BoogyiPlayer*>(base)) {
            seat->ResetAll();
            seat->DeleteCards();
        }
}

// Stops only the arranging clip, so another animation on the seat plays on, but puts the cards'
// place and depth back in either case.
void GameBoogyi::DungHieuUngDangXep(BoogyiPlayer& seat) {
    if (seat.Anim && seat.Anim->IsPlaying() && seat.Anim->AnimationName() == BoogyiPlayer::kArrangingClip)
        seat.Anim->Stop();
    seat.SetLaiViTriVaDepth();
}

void GameBoogyi::Update() {
    const bool panelShown = PanelXepBai && PanelXepBai->node().ActiveInHierarchy();
    // The arranging clock belongs to the panel: it stands beside it in the layout, so it would stay on
    // screen after the panel closes.
    if (AniDongHoXepBai) AniDongHoXepBai->node().SetActive(panelShown);
    if (_demxepbai) {
        _timeDh -= static_cast<float>(engine()->clock().DeltaTime());
        // Rounded to one decimal first, then cut: 2.96 shows 3, 2.94 shows 2. An ended countdown (-1)
        // reads 0, never a negative time.
        const double tenths = std::round(static_cast<double>(_timeDh) * 10.0) / 10.0;
        const int whole = std::max(0, static_cast<int>(std::trunc(tenths)));
        if (LblTimeXepBai) LblTimeXepBai->SetText(std::to_string(whole));
        if (panelShown && AniDongHoXepBai) {
            // Tests the raw time cut to a whole number, not the rounded one of the label. At 3.97
            // seconds the label still reads 4 while the clock already runs.
            if (static_cast<int>(_timeDh) < 4) {
                AniDongHoXepBai->Play();
            } else {
                AniDongHoXepBai->Pause();
                // Pausing leaves the animation on whatever frame it had, so the resting picture is
                // set again.
                if (auto* face = AniDongHoXepBai->node().GetComponent<ui::Sprite>())
                    face->SetSpriteName("clock0");
            }
        }
    }
    // Stands outside the block above because handlers also end the countdown by setting the time
    // to 0 directly. A countdown still flagged then writes 0 once more before it stops.
    if (_timeDh <= 0) _demxepbai = false;
}

// ---- joining

void GameBoogyi::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    FindTableParts();
    const auto tableState = p.TryGet<uint8_t>(4);
    const auto ids = p.TryGet<std::vector<int32_t>>(8);
    // Keys 6 and 7 are only tested for presence here; their values are not used in this method.
    const bool usable = tableState && ids && p.TryGetInt(6) && p.TryGetLong(7);
    const auto potAmount = p.Get<int64_t>(31, 0);
    // The state is read only when usable holds, so an absent key 4 is never dereferenced.
    const bool running = usable && *tableState == static_cast<uint8_t>(table::TrangThaiBanChoi::DangChoi);
    const auto seconds = p.TryGetInt(17);
    // Decided before anything on the table is touched: a running round without its seconds cannot
    // be shown, and the table stays as it was.
    if (running && !seconds) {
        core::SaveData::GetInstance().ChuaDuocVaoBan = false;
        // The join showed the loading indicator; with the answer dropped nothing else would hide it.
        if (core::GlobalController::instance) core::GlobalController::instance->ActiveLoading(false);
        return Dropped("OnJoinTableResponse", "key 17 (seconds left) is missing for a round in progress");
    }

    // 1.
    StopAllTableRoutines();
    if (DongHoDemNguoc) DongHoDemNguoc->Stop();
    if (DongHoDemNguoc) DongHoDemNguoc->node().SetActive(false);
    ShowXepLai(false);
    BatDauDemNguoc(-1);
    if (core::GlobalController::instance) core::GlobalController::instance->DeactiveAllPanel();

    // 2.
    table::BaseTable::OnJoinTableResponse(response);

    // 3.
    if (core::GlobalController::instance) core::GlobalController::instance->ActiveLoading(false);
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
    if (DongHoDemNguoc) DongHoDemNguoc->node().SetActive(false);
    if (LblThongBao) LblThongBao->node().SetActive(false);
    if (table::BackGroundBoard* board = Background()) {
        board->SetActiveThongBaoVanMoi(false);
        board->ShowDungLen(false);
        board->UpdatePosInfoBoard(false);
        board->ShowReadyStart(false, false);
    }
    // Comes after the loading indicator and notices are hidden, so even a refused answer leaves
    // the screen usable. Past this line the state and the ids are known to hold values.
    if (!usable || Seats().empty()) return Dropped("OnJoinTableResponse", "the table could not be seated");

    // 4.
    if (Seated(InfoMain::trangThaiNguoiChoi))
        InviteIntoFirstEmptySeat();
    else if (table::BackGroundBoard* board = Background())
        board->ShowDangXem(true);

    // 5.
    HienThiTienPot(potAmount, true);
    // A pot that already holds money gets one handful of chips from the centre, with no player as
    // their source.
    if (potAmount > 0) ChipTweenToPot({0, 0, 0});

    // 6.
    engine::log::Debug("trangthaibanchoi: {}", *tableState);
    if (!running) {
        ShowPanel(false);
        ShowXepLai(false);
        return;
    }

    // 7.
    Deal deal;
    deal.ids = *ids;
    deal.group1 = IntsOrEmpty(p, 27);
    deal.group2 = IntsOrEmpty(p, 28);
    deal.choXepBai = p.GetBool(30);
    // States and kinds stay optional because absence has its own meaning. Without states the own
    // panel is closed and the button to rearrange shown; a list that is merely too short reads as
    // -1 and changes neither.
    deal.states = SmallInts(p, 23);
    deal.kinds = SmallInts(p, 26);
    DealFirstStep(deal);

    // 8. and 9.
    if (*seconds < 1) {
        if (DongHoDemNguoc) DongHoDemNguoc->Stop();
        ShowPanel(false);
        ShowXepLai(false);
        const auto hands1 = BoogyiHandsOf(p.GetString(24));
        const auto hands2 = BoogyiHandsOf(p.GetString(25));
        for (size_t i = 0; i < hands1.size(); ++i)
            if (BoogyiPlayer* seat = i < ids->size() ? SeatOf((*ids)[i]) : nullptr)
                seat->SetCards(hands1[i], HandAt(hands2, i), false);
        return;
    }
    BatDauDemNguoc(*seconds);
    BoogyiPlayer* mine = SeatOf(InfoMain::Uid);
    if (Listed(*ids, InfoMain::Uid) && mine && mine->trangThaiNguoiChoi == State::DangChoi) ShowXepLai(true);
}

void GameBoogyi::EventJoinTable(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto serverSeat = p.TryGetInt(4);
    if (!uid || !serverSeat) return Dropped("EventJoinTable", "key 1 (player) or 4 (server seat) is wrong");
    // Recorded before a seat is looked for, so the id counts as a player even when no seat is
    // free.
    ListPlayerIds.push_back(*uid);
    const auto seats = Seats();
    const int client = ToLocalSeatIndex(*serverSeat);
    table::BasePlayer* seat = nullptr;
    // The seat that matches the server's is taken only if the index is in range and the seat is
    // free, marked by Uid -1. Otherwise any free seat will do, found by searching for that same
    // -1.
    if (!seats.empty() && client >= 0 && static_cast<size_t>(client) < seats.size() &&
        seats[static_cast<size_t>(client)]->Uid == -1) {
        seat = seats[static_cast<size_t>(client)];
        seat->ViTriServer = *serverSeat;
    } else {
        seat = FindPlayerById(-1);
    }
    if (seat)
        seat->SetDataPlayer(*uid, p.GetString(2), p.GetLong(3), Bet, static_cast<State>(p.GetByte(5)),
                            p.GetString(6), p.GetInt(7));

    // The newcomer may have taken the seat that showed the invitation, so the invitation is
    // arranged again.
    if (Seated(InfoMain::trangThaiNguoiChoi)) KeepOneInvitingSeat();
}

void GameBoogyi::EventExitTable(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventExitTable", "key 1 is not a player id");
    // The own leave closes the table (the base's way): nothing of it runs after this, and it goes at the
    // end of the frame.
    if (*uid == InfoMain::Uid) return table::BaseTable::EventExitTable(event);
    if (BoogyiPlayer* seat = SeatOf(*uid)) {
        seat->ResetAll();
        seat->DeleteCards();
        seat->SetStatusPlayer(TrangThaiGheTrong());
        // std::erase removes every occurrence, so an id that was added twice leaves no remainder
        // to upset the count below.
        std::erase(ListPlayerIds, *uid);
    }
    // With fewer than two players there is no next round to wait for, so its notices go.
    if (ListPlayerIds.size() < 2) {
        if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
        if (LblThongBao) LblThongBao->node().SetActive(false);
    }
}

void GameBoogyi::EventStandUp(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventStandUp", "key 1 is not a player id");
    // Unlike leaving, standing up keeps the table open: the own player becomes a watcher, and the
    // seat is then emptied like anyone else's if it is still found under that id.
    if (*uid == InfoMain::Uid) BecomeWatcher();
    if (BoogyiPlayer* seat = SeatOf(*uid)) {
        seat->DeleteCards();
        seat->EndTurn();
        seat->SetStatusPlayer(TrangThaiGheTrong());
        std::erase(ListPlayerIds, *uid);
    }
}

void GameBoogyi::EventCountDownStartRound(const linklib::EventData& event) {
    const auto seconds = event.parameters.TryGetInt(1);
    if (!seconds) return Dropped("EventCountDownStartRound", "key 1 is not the seconds");
    // With zero or fewer seconds no clock or message starts, but the clearing of the last round
    // below still happens.
    if (*seconds > 0) {
        if (LblThongBao) LblThongBao->node().SetActive(true);
        if (DongHoDemNguoc) DongHoDemNguoc->SetTime(static_cast<float>(*seconds), false);
    }
    ShowXepLai(false);
    _timeDh = 0;
    ResetBanChoi();
}

// ---- a round

void GameBoogyi::EventStartGame(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto players = p.TryGet<std::vector<int32_t>>(1);
    const auto golds = p.TryGet<std::vector<int64_t>>(2);
    const auto potAmount = p.TryGetLong(3);
    // All three keys are checked before the first change, so a bad message leaves the table
    // untouched.
    if (!players || !golds || !potAmount)
        return Dropped("EventStartGame", "key 1 (players), 2 (golds) or 3 (pot) is wrong");
    // A desktop has no motor: the vibration is only logged.
    if (InfoMain::Chedorung) engine::log::Debug("boogyi: vibrate");
    _timeDh = 0;
    if (LblThongBao) LblThongBao->node().SetActive(false);
    if (DongHoDemNguoc) DongHoDemNguoc->Stop();
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
    ShowPanel(false);
    HienThiTienPot(*potAmount, true);
    // One handful of chips flies from each seated player known to the table, not from the ids in
    // this message.
    for (int32_t uid : ListPlayerIds)
        if (BoogyiPlayer* seat = SeatOf(uid)) ChipTweenToPot(seat->node().localPosition);
    StopAllTableRoutines();
    for (size_t i = 0; i < players->size(); ++i) {
        BoogyiPlayer* seat = SeatOf((*players)[i]);
        if (!seat) continue;
        // DealFirstStep skips seats that are not in this state, so without it the coming deal
        // would give this player no cards.
        seat->SetStatusPlayer(State::DangChoi);
        seat->ResetAll();
        // A list that is too short falls back to the seat's own gold: no gain is seen and the
        // amount stays.
        const int64_t gold = At(*golds, i, seat->Gold);
        // Only a gain is shown: a seat at 500 that the server puts at 800 shows 300, while a lower
        // amount is just set. The difference must be taken before SetOwnGold gives the seat its
        // new amount.
        if (seat->Gold < gold && seat->hieuUngTraTien)
            if (auto* money = seat->hieuUngTraTien->GetComponent<table::TweenMoney>()) {
                seat->hieuUngTraTien->SetActive(true);
                money->RunEffect(gold - seat->Gold, seat->node().WorldPosition(), true);
            }
        SetOwnGold(*seat, gold);
    }
    table::BaseTable::EventStartGame(event);
}

void GameBoogyi::ResponseDoDealCards(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const auto ids = p.TryGet<std::vector<int32_t>>(1);
    const auto seconds = p.TryGetInt(4);
    if (!ids || !seconds) return Dropped("ResponseDoDealCards", "key 1 (players) or 4 (seconds) is wrong");
    Deal deal;
    deal.effect = true;
    deal.ids = *ids;
    deal.group1 = IntsOrEmpty(p, 2);
    deal.group2 = IntsOrEmpty(p, 3);
    deal.choXepBai = p.GetBool(5);
    // A single kind for the own hand; the join answer sends a list with one entry per player
    // instead.
    deal.ownKind = Kind(p.GetByte(6));
    // Kept for later, since the countdown starts only when the own last card has been dealt, not
    // on this answer.
    _thoigianxepbai = *seconds;
    engine::log::Debug("choxepbai={}", deal.choXepBai ? "True" : "False");
    // Must run before the routine, which moves cards that this step has placed on the seats. The
    // deal is moved into the routine on the next line and may not be read after that.
    DealFirstStep(deal);
    _hieuungchiabai = StartRoutine(HieuUngChiaBai(std::move(deal)));
}

// Puts the cards on the seats without any waiting. With effect set they are disabled at once and
// left to HieuUngChiaBai; without it the panel and button are also brought to the state the server
// reports.
void GameBoogyi::DealFirstStep(const Deal& deal) {
    const int32_t me = InfoMain::Uid;
    for (size_t i = 0; i < deal.ids.size(); ++i) {
        BoogyiPlayer* seat = SeatOf(deal.ids[i]);
        if (!seat) continue;
        // Players who wait for the next round are cleared of old marks, and the next test then
        // skips them.
        if (seat->trangThaiNguoiChoi == State::NgoiCho) seat->ResetAll();
        if (seat->trangThaiNguoiChoi != State::DangChoi) continue;
        const bool own = deal.ids[i] == me;
        // State 0 means the player is still arranging and 1 that they have finished; -1 stands for
        // a missing entry and matches neither.
        if (deal.states) {
            const int32_t state = At(*deal.states, i, -1);
            if (state == 0 && !own && seat->Anim) seat->Anim->Play(BoogyiPlayer::kArrangingClip, true);
            if (state == 1) DungHieuUngDangXep(*seat);
        }
        if (own && !deal.group1.empty()) {
            seat->SetCards(deal.group1, deal.group2, false);
            if (deal.effect) {
                seat->DisableAllCard();
            } else {
                ShowPanel(true);
                // The panel gets the cards even if it is closed again right below:
                // EventXepBaiMauBinh later reopens it without handing over any cards.
                if (PanelXepBai) PanelXepBai->SetListCards(deal.group1, deal.group2);
                if (deal.states) {
                    if (At(*deal.states, i, -1) == 1) {
                        ShowPanel(false);
                        ShowXepLai(true);
                        Show(seat->lblKieuBai ? &seat->lblKieuBai->node() : nullptr, false);
                    } else if (At(*deal.states, i, -1) == 0) {
                        ShowPanel(true);
                        core::SoundController::PlaySound("ChonBai", 1, 1);
                        ShowXepLai(false);
                    }
                } else {
                    // Without a list of states the hand is treated as finished.
                    ShowPanel(false);
                    ShowXepLai(true);
                }
            }
            // Comes last for the own hand and overrides the choices above: the kind is shown and
            // both panel and button are closed, so nothing can be rearranged. The kind comes from
            // the per-player list if there is one, else from ownKind.
            if (deal.choXepBai) {
                seat->SetkieuBai(deal.kinds ? Kind(At(*deal.kinds, i, 0)) : deal.ownKind);
                ShowPanel(false);
                ShowXepLai(false);
            }
        } else if (own) {
            if (deal.effect) seat->DisableAllCard();
        } else {
            // Placeholders, the same for every other player: the messages handled here carry only
            // the own groups, so just the count of three plus two matters.
            seat->SetCards({1, 1, 1}, {1, 1}, true);
            if (deal.kinds) {
                seat->SetkieuBai(Kind(At(*deal.kinds, i, 0)));
                seat->ActiveNenDiem(false);
            }
            if (deal.effect) seat->DisableAllCard();
        }
    }
    // A live deal ends any arranging clip on every seat, also on those not dealt to; the routine
    // starts it again for each other player with the fifth card.
    if (!deal.effect) return;
    for (table::BasePlayer* base : DSNguoiChoi)
        if (auto* seat = dynamic_cast<BoogyiPlayer*>(base)) DungHieuUngDangXep(*seat);
}

// Deals one card to each player in turn, then the next round of cards. The deal is taken by value
// because the routine outlives the handler that started it; a reference would dangle after the
// first wait.
engine::Routine GameBoogyi::HieuUngChiaBai(Deal deal) {
    const int32_t me = InfoMain::Uid;
    for (int c = 0; c < BoogyiPlayer::kCardCount; ++c) {
        for (int32_t uid : deal.ids) {
            // Looked up again for each card, because a player may have left during a wait.
            BoogyiPlayer* seat = SeatOf(uid);
            if (seat && static_cast<size_t>(c) < seat->ListCardItems.size() && seat->ListCardItems[c]) {
                table::CardScript& card = *seat->ListCardItems[static_cast<size_t>(c)];
                card.ResetAll();
                const engine::Vec3 area = seat->CardsArea ? seat->CardsArea->localPosition : engine::Vec3{};
                // Card positions are relative to the seat's card area, so the negated sum of seat
                // and area is the centre of the table. A seat at (300, 100) with its area at (0,
                // -50) starts its cards at (-300, -50).
                const engine::Vec3 start = (seat->node().localPosition + area) * -1.0f;
                // The first three cards lie at x = -40, 0 and 40; cards 3 and 4 lie 60 higher at x
                // = -20 and 20, centred over them.
                const engine::Vec3 end =
                    c < 3 ? engine::Vec3{40.0f * c - 40, 0, 0} : engine::Vec3{40.0f * c - 140, 60, 0};
                core::SoundController::PlaySound("ChiaBai", 1, 1);
                seat->HieuUngHienBaiThu(c, kCardRevealDelay);
                // Only other players' cards are set again here; the own ones keep the faces from
                // DealFirstStep.
                if (uid != me) card.SetCard("", false, nullptr, seat->node().WorldPosition());
                card.DichuyenLaBai(start, end, static_cast<float>(kCardFlightSeconds), nullptr, false, 0);
                card.Opened = false;
                if (c == 4 && uid != me && seat->Anim) seat->Anim->Play(BoogyiPlayer::kArrangingClip, true);
            }
            // Waits for ids without a seat too, so the pace of the deal depends only on the number
            // of ids.
            co_await engine::Wait(kDealStepSeconds);
            // The own hand is complete with card 4, so its panel opens now even if players later
            // in the list still wait for their last card.
            if (c == 4 && uid == me) {
                co_await engine::Wait(kAfterOwnLastCardSeconds);
                if (deal.choXepBai) {
                    if (BoogyiPlayer* mine = SeatOf(me)) mine->SetkieuBai(deal.ownKind);
                    ShowPanel(false);
                    ShowXepLai(false);
                } else {
                    ShowPanel(true);
                    core::SoundController::PlaySound("ChonBai", 1, 1);
                    if (PanelXepBai) PanelXepBai->SetListCards(deal.group1, deal.group2);
                    // Starting here gives the player the full time, without the seconds the deal
                    // has taken.
                    BatDauDemNguoc(_thoigianxepbai);
                }
            }
        }
        co_await engine::Wait(kDealStepSeconds);
    }
}

void GameBoogyi::EventXepBaiMauBinh(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    const auto state = event.parameters.TryGet<uint8_t>(2);
    if (!uid || !state) return Dropped("EventXepBaiMauBinh", "key 1 (player) or 2 (state) is wrong");
    BoogyiPlayer* seat = SeatOf(*uid);
    if (!seat) return;
    const bool own = *uid == InfoMain::Uid;
    // Any state but 0 means finished: the clip stops, and the own player gets the button to
    // rearrange in place of the panel. State 0 is the way back to arranging.
    if (*state != 0) {
        DungHieuUngDangXep(*seat);
        if (own) {
            ShowXepLai(true);
            ShowPanel(false);
        }
    } else if (own) {
        ShowXepLai(false);
        ShowPanel(true);
        core::SoundController::PlaySound("ChonBai", 1, 1);
    } else if (seat->Anim) {
        seat->Anim->Play(BoogyiPlayer::kArrangingClip, true);
    }
}

void GameBoogyi::ResponseXepBaiMauBinh(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const auto uid = p.TryGetInt(1);
    const auto state = p.TryGet<uint8_t>(2);
    if (!uid || !state) return Dropped("ResponseXepBaiMauBinh", "key 1 (player) or 2 (state) is wrong");
    BoogyiPlayer* seat = SeatOf(*uid);
    if (!seat) return;
    const bool own = *uid == InfoMain::Uid;
    if (*state == 0) {
        // Another player's return to arranging changes nothing here; EventXepBaiMauBinh is where
        // their clip starts.
        if (!own) return;
        ShowXepLai(false);
        ShowPanel(true);
        core::SoundController::PlaySound("ChonBai", 1, 1);
        return;
    }
    // For another player the state is enough, so this comes before the check of the groups, which
    // only the own answer needs.
    if (!own) return DungHieuUngDangXep(*seat);
    const auto group1 = SmallInts(p, 3);
    const auto group2 = SmallInts(p, 4);
    const auto kind = p.TryGet<uint8_t>(5);
    if (!group1 || !group2 || !kind)
        return Dropped("ResponseXepBaiMauBinh", "key 3, 4 (groups) or 5 (kind) is wrong");
    DungHieuUngDangXep(*seat);
    const KieuBaiBoogyi k = Kind(*kind);
    // With either of these two kinds the hand is final on this screen and the button to rearrange
    // stays hidden.
    ShowXepLai(k != KieuBaiBoogyi::NgauHam && k != KieuBaiBoogyi::NamTay);
    seat->SetCards(*group1, *group2, false);
    seat->SetkieuBai(k);
    // The panel is shown only while it takes the new cards and ends closed. Opened again later, it
    // then holds the arrangement the server confirmed.
    ShowPanel(true);
    if (PanelXepBai) PanelXepBai->SetListCards(*group1, *group2);
    ShowPanel(false);
}

// ---- the end of a round

void GameBoogyi::EventEnd(const linklib::EventData& event) {
    const Params& p = event.parameters;
    End end;
    const auto ids = p.TryGet<std::vector<int32_t>>(1);
    const auto winner = p.TryGetInt(2);
    const auto before = p.TryGetLong(8);
    const auto after = p.TryGetLong(9);
    const auto hands1 = p.TryGetString(3);
    const auto hands2 = p.TryGetString(4);
    const auto kinds = SmallInts(p, 5);
    const auto multipliers = p.TryGet<std::vector<int32_t>>(6);
    const auto changes = p.TryGet<std::vector<int64_t>>(7);
    const auto golds = p.TryGet<std::vector<int64_t>>(10);
    // One wrong key drops the whole event before any routine is stopped or any card cleared.
    // Unreadable card text does not: it only gives empty hands.
    if (!ids || !winner || !before || !after || !hands1 || !hands2 || !kinds || !multipliers || !changes ||
        !golds)
        return Dropped("EventEnd", "a key of 1 to 10 is missing or of another type");
    end.ids = *ids;
    end.winner = *winner;
    end.potBefore = *before;
    end.potAfter = *after;
    end.hands1 = BoogyiHandsOf(*hands1);
    end.hands2 = BoogyiHandsOf(*hands2);
    end.kinds = *kinds;
    end.multipliers = *multipliers;
    end.changes = *changes;
    end.golds = *golds;

    StopRoutine(_hieuungchiabai);
    StopRoutine(_hieuungketthucvandau);
    StopRoutine(_hieuungearlywin);
    // Must come before the end routine is started, because it stops all routines of the table.
    ResetBanChoi();
    if (DongHoDemNguoc) DongHoDemNguoc->Stop();
    ShowPanel(false);
    ShowXepLai(false);
    BatDauDemNguoc(-1);
    engine::log::Debug("idWin={}", end.winner);
    engine::log::Debug("tientrongpottruockt={}", end.potBefore);
    engine::log::Debug("tientrongpotsaukt={}", end.potAfter);
    // The data is moved into the routine here, which is why the log lines above come first.
    _hieuungketthucvandau = StartRoutine(HieuUngKetThucVanDau(std::move(end)));
}

// Plays the end in steps: all hands open, winner and losers marked, the pot paid out or carried
// over, then the new gold set and the table cleared. The lists run parallel to ids, so one index
// serves them all.
engine::Routine GameBoogyi::HieuUngKetThucVanDau(End end) {
    const int32_t me = InfoMain::Uid;
    for (size_t j = 0; j < end.ids.size(); ++j) {
        BoogyiPlayer* seat = SeatOf(end.ids[j]);
        if (!seat) continue;
        seat->ResetAll();
        seat->SetCards(HandAt(end.hands1, j), HandAt(end.hands2, j), false);
        seat->SetkieuBai(Kind(At(end.kinds, j)));
        seat->SetHeSo(At(end.multipliers, j), seat->ViTriClient);
        // Only the own loss has a sound here; a change of 0 or more stays silent.
        if (end.ids[j] == me && At(end.changes, j) < 0) core::SoundController::PlaySound("Thua", 1, 1);
    }
    co_await engine::Wait(2.0);

    size_t winnerIndex = 0;
    for (size_t j = 0; j < end.ids.size(); ++j) {
        BoogyiPlayer* seat = SeatOf(end.ids[j]);
        if (!seat) continue;
        auto* effect =
            seat->quanlyHieuUng ? seat->quanlyHieuUng->GetComponent<table::EffectWinLose>() : nullptr;
        // When the winner is -1 no id matches, so every player is shown as a loser and sends chips
        // to the pot.
        if (end.ids[j] == end.winner) {
            if (effect) effect->StartEffect(table::HieuUng::Thang);
            if (seat->nendiem) seat->nendiem->SetSpriteName("nen-diem-x235");
            // The winner arrives as a player id while the changes are listed by position, so the
            // position is kept for the payout after the wait.
            winnerIndex = j;
            continue;
        }
        if (effect) effect->StartEffect(table::HieuUng::Thua);
        if (seat->nendiem) seat->nendiem->SetSpriteName("nen-diem-thua");
        ChipTweenToPot(seat->node().localPosition);
        if (seat->hieuUngTraTien)
            if (auto* money = seat->hieuUngTraTien->GetComponent<table::TweenMoney>()) {
                seat->hieuUngTraTien->SetActive(true);
                money->RunEffect(At(end.changes, j), engine::Vec3{}, false);
            }
        engine::log::Debug("Tien ng thua {} = {}", j, At(end.changes, j));
    }
    // Shows the pot as it was before the payout while the losers' chips fly in.
    HienThiTienPot(end.potBefore, true);
    co_await engine::Wait(2.0);

    // Without a winner the chips stay on the table and the pot passes on with its new amount.
    if (end.winner == -1) {
        HienThiTienPot(end.potAfter, true);
        _tientrongpot = end.potAfter;
        co_await engine::Wait(2.0);
    } else {
        // The winner may have left during the waits; the pot still changes to its new amount, just
        // without chips flying to a seat.
        if (BoogyiPlayer* seat = SeatOf(end.winner)) {
            ChipsToSeat(*seat);
            if (seat->hieuUngTraTien)
                if (auto* money = seat->hieuUngTraTien->GetComponent<table::TweenMoney>()) {
                    seat->hieuUngTraTien->SetActive(true);
                    money->RunEffect(At(end.changes, winnerIndex), engine::Vec3{}, false);
                }
        }
        HienThiTienPot(end.potAfter, true);
        core::SoundController::PlaySound("Thang", 1, 1);
        co_await engine::Wait(1.0);
        ResetSoPot();
        // Set again after ResetSoPot, so the stored amount is the server's whatever the reset did
        // to it.
        _tientrongpot = end.potAfter;
        co_await engine::Wait(2.0);
    }

    // Gold changes only now, after the effects, so the seats do not give away the result early. A
    // player without an entry in golds keeps the old amount.
    for (size_t j = 0; j < end.ids.size(); ++j)
        if (BoogyiPlayer* seat = SeatOf(end.ids[j]); seat && j < end.golds.size())
            SetOwnGold(*seat, end.golds[j]);
    ResetBanChoi();  // stops this routine too: nothing may follow it
}

void GameBoogyi::EventEarlyWin(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto winner = p.TryGetInt(1);
    const auto won = p.TryGetLong(2);
    const auto gold = p.TryGetLong(3);
    if (!winner || !won || !gold)
        return Dropped("EventEarlyWin", "key 1 (winner), 2 or 3 (amounts) is wrong");
    // An early win replaces whatever deal or end effect is running, and a repeated event restarts
    // its own effect instead of playing two at once.
    StopRoutine(_hieuungchiabai);
    StopRoutine(_hieuungketthucvandau);
    StopRoutine(_hieuungearlywin);
    // The order differs from the keys: the new total comes before the amount won. Both are
    // int64_t, so swapping them would compile and show the wrong figures.
    _hieuungearlywin = StartRoutine(HieuUngEarlyWin(*winner, *gold, *won));
}

engine::Routine GameBoogyi::HieuUngEarlyWin(int32_t winner, int64_t gold, int64_t won) {
    co_await engine::Wait(1.0);
    // If the winner is gone the payout and its wait are skipped, but the state of the own player
    // and the table are still reset below.
    if (BoogyiPlayer* seat = SeatOf(winner)) {
        ChipsToSeat(*seat);
        core::SoundController::PlaySound("allin", 1, 1);
        if (seat->hieuUngTraTien)
            if (auto* money = seat->hieuUngTraTien->GetComponent<table::TweenMoney>()) {
                seat->hieuUngTraTien->SetActive(true);
                money->RunEffect(won, engine::Vec3{}, false);
            }
        HienThiTienPot(0, true);
        co_await engine::Wait(1.0);
        ResetSoPot();
        // The seat may have emptied during the wait, so it is looked up again instead of reusing
        // the earlier pointer.
        if (BoogyiPlayer* still = SeatOf(winner)) {
            still->EndTurn();
            still->ResetAll();
            // This is the server's new total, not a sum of old gold and winnings.
            SetOwnGold(*still, gold);
        }
    }
    // ListPlayerIds, updated by the join, exit and stand-up handlers, decides whether the own
    // player waits for the next round or goes on watching.
    const bool seated = Listed(ListPlayerIds, InfoMain::Uid);
    InfoMain::trangThaiNguoiChoi = seated ? State::NgoiCho : State::DungXem;
    if (seated)
        if (BoogyiPlayer* seat = SeatOf(winner); seat && seat->Avatar) seat->Avatar->SetColor(kGrey);
    ResetBanChoi();  // last: it stops this routine
}

}  // namespace boogyi
