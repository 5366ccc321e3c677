// A quick betting table made from its template (the seats from the betting seat's template), through
// the real dispatch on a loopback game link that records the requests, on the manual clock; the
// helpers every quick table's test uses: bets, answers, results, sounds and the history board's faces.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/app/SoundController.h"
#include "core/setup/SetupComponents.h"
#include "core/shell/RecordingAudio.h"
#include "games/quick/InstallQuick.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "table/CardScript.h"
#include "table/TableComponents.h"
#include "table/TableFixture.h"
#include "table/betting/XocDiaPlayer.h"
#include "table/quick/QuickTable.h"

namespace quick_test {

using namespace table_test;

constexpr int32_t kOther = 7;
constexpr int32_t kThird = 8;
constexpr int32_t kStranger = 99;  // at the table without a seat

template <class Table, class DoorEnum>
class QuickTableFixture : public TableFixture {
  protected:
    Table* board = nullptr;
    shell_test::ScopedAudio audio;
    size_t enteredBefore = 0;

    static uint8_t D(DoorEnum door) { return static_cast<uint8_t>(door); }

    void SetUp() override {
        TableFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        table::RegisterTableComponents();
        engine::ComponentFactory::Register<table::betting::XocDiaPlayer>("XocDiaPlayer");
        quick::InstallQuick();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the betting seat's own template
        core::SoundController::SetEnableFlag(true);
    }

    void MakeFrom(EnumGameId game, const std::string& resource) {
        core::SaveData::GameIDCurrent = game;
        enteredBefore = Sent(16).size();  // the fixture's own table
        engine::Node* made = engine::Resources::Instantiate(resource, *background->node().Parent());
        ASSERT_NE(made, nullptr);
        board = made->template GetComponent<Table>();
        ASSERT_NE(board, nullptr);
        table->node().SetActive(false);
        table = board;
        screen.board = board;
        Step();
    }

    table::betting::BetFlows::Door& Door(DoorEnum d) { return *board->flows->FindDoor(D(d)); }
    const quick::QuickTable::DoorParts& Parts(DoorEnum d) { return *board->FindDoorParts(D(d)); }
    bool DoorOpen(const quick::QuickTable::DoorParts& d) {
        return d.button->template GetComponent<ui::Button>()->ColliderEnabled();
    }
    void Tap(engine::Node* node) { node->GetComponent<ui::Button>()->onClick.Invoke(); }
    void Tap(DoorEnum d) { Tap(Parts(d).button); }
    // Every chip level, both buttons and the first and last doors open (or all closed).
    bool Controls(bool on) {
        for (ui::Toggle* t : board->BtnCuocx)
            if (t && Shown(t) != on) return false;  // a level without a button has nothing to show
        return Shown(board->BtnDatLai) == on && Shown(board->BtnGapDoi) == on &&
               DoorOpen(board->doors.front()) == on && DoorOpen(board->doors.back()) == on;
    }
    bool ControlsOn() { return Controls(true); }
    bool ControlsOff() { return Controls(false); }
    std::string CardFace() { return board->LaBai->node().template GetComponent<ui::Sprite>()->SpriteName(); }

    void BetEvent(int32_t who, DoorEnum door, int64_t stake, int64_t total, int64_t gold = 4000) {
        Dispatch(59, {{1, D(door)}, {2, stake}, {4, who}, {5, total}, {6, gold}});
    }
    void Answer(Params p) { net::ReciveFromServer::parse(Response(59, 0, std::move(p))); }
    void OwnBet(DoorEnum door, int64_t stake, int64_t total) {
        const int64_t after = core::InfoMain::SoTien - stake;
        Answer({{3, uint8_t{0}}, {1, D(door)}, {2, stake}, {5, total}, {6, after}});
    }
    // The JSON list of winning doors and their players.
    static std::string Winners(std::initializer_list<std::pair<int, std::vector<int32_t>>> doors) {
        std::string json = "[";
        for (const auto& [door, ids] : doors) {
            if (json.size() > 1) json += ",";
            json += "{\"CuaKq\":" + std::to_string(door) + ",\"DsIdThangCua\":[";
            for (size_t i = 0; i < ids.size(); ++i) json += (i ? "," : "") + std::to_string(ids[i]);
            json += "]}";
        }
        return json + "]";
    }
    // Each chip the winning door shows has its twin in the payout pool: shown, of the same face, flown
    // off the bank onto the door.
    void ExpectPaidFrom(DoorEnum won, const std::vector<engine::Node*>& pool, engine::Vec3 bank) {
        const auto& own = Door(won).chips;
        ASSERT_GE(pool.size(), own.Chips().size());
        for (int i = 0; i < own.Shown(); ++i) {
            const engine::Node* paid = pool[static_cast<size_t>(i)];
            EXPECT_TRUE(paid->ActiveSelf()) << i;
            EXPECT_EQ(paid->template GetComponent<ui::Sprite>()->SpriteName(),
                      own.At(i)->template GetComponent<ui::Sprite>()->SpriteName())
                << i;
            EXPECT_NE(paid->localPosition, bank) << i;
        }
    }
    size_t Plays(const std::string& clip) {
        size_t n = 0;
        for (const auto& c : audio.audio->Clips()) n += c == clip;
        return n;
    }
    std::vector<std::string> HistoryFaces() {
        std::vector<std::string> faces;
        for (size_t i = 0; i < board->history->Size(); ++i)
            faces.push_back(
                board->history->Item(i)->Children()[0]->template GetComponent<ui::Sprite>()->SpriteName());
        return faces;
    }
};

}  // namespace quick_test
