// The Baccarat round through the real dispatch, on the manual clock: the start and the betting window,
// the deal of both hands and of the third cards, the result's chip flights, money effects and settlement,
// the road's new entry, and the countdown that clears the table.
#include "BaccaratFixture.h"

#include "core/app/SoundController.h"
#include "core/shell/RecordingAudio.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "table/effects/EffectParts.h"
#include "table/effects/TweenMoney.h"

namespace {

using namespace baccarat_test;

constexpr int32_t kThird = 8;  // a second seated player

// Adds recorded sound, a third seated player and builders for the deal and result events to the
// table fixture. The tests send events, advance the manual clock with Run and then read the
// board's nodes.
class BaccaratRoundTest : public BaccaratTableTest {
  protected:
    shell_test::ScopedAudio audio;

    void SetUp() override {
        BaccaratTableTest::SetUp();
        core::SoundController::SetEnableFlag(true);
    }
    // The flag is set through the class and not through an object of this fixture, so it is
    // switched off again before the next test.
    void TearDown() override {
        core::SoundController::SetEnableFlag(false);
        BaccaratTableTest::TearDown();
    }
    // Builds a whole new table through Joined, so a test can call it in a loop to begin again with
    // the join's road and no bets. The own player sits at 0, kOther at 1 and kThird at 2.
    void Seated() {
        Joined(JoinOf(9, {{kMe, "Me", 0, State::NgoiCho, 2000},
                          {kOther, "B", 1, State::NgoiCho, 5000},
                          {kThird, "C", 2, State::NgoiCho, 3000}}));
    }
    // Event 26 carries the Banker's cards and points ahead of the Player's (keys 1 and 5 against 2
    // and 6), although the cards are laid starting with the Player.
    void Deal(std::vector<int32_t> banker, std::vector<int32_t> player, int32_t diemBanker,
              int32_t diemPlayer) {
        Dispatch(26, {{1, std::move(banker)}, {2, std::move(player)}, {5, diemBanker}, {6, diemPlayer}});
    }
    // Event 29: keys 4, 5 and 6 are parallel lists, so the win and the new gold at an index belong
    // to the id at that index. Keys 7 and 8 are JSON text naming a door and the ids it pays or
    // refunds. Keys 3 and 9 list the winning and the losing doors.
    static Params ResultOf(Bytes won, std::vector<int32_t> ids, std::vector<int64_t> wins,
                           std::vector<int64_t> golds, std::string winners, std::string refunds,
                           Bytes losing) {
        return {{3, std::move(won)},   {4, std::move(ids)},     {5, std::move(wins)},
                {6, std::move(golds)}, {7, std::move(winners)}, {8, std::move(refunds)},
                {9, std::move(losing)}};
    }
    // `count` bets of 500 by `who` on `door`.
    void Bets(int32_t who, CuaBaccarat door, int count) {
        // The total grows with the bets, so three of them report 500, 1000 and 1500. The tests
        // rely on one chip a bet when they index a door's chips.
        for (int i = 0; i < count; ++i) BetEvent(who, door, 500, 500 * (i + 1), 1000);
    }
    table::BasePlayer* SeatOf(int32_t uid) { return board->FindPlayerById(uid); }
    engine::Vec3 SeatPoint(int32_t uid) { return board->flows->PlayerPoint(uid); }
    // Leaves z out, so a chip or card counts as arrived whatever its depth.
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }
    // Gives null when the player has no seat or the seat has no effect node, so a test must assert
    // the result before reading its label.
    table::TweenMoney* Money(int32_t uid) {
        table::BasePlayer* seat = SeatOf(uid);
        return seat && seat->hieuUngTraTien ? seat->hieuUngTraTien->GetComponent<table::TweenMoney>()
                                            : nullptr;
    }
    // Counts over everything recorded so far; a test that repeats a round clears `voices` between
    // passes to start from zero.
    size_t Played(const std::string& clip) {
        const auto clips = audio.audio->Clips();
        return static_cast<size_t>(std::count(clips.begin(), clips.end(), clip));
    }
    // The road's newest entry's child `c`.
    engine::Node* Newest(size_t c) {
        // Child 0 is the result's picture, 1 the mark of the newest entry, 2 and 3 the pair marks.
        // The road must not be empty, as the index is its size minus one.
        return board->road->Item(board->road->Size() - 1)->Children().at(c).get();
    }
};

// Event 18 is sent to a table with chips on Tie and betting closed, so each check after it shows a
// change made by the event.
TEST_F(BaccaratRoundTest, TheRoundStartClearsTheBoardOpensBettingSetsTheGoldAndCountsDown) {
    Seated();
    Bets(kOther, CuaBaccarat::Tie, 3);
    // The cast succeeds only if the registered analytics service is the recording double; the
    // assertion stops the test before a null pointer is used.
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    ASSERT_NE(analytics, nullptr);
    // Drops what the join may have logged, so the single event expected below is the round
    // start's.
    analytics->events.clear();
    // Betting is closed by hand first; otherwise the later check for open controls could pass
    // without the event doing anything.
    board->SetBettingEnabled(false);
    Dispatch(
        18,
        {{1, std::vector<int32_t>{kOther, kThird}}, {2, int32_t{20}}, {3, std::vector<int64_t>{9000, 4000}}});
    EXPECT_EQ(Door(CuaBaccarat::Tie).chips.Shown(), 0);
    for (engine::Node* chip : Door(CuaBaccarat::Tie).chips.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    EXPECT_FALSE(Shown(Parts(CuaBaccarat::Tie).total));
    EXPECT_EQ(ToastText(), Localization::Get("moidatcuoc"));
    EXPECT_TRUE(BettingIs(true));
    EXPECT_EQ(SeatOf(kOther)->Gold, 9000);
    EXPECT_EQ(SeatOf(kThird)->Gold, 4000);
    EXPECT_FLOAT_EQ(Clock(), 20);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "STARTGAME");
    EXPECT_EQ(analytics->events[0].parameters.at("Game"), "GBaccarat");
    // 500 is the table's bet from key 7 of the join, not a stake placed in this test.
    EXPECT_EQ(analytics->events[0].parameters.at("Bet"), "500");

    // The betting window: the clock from key 32; a watcher's controls stay closed.
    core::InfoMain::trangThaiNguoiChoi = State::DungXem;
    Dispatch(48, {{32, int32_t{12}}});
    EXPECT_FLOAT_EQ(Clock(), 12);
    EXPECT_TRUE(BettingIs(false));
    // A start without its gold list is dropped whole: the clock goes on.
    Dispatch(18, {{1, std::vector<int32_t>{kOther}}, {2, int32_t{30}}});
    // 12 is left from the betting window; 30 here would mean the incomplete event had been applied
    // in part.
    EXPECT_FLOAT_EQ(Clock(), 12);
}

TEST_F(BaccaratRoundTest, TheFirstDealLaysFourCardsHalfASecondApartAndTheThirdCardsAtOnce) {
    Seated();
    Deal({51, 20}, {0, 13}, 7, 4);
    EXPECT_TRUE(BettingIs(false));
    // The first card's sound comes with the event itself, before the clock has moved.
    EXPECT_EQ(Played("ChiaBai"), 1u);
    // Player, Banker, Player, Banker: each card starts from the shoe and lands at its place face up.
    struct Card {
        // `slot` is the card's index within its own hand, handed to Class_LaBai for the face;
        // `place` is its index in `_listpos`, which runs in dealing order across both hands.
        table::CardScript* card;
        int32_t value;
        int slot;
        size_t place;
    };
    const Card order[] = {{board->PlayerCard(0), 0, 0, 0},
                          {board->BankerCard(0), 51, 0, 1},
                          {board->PlayerCard(1), 13, 1, 2},
                          {board->BankerCard(1), 20, 1, 3}};
    EXPECT_TRUE(Shown(order[0].card));
    EXPECT_FALSE(Shown(order[1].card));
    EXPECT_EQ(order[0].card->node().localPosition, board->_posbaiphai);
    // The cards start at 0, 0.5, 1.0 and 1.5 s, so by 2.1 s the last one has had time to land.
    Run(2.1);
    EXPECT_EQ(Played("ChiaBai"), 4u);
    for (const Card& c : order) {
        SCOPED_TRACE(c.value);
        EXPECT_TRUE(Shown(c.card));
        EXPECT_TRUE(Near(c.card->node().localPosition, board->_listpos[c.place]));
        EXPECT_NEAR(c.card->node().localRotation, 0, 0.01);
        EXPECT_EQ(c.card->currentScale, engine::Vec3::One());
        EXPECT_EQ(c.card->Background->SpriteName(), core::Class_LaBai(kGame, c.value, c.slot).SpriteName());
    }
    EXPECT_TRUE(Shown(board->LblDiemPlayer) && Shown(board->LblDiemBanker));
    EXPECT_EQ(board->LblDiemPlayer->Text(), "4");
    EXPECT_EQ(board->LblDiemBanker->Text(), "7");

    // One Player card, no Banker card: only the Player's third card, turned 90 degrees, new points.
    Deal({}, {5}, 9, 6);
    // An empty list means that side draws no third card, so the Banker's must stay hidden.
    EXPECT_FALSE(Shown(board->BankerCard(2)));
    Run(0.6);
    EXPECT_TRUE(Shown(board->PlayerCard(2)));
    EXPECT_TRUE(Near(board->PlayerCard(2)->node().localPosition, board->_listpos[4]));
    EXPECT_NEAR(board->PlayerCard(2)->node().localRotation, 90, 0.01);
    EXPECT_EQ(board->LblDiemPlayer->Text(), "6");
    // The event says 9 for the Banker, but the label keeps 7: a third-card deal changes the points
    // of the side that drew and leaves the other's alone.
    EXPECT_EQ(board->LblDiemBanker->Text(), "7");
    EXPECT_EQ(Played("ChiaBai"), 4u);  // the third cards come without sound
    // No Player card, one Banker card: only the Banker's, turned -90 degrees.
    board->PlayerCard(2)->node().localPosition = {};
    Deal({9}, {}, 8, 2);
    Run(0.6);
    EXPECT_TRUE(Near(board->BankerCard(2)->node().localPosition, board->_listpos[5]));
    EXPECT_NEAR(board->BankerCard(2)->node().localRotation, -90, 0.01);
    EXPECT_EQ(board->PlayerCard(2)->node().localPosition, (engine::Vec3{}));
    EXPECT_EQ(board->LblDiemBanker->Text(), "8");
    // Still 6 from the draw before, although this event carries 2 for the Player.
    EXPECT_EQ(board->LblDiemPlayer->Text(), "6");
}

TEST_F(BaccaratRoundTest, AResultOrACountdownDuringTheDealStopsIt) {
    for (int code : {29, 49}) {
        SCOPED_TRACE(code);
        Seated();
        Deal({51, 20}, {0, 13}, 7, 4);
        // At 0.6 s the cards due at 0 and 0.5 s are out and the third, due at 1.0 s, is not.
        Run(0.6);  // two cards out
        if (code == 29)
            Dispatch(29, ResultOf({0}, {}, {}, {}, "[]", "[]", {1}));
        else
            Dispatch(49, {{1, int32_t{5}}});
        // Long enough to pass 1.0 and 1.5 s, when the two remaining cards would have come had the
        // deal gone on.
        Run(2);
        EXPECT_FALSE(Shown(board->PlayerCard(1)));
        EXPECT_FALSE(Shown(board->BankerCard(1)));
        EXPECT_EQ(Played("ChiaBai"), 2u);
        audio.audio->voices.clear();
    }
}

// Follows one result through its stages by running the clock between checks: the house takes the
// losing chips, pays the winning door, then everything is handed out. The Run times add up, so
// changing one moves all the checks after it.
TEST_F(BaccaratRoundTest, ATieWinPaysTieFromItsOwnListAndHandsBankerAndPlayerStakesBack) {
    Seated();
    Bets(kOther, CuaBaccarat::Tie, 2);
    Bets(kThird, CuaBaccarat::Banker, 2);
    Bets(kThird, CuaBaccarat::Player, 1);
    Bets(kStranger, CuaBaccarat::BankerPair, 1);
    Run(0.5);
    // The chip lists are copied before the result, so the same nodes can still be checked after
    // the routine has worked on the doors.
    const auto tie = Door(CuaBaccarat::Tie).chips.Chips();
    const auto bankers = Door(CuaBaccarat::Banker).chips.Chips();
    const auto players = Door(CuaBaccarat::Player).chips.Chips();
    // The refund text spells its keys once in lower case and once in mixed case; both records must
    // be read, as the chips of Banker and Player are both expected back at kThird.
    Dispatch(29,
             ResultOf({2}, {kOther, kThird}, {2000, 0}, {11000, 3000}, R"([{"CuaKq":2,"DsIdThangCua":[7]}])",
                      R"([{"cuakq":0,"dsidthangcua":[8]},{"CuaKq":1,"DsIdThangCua":[8]}])", {3, 4}));
    EXPECT_TRUE(Shown(Parts(CuaBaccarat::Tie).highlight) && Shown(Parts(CuaBaccarat::Tie).win));
    EXPECT_FALSE(Shown(Parts(CuaBaccarat::Banker).win));
    Run(1.6);  // the house took the pair's chip
    EXPECT_FALSE(Door(CuaBaccarat::BankerPair).chips.At(0)->ActiveSelf());
    // The losing chip ends at the house's point and is hidden there.
    EXPECT_TRUE(Near(Door(CuaBaccarat::BankerPair).chips.At(0)->localPosition, {0, 256, 0}));
    EXPECT_EQ(Played("allin"), 1u);
    Run(1);  // the house paid Tie from its own list, with the faces of Tie's chips
    ASSERT_EQ(board->ListChipThuaTie.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(board->ListChipThuaTie[i]->ActiveSelf());
        EXPECT_EQ(Face(board->ListChipThuaTie[i]), Face(tie[i]));
    }
    // The losing pair gets no payment chips, unlike Tie, whose two chips are matched by two from
    // its own list.
    EXPECT_TRUE(board->ListChipThuaBankerPair.empty());
    EXPECT_EQ(board->LblSoVanTie->Text(), "1");  // the road of the join until the hand-out
    Run(0.95);  // the hand-out: Tie's and its payment to 7, Banker's and Player's back to 8
    for (engine::Node* chip : {tie[0], tie[1], board->ListChipThuaTie[0], board->ListChipThuaTie[1]}) {
        EXPECT_FALSE(chip->ActiveSelf());
        EXPECT_TRUE(Near(chip->localPosition, SeatPoint(kOther)));
    }
    for (engine::Node* chip : {bankers[0], bankers[1], players[0]}) {
        EXPECT_FALSE(chip->ActiveSelf());
        EXPECT_TRUE(Near(chip->localPosition, SeatPoint(kThird)));
    }
    // 7 won 2,000: yellow on its seat with the win light; 8 won nothing: no effect.
    ASSERT_NE(Money(kOther), nullptr);
    EXPECT_TRUE(Shown(SeatOf(kOther)->hieuUngTraTien));
    EXPECT_EQ(Money(kOther)->lblValue->Text(), table::WinText(2000, table::MoneyColor::Yellow));
    EXPECT_EQ(Money(kOther)->lblValue->GetColor(), table::BackGroundBoard::kYellow);
    EXPECT_TRUE(Shown(SeatOf(kOther)->winLight));
    EXPECT_FALSE(Shown(SeatOf(kThird)->hieuUngTraTien));
    EXPECT_FALSE(Shown(SeatOf(kThird)->winLight));
    EXPECT_EQ(SeatOf(kOther)->Gold, 11000);
    EXPECT_EQ(SeatOf(kThird)->Gold, 3000);
    // The join's road held one Tie; this round's is added by the time of the hand-out, together
    // with the gold.
    EXPECT_EQ(board->LblSoVanTie->Text(), "2");
    Run(1.1);  // cards put away, the table cleared
    EXPECT_FALSE(Shown(Parts(CuaBaccarat::Tie).win));
    EXPECT_FALSE(board->_hieuungtinhkq.Running());
}

TEST_F(BaccaratRoundTest, OwnWinningsAboveZeroPlayTheWinSoundAndOtherwiseTheLossSound) {
    const struct {
        int64_t win;
        const char* sound;
    } cases[] = {{500, "Thang"}, {0, "Thua"}, {-500, "Thua"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        Seated();
        // Cleared after the table is made, so sounds from the join or an earlier pass do not
        // count.
        audio.audio->voices.clear();
        Dispatch(29, ResultOf({0}, {kMe}, {c.win}, {7777}, "[]", "[]", {1}));
        Run(3.1);
        EXPECT_EQ(Played(c.sound), 1u);
        EXPECT_EQ(Played(c.win > 0 ? "Thua" : "Thang"), 0u);
        // The gold comes from the result's own list, not from adding the win: 7777 replaces the
        // 10000 set by Joined for all three amounts.
        EXPECT_EQ(core::InfoMain::SoTien, 7777);
        // The own seat: a money effect for any amount but 0, the win light only for a win.
        EXPECT_EQ(Shown(SeatOf(kMe)->hieuUngTraTien), c.win != 0);
        EXPECT_EQ(Shown(SeatOf(kMe)->winLight), c.win > 0);
        Run(1.1);
    }
}

// The second pass has one winner record and no losing door, which skips the sharing of chips but
// not the refund or the gold.
TEST_F(BaccaratRoundTest, AWinningDoorsChipsAreSharedInDisjointRunsOnlyWhenEveryWinnerRecordHasALosingDoor) {
    // The third winner, 99, has no seat, so that share goes to the common point
    // `_possonguoichoicungban`.
    const std::string winners = R"([{"CuaKq":0,"DsIdThangCua":[7,8,99]}])";
    for (const bool enoughLosers : {true, false}) {
        SCOPED_TRACE(enoughLosers);
        Seated();
        Bets(kOther, CuaBaccarat::Banker, 10);
        Bets(kThird, CuaBaccarat::Tie, 1);
        Run(0.5);
        const auto chips = Door(CuaBaccarat::Banker).chips.Chips();
        Dispatch(29, ResultOf({0}, {kOther, kThird}, {100, 200}, {9100, 9200}, winners,
                              R"([{"CuaKq":2,"DsIdThangCua":[8]}])", enoughLosers ? Bytes{1} : Bytes{}));
        Run(3.6);
        // Banker is paid with Player's pool, topped up to Banker's ten.
        const auto& pay = Door(CuaBaccarat::Player).chips.Chips();
        ASSERT_EQ(pay.size(), 10u);
        const engine::Vec3 targets[] = {SeatPoint(kOther), SeatPoint(kThird), board->_possonguoichoicungban};
        for (size_t i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            // Ten chips among three winners go in runs of 4, 4 and 2: 10 / 3 rounded up is 4, and
            // the last winner gets what is left. Indexes 0 to 3 go to kOther, 4 to 7 to kThird, 8
            // and 9 to the point for players without a seat.
            const engine::Vec3 to = targets[i < 4 ? 0 : i < 8 ? 1 : 2];
            // Comparing with the flag checks both passes: without a losing door no chip may be at
            // its winner's point.
            EXPECT_EQ(Near(chips[i]->localPosition, to), enoughLosers);
            EXPECT_EQ(Near(pay[i]->localPosition, to), enoughLosers);
        }
        // The refund, the money effects and the gold happen either way.
        EXPECT_TRUE(Near(Door(CuaBaccarat::Tie).chips.At(0)->localPosition, SeatPoint(kThird)));
        EXPECT_TRUE(Shown(SeatOf(kThird)->hieuUngTraTien));
        EXPECT_EQ(SeatOf(kOther)->Gold, 9100);
        Run(1.1);
    }
}

TEST_F(BaccaratRoundTest, TheRoadTakesTheMainResultWithItsPairMarksAndCounts) {
    Seated();  // the road of the join: Banker, Player, Tie
    const struct {
        std::vector<CuaBaccarat> won;
        const char* picture;
        const char* mark2;  // null: hidden
        const char* mark3;
        const char* counts;  // Banker, Player, Tie
    } cases[] = {
        {{CuaBaccarat::Tie}, "icon_xu1", nullptr, nullptr, "112"},
        {{CuaBaccarat::Player, CuaBaccarat::PlayerPair}, "iconlsplayer", "iconlsplayer", nullptr, "122"},
        {{CuaBaccarat::Banker, CuaBaccarat::BankerPair, CuaBaccarat::PlayerPair},
         "icon_xu2",
         "icon_xu2",
         "iconlsplayer",
         "222"},
    };
    // The cases build on one another, as the board is not made anew between them. From 1, 1, 1 at
    // the join the counts go to 112, 122 and 222, so their order matters.
    for (const auto& c : cases) {
        board->AddRoadEntry(c.won);
        EXPECT_EQ(Face(Newest(0)), c.picture);
        // A lone pair takes the first mark, whichever side it is; with both pairs the Banker's
        // comes first and the Player's moves to the second.
        EXPECT_EQ(Newest(2)->ActiveSelf(), c.mark2 != nullptr);
        EXPECT_EQ(Newest(3)->ActiveSelf(), c.mark3 != nullptr);
        if (c.mark2) {
            EXPECT_EQ(Face(Newest(2)), c.mark2);
        }
        if (c.mark3) {
            EXPECT_EQ(Face(Newest(3)), c.mark3);
        }
        EXPECT_EQ(board->LblSoVanBanker->Text() + board->LblSoVanPlayer->Text() + board->LblSoVanTie->Text(),
                  c.counts);
        // The newest mark must move on with each entry, so all the older entries have to lose it.
        for (size_t i = 0; i < board->road->Size(); ++i)
            EXPECT_EQ(board->road->Item(i)->Children()[1]->ActiveSelf(), i + 1 == board->road->Size());
    }
    EXPECT_EQ(board->road->Size(), 6u);
    // No door, more than three, or no main result: the road stays as it was.
    const std::vector<std::vector<CuaBaccarat>> ignored{
        {},
        {CuaBaccarat::Tie, CuaBaccarat::BankerPair, CuaBaccarat::PlayerPair, CuaBaccarat::Tie},
        {static_cast<CuaBaccarat>(7)},
        {CuaBaccarat::PlayerPair}};
    // The second list is refused for its length although it holds Tie, and the last because a pair
    // alone says nothing about the main result.
    for (const auto& won : ignored) board->AddRoadEntry(won);
    EXPECT_EQ(board->road->Size(), 6u);
    EXPECT_EQ(board->LblSoVanTie->Text(), "2");
}

TEST_F(BaccaratRoundTest, AFullRoadDropsItsOldestOnlyForARoundWithAMainResult) {
    Params join = JoinOf();
    // 48 entries of 0 (Banker) fill the road; being all alike, they let the count show how many
    // old entries remain.
    join.Set(23, Bytes(48, 0));
    Joined(join);
    ASSERT_EQ(board->road->Size(), 48u);
    engine::Node* oldest = board->road->Item(0);
    // Door 7 is no main result. An entry dropped before that was found out would leave 47, so the
    // size, the oldest node and the count are all checked.
    board->AddRoadEntry(std::vector<CuaBaccarat>{static_cast<CuaBaccarat>(7)});
    EXPECT_EQ(board->road->Size(), 48u);
    EXPECT_EQ(board->road->Item(0), oldest);
    EXPECT_EQ(board->road->Count(0), 48);
    EXPECT_EQ(board->LblSoVanBanker->Text(), "48");
    // The 49th real round removes the oldest.
    board->AddRoadEntry(std::vector<CuaBaccarat>{CuaBaccarat::Player});
    EXPECT_EQ(board->road->Size(), 48u);
    // One Banker entry has gone to make room for the Player's, so 48 becomes 47 while the size
    // stays at 48.
    EXPECT_EQ(board->road->Count(0), 47);
    EXPECT_EQ(Face(Newest(0)), "iconlsplayer");
    EXPECT_TRUE(Newest(1)->ActiveSelf());
}

// The settlement must happen exactly once however the routine ends: after unreadable winner or
// refund text, or when event 49 cuts it short.
TEST_F(BaccaratRoundTest, ABadResultTextOrACountdownMidRoutineStillSetsTheGoldAndAddsTheRoadEntry) {
    const std::string good = R"([{"CuaKq":1,"DsIdThangCua":[7]}])";
    const struct {
        const char* name;
        std::string winners, refunds;
        double before49;  // seconds run before event 49 (0: none)
    } cases[] = {
        {"winners text x", "x", "[]", 0},
        {"refund text not a list", good, "{\"CuaKq\":0}", 0},
        {"countdown after 1.5 s", good, "[]", 1.5},
        {"countdown at once", good, "[]", 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seated();
        Bets(kOther, CuaBaccarat::Player, 2);
        const size_t entries = board->road->Size();
        Dispatch(29, ResultOf({1}, {kOther, kMe}, {1000, -500}, {6000, 1500}, c.winners, c.refunds, {0}));
        // Event 49 has to stop the routine and settle at once, so the checks after this branch run
        // with no more time given. The other cases get 4.2 s to reach the settlement by
        // themselves.
        if (c.before49 > 0) {
            Run(c.before49);
            Dispatch(49, {{1, int32_t{5}}});
            EXPECT_FALSE(board->_hieuungtinhkq.Running());
            EXPECT_FALSE(Shown(board->PlayerCard(0)));
        } else {
            Run(4.2);
        }
        EXPECT_EQ(SeatOf(kOther)->Gold, 6000);
        EXPECT_EQ(core::InfoMain::SoTien, 1500);
        EXPECT_EQ(board->road->Size(), entries + 1);
        // One Player entry from the join and one from this round.
        EXPECT_EQ(board->LblSoVanPlayer->Text(), "2");
        // Runs past the routine's full length again; a settlement left pending after the early one
        // would add a second road entry here.
        Run(4.2);  // nothing more is applied afterwards
        EXPECT_EQ(board->road->Size(), entries + 1);
    }
}

}  // namespace
