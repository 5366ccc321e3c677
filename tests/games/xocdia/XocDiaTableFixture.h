// The Xoc Dia tables' test fixture: a table made from its real template (the seats from the betting seat's
// template), the real dispatch on a loopback game link that records the requests, the manual clock.
#pragma once

#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/setup/SetupComponents.h"
#include "core/widgets/ClockController.h"
#include "games/xocdia/GameXocDiaController.h"
#include "games/xocdia/InstallXocDia.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "table/TableComponents.h"
#include "table/TableFixture.h"
#include "table/betting/XocDiaPlayer.h"
#include "table/effects/TweenMoney.h"

namespace xocdia_test {

using namespace table_test;
using linklib::Bytes;
using ui::Localization;
using xocdia::GameXocDiaController;

// Seated on seat 1 by both kinds of join, with gold 5000; the bets made by Chips are his.
constexpr int32_t kOther = 7;
constexpr int32_t kStranger = 99;  // at the table without a seat
constexpr int32_t kThird = 8;      // seated on the last client seat
constexpr int32_t kFifth = 55;     // seated on the banker's seat

// The id has to belong to the template: Make stores it and the join answer carries it.
struct Variant {
    const char* resource;
    EnumGameId game;
};
constexpr Variant kPlain{"XocDia_Board", EnumGameId::GXocDia};
constexpr Variant kKen{"XocDiaKen_Board", EnumGameId::GKenXocDia};

// A test calls Make or a helper that does so, joins, then drives the table with Dispatch, BetEvent
// or Answer and reads it through the accessors. Each Make moves `board` to a new table, so nodes
// and seats fetched earlier belong to the previous one.
class XocDiaTableTest : public TableFixture {
  protected:
    // Null until Make has run; the helpers below use it unchecked.
    GameXocDiaController* board = nullptr;
    // Code 16 requests recorded before the latest table was made. Expecting this plus one holds
    // even when a loop makes several tables.
    size_t enteredBefore = 0;

    void SetUp() override {
        TableFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        table::RegisterTableComponents();
        engine::ComponentFactory::Register<table::betting::XocDiaPlayer>("XocDiaPlayer");
        xocdia::InstallXocDia();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the betting seat's own template
    }

    // Returns void because the fatal assertions need it; a failed one leaves only Make, and the
    // caller runs on.
    void Make(const Variant& v) {
        // Set before instantiating, so code that runs during creation already sees the right game.
        core::SaveData::GameIDCurrent = v.game;
        enteredBefore = Sent(16).size();  // the fixture's own table
        engine::Node* made = engine::Resources::Instantiate(v.resource, *background->node().Parent());
        ASSERT_NE(made, nullptr);
        board = made->GetComponent<GameXocDiaController>();
        ASSERT_NE(board, nullptr);
        // The previous table is switched off, not destroyed. On a second Make that is the earlier
        // board, since `table` is repointed below.
        table->node().SetActive(false);
        table = board;
        screen.board = board;
        Step();
    }
    // A join of bet 1000, Chan's odds, three results, 12 people, the house banking, bets taken for 20 s,
    // with the own player (gold 2000) and another player seated.
    static Params JoinOf(EnumGameId g, int32_t banker = -1, uint8_t phase = 2, int32_t people = 12,
                         int32_t seats = 9) {
        Params p = JoinAnswer(g, seats,
                              {{kMe, "Me", 0, State::NgoiCho, 2000}, {kOther, "B", 1, State::NgoiCho, 5000}});
        // The value types matter as much as the keys: a value of another type is skipped by the
        // table with a log line.
        p.Set(7, int64_t{1000});
        // Pairs by position with the doors in key 51: door 4 (Chan) gets 0.95, shown as "1x0.95".
        p.Set(49, std::vector<float>{0.95f});
        p.Set(51, Bytes{4});
        // Two Chan (4) and one Le (5), so the counters read 2 and 1.
        p.Set(48, Bytes{4, 5, 4});
        p.Set(23, people);
        p.Set(30, banker);
        p.Set(4, phase);
        p.Set(29, int32_t{20});
        return p;
    }
    void Joined(const Variant& v, int32_t banker = -1, uint8_t phase = 2, int32_t people = 12,
                int32_t seats = 9) {
        Make(v);
        Join(JoinOf(v.game, banker, phase, people, seats));
        // Set after the join, so a refused bet can be checked to leave exactly 10000.
        core::InfoMain::SoTien = 10000;
    }
    table::betting::BetFlows::Door& Door(core::Cua d) {
        return *board->flows->FindDoor(static_cast<int32_t>(d));
    }
    // Takes the position in door order, not the Cua value: Chan is 0 here but 4 on the wire.
    const GameXocDiaController::DoorParts& Parts(size_t i) { return board->doors.at(i); }
    bool DoorOpen(size_t i) { return Parts(i).button->GetComponent<ui::Button>()->ColliderEnabled(); }
    bool ChipLevelsShown() {
        for (ui::Toggle* t : board->btnCuocx)
            if (!Shown(t)) return false;
        return true;
    }
    // Not the opposite of BetControlsHidden: in phase 0 the chip levels show while the doors are
    // closed, and both return false. Assert the one that is meant.
    bool BetControlsShown() {
        bool doors = true;
        for (size_t i = 0; i < 6; ++i) doors = doors && DoorOpen(i);
        return ChipLevelsShown() && Shown(board->btnDatlai) && Shown(board->btnGapDoi) && doors;
    }
    bool BetControlsHidden() {
        for (size_t i = 0; i < 6; ++i)
            if (DoorOpen(i)) return false;
        for (ui::Toggle* t : board->btnCuocx)
            if (Shown(t)) return false;
        return !Shown(board->btnDatlai) && !Shown(board->btnGapDoi);
    }
    // Negative means stopped.
    float Clock() { return board->donghoDemNgc->timeDH; }
    // The pot shows `total` as sent, not a sum of stakes: stake 1000 with total 3000 reads
    // "3,000". `gold` becomes the seated bettor's new gold.
    void BetEvent(int32_t who, core::Cua door, int64_t stake, int64_t total, int64_t gold) {
        Dispatch(59, {{24, static_cast<uint8_t>(door)}, {35, stake}, {34, who}, {38, total}, {40, gold}});
    }
    // Same code as BetEvent, but as the reply to an own request: this path draws the own stake,
    // while a BetEvent for kMe leaves it at "0".
    void Answer(Params p) { net::ReciveFromServer::parse(Response(59, 0, std::move(p))); }
    // Puts `count` chips of another player on the door.
    void Chips(core::Cua door, int count) {
        for (int i = 0; i < count; ++i) BetEvent(kOther, door, 1000, 1000 * (i + 1), 4000);
        // Long enough for the chips to finish their flight and lie in the door's area.
        Run(0.35);
    }
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (table::BasePlayer* seat : board->Seats()) marks.push_back(Shown(seat->iconOwner));
        return marks;
    }
    table::TweenMoney* Effect(size_t client) {
        return Seat(client).hieuUngTraTien->GetComponent<table::TweenMoney>();
    }
    // A join with a player on the last client seat and one on the banker's seat.
    void JoinedWithSideSeats(const Variant& v, int32_t people = 12) {
        Make(v);
        Params p = JoinAnswer(v.game, 9,
                              {{kMe, "Me", 0, State::NgoiCho, 2000},
                               {kOther, "B", 1, State::NgoiCho, 5000},
                               {kFifth, "F", 5, State::NgoiCho, 3000},
                               {kThird, "T", 8, State::NgoiCho, 7000}});
        p.Set(7, int64_t{1000});
        p.Set(23, people);
        p.Set(30, int32_t{-1});
        p.Set(4, uint8_t{2});
        p.Set(29, int32_t{20});
        p.Set(48, Bytes{4, 5, 4});
        Join(p);
        core::InfoMain::SoTien = 10000;
    }
    // The upper edges are excluded: an area from -360 to -250 accepts x = -251 but not -250.
    static bool Inside(engine::Vec3 p, const table::betting::LandingArea& a) {
        return p.x >= static_cast<float>(a.xFrom) && p.x < static_cast<float>(a.xTo) &&
               p.y >= static_cast<float>(a.yFrom) && p.y < static_cast<float>(a.yTo) && p.z == 0;
    }
};

}  // namespace xocdia_test
