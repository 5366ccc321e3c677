// The round of the two Xoc Dia tables through the real dispatch, on the manual clock: the start, the
// shaking, the opening of the bowl, the payout (collecting, paying, sharing, the money and the gold), the
// history it adds, the next phase cutting a payout short, and the early end of a round.
#include <cmath>

#include "XocDiaTableFixture.h"
#include "core/app/SoundController.h"
#include "core/shell/RecordingAudio.h"
#include "support/NodeBox.h"
#include "table/BackGroundBoard.h"
#include "table/effects/EffectParts.h"

namespace {

using namespace xocdia_test;
using core::Cua;

// Each case puts a table into a known state, feeds it a message or a direct board call, and reads
// the result from the board, the seats, the door chips and the recorded audio. Open turns an
// Opening, with Record supplying its JSON payouts, into message 60, which starts a payout that
// then runs on the clock. Run moves that clock to just before and just after a step is due, so a
// check fails if the step comes early as well as late. Cases that loop join again for each
// variant, and they clear the recorded voices before counting any, because one recorder serves the
// whole test.
class XocDiaRoundTest : public XocDiaTableTest {
  protected:
    shell_test::ScopedAudio audio;
    // Borrowed from the node that owns the component; the fixture never deletes it.
    core::SoundController* sound = nullptr;

    void SetUp() override {
        XocDiaTableTest::SetUp();
        sound = &Top("Sound").AddComponent<core::SoundController>();
        // Voices finds these by their prefix, and the checks rebuild the expected name from the
        // prefix and its last character, so each name must keep a one-digit ending.
        sound->Nhac = {"Thang1", "Thang2", "Thang3", "Thang4", "Thang5", "Thang6",
                       "Thang7", "Thang8", "Thua1",  "Thua2",  "Thua3"};
        core::SoundController::instance = sound;
        core::SoundController::SetEnableFlag(true);
    }
    void TearDown() override {
        // The static pointer is cleared before the base tears down, so it never outlives the
        // component it points to.
        core::SoundController::instance = nullptr;
        XocDiaTableTest::TearDown();
    }

    // What an opening carries.
    struct Opening {
        std::vector<int32_t> coins{1, 0, 1, 0};
        // Doors travel as numbers: 4 is Chan, 5 Le, 6 4Trang and 7 4Tham. The checks that index
        // doors from zero therefore see door 5 at index 1 and door 7 at index 3.
        Bytes winners{4, 6};
        // -1 stands for the house; other values are a player's id.
        int32_t banker = -1;
        // ids, golds and wins run in parallel: entry i of each belongs to the same player, so a
        // test must give all three the same length. golds holds the balance after the round, wins
        // the signed change.
        std::vector<int32_t> ids{};
        std::vector<int64_t> golds{};
        std::vector<int64_t> wins{};
        std::string list = "[]";
        int64_t bankerAmount = 0;
        int32_t buyer = -1;
        // The door that was sold to the buyer. The default, 4, is Chan.
        uint8_t sold = 4;
        // The buyer's result for the round, shown when the round settles. buyerDoor below is the
        // separate amount for the bought door, shown earlier, when that door is decided.
        int64_t buyerRound = 0;
        int64_t buyerDoor = 0;
    };
    // Sends one complete opening. Key 46 gets a list of zeros as long as ids, so the per-player
    // lists stay the same length however many players a test names.
    void Open(const Opening& o) {
        Dispatch(60, {{25, o.coins},
                      {44, o.winners},
                      {30, o.banker},
                      {43, int32_t{0}},
                      {42, int32_t{0}},
                      {45, o.wins},
                      {46, std::vector<int64_t>(o.ids.size())},
                      {11, o.golds},
                      {8, o.ids},
                      {52, o.list},
                      {53, o.bankerAmount},
                      {54, o.buyer},
                      {31, o.sold},
                      {55, o.buyerRound},
                      {56, o.buyerDoor}});
    }
    // Builds one payout record as JSON. Record(4, -1, {1, 2}) gives
    // {"CuaKq":4,"IdNguoiTraCua":-1,"DsIdThangCua":[1,2]}. The comma goes in only once ids holds
    // something, so one winner or none also gives valid JSON. The caller adds the outer brackets
    // and the commas between records.
    static std::string Record(int door, int payer, const std::vector<int32_t>& winners) {
        std::string ids;
        for (int32_t id : winners) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        return "{\"CuaKq\":" + std::to_string(door) + ",\"IdNguoiTraCua\":" + std::to_string(payer) +
               ",\"DsIdThangCua\":[" + ids + "]}";
    }
    // Returns the active chips in pool order. Tests take this list before an opening and keep the
    // pointers, because a chip that has flown off is hidden and would no longer be found here.
    // This overload hides the inherited ones of the same name, which is why the using declaration
    // below is needed.
    std::vector<engine::Node*> Shown(Cua door) {
        std::vector<engine::Node*> shown;
        for (engine::Node* chip : Door(door).chips.Chips())
            if (chip->ActiveSelf()) shown.push_back(chip);
        return shown;
    }
    using XocDiaTableTest::Shown;
    // Both halves matter: the clip name alone would still match after the animation had stopped.
    bool Playing(const std::string& clip) {
        return board->XocBat->IsPlaying() && board->XocBat->ClipName() == clip;
    }
    std::vector<std::string> Voices() {
        std::vector<std::string> voices;
        // rfind with position 0 can match only at the start, so this is a prefix test; chip and
        // bowl sounds are left out.
        for (const std::string& clip : audio.audio->Clips())
            if (clip.rfind("Thang", 0) == 0 || clip.rfind("Thua", 0) == 0) voices.push_back(clip);
        return voices;
    }
    size_t Count(const std::string& clip) {
        // The local copy makes begin and end belong to the same container, whatever Clips returns.
        const auto clips = audio.audio->Clips();
        return static_cast<size_t>(std::count(clips.begin(), clips.end(), clip));
    }
    engine::Vec3 At(size_t client) { return Seat(client).node().localPosition; }
    // Used with a tolerance of 20 units for chips caught just after leaving their start. Chips
    // that have landed are compared exactly instead.
    static float Distance(engine::Vec3 a, engine::Vec3 b) {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    }
};

TEST_F(XocDiaRoundTest, TheRoundStartsAfreshCountsDownAndReportsTheGameAndItsBet) {
    services::ScopedServices scoped(services::MakeRecordingServices());
    auto* social = dynamic_cast<services::RecordingSocialLogin*>(&services::Registry::Get().social());
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    // A registry holding other implementations would make the casts null; the assertion stops the
    // test before either pointer is used.
    ASSERT_TRUE(social && analytics);
    struct Case {
        Variant v;
        core::KieuDangNhap login;
        const char* name;
        // How many copies of the start event the social service should get: one under a Facebook
        // login, none under the other two.
        size_t socialCopies;
    };
    for (const Case& c : {Case{kPlain, core::KieuDangNhap::Facebook, "GXocDia", 1},
                          Case{kKen, core::KieuDangNhap::Guest, "GKenXocDia", 0},
                          Case{kPlain, core::KieuDangNhap::TaiKhoan, "GXocDia", 0}}) {
        SCOPED_TRACE(c.name);
        JoinedWithSideSeats(c.v);
        // Both recorders outlive the loop, and the checks below want exact counts for this case
        // alone.
        social->appEvents.clear();
        analytics->events.clear();
        core::SaveData::GetInstance().kieuDangNhap = c.login;
        // Chips and a banker mark left over from an earlier round, so the checks below prove that
        // the start removes them.
        Chips(Cua::Chan, 3);
        Seat(1).SetOwner(true);
        Dispatch(18, {{30, int32_t{-1}}, {28, int32_t{20}}});
        // Restored before the first check, so a failed assertion cannot leave the changed login
        // behind for later tests.
        core::SaveData::GetInstance().kieuDangNhap = core::KieuDangNhap::TaiKhoan;

        EXPECT_TRUE(Shown(Cua::Chan).empty());
        EXPECT_EQ(Door(Cua::Chan).chips.Counter(), 0);
        EXPECT_EQ(Parts(0).pot->Text(), "0");
        EXPECT_EQ(ToastText(), Localization::Get("demnguocvaovanmoi"));
        EXPECT_TRUE(Playing("ResetBat"));
        EXPECT_FLOAT_EQ(Clock(), 20);
        EXPECT_EQ(Marks(), std::vector<bool>(9, false));
        EXPECT_TRUE(Shown(board->btnDKLamCai));  // the house banks and four people sit
        EXPECT_FALSE(Shown(board->btnDatlai));
        // With the house banking, the Ken table dims the panel of the small doors to half.
        if (c.v.game == EnumGameId::GKenXocDia) {
            EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 0.5f);
        }

        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].name, "STARTGAME");
        EXPECT_EQ(analytics->events[0].parameters,
                  (std::map<std::string, std::string>{{"Game", c.name}, {"Bet", "1000"}}));
        EXPECT_EQ(social->appEvents.size(), c.socialCopies);
    }

    // A failing social copy costs nothing of the round.
    social->failAppEvents = true;
    core::SaveData::GetInstance().kieuDangNhap = core::KieuDangNhap::Facebook;
    // Runs on the table of the last case without joining again, so the new banker and the 15
    // seconds must replace what the previous start left.
    Dispatch(18, {{30, kOther}, {28, int32_t{15}}});
    core::SaveData::GetInstance().kieuDangNhap = core::KieuDangNhap::TaiKhoan;
    EXPECT_FLOAT_EQ(Clock(), 15);
    EXPECT_EQ(analytics->events.back().name, "STARTGAME");
    EXPECT_TRUE(Shown(Seat(1).iconOwner));  // the banker's seat alone carries the mark
    // Together with the check above, a count of one shows that no seat but the banker's is marked.
    const std::vector<bool> marks = Marks();
    EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 1);
}

TEST_F(XocDiaRoundTest, AWatcherAtTheRoundStartCannotBet) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        // Set after joining and before the round start, so message 18 is handled for a watcher.
        core::InfoMain::trangThaiNguoiChoi = State::DungXem;
        Dispatch(18, {{30, int32_t{-1}}, {28, int32_t{20}}});
        EXPECT_TRUE(BetControlsHidden());
        EXPECT_FALSE(Shown(board->btnDKLamCai));
    }
}

TEST_F(XocDiaRoundTest, TheShakePlaysTheBowlOrHidesItOnTheVariant) {
    Joined(kPlain);
    audio.audio->voices.clear();
    Dispatch(62, {});
    EXPECT_TRUE(Playing("XocXoc"));
    EXPECT_EQ(Count("XocDia"), 1u);

    Joined(kKen);
    // Drops what was recorded before this shake, so the zero expected at the end speaks only of
    // the Ken table.
    audio.audio->voices.clear();
    Dispatch(62, {});
    EXPECT_FALSE(Shown(board->XocBat));
    Run(1);
    Dispatch(62, {});  // a second shake starts the hidden time again
    // This is 4.3 s after the first shake and 3.3 s after the second. The bowl returns between 3.3
    // and 3.6 s after a shake, so a timer left from the first one would already have shown it.
    Run(3.3);
    EXPECT_FALSE(Shown(board->XocBat));
    Run(0.3);
    EXPECT_TRUE(Shown(board->XocBat));
    EXPECT_EQ(Count("XocDia"), 0u);
}

TEST_F(XocDiaRoundTest, TheOpeningShowsTheCoinsAndMarksTheWinningDoors) {
    struct Case {
        Variant v;
        int32_t banker;
        // On the Ken table no door gets its highlight, and a winning small door is marked only
        // when a player banks; with the house banking it stays unmarked. The plain table shows
        // both.
        bool highlights, smallWin;
    };
    for (const Case& c :
         {Case{kPlain, -1, true, true}, Case{kKen, -1, false, false}, Case{kKen, kOther, false, true}}) {
        SCOPED_TRACE(std::string(c.v.resource) + " banker " + std::to_string(c.banker));
        Joined(c.v);
        // Switched on by hand, so that finding it hidden later proves that the opening hid it.
        board->btnMuaCua->SetActive(true);
        // Any non-zero coin counts as the same face: 3 and 1 both give icon_xu1, while 0 gives
        // icon_xu2.
        Open({.coins = {3, 0, 1, 0}, .winners = {5, 7}, .banker = c.banker});
        ASSERT_EQ(board->sprdongxu.size(), 4u);
        const char* faces[] = {"icon_xu1", "icon_xu2", "icon_xu1", "icon_xu2"};
        for (size_t j = 0; j < 4; ++j) EXPECT_EQ(board->sprdongxu[j]->SpriteName(), faces[j]) << j;
        EXPECT_TRUE(Playing("TatBatXocDia"));
        EXPECT_FALSE(Shown(board->btnMuaCua));
        EXPECT_FLOAT_EQ(Clock(), -1);  // stopped
        for (size_t i = 0; i < 6; ++i) {
            const bool le = i == 1, bonTham = i == 3;
            EXPECT_EQ(Shown(Parts(i).highlight), c.highlights && (le || bonTham)) << i;
            EXPECT_EQ(Shown(Parts(i).win), le || (bonTham && c.smallWin)) << i;
        }
    }
    // More coins than sprites fill the sprites; fewer leave the others as they were.
    Open({.coins = {0, 0, 0, 0, 1, 1}});
    for (ui::Sprite* coin : board->sprdongxu) EXPECT_EQ(coin->SpriteName(), "icon_xu2");
    Open({.coins = {1}});
    EXPECT_EQ(board->sprdongxu[0]->SpriteName(), "icon_xu1");
    EXPECT_EQ(board->sprdongxu[1]->SpriteName(), "icon_xu2");
}

// The house banks: Le and 4Trang lose to the house, Chan is paid by the house to two winners, 4Tham by an
// unseated player to a seated winner.
TEST_F(XocDiaRoundTest, TheHousesPayoutCollectsPaysSharesAndSettles) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        const bool plain = v.game == EnumGameId::GXocDia;
        JoinedWithSideSeats(v);
        Chips(Cua::Chan, 6);
        Chips(Cua::Le, 4);
        Chips(Cua::BonTrang, 2);
        Chips(Cua::BonTham, 1);
        // Taken now, since these chips are hidden once they reach the house and could not be
        // listed then.
        const std::vector<engine::Node*> le = Shown(Cua::Le);
        // A balance that appears nowhere in the opening, so the moment it turns into 2500 marks
        // the settlement.
        core::InfoMain::SoTien = 10;
        audio.audio->voices.clear();
        // The players cover a win (kMe, kOther), a loss (kFifth) and no change (kThird). kStranger
        // has no seat, so his entry must not upset the others, yet he still pays the 4Tham winner.
        Open({.winners = {4, 7},
              .ids = {kMe, kOther, kFifth, kThird, kStranger},
              .golds = {2500, 8000, 1000, 7000, 50},
              .wins = {500, 3000, -2000, 0, 100},
              .list = "[" + Record(4, -1, {kOther, kMe}) + "," + Record(7, kStranger, {kFifth}) + "]"});

        // Step 1 at 1 s: the losing doors' chips fly to the house; one chip sound.
        Run(0.95);
        EXPECT_EQ(Shown(Cua::Le).size(), 4u);
        // From 0.95 s to 1.05 s, across the start of the flight. The next 0.55 s lets it finish,
        // and the chips are then hidden at the house's point.
        Run(0.1);
        EXPECT_EQ(Count("allin"), 1u);
        Run(0.55);
        EXPECT_TRUE(Shown(Cua::Le).empty());
        EXPECT_TRUE(Shown(Cua::BonTrang).empty());
        for (engine::Node* chip : le) EXPECT_EQ(chip->localPosition, (engine::Vec3{0, 256, 0}));
        EXPECT_EQ(Shown(Cua::Chan).size(), 6u);  // the winners' doors keep theirs

        // Step 3 at 2.5 s: the payment comes out of the paired door's chips, from the payer.
        Run(0.88);
        auto* chanPay = board->GetPayChipList(Cua::Chan);
        ASSERT_NE(chanPay, nullptr);
        ASSERT_GE(chanPay->size(), 6u);
        EXPECT_FALSE((*chanPay)[0]->ActiveSelf());
        // The clock stands at 2.48 s, so a single step crosses 2.5 s and catches the payment chips
        // still close to where they start.
        Step();
        EXPECT_EQ(Count("allin"), 2u);
        // The 4Tham payer has no seat: the plain table starts his chips at the head-count icon,
        // the Ken table at a fixed point.
        const engine::Vec3 unseated =
            plain ? board->goTongSoNguoi->localPosition : engine::Vec3{-580, -205, 0};
        EXPECT_LT(Distance((*chanPay)[0]->localPosition, {0, 256, 0}), 20.f);
        auto* bonThamPay = board->GetPayChipList(Cua::BonTham);
        EXPECT_LT(Distance((*bonThamPay)[0]->localPosition, unseated), 20.f);
        // Payment chips are borrowed from another door, so each must take the sprite of the bet
        // chip at the same index to show the same value.
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_TRUE((*chanPay)[i]->ActiveSelf()) << i;
            EXPECT_EQ(
                (*chanPay)[i]->GetComponent<ui::Sprite>()->SpriteName(),
                Door(Cua::Chan).chips.At(static_cast<int>(i))->GetComponent<ui::Sprite>()->SpriteName());
        }
        Run(0.6);
        EXPECT_TRUE(Inside((*chanPay)[5]->localPosition, Door(Cua::Chan).spec.area));

        // Step 4 at 4.5 s: disjoint shares, each a door chip and a payment chip; the money and the gold.
        EXPECT_EQ(core::InfoMain::SoTien, 10);
        EXPECT_EQ(board->DemChan, 2);
        // Brings the clock just past 4.5 s, where the balances, the voice and the history change
        // together.
        Run(1.4);
        EXPECT_EQ(core::InfoMain::SoTien, 2500);
        EXPECT_EQ(Seat(1).Gold, 8000);
        // Any of the winning clips will do, so the digit is copied from the one played. If none
        // was played, at(0) throws and the test fails rather than reading past the end.
        EXPECT_EQ(Voices(), std::vector<std::string>{"Thang" + std::string(1, Voices().at(0).back())});
        EXPECT_EQ(board->DemChan, 3);  // Chan joined the history, the small door did not
        EXPECT_EQ(board->LblSoVanChan->Text(), "3");
        EXPECT_EQ(board->history->Size(), 4u);
        Run(0.6);
        // Six chips for two winners make three each, in the order the record names them: chips 0
        // to 2 go to kOther at seat 1, chips 3 to 5 to kMe at seat 0. The payment chips are split
        // the same way and hidden on arrival.
        for (int i = 0; i < 6; ++i) {
            const engine::Vec3 to = i < 3 ? At(1) : At(0);
            EXPECT_EQ(Door(Cua::Chan).chips.At(i)->localPosition, to) << i;
            EXPECT_EQ((*chanPay)[static_cast<size_t>(i)]->localPosition, to) << i;
            EXPECT_FALSE((*chanPay)[static_cast<size_t>(i)]->ActiveSelf()) << i;
        }
        EXPECT_EQ(Door(Cua::BonTham).chips.At(0)->localPosition, At(5));
        // Winners and losers that neither bank nor buy show their light and their money.
        EXPECT_TRUE(Shown(Seat(1).winLight));
        EXPECT_EQ(Effect(1)->lblValue->Text(), table::WinText(3000, table::MoneyColor::Yellow));
        EXPECT_TRUE(Shown(Seat(5).winLight));
        EXPECT_EQ(Effect(5)->lblValue->Text(), table::LossText(-2000, table::MoneyColor::Black));
        EXPECT_FALSE(Shown(Seat(8).winLight));  // nothing won or lost

        // Step 5 at 6.5 s: lights off and the doors cleared.
        EXPECT_TRUE(Shown(Parts(0).win));
        // About 7.1 s after the opening, past the closing step, so nothing may be left running.
        Run(2.0);
        EXPECT_FALSE(Shown(Seat(1).winLight));
        EXPECT_FALSE(Shown(Parts(0).win));
        EXPECT_EQ(Door(Cua::Chan).chips.Counter(), 0);
        EXPECT_FALSE(board->runner.Running());
    }
}

// A seated player banks and sold Chan to a buyer: both ways the door can go.
TEST_F(XocDiaRoundTest, APaymentComesOutOfTheChipsOfTheOtherDoorOfItsPair) {
    Joined(kPlain);
    const std::pair<Cua, Cua> pairs[] = {
        {Cua::Chan, Cua::Le},          {Cua::Le, Cua::Chan},        {Cua::BonTrang, Cua::BonTham},
        {Cua::BonTham, Cua::BonTrang}, {Cua::BaTrang, Cua::BaTham}, {Cua::BaTham, Cua::BaTrang},
    };
    for (const auto& [door, other] : pairs) {
        SCOPED_TRACE(static_cast<int>(door));
        Chips(door, 2);
        auto* pay = board->GetPayChipList(door);
        ASSERT_NE(pay, nullptr);
        // The very pool of the other door is compared, not a copy. Showing or moving a payment
        // chip therefore changes that door's own chips, which is why the losing doors have to be
        // emptied before the payment starts.
        EXPECT_EQ(pay, &Door(other).chips.Pool());
        // The pool holds at least as many chips as the door being paid, so each bet chip can have
        // its payment chip.
        EXPECT_GE(pay->size(), 2u);
    }
    // Doors outside the three pairs have no payment chips, so a caller must be ready for null.
    for (Cua outside : {Cua::Tham, Cua::Tai, Cua::HaiTrangTham})
        EXPECT_EQ(board->GetPayChipList(outside), nullptr);
}

TEST_F(XocDiaRoundTest, APlayerBankersRoundPaysTheBuyerOnHisOwnClock) {
    struct Case {
        const char* name;
        Bytes winners;
        // A sold door that lost is decided at 1.5 s and moves the settlement from 4.5 s to 5 s. A
        // sold door that won is decided with the payments at 2.5 s and delays nothing.
        float buyerMoneyAt;  // seconds after the opening
        float settledAt;
    };
    for (const Case& c : {Case{"Chan lost", {5, 6}, 1.5f, 5.0f}, Case{"Chan won", {4, 7}, 2.5f, 4.5f}}) {
        SCOPED_TRACE(c.name);
        JoinedWithSideSeats(kPlain);
        // A real round start puts the banker's mark on seat 8, which the checks at the end expect
        // to survive the payout.
        Dispatch(18, {{30, kThird}, {28, int32_t{20}}});
        audio.audio->voices.clear();
        Chips(Cua::Chan, 4);
        Chips(Cua::BaTham, 2);
        const std::vector<engine::Node*> chan = Shown(Cua::Chan);
        const std::vector<engine::Node*> baTham = Shown(Cua::BaTham);
        Open({.winners = c.winners,
              .banker = kThird,
              .ids = {kThird, kOther, kMe},
              .golds = {9000, 6000, 1500},
              .wins = {4000, 1000, 0},
              .list = "[" + Record(c.winners[0], kThird, {kMe}) + "]",
              .bankerAmount = 4000,
              .buyer = kOther,
              .sold = 4,
              .buyerRound = 1000,
              .buyerDoor = 700});
        Run(c.buyerMoneyAt - 0.05f);
        EXPECT_FALSE(Shown(Seat(1).hieuUngTraTien));
        Run(0.1);
        EXPECT_TRUE(Shown(Seat(1).hieuUngTraTien));
        EXPECT_EQ(Effect(1)->lblValue->Text(), table::WinText(700, table::MoneyColor::Yellow));
        // A sold door that lost goes to its buyer, the other losing doors to the banker's seat.
        const bool lost = c.winners[0] != 4;
        // Checks both ways: the chips must lie at the buyer's seat when Chan lost, and must not
        // lie there when it won.
        for (engine::Node* chip : chan) EXPECT_EQ(chip->localPosition == At(1), lost);
        for (engine::Node* chip : baTham) EXPECT_EQ(chip->localPosition, At(8));
        // Ends 0.05 s before the settlement. For the lost door: 1.45 + 0.1 + 3.4 = 4.95 s, and the
        // 0.1 s below then reaches 5.05 s.
        Run(c.settledAt - c.buyerMoneyAt - 0.1f);
        EXPECT_EQ(core::InfoMain::SoTien, 10000);
        Run(0.1);
        EXPECT_EQ(core::InfoMain::SoTien, 1500);
        // kMe is named as a winner of the door, yet his win is 0 and a losing clip plays: the
        // voice follows the amount, not the record.
        EXPECT_EQ(Voices(), std::vector<std::string>{"Thua" + std::string(1, Voices().at(0).back())});
        // The banker and the buyer show their round's amounts, never the light.
        EXPECT_EQ(Effect(8)->lblValue->Text(), table::WinText(4000, table::MoneyColor::Yellow));
        // The round's 1000 has replaced the 700 shown for the door.
        EXPECT_EQ(Effect(1)->lblValue->Text(), table::WinText(1000, table::MoneyColor::Yellow));
        EXPECT_FALSE(Shown(Seat(8).winLight));
        EXPECT_FALSE(Shown(Seat(1).winLight));
        EXPECT_TRUE(Shown(Seat(8).iconOwner));
        EXPECT_FALSE(Shown(Seat(1).iconOwner));
        Run(2.1);
        EXPECT_FALSE(board->runner.Running());
    }
}

// Where chips fly for someone without a seat, by role and table.
TEST_F(XocDiaRoundTest, TheUnseatedGetTheirTablesPointForEachRole) {
    struct Case {
        Variant v;
        engine::Vec3 banker, payer, buyer, winner;  // x of infinity: the head-count icon
    };
    // A finite marker that is only copied, never computed with, so the exact comparison in point
    // is reliable.
    constexpr float kIcon = 1e9f;
    const engine::Vec3 icon{kIcon, 0, 0};
    for (const Case& c : {Case{kPlain, icon, icon, icon, icon},
                          Case{kKen, {-580, -205, 0}, {-580, -205, 0}, {580, 180, 0}, {200, -200, 0}}}) {
        SCOPED_TRACE(c.v.resource);
        Joined(c.v);
        // Looks the icon up on each call, so it reads the board of the table joined in this pass.
        auto point = [&](engine::Vec3 p) { return p.x == kIcon ? board->goTongSoNguoi->localPosition : p; };
        Chips(Cua::Chan, 2);    // sold, lost to the buyer
        Chips(Cua::Le, 2);      // paid to the unseated winner
        Chips(Cua::BaTham, 1);  // lost to the banker
        const auto chan = Shown(Cua::Chan);
        const auto baTham = Shown(Cua::BaTham);
        // Banker, payer, winner and buyer are four different ids without seats, so each role has
        // to find its own point and cannot pass by sharing another's.
        Open({.winners = {5, 6},
              .banker = kStranger,
              .ids = {kMe},
              .golds = {100},
              .wins = {0},
              .list = "[" + Record(5, kStranger + 1, {kStranger + 2}) + "]",
              .buyer = kStranger + 3,
              .sold = 4});
        Run(1.6);
        EXPECT_EQ(chan[0]->localPosition, point(c.buyer));
        EXPECT_EQ(baTham[0]->localPosition, point(c.banker));
        Run(1.4);  // the payment follows the buyer's lost door at 3 s
        EXPECT_LT(Distance((*board->GetPayChipList(Cua::Le))[0]->localPosition, point(c.payer)), 20.f);
        // At 5.6 s the shares have landed. With one winner, both the door's chips and the payment
        // chips end at the same point.
        Run(2.6);
        EXPECT_EQ(Door(Cua::Le).chips.At(0)->localPosition, point(c.winner));
        EXPECT_EQ((*board->GetPayChipList(Cua::Le))[1]->localPosition, point(c.winner));
    }
}

TEST_F(XocDiaRoundTest, TheNextPhaseCutsAPayoutShortAndSettlesItAtOnce) {
    // One message for each phase that can follow an opening. Code 60 is a second opening with its
    // own gold, winners and history entry.
    const auto cut = [this](int32_t code) {
        if (code == 18) Dispatch(18, {{30, int32_t{-1}}, {28, int32_t{20}}});
        if (code == 47) Dispatch(47, {{1, int32_t{-1}}});
        if (code == 48) Dispatch(48, {{28, int32_t{15}}, {8, std::vector<int32_t>{}}});
        if (code == 60) Open({.winners = {5, 6}, .ids = {kMe}, .golds = {777}, .wins = {-1}});
    };
    for (int32_t code : {18, 47, 48, 60}) {
        SCOPED_TRACE(code);
        Joined(kPlain);
        Chips(Cua::Chan, 3);
        core::InfoMain::SoTien = 10;
        Open({.winners = {4, 6},
              .ids = {kMe, kOther},
              .golds = {2500, 8000},
              .wins = {500, 300},
              .list = "[" + Record(4, -1, {kOther}) + "]"});
        // The losing chips are in flight and the settlement is still more than three seconds away.
        Run(1.2);
        cut(code);
        // What the payout had not settled is there at once, once.
        EXPECT_EQ(core::InfoMain::SoTien, 2500);
        EXPECT_EQ(Seat(1).Gold, 8000);
        EXPECT_EQ(board->DemChan, 3);
        EXPECT_EQ(board->history->Size(), 4u);
        // The new round's bets outlive the old payout's end.
        Chips(Cua::Le, 2);
        Run(7);
        // After 7 s the old payout's clearing step would have wiped these chips had it still been
        // pending. Only a second opening clears them, at the end of its own payout, and it also
        // adds the fifth history entry.
        EXPECT_EQ(Shown(Cua::Le).size(), code == 60 ? 0u : 2u);
        if (code != 60) {
            EXPECT_EQ(Parts(1).pot->Text(), "2,000");
        }
        EXPECT_EQ(board->history->Size(), code == 60 ? 5u : 4u);
        EXPECT_FALSE(board->runner.Running());
    }
}

TEST_F(XocDiaRoundTest, AResultWithoutUsableChipsStillSettlesAtItsTime) {
    // Two results that give no chips to move: two winners with a list that is not JSON, and a
    // single winner with a readable list.
    for (const Bytes& winners : {Bytes{4, 6}, Bytes{4}}) {
        SCOPED_TRACE(winners.size());
        Joined(kPlain);
        Chips(Cua::Chan, 2);
        Chips(Cua::Le, 2);
        core::InfoMain::SoTien = 10;
        Open({.winners = winners,
              .ids = {kMe, kOther},
              .golds = {2500, 8000},
              .wins = {500, 300},
              .list = winners.size() == 2 ? "x" : "[" + Record(4, -1, {kOther}) + "]"});
        // Steps over 4.5 s, from 4.4 to 4.6, so the balances must change at the usual time and not
        // at once, although nothing flies.
        Run(4.4);
        EXPECT_EQ(core::InfoMain::SoTien, 10);
        EXPECT_EQ(Shown(Cua::Le).size(), 2u);  // no chip moved
        Run(0.2);
        EXPECT_EQ(core::InfoMain::SoTien, 2500);
        EXPECT_EQ(Seat(1).Gold, 8000);
        EXPECT_EQ(board->DemChan, 3);
        EXPECT_TRUE(Shown(Seat(1).winLight));
        Run(2);
        EXPECT_TRUE(Shown(Cua::Le).empty());  // the reset came at its time
        EXPECT_FALSE(board->runner.Running());
    }
}

// A full strip once ran from under the top bar's Back button across the table's name and the bowl. It
// now lies under the small doors' odds: each item clear of the top bar (which hangs 70 down from the top),
// of every door, odds label, counter and its caption, of the banker's buttons and of every seat.
TEST_F(XocDiaRoundTest, AFullHistoryStripLeavesTheTopBarTheDoorsTheCountersAndTheSeatsClear) {
    using testing_support::BoxOf;
    using testing_support::Overlap;
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        board->SetLichSu(std::vector<int32_t>{});
        // Every third result is Le, so both kinds of item are measured, and 40 entries are more
        // than either strip holds.
        for (int i = 0; i < 40; ++i) board->AddHistoryEntry(i % 3 ? Cua::Chan : Cua::Le);
        std::vector<const engine::Node*> others;
        for (const char* name : {"btnChan", "btnLe", "btn4Trang", "btn4Tham", "btn3Trang", "btn3Tham",
                                 "lblTiLe4Trang", "lblTiLe4Tham", "lblTiLe3Trang", "lblTiLe3Tham",
                                 "LblSoVanChan", "LblSoVanLe", "btnCanTat", "btnMuaCua", "XocBat"}) {
            const engine::Node* n = board->node().FindDeep(name);
            ASSERT_NE(n, nullptr) << name;
            others.push_back(n);
            for (const auto& child : n->Children())
                if (child->Name() == "LblTen") others.push_back(child.get());
        }
        for (const auto& seat : board->ListPlayerArea->Children()) others.push_back(seat.get());
        // Guards the loop below, which would prove little on a short strip.
        ASSERT_GT(board->history->Size(), 30u);
        for (size_t i = 0; i < board->history->Size(); ++i) {
            const auto item = BoxOf(*board->history->Item(i));
            // Coordinates run from the middle of a screen 720 high, so the top edge is at 360 and
            // items must stay below 290.
            EXPECT_LT(item.top, 360 - 70) << "item " << i;
            for (const engine::Node* other : others)
                EXPECT_FALSE(Overlap(item, BoxOf(*other))) << "item " << i << " on " << other->Name();
        }
    }
}

TEST_F(XocDiaRoundTest, TheHistoryGrowsToItsBoundAndCountsEveryResult) {
    struct Case {
        Variant v;
        size_t bound;
    };
    for (const Case& c : {Case{kPlain, 32}, Case{kKen, 33}}) {
        SCOPED_TRACE(c.v.resource);
        const bool plain = c.v.game == EnumGameId::GXocDia;
        Joined(c.v);
        board->SetLichSu(std::vector<int32_t>{});
        for (int i = 0; i < 40; ++i) board->AddHistoryEntry(Cua::Chan);
        EXPECT_EQ(board->history->Size(), c.bound);
        // The count covers all 40 results, though the strip has dropped its oldest items to stay
        // within its bound.
        EXPECT_EQ(board->LblSoVanChan->Text(), "40");
        for (size_t i = 0; i < c.bound; ++i) {
            engine::Node* item = board->history->Item(i);
            // On the plain table the second child is active on the newest item alone, so adding an
            // entry must switch it off on the one before.
            EXPECT_EQ(item->Children()[1]->ActiveSelf(), plain && i + 1 == c.bound) << i;
            if (plain) {
                // Dropping old items must move the rest back to start at 0, 26 apart: the last of
                // 32 lies at 31 * 26 = 806.
                EXPECT_EQ(item->localPosition, (engine::Vec3{26.f * static_cast<float>(i), 0, 0})) << i;
            }
        }
        if (!plain) {
            auto* newest = board->history->Item(c.bound - 1)->GetComponent<ui::ClipPlayer>();
            EXPECT_EQ(newest->ClipName(), "LSPingPongAni");
        }
        // A small door adds nothing, drops nothing and rewrites both counts.
        board->LblSoVanChan->SetText("?");
        board->LblSoVanLe->SetText("?");
        board->AddHistoryEntry(Cua::BonTrang);
        EXPECT_EQ(board->history->Size(), c.bound);
        EXPECT_EQ(board->LblSoVanChan->Text(), "40");
        EXPECT_EQ(board->LblSoVanLe->Text(), "0");
        // A strip one short of the bound grows to it.
        board->SetLichSu(std::vector<int32_t>(c.bound - 1, 5));
        board->AddHistoryEntry(Cua::Le);
        EXPECT_EQ(board->history->Size(), c.bound);
        EXPECT_EQ(board->LblSoVanLe->Text(), std::to_string(c.bound));
    }
    // A round naming Chan twice adds two items.
    Joined(kPlain);
    Open({.winners = {4, 4}, .ids = {kMe}, .golds = {5}, .wins = {0}});
    Run(4.6);
    // The strip holds three items after joining and gains two; the Chan count goes from 2 to 4.
    EXPECT_EQ(board->history->Size(), 5u);
    EXPECT_EQ(board->DemChan, 4);
}

TEST_F(XocDiaRoundTest, AnEarlyEndResetsTheTableAndClearsOneBankerMark) {
    struct Case {
        Variant v;
        // The id the message carries; it also becomes the board's banker. -1 clears the mark on
        // the player's own seat 0, another id the mark on that player's seat.
        int32_t uid;
        std::vector<bool> marksAfter;  // seats 0, 1, 8
    };
    for (const Case& c :
         {Case{kPlain, -1, {false, true, true}}, Case{kKen, -1, {false, true, true}},
          Case{kPlain, kOther, {true, false, true}}, Case{kKen, kThird, {true, true, false}}}) {
        SCOPED_TRACE(std::string(c.v.resource) + " " + std::to_string(c.uid));
        JoinedWithSideSeats(c.v);
        Chips(Cua::Chan, 2);
        board->setDemNguoc(20);
        // Three marks at once, which a real round would not have, show exactly which one the
        // message removes.
        for (size_t s : {0u, 1u, 8u}) Seat(s).SetOwner(true);
        // Starts the panel in the state opposite to the expected one, so the opacity checked below
        // must come from the message.
        board->DimSmallDoors(c.uid != -1);
        Dispatch(47, {{1, c.uid}});
        EXPECT_EQ(screen.banners.back(), Localization::Get("ngchoithoatresetban"));
        EXPECT_TRUE(Playing("ResetBat"));
        EXPECT_TRUE(Shown(Cua::Chan).empty());
        EXPECT_EQ(board->IdCai, c.uid);
        EXPECT_FLOAT_EQ(Clock(), -1);  // stopped
        EXPECT_EQ(
            (std::vector<bool>{Shown(Seat(0).iconOwner), Shown(Seat(1).iconOwner), Shown(Seat(8).iconOwner)}),
            c.marksAfter);
        if (c.v.game == EnumGameId::GKenXocDia) {
            EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), c.uid == -1 ? 0.5f : 1.f);
        }
    }
    // Nobody seated under the id: no mark changes.
    JoinedWithSideSeats(kPlain);
    core::InfoMain::trangThaiNguoiChoi = State::DungXem;
    Seat(1).SetOwner(true);
    Dispatch(47, {{1, kStranger}});
    EXPECT_TRUE(Shown(Seat(1).iconOwner));
}

}  // namespace
