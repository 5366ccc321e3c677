// A betting table made only of the shared core: its handlers hand each message to the bet flows, so a
// test drives the flows through the real dispatch. Two descriptions: Xoc Dia's keys with byte doors, and
// a table whose doors travel as 32-bit numbers under other keys.
#pragma once

#include <memory>

#include "core/setup/MessageEnums.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/BaseTable.h"
#include "table/betting/BetFlows.h"
#include "table/betting/BetRandom.h"
#include "table/betting/ResultRunner.h"

namespace betting_test {

using namespace table::betting;

inline BetTableDescription ByteDoors() {
    BetTableDescription d;
    d.name = "bytes";
    d.doors = {{4, 100, {-350, -140, 75, 130}, "chipchan"},   {5, 100, {140, 350, 75, 130}, "chiple"},
               {6, 50, {-390, -275, -80, -40}, "chip4trang"}, {7, 50, {-165, -55, -80, -40}, "4tham"},
               {8, 50, {55, 165, -80, -40}, "3trang"},        {9, 50, {275, 390, -80, -40}, "3tham"}};
    d.doubleOrder = {4, 5, 6, 7, 8, 9};
    d.chipSprites = {"icon_Datchip1", "icon_Datchip2", "icon_Datchip3", "icon_Datchip4"};
    d.refusals = {{1, {"tiendatkhongdu"}},
                  {2, {"kphaithoigiandatcuoc"}},
                  {3, {"hetthoigiandattien"}},
                  {4, {"lamcaikdcdatcua"}},
                  {5, {"Máy làm cái không được đặt cửa vị", true}}};
    d.extraSoundDoor = 9;
    d.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocXocDia(stake, static_cast<core::Cua>(door));
    };
    d.sendWithdraw = [] { net::SendToServer::DatLaiCuoc(); };
    d.sendDouble = [] { net::SendToServer::GapDoiDatCuoc(); };
    return d;
}

// Doors as 32-bit flags, the stake under 2 and the door under 1, money written BMK, a fixed point for
// players without a seat, and an own total that lives through the round reset.
inline BetTableDescription WideDoors() {
    BetTableDescription d;
    d.name = "wide";
    d.keys = {.door = 1,
              .stake = 2,
              .bettor = 3,
              .doorTotal = 4,
              .gold = 5,
              .result = 6,
              .doors = 7,
              .totals = 8,
              .amounts = 9};
    d.doorWidth = DoorWidth::Int32;
    d.money = MoneyFormat::BMK;
    d.doors = {{1, 20, {0, 10, 0, 10}, "bau"}, {65536, 20, {100, 110, 0, 10}, "big"}};
    d.doubleOrder = {1, 65536};
    d.chipSprites = {"Chip6", "Chip5", "Chip3", "Chip9"};
    d.noSeatPoint = engine::Vec3{-580, -205, 0};
    d.resetOwnTotalEachRound = false;
    d.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocBauCua(stake, static_cast<core::CuaBauCua>(door));
    };
    d.sendWithdraw = [] { net::SendToServer::DatLaiCuoc(); };
    d.sendDouble = [] { net::SendToServer::GapDoiDatCuoc(); };
    return d;
}

class BettingTestTable : public table::BaseTable {
  public:
    BetRandom random{5};
    engine::Node* chipTemplate = nullptr;
    engine::Node* chips = nullptr;
    std::unique_ptr<BetFlows> flows;
    ResultRunner runner{*this};

    // Builds the flows of `description` with a total and an own-stake label per door.
    void Describe(BetTableDescription description) {
        if (!chips) {
            chips = &node().CreateChild("ListChipCuoc");
            chipTemplate = &node().CreateChild("Chip_prefab");
            chipTemplate->AddComponent<ui::Sprite>();
            chipTemplate->SetActive(false);
        }
        flows = std::make_unique<BetFlows>(*this, std::move(description), *chips, *chipTemplate, random);
        for (auto& door : flows->Doors()) {
            const std::string name = std::to_string(door.spec.value);
            auto& total = node().CreateChild("total" + name).AddComponent<ui::Label>();
            auto& own = node().CreateChild("own" + name).AddComponent<ui::Label>();
            flows->BindDoor(door.spec.value, &total, &own);
        }
        flows->tiencuoc = {100, 200, 500, 1000};
    }

    void EventStartBet(const linklib::EventData&) override { flows->ResetRound(); }
    void EventBet(const linklib::EventData& e) override { flows->EventBet(e.parameters); }
    void ResponseBet(const linklib::OperationResponse& r) override { flows->ResponseBet(r.parameters); }
    void EventReBet(const linklib::EventData& e) override { flows->EventReBet(e.parameters); }
    void EventDoubleBet(const linklib::EventData& e) override { flows->EventDoubleBet(e.parameters); }
    void ResponseDoubleBet(const linklib::OperationResponse& r) override {
        flows->ResponseDoubleBet(r.returnCode, r.parameters);
    }
};

}  // namespace betting_test
