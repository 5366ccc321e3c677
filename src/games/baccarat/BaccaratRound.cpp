// The Baccarat round as the server runs it: the start and the betting window with their clock, the deal
// of both hands, the result with its chip flights, money effects and settlement, and the road's new entry.
#include <algorithm>
#include <cmath>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/records/Class_LaBai.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/baccarat/CardClosures.h"
#include "games/baccarat/GameBaccaratController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/betting/DoorChips.h"
#include "table/betting/MessageCheck.h"
#include "table/betting/PayoutRuns.h"
#include "table/betting/ResultList.h"
#include "table/effects/TweenMoney.h"

namespace baccarat {

using core::InfoMain;
using core::SoundController;
using State = core::TrangThaiNguoiChoi;
using table::betting::MessageCheck;
using table::parts::SetText;
using table::parts::Show;

namespace {

// A card flies for 0.4 seconds and the next one leaves after 0.5, so each card of the first deal
// lands, and runs its callback, before the next starts. A gap shorter than the flight would let
// them overlap.
constexpr double kDealGap = 0.5;
constexpr double kTurnSeconds = 0.5;
constexpr double kFlySeconds = 0.4;
constexpr float kDealStartAngle = 75;
constexpr float kDealStartScale = 0.5f;
constexpr float kThirdPlayerAngle = 90;
constexpr float kThirdBankerAngle = -90;
constexpr int kThirdSlot = 2;
constexpr int kPayoutCap = 50;
// Chips of losing doors fly to this point, and payments to winning doors start from it.
const engine::Vec3 kHouse{0, 256, 0};
constexpr const char* kChipSound = "allin";

bool IsMainResult(CuaBaccarat door) {
    return door == CuaBaccarat::Banker || door == CuaBaccarat::Player || door == CuaBaccarat::Tie;
}

// Gives null for a door that is not a pair; AddRoadEntry then leaves the mark's sprite as it is.
const char* PairMark(CuaBaccarat door) {
    if (door == CuaBaccarat::PlayerPair) return "iconlsplayer";
    if (door == CuaBaccarat::BankerPair) return "icon_xu2";
    return nullptr;
}

}  // namespace

// What a result routine draws, read once from event 29.
struct GameBaccaratController::Result {
    // ids, golds and wins run in parallel: entry i of each belongs to the same player.
    // EventShowResult asks for the other two at the length of ids, and the result routine indexes
    // them on that ground.
    std::vector<int32_t> ids;
    std::vector<int64_t> golds;
    std::vector<int64_t> wins;
    // Winners and refunds are kept by door, not by player: a record names a door and the ids of
    // the bettors who share its chips.
    std::vector<core::BaccaratResultData> winners;
    std::vector<core::BaccaratResultData> refunds;
    std::vector<uint8_t> losing;
};

// ---- small parts

void GameBaccaratController::QuickMessage(const char* key) {
    core::Tool::SetMessage(ui::Localization::Get(key), kQuickMessageSeconds);
}

// Stops the running clock in any case, so zero or negative seconds leave it stopped instead of
// starting a new count.
void GameBaccaratController::RestartClock(int32_t seconds) {
    if (!DonghoDemNgc) return;
    DonghoDemNgc->Stop();
    if (seconds > 0) DonghoDemNgc->SetTime(static_cast<float>(seconds), false);
}

// Works in both directions: for a player in state DungXem it switches betting off, even if it was
// on before.
void GameBaccaratController::OpenBettingForPlayer() {
    SetBettingEnabled(InfoMain::trangThaiNguoiChoi != State::DungXem);
}

// ---- the round's phases

void GameBaccaratController::EventStartGame(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    MessageCheck check("EventStartGame", p);
    const auto ids = check.Need<std::vector<int32_t>>(1);
    const auto seconds = check.Need<int32_t>(2);
    // The gold list is requested at the length of ids, which the loop below relies on when it
    // reads golds[i]. Nothing on the table changes until the check has passed.
    const auto golds = check.NeedArray<int64_t>(3, ids.size());
    if (!check.Ok()) return;
    ResetBatDauCuoc();
    QuickMessage("moidatcuoc");
    if (auto* global = core::GlobalController::instance) global->ActiveLoading(false);
    HideFrameButtons();
    OpenBettingForPlayer();
    // A negative id is never looked up, and an id without a seat is skipped; the remaining seats
    // still get their gold.
    for (size_t i = 0; i < ids.size(); ++i)
        if (table::BasePlayer* seat = ids[i] < 0 ? nullptr : FindPlayerById(ids[i])) seat->SetGold(golds[i]);
    RestartClock(seconds);
    LogStartGame();
}

void GameBaccaratController::EventStartBet(const linklib::EventData& event) {
    MessageCheck check("EventStartBet", event.parameters);
    const auto seconds = check.Need<int32_t>(32);
    if (!check.Ok()) return;
    QuickMessage("moidatcuoc");
    RestartClock(seconds);
    ResetBatDauCuoc();
    OpenBettingForPlayer();
}

void GameBaccaratController::EventCountDownStartRound(const linklib::EventData& event) {
    MessageCheck check("EventCountDownStartRound", event.parameters);
    const auto seconds = check.Need<int32_t>(1);
    if (!check.Ok()) return;
    QuickMessage("demnguocvaovanmoi");
    // The deal waits between its cards, so it has to be stopped here or it could go on dealing
    // onto the table that is cleared below.
    StopRoutine(_hieuungchiabai);
    // A result still running is settled at once (gold and road), then the table is cleared.
    _hieuungtinhkq.Stop();
    RestartClock(seconds);
    ResetBatDauCuoc();
    HideCardsAndScores();
}

// ---- the deal

void GameBaccaratController::EventDoDealCards(const linklib::EventData& event) {
    MessageCheck check("EventDoDealCards", event.parameters);
    auto banker = check.Need<std::vector<int32_t>>(1);
    auto player = check.Need<std::vector<int32_t>>(2);
    const auto diemBanker = check.Need<int32_t>(5);
    const auto diemPlayer = check.Need<int32_t>(6);
    if (!check.Ok()) return;
    // Betting is closed only after the message has been read in full; a malformed one leaves it as
    // it was.
    SetBettingEnabled(false);
    engine::RoutineHandle deal =
        StartRoutine(DealCardsRoutine(std::move(banker), std::move(player), diemBanker, diemPlayer));
    // The third cards are dealt at once; the handle stays with a first deal that may still run.
    if (IsRunning(deal)) _hieuungchiabai = deal;
}

// Starts the card at the dealing point, turned by 75 degrees and at half size, then moves, turns
// and grows it at the same time. The callback hangs on the move, so it runs after 0.4 seconds,
// while the turn and the growth still have 0.1 to go. A null card returns early, and its callback
// never runs.
void GameBaccaratController::DealCard(table::CardScript* card, int32_t value, int slot, size_t place,
                                      float endAngle, std::function<void()> opened) {
    if (!card) return;
    engine::Node& n = card->node();
    const core::Class_LaBai record(GameId, value, slot);
    n.SetActive(true);
    card->SetCard(record.SpriteName(), false, nullptr, n.WorldPosition());
    n.localRotation = kDealStartAngle;
    engine::Tween::RotateLocal(n, endAngle, kTurnSeconds).Bind(*this);
    n.localScale = engine::Vec3::One() * kDealStartScale;
    engine::Tween::Scale(n, engine::Vec3::One(), kTurnSeconds)
        .OnComplete([card] { card->currentScale = engine::Vec3::One(); })
        .Bind(*this);
    n.localPosition = _posbaiphai;
    // The place is an index into the table's card positions: 0 to 3 for the first deal, 4 and 5
    // for the third cards. The list must therefore hold at least six entries.
    engine::Tween::MoveLocal(n, _listpos.at(place), kFlySeconds).OnComplete(std::move(opened)).Bind(*this);
}

// The hands are taken by value because the routine outlives the event handler that starts it;
// references to the handler's vectors would dangle after the first wait.
engine::Routine GameBaccaratController::DealCardsRoutine(std::vector<int32_t> banker,
                                                         std::vector<int32_t> player, int32_t diemBanker,
                                                         int32_t diemPlayer) {
    // Holds the points of both hands and is copied into each landing callback. The third cards
    // need this, since the routine ends at once while their cards are still in the air.
    const ThirdCardClosure scores{this, diemBanker, diemPlayer};
    // Exactly two cards on both sides mean a first deal. Other sizes are taken as third cards,
    // where only the front value of a list is used and an empty list means that side draws none.
    if (banker.size() == 2 && player.size() == 2) {
        // Player, Banker, Player, Banker; a hand's points come with its second card.
        for (int slot = 0; slot < 2; ++slot) {
            const CardClosure card{slot, scores};
            // Turns the slot into a place on the table: slot 0 gives places 0 for Player and 1 for
            // Banker, slot 1 gives 2 and 3.
            const size_t at = static_cast<size_t>(2 * slot);
            SoundController::PlaySound("ChiaBai", 1, 1);
            DealCard(PlayerCard(slot), player[static_cast<size_t>(slot)], slot, at, 0,
                     [card, slot] { slot == 1 ? card.OpenLastPlayerCard() : card.OpenPlayerCard(); });
            co_await engine::Wait(kDealGap);
            SoundController::PlaySound("ChiaBai", 1, 1);
            DealCard(BankerCard(slot), banker[static_cast<size_t>(slot)], slot, at + 1, 0,
                     [card, slot] { slot == 1 ? card.OpenLastBankerCard() : card.OpenBankerCard(); });
            co_await engine::Wait(kDealGap);
        }
        // Without this exit a first deal would run on into the third-card part and deal the front
        // card of each hand again.
        co_return;
    }
    if (!player.empty())
        DealCard(PlayerCard(kThirdSlot), player.front(), kThirdSlot, 4, kThirdPlayerAngle,
                 [scores] { scores.OpenThirdPlayerCard(); });
    if (!banker.empty())
        DealCard(BankerCard(kThirdSlot), banker.front(), kThirdSlot, 5, kThirdBankerAngle,
                 [scores] { scores.OpenThirdBankerCard(); });
}

// ---- the result

void GameBaccaratController::EventShowResult(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    MessageCheck check("EventShowResult", p);
    const auto won = check.Need<linklib::Bytes>(3);
    auto ids = check.Need<std::vector<int32_t>>(4);
    // Wins and golds must match ids in length, since the result routine reads all three with one
    // index.
    auto wins = check.NeedArray<int64_t>(5, ids.size());
    auto golds = check.NeedArray<int64_t>(6, ids.size());
    const auto winners = check.Need<std::string>(7);
    const auto refunds = check.Need<std::string>(8);
    auto losing = check.Need<linklib::Bytes>(9);
    if (!check.Ok()) return;
    // A deal still waiting between two cards is ended, so no further card sets off while the
    // result is shown.
    StopRoutine(_hieuungchiabai);
    if (DonghoDemNgc) DonghoDemNgc->Stop();
    _cuaWin.clear();
    for (uint8_t door : won) {
        // Each door is recorded for the road, while the highlights are lit only for numbers below
        // kDoors, which keeps the index into doors in range.
        _cuaWin.push_back(static_cast<CuaBaccarat>(door));
        if (door < kDoors) {
            Show(doors[door].highlight, true);
            Show(doors[door].win, true);
        }
    }
    PlayResult(std::move(ids), std::move(golds), std::move(wins), winners, refunds,
               std::vector<uint8_t>(losing.begin(), losing.end()));
}

void GameBaccaratController::PlayResult(std::vector<int32_t> ids, std::vector<int64_t> golds,
                                        std::vector<int64_t> wins, const std::string& winners,
                                        const std::string& refunds, std::vector<uint8_t> losing) {
    // Shared so that the data lives as long as the routine that reads it: this function returns
    // while the result is still running.
    auto result = std::make_shared<Result>();
    // Copied and not moved, because ids and golds are moved into the settlement further down.
    result->ids = ids;
    result->golds = golds;
    result->wins = std::move(wins);
    // A text that is not a list gives no records (and one log line): only its chips stay where they are.
    result->winners = table::betting::ParseResultList<core::BaccaratResultData>(winners);
    result->refunds = table::betting::ParseResultList<core::BaccaratResultData>(refunds);
    result->losing = std::move(losing);
    // The settlement carries what must be applied even if the drawing is cut short. It captures a
    // copy of the winning doors, so clearing _cuaWin for a later result cannot change the road
    // entry of this one.
    table::betting::Settlement settlement{std::move(ids), std::move(golds),
                                          [this, won = _cuaWin] { AddRoadEntry(won); }};
    _hieuungtinhkq.Start(*this, std::move(settlement), [this, result](table::betting::ResultRunner& run) {
        return ResultRoutine(run, result);
    });
}

engine::Routine GameBaccaratController::ResultRoutine(table::betting::ResultRunner& run,
                                                      std::shared_ptr<const Result> result) {
    // 1., 2. the house takes the losing doors' chips
    co_await engine::Wait(1);
    // Collects whether at least one losing door has chips on show, so that one sound covers all
    // the doors and an empty table stays silent. A door number that is not found is passed over.
    bool losingShown = false;
    for (uint8_t door : result->losing)
        if (auto* found = flows->FindDoor(door)) {
            table::betting::CollectDoor(*flows, *found, kHouse);
            if (found->chips.Shown() > 0) losingShown = true;
        }
    if (losingShown) SoundController::PlaySound(kChipSound);
    co_await engine::Wait(1);

    // 3. the house pays each winning door
    bool paidShown = false;
    for (const auto& record : result->winners) {
        auto* door = flows->FindDoor(static_cast<int32_t>(record.CuaKq));
        // The list is null for an unknown door, and such a record is skipped without holding up
        // the others.
        std::vector<engine::Node*>* pay = door ? GetPayChipList(static_cast<int32_t>(record.CuaKq)) : nullptr;
        if (!pay) continue;
        // Noted before the payment is made, and used twice: for the sound of the payment and again
        // when the chips fly to their owners.
        if (door->chips.Counter() > 0 && door->chips.Shown() > 0) paidShown = true;
        table::betting::PayOntoDoor(*flows, *door, {*pay, kPayoutCap}, kHouse);
    }
    if (paidShown) SoundController::PlaySound(kChipSound);
    co_await engine::Wait(1);

    // 4. the winners' chips (their own and the payment) and the refunds go to their owners, in disjoint runs
    if (result->losing.size() >= result->winners.size()) {
        for (const auto& record : result->winners) {
            // Asks for the same payout list as the payment step did, so the chips just paid leave
            // the door together with the bettors' own.
            auto* door = flows->FindDoor(static_cast<int32_t>(record.CuaKq));
            if (!door) continue;
            table::betting::ShareDoor(*flows, *door, GetPayChipList(static_cast<int32_t>(record.CuaKq)),
                                      record.DsIdThangCua);
        }
    }
    // A refund has no payment from the house, hence the null list: only the chips already on the
    // door go back.
    for (const auto& record : result->refunds)
        if (auto* door = flows->FindDoor(static_cast<int32_t>(record.CuaKq)))
            table::betting::ShareDoor(*flows, *door, nullptr, record.DsIdThangCua);

    // 5. the road
    run.ApplyHistory();
    // Depends on the winners' payment alone; a round that has only refunds sends its chips back
    // without this sound.
    if (paidShown) SoundController::PlaySound(kChipSound);

    // 6. the money effects and the gold
    for (size_t i = 0; i < result->ids.size(); ++i) {
        const int32_t uid = result->ids[i];
        const int64_t win = result->wins[i];
        // Played before the seat is looked up, so the player hears his own result even when no
        // seat is found for him.
        if (uid == InfoMain::Uid) SoundController::PlaySound(win > 0 ? "Thang" : "Thua");
        table::BasePlayer* seat = uid < 0 ? nullptr : FindPlayerById(uid);
        // Skips only the effects. The gold is applied after the loop from the settlement, which
        // has its own copy of the ids and golds.
        if (!seat || win == 0) continue;
        if (seat->hieuUngTraTien) {
            // The effect's node is switched on before its component is started. A loss runs the
            // money effect too, with a negative amount, while the light further down is for wins
            // only.
            seat->hieuUngTraTien->SetActive(true);
            if (auto* money = seat->hieuUngTraTien->GetComponent<table::TweenMoney>()) {
                if (ui::Label* value = money->lblValue.Get())
                    value->SetColor(table::BackGroundBoard::kYellow);
                money->RunEffect(win, seat->node().WorldPosition(), false);
            }
        }
        if (win > 0) seat->setWinLight();
    }
    // Comes after the loop, so the money effects have started by the time the gold figures change.
    run.ApplyOwnGold();
    run.ApplyPlayersGold();
    co_await engine::Wait(0.7);

    // 7., 8. the cards put away and the table cleared
    for (auto* side : {&ListLaBaiPlayers, &ListLaBaiBankers})
        for (table::CardScript* card : *side) {
            if (!card) continue;
            // Each card is set to full size first, so the shrinking starts from the same scale
            // even if its growth in the deal was cut short.
            card->node().localScale = engine::Vec3::One();
            engine::Tween::Scale(card->node(), engine::Vec3::One() * kDealStartScale, 0.3).Bind(*this);
        }
    // Matches the 0.3 seconds of the shrinking; a shorter wait would hide the cards in the middle
    // of it.
    co_await engine::Wait(0.3);
    ResetBatDauCuoc();
    HideCardsAndScores();
    // Comes last, once the road, the player's own gold and the other players' gold have been
    // applied and the table is cleared.
    run.Finish();
}

// ---- the payout lists

std::vector<engine::Node*>& GameBaccaratController::TopUpChipList(const std::vector<engine::Node*>& doorList,
                                                                  std::vector<engine::Node*>& payoutList) {
    // The door's pool size is the number asked for and 50 the cap. New chips are created hidden,
    // so filling the list shows nothing by itself; MakeChip may give null, which is handed on as
    // it is.
    table::betting::TopUpPool(payoutList, doorList.size(), kPayoutCap, false, [this] {
        engine::Node* chip = flows->MakeChip();
        if (chip) {
            table::betting::DressChip(*chip, "non_sprite", chip->depth);
            chip->SetActive(false);
        }
        return chip;
    });
    return payoutList;
}

// Returns a pointer to a live list, not a copy, so payment and sharing work on the same chips.
// Banker and Player must both exist, even when the door asked for is a Tie or a pair, else the
// result is null.
std::vector<engine::Node*>* GameBaccaratController::GetPayChipList(int32_t door) {
    auto* banker = flows->FindDoor(static_cast<int32_t>(CuaBaccarat::Banker));
    auto* player = flows->FindDoor(static_cast<int32_t>(CuaBaccarat::Player));
    auto* own = flows->FindDoor(door);
    if (!own || !banker || !player) return nullptr;
    switch (static_cast<CuaBaccarat>(door)) {
        // Banker is paid with Player's chips (hidden while Player lost), and the reverse.
        case CuaBaccarat::Banker:
            return &TopUpChipList(banker->chips.Pool(), player->chips.Pool());
        case CuaBaccarat::Player:
            return &TopUpChipList(player->chips.Pool(), banker->chips.Pool());
        case CuaBaccarat::Tie:
            return &TopUpChipList(own->chips.Pool(), ListChipThuaTie);
        case CuaBaccarat::BankerPair:
            return &TopUpChipList(own->chips.Pool(), ListChipThuaBankerPair);
        case CuaBaccarat::PlayerPair:
            return &TopUpChipList(own->chips.Pool(), ListChipThuaPlayerPair);
    }
    // Reached by a door that the table knows but that is none of the five cases.
    return nullptr;
}

// ---- the road

void GameBaccaratController::AddRoadEntry(std::span<const CuaBaccarat> won) {
    // An entry has room for a main result and two pair marks, so an empty list or one of more than
    // three doors is not added.
    if (won.empty() || won.size() > 3) return;
    Show(GridLichSu, true);
    // Only a round with a main result takes a cell: a full road keeps its oldest entry otherwise.
    if (!IsMainResult(won[0])) {
        engine::log::Warn("baccarat: a road entry without a main result ({}) is not added",
                          static_cast<int>(won[0]));
        return;
    }
    road->Append(static_cast<int32_t>(won[0]));
    // The totals count rounds, not cells: when a full road gives up its oldest entry, they are not
    // lowered here.
    if (won[0] == CuaBaccarat::Banker) ++_demSoVanBanker;
    if (won[0] == CuaBaccarat::Player) ++_demSoVanPlayer;
    if (won[0] == CuaBaccarat::Tie) ++_demSoVanTie;
    // The entry just appended is the last one, so it is fetched by size only after Append.
    engine::Node* entry = road->Item(road->Size() - 1);
    const auto& children = entry->Children();
    // Children 2 and 3 carry the marks for won[1] and won[2]. With Banker and PlayerPair won,
    // child 2 is shown with "iconlsplayer", while child 3 would need a third door and is hidden.
    // Hiding matters as much as showing, because an entry may not start out with its marks off.
    for (size_t c = 2; c < 4 && c < children.size(); ++c) {
        const size_t pair = c - 1;
        const bool shown = pair < won.size();
        children[c]->SetActive(shown);
        if (const char* mark = shown ? PairMark(won[pair]) : nullptr)
            if (auto* sprite = children[c]->GetComponent<ui::Sprite>()) sprite->SetSpriteName(mark);
    }
    // Goes over the whole road, so the marker in child 1 leaves the previous entry and stays on
    // the newest alone.
    for (size_t i = 0; i < road->Size(); ++i) {
        const auto& marks = road->Item(i)->Children();
        if (marks.size() > 1) marks[1]->SetActive(i + 1 == road->Size());
    }
    SetText(LblSoVanBanker, std::to_string(_demSoVanBanker));
    SetText(LblSoVanPlayer, std::to_string(_demSoVanPlayer));
    SetText(LblSoVanTie, std::to_string(_demSoVanTie));
}

}  // namespace baccarat
