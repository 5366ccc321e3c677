// The big/small and mini Bau Cua indicators of the lobby: phases, countdown and the gold change, fed
// through the real event dispatch where the dispatch feeds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/format/ToolFormat.h"
#include "core/widgets/EdgeRest.h"
#include "games/quick/NutKeoTaiXiu.h"
#include "lobby/LobbyFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "table/BaseTable.h"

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

TEST_F(MiniGameIndicatorsTest, BeforeAnyRoundTheLauncherNamesItsGameAndARoundBringsBackTheClock) {
    // The fixture's session knows no round (0 seconds): an empty clock would be a dark disc.
    EXPECT_FALSE(Shown(screen->donghoTaiXiu));
    EXPECT_FALSE(Shown(screen->lblDemNguocTaiXiu));
    EXPECT_TRUE(Shown(screen->lblnhacnhotaixiu));
    EXPECT_EQ(screen->lblnhacnhotaixiu->Text(), L("GTaiXiu"));

    RoundState(25, 0, 20, 0);
    Step();
    EXPECT_TRUE(Shown(screen->donghoTaiXiu));
    EXPECT_EQ(screen->lblDemNguocTaiXiu->Text(), "20");
    EXPECT_EQ(screen->lblnhacnhotaixiu->Text(), L("datcua"));
}

TEST_F(MiniGameIndicatorsTest, BeforeAnyRoundTheBauCuaIndicatorShowsItsArtAndARoundBringsBackTheClock) {
    // An empty clock or a caption over the button would hide its picture: only the button shows.
    for (const engine::Node* n :
         {screen->donghoBaucua, &screen->lblDemNguocBauCua->node(), &screen->lblnhacnhoBauCua->node()})
        EXPECT_FALSE(Shown(n)) << n->Name();
    EXPECT_TRUE(Shown(screen->donghoBaucua->Parent()));

    screen->CountDownMiniBauCua(0, 20);
    Step();
    EXPECT_TRUE(Shown(screen->donghoBaucua));
    EXPECT_EQ(screen->lblDemNguocBauCua->Text(), "20");
    EXPECT_EQ(screen->lblnhacnhoBauCua->Text(), L("datcua"));
}

// The Big/Small launcher at a table: it keeps off what the table shows at the screen's edges.
class LauncherAtATableTest : public LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    engine::Node* launcher = nullptr;
    engine::Node* board = nullptr;
    void SetUp() override {
        LobbyFixture::SetUp();
        quick::NutKeoTaiXiu::Register();  // the launcher's own component, as the app installs it
        screen = &Enter();
        launcher = screen->PanelDragTaiXiu;
        screen->LoadGameFromResource(core::EnumGameId::GPoker);
        Step();
        board = screen->BanHienTai() ? &screen->BanHienTai()->node() : nullptr;
        ASSERT_NE(board, nullptr);
    }
    // A seat of the table at a world place: a button with the seat's size.
    engine::Node& Seat(const std::string& name, engine::Vec3 at) {
        engine::Node& seat = board->CreateChild(name);
        seat.size = {110, 130};
        seat.AddComponent<ui::Button>();
        seat.SetWorldPosition(at);
        return seat;
    }
    std::vector<const engine::Node*> Around() const { return {board, screen->banChoi_TongQuan}; }
    bool Covers(const engine::Node& seat) {
        for (const engine::Node* over : ui::NodesCovering(engine, seat))
            if (over == launcher || over->IsChildOf(*launcher)) return true;
        return false;
    }
};

TEST_F(LauncherAtATableTest, OverASeatItMovesToTheNearestFreePlaceOnTheEdgeAndBackInTheLobby) {
    const engine::Vec3 home = launcher->localPosition;
    struct Case {
        const char* what;
        std::vector<engine::Vec3> seats;  // world places, the first under the launcher
        bool sameSide;
        bool goldChange = false;
    };
    const engine::Vec3 under = launcher->WorldPosition();
    for (const Case& c : {
             Case{"a seat under it", {under}, true},
             Case{"its label over a seat below it", {under - engine::Vec3{0, 100, 0}}, true},
             // Clear itself, but the round's gold change it shows above reaches over the seat.
             Case{"its gold change over a seat beside it", {under + engine::Vec3{125, 130, 0}}, true, true},
             // The whole left edge taken: the other side.
             Case{"a column of seats on its side",
                  {{under.x, -300, 0},
                   {under.x, -170, 0},
                   {under.x, -40, 0},
                   {under.x, 90, 0},
                   {under.x, 220, 0}},
                  false},
         }) {
        SCOPED_TRACE(c.what);
        launcher->localPosition = home;
        screen->ChangeGoldTaiXiu(c.goldChange ? 1 : 0, 5000);
        screen->lblSoTienThayDoiTaiXiu->node().SetActive(c.goldChange);
        std::vector<engine::Node*> seats;
        for (size_t i = 0; i < c.seats.size(); ++i)
            seats.push_back(&Seat("Seat" + std::to_string(i), c.seats[i]));
        ASSERT_TRUE(core::EdgeRest::LiesOverAny(*launcher, Around()));
        Run(0.5);
        EXPECT_FALSE(core::EdgeRest::LiesOverAny(*launcher, Around()));
        for (engine::Node* seat : seats) EXPECT_FALSE(Covers(*seat)) << seat->Name();
        // It rests on the edge, as a drag lets it go: at the limit of its side.
        EXPECT_FLOAT_EQ(std::abs(launcher->localPosition.x), std::abs(home.x));
        EXPECT_EQ(launcher->localPosition.x < 0, c.sameSide ? home.x < 0 : home.x >= 0);
        for (engine::Node* seat : seats) seat->Destroy();
        Step();
    }

    // Seats down both sides, as the betting tables have them: against the top edge, off the top bar.
    launcher->localPosition = home;
    std::vector<engine::Node*> column;
    for (const float x : {under.x, -under.x})
        for (const float y : {-300.0f, -170.0f, -40.0f, 90.0f, 220.0f})
            column.push_back(&Seat("Column" + std::to_string(column.size()), {x, y, 0}));
    Run(0.5);
    EXPECT_FALSE(core::EdgeRest::LiesOverAny(*launcher, Around()));
    for (engine::Node* seat : column) EXPECT_FALSE(Covers(*seat)) << seat->Name();
    const engine::Vec3 top = launcher->WorldPosition();
    EXPECT_FLOAT_EQ(top.y + launcher->size.y / 2, 360) << "its top on the screen's top edge";
    for (const char* bar : {"btnThoatNgay", "btnNap", "btnThietLap"}) {
        engine::Node* button = screen->banChoi_TongQuan->Find(bar);
        ASSERT_NE(button, nullptr) << bar;
        EXPECT_FALSE(Covers(*button)) << bar;
    }

    // Back in the lobby it rests where it was.
    screen->Exit();
    Run(0.5);
    EXPECT_EQ(launcher->localPosition, home);
}

TEST_F(LauncherAtATableTest, ClearOfTheTableOrInThePlayersHandItStaysWhereItIs) {
    // A seat away from it, and the table's own felt under it: nothing to move for.
    Seat("Far", {300, 0, 0});
    engine::Node& felt = board->CreateChild("Felt");
    felt.size = {1280, 720};
    felt.AddComponent<ui::Sprite>().SetSpriteName("ban");
    const engine::Vec3 home = launcher->localPosition;
    Run(0.5);
    EXPECT_EQ(launcher->localPosition, home);

    // Held by the player, even over a seat.
    Seat("Under", launcher->WorldPosition());
    auto* drag = launcher->GetComponent<ui::DragDropItem>();
    ASSERT_NE(drag, nullptr);
    ui::PointerEvent press{};
    press.position = {launcher->WorldPosition().x, launcher->WorldPosition().y};
    drag->OnPointerPress(press);
    Run(0.5);
    EXPECT_EQ(launcher->localPosition, home);
}

TEST_F(LauncherAtATableTest,
       TheBauCuaIndicatorOverASeatRestsOnTheEdgeClearOfTheLauncherAndComesBackInTheLobby) {
    engine::Node* indicator = screen->donghoBaucua->Parent();
    const engine::Vec3 home = indicator->localPosition;
    const engine::Vec3 under = indicator->WorldPosition();
    // A seat under it, and the launcher brought to the nearest place it could take on its side.
    engine::Node& seat = Seat("Under", under);
    launcher->SetWorldPosition(under - engine::Vec3{0, 130, 0});
    ASSERT_TRUE(core::EdgeRest::LiesOverAny(*indicator, Around()));
    Run(0.5);
    EXPECT_FALSE(core::EdgeRest::LiesOverAny(*indicator, Around()));
    for (const engine::Node* below : {&seat, launcher}) {
        const auto covers = ui::NodesCovering(engine, *below);
        EXPECT_TRUE(std::none_of(covers.begin(), covers.end(), [&](const engine::Node* n) {
            return n == indicator || n->IsChildOf(*indicator);
        })) << below->Name();
    }
    EXPECT_FLOAT_EQ(std::abs(indicator->localPosition.x), std::abs(home.x)) << "on the screen's edge";

    screen->Exit();
    Run(0.5);
    EXPECT_EQ(indicator->localPosition, home);
}

TEST_F(LauncherAtATableTest, TheRingButtonOverASeatRestsOnTheEdgeClearOfTheOthersUnlessItsRingIsOpen) {
    engine::Node* ring = screen->NutDiChuyenMiniGame;
    ASSERT_NE(ring, nullptr);
    engine::Node* open = ring->Find("VongTronMo");
    ASSERT_NE(open, nullptr);
    const engine::Vec3 home = ring->localPosition;
    const engine::Vec3 under = ring->WorldPosition();
    engine::Node& seat = Seat("Under", under);
    auto coveredByRing = [&](const engine::Node& below) {
        const auto covers = ui::NodesCovering(engine, below);
        return std::any_of(covers.begin(), covers.end(),
                           [&](const engine::Node* n) { return n == ring || n->IsChildOf(*ring); });
    };
    // Opened by the player over the seat, it stays where he opened it.
    open->SetActive(true);
    Run(0.5);
    EXPECT_EQ(ring->localPosition, home);
    open->SetActive(false);

    // Closed, it leaves the seat for the edge, and neither launcher lies over it.
    Run(0.5);
    EXPECT_NE(ring->localPosition, home);
    EXPECT_FALSE(coveredByRing(seat));
    EXPECT_FLOAT_EQ(std::abs(ring->localPosition.x), std::abs(home.x)) << "on the screen's edge";
    const std::vector<const engine::Node*> launchers{launcher, screen->donghoBaucua->Parent()};
    EXPECT_FALSE(core::EdgeRest::LiesOverAny(*ring, launchers));

    screen->Exit();
    Run(0.5);
    EXPECT_EQ(ring->localPosition, home);
}

TEST_F(LauncherAtATableTest, AtTheListOfStakesTheIndicatorKeepsOffTheStakeCardsAndComesBackInTheLobby) {
    engine::Node* indicator = screen->donghoBaucua->Parent();
    screen->Exit();
    Run(0.5);
    const engine::Vec3 home = indicator->localPosition;
    screen->ActivePanelListMucCuoc(true);
    // A stake card of the list under it, as the fourth card of a row lies at the right edge.
    engine::Node& card = screen->panelListMucCuoc->CreateChild("ItemMucCuoc");
    card.size = {240, 150};
    card.AddComponent<ui::Button>();
    card.SetWorldPosition(indicator->WorldPosition() - engine::Vec3{60, 0, 0});
    Run(0.5);
    const auto covers = ui::NodesCovering(engine, card);
    EXPECT_TRUE(std::none_of(covers.begin(), covers.end(), [&](const engine::Node* n) {
        return n == indicator || n->IsChildOf(*indicator);
    }));
    EXPECT_FALSE(
        core::EdgeRest::LiesOverAny(*indicator, {screen->panelListMucCuoc, screen->thanhMenuSanhController}));
    screen->ActivePanelListMucCuoc(false);
    Run(0.5);
    EXPECT_EQ(indicator->localPosition, home);
}

TEST_F(LauncherAtATableTest, TheBauCuaIndicatorWithNoFreePlaceGoesBackUnderTheTableNotOverItsControls) {
    engine::Node* indicator = screen->donghoBaucua->Parent();
    auto* panel = indicator->GetComponent<ui::Panel>();
    ASSERT_NE(panel, nullptr);
    const engine::Vec3 home = indicator->localPosition;
    // Seats all round the screen's edges: no place on any edge is free.
    std::vector<engine::Node*> ring;
    for (float x = -580; x <= 580; x += 116)
        for (const float y : {-300.0f, 300.0f})
            ring.push_back(&Seat("Ring" + std::to_string(ring.size()), {x, y, 0}));
    for (float y = -170; y <= 170; y += 130)
        for (const float x : {-580.0f, 580.0f})
            ring.push_back(&Seat("Ring" + std::to_string(ring.size()), {x, y, 0}));
    Run(0.5);
    EXPECT_EQ(indicator->localPosition, home);
    EXPECT_EQ(panel->Depth(), lobby::MainGameController::kUnderBoardsDepth) << "drawn under the table";

    screen->Exit();
    Run(0.5);
    EXPECT_EQ(panel->Depth(), lobby::MainGameController::kBigSmallLauncherDepth);
}

}  // namespace
