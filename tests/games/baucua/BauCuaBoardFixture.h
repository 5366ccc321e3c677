// The fixture of the Bau Cua board's tests: the board made from its real template on the betting seats,
// through the real dispatch on a loopback game link that records the requests, on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/app/GlobalController.h"
#include "core/app/SoundController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/setup/SetupComponents.h"
#include "core/shell/RecordingAudio.h"
#include "core/widgets/ClockController.h"
#include "games/baucua/BauCuaBoardBets.h"
#include "games/baucua/BauCuaBoardController.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "table/TableComponents.h"
#include "table/TableFixture.h"
#include "table/betting/XocDiaPlayer.h"

namespace baucua_test {

using namespace table_test;
using baucua::BauCuaBoardController;
using core::Cua;
using linklib::Bytes;
using ui::Localization;

constexpr int32_t kOther = 7;
constexpr int32_t kStranger = 99;  // at the table without a seat

// The door parts in the board's order: Bau, Cua, Tom, Ca, Huou, Ga, XapBa.
enum Part : size_t { kBau, kCua, kTom, kCa, kHuou, kGa, kXapBa };

class BauCuaBoardTest : public TableFixture {
  protected:
    BauCuaBoardController* board = nullptr;
    size_t enteredBefore = 0;

    void SetUp() override {
        TableFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        table::RegisterTableComponents();
        engine::ComponentFactory::Register<table::betting::XocDiaPlayer>("XocDiaPlayer");
        BauCuaBoardController::Register();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the betting seat's own template
    }

    void Make() {
        core::SaveData::GameIDCurrent = EnumGameId::GBauCua;
        enteredBefore = Sent(16).size();  // the fixture's own table
        engine::Node* made =
            engine::Resources::Instantiate(BauCuaBoardController::kResource, *background->node().Parent());
        ASSERT_NE(made, nullptr);
        board = made->GetComponent<BauCuaBoardController>();
        ASSERT_NE(board, nullptr);
        table->node().SetActive(false);
        table = board;
        screen.board = board;
        Step();
    }
    // A join of bet 1000, 12 people, the house banking, bets taken for 20 s, with the own player (gold
    // 2000) and another player seated, the history counts 1..6 and the last result Tom, Ca, Bau.
    static Params JoinOf(int32_t banker = -1, uint8_t phase = 2, int32_t people = 12,
                         State own = State::NgoiCho) {
        std::vector<Listed> players{{kOther, "B", 1, State::NgoiCho, 5000}};
        if (own != State::DungXem) players.insert(players.begin(), {kMe, "Me", 0, own, 2000});
        Params p = JoinAnswer(EnumGameId::GBauCua, 9, players);
        p.Set(7, int64_t{1000});
        p.Set(23, people);
        p.Set(30, banker);
        p.Set(4, phase);
        p.Set(29, int32_t{20});
        p.Set(50, std::vector<int32_t>{1, 2, 3, 4, 5, 6});
        p.Set(51, std::vector<int32_t>{14, 15, 12});
        return p;
    }
    void Joined(int32_t banker = -1, uint8_t phase = 2, int32_t people = 12) {
        Make();
        Join(JoinOf(banker, phase, people));
        core::InfoMain::SoTien = 10000;
    }
    table::betting::BetFlows::Door& Door(Cua d) { return *board->flows->FindDoor(static_cast<int32_t>(d)); }
    const BauCuaBoardController::DoorParts& Parts(size_t i) { return board->doors.at(i); }
    bool DoorOpen(size_t i) { return Parts(i).button->GetComponent<ui::Button>()->ColliderEnabled(); }
    bool AnyDoorOpen() {
        for (size_t i = 0; i < BauCuaBoardController::kDrawnDoors; ++i)
            if (DoorOpen(i)) return true;
        return false;
    }
    bool ChipLevelsShown() {
        for (ui::Toggle* t : board->btnCuocx)
            if (!Shown(t)) return false;
        return true;
    }
    float Clock() { return board->donghoDemNgc->timeDH; }
    std::vector<std::string> Pots() {
        std::vector<std::string> texts;
        for (const auto& d : board->doors) texts.push_back(d.pot->Text());
        return texts;
    }
    std::vector<std::string> Counters() {
        std::vector<std::string> texts;
        for (ui::Label* l : board->lblLs) texts.push_back(l->Text());
        for (ui::Label* l : board->lblLsNgoai) texts.push_back(l->Text());
        return texts;
    }
    std::vector<std::string> LastFaces() {
        std::vector<std::string> names;
        for (ui::Sprite* s : board->sprLs) names.push_back(s->SpriteName());
        return names;
    }
    void BetEvent(int32_t who, Cua door, int64_t stake, int64_t total, int64_t gold) {
        Dispatch(59, {{24, static_cast<uint8_t>(door)}, {32, stake}, {31, who}, {35, total}, {37, gold}});
    }
    void Answer(uint8_t result, Cua door, int64_t stake, int64_t total, int64_t gold) {
        net::ReciveFromServer::parse(Response(
            59, 0, {{36, result}, {24, static_cast<uint8_t>(door)}, {32, stake}, {35, total}, {37, gold}}));
    }
    void Respond(int32_t code, int16_t returnCode, Params p) {
        net::ReciveFromServer::parse(Response(code, returnCode, std::move(p)));
    }
    // Puts `count` chips of another player on the door.
    void Chips(Cua door, int count) {
        for (int i = 0; i < count; ++i) BetEvent(kOther, door, 1000, 1000 * (i + 1), 4000);
        Run(0.35);
    }
    void Tap(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

}  // namespace baucua_test
