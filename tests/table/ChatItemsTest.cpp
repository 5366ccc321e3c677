// The chat's emoticon table, the emoticon button's icon, the chat entry's layout of a text or an emoticon
// and its avatar, and the chat panel's picks made from their templates.
#include <gtest/gtest.h>

#include <set>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/net/HttpFixture.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"
#include "support/PngBytes.h"
#include "table/chat/ChatComponents.h"
#include "table/chat/ChatPanelPicks.h"
#include "table/chat/Emoticons.h"
#include "table/chat/ItemChatText.h"
#include "table/chat/ItemEmo.h"
#include "table/chat/ItemQuickChat.h"

namespace {

using table::ItemChatText;

TEST(EmoticonTableTest, TheCodesAreTheSessionsAndOnlyAWholeCodeNamesAnAnimation) {
    const auto& codes = core::SaveData::GetInstance().EMOTICON_SHORTCUT;
    std::set<std::string_view> prefixes;
    // Indexes count from 0 and codes from 1, so entry 0 must be ":VIP1:" and entry 23 ":VIP24:".
    // The session's list and the animation table are compared index by index because they have to
    // stay in the same order.
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(codes[i], ":VIP" + std::to_string(i + 1) + ":");
        EXPECT_EQ(table::kMatCuoiVIP[i].code, codes[i]);
        prefixes.insert(table::kMatCuoiVIP[i].prefix);
    }
    EXPECT_EQ(prefixes.size(), 24u) << "every code has an animation of its own";
    // An empty prefix marks a text that is not an emoticon. Those rows cover text after the code,
    // a leading space, lower case, the numbers 0 and 25 just outside the range, missing colons and
    // an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {":VIP1:", "aothuat"},
        {":VIP7:", "khoc"},
        {":VIP10:", "like"},
        {":VIP12:", "maulua"},
        {":VIP19:", "thaphuong"},
        {":VIP24:", "cuoihipmat"},
        {":VIP1: hi", ""},
        {":VIP1:x", ""},
        {" :VIP3:", ""},
        {":vip3:", ""},
        {":VIP25:", ""},
        {":VIP0:", ""},
        {"VIP3", ""},
        {"", ""},
    };
    for (const auto& [text, prefix] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(table::ChuyenMatCuoiVIP(text), prefix);
        // The yes-or-no test must agree with the lookup: it is true exactly when the expected
        // prefix is not empty.
        EXPECT_EQ(table::LaMatCuoi(text), *prefix != '\0');
    }
}

class ChatItemsTest : public testing_support::EngineFixture {
  protected:
    // The widget and chat components are registered before a template is instantiated, because the
    // tests fetch them from the made nodes. Uid 42 with avatar "5" becomes the logged-in player,
    // whom SetNoiDung compares with the sender.
    void SetUp() override {
        ui::RegisterWidgets();
        table::RegisterChatComponents();
        core::InfoMain::Uid = 42;
        core::InfoMain::LinkAnhDaiDien = "5";
    }
    void TearDown() override {
        ui::Sprite::SetNativeSizeSource(nullptr);
        EngineFixture::TearDown();
    }
    ItemChatText& Entry() {
        engine::Node* made = engine::Resources::Instantiate("ItemChatText", Top("List"));
        EXPECT_NE(made, nullptr);
        return *made->GetComponent<ItemChatText>();
    }
    static std::string Shown(const ItemChatText& entry) { return entry.lbnND->PlainText(); }
    static engine::Vec2 Background(const ItemChatText& entry) { return entry.background->node().size; }
};

TEST_F(ChatItemsTest, TheEmoticonButtonsIconFollowsItsNumberAtThePicturesOwnSize) {
    // The width is the length of the sprite's name, so the resulting size tells which picture was
    // measured: "emo1" gives 4 by 30 and "emodangian12_1" gives 14 by 30. A size kept from the
    // previous icon would show up as a wrong width.
    ui::Sprite::SetNativeSizeSource([](const std::string&, const std::string& name) {
        return std::optional<engine::Vec2>(engine::Vec2{float(name.size()), 30});
    });
    struct Case {
        int32_t number;
        const char* icon;
    };
    // Numbers up to 48 name "emo" plus the number. Above that, 48 is subtracted and the other set
    // is used, so 49 becomes "emodangian1_1" and 60 becomes "emodangian12_1". The rows 48 and 49
    // hold the border between the two.
    const Case cases[] = {
        {1, "emo1"}, {48, "emo48"}, {49, "emodangian1_1"}, {50, "emodangian2_1"}, {60, "emodangian12_1"}};
    engine::Node* made = engine::Resources::Instantiate("ItemEmo", Top("Emo"));
    ASSERT_NE(made, nullptr);
    auto& emo = *made->GetComponent<table::ItemEmo>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        emo.ThietLap(c.number);
        EXPECT_EQ(emo.imgIcon->SpriteName(), c.icon);
        // ThietLap takes a number counted from 1, while mId counts from 0.
        EXPECT_EQ(emo.mId, c.number - 1);
        EXPECT_EQ(emo.imgIcon->node().size, (engine::Vec2{float(std::string(c.icon).size()), 30}));
    }
}

TEST_F(ChatItemsTest, AnEmoticonCodeIsItsAnimationInAnEntryOf675By100) {
    ItemChatText& entry = Entry();
    entry.XuLyChat(":VIP24:");
    EXPECT_TRUE(entry.anhdong->node().ActiveSelf());
    EXPECT_FALSE(entry.lbnND->node().ActiveSelf());
    EXPECT_EQ(entry.anhdong->namePrefix, "cuoihipmat");
    // The sprite must already show frame 0, named by the prefix plus "0", with no Step in between.
    // Otherwise the entry would appear for a moment with the template's picture.
    EXPECT_EQ(entry.anhdong->node().GetComponent<ui::Sprite>()->SpriteName(), "cuoihipmat0");
    EXPECT_EQ(Background(entry), (engine::Vec2{675, 100}));
    // An emoticon entry has fixed measures: a background 100 high and a sizelb of 150, whatever
    // the label last held.
    EXPECT_FLOAT_EQ(entry.sizelb, 150);

    entry.XuLyChat(":VIP7:");  // a second code replaces the first animation's frames
    EXPECT_EQ(entry.anhdong->namePrefix, "khoc");
    EXPECT_EQ(entry.anhdong->node().GetComponent<ui::Sprite>()->SpriteName(), "khoc0");
}

TEST_F(ChatItemsTest, AnyOtherTextIsShownAsTypedCutToOneHundredAndSixtyCharacters) {
    const std::string longText = std::string(100, 'a') + std::string(61, 'b');  // 161 characters
    const std::string accents = [] {
        std::string s;
        for (int i = 0; i < 161; ++i) s += "\xe1\xbb\x91";  // U+1ED1, three bytes each
        return s;
    }();
    // A text longer than 160 characters keeps its first 159 and gets two dots. Here that is 159 *
    // 3 = 477 bytes of the 483. Counting bytes would cut at 160, which is 53 whole characters and
    // one stray byte of the next.
    const std::string accentsCut = accents.substr(0, 159 * 3) + "..";
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // The limit is tested on both sides, with 160 characters left whole and 161 cut. An empty text
    // is shown as a single space, and a code with anything after it is ordinary text.
    const Case cases[] = {
        {"empty", "", " "},
        {"plain", "hello", "hello"},
        {"exactly 160", std::string(160, 'x'), std::string(160, 'x')},
        {"161", longText, std::string(100, 'a') + std::string(59, 'b') + ".."},
        {"a code that goes on", ":VIP1:x", ":VIP1:x"},
        {"markup", "[FF0000]red[-] \\[", "[FF0000]red[-] \\["},
        {"cut on whole characters", accents, accentsCut},
    };
    ItemChatText& entry = Entry();
    // The entry starts out as an emoticon, so the first text has to hide the animation and bring
    // the label back.
    entry.XuLyChat(":VIP3:");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entry.XuLyChat(c.text);
        EXPECT_TRUE(entry.lbnND->node().ActiveSelf());
        EXPECT_FALSE(entry.anhdong->node().ActiveSelf());
        EXPECT_EQ(Shown(entry), c.shown);
        // Markup that was obeyed would split the text into differently coloured runs, so a single
        // run together with the unchanged plain text shows that the brackets were taken literally.
        EXPECT_EQ(entry.lbnND->Runs().size(), 1u) << "a player's brackets never colour the text";
    }
}

TEST_F(ChatItemsTest, ATextEntryTakesThePrintedHeightOfItsLinesTimesTheLabelsScale) {
    ItemChatText& entry = Entry();
    // A vertical scale of 2 makes the factor visible. With a scale of 1, a height that ignored it
    // would pass as well.
    entry.lbnND->node().localScale = {1, 2, 1};
    entry.XuLyChat("one line");
    const float oneLine = entry.sizelb;
    // The printed height depends on the text, so it is read only after XuLyChat has set the label.
    const float h = entry.lbnND->PrintedSize().y;
    ASSERT_GT(h, 0);
    // The entry takes the scaled text height plus 80 and the background the same height plus 35,
    // rounded down. With h = 20 that would be 120 and 75, so the background is 45 lower than the
    // entry, which the last check of this test relies on.
    EXPECT_FLOAT_EQ(entry.sizelb, 2 * h + 80);
    EXPECT_EQ(Background(entry), (engine::Vec2{675, std::floor(2 * h + 35)}));
    std::string words;
    // Thirty times five characters make 150, which stays under the limit of 160, so the text grows
    // by wrapping and is not cut.
    for (int i = 0; i < 30; ++i) words += "word ";
    entry.XuLyChat(words);  // wraps onto more lines in the same width
    EXPECT_GT(entry.sizelb, oneLine);
    EXPECT_EQ(Background(entry).y, std::floor(entry.sizelb - 45));
}

TEST_F(ChatItemsTest, TheLoggedInPlayersEntryShowsHisOwnAvatarWhateverWasGiven) {
    // The sender's name goes with the picture: one the art cannot draw shows his initials, not an empty
    // frame.
    core::InfoMain::TenHienThi = "Me Myself";
    ItemChatText& entry = Entry();
    // The sender id 42 equals Uid, so the given avatar "9" and name "Someone" give way to the
    // player's own "5" and "Me Myself". The time and the text are still taken from the arguments.
    entry.SetNoiDung("9", 42, "Someone", "10:30", "hi");
    EXPECT_EQ(entry.txtAvarta->TextureName(), "Avatar/ava5");
    EXPECT_EQ(entry.txtAvarta->OwnerName(), "Me Myself");
    EXPECT_EQ(entry.lblThoiGian->PlainText(), "10:30");
    EXPECT_EQ(Shown(entry), "hi");
    // The same entry is used again for sender 7, who is not the player. The given avatar and name
    // must replace the player's own, and the text must turn into an animation.
    entry.SetNoiDung("9", 7, "Binh", "10:31", ":VIP2:");
    EXPECT_EQ(entry.txtAvarta->TextureName(), "Avatar/ava9");
    EXPECT_EQ(entry.txtAvarta->OwnerName(), "Binh");
    EXPECT_TRUE(entry.anhdong->node().ActiveSelf());
}

TEST_F(ChatItemsTest, ABuiltInAvatarIsOneToThreeDigitsAndEveryOtherTextTheDefault) {
    // Only a text made up entirely of one to three digits becomes part of a texture name. A fourth
    // digit, a letter, a path or even a trailing space gives avatar 0, and so does a text that
    // merely contains "http".
    const std::pair<const char*, const char*> cases[] = {
        {"", "Avatar/ava0"},        {"3", "Avatar/ava3"},
        {"123", "Avatar/ava123"},   {"1234", "Avatar/ava0"},
        {"x7", "Avatar/ava0"},      {"../3", "Avatar/ava0"},
        {"3 ", "Avatar/ava0"},      {"file:///etc/passwd?http", "Avatar/ava0"},
        {"http//x", "Avatar/ava0"}, {"http://a.b/p.png", "Avatar/ava0"},  // no picture loader here
    };
    ItemChatText& entry = Entry();
    for (const auto& [avatar, shown] : cases) {
        SCOPED_TRACE(avatar);
        entry.TaiAnhDaiDien(avatar);
        EXPECT_EQ(entry.txtAvarta->TextureName(), shown);
        EXPECT_EQ(entry.txtAvarta->GetPicture(), nullptr);
        EXPECT_EQ(entry.anhLoading, nullptr);
    }
}

TEST_F(ChatItemsTest, ThePanelsPicksAreMadeOnceFromTheirTemplates) {
    engine::Node& panel = Top("PanelChat");
    // The panel is switched off before the component is added, so the component cannot wake yet.
    // That is what lets the next check find the list still empty.
    panel.SetActive(false);
    panel.CreateChild("QuickChat");
    panel.CreateChild("Emo");
    auto& picks = panel.AddComponent<table::ChatPanelPicks>();
    Step();
    EXPECT_EQ(panel.Find("QuickChat")->ChildCount(), 0u) << "made when the panel first shows";
    panel.SetActive(true);
    Step();
    // Hiding and showing the panel again and then calling Fill directly are two ways to a second
    // filling. The counts must stay at 10 and 24 instead of doubling.
    panel.SetActive(false);
    panel.SetActive(true);
    picks.Fill();
    const engine::Node& quick = *panel.Find("QuickChat");
    const engine::Node& emo = *panel.Find("Emo");
    ASSERT_EQ(quick.ChildCount(), 10u);
    ASSERT_EQ(emo.ChildCount(), 24u);
    for (size_t i = 0; i < quick.ChildCount(); ++i) {
        auto* item = quick.Child(i)->GetComponent<table::ItemQuickChat>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->lblcontent->Key(), "chatnhanh" + std::to_string(i + 1));
    }
    for (size_t i = 0; i < emo.ChildCount(); ++i) {
        auto* item = emo.Child(i)->GetComponent<table::ItemEmo>();
        ASSERT_NE(item, nullptr);
        // The id that is sent counts from 0 while the icon's name counts from 1, so the last child
        // has id 23 and shows "emo24".
        EXPECT_EQ(item->emoticon_id, static_cast<int32_t>(i));
        EXPECT_EQ(item->imgIcon->SpriteName(), "emo" + std::to_string(i + 1));
    }
}

// Remote avatars, from a loopback server.
class ChatAvatarTest : public testing_support::HttpFixture {
  protected:
    engine::ManualTimeSource clock;
    std::unique_ptr<net::RemotePictures> pictures;
    std::unique_ptr<engine::Node> made;
    ItemChatText* entry = nullptr;

    // The picture loader is built before the entry, so it is in place when a test first asks for a
    // remote avatar. The entry is made without a parent, which leaves it owned by the made pointer
    // and lets a test destroy it at a chosen moment.
    void SetUp() override {
        HttpFixture::SetUp();
        ui::RegisterWidgets();
        table::RegisterChatComponents();
        pictures = std::make_unique<net::RemotePictures>(http, clock, dir / "pictures");
        made = engine::Resources::Instantiate("ItemChatText");
        ASSERT_NE(made, nullptr);
        entry = made->GetComponent<ItemChatText>();
        core::InfoMain::Uid = 42;
    }
    // Things go in the reverse order of their making: first the entry, which may still be waiting
    // for a picture, then the loader, and last the HTTP client that the loader was built on.
    void TearDown() override {
        made.reset();
        pictures.reset();
        HttpFixture::TearDown();
    }
    // The loader has to be polled for downloads to be handed on. The wait ends when no transfer is
    // active, so a failed download counts as finished too, and the caller must check what was
    // shown.
    bool Arrived() {
        return PollUntil([&] {
            pictures->Poll();
            return http.ActiveCount() == 0;
        });
    }
};

TEST_F(ChatAvatarTest, ADownloadedAvatarShowsAndTheLoadersFailureMarkShowsTheDefault) {
    server.Serve("/ava.png", testing_support::MakePng(3, 2));
    // A picture of 8 by 8 is what the loader treats as its failure mark, so it must not be shown
    // as an avatar even though the download succeeds. The other avatar has a different size for
    // that reason.
    server.Serve("/mark.png", testing_support::MakePng(8, 8));
    server.Serve("/gone.png", "not here", 404);
    entry->SetNoiDung(server.Url("/ava.png"), 7, "Binh", "", "hi");
    ASSERT_TRUE(Arrived());
    ASSERT_NE(entry->txtAvarta->GetPicture(), nullptr);
    EXPECT_EQ(entry->txtAvarta->GetPicture()->width, 3);
    // A downloaded picture takes the place of the named texture, so the name is emptied.
    EXPECT_EQ(entry->txtAvarta->TextureName(), "");
    // Both rounds begin on an entry that has already shown something else, so the default has to
    // be set again and the earlier picture dropped.
    for (const char* path : {"/mark.png", "/gone.png"}) {
        SCOPED_TRACE(path);
        entry->TaiAnhDaiDien(server.Url(path));
        ASSERT_TRUE(Arrived());
        EXPECT_EQ(entry->txtAvarta->GetPicture(), nullptr);
        EXPECT_EQ(entry->txtAvarta->TextureName(), "Avatar/ava0");
    }
}

TEST_F(ChatAvatarTest, AnEntryGoneBeforeItsAvatarArrivesIsLeftAlone) {
    testing_support::HttpTestServer::Route slow;
    slow.kind = testing_support::HttpTestServer::Kind::Slow;
    slow.body = testing_support::MakePng(4, 4);
    // Small pieces with a pause between them keep the transfer running long enough for the
    // following calls to happen in the middle of it.
    slow.chunkBytes = 16;
    slow.pauseMs = 5;
    server.Set("/slow.png", slow);
    entry->TaiAnhDaiDien(server.Url("/slow.png"));
    entry->TaiAnhDaiDien("4");  // a later avatar is not replaced by the earlier download
    EXPECT_EQ(entry->txtAvarta->TextureName(), "Avatar/ava4");
    entry->TaiAnhDaiDien(server.Url("/slow.png"));
    made.reset();  // the entry goes while its download runs
    // The transfer is followed to its end, so its completion comes after the entry has been
    // destroyed and must not touch it.
    EXPECT_TRUE(Arrived());
}

}  // namespace
