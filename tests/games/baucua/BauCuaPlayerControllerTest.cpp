// The Bau Cua board's seat with chip lists, as a component on the manual clock: forgetting its chips when
// a player takes it, the flows home, to the banker and from the banker, and the clears they schedule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "games/baucua/BauCuaPlayerController.h"
#include "platform/engine/Node.h"
#include "support/EngineFixture.h"
#include "table/betting/BetRandom.h"

namespace {

using baucua::BauCuaPlayerController;
using core::Cua;

constexpr engine::Vec3 kSeat{100, -200, 0};
constexpr engine::Vec3 kAway{1000, 1000, 0};
constexpr Cua kEveryDoor[] = {Cua::Tom, Cua::Bau,  Cua::Ca,     Cua::Cua,
                              Cua::Ga,  Cua::Huou, Cua::XapDoi, Cua::XapBa};

class BauCuaPlayerControllerTest : public testing_support::EngineFixture {
  protected:
    BauCuaPlayerController* seat = nullptr;
    engine::Node* chips = nullptr;

    void SetUp() override {
        engine::Node& root = Top("Board");
        chips = &root.CreateChild("ListChipCuoc");
        engine::Node& seatNode = root.CreateChild("Seat");
        seatNode.localPosition = kSeat;
        seat = &seatNode.AddComponent<BauCuaPlayerController>();
        Step();
    }
    // `count` chips far from the seat, into the list.
    void Fill(BauCuaPlayerController::Chips& list, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Node& chip = chips->CreateChild("chip");
            chip.localPosition = kAway;
            list.push_back(&chip);
        }
    }
    // Two bet chips and one won chip on every door.
    void FillEveryDoor() {
        for (Cua door : kEveryDoor) {
            Fill(*seat->BetList(door), 2);
            Fill(*seat->WonList(door), 1);
        }
    }
    size_t Alive() {
        size_t n = 0;
        for (auto& chip : chips->Children())
            if (!chip->PendingDestroy()) ++n;
        return n;
    }
    // The chips that left their place (looked at while the flights run).
    size_t Moving() {
        size_t n = 0;
        for (auto& chip : chips->Children())
            if (chip->localPosition != kAway) ++n;
        return n;
    }
};

TEST_F(BauCuaPlayerControllerTest, TakingTheSeatForgetsEveryListButLeavesTheChipsOnScreen) {
    FillEveryDoor();
    seat->SetDataPlayer(5, "A", 100, 0, core::TrangThaiNguoiChoi::NgoiCho, "1", 0);
    for (Cua door : kEveryDoor) {
        EXPECT_TRUE(seat->BetList(door)->empty());
        EXPECT_TRUE(seat->WonList(door)->empty());
    }
    Run(1);
    EXPECT_EQ(Alive(), 24u);
    // The flows find nothing to move or destroy.
    seat->HuyCuoc();
    Run(0.2);
    EXPECT_EQ(Moving(), 0u);
    Run(1);
    EXPECT_EQ(Alive(), 24u);
}

TEST_F(BauCuaPlayerControllerTest, EachFlowMovesOnlyItsChipsHomeAndClearsEveryDoorHalfASecondLater) {
    struct Case {
        const char* name;
        std::function<void(BauCuaPlayerController&)> flow;
        bool betsOnly;     // the seat holds won chips only, else the full set on every door
        size_t moving;     // chips on their way home at 0.25 s
        size_t leftAfter;  // chips alive once the clears ran
    };
    const Case cases[] = {
        {"the bets cancelled, won chips only", [](auto& s) { s.HuyCuoc(); }, true, 0, 0},
        {"the bets cancelled", [](auto& s) { s.HuyCuoc(); }, false, 16, 0},
        {"Ga returned", [](auto& s) { s.TraTienVe(Cua::Ga); }, false, 3, 0},
        {"XapBa returned", [](auto& s) { s.TraTienVe(Cua::XapBa); }, false, 3, 0},
        {"no door of the board", [](auto& s) { s.TraTienVe(Cua::CaiCanCua); }, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chips->DestroyChildren();
        Step();
        if (c.betsOnly) {
            for (Cua door : kEveryDoor) Fill(*seat->WonList(door), 1);
        } else {
            FillEveryDoor();
        }
        c.flow(*seat);
        Run(0.25);
        EXPECT_EQ(Moving(), c.moving);
        for (auto& chip : chips->Children())
            if (chip->localPosition != kAway) {
                EXPECT_LT(std::hypot(chip->localPosition.x - kSeat.x, chip->localPosition.y - kSeat.y),
                          std::hypot(kAway.x - kSeat.x, kAway.y - kSeat.y));
            }
        Run(0.3);
        EXPECT_EQ(Alive(), c.leftAfter);
        for (Cua door : kEveryDoor) {
            EXPECT_TRUE(seat->BetList(door)->empty());
            EXPECT_TRUE(seat->WonList(door)->empty());
        }
    }
}

TEST_F(BauCuaPlayerControllerTest, ChipsPaidToTheBankerGoWhenTheyArriveAndASecondPaymentMovesNothing) {
    FillEveryDoor();
    const engine::Vec3 banker{0, 256, 0};
    seat->TraTienNhaCai(Cua::Tom, banker);
    EXPECT_TRUE(seat->BetList(Cua::Tom)->empty());
    Run(0.25);
    EXPECT_EQ(Moving(), 2u);
    seat->TraTienNhaCai(Cua::Tom, banker);
    seat->TraTienNhaCai(Cua::CaiCanCua, banker);
    Run(0.4);
    EXPECT_EQ(Alive(), 22u);  // the two Tom chips went on arrival; nothing else moved
    EXPECT_EQ(Moving(), 0u);
    EXPECT_EQ(seat->BetList(Cua::Bau)->size(), 2u);
}

TEST_F(BauCuaPlayerControllerTest, TheBankersPaymentLandsInsideTheDoorsArea) {
    table::betting::BetRandom::Shared().Seed(7);
    struct Case {
        Cua door;
        float xFrom, xTo, yFrom, yTo;
    };
    for (const Case& c : {Case{Cua::XapDoi, -317, -271, -35, 10}, Case{Cua::Tom, -325, -270, 109, 145},
                          Case{Cua::XapBa, 260, 320, -30, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.door));
        Fill(*seat->WonList(c.door), 3);
        const engine::Vec3 start{-5, 300, 0};
        seat->NhaCaiBayVeCua(c.door, start);
        for (engine::Node* chip : *seat->WonList(c.door)) EXPECT_EQ(chip->localPosition, start);
        Run(0.6);
        for (engine::Node* chip : *seat->WonList(c.door)) {
            const engine::Vec3 p = chip->localPosition;
            EXPECT_GE(p.x, c.xFrom);
            EXPECT_LE(p.x, c.xTo);
            EXPECT_GE(p.y, c.yFrom);
            EXPECT_LE(p.y, c.yTo);
            EXPECT_EQ(p.z, 0);
        }
        EXPECT_EQ(seat->WonList(c.door)->size(), 3u);  // no list changes
    }
    // A door of the Xoc Dia tables: nothing moves.
    Fill(*seat->WonList(Cua::Ga), 1);
    seat->NhaCaiBayVeCua(Cua::Chan, {0, 0, 0});
    EXPECT_EQ(seat->WonList(Cua::Ga)->back()->localPosition, kAway);
}

TEST_F(BauCuaPlayerControllerTest, ADoorsBetChipsDestroyedLeaveNoStaleEntryForTheNextFlow) {
    FillEveryDoor();
    seat->XoaChipThua(Cua::Tom);
    EXPECT_TRUE(seat->BetList(Cua::Tom)->empty());
    seat->XoaChipThua(Cua::CaiCanCua);
    Step();  // the destroyed chips are gone now
    EXPECT_EQ(Alive(), 22u);
    // Walking every bet list again touches only chips that still exist.
    seat->HuyCuoc();
    Run(0.25);
    EXPECT_EQ(Moving(), 14u);
    Run(0.3);
    EXPECT_EQ(Alive(), 0u);
}

}  // namespace
