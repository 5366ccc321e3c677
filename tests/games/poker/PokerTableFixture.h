// The poker table as the server meets it: the real dispatch on a loopback game link that records the
// requests, the manual clock, a table background with every part, and the poker table and seat built in
// code with every part they know (a card template, chip and pot-plate templates, the buy-and-sit popup).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ClientConfig.h"
#include "core/app/ResourceLoad.h"
#include "games/poker/GamePokerController.h"
#include "games/poker/InstallPoker.h"
#include "games/poker/PokerPlayer.h"
#include "lobby/tablelist/Popup_BuyAndSit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "table/CardScript.h"
#include "table/TableFixture.h"
#include "table/effects/BetPanel.h"

namespace poker_test {

using namespace table_test;
using poker::GamePokerController;
using poker::PokerPlayer;

// Every part of a base seat and of the poker seat, under a seat that already has its seat component.
inline void AddPokerSeatParts(engine::Node& seatNode) {
    engine::Node* seat = &seatNode;
    AddBaseSeatParts(*seat);
    seat->CreateChild("ScaleAva");
    seat->CreateChild("ScaleTT");
    engine::Node& panel = seat->CreateChild("BetPanel");
    panel.CreateChild("lblBet").AddComponent<ui::Label>();
    panel.CreateChild("nenBet").AddComponent<ui::Sprite>();
    seat->CreateChild("sprBoBai").SetActive(false);
    engine::Node& cards = seat->CreateChild("labai");
    cards.CreateChild("Bainho1").AddComponent<ui::Sprite>();
    cards.CreateChild("Bainho2").AddComponent<ui::Sprite>();
    seat->CreateChild("lblWinMoney").AddComponent<ui::Label>();
}

// A poker seat: every part of a base seat, and the poker seat's own; `style` gives it another game's look.
inline std::unique_ptr<engine::Node> MakePokerSeatTemplate(const std::string& name,
                                                           const poker::PokerSeatStyle& style = {}) {
    auto seat = std::make_unique<engine::Node>(name);
    seat->AddComponent<PokerPlayer>(style);
    AddPokerSeatParts(*seat);
    return seat;
}

// The game screen with the poker table: the current table is looked up alive, and the buy-and-sit popup
// is made from its parts when a seat asks for it.
struct PokerScreen : TableScreen {
    engine::Ref<table::BaseTable> current;
    engine::Node* popupParent = nullptr;
    engine::Ref<lobby::Popup_BuyAndSit> popup;
    std::vector<std::vector<int64_t>> buyIns;  // stake, smallest, largest, server seat
    table::BaseTable* BanHienTai() override { return current.Get(); }
    void LoadPopupBuyAndSit(int64_t stake, int32_t smallest, int32_t largest, int32_t serverSeat) override {
        buyIns.push_back({stake, smallest, largest, serverSeat});
        if (!popup) {
            engine::Node& n = popupParent->CreateChild("Popup_MuaVaoNX");
            for (const char* label : {"labelMoney", "lblminBet", "lblmaxBet"})
                n.CreateChild(label).AddComponent<ui::Label>();
            n.CreateChild("BetSlider").AddComponent<ui::Slider>();
            for (const char* button : {"btnToiThieu", "btnToiDa", "btnCancel", "btnMuaVao"})
                n.CreateChild(button).AddComponent<ui::Button>();
            popup = &n.AddComponent<lobby::Popup_BuyAndSit>();
        }
        popup->Set(stake, smallest, largest, serverSeat);
    }
};

class PokerTableFixture : public TableFixture {
  protected:
    PokerScreen poker;
    engine::Ref<GamePokerController> board;
    engine::Node* boardNode = nullptr;
    TestCardTemplate cards;
    size_t readySentBefore = 0;

    void SetUp() override {
        TableFixture::SetUp();
        // The base fixture's own table said it was ready; the poker table's requests are counted after it.
        readySentBefore = Sent(16).size();
        poker::InstallPoker();
        core::SetupByGameId::SetTemplateLoader([this](const std::string& name) {
            templatesAsked.push_back(name);
            return MakeGameSeat(name);
        });
        engine::Node& screenNode = *background->node().Parent();
        poker.background = background;
        poker.popupParent = &screenNode;
        table::GameScreenPort::Install(&poker);
        boardNode = &MakeBoard(screenNode);
        Step();
    }
    void TearDown() override {
        table::GameScreenPort::Install(nullptr);
        core::SaveData::GetInstance().clientConfig.reset();
        TableFixture::TearDown();
    }

    // The poker board with every part, shown (which tells the server it is ready); `frame` makes it another
    // table of the frame.
    engine::Node& MakeBoard(engine::Node& parent, const poker::PokerFrame* frame = nullptr) {
        engine::Node& n = parent.CreateChild("Poker_Board");
        n.SetActive(false);
        for (const char* part : {"ListPlayerArea", "ListCardChia", "ListCardsArea", "ListChipCuoc",
                                 "sptDealer", "btnCall", "btnFold", "btnCheck", "btnRaise", "btnAllIn",
                                 "btnOkCuoc", "btnShowBai", "goAuto", "dongHoDemNguoc"}) {
            engine::Node& made = n.CreateChild(part);
            if (std::string_view(part).starts_with("btn")) made.AddComponent<ui::Button>();
        }
        for (const char* toggle : {"togAutoXem", "togAutoTheo", "togAutoBo"})
            n.CreateChild(toggle).AddComponent<ui::Toggle>();
        engine::Node& slider = n.CreateChild("BetSlider");
        slider.AddComponent<ui::Slider>();
        slider.CreateChild("lblBetValue").AddComponent<ui::Label>();
        engine::Node& win = n.CreateChild("nenWin");
        win.CreateChild("thongbaowin").AddComponent<ui::Label>();
        engine::Node& hand = n.CreateChild("sptKQ");
        hand.CreateChild("lblKQ").AddComponent<ui::Label>();
        n.CreateChild("lblMoneyTheoCuoc").AddComponent<ui::Label>();
        engine::Node& templates = n.CreateChild("Templates");
        templates.SetActive(false);
        engine::Node& plate = templates.CreateChild("PotTemplate");
        plate.AddComponent<ui::Sprite>();
        plate.CreateChild("lbl").AddComponent<ui::Label>();
        templates.CreateChild("ChipTemplate").AddComponent<ui::Sprite>();
        templates.CreateChild("BaiNhoTemplate").AddComponent<ui::Sprite>();
        board = &AddController(n, frame);
        poker.current = engine::Ref<table::BaseTable>(board.Get());
        n.SetActive(true);
        return n;
    }

    // The table and seat components a fixture of another table of the frame puts in their place.
    virtual GamePokerController& AddController(engine::Node& n, const poker::PokerFrame* frame) {
        return frame ? n.AddComponent<GamePokerController>(*frame) : n.AddComponent<GamePokerController>();
    }
    virtual std::unique_ptr<engine::Node> MakeGameSeat(const std::string& name) {
        return MakePokerSeatTemplate(name);
    }

    GamePokerController& Board() { return *board.Get(); }
    // The betting requests the server has received, each as its keys and numbers.
    std::vector<std::map<int, int64_t>> Bets(size_t atLeast) {
        std::vector<std::map<int, int64_t>> out;
        for (const auto& r : Sent(48, atLeast)) {
            std::map<int, int64_t> fields;
            for (const auto& [key, value] : r.parameters.Entries())
                fields[key] = value.As<int64_t>().value_or(-1);
            out.push_back(fields);
        }
        return out;
    }
    PokerPlayer& PSeat(size_t client) { return *Board().Seat(client); }
    // Destroyed, or on its way out at the end of the frame.
    static bool Gone(const engine::Ref<engine::Node>& node) { return !node.Get() || node->PendingDestroy(); }
    // Every node under the chip layer that is not on its way out.
    size_t ChipsOnTable() {
        size_t n = 0;
        for (const auto& child : Board().ListChipCuoc->Children()) n += !child->PendingDestroy();
        return n;
    }

    // A join answer of a hand in play, before any key of the hand.
    static Params InPlay(int32_t seats, const std::vector<Listed>& players) {
        Params p = JoinAnswer(EnumGameId::GPoker, seats, players);
        p.Set(4, uint8_t{0});
        return p;
    }
};

}  // namespace poker_test
