// The rankings popup through the lobby's button and the server's answer, the top-player view of answer
// 206, and a top-player row on its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>

#include "core/app/ClientConfig.h"
#include "core/format/ToolFormat.h"
#include "lobby/menu/MainMenuController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "services/social/ItemTop.h"
#include "services/social/ItemXepHang.h"
#include "services/social/Panel_DSXepHang.h"
#include "services/social/Panel_ThongTinTop.h"
#include "services/social/SocialListsFixture.h"
#include "support/LogCapture.h"
#include "support/ShippedArt.h"

namespace {

using namespace social_test;

// Runs the rankings popup, the top-player view and a single top-player row on the lobby screen,
// against a loopback server. The answer with code 77 makes or refills the popup whether or not a
// request came first, so some tests press the lobby's button and check the request while others
// just feed an answer. Feeding works at once on the popup's nodes, but positions and closing need
// a Step before they can be checked. The exchange switch lives in the shared client config and
// decides whether the popup shows its tabs, so it is set before a popup is made.
class RankingsTest : public SocialListsFixture {
  protected:
    // Turning the exchange off here gives each test the same start, whatever an earlier test left
    // in the SaveData instance.
    void SetUp() override {
        SocialListsFixture::SetUp();
        Exchange(false);
    }
    // A config is made when there is none, and an existing one keeps its other settings.
    static void Exchange(bool on) {
        auto& config = core::SaveData::GetInstance().clientConfig;
        if (!config) config = std::make_shared<core::ClientConfig>();
        config->BatTatConfig.BatTatDoiThuong = on;
    }
    // Without links, one empty string is made per name, so keys 2, 3 and 4 hold lists of equal
    // length if the scores match the names. The padding reads names.size(), so it has to come
    // before names is moved into the answer.
    void Ranks(Strings names, std::vector<int64_t> scores, Strings links = {}) {
        if (links.empty()) links.assign(names.size(), "");
        Feed(77,
             Params{
                 {2, Value(std::move(links))}, {3, Value(std::move(names))}, {4, Value(std::move(scores))}});
    }
    social::Panel_DSXepHang* Popup() { return On<social::Panel_DSXepHang>(screen->panelXepHang); }
    // Calls the controller's handler instead of tapping. A failed ASSERT leaves just this helper,
    // so the calling test would run on.
    void PressRankingButton() {
        auto* menu = screen->thanhMenuSanhController->GetComponent<lobby::MainMenuController>();
        ASSERT_NE(menu, nullptr);
        menu->ClickXepHang();
    }
};

TEST_F(RankingsTest, TheLobbyButtonAsksForTheGoldRankingAndTheAnswerShowsThePlaces) {
    PressRankingButton();
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(LoadingText(), L("dangtaidulieu"));
    ASSERT_NE(Popup(), nullptr);
    // The popup exists before the answer does: the press makes it and sets its kind, and the
    // answer then shows it.
    EXPECT_FALSE(Shown(&Popup()->node())) << "hidden until the list comes";
    EXPECT_EQ(Popup()->KieuXh(), social::KieuXepHang::TienGold);
    const auto asked = Sent(77);
    ASSERT_EQ(asked.size(), 1u);
    // Key 1 carries the ranking's kind as a byte, 1 for gold; the exchange tab further down sends
    // 0. The type counts in the comparison, so the expected value is a uint8_t as well.
    EXPECT_EQ(asked[0].parameters, Request(77, {{1, Value(uint8_t{1})}}));

    // Four entries reach both kinds of row: places 1 to 3 with a cup, place 4 with a number. The
    // third also has markup in its name and a score of 0, and the fourth has a name of 13 letters.
    Ranks({"A", "B", "Ca[00FF00]", "ABCDEFGHIJKLM"}, {9'000'000, 5000, 0, 12});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(&popup->node()));
    EXPECT_FALSE(LoadingShown());
    const auto items = popup->Items();
    ASSERT_EQ(items.size(), 4u);
    // A row has either a cup or a number. The loop reads sprite when cup is true and place when it
    // is false, so the field left empty is not compared.
    struct Row {
        bool cup;
        const char* sprite;
        const char* place;
        const char* name;
        int64_t score;
    };
    // "Ca[00FF00]" is ten characters long and stays whole, while the 13 letters of the fourth name
    // are cut to the first ten and "..".
    const Row rows[] = {{true, "cuptx1", "", "A", 9'000'000},
                        {true, "cuptx2", "", "B", 5000},
                        {true, "cuptx3", "", "Ca[00FF00]", 0},
                        {false, "", "4", "ABCDEFGHIJ..", 12}};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(&items[i]->sprXepHangTo->node()), rows[i].cup);
        EXPECT_EQ(Shown(items[i]->sprXepHangNho), !rows[i].cup);
        if (rows[i].cup) {
            EXPECT_EQ(items[i]->sprXepHangTo->SpriteName(), rows[i].sprite);
        } else {
            EXPECT_EQ(Text(items[i]->lblXepHang), rows[i].place);
        }
        // The label has to hold the escaped name; unescaped, the [00FF00] in a player's name would
        // be taken as a colour.
        EXPECT_EQ(Text(items[i]->lblUsername), ui::EscapeMarkup(rows[i].name));
        // The expected text comes from the same formatter the game uses, so this checks that the
        // right score reaches the right row. The "0" after the loop pins one result literally.
        EXPECT_EQ(Text(items[i]->lblthanhtich), core::ToolFormat::Format_MoneyKMB(rows[i].score));
    }
    EXPECT_EQ(Text(items[2]->lblthanhtich), "0");
    Step();
    EXPECT_GT(items[0]->node().localPosition.y, items[1]->node().localPosition.y) << "the grid lays them out";
}

// The exchange switch is flipped between two popups: the first is closed and gone before the
// second is made, so the second shows its tabs from the start.
TEST_F(RankingsTest, TheTabsShowOnlyWithTheExchangeAndTheExchangeTabAsksForItsRanking) {
    Ranks({"A"}, {1});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(&popup->toggleDaiGia->node()));
    EXPECT_FALSE(Shown(&popup->toggDoi->node()));
    ASSERT_TRUE(Tap(*popup->node().Find("btnBack")));
    Step();
    EXPECT_EQ(screen->panelXepHang.Get(), nullptr);

    Exchange(true);
    Ranks({"A"}, {1});
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(&popup->toggleDaiGia->node()));
    EXPECT_TRUE(popup->toggleDaiGia->Value());
    // Setting a toggle from code could run the same handler as a tap. Heard gives the link time
    // before it looks, so an empty list means nothing was sent, not that something is still on its
    // way.
    EXPECT_TRUE(Heard(77).empty()) << "the popup setting its own tab asks for nothing";
    ASSERT_TRUE(Tap(popup->toggDoi->node()));
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(LoadingText(), L("dangtaidulieu"));
    const auto asked = Sent(77);
    ASSERT_EQ(asked.size(), 1u);
    // Kind 0 is the exchange ranking, and the popup has already taken that kind while the answer
    // is still awaited.
    EXPECT_EQ(asked[0].parameters, Request(77, {{1, Value(uint8_t{0})}}));
    EXPECT_EQ(popup->KieuXh(), social::KieuXepHang::Doi);

    Ranks({"X", "Y"}, {1, 2});
    EXPECT_TRUE(popup->toggDoi->Value());
    EXPECT_FALSE(popup->toggleDaiGia->Value());
    // The list had one row and the answer brings two; rows added to the old ones would make three.
    EXPECT_EQ(popup->Items().size(), 2u) << "the old rows are gone";
    EXPECT_EQ(Heard(77).size(), 1u);

    // The lobby's button goes back to the gold ranking on the open popup; a kind of no ranking is refused.
    PressRankingButton();
    EXPECT_EQ(popup->KieuXh(), social::KieuXepHang::TienGold);
    // The capture has to exist before the call whose log line it should hold.
    testing_support::LogCapture log;
    popup->SetKieuXh(7);
    EXPECT_EQ(popup->KieuXh(), social::KieuXepHang::TienGold);
    EXPECT_TRUE(log.Has({"no ranking of kind 7"}));
    Ranks({"X"}, {1});
    EXPECT_TRUE(popup->toggleDaiGia->Value());
    EXPECT_FALSE(popup->toggDoi->Value());
    // Requests add up over the test, so 2 also shows that the refused kind 7 sent nothing.
    EXPECT_EQ(Heard(77).size(), 2u) << "the tab and the button asked; the answer turning its tab on did not";
}

// The answer is fed directly, with three links, four names and one score, because the lists have
// to differ in length. Row D lacks both a link and a score and falls back to avatar 0 and "0".
TEST_F(RankingsTest, ShortAvatarsAndScoresReadEmptyAndWebAvatarsQueueInRowOrder) {
    // Each served picture has a width of its own, so the width a row shows tells which picture it
    // got: 3 for row A, 4 for row C.
    const std::string a = Picture("/a.png", 3);
    const std::string b = Picture("/b.png", 4);
    testing_support::LogCapture log;
    Feed(77, Params{{2, Value(Strings{a, "1", b})},
                    {3, Value(Strings{"A", "B", "C", "D"})},
                    {4, Value(std::vector<int64_t>{7})}});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    const auto items = popup->Items();
    ASSERT_EQ(items.size(), 4u) << "the names decide the rows";
    EXPECT_EQ(Text(items[3]->lblthanhtich), "0");
    EXPECT_EQ(items[3]->anhavatar->TextureName(), "Avatar/ava0");
    EXPECT_EQ(items[3]->anhavatar->OwnerName(), "D") << "the initials stand in for a missing picture";
    EXPECT_TRUE(log.Has({"key 2 holds 3 entries for 4 rows"}));
    EXPECT_TRUE(log.Has({"key 4 holds 1 entries for 4 rows"}));
    // Row B's link "1" names a built-in avatar, so it is not queued and the two web pictures
    // follow each other.
    EXPECT_EQ(popup->Avatars().Images(), (Strings{a, b}));
    ASSERT_TRUE(PumpUntil([&] { return popup->Avatars().finishedCount() == 2; }));
    EXPECT_EQ(PictureWidth(items[0]->anhavatar), 3);
    EXPECT_EQ(items[1]->anhavatar->TextureName(), "Avatar/ava1");
    EXPECT_EQ(PictureWidth(items[2]->anhavatar), 4);
}

TEST_F(RankingsTest, DraggingOverTheRowsScrollsTheList) {
    Ranks(Strings(12, "A"), std::vector<int64_t>(12, 1));
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The rows need a frame to get their places before the drag's starting point is read from one
    // of them.
    Step();
    const engine::Vec3 at = popup->Items()[1]->node().WorldPosition();
    const float before = popup->gridLSTop->localPosition.y;
    DragUp(at, 100);
    // The list moves up as the grid's y grows. Half of the dragged 100 is enough, so the test does
    // not depend on the exact distance a drag carries.
    EXPECT_GT(popup->gridLSTop->localPosition.y, before + 50);
}

// The place a row shows: its cup's number for the first three, else its label.
std::string PlaceOf(const social::ItemXepHang* item) {
    // The cup's number follows the five characters of "cuptx": "cuptx2" gives "2".
    if (item->sprXepHangTo->node().ActiveSelf()) return item->sprXepHangTo->SpriteName().substr(5);
    return Text(item->lblXepHang);
}

// A ranking of a hundred thousand players costs what the view shows: the rows are made once, scrolling
// fills them again with the entries in view, 80 apart, and closing the popup leaves nothing behind.
TEST_F(RankingsTest, AHundredThousandPlayersAreShownScrolledAndTornDownQuickly) {
    constexpr size_t kPlayers = 100'000;
    Strings names, links;
    std::vector<int64_t> scores;
    // Each entry can be worked out from its place, so rows are checked without a lookup. Place
    // 50,000 has index 49,999, the name "p50000", the avatar 9 and the score 50,001.
    for (size_t i = 0; i < kPlayers; ++i) {
        names.push_back("p" + std::to_string(i + 1));
        links.push_back(std::to_string(i % 10));
        scores.push_back(static_cast<int64_t>(kPlayers - i));
    }
    // The clock starts once the lists are built, so the time covers feeding, showing, scrolling,
    // the checks and closing, but not the making of test data.
    const auto start = std::chrono::steady_clock::now();
    Ranks(names, scores, links);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    Step();
    auto* view = popup->ListContent->GetComponent<ui::ScrollView>();
    ASSERT_NE(view, nullptr);
    // Fifty scrolls of 1000 rows at 80 each. The Step after each one lets the rows refill on the
    // way, as they would for a player, instead of in one jump.
    for (int i = 0; i < 50; ++i) {
        view->Scroll({0, 80 * 1000});
        Step();
    }
    // Counted after the scrolling, so rows added on the way down would show up here.
    const size_t made = popup->gridLSTop->ChildCount();
    EXPECT_LE(made, 9u) << "rows made, the list's extent included";
    const auto items = popup->Items();
    ASSERT_GE(items.size(), 5u);
    // 50,000 rows down: each row shows the place after the one above it, 80 below it, with its avatar.
    const int first = std::stoi(PlaceOf(items.front()));
    // The tolerance leaves room for rows kept just outside the view's edge. The checks below start
    // from the place found here, so they stay exact.
    EXPECT_NEAR(first, 50'000, 3);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const int place = first + static_cast<int>(i);
        EXPECT_EQ(PlaceOf(items[i]), std::to_string(place));
        EXPECT_EQ(Text(items[i]->lblUsername), "p" + std::to_string(place));
        EXPECT_EQ(Text(items[i]->lblthanhtich), core::ToolFormat::Format_MoneyKMB(100'001 - place));
        EXPECT_EQ(items[i]->anhavatar->TextureName(), "Avatar/ava" + std::to_string((place - 1) % 10));
        if (i > 0) {
            EXPECT_FLOAT_EQ(items[i]->node().localPosition.y, items[i - 1]->node().localPosition.y - 80);
        }
    }
    // Back at the top, the rows that showed deep places show the cups again.
    view->ResetPosition();
    Step();
    EXPECT_EQ(PlaceOf(popup->Items().front()), "1");
    // Place 4 must show its number and place 1 its cup, so refilling has to switch the two parts
    // both ways.
    EXPECT_EQ(PlaceOf(popup->Items()[3]), "4");

    ASSERT_TRUE(Tap(*popup->node().Find("btnBack")));
    Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(screen->panelXepHang.Get(), nullptr);
    EXPECT_LT(seconds, 2.0);
    std::printf("100000 ranked players shown, scrolled and torn down in %.3f s with %zu rows made\n", seconds,
                made);
}

// A row filled again while its avatar is on its way shows the avatar of the entry it shows now: what it
// still waited for is never fetched, the download under way is dropped, and the queue goes on with the
// rows in view.
TEST_F(RankingsTest, ARecycledRowsAvatarFollowsTheEntryItShows) {
    constexpr int kPlayers = 40;
    Strings names, links;
    // The first row's picture is slow, which keeps a download under way and the following ones
    // waiting when the list is scrolled.
    links.push_back(SlowPicture("/slow.png", 9, 40));
    // Entry i gets a picture 10 + i wide. Place 31 is entry 30, so its row must show a width of
    // 40, which is 10 + first - 1 + i in the checks below.
    for (int i = 1; i < kPlayers; ++i) links.push_back(Picture("/p" + std::to_string(i) + ".png", 10 + i));
    for (int i = 0; i < kPlayers; ++i) names.push_back("p" + std::to_string(i + 1));
    Ranks(names, std::vector<int64_t>(kPlayers, 1), links);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Scrolling waits until the slow download has reached the server; earlier, there would be no
    // download under way to drop.
    ASSERT_TRUE(PumpUntil([&] { return web.Hits("/slow.png") == 1; }));
    popup->ListContent->GetComponent<ui::ScrollView>()->Scroll({0, 80 * 30});
    Step();
    const auto items = popup->Items();
    ASSERT_FALSE(items.empty());
    const int first = std::stoi(PlaceOf(items.front()));
    // The list has 40 entries and may stop before the full 30 rows, so the test asks just for a
    // place far past the first rows.
    ASSERT_GT(first, 20);
    ASSERT_TRUE(PumpUntil([&] {
        for (size_t i = 0; i < items.size(); ++i)
            if (PictureWidth(items[i]->anhavatar) != 10 + first - 1 + static_cast<int>(i)) return false;
        return true;
    })) << "each row shows its own entry's picture";
    // Real time passes here so that a dropped download could still arrive; the widths are then
    // checked again.
    PumpReal(600);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(PictureWidth(items[i]->anhavatar), 10 + first - 1 + static_cast<int>(i)) << "nothing late";
    // Entries 1 to 7 are the ones that stood behind the slow picture. No hits means the scroll
    // took them out of the queue before their turn.
    for (int i = 1; i < 8; ++i) EXPECT_EQ(web.Hits("/p" + std::to_string(i) + ".png"), 0) << i;
}

TEST_F(RankingsTest, TheTopPlayerViewShowsTheAnswer) {
    // No request is made in this test, so the loading sign is switched on by hand to see the
    // answer take it away.
    global().ActiveLoading(true);
    Feed(206, Params{{1, Value(int32_t{7})},
                     {2, Value(std::string("[FF0000]Top player name"))},
                     {3, Value(int64_t{1'234'567})},
                     {4, Value(int32_t{3})},
                     {5, Value(std::string("5"))}});
    auto* view = On<social::Panel_ThongTinTop>(screen->panelTTTop);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(&view->node()));
    EXPECT_EQ(view->idplayer, 7);
    EXPECT_EQ(Text(view->lblUID), "UID: 7");
    EXPECT_EQ(view->sprLevel->SpriteName(), "LevelTB3");
    EXPECT_EQ(Text(view->lblPhuongTien), L("Level3"));
    // The cut comes before the escaping and counts the markup's characters: 8 for "[FF0000]" and 9
    // for "Top playe" make 17, followed by "..".
    EXPECT_EQ(Text(view->lblUsername), ui::EscapeMarkup("[FF0000]Top playe.."));
    EXPECT_EQ(Text(view->lblLua), core::ToolFormat::Format_MoneyKMB(1'234'567));
    EXPECT_EQ(view->anhavarta->TextureName(), "Avatar/ava5");
    EXPECT_FALSE(LoadingShown());
    ASSERT_TRUE(Tap(*view->node().Find("btnClose")));
    Step();
    EXPECT_EQ(screen->panelTTTop.Get(), nullptr);
}

// First, second and third place are told apart at a glance: each top place's picture is its own.
TEST_F(RankingsTest, TheThreeTopPlacesEachShowAPictureOfTheirOwn) {
    const render::ArtTable art = testing_support::ShippedArtTable();
    ASSERT_FALSE(art.Empty());
    // Holds what the art table draws for each place. Different sprite names are not enough, since
    // two names could lead to the same picture.
    std::set<std::string> pictures;
    for (int32_t place = 1; place <= 3; ++place) {
        auto made = engine::Resources::Instantiate("ItemXepHang");
        ASSERT_NE(made, nullptr);
        engine::Node& row = screen->Camera->AddChild(std::move(made));
        // The new row gets a frame in the scene before it is filled.
        Step();
        auto* item = row.GetComponent<social::ItemXepHang>();
        ASSERT_NE(item, nullptr);
        item->SetContent(place, "", "A", 100);
        const std::string name = item->sprXepHangTo->SpriteName();
        const render::ArtRule* rule = art.Find(name);
        ASSERT_NE(rule, nullptr) << name << " has no art";
        // insert reports false when an earlier place already had the same icon and literal.
        EXPECT_TRUE(pictures.insert(rule->icon + rule->literal).second)
            << name << " looks like a place above";
        row.Destroy();
    }
}

TEST_F(RankingsTest, ATopRowShowsItsGoldOrMovesTheNameWhenThereIsNone) {
    struct Case {
        int64_t gold;
        bool goldShown;
        float nameX;
    };
    // 1 is the smallest gold that shows; 0 and -5 both hide it and move the name to the left.
    for (const Case& c : {Case{1, true, 10}, Case{0, false, -71.00001f}, Case{-5, false, -71.00001f}}) {
        SCOPED_TRACE(c.gold);
        auto made = engine::Resources::Instantiate("ItemTop");
        ASSERT_NE(made, nullptr);
        engine::Node& row = screen->Camera->AddChild(std::move(made));
        Step();
        auto* item = row.GetComponent<social::ItemTop>();
        ASSERT_NE(item, nullptr);
        // A known start away from zero makes the move visible: with gold x stays 10, without it
        // both x and y change.
        item->lblUsername->node().localPosition = {10, 12, 0};
        item->SetContent(9, 4, "2", "ABCDEFGHIJKLMN", c.gold);
        EXPECT_EQ(item->UID, 9);
        EXPECT_EQ(item->sprLevel->SpriteName(), "Level4");
        EXPECT_FLOAT_EQ(item->sprLevel->node().localScale.x, 0.3f);
        EXPECT_EQ(Text(item->lblUsername), "ABCDEFGHIJ..");
        EXPECT_EQ(item->anhavatar->TextureName(), "Avatar/ava2");
        EXPECT_EQ(Shown(&item->lblsoxu->node()), c.goldShown);
        if (c.goldShown) {
            EXPECT_EQ(Text(item->lblsoxu), "1");
        }
        EXPECT_FLOAT_EQ(item->lblUsername->node().localPosition.x, c.nameX);
        if (!c.goldShown) {
            EXPECT_FLOAT_EQ(item->lblUsername->node().localPosition.y, 0);
        }

        // Each round counts its own request; without clearing, the second round would find two.
        game.requests.clear();
        ASSERT_TRUE(Tap(row));
        EXPECT_TRUE(LoadingShown());
        const auto asked = Sent(206);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].parameters, Request(206, {{1, Value(int32_t{9})}}));
        // No answer comes to end the loading, and a sign left on would make the next round's check
        // pass by itself.
        global().ActiveLoading(false);
        row.Destroy();
        Step();
    }
}

}  // namespace
