// Invitations through the real dispatch: the invite popup's lists, ticks and the invitation it sends, and
// the invitation the invited player sees, accepts or closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "table/TablePopupsFixture.h"
#include "table/invite/Popup_InvitePlayer.h"
#include "table/invite/Popup_Invited.h"

namespace {

using namespace table_test;
using Ids = std::vector<int32_t>;
using G = core::EnumGameId;

struct Player {
    int32_t id;
    std::string name;
    int64_t gold;
    std::string avatar;
};

class InvitePlayerTest : public TablePopupsFixture {
  protected:
    table::Popup_InvitePlayer* popup = nullptr;
    void SetUp() override {
        TablePopupsFixture::SetUp();
        popup = screen->panelMoiChoi->GetComponent<table::Popup_InvitePlayer>();
        ASSERT_NE(popup, nullptr);
    }
    // The answer to request 36 carries four parallel arrays under keys 1 to 4, in which one index
    // describes one player. They are filled in a single loop so that their lengths cannot differ,
    // and an empty list sends four empty arrays.
    void List(const std::vector<Player>& players) {
        Ids ids;
        std::vector<std::string> names, avatars;
        std::vector<int64_t> gold;
        for (const Player& p : players) {
            ids.push_back(p.id);
            names.push_back(p.name);
            gold.push_back(p.gold);
            avatars.push_back(p.avatar);
        }
        Feed(36, Params{{1, ids}, {2, names}, {3, gold}, {4, avatars}});
        Step(0.1);  // the grid is laid out after 0.05 s
    }
    // The popup shown and its first list answered.
    void Open(const std::vector<Player>& players) {
        // Showing the popup sends the request, and Sent waits for it, so the list arrives as an
        // answer would, not before the question.
        screen->ActiveInvite(true);
        Sent(36);
        List(players);
    }
    // Returns null past the end, so a list that came out too short can be noticed by the caller.
    table::ItemMoiChoi* Item(size_t i) {
        const auto items = popup->Items();
        return i < items.size() ? items[i] : nullptr;
    }
    std::vector<uint8_t> Kinds() {
        std::vector<uint8_t> kinds;
        // Key 1 says which list is wanted. The fallback 99 is no kind these tests expect, so a
        // missing or wrongly typed value shows up in the comparison.
        for (const auto& r : game.WithCode(36)) kinds.push_back(r.parameters.Get<uint8_t>(1, 99));
        return kinds;
    }
};

TEST_F(InvitePlayerTest, ShowingAsksForThePlayersAndEachTabForItsList) {
    // As a table opens it: through the game screen's port.
    table::GameScreenPort::Current()->ActiveInvite(true);
    EXPECT_TRUE(Shown(screen->panelMoiChoi));
    EXPECT_EQ(core::SaveData::GetInstance().getCurScreen(), 6);
    ASSERT_EQ(Sent(36).size(), 1u);
    EXPECT_EQ(Kinds(), (std::vector<uint8_t>{1}));
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(LoadingText(), L("dangtaidulieu"));
    EXPECT_FALSE(Shown(popup->lblkcoai));

    // An empty answer also ends the loading display. The notice then takes the place of the scroll
    // view, so the two are never both shown here.
    List({});
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Shown(popup->lblkcoai));
    EXPECT_FALSE(Shown(&popup->scroll->node()));

    ASSERT_TRUE(Tap(popup->togBanBe));
    // Changing tabs must take the notice away at once, because whether the new list is empty is
    // not known until its answer comes.
    EXPECT_FALSE(Shown(popup->lblkcoai));
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(LoadingText(), L("dangtaidulieu"));
    Sent(36, 2);
    List({});
    ASSERT_TRUE(Tap(popup->togNC));
    Sent(36, 3);
    // Opening asks for kind 1, the friends tab for kind 0, and going back asks for kind 1 again,
    // so the earlier answer is not reused.
    EXPECT_EQ(Kinds(), (std::vector<uint8_t>{1, 0, 1}));
}

TEST_F(InvitePlayerTest, AListShowsItsPlayersAndANewOneClearsTheSelection) {
    Open({{7, "ABCDEFGHIJKLMNOPQRSTUV", 1500, ""},
          {8, "[FF0000]x", 2500000, "3"},
          {9, "Mai", 0, "file:///etc/passwd?http"}});
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(Shown(popup->lblkcoai));
    EXPECT_TRUE(Shown(&popup->scroll->node()));
    struct Row {
        int32_t id;
        const char* printed;
        const char* money;
        const char* avatar;
        float y;
        const char* owner;  // whose initials stand in for a picture the art cannot draw
    };
    // A name of 22 letters is printed as its first 19 and two dots, but the picture's owner keeps
    // it whole. An amount of 1500 is written out, while 2500000 is shortened to thousands as
    // "2,500K". Rows lie 95 apart, so the third is at -190. An avatar text that is neither digits
    // nor a web address gives the default.
    const Row rows[] = {{7, "ABCDEFGHIJKLMNOPQRS..", "1,500", "Avatar/ava0", 0, "ABCDEFGHIJKLMNOPQRSTUV"},
                        {8, "[FF0000]x", "2,500K", "Avatar/ava3", -95, "[FF0000]x"},
                        {9, "Mai", "0", "Avatar/ava0", -190, "Mai"}};
    ASSERT_EQ(popup->Items().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        table::ItemMoiChoi* item = Item(i);
        EXPECT_EQ(item->id, rows[i].id);
        // The markup is stripped before comparing. The bracketed name survives this only because
        // the label holds it escaped, and an unescaped "[FF0000]" would vanish here.
        EXPECT_EQ(ui::StripMarkup(item->lblName->Text()), rows[i].printed);
        EXPECT_EQ(item->lblMoney->Text(), rows[i].money);
        EXPECT_EQ(item->anhavarta->TextureName(), rows[i].avatar);
        EXPECT_EQ(item->anhavarta->OwnerName(), rows[i].owner);
        EXPECT_FALSE(item->togChon->Value());
        EXPECT_FLOAT_EQ(item->node().localPosition.y, rows[i].y);
    }
    EXPECT_TRUE(popup->Avatars().Images().empty()) << "no address among them";

    ASSERT_TRUE(Tap(Item(1)->togChon));
    EXPECT_EQ(popup->dsidmoichoi, (Ids{8}));
    // The new list arrives while 8 is ticked. Keeping the old selection would invite a player who
    // is no longer on show.
    List({{10, "Lan", 5, ""}});
    EXPECT_TRUE(popup->dsidmoichoi.empty());
    EXPECT_FALSE(popup->togChonTatCa->Value());
    ASSERT_EQ(popup->Items().size(), 1u);
    EXPECT_EQ(Item(0)->id, 10);
}

TEST_F(InvitePlayerTest, TicksAndSelectAllKeepEachIdOnceAndTheInvitationClosesThePopup) {
    Open({{7, "A", 1, ""}, {8, "B", 1, ""}, {9, "C", 1, ""}});
    ASSERT_TRUE(Tap(Item(1)->togChon));
    EXPECT_EQ(popup->dsidmoichoi, (Ids{8}));
    ASSERT_TRUE(Tap(popup->togChonTatCa));
    // Select-all adds only the ids not yet held, in list order and behind those already there: 8
    // was first, then 7 and 9 follow.
    EXPECT_EQ(popup->dsidmoichoi, (Ids{8, 7, 9})) << "8 was ticked already";
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Item(i)->togChon->Value()) << i;

    // Unticking one player has to switch select-all off, and that change must not run the
    // untick-all that a tap on select-all itself causes. The two ways of switching it off are told
    // apart by what is left: {8, 9} here and nothing further down.
    ASSERT_TRUE(Tap(Item(0)->togChon));  // unticked
    EXPECT_FALSE(popup->togChonTatCa->Value()) << "one tick switches select-all off";
    EXPECT_EQ(popup->dsidmoichoi, (Ids{8, 9}));
    EXPECT_TRUE(Item(1)->togChon->Value()) << "switching select-all off by a tick leaves the others";

    ASSERT_TRUE(Tap(popup->togChonTatCa));
    // The id 7 was removed before, so it comes back at the end and not in its old place.
    EXPECT_EQ(popup->dsidmoichoi, (Ids{8, 9, 7}));
    ASSERT_TRUE(Tap(popup->togChonTatCa));  // off: every one unticked
    EXPECT_TRUE(popup->dsidmoichoi.empty());
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Item(i)->togChon->Value()) << i;

    ASSERT_TRUE(Tap(Item(2)->togChon));
    ASSERT_TRUE(Tap(popup->togChonTatCa));
    ASSERT_TRUE(Tap(*popup->node().Find("btnMoiChoi")));
    const auto sent = Sent(39);
    ASSERT_EQ(sent.size(), 1u);
    // The invitation carries the ids in the order they were chosen: 9 by its own tick, then 7 and
    // 8 from select-all.
    EXPECT_EQ(sent[0].parameters.TryGet<Ids>(1), (Ids{9, 7, 8}));
    EXPECT_FALSE(Shown(screen->panelMoiChoi));
    EXPECT_TRUE(popup->Items().empty()) << "hiding destroys the items";
}

TEST_F(InvitePlayerTest, SkippingClosesWithoutAnInvitation) {
    Open({{7, "A", 1, ""}});
    ASSERT_TRUE(Tap(Item(0)->togChon));
    ASSERT_TRUE(Tap(*popup->node().Find("btnBoQua")));
    EXPECT_FALSE(Shown(screen->panelMoiChoi));
    // There is no request to wait for, so the link is given time in which a wrongly sent
    // invitation would arrive.
    PumpFor(0.5);
    EXPECT_TRUE(game.WithCode(39).empty());
}

TEST_F(InvitePlayerTest, AListAvatarNeverLandsOnTheItemsOfTheNextList) {
    // Each picture gets its own width, 5 and 4 here and 3 below, so the width found on an item
    // tells which download reached it.
    SlowPicture("/old.png", 5, 40);
    SlowPicture("/slower.png", 4, 40);
    const std::string fast = Picture("/fast.png", 3);

    Open({{7, "A", 1, web.Url("/old.png")}});
    EXPECT_EQ(popup->Avatars().Images(), (std::vector<std::string>{web.Url("/old.png")}));
    EXPECT_EQ(Item(0)->anhavarta->TextureName(), "Avatar/ava0") << "the default until it arrives";
    // The first download must have reached the server before the tab changes, otherwise there
    // would be nothing under way to arrive late.
    ASSERT_TRUE(PumpUntil([&] { return web.Hits("/old.png") == 1; }));
    // The friends tab while the first list's avatar is still on its way.
    ASSERT_TRUE(Tap(popup->togBanBe));
    List({{8, "B", 1, web.Url("/slower.png")}, {9, "C", 1, fast}});
    table::ItemMoiChoi* first = Item(0);
    table::ItemMoiChoi* second = Item(1);
    ASSERT_TRUE(first && second);
    // The flag gathers what is seen on every pass of the wait, so a wrong picture that appears
    // only briefly and is then replaced still fails the test.
    bool foreign = false;
    ASSERT_TRUE(PumpUntil([&] {
        foreign = foreign || PictureWidth(first->anhavarta) == 5 || PictureWidth(second->anhavarta) == 5;
        return PictureWidth(second->anhavarta) == 3;
    }));
    EXPECT_FALSE(foreign) << "the first list's picture reached the second list";
    // The slower picture comes first in the list and is already there when the fast one shows,
    // because the avatars are loaded one after another in list order.
    EXPECT_EQ(PictureWidth(first->anhavarta), 4);
    // Only the two downloads of the current list are counted, and the abandoned one is left out.
    EXPECT_EQ(popup->Avatars().finishedCount(), 2);
}

TEST_F(InvitePlayerTest, HidingThePopupDuringADownloadCancelsIt) {
    SlowPicture("/slow.png", 5, 20);
    // Both players use the same address, so going on to the second avatar would raise the hit
    // count of that address to 2.
    Open({{7, "A", 1, web.Url("/slow.png")}, {8, "B", 1, web.Url("/slow.png")}});
    ASSERT_TRUE(PumpUntil([&] { return web.Hits("/slow.png") == 1; }));
    screen->ActiveInvite(false);
    EXPECT_FALSE(popup->Avatars().Downloading());
    EXPECT_TRUE(popup->Avatars().Images().empty());
    PumpReal(400);  // the first download would have ended meanwhile
    EXPECT_EQ(web.Hits("/slow.png"), 1) << "the second avatar is not fetched for a hidden list";
}

// ---- the invited player ----

class InvitedTest : public TablePopupsFixture {
  protected:
    table::Popup_Invited* popup = nullptr;
    void SetUp() override {
        TablePopupsFixture::SetUp();
        // The flag has to be on for an invitation to show at all. It is static, so TearDown
        // switches it off again for the tests that follow.
        core::InfoMain::NhanMoiChoi = true;
        popup = screen->panelDuocMoiChoi->GetComponent<table::Popup_Invited>();
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        core::InfoMain::NhanMoiChoi = false;
        TablePopupsFixture::TearDown();
    }
    void Invite(const std::string& name, int32_t table, int64_t bet, uint8_t game, Params extra = {}) {
        Params p{{1, name}, {2, table}, {3, bet}, {4, int32_t{0}}, {5, game}};
        // The extra values are set last and replace a default with the same key. This lets a test
        // add a password under key 6 or put a wrongly typed game id under key 5.
        for (const auto& [key, value] : extra.Entries()) p.Set(key, value);
        Feed(39, std::move(p));
    }
    bool Visible() const { return Shown(screen->panelDuocMoiChoi); }
};

TEST_F(InvitedTest, AnInvitationShowsTheInviterTheGameAndTheBet) {
    Invite("ABCDEFGHIJKLMNOPQ", 1234, 2500000, 2, Params{{6, std::string("pw")}});
    ASSERT_TRUE(Visible());
    EXPECT_EQ(core::SaveData::GetInstance().getCurScreen(), 7);
    // The inviter's name has 17 letters, of which 14 are kept, followed by two dots and the
    // label's own colon.
    EXPECT_EQ(popup->lblNguoiMoi->Text(), "ABCDEFGHIJKLMN..:");
    EXPECT_EQ(popup->lblInfoRoom->Text(), L("GPoker"));
    EXPECT_EQ(popup->lblMucCuoc->Text(), "2,500K " + L("coins"));
    EXPECT_FALSE(popup->togTuChoi->Value());
    EXPECT_EQ(popup->gameid, G::GPoker);
    EXPECT_EQ(popup->id, 1234);
}

TEST_F(InvitedTest, AnInviterNameCannotColourTheLabel) {
    Invite("[FF0000]Red", 1, 100, 2);
    ASSERT_TRUE(Visible());
    // The name must come back whole after stripping, and the single run shows that its brackets
    // did not start a colour.
    EXPECT_EQ(ui::StripMarkup(popup->lblNguoiMoi->Text()), "[FF0000]Red:");
    EXPECT_EQ(popup->lblNguoiMoi->Runs().size(), 1u);
}

TEST_F(InvitedTest, AnInvitationThatMayNotShowShowsNothing) {
    struct Case {
        const char* what;
        uint8_t game;
        bool accepts;
        G current;
        const char* covering;  // a panel of the screen shown over it, or null
    };
    // Every row departs in one respect from an invitation that would be shown: the game, the
    // refusal flag, the game being played or a panel lying on top. A failure therefore points at
    // one rule.
    const Case cases[] = {
        {"a game this client cannot open", 1, true, G::Lobby, nullptr},
        {"invitations refused", 2, false, G::Lobby, nullptr},
        {"in the mini poker", 2, true, G::GMiniPoker, nullptr},
        {"in the lucky wheel", 2, true, G::GVQMM, nullptr},
        {"under the events", 2, true, G::Lobby, "panelSuKien"},
        {"under the big/small panel", 2, true, G::Lobby, "panelTaiXiu"},
        {"under the rename panel", 2, true, G::Lobby, "panelDoiTen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::InfoMain::NhanMoiChoi = c.accepts;
        core::SaveData::GameIDCurrent = c.current;
        engine::Node* cover = c.covering ? screen->node().Find(c.covering) : nullptr;
        if (cover) cover->SetActive(true);
        Invite("Ann", 5, 100, c.game);
        EXPECT_FALSE(Visible());
        // The covering panel is hidden again straight away, so that it cannot be the reason why a
        // later row shows nothing.
        if (cover) cover->SetActive(false);
    }
    core::InfoMain::NhanMoiChoi = true;
    core::SaveData::GameIDCurrent = G::Lobby;
    // The text replaces the byte under key 5. The invitation must be dropped, not shown with some
    // default game.
    Invite("Ann", 5, 100, 2, Params{{5, std::string("two")}});
    EXPECT_FALSE(Visible()) << "a game id that is not a byte";
    // The same invitation with a proper game id does show, which proves that the cases above were
    // stopped by their own conditions and not by a popup that never opens.
    Invite("Ann", 5, 100, 2);
    EXPECT_TRUE(Visible());
}

TEST_F(InvitedTest, AcceptingJoinsSealedThenSaysWhetherToRefuseAndThePasswordIsNeverLogged) {
    std::vector<std::string> lines;
    const auto level = engine::log::GetLevel();
    // The most detailed level is switched on before the invitation arrives, so the sink sees
    // whatever is logged from its receipt to the join.
    engine::log::SetLevel(engine::log::Level::Trace);
    const int sink =
        engine::log::AddSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::string password = "Zq-7secret";
    Invite("Ann", 1234, 100, 2, Params{{6, password}});
    ASSERT_TRUE(Visible());
    ASSERT_TRUE(Tap(*popup->node().Find("btnDongY")));
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    // The refusal comes after the join, so waiting for it ensures that both have arrived. The sink
    // is removed only then, and it must be, because it writes to a local vector.
    Sent(40);
    engine::log::RemoveSink(sink);
    engine::log::SetLevel(level);

    // The lobby's own arrival in game 0 (14) may come first; after it, the join and then the refusal.
    std::vector<linklib::ServerRequest> asked;
    for (const auto& r : game.requests)
        if (r.parameters.GetInt(0) != 14) asked.push_back(r);
    std::vector<int32_t> order;
    for (const auto& r : asked) order.push_back(r.parameters.GetInt(0));
    // The join, code 9, has to go out before the answer about further invitations, code 40.
    ASSERT_EQ(order, (std::vector<int32_t>{9, 40}));
    const auto& join = asked[0];
    EXPECT_TRUE(join.sealed);
    // The join repeats what the invitation brought: the game under key 1, the table under key 3
    // and the password under key 4.
    EXPECT_EQ(join.parameters.TryGet<uint8_t>(1), uint8_t{2});
    EXPECT_EQ(join.parameters.TryGet<int32_t>(3), 1234);
    EXPECT_EQ(join.parameters.TryGet<std::string>(4), password);
    // The refuse toggle was not touched, so false is sent and invitations stay welcome.
    EXPECT_EQ(asked[1].parameters.TryGet<bool>(1), false);
    // Every collected line is searched, and so are the popup's labels below, since the password
    // could also leak onto the screen.
    for (const std::string& line : lines) EXPECT_EQ(line.find(password), std::string::npos) << line;
    for (const char* label : {"lblNguoiMoi", "lblInfoRoom", "lblMucCuoc"})
        EXPECT_EQ(popup->node().Find(label)->GetComponent<ui::Label>()->Text().find(password),
                  std::string::npos);
}

TEST_F(InvitedTest, ClosingSendsTheRefuseToggleAndAnEmptyPasswordTravelsEmpty) {
    Invite("Ann", 77, 100, 7);
    ASSERT_TRUE(Visible());
    ASSERT_TRUE(Tap(popup->togTuChoi));
    ASSERT_TRUE(Tap(*popup->node().Find("btnDongLai")));
    auto refused = Sent(40);
    ASSERT_EQ(refused.size(), 1u);
    // Closing sends the toggle as it stands, here true after the tap, and no join goes out with
    // it.
    EXPECT_EQ(refused[0].parameters.TryGet<bool>(1), true);
    EXPECT_TRUE(game.WithCode(9).empty());

    // This time key 6 is present but empty. The join must still carry key 4 with an empty text,
    // which TryGet tells apart from a missing key.
    Invite("Ann", 78, 100, 7, Params{{6, std::string()}});
    ASSERT_TRUE(Visible());
    EXPECT_FALSE(popup->togTuChoi->Value()) << "each showing starts with the toggle off";
    ASSERT_TRUE(Tap(*popup->node().Find("btnDongY")));
    const auto join = Sent(9);
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(join[0].parameters.TryGet<std::string>(4), std::string());
    EXPECT_EQ(join[0].parameters.TryGet<uint8_t>(1), uint8_t{7});
    // Index 1 is the second request with code 40, as the first came from closing the earlier
    // invitation. It is false because the toggle was reset when the popup showed again.
    EXPECT_EQ(Sent(40, 2)[1].parameters.TryGet<bool>(1), false);
}

}  // namespace
