/*
 * Moves and removes a seat's chips through one table that ties each door to its bet list, its won
 * list and its landing area. A flow for one door looks up its row; a flow for the whole board
 * loops over the table. The lists hold plain node pointers, so chips are destroyed and forgotten
 * together. Flights home leave the chips listed until a delayed clear, while chips paid to the
 * banker leave the list at once and end on arrival.
 */
#include "games/baucua/BauCuaPlayerController.h"

#include "core/widgets/ToolTranform.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableParts.h"
#include "table/betting/BetRandom.h"

namespace baucua {

using core::Cua;
using core::ToolTranform;

namespace {

using Member = BauCuaPlayerController::Chips BauCuaPlayerController::*;

// The lists are named by pointers to members, so one constant table serves every seat, and
// this->*(d.bet) picks the list of the seat at hand.
struct DoorLists {
    Cua door;
    Member bet;
    Member won;
    BauCuaPlayerController::Landing landing;
};

// In the order the flows over every door walk them.
const std::array<DoorLists, 8> kDoors{{
    {Cua::Tom,
     &BauCuaPlayerController::listChipTom,
     &BauCuaPlayerController::listChipTomThang,
     {-325, -270, 109, 145}},
    {Cua::Bau,
     &BauCuaPlayerController::ListChipBau,
     &BauCuaPlayerController::ListChipBauThang,
     {110, 170, -30, 10}},
    {Cua::Ca,
     &BauCuaPlayerController::ListChipCa,
     &BauCuaPlayerController::ListChipCaThang,
     {-174, -114, 109, 145}},
    {Cua::Cua,
     &BauCuaPlayerController::ListChipCua,
     &BauCuaPlayerController::ListChipCuaThang,
     {111, 171, 110, 150}},
    {Cua::Ga,
     &BauCuaPlayerController::ListChipGa,
     &BauCuaPlayerController::ListChipGaThang,
     {260, 320, 110, 150}},
    {Cua::Huou,
     &BauCuaPlayerController::ListChipHuou,
     &BauCuaPlayerController::ListChipHuouThang,
     {-166, -114, -35, 10}},
    {Cua::XapDoi,
     &BauCuaPlayerController::ListChipXapDoi,
     &BauCuaPlayerController::ListChipXapDoiThang,
     {-317, -271, -35, 10}},
    {Cua::XapBa,
     &BauCuaPlayerController::ListChipXapBa,
     &BauCuaPlayerController::ListChipXapBaThang,
     {260, 320, -30, 10}},
}};

// Gives null for a door outside the table, and the callers turn that into a null result or a flow
// that moves no chips.
const DoorLists* Find(Cua door) {
    for (const DoorLists& d : kDoors)
        if (d.door == door) return &d;
    return nullptr;
}

}  // namespace

std::unique_ptr<engine::Component> BauCuaPlayerController::Clone() const {
    // The copying constructor is protected, which std::make_unique could not reach. It copies only
    // the base part, so a cloned seat starts with empty lists and never shares chips with its
    // pattern.
    return std::unique_ptr<engine::Component>(new BauCuaPlayerController(*this));
}

void BauCuaPlayerController::Register() {
    engine::ComponentFactory::Register<BauCuaPlayerController>("BauCuaPlayerController");
}

BauCuaPlayerController::Chips* BauCuaPlayerController::BetList(Cua door) {
    const DoorLists* d = Find(door);
    return d ? &(this->*(d->bet)) : nullptr;
}

BauCuaPlayerController::Chips* BauCuaPlayerController::WonList(Cua door) {
    const DoorLists* d = Find(door);
    return d ? &(this->*(d->won)) : nullptr;
}

const BauCuaPlayerController::Landing* BauCuaPlayerController::LandingOf(Cua door) {
    const DoorLists* d = Find(door);
    return d ? &d->landing : nullptr;
}

void BauCuaPlayerController::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                           TrangThaiNguoiChoi state, const std::string& avatar,
                                           int32_t giftId) {
    // The lists are emptied without destroying anything. A clear still pending from the former
    // player then finds none of these chips.
    for (const DoorLists& d : kDoors) {
        this->*(d.bet) = {};
        this->*(d.won) = {};
    }
    table::parts::Show(hieuUngTraTien, false);
    table::BasePlayer::SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
}

void BauCuaPlayerController::FlyHome(Chips& chips) {
    // The chips stay in the list during the flight, because the scheduled clear needs to find them
    // there.
    for (engine::Node* chip : chips) ToolTranform::TweenObjectTo(*chip, node().localPosition, kFlightSeconds);
}

// The delay equals the flight time, both 0.5 seconds, so chips vanish as they arrive; a shorter
// delay would cut the flight off. The clears read the lists when they run, so a chip added
// meanwhile goes too.
void BauCuaPlayerController::ScheduleClears(bool wonFirst) {
    const auto bets = [this] { XoaChip(); };
    const auto won = [this] { XoaChipThang(); };
    if (wonFirst) {
        Invoke("XoaChipThang", kClearAfter, won);
        Invoke("XoaChip", kClearAfter, bets);
    } else {
        Invoke("XoaChip", kClearAfter, bets);
        Invoke("XoaChipThang", kClearAfter, won);
    }
}

void BauCuaPlayerController::HuyCuoc() {
    // Only the bets fly, yet the won chips are cleared as well, from where they lie.
    for (const DoorLists& d : kDoors) FlyHome(this->*(d.bet));
    ScheduleClears(false);
}

void BauCuaPlayerController::TraTienVe(Cua door) {
    if (const DoorLists* d = Find(door)) {
        FlyHome(this->*(d->won));
        FlyHome(this->*(d->bet));
    }
    // Outside the test on purpose of the contract: an unknown door moves nothing but still has
    // every door cleared.
    ScheduleClears(true);
}

void BauCuaPlayerController::TraTienNhaCai(Cua door, engine::Vec3 target) {
    Chips* bets = BetList(door);
    if (!bets) return;
    // The seat forgets the chips at once; each goes when it reaches the banker, so none is left behind.
    for (engine::Node* chip : *bets) ToolTranform::TweenThenDestroy(*chip, target, kFlightSeconds);
    *bets = {};
}

void BauCuaPlayerController::NhaCaiBayVeCua(Cua door, engine::Vec3 start) {
    const DoorLists* d = Find(door);
    if (!d) return;
    table::betting::BetRandom& random = table::betting::BetRandom::Shared();
    for (engine::Node* chip : this->*(d->won)) {
        // Each chip draws its own point, so the payment spreads out instead of stacking. For Bau,
        // x falls between 110 and 170 and y between -30 and 10.
        const float x = random.Real(d->landing.xFrom, d->landing.xTo);
        const float y = random.Real(d->landing.yFrom, d->landing.yTo);
        ToolTranform::TweenObject(*chip, start, {x, y, 0}, kFlightSeconds);
    }
}

void BauCuaPlayerController::DestroyAll(Chips& chips) {
    // A chip already waiting to be destroyed is not destroyed again. Entries are used without a
    // null test, so the lists must hold real nodes only.
    for (engine::Node* chip : chips)
        if (!chip->PendingDestroy()) chip->Destroy();
    chips = {};
}

void BauCuaPlayerController::XoaChip() {
    for (const DoorLists& d : kDoors) DestroyAll(this->*(d.bet));
}

void BauCuaPlayerController::XoaChipThang() {
    for (const DoorLists& d : kDoors) DestroyAll(this->*(d.won));
}

void BauCuaPlayerController::XoaChipThua(Cua door) {
    // The list is emptied with its chips, so no later flow walks destroyed chips.
    if (Chips* bets = BetList(door)) DestroyAll(*bets);
}

}  // namespace baucua
