// The mailbox popup made by the game screen on the server's answer: the rows, the zone gate, the tabs, the
// form of a new mail, reading and deleting, and the lobby's new-mail badge.
#include <gtest/gtest.h>

#include "lobby/menu/MainMenuController.h"
#include "platform/ui/Input.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Toggle.h"
#include "services/social/Item_Mail.h"
#include "services/social/Popup_Mail.h"
#include "services/social/SocialListsFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace social_test;

// Feeds server answers through the link, lets the game screen build or refill the popup, then taps
// its buttons and compares the requests that come out. Code 80 lists a box, 101 reads a mail, 79
// deletes one, 78 sends one, 81 carries the new-mail count and 75 asks for the friends. Popup()
// and Rows() look the nodes up afresh at each call, since deleting and closing change what lies
// beneath the screen. The zone flags and the mail count live in SaveData, so a test sets them
// there before it feeds the answer.
class MailTest : public SocialListsFixture {
  protected:
    // Both zone flags must be on for the list to show, so a test starts with them on and turns one
    // off if it wants the notice. Events are cleared last, so that Events() holds just what the
    // test itself caused.
    void SetUp() override {
        SocialListsFixture::SetUp();
        auto& save = core::SaveData::GetInstance();
        save.VNZone = true;
        save.MangVn = true;
        save.countThu = 0;
        ClearEvents();
    }
    // The answer is a set of parallel arrays matched by index: key 1 the ids, 2 the titles, 3 to 5
    // the three pieces of the caption, 6 the texts. The markup in key 4 is there so that the
    // caption's escaping can be checked.
    void Mails(Strings ids, Strings titles, Strings texts) {
        // Taken before ids is moved into its Value; afterwards its size could not be relied on.
        const size_t n = ids.size();
        Feed(80, Params{{1, Value(std::move(ids))},
                        {2, Value(std::move(titles))},
                        {3, Value(Strings(n, "Admin"))},
                        {4, Value(Strings(n, "[FF0000]you"))},
                        {5, Value(Strings(n, "30/12"))},
                        {6, Value(std::move(texts))}});
    }
    social::Popup_Mail* Popup() { return On<social::Popup_Mail>(screen->panelHopThu); }
    // Pointers from an earlier call must not be used after a delete; call this again.
    std::vector<social::Item_Mail*> Rows() {
        std::vector<social::Item_Mail*> rows;
        for (engine::Node* n : LiveChildren(Popup()->ListThu))
            rows.push_back(n->GetComponent<social::Item_Mail>());
        return rows;
    }
    engine::Node* Badge() {
        return screen->thanhMenuSanhController->GetComponent<lobby::MainMenuController>()->thumoi;
    }
    void Type(ui::Input* input, const std::string& text) { input->SetValue(text); }
    // A failed ASSERT in this helper or in Compose fails the test but returns from the helper
    // alone, so the test body runs on.
    void Send() { ASSERT_TRUE(Tap(*Popup()->node().Find("contentSoanThu/btnGuiThu"))); }
    void Compose() { ASSERT_TRUE(Tap(Popup()->tabSoanThu->node())); }
};

TEST_F(MailTest, ShowingTheMailboxLogsItHidesTheBadgeAndListsTheMails) {
    // The badge has to be up before the mailbox opens, or the later check that it is hidden would
    // prove nothing.
    core::SaveData::GetInstance().countThu = 3;
    FeedStatus(81, 0, Params{{1, Value(int32_t{3})}});
    ASSERT_TRUE(Shown(Badge()));
    // Raised by hand so that the answer has an indicator to take down.
    global().ActiveLoading(true);
    // Two characters over the cut: 41 come in, and the row shows the first 39 followed by two
    // dots.
    const std::string title41(41, 't');
    Mails({"m1", "m2"}, {title41, "[00FF00]Hi"}, {"Hello [b]", ""});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(&popup->node()));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Events(), Strings{"ClickMailPopup"});
    EXPECT_FALSE(Shown(Badge()));
    EXPECT_TRUE(popup->tabThuDaNhan->Value());
    EXPECT_FALSE(Shown(popup->contentSoanThu));
    EXPECT_TRUE(Shown(popup->ListThu));
    EXPECT_FALSE(Shown(popup->lblKhongcothu));
    EXPECT_FLOAT_EQ(popup->ListThu->localPosition.y, 80);
    EXPECT_TRUE(Heard(80).empty()) << "the popup setting its own tab asks for nothing";

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, "m1");
    EXPECT_EQ(Text(rows[0]->lblTieuDe), std::string(39, 't') + "..");
    // Markup inside a mail is shown as plain characters: "[00FF00]" must not colour the title.
    EXPECT_EQ(Text(rows[1]->lblTieuDe), ui::EscapeMarkup("[00FF00]Hi"));
    EXPECT_EQ(Text(rows[0]->lblNoiDung), ui::EscapeMarkup("Hello [b]"));
    EXPECT_EQ(Text(rows[0]->lblChuThich),
              ui::Localization::Format(L("chuthichthu"), "Admin", ui::EscapeMarkup("[FF0000]you"), "30/12"));
    Step();
    EXPECT_GT(rows[0]->node().localPosition.y, rows[1]->node().localPosition.y) << "the grid lays them out";
}

TEST_F(MailTest, OutsideTheZoneOrWithoutMailOnlyTheNoticeShows) {
    struct Case {
        const char* name;
        bool zone, network;
        Strings ids;
    };
    // The first two cases do carry a mail, so the empty list can come only from the flag that is
    // off. The third has both flags on and no ids.
    for (const Case& c : {Case{"network off", true, false, {"m1"}}, Case{"zone off", false, true, {"m1"}},
                          Case{"no mail", true, true, {}}}) {
        SCOPED_TRACE(c.name);
        auto& save = core::SaveData::GetInstance();
        save.VNZone = c.zone;
        save.MangVn = c.network;
        Mails(c.ids, Strings(c.ids.size(), "T"), Strings(c.ids.size(), "X"));
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Shown(&popup->node()));
        EXPECT_TRUE(Shown(popup->lblKhongcothu));
        EXPECT_FALSE(Shown(popup->ListThu));
        EXPECT_TRUE(Rows().empty());
    }
}

TEST_F(MailTest, TheTabsAskForTheirBoxOrOpenTheForm) {
    Mails({"m1"}, {"T"}, {"X"});
    auto* popup = Popup();
    ASSERT_TRUE(Tap(popup->tabThuDaGui->node()));
    EXPECT_TRUE(LoadingShown());
    ASSERT_EQ(Sent(80).size(), 1u);
    // The byte under key 1 picks the box: 1 for tabThuDaGui, 0 for tabThuDaNhan.
    EXPECT_EQ(Heard(80)[0].parameters, Request(80, {{1, Value(uint8_t{1})}}));
    Compose();
    EXPECT_TRUE(Shown(popup->contentSoanThu));
    EXPECT_FALSE(Shown(popup->PanelThu));
    ASSERT_TRUE(Tap(popup->tabThuDaNhan->node()));
    // Requests add up over the test. A total of two, one for each box tab, also shows that opening
    // the form asked for nothing.
    ASSERT_EQ(Sent(80, 2).size(), 2u);
    EXPECT_EQ(Heard(80)[1].parameters, Request(80, {{1, Value(uint8_t{0})}}));
    EXPECT_FALSE(Shown(popup->contentSoanThu));
    EXPECT_TRUE(Shown(popup->PanelThu));
}

TEST_F(MailTest, AMailNeedsATitleAndATextAndCancellingEmptiesTheForm) {
    Mails({}, {}, {});
    auto* popup = Popup();
    Compose();
    struct Case {
        const char* title;
        const char* text;
        const char* toast;
    };
    // One field is missing in each case, so the toast names the fault of that field.
    for (const Case& c : {Case{"", "Body", "tieudetrong"}, Case{"Title", "", "Noidungtrong"}}) {
        Type(popup->inputTieuDe, c.title);
        Type(popup->inputNoiDung, c.text);
        Send();
        EXPECT_EQ(Toast(), L(c.toast));
        Run(1.5);
    }
    Type(popup->inputTieuDe, "Title");
    Type(popup->inputNoiDung, "Body");
    ASSERT_TRUE(Tap(*popup->node().Find("contentSoanThu/btnHuyBo")));
    EXPECT_EQ(popup->inputTieuDe->Value(), "");
    EXPECT_EQ(popup->inputNoiDung->Value(), "");
    // Both fields are empty now and the toast is the one for the title, so the title is checked
    // before the text.
    Send();
    EXPECT_EQ(Toast(), L("tieudetrong")) << "a cancelled form has nothing to send";
    EXPECT_TRUE(Heard(78).empty());
    EXPECT_EQ(Events(), Strings{"ClickMailPopup"});
}

TEST_F(MailTest, ASentMailGoesWithItsTitleAndTextAndTheFormEmpties) {
    Mails({}, {}, {});
    auto* popup = Popup();
    Compose();
    Type(popup->inputTieuDe, "Question");
    Type(popup->inputNoiDung, "When is the event?");
    Send();
    const auto sent = Sent(78);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, Request(78, {{1, Value(std::string("Question"))},
                                               {2, Value(std::string("When is the event?"))}}));
    // The form empties and the event is logged once the request is out; the answer is fed only
    // further down.
    EXPECT_EQ(popup->inputTieuDe->Value(), "");
    EXPECT_EQ(popup->inputNoiDung->Value(), "");
    EXPECT_EQ(Events(), (Strings{"ClickMailPopup", "SentMailPopup"}));
    FeedStatus(78, 1, {});
    EXPECT_EQ(BannerText(), L("guithuthanhcong"));
}

TEST_F(MailTest, ReadingAsksForTheMailAndDeletingDropsItsRowAtOnce) {
    Mails({"m1", "m2"}, {"A", "B"}, {"x", "y"});
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The second row is tapped, so the id sent has to come from that row and not from the first.
    ASSERT_TRUE(Tap(*rows[1]->node().Find("btnDocThu")));
    const auto read = Sent(101);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].parameters, Request(101, {{1, Value(std::string("m2"))}}));

    ASSERT_TRUE(Tap(*rows[0]->node().Find("btnXoa")));
    rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "gone before any answer";
    EXPECT_EQ(rows[0]->id, "m2");
    const auto deleted = Sent(79);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].parameters, Request(79, {{1, Value(std::string("m1"))}}));
    // The late answer must neither take away a second row nor bring the first one back.
    FeedStatus(79, 0, {});
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(MailTest, TheFriendsButtonAsksForTheFriendsAndClosingDestroysThePopup) {
    Mails({"m1"}, {"A"}, {"x"});
    ASSERT_TRUE(Tap(*Popup()->node().Find("btnBanBe")));
    EXPECT_TRUE(LoadingShown());
    ASSERT_EQ(Sent(75).size(), 1u);
    ASSERT_TRUE(Tap(*Popup()->node().Find("btnClose")));
    // The popup is looked for after a frame has passed: the reference must then read null and no
    // node of that name may be left.
    Step();
    EXPECT_EQ(screen->panelHopThu.Get(), nullptr);
    EXPECT_EQ(Named(*screen, "Popup_HopThu"), 0u);
}

TEST_F(MailTest, ShortCompanionArraysReadEmpty) {
    testing_support::LogCapture log;
    // Key 2 is shorter than the ids, key 6 is longer and keys 3 to 5 are absent. Row m2 gets an
    // empty title and the text "y"; "z" has no row and is dropped.
    Feed(80,
         Params{
             {1, Value(Strings{"m1", "m2"})}, {2, Value(Strings{"A"})}, {6, Value(Strings{"x", "y", "z"})}});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << "the ids decide the rows";
    EXPECT_EQ(Text(rows[1]->lblTieuDe), "");
    EXPECT_EQ(Text(rows[1]->lblNoiDung), "y");
    EXPECT_TRUE(log.Has({"key 2 holds 1 entries for 2 rows"}));
}

TEST_F(MailTest, ANewMailCountOfNoneHidesTheBadge) {
    auto& save = core::SaveData::GetInstance();
    save.countThu = 2;
    FeedStatus(81, 0, Params{{1, Value(int32_t{2})}});
    ASSERT_TRUE(Shown(Badge()));
    // Zero is stored in the save data as well as hiding the badge, so the count of 2 set above
    // does not linger.
    FeedStatus(81, 0, Params{{1, Value(int32_t{0})}});
    EXPECT_EQ(save.countThu, 0);
    EXPECT_FALSE(Shown(Badge()));
}

}  // namespace
