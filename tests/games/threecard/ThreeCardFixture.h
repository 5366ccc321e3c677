// The three-card table as the server meets it: the real dispatch on a loopback game link that records the
// requests, the manual clock, a table background with every part, and the three-card table and seat built
// in code with every part they know (a card template, the chip and small-card templates).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/ResourceLoad.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/threecard/InstallThreeCard.h"
#include "games/threecard/ThreeCardController.h"
#include "games/threecard/ThreeCardDragDrop.h"
#include "games/threecard/ThreeCardPlayer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "table/CardScript.h"
#include "table/TableFixture.h"
#include "table/effects/BetPanel.h"
#include "table/effects/EffectRandom.h"

namespace threecard_test {

using namespace table_test;
using threecard::ThreeCardController;
using threecard::ThreeCardPlayer;

// A three-card seat: every part of a base seat, and the three-card seat's own.
inline std::unique_ptr<engine::Node> MakeThreeCardSeatTemplate(const std::string& name) {
    auto seat = std::make_unique<engine::Node>(name);
    seat->AddComponent<ThreeCardPlayer>();
    AddBaseSeatParts(*seat);
    seat->CreateChild("ScaleAva");
    seat->CreateChild("ScaleTT");
    engine::Node& panel = seat->CreateChild("BetPanel");
    panel.CreateChild("lblBet").AddComponent<ui::Label>();
    panel.CreateChild("nenBet").AddComponent<ui::Sprite>();
    engine::Node& cards = seat->CreateChild("labai");
    for (const char* small : {"Bainho1", "Bainho2", "Bainho3"})
        cards.CreateChild(small).AddComponent<ui::Sprite>();
    engine::Node& money = seat->CreateChild("paneltien");
    money.CreateChild("lblWinMoney").AddComponent<ui::Label>();
    seat->CreateChild("goGopGa").SetActive(false);
    seat->CreateChild("lblDiem").AddComponent<ui::Label>();
    seat->CreateChild("nendiem").AddComponent<ui::Sprite>();
    seat->CreateChild("nendiemde").AddComponent<ui::Sprite>();
    seat->CreateChild("sprDe");
    for (const char* label : {"lblHesode", "lblkieuKQ", "lbldiemde"})
        seat->CreateChild(label).AddComponent<ui::Label>();
    for (const char* spine : {"SpineDeThua", "SpineDeThang", "SpineDeAtRo"})
        seat->CreateChild(spine).AddComponent<core::SkeletonAnimation>();
    return seat;
}

// The game screen with the three-card table: the current table is looked up alive.
struct ThreeCardScreen : TableScreen {
    engine::Ref<table::BaseTable> current;
    table::BaseTable* BanHienTai() override { return current.Get(); }
};

class ThreeCardFixture : public TableFixture {
  protected:
    ThreeCardScreen threeCard;
    engine::Ref<ThreeCardController> board;
    engine::Node* boardNode = nullptr;
    TestCardTemplate cards;
    size_t readySentBefore = 0;

    void SetUp() override {
        TableFixture::SetUp();
        // The base fixture's own table said it was ready; this table's requests are counted after it.
        readySentBefore = Sent(16).size();
        threecard::InstallThreeCard();
        core::SetupByGameId::SetTemplateLoader([this](const std::string& name) {
            templatesAsked.push_back(name);
            return MakeThreeCardSeatTemplate(name);
        });
        table::EffectRandom::Shared().Seed(7);
        core::SaveData::GameIDCurrent = EnumGameId::GBaCay;
        engine::Node& screenNode = *background->node().Parent();
        threeCard.background = background;
        table::GameScreenPort::Install(&threeCard);
        boardNode = &MakeBoard(screenNode);
        Step();
    }
    void TearDown() override {
        table::GameScreenPort::Install(nullptr);
        TableFixture::TearDown();
    }

    // The three-card board with every part, shown (which tells the server it is ready).
    engine::Node& MakeBoard(engine::Node& parent) {
        engine::Node& n = parent.CreateChild("BaCayBaiCao_Board");
        n.SetActive(false);
        for (const char* part : {"ListPlayerArea", "ListCardChia", "ListChipCuoc", "goLatBai", "goTongKet"})
            n.CreateChild(part);
        for (const char* button :
             {"goDatCuoc", "btnOkCuoc", "btnAllIn", "btnCuoc1Phan5", "btnCuoc2Phan5", "btnCuoc3Phan5",
              "btnCuoc4Phan5", "btnGopGa", "btnHuyCuoc", "btnCuocLai", "btnNanBai", "btnLatBai"})
            n.CreateChild(button).AddComponent<ui::Button>();
        for (const char* label : {"lblBetValue", "lblTienGa", "lblDiemNCChinh", "lblThongBao"})
            n.CreateChild(label).AddComponent<ui::Label>();
        for (int r = 0; r < 4; ++r) {
            n.CreateChild("lbltienTK" + std::to_string(r)).AddComponent<ui::Label>();
            n.CreateChild("lblTD" + std::to_string(r)).AddComponent<ui::Label>();
        }
        n.CreateChild("sprBaiNan").AddComponent<ui::Sprite>();
        n.CreateChild("nanbaidrag").AddComponent<threecard::ThreeCardDragDrop>();
        n.CreateChild("BetSlider").AddComponent<ui::Slider>();
        n.CreateChild("aniGopGa").AddComponent<core::SkeletonAnimation>();
        n.CreateChild("togTuGopGa").AddComponent<ui::Toggle>();
        engine::Node& clock = n.CreateChild("dongHoDemNguoc");
        clock.CreateChild("lblDongHo").AddComponent<ui::Label>();
        clock.AddComponent<core::ClockController>();
        engine::Node& templates = n.CreateChild("Templates");
        templates.SetActive(false);
        templates.CreateChild("ChipTemplate").AddComponent<ui::Sprite>();
        templates.CreateChild("BaiNhoTemplate").AddComponent<ui::Sprite>();
        board = &n.AddComponent<ThreeCardController>();
        threeCard.current = engine::Ref<table::BaseTable>(board.Get());
        n.SetActive(true);
        return n;
    }

    ThreeCardController& Board() { return *board.Get(); }
    ThreeCardPlayer& TSeat(size_t client) { return *Board().Seat(client); }
    // Every node under the chip layer that is not on its way out.
    size_t ChipsOnTable() {
        size_t n = 0;
        for (const auto& child : Board().ListChipCuoc->Children()) n += !child->PendingDestroy();
        return n;
    }
    void Click(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        node->GetComponent<ui::Button>()->onClick.Invoke();
    }
    // The requests of `code` the server holds now, after the link had a little real time to carry them.
    size_t Holds(int32_t code) {
        for (int i = 0; i < 20; ++i) {
            server.Service();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return game.WithCode(code).size();
    }

    // A join answer of game `game` (23 by default) with the listed players and the banker.
    static Params Answer(const std::vector<Listed>& players, int32_t banker, int32_t seats = 9,
                         EnumGameId game = EnumGameId::GBaCay) {
        Params p = JoinAnswer(game, seats, players, 0, banker);
        p.Set(29, int32_t{10});
        return p;
    }
    // The same answer of a round in play in phase `phase` with `seconds` left.
    static Params InPlay(const std::vector<Listed>& players, int32_t banker, uint8_t phase,
                         int32_t seconds = 12, EnumGameId game = EnumGameId::GBaCay) {
        Params p = Answer(players, banker, 9, game);
        p.Set(4, uint8_t{0});
        p.Set(25, phase);
        p.Set(16, seconds);
        return p;
    }
    // A start event: the players, the banker, seconds to bet, stakes and golds.
    void Start(const std::vector<int32_t>& ids, int32_t banker, const std::vector<int64_t>& stakes,
               const std::vector<int64_t>& golds, int32_t seconds = 15) {
        Dispatch(18, {{1, ids}, {2, banker}, {3, seconds}, {4, stakes}, {5, golds}});
    }
};

}  // namespace threecard_test
