// The players-in-table list and a player's card, made by the game screen when the server's answers arrive
// through the real dispatch, and gone when hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/avatar/ListAvatars.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "table/TablePopupsFixture.h"
#include "table/players/PopUp_PlayersInBoard.h"
#include "table/players/Popup_PlayerTrongBan.h"

namespace {

using namespace table_test;

// Fixture for the list that opens on answer 99. The tests feed answers and then look the popup up
// through the screen's own reference, so a list that was made but not registered there would count
// as missing.
class PlayersInBoardTest : public TablePopupsFixture {
  protected:
    // The four lists are parallel: entry i of each describes player i. Their lengths may differ,
    // and the short-list test relies on that.
    void Players(std::vector<int32_t> ids, std::vector<std::string> avatars, std::vector<std::string> names,
                 std::vector<int32_t> levels) {
        Feed(99, Params{{1, ids}, {2, avatars}, {3, names}, {4, levels}});
    }
    // Null both before the first answer and after the list is destroyed. The pointer is good only
    // while that list lives, so look it up again after closing.
    table::PopUp_PlayersInBoard* Popup() {
        engine::Node* n = screen->panelDSNguoiChoiTrongBan.Get();
        return n ? n->GetComponent<table::PopUp_PlayersInBoard>() : nullptr;
    }
    // Collects rows in list order and skips references whose node is gone, so the size counts
    // living rows only. Without a popup the result is empty, not a failure.
    std::vector<table::ItemPlayerCungBan*> Items() {
        std::vector<table::ItemPlayerCungBan*> items;
        if (auto* popup = Popup())
            for (const auto& ref : popup->listitem)
                if (engine::Node* n = ref.Get()) items.push_back(n->GetComponent<table::ItemPlayerCungBan>());
        return items;
    }
};

TEST_F(PlayersInBoardTest, TheListShowsEveryPlayerInARow) {
    // Loading is switched on first so that the later check can see the answer switch it off.
    global().ActiveLoading(true);
    Players({5, 6, 7}, {"", "12", "x7"}, {"ABCDEFGHIJKL", "[FF0000]x", "Mai"}, {5, 1, 30});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(&popup->node()));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Named(*screen, "Popup_DSNCCungBan"), 1u);
    struct Row {
        const char* name;
        const char* avatar;
        const char* badge;
        float x;
    };
    // Twelve letters are cut to nine and two dots. "12" names a built-in picture, while the empty
    // text and "x7" fall back to ava0. The level is appended to LevelTB, and each row sits 150
    // further left than the one before.
    const Row rows[] = {{"ABCDEFGHI..", "Avatar/ava0", "LevelTB5", 0},
                        {"[FF0000]x", "Avatar/ava12", "LevelTB1", -150},
                        {"Mai", "Avatar/ava0", "LevelTB30", -300}};
    const int32_t ids[] = {5, 6, 7};
    for (int frame = 0; frame < 2; ++frame) {  // as placed, and once the grid has laid them out
        const auto items = Items();
        ASSERT_EQ(items.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The color tag a player typed survives StripMarkup, so the label must hold it as
            // literal characters and not as working markup.
            EXPECT_EQ(ui::StripMarkup(items[i]->lblUsernane->Text()), rows[i].name);
            EXPECT_EQ(items[i]->lblUID->Text(), ui::Localization::Format(L("layuid"), ids[i]));
            EXPECT_EQ(items[i]->anhavarta->TextureName(), rows[i].avatar);
            EXPECT_EQ(items[i]->sprPhuongTien->SpriteName(), rows[i].badge);
            EXPECT_FLOAT_EQ(items[i]->sprPhuongTien->node().localScale.x, 0.8f);
            EXPECT_FLOAT_EQ(items[i]->sprPhuongTien->node().localScale.y, 0.8f);
            EXPECT_FLOAT_EQ(items[i]->node().localPosition.x, rows[i].x);
            EXPECT_FLOAT_EQ(items[i]->node().localPosition.y, 0);
        }
        Step();
    }
    // The loop builds its expected text from the same localization entry as the code under test,
    // so a wrong entry would match itself there. This literal pins the wording.
    EXPECT_EQ(Items()[0]->lblUID->Text(), "ID: 5");
}

TEST_F(PlayersInBoardTest, HidingDestroysTheListAndTheNextAnswerMakesAFreshOne) {
    Players({5, 6}, {"", ""}, {"A", "B"}, {1, 1});
    auto* first = Popup();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Tap(*first->node().Find("btnClose")));
    // A frame runs before the reference is read, which leaves room for a node that is destroyed at
    // the end of the frame.
    Step();
    EXPECT_EQ(screen->panelDSNguoiChoiTrongBan.Get(), nullptr);
    EXPECT_EQ(Named(*screen, "Popup_DSNCCungBan"), 0u);

    Players({9}, {""}, {"C"}, {2});
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Named(*screen, "Popup_DSNCCungBan"), 1u);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->lblUsernane->Text(), "C");
    EXPECT_EQ(Popup()->gridListNguoiChoi->Children().size(), 1u) << "nothing of the old list remains";
}

TEST_F(PlayersInBoardTest, AnEmptyOrShortListShowsWhatItHas) {
    Players({}, {}, {}, {});
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown(&Popup()->node()));
    EXPECT_TRUE(Items().empty());
    // Two ids with one avatar, one name and no levels: row 1 still appears, with an empty name and
    // level 0.
    Players({5, 6}, {""}, {"A"}, {});
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u) << "the ids decide the rows";
    EXPECT_EQ(items[1]->lblUsernane->Text(), "");
    EXPECT_EQ(items[1]->sprPhuongTien->SpriteName(), "LevelTB0");
}

TEST_F(PlayersInBoardTest, AvatarsArriveInOrderAndClosingDuringADownloadIsClean) {
    SlowPicture("/slow.png", 5, 20);
    web.Serve("/failed.png", testing_support::MakePng(8, 8));
    const std::string a = Picture("/a.png", 3);
    Players({5, 6, 7}, {a, "4", web.Url("/failed.png")}, {"A", "B", "C"}, {1, 1, 1});
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    // Two is the number of web addresses in the answer; "4" is a built-in picture.
    ASSERT_TRUE(PumpUntil([&] { return Popup()->Avatars().finishedCount() == 2; }));
    EXPECT_EQ(PictureWidth(items[0]->anhavarta), 3);
    EXPECT_EQ(items[1]->anhavarta->TextureName(), "Avatar/ava4");
    EXPECT_EQ(PictureWidth(items[2]->anhavarta), 0) << "an 8 x 8 picture is a failed download";
    EXPECT_EQ(items[2]->anhavarta->TextureName(), "Avatar/ava0");

    Players({8}, {web.Url("/slow.png")}, {"D"}, {1});
    // Closing has to fall inside the download, so the test waits until the server has seen the
    // request.
    ASSERT_TRUE(PumpUntil([&] { return web.Hits("/slow.png") == 1; }));
    Popup()->Close();
    // Real time passes with the popup already gone, so a late completion that still reached for
    // the closed list would show up here.
    PumpReal(400);  // the download would have ended meanwhile
    EXPECT_EQ(screen->panelDSNguoiChoiTrongBan.Get(), nullptr);
}

// ---- a player's card ----

class PlayerCardTest : public TablePopupsFixture {
  protected:
    // The value types matter as much as the keys: gold under 4 is 64-bit, the other numbers are
    // 32-bit, and the avatar under 2 is text even when it is a number.
    void Card(int32_t id, const std::string& name = "Ann", const std::string& vehicle = "Bike") {
        Feed(32, Params{{1, id},
                        {2, std::string("2")},
                        {3, name},
                        {4, int64_t{2500000}},
                        {5, int32_t{7}},
                        {6, int32_t{1200}},
                        {7, int32_t{15}},
                        {8, vehicle},
                        {9, int32_t{0}}});
    }
    table::Popup_PlayerTrongBan* Popup() {
        engine::Node* n = screen->panelThongTinTrongBan.Get();
        return n ? n->GetComponent<table::Popup_PlayerTrongBan>() : nullptr;
    }
    // A failed ASSERT leaves only this helper, and the test goes on after it. Popup() is
    // dereferenced unchecked, so callers make sure first that a card is open.
    void Press(const char* button) { ASSERT_TRUE(Tap(*Popup()->node().Find(button))) << button; }
    // Checks the screen's reference and the node tree separately, because a cleared reference
    // alone would not prove that the card left the screen.
    void ExpectGone() {
        Step();
        EXPECT_EQ(screen->panelThongTinTrongBan.Get(), nullptr);
        EXPECT_EQ(Named(*screen, "Popup_TTNCCungBan"), 0u);
    }
};

TEST_F(PlayerCardTest, AnotherPlayersCardShowsHisNumbersWithoutTheAvatarButton) {
    global().ActiveLoading(true);
    // 77 stands for another player, so it must differ from the own Uid. The 22-letter name is cut
    // to 19 letters and two dots, a longer limit than in the list.
    Card(77, "ABCDEFGHIJKLMNOPQRSTUV", "[00FF00]Car");
    auto* card = Popup();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(&card->node()));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(card->idnc, 77);
    EXPECT_EQ(ui::StripMarkup(card->lblUsername->Text()), "ABCDEFGHIJKLMNOPQRS..");
    EXPECT_EQ(card->lblGold->Text(), "2,500K");
    EXPECT_EQ(card->lblSoVanThang->Text(), "1,200");
    EXPECT_EQ(card->lblSoVanThua->Text(), "15");
    EXPECT_EQ(ui::StripMarkup(card->lblPhuongTien->Text()), "[00FF00]Car");
    EXPECT_EQ(card->sprLevel->SpriteName(), "LevelTB7");
    EXPECT_EQ(card->anhavarta->TextureName(), "Avatar/ava2");
    // The id label is filled in but stays hidden.
    EXPECT_FALSE(Shown(&card->lblUID->node()));
    EXPECT_EQ(card->lblUID->Text(), "ID: 77");
    EXPECT_EQ(card->lblTieude->Text(), L("nguoichoi"));
    EXPECT_FALSE(Shown(card->btnSuaAva));
}

TEST_F(PlayerCardTest, TheOwnCardOffersTheAvatarEditWhichAsksForTheOwnInformation) {
    // The card counts as the player's own purely because its id equals InfoMain::Uid.
    Card(core::InfoMain::Uid);
    auto* card = Popup();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->btnSuaAva));
    EXPECT_EQ(card->lblTieude->Text(), L("canhan"));
    Press("btnSuaAva");
    EXPECT_TRUE(LoadingShown());
    const auto sent = Sent(31);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.Entries().size(), 1u) << "key 0 only";
    ExpectGone();
}

TEST_F(PlayerCardTest, FriendAndRemoveFriendSendForTheShownPlayerAndForgetTheTap) {
    struct Case {
        const char* button;
        int32_t code;
    };
    for (const Case& c : {Case{"btnKetBan", 33}, Case{"btnHuyKetBan", 35}}) {
        SCOPED_TRACE(c.button);
        // Set beforehand so that the reset to -1 after the request can be seen.
        core::SaveData::GetInstance().IDPlayerClicked = 77;
        Card(77);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Named(*screen, "Popup_TTNCCungBan"), 1u);
        Press(c.button);
        const auto sent = Sent(c.code);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].parameters.TryGet<int32_t>(1), 77);
        EXPECT_EQ(core::SaveData::GetInstance().IDPlayerClicked, -1);
        ExpectGone();
    }
}

TEST_F(PlayerCardTest, AnAnswerWithoutTheIdClosesTheCard) {
    Feed(32, Params{{3, std::string("Ann")}});
    ExpectGone();
    // A complete answer after the refused one still opens a card, so the refusal leaves nothing
    // behind that blocks the next.
    Card(5);
    ASSERT_NE(Popup(), nullptr);
    Popup()->Close();
    ExpectGone();
}

// ---- the avatar rule ----

TEST(AvatarRuleTest, OnlyWebAddressesAreFetchedAndOnlyShortNumbersNameBuiltIns) {
    struct Case {
        const char* text;
        const char* url;
        const char* builtIn;
    };
    // Each row fills exactly one of url and builtIn. One to three digits name a built-in picture,
    // so "123" does and "1234" falls back to ava0. The scheme has to lead the text: "http" further
    // in does not count, and an address with a user name and password is turned down too. A space
    // in an accepted address becomes %20.
    const Case cases[] = {
        {"", "", "Avatar/ava0"},
        {"7", "", "Avatar/ava7"},
        {"123", "", "Avatar/ava123"},
        {"1234", "", "Avatar/ava0"},
        {"x7", "", "Avatar/ava0"},
        {"../1", "", "Avatar/ava0"},
        {"file:///etc/passwd?http", "", "Avatar/ava0"},
        {"javascript:alert('http')", "", "Avatar/ava0"},
        {"http://user:pw@host/a.png", "", "Avatar/ava0"},
        {"https://cdn.example/a b.png", "https://cdn.example/a%20b.png", ""},
        {"http://cdn.example/x.png", "http://cdn.example/x.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const core::AvatarSource source = core::ResolveAvatar(c.text);
        EXPECT_EQ(source.url, c.url);
        EXPECT_EQ(source.builtIn, c.builtIn);
    }
}

}  // namespace
