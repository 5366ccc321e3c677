// The friends popup made by the game screen on the server's answers: the rows, the selected friend's
// details, the web avatars one after another, and removing a friend.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/format/ToolFormat.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "services/social/ItemFriend.h"
#include "services/social/Panel_Friendlist.h"
#include "services/social/SocialListsFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace social_test;

// Plays the server's side: 75 is the friend list, 76 one friend's details and 35 a removal. Each
// answer is fed to the screen, and the checks read the popup and the requests sent in return.
class FriendsTest : public SocialListsFixture {
  protected:
    // Three lists read side by side: place i holds the id, the name and the avatar of row i.
    void Friends(std::vector<int32_t> ids, Strings names, Strings links) {
        Feed(75,
             Params{{1, Value(std::move(ids))}, {2, Value(std::move(names))}, {3, Value(std::move(links))}});
    }
    // Only the id, the rate and the avatar vary between tests; the other values are fixed so that
    // their printed form can be compared.
    void Details(int32_t id, float rate, const std::string& avatar = "3") {
        Feed(76, Params{{1, Value(id)},
                        {2, Value(std::string("Nguyen Van Thanh Long"))},
                        {3, Value(int64_t{2'500'000})},
                        {5, Value(std::string("29/12/2026 21:00"))},
                        {6, Value(rate)},
                        {7, Value(int32_t{1500})},
                        {8, Value(avatar)}});
    }
    // Looked up on each call, because the popup exists only after a list has arrived and is gone
    // once closed.
    social::Panel_Friendlist* Popup() { return On<social::Panel_Friendlist>(screen->panelBanBe); }
    std::vector<social::ItemFriend*> Items() {
        return Popup() ? Popup()->Items() : std::vector<social::ItemFriend*>{};
    }
};

TEST_F(FriendsTest, TheListStepsDownCutsNamesAndAsksForTheFirstFriend) {
    // Turned on by hand, so that the check below shows the arriving list takes it down.
    global().ActiveLoading(true);
    Friends({5, 6, 7}, {"ABCDEFGHIJK", "[FF0000]x", "Mai"}, {"", "4", "x7"});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(&popup->node()));
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Shown(popup->InforNC));
    EXPECT_FALSE(Shown(popup->lblKhongCoBan));
    struct Row {
        int32_t id;
        const char* name;
        const char* avatar;
        float y;
        const char* owner;  // whose initials stand in for a picture the art cannot draw
    };
    // Rows step down by 60. The first name has 11 letters and is cut to nine and two dots; the
    // second has exactly nine characters and stays whole. An empty avatar and "x7" both fall back
    // to picture 0, while "4" gives picture 4. The owner keeps the uncut name.
    const Row rows[] = {{5, "ABCDEFGHI..", "Avatar/ava0", 0, "ABCDEFGHIJK"},
                        {6, "[FF0000]x", "Avatar/ava4", -60, "[FF0000]x"},
                        {7, "Mai", "Avatar/ava0", -120, "Mai"}};
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->id, rows[i].id);
        // The second name looks like a colour tag. Escaping makes the label print it instead of
        // obeying it.
        EXPECT_EQ(items[i]->lblUsernane->Text(), ui::EscapeMarkup(rows[i].name)) << "printed as sent";
        EXPECT_EQ(items[i]->anhavarta->TextureName(), rows[i].avatar);
        EXPECT_EQ(items[i]->anhavarta->OwnerName(), rows[i].owner);
        EXPECT_FLOAT_EQ(items[i]->node().localPosition.x, 0);
        EXPECT_FLOAT_EQ(items[i]->node().localPosition.y, rows[i].y);
        EXPECT_EQ(items[i]->togBB->Value(), i == 0);
    }
    // Building the list selects the first row, and that selection asks for friend 5 without a tap.
    ASSERT_EQ(Sent(76).size(), 1u);
    EXPECT_EQ(Heard(76)[0].parameters, Request(76, {{1, Value(int32_t{5})}}));
    // The row colours follow the selection on a step, so they are read after one.
    Step();
    EXPECT_EQ(items[0]->lblUsernane->GetColor(), (engine::Color{0, 0, 0, 1}))
        << "the selected row reads black";
    EXPECT_EQ(items[1]->lblUsernane->GetColor(), (engine::Color{1, 1, 1, 1}));

    // Choosing another row asks for that friend.
    ASSERT_TRUE(Tap(items[2]->node()));
    EXPECT_FALSE(items[0]->togBB->Value());
    ASSERT_EQ(Sent(76, 2).size(), 2u);
    EXPECT_EQ(Heard(76)[1].parameters, Request(76, {{1, Value(int32_t{7})}}));
}

TEST_F(FriendsTest, NoFriendsShowTheNoticeAndAShortCompanionReadsEmpty) {
    Friends({}, {}, {});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->lblKhongCoBan));
    EXPECT_FALSE(Shown(popup->InforNC));
    EXPECT_TRUE(Heard(76).empty());

    testing_support::LogCapture log;
    // Two ids, one name and no avatar list at all. The missing places read as empty and are
    // reported in the log, and no row is dropped.
    Feed(75, Params{{1, Value(std::vector<int32_t>{5, 6})}, {2, Value(Strings{"An"})}});
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u) << "the ids decide the rows";
    EXPECT_EQ(items[1]->id, 6);
    EXPECT_EQ(items[1]->lblUsernane->Text(), "");
    EXPECT_EQ(items[1]->anhavarta->TextureName(), "Avatar/ava0");
    EXPECT_TRUE(log.Has({"key 2 holds 1 entries for 2 rows"}));
    EXPECT_TRUE(log.Has({"parameter 3:", "nothing"}));
    EXPECT_TRUE(Shown(popup->InforNC));
}

TEST_F(FriendsTest, DraggingOverTheRowsScrollsTheListAndChoosesNoFriend) {
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= 12; ++id) ids.push_back(id);
    Friends(ids, Strings(12, "A"), Strings(12, ""));
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    Step();
    // The drag starts on the third row, so a drag mistaken for a tap would select that friend and
    // send a second 76.
    const engine::Vec3 at = Items()[2]->node().WorldPosition();
    const float before = popup->gridListBanBe->localPosition.y;
    DragUp(at, 100);
    // Half of the 100 dragged is enough to prove scrolling without tying the test to the exact
    // distance.
    EXPECT_GT(popup->gridListBanBe->localPosition.y, before + 50);
    EXPECT_TRUE(Items()[0]->togBB->Value());
    EXPECT_EQ(Heard(76).size(), 1u) << "only the first friend was asked for";
}

TEST_F(FriendsTest, TheDetailsShowTheWholePercentBelowTheRate) {
    Friends({5}, {"An"}, {""});
    struct Case {
        float rate;
        const char* shown;
    };
    // The percent is cut, not rounded: 59.9 gives 59. A rate that is not a number has to be caught
    // before the conversion, which C++ leaves undefined for it, and is shown as 0.
    for (const Case& c : {Case{59.9f, "59%"}, Case{0, "0%"}, Case{100, "100%"},
                          Case{std::numeric_limits<float>::quiet_NaN(), "0%"}}) {
        Details(5, c.rate);
        EXPECT_EQ(Text(Popup()->lblTiLeThang), c.shown) << c.rate;
    }
    auto* popup = Popup();
    EXPECT_EQ(popup->idplayer, 5);
    // The full 21-character name is kept in the field; the label below shows its first 17
    // characters and two dots.
    EXPECT_EQ(popup->tennc, "Nguyen Van Thanh Long");
    EXPECT_EQ(Text(popup->lblUsername), "Nguyen Van Thanh ..");
    EXPECT_EQ(Text(popup->lblUID), "5");
    EXPECT_EQ(Text(popup->lblLua), core::ToolFormat::Format_MoneyKMB(2'500'000));
    EXPECT_EQ(Text(popup->lblSoVanChoi), "1,500");
    EXPECT_EQ(Text(popup->lblNgayOnlGanNhat), "29/12/2026 21:00");
    EXPECT_EQ(popup->anhavarta->TextureName(), "Avatar/ava3");
}

TEST_F(FriendsTest, WebAvatarsArriveInListOrderTheSecondAskedOnlyAfterTheFirst) {
    // The two pictures differ in width, 5 and 3, so the width read at the end tells which one
    // landed in which row.
    const std::string first = SlowPicture("/first.png", 5, 20);
    const std::string second = Picture("/second.png", 3);
    Friends({5, 6, 7}, {"A", "B", "C"}, {first, "2", second});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Only web addresses are queued; the "2" between them is drawn from the built-in pictures.
    EXPECT_EQ(popup->Avatars().Images(), (Strings{first, second}));
    ASSERT_TRUE(PumpUntil([&] { return web.Hits("/first.png") == 1; }));
    // Time in which a second download started too early would show up as a hit on the server.
    PumpReal(60);
    EXPECT_EQ(popup->Avatars().finishedCount(), 0) << "the first is still on its way";
    EXPECT_EQ(web.Hits("/second.png"), 0);
    ASSERT_TRUE(PumpUntil([&] { return popup->Avatars().finishedCount() == 2; }));
    const auto items = Items();
    EXPECT_EQ(PictureWidth(items[0]->anhavarta), 5);
    EXPECT_EQ(items[1]->anhavarta->TextureName(), "Avatar/ava2");
    EXPECT_EQ(PictureWidth(items[2]->anhavarta), 3);
}

TEST_F(FriendsTest, ARebuiltListOrAClosedPopupDropsTheAvatarsOnTheirWay) {
    const std::string slow = SlowPicture("/slow.png", 5, 20);
    Friends({5}, {"A"}, {slow});
    // The list is rebuilt only after the request has reached the server, so the download is truly
    // under way when it is dropped.
    ASSERT_TRUE(PumpUntil([&] { return web.Hits("/slow.png") == 1; }));
    Friends({5}, {"A"}, {"2"});
    EXPECT_TRUE(Popup()->Avatars().Images().empty()) << "nothing of the old list is queued";
    PumpReal(400);  // the old download would have ended meanwhile
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    // Width 0 means that no downloaded picture was put on the row.
    EXPECT_EQ(PictureWidth(items[0]->anhavarta), 0);
    EXPECT_EQ(items[0]->anhavarta->TextureName(), "Avatar/ava2");

    Friends({5}, {"A"}, {slow});
    // The second hit shows that the dropped download is asked for afresh; the popup is then closed
    // while it runs.
    ASSERT_TRUE(PumpUntil([&] { return web.Hits("/slow.png") == 2; }));
    ASSERT_TRUE(Tap(*Popup()->node().Find("btnClose")));
    PumpReal(400);
    // The screen's reference reads null once the popup is destroyed, so the late picture finds no
    // row to land on.
    EXPECT_EQ(screen->panelBanBe.Get(), nullptr);
    EXPECT_EQ(Named(*screen, "Popup_DSBanBe"), 0u);
}

TEST_F(FriendsTest, RemovingAFriendDropsHisRowAndAsksForTheListAgain) {
    Friends({5, 6}, {"A", "B"}, {"", ""});
    // The remove button acts on the friend whose details are shown, so they must arrive before it
    // is pressed.
    Details(5, 50);
    ASSERT_TRUE(Tap(*Popup()->node().Find("InforNC/btnXoaBan")));
    const auto removed = Sent(35);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].parameters, Request(35, {{1, Value(int32_t{5})}}));
    // Pressing the button does not ask for a new list; that waits for the server's answer to the
    // removal.
    EXPECT_TRUE(Heard(75).empty());

    Feed(35, Params{{1, Value(int32_t{5})}});
    EXPECT_EQ(BannerText(), L("XOAKETBAN"));
    // The row is gone as soon as the answer is handled, before the new list comes. The list asked
    // for then replaces what is left, here with nothing.
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->id, 6);
    const auto asked = Sent(75);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters, Request(75));

    Friends({}, {}, {});
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Shown(Popup()->lblKhongCoBan));
}

}  // namespace
