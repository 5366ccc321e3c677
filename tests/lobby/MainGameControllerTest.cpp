// The game screen through the real dispatch on a loopback game link: the boards made by the move into a
// table, the current table, the way back from a table, the arrival popups and the top-up results.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "games/baucua/BauCuaBoardController.h"
#include "games/boogyi/GameBoogyi.h"
#include "games/maubinh/CodeGameMauBinh.h"
#include "games/poker/GamePokerController.h"
#include "games/shankoemee/ShanKoeMeeGolden_Board.h"
#include "games/shankoemee/ShanKoeMee_Board.h"
#include "games/threecard/ThreeCardController.h"
#include "games/xocdia/GameXocDiaController.h"
#include "lobby/LobbyFixture.h"
#include "lobby/TableGames.h"
#include "lobby/tables/StandInBoard.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "slots/minigames/InstallMiniGames.h"
#include "table/BaseTable.h"
#include "table/TableRegistry.h"

namespace {

using namespace lobby_test;
using core::EnumGameId;
using G = core::EnumGameId;

// The games whose boards are their own (one a line, so that each new board adds a line).
constexpr G kOwnBoards[] = {
    G::GPoker,    G::GLieng,   G::GXiTo,         G::GBaCay, G::GBaiCao, G::GXocDia, G::GKenXocDia,
    G::GBaccarat, G::GCaoThap, G::GMauBinhChiAt, G::GDoDen, G::GLongHo, G::GBauCua, G::GABCD,
};

// Fixture for the tests that move into tables. It adds the table games to LobbyFixture, while the
// MainGameAnswersTest suite further down is LobbyFixture itself and runs without that step.
class MainGameControllerTest : public LobbyFixture {
  protected:
    // gtest calls just this override, so the base SetUp has to be called by hand; without it the
    // test would start with no lobby fixture set up.
    void SetUp() override {
        LobbyFixture::SetUp();
        InstallTableGames();
    }
    // A null panel counts as not shown. EXPECT_TRUE(Shown(x)) therefore proves that x exists and
    // is active, whereas EXPECT_FALSE(Shown(x)) also holds for a panel that was not made.
    bool Shown(const engine::Node* panel) { return panel && panel->ActiveSelf(); }
};

// GBaCay and GBaiCao are two keys of the board map with one template between them. The second move
// has to replace the board under both keys; if one key kept the old pointer, switching the current
// game would lead to a replaced board.
TEST_F(MainGameControllerTest, ThreeCardAndBaiCaoShareOneBoardThatTheLastMoveMakes) {
    auto& screen = Enter();
    EXPECT_EQ(screen.BanHienTai(), nullptr);  // no board before the first move into a table

    MoveInto(G::GBaCay);
    table::BaseTable* first = screen.BanHienTai();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node().Name(), "BaCayBaiCao_Board");
    EXPECT_EQ(core::SaveData::GameIDCurrent, G::GBaCay);
    EXPECT_TRUE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_TRUE(Shown(screen.banChoi_TongQuan));
    EXPECT_FALSE(Shown(screen.panelMenuGame));

    MoveInto(G::GBaiCao);
    // A destroyed node can stay pending for a while, so a frame runs before the boards are counted
    // by name below.
    Step();
    table::BaseTable* second = screen.BanHienTai();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);  // the shown board of the shared slot was replaced, not kept
    EXPECT_EQ(Named(screen, "BaCayBaiCao_Board"), 1u);
    EXPECT_EQ(screen.BoardOf(G::GBaCay), second);
    EXPECT_EQ(screen.BoardOf(G::GBaiCao), second);
    // No move happens here, just the current game id goes back. BanHienTai looks the board up by
    // that id, and GBaCay must now lead to the board that the GBaiCao move made.
    core::SaveData::GameIDCurrent = G::GBaCay;
    EXPECT_EQ(screen.BanHienTai(), second);
}

// Checks the lookup in both directions: BoardOf finds a board by its game whatever game is
// current, and BanHienTai finds the board of the current game.
TEST_F(MainGameControllerTest, TheCurrentTableFollowsTheCurrentGameAndOnlyTheEighteenHaveBoards) {
    auto& screen = Enter();
    MoveInto(G::GPoker);
    table::BaseTable* poker = screen.BanHienTai();
    MoveInto(G::GXocDia);
    table::BaseTable* xocDia = screen.BanHienTai();
    ASSERT_NE(poker, nullptr);
    ASSERT_NE(xocDia, nullptr);
    Step();
    // Another game's board is not destroyed by a load.
    EXPECT_EQ(screen.BoardOf(G::GPoker), poker);
    EXPECT_EQ(xocDia->node().Name(), "XocDia_Board");

    // Covers three kinds of game: two whose boards were made, GLieng, which has a key in the map
    // but no board yet, and GTaiXiu and Lobby, which have no key. The last two kinds must both
    // give null.
    const std::pair<G, table::BaseTable*> cases[] = {{G::GPoker, poker},
                                                     {G::GXocDia, xocDia},
                                                     {G::GLieng, nullptr},
                                                     {G::GTaiXiu, nullptr},
                                                     {G::Lobby, nullptr}};
    for (const auto& [game, board] : cases) {
        SCOPED_TRACE(static_cast<int>(game));
        core::SaveData::GameIDCurrent = game;
        EXPECT_EQ(screen.BanHienTai(), board);
    }

    // The comparison below is between vectors, so the order of the keys counts as well as their
    // number. A new key, or one moved to another place in the map, has to be changed here too.
    const std::vector<G> keys = {
        G::GPoker,   G::GXocDia, G::GBauCua,    G::GLieng,        G::GMauBinh,  G::GXiTo,
        G::GBaCay,   G::GBaiCao, G::GKenXocDia, G::GMauBinhChiAt, G::GBaccarat, G::GABCD,
        G::GCaoThap, G::GLongHo, G::GDoDen,     G::GShanKoeMee,   G::GBoogyi,   G::GShanKoeMeeGolden};
    // A game without a board makes none; the map keeps its 18 keys and none for that game.
    screen.LoadGameFromResource(G::GTaiXiuMoi);
    EXPECT_EQ(screen.ListBanChoiKeys(), keys);
    // The loop above left Lobby as the current game. Neither Lobby nor GTaiXiuMoi has a board, so
    // the answer is null whichever of the two is current after the load.
    EXPECT_EQ(screen.BanHienTai(), nullptr);
    EXPECT_EQ(screen.BoardOf(G::GXocDia), xocDia);
}

// One game key, two templates. The stored setting is read again on each move into GBauCua, so a
// change takes effect on the next visit and the screen need not be made anew.
TEST_F(MainGameControllerTest, BauCuaOpensTheBoardWithAPlayerBankerOnlyWhileTheStoredSettingIsOn) {
    // Done before the screen is entered, so that the board's class is known by the time a move
    // makes BauCua_Board from its template.
    baucua::BauCuaBoardController::Register();
    auto& screen = Enter();
    struct Case {
        std::optional<bool> setting;  // none: never stored
        const char* resource;
        bool board;
    };
    // The order matters. The unset case must come first, since a stored value stays for the
    // following turns. After it, on, off and on again show the change of board in both directions.
    for (const Case& c : {Case{std::nullopt, "Game_BauCua", false}, Case{true, "BauCua_Board", true},
                          Case{false, "Game_BauCua", false}, Case{true, "BauCua_Board", true}}) {
        SCOPED_TRACE(c.resource);
        // This asks whether the case has a value, not whether the value is true: Case{false} still
        // stores false, and just the nullopt case leaves the setting unwritten.
        if (c.setting) settings->SetBool(baucua::BauCuaBoardController::kBoardSetting, *c.setting);
        MoveInto(G::GBauCua);
        Step();
        table::BaseTable* board = screen.BanHienTai();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->node().Name(), c.resource);
        // The class is checked beside the node's name. The cast must succeed for the cases with
        // board = true and fail for the others, so a right template with the wrong controller is
        // caught.
        EXPECT_EQ(dynamic_cast<baucua::BauCuaBoardController*>(board) != nullptr, c.board);
        EXPECT_EQ(board->GameId, G::GBauCua);
        EXPECT_EQ(screen.BoardOf(G::GBauCua), board);
        // The other board of the game does not stay behind.
        EXPECT_EQ(Named(screen, "Game_BauCua") + Named(screen, "BauCua_Board"), 1u);
    }
}

// Goes through tables one after another on the same screen, so a felt or a draw order left over
// from the table before would show up in the next case.
TEST_F(MainGameControllerTest, EveryTablesFeltLiesUnderTheTopBarsButtons) {
    baucua::BauCuaBoardController::Register();
    Enter();
    struct Case {
        G game;
        bool playerBanker;  // Bau Cua's board with its own red felt
        const char* felt;
    };
    // The player-banker board last but one: the next table goes back to the common felt.
    for (const Case& c : {Case{G::GPoker, false, "bg_table"}, Case{G::GXocDia, false, "bg_table"},
                          Case{G::GKenXocDia, false, "bg_table"}, Case{G::GBaccarat, false, "bg_table"},
                          Case{G::GABCD, false, "bg_table"}, Case{G::GCaoThap, false, "bg_table"},
                          Case{G::GLongHo, false, "bg_table"}, Case{G::GDoDen, false, "bg_table"},
                          Case{G::GBauCua, true, "bg_table_baucua"}, Case{G::GBauCua, false, "bg_table"}}) {
        SCOPED_TRACE(core::GlobalController::EnumToStringGame(c.game));
        // Written on every turn, also for games other than GBauCua, so that the value of an
        // earlier case cannot carry over into a later one.
        settings->SetBool(baucua::BauCuaBoardController::kBoardSetting, c.playerBanker);
        MoveInto(c.game);
        Step();
        engine::Node* top = engine.Find("MainGame/banChoi_TongQuan");
        ASSERT_NE(top, nullptr);
        // The felt is the sprite on banChoi_TongQuan itself, the parent of the buttons looked up
        // below, and not a part of the game's board. That is why it can go wrong when one table
        // follows another.
        EXPECT_EQ(top->GetComponent<ui::Sprite>()->SpriteName(), c.felt);
        for (const char* button : {"btnChupAnh", "btnNap", "btnThietLap", "sprVachSong"}) {
            engine::Node* b = top->Find(button);
            ASSERT_NE(b, nullptr);
            // NodesCovering gives the nodes that lie over the button. An empty list means that
            // nothing of the felt or of the board hides it.
            const auto covers = ui::NodesCovering(engine, *b);
            // The text after << is built just when the check fails, which means covers has an
            // entry then. So back() is not called on an empty list.
            EXPECT_TRUE(covers.empty()) << button << " lies under " << covers.back()->Path();
        }
    }
}

// The board is read straight after each move, with no frame in between: a move has to leave the
// new board in the map by the time it returns.
TEST_F(MainGameControllerTest, EveryGameWithABoardIsMadeFromItsOwnTemplateAndShowsItsName) {
    auto& screen = Enter();
    // The names are those of the template nodes, and they follow no common pattern, so they can't
    // be worked out from the game id. GBaCay and GBaiCao have the same one.
    const std::pair<G, const char*> boards[] = {{G::GPoker, "Poker_Board"},
                                                {G::GXocDia, "XocDia_Board"},
                                                {G::GBauCua, "Game_BauCua"},
                                                {G::GLieng, "Lieng_Board"},
                                                {G::GXiTo, "XiTo_Board"},
                                                {G::GBaCay, "BaCayBaiCao_Board"},
                                                {G::GBaiCao, "BaCayBaiCao_Board"},
                                                {G::GKenXocDia, "XocDiaKen_Board"},
                                                {G::GMauBinhChiAt, "MauBinhChiAt_Board"},
                                                {G::GBaccarat, "Game_Baccarat"},
                                                {G::GABCD, "ABCD_Board"},
                                                {G::GCaoThap, "PanelGameCaoThap"},
                                                {G::GLongHo, "LongHo_Board"},
                                                {G::GDoDen, "PanelGameDoDen"}};
    for (const auto& [game, resource] : boards) {
        SCOPED_TRACE(resource);
        MoveInto(game);
        table::BaseTable* board = screen.BanHienTai();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->node().Name(), resource);
        EXPECT_EQ(board->GameId, game);
        // A game with a board of its own has no stand-in name to show.
        const bool ownBoard =
            std::find(std::begin(kOwnBoards), std::end(kOwnBoards), game) != std::end(kOwnBoards);
        // Compares two truths, so it fails both ways: when a game in kOwnBoards still gets a
        // StandInBoard, and when a game outside that list has none.
        EXPECT_EQ(board->node().GetComponent<lobby::StandInBoard>() == nullptr, ownBoard);
        if (!ownBoard) {
            EXPECT_EQ(TextOf(board->node().Path() + "/lblTenGame"),
                      core::GlobalController::EnumToStringGame(game));
        }
    }
    // Boogyi has its own table, made from its template.
    MoveInto(G::GBoogyi);
    table::BaseTable* boogyiBoard = screen.BanHienTai();
    ASSERT_NE(boogyiBoard, nullptr);
    EXPECT_EQ(boogyiBoard->node().Name(), "PanelGameBoogyi");
    // The name alone would also match a template that carries another controller. The cast proves
    // that this game's own class is running the board.
    EXPECT_NE(dynamic_cast<boogyi::GameBoogyi*>(boogyiBoard), nullptr);
    EXPECT_EQ(boogyiBoard->GameId, G::GBoogyi);
    // Shan Koe Mee has its own table, made from the same template.
    MoveInto(G::GShanKoeMee);
    table::BaseTable* shan = screen.BanHienTai();
    ASSERT_NE(shan, nullptr);
    // The node's name has one e fewer than the class ShanKoeMee_Board, and the golden board below
    // has the same difference. The string must match the node, not the class.
    EXPECT_EQ(shan->node().Name(), "ShanKoeMe_Board");
    EXPECT_NE(dynamic_cast<shankoemee::ShanKoeMee_Board*>(shan), nullptr);
    EXPECT_EQ(shan->GameId, G::GShanKoeMee);
    // The golden one too, from its own template.
    MoveInto(G::GShanKoeMeeGolden);
    table::BaseTable* golden = screen.BanHienTai();
    ASSERT_NE(golden, nullptr);
    EXPECT_EQ(golden->node().Name(), "ShanKoeMeGolden_Board");
    EXPECT_NE(dynamic_cast<shankoemee::ShanKoeMeeGolden_Board*>(golden), nullptr);
    EXPECT_EQ(golden->GameId, G::GShanKoeMeeGolden);
    // So has Mau Binh.
    MoveInto(G::GMauBinh);
    table::BaseTable* mauBinh = screen.BanHienTai();
    ASSERT_NE(mauBinh, nullptr);
    EXPECT_EQ(mauBinh->node().Name(), "MauBinh_Board");
    EXPECT_NE(dynamic_cast<maubinh::CodeGameMauBinh*>(mauBinh), nullptr);
    EXPECT_EQ(mauBinh->GameId, G::GMauBinh);
}

// Hiding the board is what ends it: no exit event is sent here. Code that wants to keep a poker
// board must not switch its node off for a moment, because after a frame the board is out of the
// map and off the screen.
TEST_F(MainGameControllerTest, ThePokerBoardLeavesTheMapWhenHiddenAndTheNextVisitMakesANewOne) {
    auto& screen = Enter();
    MoveInto(G::GPoker);
    auto* first = dynamic_cast<poker::GamePokerController*>(screen.BanHienTai());
    ASSERT_NE(first, nullptr);
    first->node().SetActive(false);
    Step();
    // The map entry must be cleared along with the node. If it kept the pointer, BanHienTai would
    // hand out a destroyed board until the next move.
    EXPECT_EQ(screen.BoardOf(G::GPoker), nullptr);
    EXPECT_EQ(screen.BanHienTai(), nullptr);
    EXPECT_EQ(Named(screen, "Poker_Board"), 0u);

    MoveInto(G::GPoker);
    Step();
    // The new board is not compared with first. That board is destroyed by now, and its address
    // may be given to the new one, so unequal pointers would prove nothing.
    EXPECT_NE(dynamic_cast<poker::GamePokerController*>(screen.BanHienTai()), nullptr);
    EXPECT_EQ(Named(screen, "Poker_Board"), 1u);
}

TEST_F(MainGameControllerTest, AStandInBoardListsTheJoinedPlayersAndItsLeaveButtonAsksToLeave) {
    // Every game of the board table has its own board now: a stand-in template stands in for one.
    engine::Resources::Mount("stand-in-board", {{"ui/prefabs/ABCD_Board.json", R"({
        "name": "ABCD_Board", "size": [1280, 720],
        "components": [{"type": "Panel", "depth": 60}, {"type": "StandInBoard", "game": 41}],
        "children": [
            {"name": "lblTenGame", "size": [800, 60], "components": [{"type": "Label", "text": ""}]},
            {"name": "lblNguoiChoi", "size": [800, 360], "components": [{"type": "Label", "text": ""}]},
            {"name": "btnThoat", "size": [120, 60], "components": [{"type": "Button"}]}]})"}});
    // A failing ASSERT returns from the test at once. The destructor runs on that way out too, so
    // the replaced ABCD_Board template can't reach the tests that follow.
    struct Unmount {
        ~Unmount() { engine::Resources::Unmount("stand-in-board"); }
    } unmount;
    auto& screen = Enter();
    MoveInto(G::GABCD);
    // The join answer carries the names in two parameters: the list in 3 and one single name in 4.
    // The board puts the single one last, with one name to a line, which gives An, Binh, Chi.
    net::ReciveFromServer::parse(Response(
        9, 0, Params{{1, int32_t{7}}, {3, std::vector<std::string>{"An", "Binh"}}, {4, std::string("Chi")}}));
    table::BaseTable* board = screen.BanHienTai();
    ASSERT_NE(board, nullptr);
    // The move set this flag and the join answer clears it. It marks the time between seeing the
    // board and being seated.
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_EQ(TextOf(board->node().Path() + "/lblNguoiChoi"), "An\nBinh\nChi");

    // The click goes through the button's own event, so this also proves that the board has
    // connected its leave button. One press must send one request 28.
    board->node().Find("btnThoat")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Sent(28).size(), 1u);
}

// The back key's road at a table: what is over the table closes first, then the key asks before
// leaving; no (or the key again) stays, yes leaves as the leave button does. The lobby's bar beside the
// table does not take the key, and on the icon grid the key is the bar's back (the log-out question).
TEST_F(MainGameControllerTest, TheBackKeyAtATableClosesWhatIsOverItThenAsksBeforeLeaving) {
    auto& screen = Enter();
    auto* popup = core::GlobalController::instance->panelPopup;
    // Half a second passes after each press, so that a popup that opens or closes over several
    // frames has settled before it is looked at.
    const auto back = [this] {
        ui::InputSystem::For(engine).KeyPressed(ui::Key::Back);
        PumpFor(0.5);
    };
    // The popup node stays around while hidden and may still hold its last text. Its text
    // therefore counts just while it is active, and an empty string stands for no question on the
    // screen.
    const auto question = [popup] { return popup->node().ActiveSelf() ? popup->lblContent->Text() : ""; };

    back();
    EXPECT_EQ(question(), "Do you want to log out?") << "the icon grid";
    // The log-out question has to go first. Left open, it would be the thing that the next back
    // key closes, and the table would not be asked about.
    popup->ClickTat();

    MoveInto(G::GMauBinh);
    Step();
    ASSERT_TRUE(Shown(screen.banChoi_TongQuan));
    back();
    EXPECT_EQ(question(), "Do you want to leave the table?");
    EXPECT_EQ(popup->labelOk->Text(), "Leave");
    EXPECT_EQ(popup->labelCancel->Text(), "Cancel");
    // The popup is over the table now, so the key takes the closing road and not the asking one.
    // It counts as a no: the table stays.
    back();
    EXPECT_EQ(question(), "") << "the key again closes the question";
    EXPECT_TRUE(Shown(screen.banChoi_TongQuan));
    // Proving that nothing was sent needs some time to pass. A request that was sent by mistake
    // gets these 0.3 s to arrive before the list is read.
    PumpFor(0.3);
    EXPECT_TRUE(game.WithCode(28).empty()) << "nothing left the table yet";

    // A popup opened over the table closes first, and only that.
    screen.SetBangLuatChoiTungGame();
    ASSERT_TRUE(Shown(screen.panelLuatChoi.Get()));
    // One press closes one thing. The empty question afterwards shows that the same press did not
    // go on to ask about leaving.
    back();
    EXPECT_FALSE(Shown(screen.panelLuatChoi.Get()));
    EXPECT_EQ(question(), "");

    back();
    ASSERT_EQ(question(), "Do you want to leave the table?");
    popup->clickOk();
    // Exactly one request in the whole test: the question that was cancelled by the second key
    // sent none.
    EXPECT_EQ(Sent(28).size(), 1u) << "yes leaves as the leave button does";
}

// The player's own uid in these tests is 42. An exit event with that uid takes the player off the
// table; the same event with 43 is somebody else's.
TEST_F(MainGameControllerTest, LeavingWithTheExitFlagShowsTheStakeListAndAsksForItAgain) {
    auto& screen = Enter();
    MoveInto(G::GMauBinh);
    net::ReciveFromServer::parse(Response(9, 0));
    table::BaseTable* board = screen.BanHienTai();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(Shown(screen.ThanhMenuDuoi)) << "the lobby's bottom bar lay over the table's own controls";

    net::ReciveFromServer::parse(Event(28, Params{{1, int64_t{42}}}));
    EXPECT_FALSE(board->node().ActiveSelf());
    EXPECT_TRUE(Shown(screen.ThanhMenuDuoi));
    EXPECT_TRUE(Shown(screen.panelListMucCuoc));
    EXPECT_TRUE(Shown(screen.thanhMenuSanhController));
    EXPECT_FALSE(Shown(screen.panelMenuGame));
    EXPECT_FALSE(Shown(screen.banChoi_TongQuan));
    // The loading screen is up because the stakes are asked for anew, as the request 6 checked
    // below shows; it belongs to that wait and not to the exit itself.
    EXPECT_TRUE(global().LoadingShown());
    // The exit uses the flag up. Were it to stay set, a later exit that should show the icon grid
    // would show the stake list again.
    EXPECT_FALSE(core::SaveData::GetInstance().ThoatBan);
    // 2 is the number that ActivePanelListMucCuoc reports, as the table of panel switches in a
    // later test shows; the icon grid reports 1.
    EXPECT_EQ(core::SaveData::GetInstance().getCurScreen(), 2);
    const auto asked = Sent(6);
    ASSERT_EQ(asked.size(), 1u);
    // The request names the game that was just left, as one byte in parameter 1, so the list that
    // comes back is for the same game.
    EXPECT_EQ(asked[0].parameters.TryGet<uint8_t>(1), static_cast<uint8_t>(G::GMauBinh));

    // Another player's exit leaves the table as it is.
    MoveInto(G::GMauBinh);
    net::ReciveFromServer::parse(Response(9, 0));
    net::ReciveFromServer::parse(Event(28, Params{{1, int64_t{43}}}));
    EXPECT_TRUE(Shown(screen.banChoi_TongQuan));
}

// Each of the three visits goes the whole way: move, join answer, own exit event, one frame. With
// the last move that makes four poker boards over time, of which one may remain.
TEST_F(MainGameControllerTest, TablesLeftAndJoinedAgainLeaveOneBoardWhichIsTheShownOne) {
    auto& screen = Enter();
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        MoveInto(G::GPoker);
        net::ReciveFromServer::parse(Response(9, 0));
        net::ReciveFromServer::parse(Event(28, Params{{1, int64_t{42}}}));
        Step();
    }
    MoveInto(G::GPoker);
    Step();
    // A board left earlier is no table any more: kept, each visit would add one more to the screen.
    EXPECT_EQ(Named(screen, "Poker_Board"), 1u);
    table::BaseTable* board = screen.BanHienTai();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->node().ActiveSelf());
    // Looks the board up by name under Camera. It has to be the same node that the map holds; a
    // leftover board with that name could be found in its place.
    EXPECT_EQ(screen.Camera->Find("Poker_Board"), &board->node());
}

// GTaiXiu is tried with the flag on and off, and both end at the icon grid: for that game the flag
// does not count. GPoker shows the plain case of a cleared flag.
TEST_F(MainGameControllerTest, LeavingWithoutTheExitFlagOrFromGameFiveShowsTheIconGrid) {
    auto& screen = Enter();
    struct Case {
        G game;
        bool exitFlag;
    };
    for (const Case c : {Case{G::GPoker, false}, Case{G::GTaiXiu, true}, Case{G::GTaiXiu, false}}) {
        SCOPED_TRACE(static_cast<int>(c.game));
        screen.LoadGameFromResource(c.game);
        EXPECT_FALSE(Shown(screen.ThanhMenuDuoi));
        // The stake list is opened on purpose, so that finding it closed after Exit proves that
        // Exit closed it.
        screen.ActivePanelListMucCuoc(true);
        core::SaveData::GetInstance().ThoatBan = c.exitFlag;
        screen.Exit();
        EXPECT_TRUE(Shown(screen.ThanhMenuDuoi));
        EXPECT_TRUE(Shown(screen.panelMenuGame));
        EXPECT_FALSE(Shown(screen.panelListMucCuoc));
        EXPECT_FALSE(Shown(screen.banChoi_TongQuan));
        EXPECT_FALSE(core::SaveData::GetInstance().ThoatBan);
        EXPECT_EQ(core::SaveData::GetInstance().getCurScreen(), 1);
    }
    // Returning to the icon grid needs no stakes. After half a second there must still be no
    // request 6, for any of the three cases.
    PumpFor(0.5);
    EXPECT_TRUE(game.WithCode(6).empty());
}

TEST_F(MainGameControllerTest, ALoginRewardAndFreeWheelTurnsShowTheRewardFirstThenAskForTheWheel) {
    auto& save = core::SaveData::GetInstance();
    // The reward, its amount and the free turns are set before Enter, because the arrival steps
    // read them while the screen is being entered.
    save.thuongDangNhap = true;
    save.SotienthuongDangNhap = 12000;
    core::InfoMain::SoLuotVQMM = 2;
    // The wheel step reads the reward flag the reward step has just cleared: both run, reward first.
    auto& screen = Enter();

    ASSERT_NE(screen.panelThuongDangNhap.Get(), nullptr);
    EXPECT_TRUE(screen.panelThuongDangNhap->ActiveSelf());
    // The amount is shown with a comma between the thousands: 12000 becomes 12,000.
    EXPECT_EQ(TextOf(screen.panelThuongDangNhap->Path() + "/lblSoTien"), "12,000");
    EXPECT_FALSE(save.thuongDangNhap);
    // The icon grid tells the server the player is in the lobby (0) before the wheel is asked for (10).
    const auto asked = Sent(14, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].parameters.TryGet<uint8_t>(1), uint8_t{0});
    EXPECT_EQ(asked[1].parameters.TryGet<uint8_t>(1), uint8_t{10});
    EXPECT_TRUE(save.showVqmm) << "the wheel opens once after a login";
    EXPECT_FALSE(screen.panelDoiTen->ActiveSelf());
}

// The rename comes before the other arrival popups. It is tried with and without a waiting reward,
// since both the reward step and the wheel step could otherwise open something over it.
TEST_F(MainGameControllerTest, ARequiredDisplayNameShowsOnlyTheRenamePopup) {
    auto& save = core::SaveData::GetInstance();
    for (bool rewardPending : {true, false}) {
        SCOPED_TRACE(rewardPending);
        save.BatBuocDoiTen = true;
        save.thuongDangNhap = rewardPending;
        core::InfoMain::SoLuotVQMM = 2;
        auto& screen = Enter();
        EXPECT_TRUE(screen.panelDoiTen->ActiveSelf());
        EXPECT_EQ(screen.panelThuongDangNhap.Get(), nullptr);
        // The waiting reward must keep its flag. Clearing it without showing the panel would lose
        // the notice.
        EXPECT_EQ(save.thuongDangNhap, rewardPending);
    }
    // Each arrival only says the player is in the lobby: the wheel is not asked for.
    Sent(14, 2);
    // Two requests are expected from the two arrivals. The extra half second gives a third one,
    // which would ask for the wheel, time to arrive and break the count.
    PumpFor(0.5);
    ASSERT_EQ(game.WithCode(14).size(), 2u);
    for (const auto& request : game.WithCode(14))
        EXPECT_EQ(request.parameters.TryGet<uint8_t>(1), uint8_t{0});
}

TEST_F(MainGameControllerTest, TheCreationShowsTheLobbyAndEntersARunningTable) {
    // Set before the screen is entered: a screen that is created while a table game is current
    // must go to that table by itself, with no move from the test.
    core::SaveData::GameIDCurrent = G::GXiTo;
    core::InfoMain::BatTatTaiXiu = false;
    auto& screen = Enter();
    ASSERT_NE(screen.BanHienTai(), nullptr);
    EXPECT_EQ(screen.BanHienTai()->node().Name(), "XiTo_Board");
    EXPECT_FALSE(Shown(screen.ThanhMenuDuoi));
    EXPECT_FALSE(screen.PanelDragTaiXiu->ActiveSelf());
    EXPECT_FALSE(screen.NutDiChuyenMiniGame->ActiveSelf());
    // The screen can be reached through three ports and a static instance. All four have to be
    // cleared when the screen goes, or callers would use a destroyed object.
    EXPECT_EQ(table::GameScreenPort::Current(), &screen);
    EXPECT_EQ(core::GameScreenPort::Current(), &screen);
    EXPECT_EQ(core::HallScreenPort::Current(), &screen);
    // A screen that is gone is reached by no one.
    EnterScene("Scene_Login");
    Step();
    EXPECT_EQ(table::GameScreenPort::Current(), nullptr);
    EXPECT_EQ(core::GameScreenPort::Current(), nullptr);
    EXPECT_EQ(core::HallScreenPort::Current(), nullptr);
    EXPECT_EQ(lobby::MainGameController::instance, nullptr);
}

TEST_F(MainGameControllerTest, TheExchangeOpensByItsSwitchAndTheRoundsPlayed) {
    Enter();
    auto& config = core::SaveData::GetInstance().clientConfig;
    struct Case {
        bool open;
        int64_t rounds;
        bool canTopUp;
        int64_t played;
        bool expected;
    };
    // Worked through: a closed switch wins over all else; 0 rounds asks for no play; with 10
    // rounds canTopUp lets a player in at 0 played; without it 10 played is enough and 9 is not,
    // so the limit itself is included. The -1 case stays closed.
    const Case cases[] = {{false, 0, true, 100, false}, {true, 0, false, 0, true},
                          {true, 10, true, 0, true},    {true, 10, false, 10, true},
                          {true, 10, false, 9, false},  {true, 10, false, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        // The fields are changed inside the shared config and not on a copy, so CheckConfig sees
        // them at once.
        config->BatTatConfig.BatTatDoiThuong = c.open;
        config->RoundToOpenRedeem = c.rounds;
        core::InfoMain::DuDKMoNapThe = c.canTopUp;
        core::InfoMain::TongSoVanChoi = c.played;
        EXPECT_EQ(lobby::MainGameController::CheckConfig(), c.expected);
    }
}

// The same popup serves failure, waiting and success, so each kind of result has to set its text
// and buttons itself and can't rely on what the last one left.
TEST_F(MainGameControllerTest, TopUpResultsShowTheirMessages) {
    auto& screen = Enter();
    // Codes 7 to 17 and 21 have messages of their own. The others are picked around those ranges
    // (6, 18, 20 and 22) and far from them (1 and -3), to show that the general message takes
    // whatever has no entry.
    const std::pair<int32_t, const char*> codes[] = {{7, "THESAI"},
                                                     {8, "THEKHOA"},
                                                     {9, "THEHETHAN"},
                                                     {10, "THEKTONTAI"},
                                                     {11, "MATHESAI"},
                                                     {12, "SAISOSERI"},
                                                     {13, "MATHESAIKKHOP"},
                                                     {14, "THEKHONGTONTAI"},
                                                     {15, "THEKSDDUOC"},
                                                     {16, "SOLANTHUVUOTQUA"},
                                                     {17, "TELCOLOI"},
                                                     {21, "KHOTROLOAICARD"},
                                                     {1, "CHUARONGUYENNHAN"},
                                                     {6, "CHUARONGUYENNHAN"},
                                                     {18, "CHUARONGUYENNHAN"},
                                                     {20, "CHUARONGUYENNHAN"},
                                                     {22, "CHUARONGUYENNHAN"},
                                                     {-3, "CHUARONGUYENNHAN"}};
    for (const auto& [code, key] : codes) {
        SCOPED_TRACE(code);
        // Hiding the popup and raising the loading screen before each code makes the checks below
        // speak for this call, and not for what the code before it left on the screen.
        global().panelPopup->node().SetActive(false);
        global().ActiveLoading(true);
        screen.ThongBaoNapThe(code, 50000, 0, 0, 0);
        EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), L(key));
        EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), L("thongbao"));
        EXPECT_TRUE(global().PopupShown());
        EXPECT_FALSE(global().LoadingShown());
        EXPECT_EQ(TextOf("Global/PanelPopup/btnCancel/lblCancel"), L("dong"));
        EXPECT_EQ(TextOf("Global/PanelPopup/btnOk/lblOk"), L("thulai"));
        EXPECT_TRUE(engine.Find("Global/PanelPopup/btnMessenger")->ActiveSelf());
    }

    // Same code 0, but with 1 as the last argument: that selects the waiting message in place of
    // the success text.
    screen.ThongBaoNapThe(0, 50000, 0, 0, 1);
    EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), L("thongbaochonapthe"));

    screen.ThongBaoNapThe(0, 50000, 3, 20000, 0);
    // The success text is joined from three parts: the amount, the 3 turns and the 20000. The
    // amount is grouped as 50,000 while the 20000 is written without a comma, so the two are not
    // formatted alike.
    EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"),
              ui::Localization::Format(L("GDTHANHCONG"), "50,000") +
                  ui::Localization::Format(L("GDTHANHCONGvqmm"), "3") +
                  ui::Localization::Format(L("GDSAIMENHGIA"), "20000"));
    // After the failures above, the success has to change the OK label and hide the messenger
    // button again.
    EXPECT_EQ(TextOf("Global/PanelPopup/btnOk/lblOk"), L("xacnhan"));
    EXPECT_FALSE(engine.Find("Global/PanelPopup/btnMessenger")->ActiveSelf());

    // 999 shows nothing but still ends the loading screen.
    global().panelPopup->node().SetActive(false);
    global().ActiveLoading(true);
    screen.ThongBaoNapThe(999, 50000, 0, 0, 0);
    EXPECT_FALSE(global().PopupShown());
    EXPECT_FALSE(global().LoadingShown());
}

TEST_F(MainGameControllerTest, PanelsReportTheirScreenWhenShownAndPopupsAreMadeOnce) {
    auto& screen = Enter();
    auto& save = core::SaveData::GetInstance();
    using Switch = void (lobby::MainGameController::*)(bool);
    // Pointers to member functions let one loop drive all ten switches. Each number is what the
    // screen must report when that panel opens.
    const std::pair<Switch, int> switches[] = {{&lobby::MainGameController::ActivePanelMenuGame, 1},
                                               {&lobby::MainGameController::ActivePanelListMucCuoc, 2},
                                               {&lobby::MainGameController::ActivePanelEventGame, 3},
                                               {&lobby::MainGameController::ActivePanelNemDaoCu, 4},
                                               {&lobby::MainGameController::ActiveInvite, 6},
                                               {&lobby::MainGameController::ActivePanelInvited, 7},
                                               {&lobby::MainGameController::ActivePanelTaiXiu, 21},
                                               {&lobby::MainGameController::ActiveTaoBan, 22},
                                               {&lobby::MainGameController::ActivePanelBauCuaMini, 23},
                                               {&lobby::MainGameController::ActivePanelMiniPoker, 24}};
    for (const auto& [show, number] : switches) {
        SCOPED_TRACE(number);
        // Back to 0 before each panel, so that a number left by the one before can't pass for this
        // panel's own report.
        save.setCurScreen(0);
        (screen.*show)(false);
        EXPECT_EQ(save.getCurScreen(), 0);  // closing reports nothing
        (screen.*show)(true);
        EXPECT_EQ(save.getCurScreen(), number);
    }
    save.setCurScreen(0);
    // These two open without reporting a number, so the 0 set just before has to remain.
    screen.ActivePanelDoiThuong(true);
    screen.ActiveMainMenu(true);
    EXPECT_EQ(save.getCurScreen(), 0);
    screen.DeactiveAllPanel();
    EXPECT_TRUE(screen.PanelMiniPoker->ActiveSelf());  // mini poker is not one of them
    EXPECT_FALSE(screen.panelTaiXiu_->ActiveSelf());

    // Asking to hide a popup that does not exist must not make it.
    screen.ActiveSetting(false);
    EXPECT_EQ(screen.panelThietLap.Get(), nullptr);
    screen.ActiveSetting(true);
    engine::Node* setting = screen.panelThietLap.Get();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->ActiveSelf());
    setting->SetActive(false);
    screen.ActiveSetting(true);
    EXPECT_EQ(screen.panelThietLap.Get(), setting);
    EXPECT_FALSE(setting->ActiveSelf());  // a made popup shows and hides itself from then on

    // This call makes the panel but leaves it hidden; having the node is not the same as showing
    // it.
    screen.SetBangThongTinCaNhanNC();
    ASSERT_NE(screen.panelThongTinCaNhan.Get(), nullptr);
    EXPECT_FALSE(screen.panelThongTinCaNhan->ActiveSelf());
}

}  // namespace

namespace {

using namespace lobby_test;
using G = core::EnumGameId;

using MainGameAnswersTest = LobbyFixture;

TEST_F(MainGameAnswersTest, AHeldHonourIsShownOnArrivalAndThenDropped) {
    auto& save = core::SaveData::GetInstance();
    // The answer is put into the save data before there is a screen, as if it had come too early
    // to be shown. The arrival takes it from there and clears the pointer, so the next arrival
    // does not show it again.
    save.responseVinhDanh = std::make_shared<linklib::OperationResponse>(Response(205));
    auto& screen = Enter();
    EXPECT_EQ(save.responseVinhDanh, nullptr);
    // The level-up panel waits for the player to take its reward.
    EXPECT_EQ(Named(screen, "Popup_LevelUp"), 1u);
}

TEST_F(MainGameAnswersTest, TheWheelAnswerMakesTheWheelOnceAndOtherGamesAreIgnored) {
    auto& screen = Enter();
    // Answer 65 names its game in parameter 1. 25 is some other game and must make nothing here;
    // 10 is the value that makes the wheel.
    net::ReciveFromServer::parse(Response(65, 0, Params{{1, uint8_t{25}}}));
    EXPECT_EQ(screen.panelVQMM.Get(), nullptr);
    net::ReciveFromServer::parse(Response(65, 0, Params{{1, uint8_t{10}}}));
    engine::Node* wheel = screen.panelVQMM.Get();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->Name(), "VQMM_Game");
    // A repeated answer must use the wheel that is there. The same pointer and a count of one
    // together rule out a second wheel laid over the first.
    net::ReciveFromServer::parse(Response(65, 0, Params{{1, uint8_t{10}}}));
    EXPECT_EQ(screen.panelVQMM.Get(), wheel);
    EXPECT_EQ(Named(screen, "VQMM_Game"), 1u);
}

TEST_F(MainGameAnswersTest, AGiftCodeFromALinkFillsTheCodeOnlyWhenThePopupIsMade) {
    auto& screen = Enter();
    // Opens the wheel first, so that there is something for the gift code popup to close.
    net::ReciveFromServer::parse(Response(65, 0, Params{{1, uint8_t{10}}}));
    screen.SetBangSDMaThuongWithParam("ABC123");
    engine::Node* popup = screen.panelGiftCode.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_FALSE(screen.panelVQMM->ActiveSelf());  // the wheel makes way for it
    EXPECT_EQ(popup->Find("inputma")->GetComponent<ui::Input>()->Value(), "ABC123");

    // A second link while the popup is open leaves what the player sees alone.
    screen.panelVQMM->SetActive(true);
    screen.SetBangSDMaThuongWithParam("ZZZ999");
    EXPECT_EQ(screen.panelGiftCode.Get(), popup);
    EXPECT_TRUE(screen.panelVQMM->ActiveSelf());
    EXPECT_EQ(popup->Find("inputma")->GetComponent<ui::Input>()->Value(), "ABC123");

    // Closed, the popup is gone: the next link makes a new one with its own code.
    popup->SetActive(false);
    // No frame runs between hiding the popup and this call, so the screen must already treat the
    // hidden popup as gone and not fill in the old one.
    screen.SetBangSDMaThuongWithParam("ZZZ999");
    engine::Node* again = screen.panelGiftCode.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, popup);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Find("inputma")->GetComponent<ui::Input>()->Value(), "ZZZ999");
}

// An empty seat at a card table reads as a place to take: the seat's frame with its sign (sit down while
// watching, the invitation for one seat while seated) drawn over it, and no gift, which goes with the player.
TEST_F(MainGameControllerTest, AnEmptySeatOfEveryCardTableShowsItsFrameUnderItsSignAndNoGift) {
    using State = core::TrangThaiNguoiChoi;
    auto& screen = Enter();
    struct Case {
        State state;
        bool empty;
        const char* sign;
    };
    // The first three states are an empty seat, the rest a taken one. An empty sign means that
    // none is expected: TrongKhong shows the bare frame.
    const Case cases[] = {
        {State::DungXem, true, "goNgoiXuong"}, {State::MoiChoi, true, "goMoiChoi"},
        {State::TrongKhong, true, ""},         {State::NgoiCho, false, ""},
        {State::DangChoi, false, ""},          {State::SanSang, false, ""},
    };
    for (const char* name : {"Poker_Player", "Lieng_Player", "XiTo_Player", "BaCay_BaiCao_Player",
                             "MauBinh_Player", "Boogyi_Player", "ShanKoeMee_Player"}) {
        engine::Node* made = engine::Resources::Instantiate(name, screen.node());
        ASSERT_NE(made, nullptr) << name;
        auto* seat = made->GetComponent<table::BasePlayer>();
        ASSERT_NE(seat, nullptr) << name;
        // Gives the new seat one frame before its parts are looked up and states are set on it.
        Step();
        const engine::Node* frame = made->FindDeep("khungGheTrong");
        const engine::Node* gift = made->FindDeep("VatPham");
        ASSERT_NE(frame, nullptr) << name;
        ASSERT_NE(gift, nullptr) << name;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " state " + std::to_string(static_cast<int>(c.state)));
            // Each state starts from a seat taken by a waiting player. Without this, a state could
            // pass merely because the state before it had already hidden the gift or shown the
            // frame.
            seat->SetDataPlayer(7, "Ann", 5000, 100, State::NgoiCho, "3", 4);
            seat->SetStatusPlayer(c.state);
            // ActiveInHierarchy is used because a part can be switched on itself and still be
            // unseen under a parent that is off.
            EXPECT_EQ(frame->ActiveInHierarchy(), c.empty);
            EXPECT_EQ(gift->ActiveInHierarchy(), !c.empty);
            // The first character of an empty string is the closing zero, so the states without a
            // sign skip the draw order check.
            if (*c.sign == 0) continue;
            const engine::Node* sign = made->FindDeep(c.sign);
            ASSERT_TRUE(sign && sign->ActiveInHierarchy());
            const auto order = ui::NodesInDrawOrder(engine);
            const auto at = [&](const engine::Node* n) { return std::find(order.begin(), order.end(), n); };
            // A lower place in the list is drawn earlier and so lies underneath. A frame missing
            // from the list gets the end position and fails the check.
            EXPECT_LT(at(frame), at(sign)) << "the sign is drawn over the frame";
        }
        // The seat is removed before the next template is made, so that its nodes do not remain on
        // the screen with those of the next seat.
        made->Destroy();
        Step();
    }
}

TEST_F(MainGameControllerTest, TheThreeCardBoardSeatsAJoinedTableFromItsOwnTemplates) {
    auto& screen = Enter();
    for (const G game : {G::GBaCay, G::GBaiCao}) {
        SCOPED_TRACE(static_cast<int>(game));
        MoveInto(game);
        Step();
        auto* board = dynamic_cast<threecard::ThreeCardController*>(screen.BanHienTai());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->GameId, game);
        // Set before the join answer, whose first uid is 42: that entry is then the player's own
        // and uid 7 is the opponent.
        core::InfoMain::Uid = 42;
        net::ReciveFromServer::parse(Response(9, 0,
                                              Params{{4, uint8_t{1}},
                                                     {5, static_cast<uint8_t>(game)},
                                                     {6, int32_t{9}},
                                                     {7, int64_t{500}},
                                                     {8, std::vector<int32_t>{42, 7}},
                                                     {9, std::vector<std::string>{"Me", "Binh"}},
                                                     {10, std::vector<std::string>{"1", "2"}},
                                                     {11, std::vector<int64_t>{1000, 2000}},
                                                     {12, linklib::Bytes{1, 1}},
                                                     {13, std::vector<int32_t>{0, 2}},
                                                     {14, std::vector<int32_t>{0, 0}},
                                                     {15, int32_t{7}},
                                                     {29, int32_t{10}}}));
        // The board has nine seats although the answer lists two players; the places without a
        // player exist as well.
        ASSERT_EQ(board->Seats().size(), 9u);
        // Uid 7 is second in the answer's list and is expected at Seat(4), so a place in the list
        // is not a seat index. Parameter 15 holds 7 too, and that seat must show the owner icon.
        threecard::ThreeCardPlayer* banker = board->Seat(4);
        ASSERT_NE(banker, nullptr);
        EXPECT_EQ(banker->Uid, 7);
        EXPECT_TRUE(banker->iconOwner && banker->iconOwner->ActiveSelf());
        // The parts have different types, so they are cast to const void* to fit into one list. A
        // null among them means that the seat template lacks the part or the seat did not find it.
        for (const auto* part :
             {static_cast<const void*>(banker->BetPanel), static_cast<const void*>(banker->labai),
              static_cast<const void*>(banker->Bainho3), static_cast<const void*>(banker->lblDiem),
              static_cast<const void*>(banker->lblWinMoney), static_cast<const void*>(banker->goGopGa),
              static_cast<const void*>(banker->lblkieuKQ), static_cast<const void*>(banker->SpineDeAtRo)})
            EXPECT_NE(part, nullptr);
        EXPECT_NE(board->BetSlider, nullptr);
        EXPECT_NE(board->togTuGopGa, nullptr);
        EXPECT_NE(board->nanbaidrag, nullptr);
        EXPECT_NE(board->chipTemplate, nullptr);
        EXPECT_NE(board->dongHoDemNguoc, nullptr);
        EXPECT_EQ(board->HeSoTangCuoc, 10);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    }
}

}  // namespace

namespace {

// A move into a table shows its board before the server seats the player. Without a join answer in 10 s,
// or when the player leaves first, the player is back on the icon grid (where the move found them) and is
// told so; a join answer in time keeps the table, and another player's exit changes nothing.
TEST_F(MainGameControllerTest, AMoveIntoATableThatNoJoinFollowsGoesBackAndSaysSo) {
    auto& screen = Enter();
    const std::string told = "The table could not be joined; you are back where you were.";
    // An absent toast and one that is not showing both give an empty string, so a comparison with
    // told is true just while the message can be seen.
    auto toast = [] {
        auto* t = core::GlobalController::instance->panelPopupToast;
        return t && t->Showing() ? t->Text() : std::string();
    };
    struct Case {
        const char* what;
        double at;                  // seconds after the move
        std::function<void()> act;  // what happens then
        bool backAtOnce;            // right after it
        bool backAfterTenSeconds;   // 10.1 s after the move
    };
    const auto leaveEvent = [](int64_t uid) {
        // The uid is captured by value. The returned function runs long after leaveEvent has
        // ended, when a reference to its parameter would be dead.
        return [uid] { net::ReciveFromServer::parse(Event(28, Params{{1, uid}})); };
    };
    // The own exit and the leave button end the wait at once, at 2 s. Another player's exit at 2 s
    // neither ends nor restarts it: that case still goes back when the ten seconds are up. The
    // join answer at 9 s is the one case that keeps the table.
    const Case cases[] = {
        {"no answer", 9.9, [] {}, false, true},
        {"a join answer at 9 s", 9, [] { net::ReciveFromServer::parse(Response(9, 0)); }, false, false},
        {"the own exit event", 2, leaveEvent(42), true, true},
        {"another player's exit event", 2, leaveEvent(43), false, true},
        {"the leave button", 2,
         [&screen] {
             screen.banChoi_TongQuan->Find("btnThoatNgay")->GetComponent<ui::Button>()->onClick.Invoke();
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveInto(G::GMauBinh);
        Step();
        ASSERT_NE(screen.BanHienTai(), nullptr);
        // A left board may be destroyed: it is followed by reference.
        const engine::Ref<engine::Node> board = &screen.BanHienTai()->node();
        ASSERT_TRUE(Shown(screen.banChoi_TongQuan));
        // Long waits in short frames with the link serviced, so that it stays up.
        PumpFor(c.at, 0.05);
        EXPECT_TRUE(Shown(screen.banChoi_TongQuan)) << "still waiting";
        c.act();
        // Back means all three at once: table screen hidden, board gone and icon grid shown. A
        // board counts as gone when it is destroyed, about to be, or hidden; the null test comes
        // first because the later ones use the node.
        const auto back = [&] {
            const bool boardGone = !board.Get() || board->PendingDestroy() || !board->ActiveSelf();
            return !Shown(screen.banChoi_TongQuan) && boardGone && Shown(screen.panelMenuGame);
        };
        EXPECT_EQ(back(), c.backAtOnce);
        EXPECT_EQ(toast() == told, c.backAtOnce);
        // Fills up to 10.1 s after the move, whatever has passed already: 0.2 s after the 9.9 s
        // case, 8.1 s after the ones at 2 s. The limit must thus fall between 9.9 and 10.1 s.
        PumpFor(10.1 - c.at, 0.05);
        EXPECT_EQ(back(), c.backAfterTenSeconds);
        // For a player who went back at 2 s the toast must have gone by now. If the wait had not
        // been ended with the exit, it would have spoken a second time at 10 s and would still be
        // showing here.
        EXPECT_EQ(toast() == told, c.backAfterTenSeconds && !c.backAtOnce) << "said once, when it went back";
        if (!c.backAfterTenSeconds) {
            EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
            ASSERT_NE(board.Get(), nullptr);
            EXPECT_TRUE(board->ActiveSelf());
            // The joined table is left through the player's own exit event, so that the next case
            // does not start from a table.
            net::ReciveFromServer::parse(Event(28, Params{{1, int64_t{42}}}));  // leave the joined table
        }
        PumpFor(3);  // the toast goes
    }
    // Counts over all the cases: the one request comes from the leave button. Running out of time
    // and the exit events that come from the server send none.
    EXPECT_EQ(Sent(28).size(), 1u) << "the leave button still tells the server";
}

// A mini game's window hides its main view while its help shows; the window's body still takes every tap,
// or a tap on the help text would open the lobby's game icon under it.
TEST_F(MainGameControllerTest, AMiniGameWindowsHelpTakesTheTapsOnItsBody) {
    // Installed before the screen is entered, so that the mini games are there when their windows
    // are opened below.
    slots::InstallMiniGames();
    auto& screen = Enter();
    struct Window {
        const char* path;
        std::function<void(bool)> open;
    };
    for (const Window& w : std::vector<Window>{
             {"panelTaiXiu", [&](bool show) { screen.ActivePanelTaiXiu(show); }},
             {"PanelBauCuaMini", [&](bool show) { screen.ActivePanelBauCuaMini(show); }},
             {"PanelMiniPoker", [&](bool show) { screen.ActivePanelMiniPoker(show); }},
         }) {
        w.open(true);
        Step();
        engine::Node* window = screen.node().Find(w.path);
        ASSERT_NE(window, nullptr) << w.path;
        window->Find("Main/BtnTroGiup")->GetComponent<ui::Button>()->Click();
        Step();
        ASSERT_TRUE(window->Find("PanelTroGiup")->ActiveSelf()) << w.path;
        auto& input = ui::InputSystem::For(engine);
        // The taps are placed around the window's position as nine points, at -0.4, 0 and 0.4 of
        // its width and height. With the position in the middle, the outer ones lie a tenth of the
        // size inside the edge.
        const engine::Vec3 c = window->WorldPosition();
        for (const float fx : {-0.4f, 0.0f, 0.4f}) {
            for (const float fy : {-0.4f, 0.0f, 0.4f}) {
                const engine::Vec2 at{c.x + fx * window->size.x, c.y + fy * window->size.y};
                engine::Node* hit = input.HitTest(at);
                // The tap may land on the window or on anything inside it. No hit at all is a
                // failure too, since the tap would then go past the window.
                EXPECT_TRUE(hit && (hit == window || hit->IsChildOf(*window)))
                    << w.path << " at " << at.x << "," << at.y << ": the tap reaches "
                    << (hit ? hit->Path() : "nothing");
            }
        }
        // Closed before the next window opens, so that it can't take taps meant for that one.
        w.open(false);
        Step();
    }
}

}  // namespace
