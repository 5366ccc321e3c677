/*
 * Describes the table's seven doors once, in a constant table, and derives from its rows the setup
 * handed to the base class, the names a button may carry and the labels looked up in Awake. A
 * tapped door travels by name through the lookup to a door value and on to flows, while the
 * setup's sendBet callback turns a stake and a door value into the server call. For a payout, a
 * winning door is turned into its paired door, whose chip pool is filled up before it is handed
 * over.
 */
#include "games/quick/DragonTigerController.h"

#include "core/app/Tool.h"
#include "games/quick/QuickCard.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/effects/EffectParts.h"

namespace quick {

using core::CuaLongHo;
using table::parts::Find;
using table::parts::Show;

namespace {

// InfoOf indexes the rows by door value, and Awake and SetDoorNames pair row i with doorLabels[i],
// so a row moved out of enumeration order would put names and counts on the wrong doors.
struct DoorInfo {
    CuaLongHo door;
    const char* name;      // the enumeration's member name: the parts' and the buttons' text
    const char* nameKey;   // the localized name on the door
    const char* countKey;  // the localized format of its history count
    table::betting::LandingArea area;
};

// By door value.
const std::array<DoorInfo, 7> kDoors{{
    {CuaLongHo::Dragon, "Dragon", "dragon", "LsuDragon", {-400, -200, -145, -85}},
    {CuaLongHo::Tiger, "Tiger", "tiger", "LsuTiger", {180, 400, -145, -85}},
    {CuaLongHo::Draw, "Draw", "drawLH", "LsuDrawLH", {-80, 70, -145, -85}},
    {CuaLongHo::RedDragon, "RedDragon", "redDragon", "LsuRedDragon", {-430, -305, 25, 55}},
    {CuaLongHo::RedTiger, "RedTiger", "redTiger", "LsuRedTiger", {50, 180, 25, 55}},
    {CuaLongHo::BlackDragon, "BlackDragon", "blackDragon", "LsuBlackDragon", {-200, -50, 25, 55}},
    {CuaLongHo::BlackTiger, "BlackTiger", "blackTiger", "LsuBlackTiger", {305, 430, 25, 55}},
}};

// The position in the table is the door value: 6 gives the last row, while -1 and 7 give null.
const DoorInfo* InfoOf(int32_t door) {
    return door >= 0 && static_cast<size_t>(door) < kDoors.size() ? &kDoors[static_cast<size_t>(door)]
                                                                  : nullptr;
}

}  // namespace

QuickTableSpec DragonTigerController::Describe() {
    QuickTableSpec spec;
    spec.game = core::EnumGameId::GLongHo;
    spec.name = "DragonTigerController";
    spec.counterLabel = "LblTongSoNguoiChoi";
    spec.wideCap = spec.narrowCap = kDoorCap;
    for (const DoorInfo& d : kDoors)
        spec.doors.push_back(
            {.value = static_cast<int32_t>(d.door), .name = d.name, .area = d.area, .wide = true, .cap = {}});
    spec.join.rulesLink = 34;
    spec.resultWaits = {1, 1, 1, 0.7f};
    // PutCardsAway times its tweens with the same constant, so the wait and the movement stay
    // equal when it changes.
    spec.cardsAwayWait = kCardsAwaySeconds;
    // The own sum lasts until the own take-back, so both buttons keep working in later rounds.
    spec.resetClearsOwnTotal = false;
    // Code 4 has no text of its own here: it reads as every other refusal.
    spec.refusals = {{1, {"tiendatkhongdu"}}, {3, {"hetthoigiandattien"}}};
    spec.noSeatPoint = engine::Vec3{588, 236, 0};
    // The door numbers in spec.doors come from the enumeration, so casting one back gives the same
    // enumerator.
    spec.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocLongHo(stake, static_cast<CuaLongHo>(door));
    };
    return spec;
}

// Describe has to be static, because it runs to build the base's argument before the base exists.
DragonTigerController::DragonTigerController() : QuickTable(Describe()) {}

std::optional<CuaLongHo> DragonTigerController::DoorNamed(const std::string& name) {
    for (const DoorInfo& d : kDoors)
        if (name == d.name) return d.door;
    return std::nullopt;
}

// The pairing is mutual: the two sides swap, and a colour swaps with the other colour of the same
// side, so RedDragon gives BlackDragon and back. Draw returns itself, which PairedChipList reads
// as the sign to use the spare list.
std::optional<CuaLongHo> DragonTigerController::PairedDoor(int32_t door) {
    using C = CuaLongHo;
    if (!InfoOf(door)) return std::nullopt;
    switch (static_cast<C>(door)) {
        case C::Dragon:
            return C::Tiger;
        case C::Tiger:
            return C::Dragon;
        case C::Draw:
            return C::Draw;
        case C::RedDragon:
            return C::BlackDragon;
        case C::RedTiger:
            return C::BlackTiger;
        case C::BlackDragon:
            return C::RedDragon;
        case C::BlackTiger:
            return C::RedTiger;
    }
    return std::nullopt;
}

void DragonTigerController::Awake() {
    QuickTable::Awake();
    engine::Node& n = node();
    for (size_t i = 0; i < kDoors.size(); ++i) {
        const std::string name = kDoors[i].name;
        // The name label is searched under its own door because its node name is the same for each
        // of them. The count label carries the door's name, as in LblSoVanDragon, and is searched
        // from the table's node.
        if (engine::Node* door = n.FindDeep("door" + name))
            doorLabels[i].LblName = Find<ui::Label>(*door, "LblName");
        doorLabels[i].LblSoVan = Find<ui::Label>(n, "LblSoVan" + name);
    }
    LblTongSoVan = Find<ui::Label>(n, "LblTongSoVan");
    LaBaiDragons = Find<table::CardScript>(n, "LaBaiDragons");
    LaBaiTigers = Find<table::CardScript>(n, "LaBaiTigers");
    viensangLong = n.FindDeep("viensangLong");
    viensangHo = n.FindDeep("viensangHo");
    GridLichSu = n.FindDeep("GridLichSu");
    // Without the grid no strip is made, and BuildHistory and AppendHistoryText then return at
    // once. With 4 rows to a column, the 76 entries of maxGridLsu fill 19 columns.
    if (GridLichSu)
        history = std::make_unique<table::betting::HistoryStrip>(
            *GridLichSu, *historyTemplate, maxGridLsu,
            table::betting::HistoryStrip::Columns(kHistoryRows, {0, -kHistoryCell, 0}, {kHistoryCell, 0, 0}),
            [](int32_t entry) {
                switch (entry) {
                    case static_cast<int32_t>(LichSuCuaLongHo::Rong):
                        return std::string("icon-xanhduong");
                    case static_cast<int32_t>(LichSuCuaLongHo::Ho):
                        return std::string("icon_xu2");
                    case static_cast<int32_t>(LichSuCuaLongHo::Draw):
                        return std::string("iconlsplayer");
                    // Reached by -1, which Entries yields until a known entry has come.
                    default:
                        return std::string("icon_xu1");
                }
            });
    // These come last because they work on the labels, cards and glows found above.
    SetDoorNames();
    ResetDoors();
    HideCardsAndWinLabels();
}

// ---- doors and bets

void DragonTigerController::SetDoorNames() {
    for (size_t i = 0; i < kDoors.size(); ++i)
        table::parts::SetText(doorLabels[i].LblName,
                              table::UpperText(ui::Localization::Get(kDoors[i].nameKey)));
}

void DragonTigerController::TapDoor(const QuickDoor& door) {
    clickCuaTheoThamSo(door.name);
}

// Door taps come through here too. The match is case-sensitive, so "Dragon" reaches flows and
// "dragon" is dropped without effect.
void DragonTigerController::clickCuaTheoThamSo(const std::string& name) {
    if (const auto door = DoorNamed(name)) flows->ClickDoor(static_cast<int32_t>(*door));
}

// EventShowResult only turns the glows on, so they have to be put out here before another result.
void DragonTigerController::ResetDoorsExtra() {
    Show(viensangLong, false);
    Show(viensangHo, false);
    ResetDoorChips();
}

void DragonTigerController::ResetDoorChips() {
    for (auto& door : flows->Doors()) door.chips.Reset();
    // The draw's spare chips belong to no door in flows, so the loop above misses them. They are
    // deactivated but stay in the list, ready for the next draw.
    for (engine::Node* chip : ListchipThuaDraw) chip->SetActive(false);
}

void DragonTigerController::HideCardsAndWinLabels() {
    card::Hide(LaBaiDragons);
    card::Hide(LaBaiTigers);
    for (const DoorParts& door : doors) table::parts::ShowPart(door.LblThangThua, false);
}

// If Dragon wins holding 12 chips and Tiger's pool has 5 objects, Tiger's pool is first raised to
// 12, so that there is one object for each chip on the winning door. The pointer returned refers
// to a list that the door or this table keeps owning.
std::vector<engine::Node*>* DragonTigerController::PairedChipList(int32_t door) {
    const auto paired = PairedDoor(door);
    table::betting::BetFlows::Door* own = FlowDoor(door);
    if (!paired || !own) return nullptr;
    std::vector<engine::Node*>& list =
        *paired == CuaLongHo::Draw ? ListchipThuaDraw : FlowDoor(static_cast<int32_t>(*paired))->chips.Pool();
    table::betting::TopUpPool(list, own->chips.Chips().size(), kDoorCap, false,
                              [this] { return flows->MakePoolChip(); });
    return &list;
}

// The winning door alone decides the pool; its place among the winners and the result's contents
// play no part.
std::optional<table::betting::PayoutPool> DragonTigerController::PayoutPoolFor(
    size_t /*k*/, int32_t won, const QuickResult& /*result*/) {
    std::vector<engine::Node*>* list = PairedChipList(won);
    if (!list) return std::nullopt;
    return table::betting::PayoutPool{*list, kDoorCap};
}

}  // namespace quick
