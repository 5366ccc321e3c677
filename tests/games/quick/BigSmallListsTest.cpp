// The Big/Small window's ranking and history lists, through the real dispatch on a recording game link with
// the avatars from a loopback web server, and the draggable launcher on the game screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "games/quick/BigSmallController.h"
#include "games/quick/InstallQuick.h"
#include "games/quick/NutKeoTaiXiu.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "table/TablePopupsFixture.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace {

using core::CuaTaiXiu;
using linklib::Params;
using linklib::Value;
using quick::BigSmallController;
using table::ItemLS_XHTaiXiu;

// The ranking and history codes are fed in as answers, while the open code is only looked for
// among the recorded requests.
constexpr int32_t kOpen = 143, kHistory = 146, kRank = 147;
// Travels under key 255 in both directions: Answer adds it to what the window receives, and the
// launcher's request is expected to carry it.
constexpr uint8_t kGame = 25;

// A test feeds a server answer with Answer or Ranking, lets frames pass with Step, then reads the
// rows back through Rows and the open view through ShownView. The window is already showing when a
// test body starts.
class BigSmallListsTest : public table_test::TablePopupsFixture {
  protected:
    BigSmallController* window = nullptr;

    // The quick games are installed before the base set-up, and the window is looked up only
    // afterwards, because it hangs on a panel of the screen that the base provides.
    void SetUp() override {
        quick::InstallQuick();
        // Gives the cup sprites a native size of 70 by 64 and other names none, so the width of 70
        // read in the first test comes from here.
        ui::Sprite::SetNativeSizeSource([](const std::string&, const std::string& name) {
            return name.starts_with("cuptx") ? std::optional<engine::Vec2>(engine::Vec2{70, 64})
                                             : std::nullopt;
        });
        TablePopupsFixture::SetUp();
        window = screen->panelTaiXiu_->GetComponent<BigSmallController>();
        // A fatal failure here ends SetUp before the panel is activated, and gtest then skips the
        // test body, so the tests can use the pointer unchecked.
        ASSERT_NE(window, nullptr);
        screen->ActivePanelTaiXiu(true);
        Step();
    }
    void TearDown() override {
        // The source is set through a static function and would outlive this fixture, so it is
        // taken back before the next test runs.
        ui::Sprite::SetNativeSizeSource(nullptr);
        TablePopupsFixture::TearDown();
    }
    // The parameters come in by value, so adding the game's key changes this copy and not the
    // caller's.
    void Answer(int32_t code, Params p) {
        p.Set(255, kGame);
        Feed(code, std::move(p));
    }
    // Three parallel arrays, best player first: index i describes the player of rank i + 1.
    void Ranking(std::vector<std::string> avatars, std::vector<std::string> names,
                 std::vector<int64_t> gold) {
        Answer(kRank, Params{{1, std::move(avatars)}, {2, std::move(names)}, {3, std::move(gold)}});
    }
    // The rows a list shows, top first (a list may keep rows out of sight to fill again later).
    static std::vector<ItemLS_XHTaiXiu*> Rows(const engine::Node* list) {
        std::vector<ItemLS_XHTaiXiu*> rows;
        // A destroyed row can still stand among the children until its removal is carried out, and
        // a spare row stays there inactive. Counting either would make a list look longer than
        // what the player sees.
        for (const auto& child : list->Children())
            if (!child->PendingDestroy() && child->ActiveSelf())
                if (auto* row = child->GetComponent<ItemLS_XHTaiXiu>()) rows.push_back(row);
        // Child order need not follow screen order once rows are filled again for other ranks, so
        // the height decides: rows at -140, 0 and -70 come back as 0, -70, -140. Rows of equal
        // height keep their child order.
        std::stable_sort(rows.begin(), rows.end(), [](const ItemLS_XHTaiXiu* a, const ItemLS_XHTaiXiu* b) {
            return a->node().localPosition.y > b->node().localPosition.y;
        });
        return rows;
    }
    // The only one of the window's four views that shows.
    std::string ShownView() const {
        // Names are joined with a plus sign, so two views open at once give something like
        // "Main+PanelXepHang" and fail a comparison with one name. With none open the result is
        // empty.
        std::string shown;
        for (const engine::Node* v :
             {window->Main, window->PanelXepHang, window->PanelLichSu, window->PanelTroGiup})
            if (v->ActiveSelf()) shown += (shown.empty() ? "" : "+") + v->Name();
        return shown;
    }
};

// Four rankings follow one another on the same window, with 1, 4, 3 and 0 players, so each one
// after the first also has to deal with the rows its predecessor left.
TEST_F(BigSmallListsTest, TheRankingFillsItsPanelInOrderAndAnEmptyOneKeepsTheRows) {
    Ranking({"3"}, {"solo"}, {1'500'000});
    EXPECT_EQ(ShownView(), "PanelXepHang");
    auto rows = Rows(window->gridLSTop);
    ASSERT_EQ(rows.size(), 1u);
    // Ranks 1 to 3 show a cup named after the rank and hide the number's sprite.
    EXPECT_EQ(rows[0]->sprXepHangTo->SpriteName(), "cuptx1");
    EXPECT_FLOAT_EQ(rows[0]->sprXepHangTo->node().size.x, 70);
    EXPECT_FALSE(rows[0]->sprXepHangNho->node().ActiveSelf()) << "no rank number";
    // The large amount is shortened to thousands with grouping: 1,500,000 becomes 1,500K.
    EXPECT_EQ(rows[0]->lblthanhtich->Text(), "1,500K");
    EXPECT_FALSE(window->lblkcoxephang->ActiveSelf());

    // The avatars mix digits, an empty string and a word that is neither a digit nor an address.
    // That last one belongs to rank 4 and is expected to end as the picture ava0.
    Ranking({"1", "2", "", "https-less"}, {"a", "b", "c", "d"}, {4, 3, 2, 1});
    Step();
    // The rows are fetched again, as pointers taken before the new ranking may no longer belong to
    // shown rows.
    rows = Rows(window->gridLSTop);
    ASSERT_EQ(rows.size(), 4u) << "the earlier ranking is gone";
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->lblUsername->Text(), std::string(1, char('a' + i)));
    EXPECT_EQ(rows[2]->sprXepHangTo->SpriteName(), "cuptx3");
    // Rank 4 is the first without a cup: the number's sprite takes over, and the avatar shrinks to
    // 0.7 and moves down by 15.
    EXPECT_EQ(rows[3]->lblXepHang->Text(), "4");
    EXPECT_TRUE(rows[3]->sprXepHangNho->node().ActiveSelf());
    EXPECT_FALSE(rows[3]->sprXepHangTo->node().ActiveSelf());
    EXPECT_FLOAT_EQ(rows[3]->scaleAva->localScale.x, 0.7f);
    EXPECT_FLOAT_EQ(rows[3]->scaleAva->localPosition.y, -15);
    EXPECT_EQ(rows[3]->anhavarta->TextureName(), "Avatar/ava0");

    // The rows stand 70 apart from the top as soon as they are filled, and stay so.
    Ranking({"1", "2", "3"}, {"x", "y", "z"}, {3, 2, 1});
    rows = Rows(window->gridLSTop);
    ASSERT_EQ(rows.size(), 3u);
    // The row pointers are taken once before the loop, so the same row objects must hold their
    // places after an empty step and after a short one.
    for (double wait : {0.0, 0.025}) {
        SCOPED_TRACE(wait);
        Step(wait);
        EXPECT_FLOAT_EQ(rows[0]->node().localPosition.y, 0);
        EXPECT_FLOAT_EQ(rows[0]->node().localPosition.y - rows[1]->node().localPosition.y, 70);
        EXPECT_FLOAT_EQ(rows[1]->node().localPosition.y - rows[2]->node().localPosition.y, 70);
        EXPECT_EQ(rows[2]->lblUsername->Text(), "z");
    }

    // Goes back to the main view first. Otherwise the ranking panel would still be open from
    // before, and the next check could not tell whether the empty answer opens it.
    window->ClickBackMain();
    Ranking({}, {}, {});
    EXPECT_EQ(ShownView(), "PanelXepHang");
    // The notice for an empty ranking appears even though the three old rows remain in the list.
    EXPECT_TRUE(window->lblkcoxephang->ActiveSelf());
    Step();
    EXPECT_EQ(Rows(window->gridLSTop).size(), 3u) << "an empty ranking keeps the last rows";
}

// Ten full rows check the layout and the texts, then a second answer with uneven arrays and a
// third with no rounds go to the same list.
TEST_F(BigSmallListsTest, TenHistoryLinesStandSeventyApartFromTheTop) {
    std::vector<int64_t> rounds, stakes, wonLost, back;
    std::vector<int32_t> sides, winners;
    std::vector<std::string> times;
    for (int i = 0; i < 10; ++i) {
        rounds.push_back(100 + i);
        // Gives 0, 1, 2, 0 and so on, so the first three rows cover no side, Tai and Xiu in that
        // order.
        sides.push_back(i % 3);
        stakes.push_back(2'000'000);
        winners.push_back(2);
        // Only the first row loses, which puts both the losing and the winning colour into one
        // list.
        wonLost.push_back(i == 0 ? -1'500'000 : 2'000);
        back.push_back(1'000);
        times.push_back("t" + std::to_string(i));
    }
    // Seven parallel arrays, one entry per round: the round's number, the side, the stake, the
    // winning side, the gold won or lost, the gold returned and the time.
    Answer(kHistory,
           Params{{1, rounds}, {2, sides}, {3, stakes}, {4, winners}, {5, wonLost}, {6, back}, {7, times}});
    EXPECT_EQ(ShownView(), "PanelLichSu");
    EXPECT_FALSE(window->lblkcolichsu->ActiveSelf());
    const auto rows = Rows(window->listLichSu);
    ASSERT_EQ(rows.size(), 10u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The first row stands at 130 and each next one 70 lower: row 1 at 60, row 2 at -10.
        EXPECT_FLOAT_EQ(rows[i]->node().localPosition.y, 130 - 70 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rows[i]->node().localPosition.x, 0);
        EXPECT_EQ(rows[i]->lblIDVan->Text(), "#" + std::to_string(100 + i));
        EXPECT_EQ(rows[i]->lblThoiGian->Text(), "t" + std::to_string(i));
    }
    // The last row as a plain number, independent of the formula in the loop: 130 - 70 * 9 = -500.
    EXPECT_FLOAT_EQ(rows[9]->node().localPosition.y, -500);
    // The sign picks the colour tag and is written out for a win too. Millions are shortened to
    // thousands, while 2,000 keeps its full digits.
    EXPECT_EQ(rows[0]->lblSoGoldAn->Text(), "[FF0500FF]-1,500K[-]");
    EXPECT_EQ(rows[1]->lblSoGoldAn->Text(), "[FBD603FF]+2,000[-]");
    EXPECT_EQ(rows[1]->lblCuaDat->Text(), ui::Localization::Get("itemTai"));
    EXPECT_EQ(rows[2]->lblCuaDat->Text(), ui::Localization::Get("itemXiu"));
    // Side 0 is neither Tai nor Xiu and leaves the text empty.
    EXPECT_EQ(rows[0]->lblCuaDat->Text(), "");
    EXPECT_EQ(rows[0]->lblSoGoldDat->Text(), "2,000K");
    EXPECT_EQ(rows[0]->lblTraVe->Text(), "1,000");
    EXPECT_FLOAT_EQ(window->listLichSu->localPosition.y, -15);

    // Arrays shorter than the first one are read only as far as they go.
    Answer(kHistory, Params{{1, std::vector<int64_t>{7, 8, 9}},
                            {2, std::vector<int32_t>{1}},
                            {3, std::vector<int64_t>{}},
                            {5, std::vector<int64_t>{-5}},
                            {7, std::vector<std::string>{"only"}}});
    Step();
    const auto shortRows = Rows(window->listLichSu);
    // The array under key 1 sets the number of rows. The others hold one entry or none, and keys 4
    // and 6 are absent altogether.
    ASSERT_EQ(shortRows.size(), 3u);
    EXPECT_EQ(shortRows[2]->lblIDVan->Text(), "#9");
    EXPECT_EQ(shortRows[2]->lblThoiGian->Text(), "");
    // A missing amount counts as 0, and 0 is written as a win: plus sign and winning colour.
    EXPECT_EQ(shortRows[2]->lblSoGoldAn->Text(), "[FBD603FF]+0[-]");
    EXPECT_EQ(shortRows[0]->lblSoGoldAn->Text(), "[FF0500FF]-5[-]");

    Answer(kHistory, Params{{1, std::vector<int64_t>{}}});
    EXPECT_TRUE(window->lblkcolichsu->ActiveSelf());
    Step();
    // As with the ranking, an empty answer brings up the notice and leaves the last rows where
    // they are.
    EXPECT_EQ(Rows(window->listLichSu).size(), 3u);
}

// Two downloads are overtaken: the first by a newer ranking, the second by hiding the window. Each
// time the test waits long enough for the picture to arrive late.
TEST_F(BigSmallListsTest, ALateAvatarNeverReachesARowOfALaterListAndHidingMidDownloadIsClean) {
    const std::string slow = SlowPicture("/slow.png", 9, 40);
    Ranking({slow}, {"a"}, {1});
    // The ranking may only be replaced once the server has seen the request; replaced earlier, the
    // download might never start and the test would prove nothing.
    PumpUntil([&] { return web.Hits("/slow.png") == 1; });
    Ranking({"5"}, {"b"}, {1});
    PumpReal(1'500);
    auto rows = Rows(window->gridLSTop);
    ASSERT_EQ(rows.size(), 1u);
    // A width of 0 means no downloaded picture landed on the row, so it still shows the built-in
    // avatar 5 of the second ranking.
    EXPECT_EQ(PictureWidth(rows[0]->anhavarta), 0);
    EXPECT_EQ(rows[0]->anhavarta->TextureName(), "Avatar/ava5");

    const std::string slower = SlowPicture("/slower.png", 9, 40);
    // Two rows want the same picture. The wait below accepts one hit or more, so it does not
    // matter whether they share a download.
    Ranking({slower, slower}, {"a", "b"}, {2, 1});
    // Puts a row into the history as well, so that hiding the window has two lists to empty.
    Answer(kHistory, Params{{1, std::vector<int64_t>{1}}});
    PumpUntil([&] { return web.Hits("/slower.png") >= 1; });
    screen->ActivePanelTaiXiu(false);
    Step();
    EXPECT_EQ(window->gridLSTop->ChildCount(), 0u) << "hiding empties both lists";
    EXPECT_EQ(window->listLichSu->ChildCount(), 0u);
    // Gives the unfinished downloads time to complete after their rows are gone. They must neither
    // crash nor bring a row back.
    PumpReal(1'500);
    EXPECT_EQ(window->gridLSTop->ChildCount(), 0u);
}

// A ranking of a hundred thousand players costs what the view shows: the rows are made once, scrolling
// fills them again 70 apart, a row back among the first three shows its cup with the full-size avatar, and
// hiding the window leaves no row behind.
TEST_F(BigSmallListsTest, AHundredThousandRankedPlayersAreShownScrolledAndTornDownQuickly) {
    constexpr size_t kPlayers = 100'000;
    std::vector<std::string> avatars, names;
    std::vector<int64_t> gold;
    for (size_t i = 0; i < kPlayers; ++i) {
        // The player of rank r is named "p" plus r and has avatar (r - 1) % 10, so a row's texts
        // and picture can be checked from its rank alone.
        avatars.push_back(std::to_string(i % 10));
        names.push_back("p" + std::to_string(i + 1));
        gold.push_back(static_cast<int64_t>(kPlayers - i));
    }
    // The clock starts after the arrays are built, so only the window's work and the checks are
    // timed.
    const auto start = std::chrono::steady_clock::now();
    Ranking(avatars, names, gold);
    Step();
    for (int i = 0; i < 50; ++i) {
        // Fifty scrolls of 1,000 rows move the list by 3,500,000, which is 50,000 rows of 70. The
        // first visible rank is therefore about 50,001, within the tolerance of 3 checked below.
        window->listXepHang->Scroll({0, 70 * 1000});
        Step();
    }
    // Counts the children directly instead of through Rows, so hidden spare rows are included in
    // the limit.
    const size_t made = window->gridLSTop->ChildCount();
    EXPECT_LE(made, 10u) << "rows made, the list's extent included";
    auto rows = Rows(window->gridLSTop);
    ASSERT_GE(rows.size(), 6u);
    const int first = std::stoi(rows.front()->lblXepHang->Text());
    EXPECT_NEAR(first, 50'000, 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The visible rows must carry consecutive ranks, without a gap or a repeat where a row was
        // reused.
        const int rank = first + static_cast<int>(i);
        EXPECT_EQ(rows[i]->lblXepHang->Text(), std::to_string(rank));
        EXPECT_EQ(rows[i]->lblUsername->Text(), "p" + std::to_string(rank));
        EXPECT_EQ(rows[i]->anhavarta->TextureName(), "Avatar/ava" + std::to_string((rank - 1) % 10));
        EXPECT_FLOAT_EQ(rows[i]->scaleAva->localScale.x, 0.7f);
        // A row's place follows from its rank, not from the row object: rank 50,001 stands at
        // -3,500,000, a value a float still holds exactly.
        EXPECT_FLOAT_EQ(rows[i]->node().localPosition.y, -70 * static_cast<float>(rank - 1));
    }

    // Back at the top, rows last used for high ranks must regain what those ranks had changed: the
    // cup, the full avatar scale and the zero offset.
    window->listXepHang->ResetPosition();
    Step();
    rows = Rows(window->gridLSTop);
    ASSERT_GE(rows.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->sprXepHangTo->SpriteName(), "cuptx" + std::to_string(i + 1));
        EXPECT_FALSE(rows[i]->sprXepHangNho->node().ActiveSelf());
        EXPECT_FLOAT_EQ(rows[i]->scaleAva->localScale.x, 1);
        EXPECT_FLOAT_EQ(rows[i]->scaleAva->localPosition.y, 0);
    }
    EXPECT_EQ(rows[3]->lblXepHang->Text(), "4");

    // Hiding falls inside the timed part, so a slow removal of the rows would count against the
    // limit too.
    screen->ActivePanelTaiXiu(false);
    Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(window->gridLSTop->ChildCount(), 0u);
    EXPECT_LT(seconds, 2.0);
    std::printf("100000 big/small ranks shown, scrolled and torn down in %.3f s with %zu rows made\n",
                seconds, made);
}

TEST_F(BigSmallListsTest, TheLauncherRestsOnTheNearerSideAndATapAsksToOpen) {
    auto* launcher = screen->PanelDragTaiXiu->GetComponent<quick::NutKeoTaiXiu>();
    ASSERT_NE(launcher, nullptr);
    // The anchor at (656, 292): the launcher rests at the screen's sides, between the lobby's bars.
    EXPECT_FLOAT_EQ(launcher->xMax, 576);
    // Both limits lie 80 inside the anchor: 656 - 80 = 576 and 292 - 80 = 212.
    EXPECT_FLOAT_EQ(launcher->yMax, 212);
    engine::Node* over = screen->node().Find("bg");
    ASSERT_NE(over, nullptr);
    // Alone on the sides: where it rests beside the other floating buttons is the lobby's own test.
    for (const char* other : {"IndicatorBauCua", "NutDiChuyenMiniGame"})
        if (engine::Node* n = screen->node().Find(other)) n->SetActive(false);
    // Builds a surface that accepts dropped items, to show that the launcher is not taken in when
    // it is let go over one.
    engine::Node& container = screen->node().CreateChild("Tray");
    auto& tray = container.AddComponent<ui::DragDropSurface>();
    tray.SetContainer(&container.CreateChild("Slot"));

    // Where the launcher is let go, what lies under the pointer, and where it must come to rest.
    struct Case {
        engine::Vec3 at;
        engine::Node* surface;
        engine::Vec3 rest;
    };
    // Over the plain screen the sign of x picks the side, with 0 going right, and y is held within
    // 212: 300 becomes 212 and -400 becomes -212. Over nothing, or over the tray, the launcher
    // stays where it was dropped.
    for (const Case& c :
         {Case{{-1, 20, 0}, over, {-576, 20, 0}}, Case{{0, -20, 0}, over, {576, -20, 0}},
          Case{{200, 300, 0}, over, {576, 212, 0}}, Case{{-50, -400, 0}, over, {-576, -212, 0}},
          Case{{30, 40, 0}, nullptr, {30, 40, 0}}, Case{{30, 40, 0}, &container, {30, 40, 0}}}) {
        SCOPED_TRACE(c.at.x * 1000 + c.at.y);
        launcher->node().localPosition = c.at;
        ui::PointerEvent e;
        ASSERT_TRUE(launcher->OnDragStart(e));
        e.surface = c.surface;
        launcher->OnDragEnd(e);
        // The slide is looked at twice: after 0.1 seconds it must still be short of the side, and
        // after 0.21 it must have arrived.
        Step(0.1);
        if (c.rest.x != c.at.x) {
            EXPECT_NE(launcher->node().localPosition.x, c.rest.x) << "it slides, not jumps";
        }
        Step(0.11);
        EXPECT_NEAR(launcher->node().localPosition.x, c.rest.x, 0.01);
        EXPECT_NEAR(launcher->node().localPosition.y, c.rest.y, 0.01);
        EXPECT_EQ(launcher->node().Parent(), screen->PanelDragTaiXiu->Parent()) << "never moved into a tray";
    }

    // Earlier open requests are counted first, so the exact size checked below means that this tap
    // sent one request and no more.
    const size_t before = game.WithCode(kOpen).size();
    // At its resting place beside the Big/Small window, which covers whatever lies under it.
    launcher->node().localPosition = {576, 0, 0};
    ASSERT_TRUE(Tap(launcher->node()));
    const auto sent = Sent(kOpen, before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().parameters, (Params{{0, Value(kOpen)}, {255, Value(kGame)}}));
}

}  // namespace
