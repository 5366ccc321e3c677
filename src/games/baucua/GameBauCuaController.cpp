/*
 * Sets up the table and drives its bowl up to the moment betting opens. One list of doors feeds
 * the frame's spec, the order of Doors() and the lookup of door records in Awake. A round start
 * runs ShowRoundStartCards, which plays ShakeRoutine, and the end of that routine opens the bet
 * controls. A player who joins late goes through JoinPrepare and then JoinRoundState, which picks
 * the bowl's state by phase. The handle _hieuungxocbat holds the shake, so at most one is kept
 * running.
 */
#include "games/baucua/GameBauCuaController.h"

#include <fmt/format.h>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/baucua/CuaBauCuaScript.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"

namespace baucua {

using core::CuaBauCua;
using core::InfoMain;
using table::parts::Find;
using table::parts::SetText;
using table::parts::Show;

namespace {

using C = CuaBauCua;
using Area = table::betting::LandingArea;

constexpr int kCountryVietNam = 0;
constexpr int kCountryThai = 3;
constexpr uint8_t kPhaseShaking = 1;
constexpr uint8_t kPhaseOpen = 3;
// Heights of the BoBat set: ResetBowl sends it to 290, and an opened bowl ends at 260. The result
// code holds its own copy of the 260, so change both together or a late joiner sees the set in
// another place than the other players.
const engine::Vec3 kBowlRest{0, 290, 0};
const engine::Vec3 kBowlAway{0, 260, 0};
constexpr float kBowlSeconds = 1;

struct DoorRow {
    CuaBauCua door;
    const char* name;
    int cap;
    Area area;
};

// The doors in the order of the door records: the symbols' two rows, the side columns, then the pairs
// of neighbours on the borders between the symbols.
constexpr int S = GameBauCuaController::kCapSymbol;
constexpr int P = GameBauCuaController::kCapPair;
constexpr int N = GameBauCuaController::kCapNeighbour;
// Six symbols, eight side pairs and seven neighbour pairs make the 21 rows. The name must match
// the node "door" + name that Awake looks for, for example "doorCaGa", and the row order becomes
// the order of the spec's doors and of DanhSachCua.
const std::array<DoorRow, 21> kDoors{{
    {C::Ca, "Ca", S, {-265, -175, 85, 155}},
    {C::Tom, "Tom", S, {-50, 50, 85, 155}},
    {C::Bau, "Bau", S, {170, 270, 85, 155}},
    {C::Huou, "Huou", S, {-265, -175, -145, -65}},
    {C::Cua, "Cua", S, {-50, 50, -145, -65}},
    {C::Ga, "Ga", S, {170, 270, -145, -65}},
    {C::CaGa, "CaGa", P, {-445, -400, 150, 165}},
    {C::CaCua, "CaCua", P, {-445, -400, 50, 70}},
    {C::HuouTom, "HuouTom", P, {-445, -400, -50, -32}},
    {C::HuouBau, "HuouBau", P, {-445, -400, -150, -130}},
    {C::BauCa, "BauCa", P, {380, 440, 150, 165}},
    {C::BauCua, "BauCua", P, {380, 440, 50, 70}},
    {C::GaHuou, "GaHuou", P, {380, 440, -50, -32}},
    {C::GaTom, "GaTom", P, {380, 440, -150, -130}},
    {C::CaHuou, "CaHuou", N, {-275, -245, 0, 0}},
    {C::TomCua, "TomCua", N, {-55, -25, 0, 0}},
    {C::BauGa, "BauGa", N, {165, 195, 0, 0}},
    {C::CaTom, "CaTom", N, {-125, -95, 110, 110}},
    {C::TomBau, "TomBau", N, {95, 125, 110, 110}},
    {C::CuaHuou, "CuaHuou", N, {-125, -95, -90, -90}},
    {C::GaCua, "GaCua", N, {95, 125, -90, -90}},
}};

// Must stay below kDoors: objects at namespace level in one source file are initialised from top
// to bottom, and this one copies from that array.
const std::array<CuaBauCua, 21> kDoorOrder = [] {
    std::array<CuaBauCua, 21> order{};
    for (size_t i = 0; i < kDoors.size(); ++i) order[i] = kDoors[i].door;
    return order;
}();

// A picture that differs by country: Thailand's, Viet Nam's, everyone else's.
std::string ByCountry(const char* thai, const char* vietNam, const char* other) {
    // Read on each call, so a change of country shows the next time a picture is set. A country
    // that is neither 3 nor 0 takes the third picture.
    const int country = static_cast<int>(InfoMain::quocGia);
    return country == kCountryThai ? thai : country == kCountryVietNam ? vietNam : other;
}

}  // namespace

quick::QuickTableSpec GameBauCuaController::Describe() {
    quick::QuickTableSpec spec;
    spec.game = core::EnumGameId::GBauCua;
    spec.standUpRow = core::EnumGameId::GBauCua;
    spec.name = "GameBauCuaController";
    spec.historyTemplate = "ItemLichSuBauCua";
    spec.wideCap = kCapSymbol;
    spec.narrowCap = kCapPair;
    spec.chipLevelSmall = 0.9f;
    spec.money = table::betting::MoneyFormat::BMK;
    spec.doorWidth = table::betting::DoorWidth::Int32;
    spec.startOpensBetting = false;  // the shake opens it when it ends
    spec.doorClicksFollowControls = true;
    for (const DoorRow& row : kDoors)
        spec.doors.push_back({.value = static_cast<int32_t>(row.door),
                              .name = row.name,
                              .area = row.area,
                              .wide = false,
                              .cap = row.cap});
    // These are mostly parameter keys of the join message. JoinRoundState reads the phase key back
    // from here, but BuildHistory asks for 28 by number, so a change to the history key must be
    // made there too. Keys 29 (the dice) and 30 to 33 (the factors) are not listed here and are
    // read directly. JoinRoundState itself acts on phases 1 and 3 and does nothing for phase 2.
    spec.join = {.rulesLink = std::nullopt,
                 .people = 34,
                 .countdown = 17,
                 .stake = 7,
                 .oddsDoors = std::nullopt,
                 .odds = std::nullopt,
                 .totals = 26,
                 .totalsDoors = 24,
                 .totalsShownWhenEmpty = false,
                 .ownStakes = 27,
                 .ownDoors = 25,
                 .history = 28,
                 .tableState = 4,
                 .phase = 23,
                 .bettingPhase = 2};
    // The result: the collection, the payment, the winners' step, then the gold.
    spec.resultWaits = {0, 1, 1, 2};
    spec.winnersWait = 0.5f;
    spec.shareReplaysAllin = false;
    // The own sum lasts until the own take-back, not only the round.
    spec.resetClearsOwnTotal = false;
    spec.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocBauCua(stake, static_cast<CuaBauCua>(door));
    };
    return spec;
}

std::span<const CuaBauCua> GameBauCuaController::Doors() {
    return kDoorOrder;
}

// The base is built before any member of this class exists, so Describe must stay static and use
// no state of the object.
GameBauCuaController::GameBauCuaController() : quick::QuickTable(Describe()) {}

// ---- pictures

std::string GameBauCuaController::DoorSpriteName(int32_t door) {
    // Doors without a picture of their own, such as CaCua or CaTom, give an empty name, and Awake
    // sets that on the door's sprite if it has one. CaGa uses a fish picture, and the three side
    // pairs with Huou share one that depends on the country.
    switch (static_cast<CuaBauCua>(door)) {
        case C::Ca:
            return "baucua_cachinh";
        case C::Tom:
            return "baucua_tomchinh";
        case C::Bau:
            return "baucua_ruouchinh";
        case C::Huou:
            return ByCountry("baucua_voichinh", "baucua_huouchinh", "baucua_hochinh");
        case C::Cua:
            return "baucua_cuachinh";
        case C::Ga:
            return "baucua_gachinh";
        case C::CaGa:
            return "baucua_ca";
        case C::HuouTom:
        case C::HuouBau:
        case C::GaHuou:
            return ByCountry("baucua_voi", "baucua_huou", "baucua_ho");
        default:
            return {};
    }
}

std::string GameBauCuaController::DiceSpriteName(int32_t door) {
    // Only the six single symbols have a die face. A pair's value or 0 falls to the default and
    // gives an empty name.
    switch (static_cast<CuaBauCua>(door)) {
        case C::Bau:
            return "baucua_xxbau";
        case C::Cua:
            return "baucua_xxcua";
        case C::Tom:
            return "baucua_xxtom";
        case C::Ca:
            return "baucua_xxca";
        case C::Ga:
            return ByCountry("baucua_xxgathai", "baucua_xxgavn", "baucua_xxga");
        case C::Huou:
            return ByCountry("baucua_xxhothai", "baucua_xxhovn", "baucua_xxho");
        default:
            return {};
    }
}

std::string GameBauCuaController::HistoryIconName(int32_t door) {
    switch (static_cast<CuaBauCua>(door)) {
        case C::Bau:
            return "baucua_ruou";
        case C::Cua:
            return "baucua_cua";
        case C::Tom:
            return "baucua_tom";
        case C::Ca:
            return "baucua_ca";
        case C::Ga:
            return "baucua_ga";
        case C::Huou:
            return ByCountry("baucua_voi", "baucua_huou", "baucua_ho");
        default:
            return {};
    }
}

// ---- creation

void GameBauCuaController::Awake() {
    quick::QuickTable::Awake();
    engine::Node& n = node();
    // Cleared first so that a second run of Awake would not list the doors twice.
    DanhSachCua.clear();
    for (const DoorRow& row : kDoors) {
        engine::Node* door = n.FindDeep(std::string("door") + row.name);
        CuaBauCuaScript* record = door ? door->GetComponent<CuaBauCuaScript>() : nullptr;
        if (!record) {
            engine::log::Warn("GameBauCuaController: no door record for {}", row.name);
            // A door without a record is left out, so DanhSachCua can be shorter than 21 and later
            // doors move up. Identify a record by its EnumCua, not by its position.
            continue;
        }
        record->FindParts();
        DanhSachCua.push_back(record);
        // Empty labels, shown: a label without text shows nothing.
        SetText(record->LblCuoc, "");
        SetText(record->LblTongCuoc, "");
        if (record->spriteCua) record->spriteCua->SetSpriteName(DoorSpriteName(record->EnumCua));
    }
    BoBat = n.FindDeep("BoBat");
    Dia = n.FindDeep("Dia");
    Bat = n.FindDeep("Bat");
    XucXac = n.FindDeep("XucXac");
    XocBat = Find<ui::ClipPlayer>(n, "XocBat");
    sprXucXac.clear();
    // Counts up from 1 and stops at the first name not found: with "sprXucXac1" and "sprXucXac3"
    // but no "sprXucXac2", only one die is kept. The order matters, since ShowDice pairs sprites
    // with dice by index.
    for (int i = 1; ui::Sprite* die = Find<ui::Sprite>(n, "sprXucXac" + std::to_string(i)); ++i)
        sprXucXac.push_back(die);
    GridLichSu = n.FindDeep("GridLichSu");
    GridLichSuMoi = n.FindDeep("GridLichSuMoi");
    LichSuMoiNhat = n.FindDeep("LichSuMoiNhat");
    TatCaLichSu = n.FindDeep("TatCaLichSu");
    XemThemLichSu = n.FindDeep("XemThemLichSu");
    spriteMaskTatcalichsu = n.FindDeep("spriteMaskTatcalichsu");
    static constexpr std::array<const char*, 4> kCoefficients{"HeSoX1", "HeSoX2", "HeSoX3", "HeSoCombo"};
    for (size_t i = 0; i < HeSo.size(); ++i) HeSo[i] = Find<ui::Label>(n, kCoefficients[i]);
    table::parts::OnTap(XemThemLichSu, [this] { ClickXemListLichSu(); });
    table::parts::OnTap(spriteMaskTatcalichsu, [this] { ClickTatListLichSu(); });
    ResetBowl();
    // Starts with the long history closed and the newest round and its "more" button shown.
    ClickTatListLichSu();
}

// ---- the join

void GameBauCuaController::JoinPrepare(const linklib::Params& /*join*/) {
    if (XocBat) XocBat->Play("ResetBat");
    ResetBowl();
}

void GameBauCuaController::JoinRoundState(const linklib::Params& join) {
    const auto phase = join.TryGet<uint8_t>(Spec().join.phase);
    // Without a readable phase the table stays as JoinPrepare left it, with the bowl at rest and
    // the dice hidden.
    if (!phase) return;
    // The result is already open, so the faces are set and the bowl is lifted at once, without the
    // pauses of ResultPrelude. If key 29 can't be read, the dice keep the faces they had.
    if (*phase == kPhaseOpen) {
        SetBetControlsActive(false);
        Show(Bat, true);
        Show(XucXac, true);
        const auto dice = join.TryGet<std::vector<int32_t>>(29);
        if (dice) ShowDice(*dice);
        if (XocBat) XocBat->Play("TatBatXocDia");
        if (BoBat) core::ToolTranform::TweenObjectTo(*BoBat, kBowlAway, kBowlSeconds);
    } else if (*phase == kPhaseShaking) {
        SetBetControlsActive(true);
        Show(XucXac, true);
        // The shake plays from its beginning, 4.5 seconds up to the opening of the bets, however
        // long the round has been shaking.
        PlayShake();
    }
}

void GameBauCuaController::BuildHistory(const linklib::Params& join) {
    const auto text = join.TryGet<std::string>(28);
    const auto lastDice = join.TryGet<std::vector<int32_t>>(29);
    // Only a warning: the lists are still built below. Missing or empty text, or text that doesn't
    // parse, gives no rows, so the old items are cleared and the long list ends up empty.
    if (!text || !lastDice)
        engine::log::Warn(
            "GameBauCuaController: the join's history (keys 28, 29) is missing or of another type");
    std::vector<std::vector<int32_t>> rows;
    if (text && !text->empty())
        if (auto record = core::ParseRecord<core::ArrayResponseData>(*text)) rows = record->Mang;
    BuildHistory(rows, lastDice ? std::span<const int32_t>(*lastDice) : std::span<const int32_t>{});
    // Keys 30 to 33 fill HeSoX1, HeSoX2, HeSoX3 and HeSoCombo in that order, so 1.5 under key 31
    // shows "1.5" on HeSoX2. A factor that can't be read leaves its label alone.
    for (size_t i = 0; i < HeSo.size(); ++i)
        if (const auto factor = join.TryGet<float>(static_cast<uint8_t>(30 + i)))
            SetText(HeSo[i], fmt::format("{}", *factor));
}

// ---- the bowl

void GameBauCuaController::ResetBowl() {
    // Leaves the dice hidden, so a caller that wants them seen must show them after this call, as
    // ShowRoundStartCards does. The move to the rest position takes a second and is still under
    // way when the method returns.
    for (engine::Node* part : {Dia, XucXac, BoBat})
        if (part) part->localScale = {1, 1, 1};
    Show(XucXac, false);
    if (XocBat) XocBat->Stop();
    if (BoBat) {
        core::ToolTranform::TweenObjectTo(*BoBat, kBowlRest, kBowlSeconds);
        BoBat->SetActive(true);
    }
}

void GameBauCuaController::ShowDice(std::span<const int32_t> dice) {
    // Only as many dice as there are sprites: a longer array from the server is cut.
    for (size_t i = 0; i < dice.size() && i < sprXucXac.size(); ++i)
        sprXucXac[i]->SetSpriteName(DiceSpriteName(dice[i]));
}

void GameBauCuaController::StopShake() {
    // The handle may be empty or belong to a shake that has ended, hence the check. Clearing it
    // afterwards makes Shaking() answer false at once.
    if (IsRunning(_hieuungxocbat)) StopRoutine(_hieuungxocbat);
    _hieuungxocbat = {};
}

void GameBauCuaController::PlayShake() {
    // Without this, an earlier shake would keep running beside the new one, play its clips over it
    // and open the bets at its own time.
    StopShake();
    _hieuungxocbat = StartRoutine(ShakeRoutine());
}

bool GameBauCuaController::Shaking() const {
    return IsRunning(_hieuungxocbat);
}

// At 0 s the "UpBat" clip plays; at 1 s the dice vanish and the shaking clip and sound start; at
// 4.5 s the bets open and the bowl goes back to rest. The dice stay hidden from then until a
// result shows them.
engine::Routine GameBauCuaController::ShakeRoutine() {
    if (XocBat) XocBat->Play("UpBat");
    co_await engine::Wait(kShakeDown);
    Show(XucXac, false);
    if (XocBat) XocBat->Play("XocXoc");
    core::SoundController::PlaySound("XocDia");
    co_await engine::Wait(kShaking);
    // Checked after the waits, so it is the player's state at the end of the shake that counts:
    // someone who stops watching during it gets the controls and the banner.
    if (InfoMain::trangThaiNguoiChoi != core::TrangThaiNguoiChoi::DungXem) {
        core::Tool::SetMessage(ui::Localization::Get("moidatcuoc"), kBannerSeconds);
        SetBetControlsActive(true);
    } else {
        SetBetControlsActive(false);
    }
    ResetBowl();
}

// ---- the round

void GameBauCuaController::ShowRoundStartCards() {
    // The frame's start has reset the doors, set the gold and the clock; the bowl is shaken anew.
    StopShake();
    ResetBowl();
    // ResetBowl has just hidden the dice. They are shown again for the first second, until
    // ShakeRoutine hides them.
    Show(XucXac, true);
    if (XocBat) XocBat->Play("ResetBat");
    PlayShake();
}

void GameBauCuaController::EventStartBet(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventStartBet", event.parameters);
    const auto seconds = check.Need<int32_t>(17);
    // Nothing on the table has changed yet, so a message without a valid key 17, the same key as
    // the join's countdown, is dropped whole.
    if (!check.Ok()) return;
    engine::log::Debug("Bat dau dat cuoc");
    core::Tool::SetMessage(ui::Localization::Get("moidatcuoc"), kBannerSeconds);
    if (DongHo) {
        DongHo->Stop();
        DongHo->SetTime(static_cast<float>(seconds), false);
    }
    ResetDoors();
    SetBetControlsActive(InfoMain::trangThaiNguoiChoi != core::TrangThaiNguoiChoi::DungXem);
}

// ---- chips

std::vector<engine::Node*>* GameBauCuaController::DoorChipList(int32_t door) {
    table::betting::BetFlows::Door* d = FlowDoor(door);
    // Points at the door's own pool, not a copy, so changes made through it change the door's
    // chips. Null means the door is not known to the bet flows.
    return d ? &d->chips.Pool() : nullptr;
}

std::vector<engine::Node*>* GameBauCuaController::EnsureDoorChipCount(int n, int32_t door) {
    table::betting::BetFlows::Door* d = FlowDoor(door);
    // A negative count must be stopped here, because the cast to size_t below would turn -1 into a
    // huge number. The pool is then returned as it is.
    if (!d || n < 0) return d ? &d->chips.Pool() : nullptr;
    table::betting::TopUpPool(d->chips.Pool(), static_cast<size_t>(n), d->chips.Cap(), false, [this] {
        engine::Node* chip = flows->MakePoolChip();
        // MakePoolChip may give no chip; the null is passed on as it is.
        if (chip)
            if (auto* face = chip->GetComponent<ui::Sprite>()) face->SetSpriteName("a");
        return chip;
    });
    return &d->chips.Pool();
}

}  // namespace baucua
