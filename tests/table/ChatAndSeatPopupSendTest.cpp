// What the chat panel's picks and the seat popup send, as the game server receives it on a loopback link,
// and how they close their panels: the picks through a recording game screen, the seat popup on the real
// game screen.
#include <gtest/gtest.h>

#include <set>

#include "core/app/SaveData.h"
#include "core/ports/GameScreenPort.h"
#include "lobby/LobbyFixture.h"
#include "net/LinkTestFixture.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "table/BackGroundBoard.h"
#include "table/GameScreenPort.h"
#include "table/chat/ChatComponents.h"
#include "table/chat/ChatPanelPicks.h"
#include "table/chat/ItemEmo.h"
#include "table/social/Popup_Emogi.h"

namespace {

using linklib::Params;
using linklib::ServerRequest;

// The keys of a request but 0.
std::set<uint8_t> Fields(const ServerRequest& r) {
    // Key 0 carries the request code, which the tests check on its own. Leaving it out means a set
    // of size 1 proves that nothing travels besides the one expected parameter.
    std::set<uint8_t> out;
    for (const auto& entry : r.parameters.Entries())
        if (entry.first != 0) out.insert(entry.first);
    return out;
}

// Counts the requests to close the chat and keeps every value passed for the props panel, so an
// empty propsPanel proves that the call was never made, not merely that it was last made with
// false.
struct RecordingScreen : core::GameScreenPort {
    int closedChat = 0;
    std::vector<bool> propsPanel;
    void ActivePanelNemDaoCu(bool active) override { propsPanel.push_back(active); }
    void DongChat() override { ++closedChat; }
};

class ChatPicksSendTest : public link_test::LinkTestFixture {
  protected:
    RecordingScreen screen;
    engine::Node* panel = nullptr;

    // The screen is installed before any pick can be clicked, and the two empty lists exist before
    // ChatPanelPicks is added, because that component fills them by name. The closing Step gives
    // it the frame in which it makes the picks, and without that Pick would find no children.
    void SetUp() override {
        LinkTestFixture::SetUp();
        table::RegisterChatComponents();
        core::GameScreenPort::Install(&screen);
        ConnectGame();
        panel = &Top("PanelChat");
        panel->CreateChild("QuickChat");
        panel->CreateChild("Emo");
        panel->AddComponent<table::ChatPanelPicks>();
        Step();
    }
    // The installed port points at a member of this test object, so it is taken out before the
    // test is destroyed. Otherwise the next test would start with a dangling screen.
    void TearDown() override {
        core::GameScreenPort::Install(nullptr);
        LinkTestFixture::TearDown();
    }
    // The lookups are dereferenced directly, so list must be a child of the panel and i must be
    // below the number of picks made in it.
    ui::Button& Pick(const std::string& list, size_t i) {
        return *panel->Find(list)->Child(i)->GetComponent<ui::Button>();
    }
};

TEST_F(ChatPicksSendTest, APhraseAndAnEmoticonAreSaidToTheTableAndCloseTheChatPanel) {
    const ServerRequest phrase = Received(game, [&] { Pick("QuickChat", 0).Click(); });
    EXPECT_EQ(phrase.parameters.TryGetInt(0), 13);
    EXPECT_EQ(phrase.parameters.TryGetString(3), "Hello everyone!");
    EXPECT_EQ(Fields(phrase).size(), 1u);
    EXPECT_EQ(screen.closedChat, 1);

    // Index 23 is the last of the 24 emoticons. Codes count from 1, so it sends ":VIP24:", under
    // the same request code 13 and the same key 3 as the phrase.
    const ServerRequest emoticon = Received(game, [&] { Pick("Emo", 23).Click(); });
    EXPECT_EQ(emoticon.parameters.TryGetInt(0), 13);
    EXPECT_EQ(emoticon.parameters.TryGetString(3), ":VIP24:");
    EXPECT_EQ(Fields(emoticon).size(), 1u);
    EXPECT_EQ(screen.closedChat, 2);
    EXPECT_TRUE(screen.propsPanel.empty());
}

TEST_F(ChatPicksSendTest, AButtonOutsideTheCodesSendsNothingAndStillCloses) {
    // The component is called directly, so its emoticon_id can be set to values that no pick of
    // the panel has. Valid ids run from 0 to 23, which makes 24 and -1 the nearest ones outside on
    // either side.
    auto& emo = *panel->Find("Emo")->Child(0)->GetComponent<table::ItemEmo>();
    for (int32_t entry : {24, -1}) {
        emo.emoticon_id = entry;
        emo.OnClick();
    }
    // Nothing is expected, so there is no request to wait for. The link is pumped for a while
    // instead, so that a request sent by mistake would have arrived before the check.
    PumpFor(0.5);
    EXPECT_TRUE(game.WithCode(13).empty());
    EXPECT_EQ(screen.closedChat, 2);
}

class SeatPopupTest : public lobby_test::LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    table::Popup_Emogi* popup = nullptr;

    // The popup is looked up only after Enter has brought up the game screen, since Current has to
    // return the popup belonging to that screen.
    void SetUp() override {
        LobbyFixture::SetUp();
        screen = &Enter();
        popup = table::Popup_Emogi::Current();
        ASSERT_NE(popup, nullptr);
    }
    bool Shown() const { return screen->panelNemDaoCu->ActiveSelf(); }
    // The node is tested before its component is asked for, so a wrong path and a node without a
    // button both end as a null button and a failure that names the path.
    ui::Button& ButtonAt(const std::string& path) {
        auto* button =
            popup->node().Find(path) ? popup->node().Find(path)->GetComponent<ui::Button>() : nullptr;
        EXPECT_NE(button, nullptr) << path;
        return *button;
    }
    ServerRequest Click(const std::string& path) {
        return Received(game, [&] { ButtonAt(path).Click(); });
    }
};

TEST_F(SeatPopupTest, WithoutAPlayerTheInformationButtonHidesAndTheRestShows) {
    EXPECT_FALSE(Shown());
    // An id of -1 stands for a seat without a player. The same call opens the panel, records it as
    // the current screen and moves the popup to the given position.
    popup->SetIdPlayer(-1, {120, -80, 0});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(core::SaveData::GetInstance().CurScreen(), core::ManHinh::NemDaoCu);
    EXPECT_EQ(popup->node().localPosition, (engine::Vec3{120, -80, 0}));
    EXPECT_FALSE(popup->node().Find("btnInFo")->ActiveSelf());
    EXPECT_TRUE(popup->node().Find("EMO")->ActiveInHierarchy());
    EXPECT_TRUE(popup->node().Find("DaoCu")->ActiveInHierarchy());
    // The popup is still open from the call with -1, so this shows that a real id brings the
    // information button back and does not leave it as the last call set it.
    popup->SetIdPlayer(7, {0, 0, 0});
    EXPECT_TRUE(popup->node().Find("btnInFo")->ActiveSelf());
    ButtonAt("btnClose").Click();
    EXPECT_FALSE(Shown());
}

TEST_F(SeatPopupTest, TheTableOpensItForTheOwnSeatAndAPickClosesTheChatPanel) {
    auto* port = table::GameScreenPort::Current();
    // The cast turns the controller into its port base, so both sides of the comparison point at
    // the same subobject.
    ASSERT_EQ(port, static_cast<table::GameScreenPort*>(screen));
    port->OpenSeatPopup(5, {40, 60, 0});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->idnc, 5);
    EXPECT_EQ(popup->node().localPosition, (engine::Vec3{40, 60, 0}));

    table::BackGroundBoard* board = screen->BackGround();
    ASSERT_NE(board, nullptr);
    board->node().SetActive(true);  // as when a table opens
    Step();
    ASSERT_NE(board->PanelChat, nullptr);
    board->ClickMoChatText();
    ASSERT_TRUE(board->PanelChat->ActiveSelf());
    Step();  // the picks are made when the panel first wakes
    ASSERT_NE(board->PanelChat->Find("QuickChat"), nullptr);
    EXPECT_EQ(board->PanelChat->Find("QuickChat")->ChildCount(), 10u);
    EXPECT_EQ(board->PanelChat->Find("Emo")->ChildCount(), 24u);
    // This is the call the picks make through the port, which RecordingScreen only counts. Here
    // the real controller must take it and switch the board's chat panel off.
    screen->DongChat();
    EXPECT_FALSE(board->PanelChat->ActiveSelf());
}

TEST_F(SeatPopupTest, TheInformationButtonAsksForThePlayersCardAndCloses) {
    popup->SetIdPlayer(7, {0, 0, 0});
    const ServerRequest r = Click("btnInFo");
    EXPECT_EQ(r.parameters.TryGetInt(0), 32);
    EXPECT_EQ(r.parameters.TryGetInt(1), 7);
    // Key 1 holds the id given to SetIdPlayer and is the only parameter besides the code.
    EXPECT_EQ(Fields(r), std::set<uint8_t>{1});
    EXPECT_FALSE(Shown());
}

TEST_F(SeatPopupTest, EachItemButtonThrowsItsItemAtThePlayerAndHidesThePanel) {
    // The item numbers run from 0 to 17 with 13 left out, which makes 17 different values for 17
    // buttons. They do not follow the order of the buttons, so each pair has to be checked by
    // name.
    const std::pair<const char*, int32_t> buttons[] = {
        {"NemBanh", 11}, {"Bua", 1},    {"CaChua", 2}, {"Bia", 3},      {"Boom", 4},    {"Kiss", 5},
        {"Cho", 7},      {"TenLua", 8}, {"Chai", 9},   {"But", 10},     {"Dep", 0},     {"Trung", 12},
        {"Hoa", 6},      {"Like", 14},  {"NemDa", 15}, {"NemShit", 16}, {"BatTay", 17},
    };
    std::set<int32_t> thrown;
    for (const auto& [name, item] : buttons) {
        SCOPED_TRACE(name);
        // The previous click hid the panel, so each round opens it again and sets the target,
        // which must come back under key 2.
        popup->SetIdPlayer(7, {0, 0, 0});
        const ServerRequest r = Click(std::string("DaoCu/") + name);
        EXPECT_EQ(r.parameters.TryGetInt(0), 34);
        EXPECT_EQ(r.parameters.TryGetInt(2), 7);
        EXPECT_EQ(r.parameters.TryGetInt(3), item);
        EXPECT_EQ(Fields(r).size(), 2u);
        EXPECT_FALSE(Shown());
        thrown.insert(item);
    }
    EXPECT_EQ(thrown.size(), 17u);
    EXPECT_EQ(thrown.count(13), 0u) << "no button throws the letter";
    // Comparing the child count with the table makes the test fail when a button is added to the
    // panel without a row here.
    EXPECT_EQ(popup->node().Find("DaoCu")->ChildCount(), 17u);
}

TEST_F(SeatPopupTest, EachEmoticonButtonSaysItsCodeToTheTableAndCloses) {
    const std::pair<const char*, const char*> buttons[] = {
        {"ClickChatNheRang", ":VIP24:"}, {"ClickChatChatChem", ":VIP3:"}, {"ClickChatKhoc", ":VIP7:"},
        {"ClickNgacNhien", ":VIP9:"},    {"ClickPhanNo", ":VIP12:"},      {"ClickThapHuong", ":VIP19:"},
        {"ClickLike", ":VIP10:"},        {"ClickMoHoi", ":VIP21:"},
    };
    for (const auto& [name, code] : buttons) {
        SCOPED_TRACE(name);
        // No player is chosen, which shows that an emoticon needs no target: it goes to the whole
        // table as code 13 with the text under key 3, just like a pick from the chat panel.
        popup->SetIdPlayer(-1, {0, 0, 0});
        const ServerRequest r = Click(std::string("EMO/") + name);
        EXPECT_EQ(r.parameters.TryGetInt(0), 13);
        EXPECT_EQ(r.parameters.TryGetString(3), code);
        EXPECT_EQ(Fields(r).size(), 1u);
        EXPECT_FALSE(Shown());
    }
}

}  // namespace
