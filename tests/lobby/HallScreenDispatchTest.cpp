// The hall's answers reaching the game screen itself: each message goes through the real dispatch into the
// controller of a loaded "Scene_MainGame", so a screen that does not stand for the hall leaves them unseen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/Popup_TBTucThoi.h"
#include "lobby/LobbyFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace {

using namespace lobby_test;
using linklib::Value;

// A panel whose subsystem put its port on it: notes what reached it.
struct PanelProbe final : engine::Component,
                          core::ExchangeMoneyControllerPort,
                          core::LuckyWheelControllerPort,
                          core::BigSmallResponsesPort,
                          core::MiniPokerControllerPort {
    // Entries stay in arrival order, so comparing the whole vector checks which answers came, how
    // often and in what order; an answer led to the wrong port shows up as an extra entry.
    std::vector<std::string> calls;
    void ResponseLayPhuongThucDoiTien(const core::Response& /*response*/) override {
        calls.push_back("ResponseLayPhuongThucDoiTien");
    }
    void MuaLuotQuayVQMM(const core::Response& /*response*/) override { calls.push_back("MuaLuotQuayVQMM"); }
    void BetBigSmallResponse(const core::Response& /*response*/) override { calls.push_back("BetBigSmall"); }
    // Unlike the other answers, this one records its arguments too: state 2 with an amount of 800
    // becomes "ChangeGoldBigSmall 2 800".
    void ChangeGoldBigSmall(core::TrangThaiTaiXiu state, int64_t amount) override {
        calls.push_back("ChangeGoldBigSmall " + std::to_string(static_cast<int>(state)) + " " +
                        std::to_string(amount));
    }
    void PlayMiniPoker(const core::Response& /*response*/) override { calls.push_back("PlayMiniPoker"); }
};

class HallScreenDispatchTest : public LobbyFixture {
  protected:
    // Set by SetUp for each test and never deleted here.
    lobby::MainGameController* screen = nullptr;
    void SetUp() override {
        LobbyFixture::SetUp();
        screen = &Enter();
    }
    // A null widget counts as not shown, so a missing one fails an EXPECT_TRUE instead of
    // crashing, but it also satisfies an EXPECT_FALSE.
    template <class W>
    static bool Shown(const W* w) {
        return w && w->node().ActiveSelf();
    }
    static bool Shown(const engine::Node* n) { return n && n->ActiveSelf(); }
    // The tests check the screen straight after this call, without a Step, so they rely on parse
    // having delivered the message before it returns.
    void Feed(int32_t code, int16_t status, Params p) {
        net::ReciveFromServer::parse(Response(code, status, std::move(p)));
    }
    // Gold won or handed back by a mini game (message 161).
    void GoldChange(uint8_t game, int32_t state, int64_t amount) {
        // The parameter types decide the types put in the message: the game id is a byte under key
        // 255, the state 32 bits, the amount 64 bits.
        Feed(161, 0, Params{{255, Value(game)}, {1, Value(state)}, {2, Value(amount)}});
    }
    // A scratch-card top-up result (message 203) while the shop is closed.
    void TopUp(int32_t code, int64_t gold, int32_t wheelBonus, int32_t wrongValue, bool pending) {
        Feed(203, 0,
             Params{{5, Value(code)},
                    {6, Value(gold)},
                    {7, Value(wheelBonus)},
                    {8, Value(wrongValue)},
                    {9, Value(pending)}});
    }
};

TEST_F(HallScreenDispatchTest, TheScreenIsTheHallWhileItExists) {
    EXPECT_EQ(core::HallScreenPort::Current(), screen);
    EnterScene("Scene_Login");
    Step();
    EXPECT_EQ(core::HallScreenPort::Current(), nullptr);
}

TEST_F(HallScreenDispatchTest, BigSmallGoldChangesShowOnTheIndicatorAndTheWinFlies) {
    GoldChange(25, 2, 5000);
    EXPECT_TRUE(Shown(screen->lblSoTienThayDoiTaiXiu));
    EXPECT_EQ(screen->lblSoTienThayDoiTaiXiu->Text(), ui::Localization::Format(L("thangtx"), "5,000"));
    EXPECT_TRUE(Shown(screen->PanelTienBay));
    EXPECT_TRUE(Shown(screen->GoHieuUngNhanTien));
    EXPECT_EQ(screen->LblTienThang->Text(), L("GTaiXiu") + ": +5,000");

    // State 1 changes only the wording checked here; the flying-money panel is left out because
    // the win above has already turned it on.
    GoldChange(25, 1, 1200);
    EXPECT_EQ(screen->lblSoTienThayDoiTaiXiu->Text(), ui::Localization::Format(L("caitra"), "1,200"));

    // A big/small that cannot open hides the change label.
    Feed(143, 1, Params{{255, Value(uint8_t{25})}});
    // The gold change before has put the label on screen, so only the message with status 1 can
    // have hidden it.
    EXPECT_FALSE(Shown(screen->lblSoTienThayDoiTaiXiu));
}

TEST_F(HallScreenDispatchTest, AMiniBauCuaWinWithItsPanelClosedFliesAsMoney) {
    // No panel is opened first, and the seven-digit amount makes the expected text need two
    // separators.
    GoldChange(40, 2, 1234567);
    EXPECT_TRUE(Shown(screen->PanelTienBay));
    EXPECT_TRUE(Shown(screen->GoHieuUngNhanTien));
    EXPECT_TRUE(Shown(screen->LblTienThang));
    EXPECT_EQ(screen->LblTienThang->Text(), L("GMiniBauCua") + ": +1,234,567");
}

TEST_F(HallScreenDispatchTest, TopUpResultsReachTheScreensMessages) {
    struct Case {
        int32_t code;
        int32_t wheelBonus;
        int32_t wrongValue;
        bool pending;
        std::string content;
    };
    // Each row gets the same 50,000 gold, yet only the third text names it. That text is joined
    // from three parts: the grouped gold, the 3 wheel turns and the wrong value, which stays
    // ungrouped as "20000".
    const Case cases[] = {
        {7, 0, 0, false, L("THESAI")},
        {0, 0, 0, true, L("thongbaochonapthe")},
        {0, 3, 20000, false,
         ui::Localization::Format(L("GDTHANHCONG"), "50,000") +
             ui::Localization::Format(L("GDTHANHCONGvqmm"), "3") +
             ui::Localization::Format(L("GDSAIMENHGIA"), "20000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Hides the popup of the round before and turns loading on, so that the checks below can
        // pass only through this round's message.
        global().panelPopup->node().SetActive(false);
        global().ActiveLoading(true);
        TopUp(c.code, 50000, c.wheelBonus, c.wrongValue, c.pending);
        EXPECT_TRUE(global().PopupShown());
        EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), c.content);
        EXPECT_FALSE(global().LoadingShown());
    }
}

TEST_F(HallScreenDispatchTest, AnHonourIsShownThroughTheScreenAndNotKept) {
    Feed(205, 0, Params{{1, Value(int32_t{7})}});
    EXPECT_EQ(core::SaveData::GetInstance().responseVinhDanh, nullptr);
    // Exactly one popup: none at all and a doubled one both fail.
    EXPECT_EQ(Named(*screen, "Popup_LevelUp"), 1u);
}

TEST_F(HallScreenDispatchTest, ANewNameClosesTheRenamePanelAndATickerRunsOnTheGlobalNotice) {
    // Opened and asserted first, so that finding it hidden afterwards proves the message closed
    // it.
    screen->AcitveDoiTenHienThi();
    ASSERT_TRUE(Shown(screen->panelDoiTen));
    Feed(103, 0, Params{{1, Value("Ngoc Anh")}});
    EXPECT_FALSE(Shown(screen->panelDoiTen));

    // The 2 under key 2 is the number of repeats: the expected text is two copies of the notice,
    // each followed by 27 spaces.
    Feed(94, 0, Params{{1, Value("bao tri")}, {2, Value(int32_t{2})}});
    auto* ticker = engine.Find("Global/PopupTBTucThoi")->GetComponent<core::Popup_TBTucThoi>();
    ASSERT_NE(ticker, nullptr);
    EXPECT_TRUE(Shown(ticker->Ticker()));
    const std::string gap(27, ' ');
    EXPECT_EQ(ticker->lblContent->Text(), "bao tri" + gap + "bao tri" + gap);
}

TEST_F(HallScreenDispatchTest, PanelsThatCarryTheirPortGetTheirAnswers) {
    // The probes join a screen that is already loaded, so the ports have to be found when an
    // answer arrives, not while the screen loads.
    auto& bigSmall = screen->panelTaiXiu_->AddComponent<PanelProbe>();
    auto& miniPoker = screen->PanelMiniPoker->AddComponent<PanelProbe>();
    // Both messages have the same code; the game id under key 255 picks the panel, 25 for
    // big/small and 18 for mini poker.
    Feed(144, 0, Params{{255, Value(uint8_t{25})}});
    Feed(144, 0, Params{{255, Value(uint8_t{18})}});
    GoldChange(25, 2, 800);
    EXPECT_EQ(bigSmall.calls, (std::vector<std::string>{"BetBigSmall", "ChangeGoldBigSmall 2 800"}));
    EXPECT_EQ(miniPoker.calls, std::vector<std::string>{"PlayMiniPoker"});

    auto& exchange = screen->panelDoiThuong->AddComponent<PanelProbe>();
    Feed(220, 0, {});
    EXPECT_EQ(exchange.calls, std::vector<std::string>{"ResponseLayPhuongThucDoiTien"});

    // The wheel is made on first use; once it carries its port, a bought turn reaches it.
    Feed(69, 0, {});  // no wheel yet: nothing to tell
    // Handed to the screen directly instead of through Feed. The wheel's panel has to exist before
    // a probe can be put on it.
    screen->VaoMiniGameResponse(Response(142, 0, Params{{1, Value(uint8_t{10})}}));
    ASSERT_NE(screen->panelVQMM.Get(), nullptr);
    auto& wheel = screen->panelVQMM.Get()->AddComponent<PanelProbe>();
    Feed(69, 0, {});
    // A single entry shows that the earlier message 69 was not kept and delivered late.
    EXPECT_EQ(wheel.calls, std::vector<std::string>{"MuaLuotQuayVQMM"});
}

}  // namespace
