// The round of the Bau Cua board: the banker's messages, the covering phase, the start of a round, the
// shaking of the bowl, the opening with its three faces, the result (the losing doors to the banker, the
// banker's payment onto the winning doors, the winners' shares, the money), the early end of a round and
// the history panel. The server decides every door and amount; nothing here is worked out from the dice.
#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/widgets/ToolTranform.h"
#include "games/baucua/BauCuaBoardController.h"
#include "games/baucua/ItemLichSuTomCuaCa.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"
#include "table/betting/PayoutRuns.h"
#include "table/betting/ResultList.h"

namespace baucua {

using core::Cua;
using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::betting::MessageCheck;
using table::betting::OptionalKey;
using table::parts::Show;
using ui::Localization;

namespace {

constexpr float kOpenToastSeconds = 1;
// The waits of ResultRoutine add up to 1 + 1 + 2 + 2.5 = 6.5 seconds from its start to the reset
// of the board.
constexpr float kFirstWait = 1;
constexpr float kCollectWait = 1;
constexpr float kPaymentWait = 2;
constexpr float kSettleWait = 2.5f;
constexpr float kBowlSeconds = 1;
// Counted from the start of the shake, not from the end of the rise: the bowl is out of sight for
// about 3.5 - 1 = 2.5 seconds. It must stay longer than kBowlSeconds, or HideBowl would run after
// the bowl has been shown again.
constexpr float kBowlAway = 3.5f;
constexpr engine::Vec3 kBowlRaised{0, 170, 0};
constexpr engine::Vec3 kBowlSmall{0.25f, 0.25f, 0.25f};
constexpr engine::Vec3 kBowlDown{0, 67, 0};
constexpr engine::Vec3 kBowlLarge{1.5f, 1.5f, 1.5f};
constexpr const char* kChipsSound = "allin";
constexpr const char* kOpening = "baucua board: EventOpenBat";

}  // namespace

// ---- the banker

void BauCuaBoardController::ResponseBeBanker(const linklib::OperationResponse& response) {
    playerBanker.ResponseBeBanker(response);
}

void BauCuaBoardController::EventBeBanker(const linklib::EventData& event) {
    playerBanker.EventBeBanker(event);
}

void BauCuaBoardController::CaiCanCuaEvent(const linklib::EventData& event) {
    MessageCheck check("CaiCanCuaEvent", event.parameters);
    const auto seconds = check.Need<int32_t>(28);
    // Nothing on the board has changed yet, so a message without its seconds leaves the doors and
    // the running countdown as they were.
    if (!check.Ok()) return;
    ThongBaoNhanh(Localization::Get("caicancua"), kToastSeconds);
    SetDoorsOpen(false);
    Show(btnDatLai, false);
    Show(btnGapDoi, false);
    StopDemNguoc();
    setDemNguoc(seconds);
}

// ---- the start of a round

void BauCuaBoardController::EventStartGame(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    // Both keys are read before the one test below, and every change comes after it: a message
    // that lacks the banker or the seconds is dropped whole, and the round on the board goes on.
    MessageCheck check("EventStartGame", p);
    const auto banker = check.Need<int32_t>(30);
    const auto seconds = check.Need<int32_t>(28);
    if (!check.Ok()) return;
    const auto keepHidden = OptionalKey<std::vector<int32_t>>("EventStartGame", p, 53);
    // The last round's result is over: what it has not settled is settled now.
    CutResult(true);
    // CutResult resets the board only when a result was still running. This call covers the usual
    // case, where the last result ended by itself or none was played.
    ResetBatDauCuoc();
    if (XocBat) {
        XocBat->Play("TatBatBauCua");
        XocBat->Play("ResetBat");
    }
    ThongBaoNhanh(Localization::Get("demnguocvaovanmoi"), kToastSeconds);
    if (auto* global = core::GlobalController::instance) global->ActiveLoading(false);
    if (table::BackGroundBoard* frame = Background()) {
        Show(frame->btnReady, false);
        Show(frame->btnStart, false);
    }
    Show(btnDatLai, false);
    Show(btnGapDoi, false);
    IdCai = banker;
    // An IdCai of -1 stands for a round without a seated banker. The test for >= 0 keeps a seat
    // whose own Uid is -1 from matching it and being marked as owner. Every seat is set, so the
    // mark of the last banker goes in the same pass.
    for (table::BasePlayer* seat : Seats()) seat->SetOwner(IdCai >= 0 && seat->Uid == IdCai);
    // Key 53 is optional, and without it nobody is listed. Being listed only keeps the button from
    // being shown here; it does not hide a button that is already visible.
    const bool listed =
        keepHidden && std::find(keepHidden->begin(), keepHidden->end(), InfoMain::Uid) != keepHidden->end();
    if (IdCai == -1 && !listed) Show(btnXinLamCai, true);
    // This has to come after the line above, which may just have shown the button: a watching
    // player gets neither the bet controls nor the offer to be banker.
    if (InfoMain::trangThaiNguoiChoi == State::DungXem) {
        ActiveBetControls(false);
        Show(btnXinLamCai, false);
    }
    StopDemNguoc();
    setDemNguoc(seconds);
    LogStartGame();
}

// ---- the shaking

void BauCuaBoardController::EventActionXocDia(const linklib::EventData& /*event*/) {
    PlayShake();
}

void BauCuaBoardController::PlayShake() {
    // A second shake starts the bowl's way again rather than bringing it back half-way through.
    StopRoutine(shake_);
    // The handle is kept so that the next call can stop this run; otherwise two routines would
    // move and show the same bowl by different clocks.
    shake_ = StartRoutine(ShakeBowlRoutine());
}

// From 0 to 1 second the bowl rises and shrinks to a quarter, then it is hidden. At 3.5 seconds it
// is shown again and comes down growing to 1.5, arriving at 4.5. Without a bowl the routine ends
// at once, and the dealer is not touched either.
engine::Routine BauCuaBoardController::ShakeBowlRoutine() {
    if (!XocBat) co_return;
    engine::Node& bowl = XocBat->node();
    core::ToolTranform::TweenObjectTo(bowl, kBowlRaised, kBowlSeconds, [this] { HideBowl(); });
    // The scaling starts from the bowl's present size, not from a fixed one, so a shake that
    // interrupts another goes on from there without a jump.
    core::ToolTranform::ScaleObject(bowl, bowl.localScale, kBowlSmall, kBowlSeconds);
    co_await engine::Wait(kBowlAway);
    // HideBowl switched the node off at the end of the rise, so it must be active again before the
    // way down starts, or the descent would not be seen.
    bowl.SetActive(true);
    if (table::BackGroundBoard* frame = Background()) frame->DealerNgoiIm();
    core::ToolTranform::TweenObjectTo(bowl, kBowlDown, kBowlSeconds);
    core::ToolTranform::ScaleObject(bowl, bowl.localScale, kBowlLarge, kBowlSeconds);
}

// Called a second after the shake began, from the end of a tween, so it looks at XocBat again
// instead of relying on the routine's earlier test.
void BauCuaBoardController::HideBowl() {
    if (XocBat) XocBat->node().SetActive(false);
}

void BauCuaBoardController::PlayXocAni() {
    core::SoundController::PlaySound("XocDia");
}

void BauCuaBoardController::DungXocAni() {
    if (table::BackGroundBoard* frame = Background()) frame->SetActiveDealer(false);
}

void BauCuaBoardController::HienDearler() {
    if (table::BackGroundBoard* frame = Background()) frame->SetActiveDealer(true);
}

// ---- the opening

void BauCuaBoardController::EventOpenBat(const linklib::EventData& event) {
    // Reads the whole opening into a RoundResult first, then shows the faces, and hands the rest
    // to PlayResult, which plays it over several seconds. The ids and amounts, with the banker,
    // are required; the dice, winning doors, histories, result list and banker's total may be
    // absent, and each absence only drops its own part of the show.
    const linklib::Params& p = event.parameters;
    MessageCheck check("EventOpenBat", p);
    RoundResult result;
    result.DsIdNgChoi = check.Need<std::vector<int32_t>>(8);
    const size_t n = result.DsIdNgChoi.size();
    // The amounts are matched to the players by position, so both arrays are asked for with the
    // number of ids. ResultRoutine later reads DSTienThangCua with an index that runs over
    // DsIdNgChoi.
    result.DsTienNC = check.NeedArray<int64_t>(11, n);
    result.DSTienThangCua = check.NeedArray<int64_t>(42, n);
    result.IdNgLamCai = check.Need<int32_t>(30);
    if (!check.Ok()) return;
    const auto dice = OptionalKey<std::vector<int32_t>>(kOpening, p, 25);
    const auto winners = OptionalKey<linklib::Bytes>(kOpening, p, 41);
    result.MangLichSu = OptionalKey<std::vector<int32_t>>(kOpening, p, 50).value_or(std::vector<int32_t>{});
    result.KetQuaVanTruoc =
        OptionalKey<std::vector<int32_t>>(kOpening, p, 51).value_or(std::vector<int32_t>{});
    result.classkq = OptionalKey<std::string>(kOpening, p, 54).value_or("");
    result.tienthangthuacai = OptionalKey<int64_t>(kOpening, p, 55).value_or(0);
    // Without the winning doors every door would look lost: the chips then stay where they are.
    result.chipsUsable = winners.has_value();

    // Cleared even when key 41 is absent, so that the doors of the previous opening are not lit a
    // second time.
    CuaWin.clear();
    if (winners)
        for (uint8_t door : *winners) CuaWin.push_back(static_cast<Cua>(door));
    ThongBaoNhanh(Localization::Get("mobat"), kOpenToastSeconds);
    core::SoundController::PlaySound("MoDia");
    // Only as many faces as there are dice sprites.
    if (dice)
        for (size_t i = 0; i < std::min(dice->size(), xx.size()); ++i)
            if (xx[i]) xx[i]->SetSpriteName("icon_xx" + GetDoorSpriteName(static_cast<Cua>((*dice)[i])));
    // The banker and the ids are copied out because result is moved from two lines below, while
    // the owner marks are set after that.
    const int32_t bankerId = result.IdNgLamCai;
    const std::vector<int32_t> ids = result.DsIdNgChoi;
    PlayResult(std::move(result));
    for (int32_t uid : ids)
        if (table::BasePlayer* seat = uid < 0 ? nullptr : FindPlayerById(uid))
            seat->SetOwner(uid == bankerId);
}

void BauCuaBoardController::PlayResult(RoundResult result) {
    // An unfinished earlier result is ended without a reset, because the chips now on the doors
    // are those this result is about to move. It must also come before resultIds_ is replaced:
    // CutResult needs the old ids to put out the old lights.
    CutResult(false);
    // Built while result is still whole; the lambda given to Start takes it over by move, after
    // which its lists could no longer be read here.
    table::betting::Settlement settlement{
        result.DsIdNgChoi, result.DsTienNC,
        [this, counts = result.MangLichSu, last = result.KetQuaVanTruoc] { SetLichSu(counts, last); }};
    resultIds_ = result.DsIdNgChoi;
    // The winning doors are captured by value, so a later opening that refills CuaWin does not
    // change the doors of the result in progress.
    runner.Start(*this, std::move(settlement),
                 [this, result = std::move(result), won = CuaWin](table::betting::ResultRunner& run) {
                     return ResultRoutine(run, result, won);
                 });
}

// Ends a result before its time. The lights are put out here because the stopped routine never
// reaches EndResult. With reset false the chips and doors stay as they are; with no result running
// the call does nothing, not even the reset.
void BauCuaBoardController::CutResult(bool reset) {
    if (!runner.Running()) return;
    runner.Stop();
    for (int32_t uid : resultIds_)
        if (table::BasePlayer* seat = uid < 0 ? nullptr : FindPlayerById(uid)) Show(seat->winLight, false);
    if (reset) ResetBatDauCuoc();
}

// The result keeps the order of listCuaKQBauCua, and the payment depends on it, since losing doors
// are picked by rank. If the list began Tom, Bau, Ca and only Bau had won, the rest would begin
// Tom, Ca. An empty argument gives back every listed door.
std::vector<Cua> BauCuaBoardController::GetDoorsExcept(std::span<const Cua> doors) const {
    std::vector<Cua> rest;
    for (Cua door : listCuaKQBauCua)
        if (std::find(doors.begin(), doors.end(), door) == doors.end()) rest.push_back(door);
    return rest;
}

engine::Vec3 BauCuaBoardController::BankerPoint(int32_t banker) const {
    // Exactly -1 is the banker without a seat, who has a fixed point of his own. Another negative
    // id, or one that no seat carries, falls through to kBankerNoSeat, so the chips have a place
    // to fly to in every case.
    if (banker == -1) return posCaiMay;
    if (table::BasePlayer* seat = banker < 0 ? nullptr : FindPlayerById(banker))
        return seat->node().localPosition;
    return kBankerNoSeat;
}

// Hands out the door's own pool, not a copy, after topping it up for n chips. Two calls for the
// same door therefore give the same list, which ResultRoutine uses to pay with chips and later
// share them out. A door without a flow gives null.
std::vector<engine::Node*>* BauCuaBoardController::GetPayChipList(size_t n, Cua door) {
    auto* own = FlowDoor(door);
    if (!own) return nullptr;
    std::vector<engine::Node*>& pool = own->chips.Pool();
    table::betting::TopUpPool(pool, n, SLChipCua, false, [this] {
        engine::Node* chip = flows->MakePoolChip();
        // Hidden until a payment dresses it, so that no spare chip shows in the middle of the board.
        if (chip) {
            chip->localScale = {1, 1, 1};
            chip->localPosition = {};
            chip->SetActive(false);
        }
        return chip;
    });
    return &pool;
}

void BauCuaBoardController::NhaCaiBayVeCua(std::vector<engine::Node*>* chips, Cua door, engine::Vec3 start) {
    auto* own = FlowDoor(door);
    // A null list is an expected input: it is what a result beyond the losing doors gets, and that
    // door is then simply not paid.
    if (!own || !chips) return;
    // The list is not grown here: it was sized by GetPayChipList.
    table::betting::PayOntoDoor(*flows, *own, {*chips, -1}, start);
}

// Played by the runner, with its steps about 1, 2, 4 and 6.5 seconds after the start. CutResult
// may stop it at any of the waits between them. The result and the doors are taken by value, so
// the routine keeps its own copies across the waits.
engine::Routine BauCuaBoardController::ResultRoutine(table::betting::ResultRunner& run, RoundResult r,
                                                     std::vector<Cua> won) {
    co_await engine::Wait(kFirstWait);

    // Step 1: the history, the win lights, the bowl lifted, the losing doors' chips to the banker.
    run.ApplyHistory();
    std::vector<core::BauCuaBoardResultData> listkq;
    // This flag governs only the chips. When it ends up false, no losing door is collected and
    // listkq is empty, so nothing is paid or shared, but the history, the lights, the bowl and the
    // money still run.
    bool chips = r.chipsUsable;
    if (!chips) engine::log::Warn("baucua board: an opening without its winning doors; its chips stay put");
    if (chips) {
        // The length is tested before the parser sees the text, so an overlong list is not parsed
        // at all and is treated like an unreadable one.
        auto parsed = r.classkq.size() <= table::betting::kMaxResultText
                          ? core::ParseRecordList<core::BauCuaBoardResultData>(r.classkq)
                          : std::nullopt;
        if (parsed) {
            listkq = std::move(*parsed);
        } else {
            engine::log::Warn(
                "baucua board: the opening's result list is not a list of results; its chips stay put");
            chips = false;
        }
    }
    for (Cua door : won) {
        const auto part =
            std::find_if(doors.begin(), doors.end(), [&](const DoorParts& d) { return d.door == door; });
        if (part != doors.end()) Show(part->light, true);
    }
    if (XocBat) XocBat->Play("TatBat");
    Show(Bat, false);
    const std::vector<Cua> listcuathua = chips ? GetDoorsExcept(won) : std::vector<Cua>{};
    // When no door lost or the chips stay put, the zero point is never flown to: there is nothing
    // to collect, and payChips finds no pool to pay from.
    const engine::Vec3 poscai = listcuathua.empty() ? engine::Vec3{} : BankerPoint(r.IdNgLamCai);
    // Gathered over all the losing doors so that the sound plays once, not once per door, and
    // stays silent when none held chips.
    bool held = false;
    for (Cua door : listcuathua) {
        if (auto* found = FlowDoor(door)) table::betting::CollectDoor(*flows, *found, poscai);
        if (GetShownChipCount(door) > 0) held = true;
    }
    if (held) core::SoundController::PlaySound(kChipsSound);
    co_await engine::Wait(kCollectWait);

    // Step 2: the banker pays each winning door from the pool of the losing door of the same rank; a
    // record beyond the losing doors has no pool and is not paid.
    const auto payChips = [&](size_t k, int n) -> std::vector<engine::Node*>* {
        // With losing doors Tom, Ca, Ga, record 0 is paid from Tom's pool and record 2 from Ga's,
        // while record 3 gets null. The count is kept from going below zero because a negative one
        // would become a huge size_t.
        if (k >= listcuathua.size()) return nullptr;
        return GetPayChipList(static_cast<size_t>(std::max(n, 0)), listcuathua[k]);
    };
    bool conhactracua = false;
    for (size_t k = 0; k < listkq.size(); ++k) {
        const Cua door = listkq[k].CuaKq;
        // The payment is sized by the chips the winning door shows: a door with 5 asks the pool
        // for 5.
        const int n = GetShownChipCount(door);
        if (k >= listcuathua.size())
            engine::log::Warn("baucua board: result {} has no losing door to pay it from", k);
        NhaCaiBayVeCua(payChips(k, n), door, poscai);
        // Remembered past this loop: step 3 uses the same answer to decide on its own sound.
        if (n > 0) conhactracua = true;
    }
    if (conhactracua) core::SoundController::PlaySound(kChipsSound);
    co_await engine::Wait(kPaymentWait);

    // Step 3: the winners collect, then the money.
    for (size_t k = 0; k < listkq.size(); ++k) {
        auto* door = FlowDoor(listkq[k].CuaKq);
        if (!door) continue;
        // The rank k is the same as in step 2, so payChips returns the very pool the banker paid
        // from, and the winners share those chips together with the door's own.
        table::betting::ShareDoor(*flows, *door, payChips(k, GetShownChipCount(listkq[k].CuaKq)),
                                  listkq[k].DsIdThangCua, kWinnerNoSeat);
    }
    if (conhactracua) core::SoundController::PlaySound(kChipsSound);
    run.ApplyOwnGold();
    for (size_t i = 0; i < r.DsIdNgChoi.size(); ++i) {
        const int32_t uid = r.DsIdNgChoi[i];
        const int64_t amount = r.DSTienThangCua[i];
        // Comes before the seat is looked up, so the player's own voice does not depend on a seat
        // being found.
        if (uid == InfoMain::Uid) table::betting::PlayOwnVoice(amount);
        table::BasePlayer* seat = uid < 0 ? nullptr : FindPlayerById(uid);
        if (!seat) continue;
        // The banker's sum comes from key 55, not from his place in the array. If player 7 is
        // banker with 500 in the array and tienthangthuacai is -200, his seat runs -200 and his
        // win light stays off. A zero shows nothing for either kind of seat.
        if (uid != r.IdNgLamCai && amount != 0) {
            Show(seat->winLight, true);
            table::betting::RunSeatMoney(*seat, amount, true);
        } else if (uid == r.IdNgLamCai && r.tienthangthuacai != 0) {
            table::betting::RunSeatMoney(*seat, r.tienthangthuacai);
        }
    }
    run.ApplyPlayersGold();
    co_await engine::Wait(kSettleWait);

    // Step 4: the reset.
    run.Finish();
    EndResult(r.DsIdNgChoi);
}

// The ordinary end of a result, matching what CutResult(true) does for an interrupted one: the
// lights go out for the ids of this result, then the board is cleared.
void BauCuaBoardController::EndResult(const std::vector<int32_t>& ids) {
    for (int32_t uid : ids)
        if (table::BasePlayer* seat = uid < 0 ? nullptr : FindPlayerById(uid)) Show(seat->winLight, false);
    ResetBatDauCuoc();
}

// ---- the early end of a round

void BauCuaBoardController::EventEarlyWin(const linklib::EventData& event) {
    MessageCheck check("EventEarlyWin", event.parameters);
    const auto uid = check.Need<int32_t>(1);
    if (!check.Ok()) return;
    // Ends a result still in progress and clears the board with it; when none is running, the
    // board is not reset by this call.
    CutResult(true);
    StopDemNguoc();
    TopNotice("ngchoithoatresetban");
    IdCai = uid;
    if (XocBat) XocBat->Play("ResetBat");
    // Here -1 means the player's own seat, unlike in the result, where it means no seated banker.
    // Other negative ids find no seat, and a seat whose own Uid is -1 is left alone.
    table::BasePlayer* seat = uid == -1 ? FindMyPlayer() : (uid < 0 ? nullptr : FindPlayerById(uid));
    if (seat && seat->Uid != -1) seat->SetOwner(false);
}

// ---- the history panel

void BauCuaBoardController::ClickXemListLichSu() {
    Show(DanhSachLichSu, true);
    // The panel opens at once and is filled when the answer reaches SetListLichSuBauCua.
    net::SendToServer::XemLichSuBauCua();
}

void BauCuaBoardController::ClickTatListLichSu() {
    Show(DanhSachLichSu, false);
    if (ListLichSu) ListLichSu->DestroyChildren();
    // The list holds plain pointers to the rows destroyed just above, so it has to be emptied with
    // them.
    listitemLichsu.clear();
}

void BauCuaBoardController::SetListLichSuBauCua(const linklib::OperationResponse& response) {
    MessageCheck check("SetListLichSuBauCua", response.parameters);
    const auto text = check.Need<std::string>(1);
    if (!check.Ok()) return;
    auto records = text.size() <= table::betting::kMaxResultText
                       ? core::ParseRecordList<LichSuBauCuaTomCa>(text)
                       : std::nullopt;
    // An unreadable answer returns before the old rows are touched, so the panel keeps what it
    // showed.
    if (!records) {
        engine::log::Warn("baucua board: SetListLichSuBauCua dropped: key 1 is not a list of rounds");
        return;
    }
    // Loaded on first use and kept as the pattern from which each row is cloned.
    if (!prefabItemLichSuBauCua)
        prefabItemLichSuBauCua = engine::Resources::Instantiate("LichSuBauCuaScript");
    // An answer that comes again replaces the rows rather than laying new ones over them.
    if (ListLichSu) ListLichSu->DestroyChildren();
    listitemLichsu.clear();
    // An empty list is a valid answer, not an error: the old rows are already gone, and
    // lichsuvantrc is shown in their place.
    if (records->empty()) {
        table::parts::ShowPart(lichsuvantrc, true);
        return;
    }
    table::parts::ShowPart(lichsuvantrc, false);
    if (!ListLichSu || !prefabItemLichSuBauCua) return;
    float y = kFirstRowY;
    // The records are walked from last to first, so the newest stands on top: rows lie at
    // kFirstRowY, then one kRowStep lower each time. The step is in the loop header, so a row that
    // could not be cloned leaves a gap instead of shifting the others.
    for (auto record = records->rbegin(); record != records->rend(); ++record, y -= kRowStep) {
        engine::Node* row = engine::Clone(*prefabItemLichSuBauCua, *ListLichSu);
        if (!row) continue;
        row->localScale = {1, 1, 1};
        row->localPosition = {kRowX, y, 0};
        auto* item = row->GetComponent<ItemLichSuTomCuaCa>();
        if (item) {
            item->init(record->Listketqua);
            if (record == records->rbegin())
                for (ui::Sprite* background : item->nenLs)
                    if (background) background->SetColor(kNewestRow);
        }
        listitemLichsu.push_back(row);
    }
    // The container and the scroll view go back to the start after the rows are laid, so the
    // newest one is in view.
    ListLichSu->localPosition = {};
    if (auto* view = ListLichSu->GetComponent<ui::ScrollView>()) view->ResetPosition();
}

}  // namespace baucua
