// The jackpot-win views of the game screen and its mini-game win coins, on the real screen through the
// real dispatch and link, on the manual clock; and the poker lottery row on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/NumberFonts.h"
#include "lobby/LobbyFixture.h"
#include "platform/engine/Clock.h"
#include "platform/net/Http.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "slots/features/InstallSlotFeatures.h"
#include "slots/features/Popup_WinJackpotCasino.h"
#include "slots/features/Popup_WinJackpotMain.h"
#include "slots/features/Popup_WinJackpotSlot.h"
#include "slots/minigames/InstallMiniGames.h"
#include "slots/minigames/ItemXoSoChungPoker.h"
#include "slots/minigames/Panel_WinMiniGame.h"
#include "slots/minigames/Popup_WinJackpotMiniPoker.h"
#include "table/BasePlayer.h"
#include "table/BaseTable.h"

namespace {

using core::EnumGameId;
using linklib::Params;
using linklib::Value;
using ui::Localization;

// Feeds jackpot events and coin wins to the game screen and checks which view answers, what it
// shows and when it hides. Win180 and Win223 play the server's side, On looks a view up by node
// name, and Run moves the clock between checks, so the order of the calls is the timeline under
// test. The coin and lottery fixtures inherit that setup; the first starts its panel through the
// screen, the second hangs a hand-built row on it. A uid equal to InfoMain::Uid makes a win the
// player's own, while kOther makes it somebody else's.
constexpr int32_t kOther = 7;
// Seconds per step handed to Run. It is short against the counts and slides, which take about a
// second, so a check can land in the middle of one.
constexpr double kFrame = 0.01;

// The tolerance is per axis and absolute, so it serves positions in the hundreds, such as -480, as
// well as world positions such as 0.85.
bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
}

class JackpotPopupsTest : public lobby_test::LobbyFixture {
  protected:
    // Not owned: the address of the screen that Enter returns by reference, null until the last
    // line of SetUp.
    lobby::MainGameController* screen = nullptr;

    // Both installs come before Enter, because the tests expect the views on the screen as soon as
    // it exists. The gold is fixed at 250,000 so that a credit made by a popup would show up as a
    // different number.
    void SetUp() override {
        LobbyFixture::SetUp();
        slots::InstallSlotFeatures();
        slots::InstallMiniGames();
        core::InfoMain::SoTien = 250'000;
        core::InfoMain::NhacNen = false;
        screen = &Enter();
    }
    template <class T>
    T* On(const char* name) {
        // A missing node gives null instead of a crash, so a test can assert on the result before
        // it uses the view.
        engine::Node* n = screen->node().Find(name);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // Keys and value types must match what the parser reads: the game travels as a byte, the uid
    // as 32 bits, the amount as 64. In these tests the flag under key 7 is true for mini poker
    // wins and false for slot wins, and the uid then decides between the player's own popup and a
    // notice about someone else.
    void Win180(EnumGameId game, int32_t uid, const std::string& name, int64_t amount, bool miniPoker) {
        Params p;
        p.Set(1, Value(static_cast<uint8_t>(game)));
        p.Set(2, Value(int32_t{3}));
        p.Set(3, Value(uid));
        p.Set(4, Value(name));
        p.Set(5, Value(amount));
        p.Set(7, Value(miniPoker));
        net::ReciveFromServer::parse(Event(180, std::move(p)));
    }
    // The layout is not that of event 180: the uid sits under key 2 and the amount under key 4.
    // Keys 5 and 6 are fixed, as no test here varies them.
    void Win223(EnumGameId game, int32_t uid, const std::string& name, int64_t amount) {
        Params p;
        p.Set(1, Value(static_cast<uint8_t>(game)));
        p.Set(2, Value(uid));
        p.Set(3, Value(name));
        p.Set(4, Value(amount));
        p.Set(5, Value(int64_t{9'000'000}));
        p.Set(6, Value(true));
        net::ReciveFromServer::parse(Event(223, std::move(p)));
    }
    static std::string Text(const ui::Label* label) { return label ? label->Text() : "<none>"; }
    // A "+1,234" text whose amount lies within [low, high].
    static bool Between(const std::string& text, int64_t low, int64_t high) {
        // The empty check must come first, since text[0] is read right after it.
        if (text.empty() || text[0] != '+') return false;
        std::string digits;
        for (char ch : text.substr(1))
            if (ch != ',') digits += ch;
        // Without its plus and commas "+1,234" becomes "1234" and then 1234. std::stoll needs at
        // least one digit after the plus.
        const int64_t value = std::stoll(digits);
        return value >= low && value <= high;
    }
    // Builds the expected text with the shared formatter, so the tests don't spell out the markup
    // of the yellow digits.
    static std::string Yellow(const std::string& text) {
        return core::ToolFormat::SetTextFontBitmap(text, core::kNumberYellow);
    }
};

TEST_F(JackpotPopupsTest, TheOwnMiniPokerJackpotCountsFromTheLastAmountAndLeavesTheGoldToTheServer) {
    auto* popup = On<slots::Popup_WinJackpotMain>("PanelNoHuMain");
    ASSERT_NE(popup, nullptr);
    Win180(EnumGameId::GMiniPoker, core::InfoMain::Uid, "me", 1'000, true);
    EXPECT_TRUE(popup->node().ActiveSelf());
    // The count takes about a second: at 0.5 s it is still below 1,000, and at 1.1 s it has
    // arrived.
    Run(0.5, kFrame);
    EXPECT_TRUE(Between(Text(popup->LblNoHu), 1, 999)) << Text(popup->LblNoHu);
    Run(0.6, kFrame);
    EXPECT_EQ(Text(popup->LblNoHu), "+1,000");
    EXPECT_EQ(core::InfoMain::SoTien, 250'000) << "the spin that won it was credited already";
    // 0.5 + 0.6 + 4.0 makes 5.1 s since the event, just past the 5 s the popup stays.
    Run(4.0, kFrame);
    EXPECT_FALSE(popup->node().ActiveSelf()) << "hidden 5 s after it came";

    Win180(EnumGameId::GMiniPoker, core::InfoMain::Uid, "me", 1'000, true);
    EXPECT_TRUE(popup->node().ActiveSelf());
    // A tenth of a second is too short for a count from 0 to finish, so the full amount here means
    // that no count ran.
    Run(0.1, kFrame);
    EXPECT_EQ(Text(popup->LblNoHu), "+1,000") << "the same amount shows without counting";
    Win180(EnumGameId::GMiniPoker, core::InfoMain::Uid, "me", 3'000, true);
    // One frame in, a count started at 0 would still be far below 1,000, so the lower bound tells
    // the two starting points apart.
    Run(kFrame, kFrame);
    EXPECT_TRUE(Between(Text(popup->LblNoHu), 1'000, 2'999)) << "counts from the last amount, not from 0";
    Run(1, kFrame);
    EXPECT_EQ(Text(popup->LblNoHu), "+3,000");
    // Lets the popup hide first; otherwise the check that the next event leaves it hidden would
    // fail for the wrong reason.
    Run(6, kFrame);

    // Uid and flag still fit the mini poker popup, so the game id is the one thing that can keep
    // it closed.
    Win180(static_cast<EnumGameId>(40), core::InfoMain::Uid, "me", 5'000, true);
    EXPECT_FALSE(popup->node().ActiveSelf()) << "another game's jackpot leaves it hidden";
    EXPECT_EQ(core::InfoMain::SoTien, 250'000);

    Win223(EnumGameId::GXocDia, core::InfoMain::Uid, "me", 7'000);
    EXPECT_TRUE(popup->node().ActiveSelf()) << "the own casino jackpot";
    Run(1.1, kFrame);
    EXPECT_EQ(Text(popup->LblNoHu), "+7,000");
    EXPECT_EQ(core::InfoMain::SoTien, 250'000);
}

TEST_F(JackpotPopupsTest, AnotherPlayersSlotJackpotSlidesInAndOutAndNamesOnlyTheGamesItKnows) {
    auto* notice = On<slots::Popup_WinJackpotSlot>("PanelThongBaoNoHuSlot");
    ASSERT_NE(notice, nullptr);
    // Read before any event arrives, because the notices overwrite this label and the last case
    // needs the original text.
    const std::string templateHu =
        screen->node().Find("PanelThongBaoNoHuSlot/LblHu")->GetComponent<ui::Label>()->Text();
    // The own win goes first, while the notice is still closed; after another player's win it
    // would be open anyway.
    Win180(EnumGameId::GSlotHoaQua, core::InfoMain::Uid, "me", 2'000, false);
    EXPECT_FALSE(notice->node().ActiveSelf()) << "the own win is the slot screen's";

    Win180(EnumGameId::GSlotHoaQua, kOther, "Ann", 2'000, false);
    EXPECT_TRUE(notice->node().ActiveSelf());
    EXPECT_EQ(Text(notice->LblHu), Localization::Get("nohuhoaqua"));
    EXPECT_EQ(Text(notice->LblUser), "Ann");
    EXPECT_EQ(Text(notice->LblTien), Yellow("+2,000"));
    // The slide in takes about a second, so 1.02 s finds the notice at rest.
    Run(1.02, kFrame);
    EXPECT_TRUE(Near(notice->node().localPosition, {-480, 215, 0}));
    // 1.02 + 3.9 is 4.92 s, still inside the 5 s stay. The next 1.2 s reach 6.12 s, which covers
    // the slide out and the hiding.
    Run(3.9, kFrame);
    EXPECT_TRUE(Near(notice->node().localPosition, {-480, 215, 0})) << "it stays 5 s";
    Run(1.2, kFrame);
    EXPECT_TRUE(Near(notice->node().localPosition, {-1000, 215, 0}));
    EXPECT_FALSE(notice->node().ActiveSelf());

    Win180(EnumGameId::GSlotTayDuKy, kOther, "Bo", 1'000, false);
    EXPECT_EQ(Text(notice->LblHu), Localization::Get("nohutayduky"));
    // The label holds the previous game's name at this point, so finding the template's text
    // proves that it is put back, not merely left alone.
    Win180(static_cast<EnumGameId>(31), kOther, "Cy", 3'000, false);
    EXPECT_EQ(Text(notice->LblHu), templateHu) << "a game without a name of its own keeps the template's";
    EXPECT_EQ(Text(notice->LblUser), "Cy");
}

TEST_F(JackpotPopupsTest, AnotherPlayersCasinoJackpotNamesTheGameInYellow) {
    auto* notice = On<slots::Popup_WinJackpotCasino>("PanelTrungJackPotCasino");
    // Looked up as well to show that one event opens one view: the notice for another player's
    // win, the main popup for the own one.
    auto* own = On<slots::Popup_WinJackpotMain>("PanelNoHuMain");
    ASSERT_NE(notice, nullptr);
    Win223(EnumGameId::GXocDia, kOther, "Ann", 12'000);
    EXPECT_TRUE(notice->node().ActiveSelf());
    EXPECT_FALSE(own->node().ActiveSelf());
    // The expected text wraps the game's name in a colour tag and closes it with [-], so the
    // yellow covers the name alone.
    EXPECT_EQ(Text(notice->LblHu),
              Localization::Get("nohu") + ": [FFFF00]" + Localization::Get("GXocDia") + "[-]");
    EXPECT_EQ(Text(notice->LblTien), Yellow("+12,000"));
    Run(1.02, kFrame);
    EXPECT_TRUE(Near(notice->node().localPosition, {-480, 215, 0}));
    // 7.22 s after the event the stay and the slide out are both over.
    Run(6.2, kFrame);
    EXPECT_FALSE(notice->node().ActiveSelf());
}

// The second event comes at 3.02 s. A hide timer left over from the first would fire at 5 s, about
// 2 s into the second banner, so the old timer has to give way to the new one.
TEST_F(JackpotPopupsTest, TwoBannersThreeSecondsApartShowTheSecondAndLeaveFiveSecondsAfterIt) {
    auto* banner = On<slots::Popup_WinJackpotMiniPoker>("PanelThongBaoNoHu");
    ASSERT_NE(banner, nullptr);
    Win180(EnumGameId::GMiniPoker, kOther, "Ann", 1'000, true);
    Run(1.02, kFrame);
    EXPECT_TRUE(Near(banner->node().localPosition, {0, 155, 0}));
    Run(2.0, kFrame);
    Win180(EnumGameId::GMiniPoker, kOther, "Bo", 2'000, true);
    // The text changes with the event itself, without waiting for a slide, and the amount carries
    // no plus here, unlike on the other notices.
    EXPECT_EQ(Text(banner->LblContent),
              Localization::Format(Localization::Get("trunghuminipoker"), "Bo", std::string("2,000")));
    Run(4.9, kFrame);
    EXPECT_TRUE(banner->node().ActiveSelf()) << "the first one's 5 s do not end the second";
    EXPECT_TRUE(Near(banner->node().localPosition, {0, 155, 0}));
    // 4.9 + 1.3 puts this 6.2 s after the second event, by when the banner has slid back up to y
    // 410 and hidden.
    Run(1.3, kFrame);
    EXPECT_TRUE(Near(banner->node().localPosition, {0, 410, 0}));
    EXPECT_FALSE(banner->node().ActiveSelf());
}

TEST_F(JackpotPopupsTest, AWinnersNameShowsItsBracketsOnEveryNotice) {
    // Read as markup this would be a red "x" with the brackets gone. The views must show a name as
    // it was typed, so no player can style the text around it.
    const std::string name = "[FF0000]x";
    Win180(EnumGameId::GSlotHoaQua, kOther, name, 1'000, false);
    Win223(EnumGameId::GXocDia, kOther, name, 1'000);
    Win180(EnumGameId::GMiniPoker, kOther, name, 1'000, true);
    EXPECT_EQ(On<slots::Popup_WinJackpotSlot>("PanelThongBaoNoHuSlot")->LblUser->PlainText(), name);
    EXPECT_EQ(On<slots::Popup_WinJackpotCasino>("PanelTrungJackPotCasino")->LblUser->PlainText(), name);
    // The mini poker banner sets the name inside a sentence, hence the search instead of the
    // equality used for the other two.
    EXPECT_NE(On<slots::Popup_WinJackpotMiniPoker>("PanelThongBaoNoHu")->LblContent->PlainText().find(name),
              std::string::npos);
}

// --- The mini-game win coins --------------------------------------------------------------------------

class WinMiniGameTest : public JackpotPopupsTest {
  protected:
    slots::Panel_WinMiniGame* Coins() { return On<slots::Panel_WinMiniGame>("PanelTienBay"); }
    void ShowWin() { screen->ShowTienBay("MiniPoker: +1,000"); }
    // A seat of the open table for the player, in `state`.
    table::BasePlayer* Seat(core::TrangThaiNguoiChoi state) {
        // Enters the poker table and runs a frame before asking for the board. Null comes back if
        // there is no board or too few seats, so the caller asserts on the result.
        MoveInto(EnumGameId::GPoker);
        Step();
        table::BaseTable* board = screen->BanHienTai();
        if (!board) return nullptr;
        // Seats are created when fewer than two exist, and the count is checked again because
        // index 1 is read next.
        if (board->Seats().size() < 2) board->CreateSeats(4);
        if (board->Seats().size() < 2) return nullptr;
        table::BasePlayer* seat = board->Seats()[1];
        // The coin panel finds the player's seat by this uid; the last step of the table test
        // changes it to make the seat unfindable.
        seat->Uid = core::InfoMain::Uid;
        seat->trangThaiNguoiChoi = state;
        // False selects the table rules for the coins' target, while the lobby tests set it to
        // true.
        core::SaveData::GetInstance().ChuaDuocVaoBan = false;
        return seat;
    }
};

TEST_F(WinMiniGameTest, InTheLobbyTheCoinsFlyToTheGoldOfTheShownPanel) {
    ASSERT_NE(Coins(), nullptr);
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    struct Case {
        bool gameList;
        engine::Vec3 end;
    };
    for (const Case& c : {Case{true, {-1, 0.85f, 0}}, Case{false, {0, -0.8f, 0}}}) {
        screen->panelMenuGame->SetActive(c.gameList);
        ShowWin();
        Step();
        EXPECT_TRUE(Near(Coins()->CoinPathEnd(), c.end)) << "game list shown " << c.gameList;
        // Outlasts the panel's 4 s, since a win shown while the panel is still up would keep the
        // first case's target.
        Run(4.1, kFrame);
        EXPECT_FALSE(screen->PanelTienBay->ActiveSelf());
    }
}

TEST_F(WinMiniGameTest, ItHidesFourSecondsAfterItsFirstActivationAndASecondOneChangesNothing) {
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    screen->panelMenuGame->SetActive(true);
    ShowWin();
    Run(2, kFrame);
    EXPECT_TRUE(screen->GoHieuUngNhanTien->ActiveSelf());
    // Switches to the state whose target is {0, -0.8, 0}. The target staying at {-1, 0.85, 0}
    // shows that the second call did not aim the coins again.
    screen->panelMenuGame->SetActive(false);
    ShowWin();
    EXPECT_TRUE(Near(Coins()->CoinPathEnd(), {-1, 0.85f, 0}));
    // 2 + 1.9 is 3.9 s and the next 0.2 s make 4.1 s, so the two checks close in on the 4 s from
    // both sides. A timer restarted at 2 s would run until 6 s.
    Run(1.9, kFrame);
    EXPECT_TRUE(screen->PanelTienBay->ActiveSelf());
    Run(0.2, kFrame);
    EXPECT_FALSE(screen->PanelTienBay->ActiveSelf()) << "the first activation's 4 s end it";
}

// Walks one screen through four situations: no table, watching, seated, and seated under another
// uid. The 4.1 s between them let the panel hide, so each win picks its target afresh.
TEST_F(WinMiniGameTest, AtATableTheCoinsFlyToTheSeatOrWhereTheWatchersGoldIs) {
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
    ShowWin();
    EXPECT_TRUE(Near(Coins()->CoinPathEnd(), {-1.5f, -0.7f, 0})) << "no table, no seat";
    Run(4.1, kFrame);

    table::BasePlayer* seat = Seat(core::TrangThaiNguoiChoi::DungXem);
    ASSERT_NE(seat, nullptr);
    ShowWin();
    EXPECT_TRUE(Near(Coins()->CoinPathEnd(), {0, -0.8f, 0})) << "watching";
    Run(4.1, kFrame);
    seat->trangThaiNguoiChoi = core::TrangThaiNguoiChoi::NgoiCho;
    ShowWin();
    EXPECT_TRUE(Near(Coins()->CoinPathEnd(), seat->node().WorldPosition())) << "seated";
    Run(4.1, kFrame);
    // With the seat under another uid the target falls back to the spot used when there is no
    // table.
    seat->Uid = kOther;
    ShowWin();
    EXPECT_TRUE(Near(Coins()->CoinPathEnd(), {-1.5f, -0.7f, 0})) << "not found at the table";
}

// --- The lottery row ----------------------------------------------------------------------------------

class LotteryRowTest : public JackpotPopupsTest {
  protected:
    // Owned by the item node it is added to, not by the fixture.
    slots::ItemXoSoChungPoker* row = nullptr;
    // The clock and the client are handed to the picture loader and declared above it, so they are
    // destroyed after it.
    engine::ManualTimeSource pictureClock;
    net::HttpClient http;
    std::filesystem::path cache = std::filesystem::temp_directory_path() / "hall-lottery-row-pictures";
    std::unique_ptr<net::RemotePictures> pictures;

    void SetUp() override {
        JackpotPopupsTest::SetUp();
        pictures = std::make_unique<net::RemotePictures>(http, pictureClock, cache);
        // The row's parts are built by hand, under the names of the row's own fields. The row
        // component goes on last, once those children are in place.
        engine::Node& item = screen->node().CreateChild("ItemXoSoChungPoker");
        for (const char* label : {"lblTen", "lblTienThuong", "lblThoiGian"})
            item.CreateChild(label).AddComponent<ui::Label>();
        for (const char* card : {"bai1", "bai2", "bai3", "bai4", "bai5"})
            item.CreateChild(card).AddComponent<ui::Sprite>();
        item.CreateChild("anh").AddComponent<ui::Texture>();
        row = &item.AddComponent<slots::ItemXoSoChungPoker>();
    }
    void TearDown() override {
        // The loader goes before its cache folder is deleted, and the screen is taken down last.
        pictures.reset();
        std::filesystem::remove_all(cache);
        JackpotPopupsTest::TearDown();
    }
    void Fill(const std::string& name, const std::string& avatar) {
        // Prize, cards and time are fixed, so that the cases vary the name and the avatar alone.
        row->SetContent(name, avatar, 1'500'000, {0, 51, 4, 48, 3}, "10:00 01/12");
    }
};

TEST_F(LotteryRowTest, TheRowShowsTheNameCutAtTwelveThePrizeTheCardsAndTheTime) {
    struct Case {
        std::string name, shown;
    };
    // Twelve characters fit whole. Thirteen keep the first eleven and gain two dots, so the shown
    // text is again thirteen long. The bracketed name is short enough and must come out literally.
    for (const Case& c : {Case{"abcdefghijkl", "abcdefghijkl"}, Case{"abcdefghijklm", "abcdefghijk.."},
                          Case{"[FF0000]x", "[FF0000]x"}}) {
        Fill(c.name, "7");
        EXPECT_EQ(row->lblTen->PlainText(), c.shown) << c.name;
    }
    EXPECT_EQ(row->lblTienThuong->Text(), Localization::Format(Localization::Get("thangxoso"),
                                                               core::ToolFormat::Format_MoneyKMB(1'500'000)));
    // The first two cards that Fill passes, 0 and 51, checked by sprite name.
    EXPECT_EQ(row->bai1->SpriteName(), "2_bich");
    EXPECT_EQ(row->bai2->SpriteName(), "1_co");
    EXPECT_EQ(row->lblThoiGian->Text(), "10:00 01/12");
}

TEST_F(LotteryRowTest, TheAvatarIsABuiltInPictureUnlessItIsAWebAddress) {
    struct Case {
        std::string avatar, picture;
    };
    for (const Case& c :
         {Case{"7", "Avatar/ava7"}, Case{"", "Avatar/ava0"}, Case{"file:///x?http", "Avatar/ava0"}}) {
        // Two cases in a row expect ava0; resetting the name keeps the earlier result from passing
        // for the later one.
        row->anh->SetTextureName("before");
        Fill("Ann", c.avatar);
        EXPECT_EQ(row->anh->TextureName(), c.picture) << c.avatar;
        EXPECT_TRUE(row->anh->node().ActiveSelf());
    }
}

}  // namespace
