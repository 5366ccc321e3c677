// The big/small and mini Bau Cua indicators of the lobby: phases, countdown and the gold change, fed
// through the real event dispatch where the dispatch feeds them.
#include <gtest/gtest.h>

#include "core/format/ToolFormat.h"
#include "lobby/LobbyFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

using namespace lobby_test;

class MiniGameIndicatorsTest : public LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    void SetUp() override {
        LobbyFixture::SetUp();
        screen = &Enter();
    }
    static bool Shown(const engine::Node* n) { return n && n->ActiveSelf(); }
    template <class W>
    static bool Shown(const W* w) {
        return w && w->node().ActiveSelf();
    }
    // The shared round-state event of a mini game.
    void RoundState(uint8_t game, int32_t phase, int32_t seconds, int32_t result) {
        net::ReciveFromServer::parse(Event(159, Params{{255, game}, {1, phase}, {2, seconds}, {3, result}}));
    }
};

TEST_F(MiniGameIndicatorsTest, ACountdownShowsItsSecondsModuloAMinuteAndRunsDown) {
    screen->CountDownTaiXiu(0, 75, 0);
    Step();
    EXPECT_EQ(screen->lblDemNguocTaiXiu->Text(), "15");
    EXPECT_TRUE(screen->chaydh);
    Run(10);
    EXPECT_EQ(screen->lblDemNguocTaiXiu->Text(), "05");
    Run(70);
    EXPECT_FALSE(screen->chaydh);
    EXPECT_EQ(screen->lblDemNguocTaiXiu->Text(), "00");

    // A long last frame runs past zero: the label stops at zero.
    screen->CountDownTaiXiu(0, 1, 0);
    Step(1.7);
    EXPECT_EQ(screen->lblDemNguocTaiXiu->Text(), "00");
    EXPECT_FALSE(screen->chaydh);

    // A state with 0 seconds changes the labels but does not start the countdown.
    screen->CountDownTaiXiu(1, 0, 0);
    EXPECT_FALSE(screen->chaydh);
    EXPECT_EQ(screen->lblnhacnhotaixiu->Text(), L("caicancua"));
    EXPECT_TRUE(Shown(screen->caican));
    EXPECT_FALSE(Shown(screen->lblDemNguocTaiXiu));
}

TEST_F(MiniGameIndicatorsTest, ThePhasesShowTheirLabelsAndResults) {
    screen->sprKetQuaTaiXiu->SetColor(engine::Color{1, 0, 0, 1});
    screen->CountDownTaiXiu(2, 0, 1);
    EXPECT_EQ(screen->sprKetQuaTaiXiu->SpriteName(), "iconkqTai");
    EXPECT_EQ(screen->sprKetQuaTaiXiu->GetColor(), (engine::Color{1, 0, 0, 1}));  // big keeps its colour
    EXPECT_TRUE(Shown(screen->nenketquaTaiXiu));
    EXPECT_FALSE(Shown(screen->lblnhacnhotaixiu));
    EXPECT_FALSE(Shown(screen->donghoTaiXiu));

    screen->CountDownTaiXiu(2, 0, 2);
    EXPECT_EQ(screen->sprKetQuaTaiXiu->SpriteName(), "iconkqXiu");
    EXPECT_EQ(screen->sprKetQuaTaiXiu->GetColor(), (engine::Color{1, 1, 1, 1}));

    screen->CountDownTaiXiu(2, 0, 0);
    EXPECT_EQ(screen->lblnhacnhotaixiu->Text(), L("chovanmoi2"));
    EXPECT_FALSE(Shown(screen->nenketquaTaiXiu));
    EXPECT_TRUE(Shown(screen->sprKetQuaTaiXiu));

    screen->CountDownTaiXiu(0, 0, 0);
    EXPECT_EQ(screen->lblnhacnhotaixiu->Text(), L("datcua"));
    EXPECT_FALSE(Shown(screen->sprKetQuaTaiXiu));
    EXPECT_TRUE(Shown(screen->lblDemNguocTaiXiu));

    screen->CountDownTaiXiu(7, 30, 0);  // an unknown phase only starts the countdown
    EXPECT_TRUE(screen->chaydh);
    EXPECT_EQ(screen->lblnhacnhotaixiu->Text(), L("datcua"));
}

TEST_F(MiniGameIndicatorsTest, AWinShowsBothLabelsAndALossOnlyThePositiveAmount) {
    screen->ChangeGoldTaiXiu(2, 5000);
    EXPECT_TRUE(Shown(screen->lblSoTienThayDoiTaiXiu));
    EXPECT_EQ(screen->lblSoTienThayDoiTaiXiu->Text(), ui::Localization::Format(L("thangtx"), "5,000"));
    EXPECT_TRUE(Shown(screen->LblTienThang));
    EXPECT_EQ(screen->LblTienThang->Text(), L("GTaiXiu") + ": +5,000");
    EXPECT_TRUE(Shown(screen->PanelTienBay));
    EXPECT_TRUE(Shown(screen->GoHieuUngNhanTien));
    EXPECT_TRUE(Shown(screen->vongsangtaixiu));

    screen->LblTienThang->node().SetActive(false);
    screen->ChangeGoldTaiXiu(2, -5000);
    EXPECT_EQ(screen->lblSoTienThayDoiTaiXiu->Text(), ui::Localization::Format(L("thuatx"), "5,000"));
    EXPECT_FALSE(Shown(screen->LblTienThang));
    EXPECT_FALSE(Shown(screen->vongsangtaixiu));

    screen->ChangeGoldTaiXiu(1, 3000);
    EXPECT_EQ(screen->lblSoTienThayDoiTaiXiu->Text(), ui::Localization::Format(L("caitra"), "3,000"));
    // Nothing changes for phase 1 without a refund, phase 0, or a level result.
    for (auto [phase, amount] : {std::pair{1, int64_t{0}}, std::pair{1, int64_t{-5}},
                                 std::pair{0, int64_t{900}}, std::pair{2, int64_t{0}}}) {
        screen->ChangeGoldTaiXiu(phase, amount);
        EXPECT_EQ(screen->lblSoTienThayDoiTaiXiu->Text(), ui::Localization::Format(L("caitra"), "3,000"));
    }
    // The lowest amount has no positive; it must not wrap into a negative reading.
    screen->ChangeGoldTaiXiu(2, INT64_MIN);
    EXPECT_EQ(screen->lblSoTienThayDoiTaiXiu->Text(),
              ui::Localization::Format(L("thuatx"), core::ToolFormat::Format_MoneyKMB(INT64_MAX)));
}

TEST_F(MiniGameIndicatorsTest, TheRoundStateEventsReachTheIndicatorsThroughTheDispatch) {
    RoundState(25, 0, 75, 0);
    Step();
    EXPECT_EQ(screen->lblDemNguocTaiXiu->Text(), "15");
    EXPECT_EQ(screen->lblnhacnhotaixiu->Text(), L("datcua"));

    for (engine::Node* sprite : screen->ListSprKetQuaBauCua) sprite->SetActive(true);
    RoundState(40, 0, 30, 0);
    Step();
    EXPECT_TRUE(screen->_chaydhBauCua);
    EXPECT_EQ(screen->lblDemNguocBauCua->Text(), "30");
    EXPECT_EQ(screen->lblnhacnhoBauCua->Text(), L("datcua"));
    for (engine::Node* sprite : screen->ListSprKetQuaBauCua) EXPECT_FALSE(sprite->ActiveSelf());
    RoundState(40, 2, 0, 0);
    EXPECT_FALSE(Shown(screen->lblnhacnhoBauCua));
}

TEST_F(MiniGameIndicatorsTest, ANewScreenStartsFromTheStoredRoundState) {
    auto& save = core::SaveData::GetInstance();
    save.trangthaitaixiu = core::TrangThaiTaiXiu::TinhKetQua;
    save.timetaixiu = 12;
    save.ketquataixiu = core::CuaTaiXiu::Xiu;
    auto& again = Enter();
    EXPECT_TRUE(again.chaydh);
    EXPECT_EQ(again.sprKetQuaTaiXiu->SpriteName(), "iconkqXiu");
    again.LamMoNutTaiXiu(true);
    EXPECT_FLOAT_EQ(again.PanelDragTaiXiu->GetComponent<ui::Panel>()->Alpha(), 0.3f);
    again.LamMoNutTaiXiu(false);
    EXPECT_FLOAT_EQ(again.PanelDragTaiXiu->GetComponent<ui::Panel>()->Alpha(), 1.0f);
}

}  // namespace
