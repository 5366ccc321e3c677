// The Baccarat table made from its template (the seats from the betting seat's template), through the real
// dispatch on a loopback game link that records the requests, on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/records/Class_LaBai.h"
#include "core/setup/SetupComponents.h"
#include "core/widgets/ClockController.h"
#include "games/baccarat/CardClosures.h"
#include "games/baccarat/GameBaccaratController.h"
#include "games/baccarat/InstallBaccarat.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "table/CardScript.h"
#include "table/TableComponents.h"
#include "table/TableFixture.h"
#include "table/betting/XocDiaPlayer.h"

namespace baccarat_test {

using namespace table_test;
using baccarat::CuaBaccarat;
using baccarat::GameBaccaratController;
using linklib::Bytes;
using ui::Localization;

constexpr int32_t kOther = 7;
constexpr int32_t kStranger = 99;  // at the table without a seat
constexpr auto kGame = EnumGameId::GBaccarat;

class BaccaratTableTest : public TableFixture {
  protected:
    GameBaccaratController* board = nullptr;
    size_t enteredBefore = 0;

    void SetUp() override {
        TableFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        table::RegisterTableComponents();
        engine::ComponentFactory::Register<table::betting::XocDiaPlayer>("XocDiaPlayer");
        baccarat::InstallBaccarat();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the betting seat's own template
    }

    void Make() {
        core::SaveData::GameIDCurrent = kGame;
        enteredBefore = Sent(16).size();  // the fixture's own table
        engine::Node* made = engine::Resources::Instantiate("Game_Baccarat", *background->node().Parent());
        ASSERT_NE(made, nullptr);
        board = made->GetComponent<GameBaccaratController>();
        ASSERT_NE(board, nullptr);
        table->node().SetActive(false);
        table = board;
        screen.board = board;
        Step();
    }
    // The join of the table in its betting step: bet 500, the road Banker, Player, Tie, odds of Banker and
    // Tie, 1,500 on Player, 1,000 of it the own stake, 12 people, 15 s left; the own player (gold 2000)
    // and another player seated.
    static Params JoinOf(int32_t seats = 9,
                         std::vector<Listed> players = {{kMe, "Me", 0, State::NgoiCho, 2000},
                                                        {kOther, "B", 1, State::NgoiCho, 5000}}) {
        Params p = JoinAnswer(kGame, seats, players);
        p.Set(4, uint8_t{0});
        p.Set(7, int64_t{500});
        p.Set(23, Bytes{0, 1, 2});
        p.Set(24, Bytes{0, 2});
        p.Set(25, std::vector<float>{0.95f, 8.f});
        p.Set(27, std::vector<int64_t>{0, 1500, 0, 0, 0});
        p.Set(28, std::vector<int64_t>{1000});
        p.Set(29, Bytes{1});
        p.Set(30, int32_t{12});
        p.Set(31, int32_t{15});
        p.Set(33, uint8_t{1});
        return p;
    }
    void Joined(Params p = JoinOf()) {
        Make();
        Join(p);
        core::InfoMain::SoTien = 10000;
    }
    const GameBaccaratController::DoorParts& Parts(CuaBaccarat d) {
        return board->doors.at(static_cast<size_t>(d));
    }
    table::betting::BetFlows::Door& Door(CuaBaccarat d) {
        return *board->flows->FindDoor(static_cast<int32_t>(d));
    }
    bool DoorOpen(const GameBaccaratController::DoorParts& d) {
        return d.button->GetComponent<ui::Button>()->ColliderEnabled();
    }
    // Every betting control in the same state: all shown and open, or all hidden and closed.
    bool BettingIs(bool on) {
        for (const auto& d : board->doors)
            if (DoorOpen(d) != on) return false;
        for (ui::Toggle* t : board->BtnCuocx)
            if (Shown(t) != on) return false;
        return Shown(board->BtnDatlai) == on && Shown(board->BtnGapDoi) == on;
    }
    void Tap(engine::Node* button) { button->GetComponent<ui::Button>()->onClick.Invoke(); }
    void BetEvent(int32_t who, CuaBaccarat door, int64_t stake, int64_t total, int64_t gold) {
        Dispatch(59, {{1, static_cast<uint8_t>(door)}, {2, stake}, {4, who}, {5, total}, {6, gold}});
    }
    void Answer(Params p) { net::ReciveFromServer::parse(Response(59, 0, std::move(p))); }
    void AcceptedBet(CuaBaccarat door, int64_t stake, int64_t total, int64_t gold) {
        Answer({{3, uint8_t{0}}, {1, static_cast<uint8_t>(door)}, {2, stake}, {5, total}, {6, gold}});
    }
    std::string Face(const engine::Node* node) { return node->GetComponent<ui::Sprite>()->SpriteName(); }
    float Clock() { return board->DonghoDemNgc->timeDH; }
    // The door of the last request 59 once `count` of them have reached the server.
    uint8_t LastBetDoor(size_t count) {
        const auto sent = Sent(59, count);
        EXPECT_EQ(sent.size(), count);
        return sent.empty() ? 0xFF : sent.back().parameters.TryGet<uint8_t>(1).value_or(0xFF);
    }
    static bool Inside(engine::Vec3 p, int xFrom, int xTo, int yFrom, int yTo) {
        return p.x >= static_cast<float>(xFrom) && p.x < static_cast<float>(xTo) &&
               p.y >= static_cast<float>(yFrom) && p.y < static_cast<float>(yTo) && p.z == 0;
    }
};

}  // namespace baccarat_test
