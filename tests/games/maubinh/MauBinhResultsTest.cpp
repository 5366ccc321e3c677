// The Mau Binh results through the real dispatch on the manual clock: the row-by-row comparison for a
// player and for a watcher, the end of a round (scoop, three-row scoops, the final results, the gold),
// the early win, and what a second message or a broken text does to the routines.
#include <string>

#include "core/format/ToolFormat.h"
#include "games/maubinh/MauBinhTableFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/effects/EffectParts.h"
#include "table/effects/EffectResultTable.h"

namespace {

using namespace maubinh_table_test;
using maubinh::MauBinhSeatTexts;

// Drives the base table's results with up to three opponents' worth of seats. The helpers read an
// unshown count or line as empty, so a check for "" means that the player does not see it.
class MauBinhResultsTest : public MauBinhTableFixture {
  protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        MauBinhTableFixture::SetUp();
        board->SeedVoices(5);
    }
    // Me on server seat 0, Bao (7) on 1 and Chi (8) on 2, all in the round; `me` false: a watcher.
    void JoinThree(bool me = true) {
        // For a watcher the own entry is taken off the list again, so the join answer does not
        // name the receiver at all.
        std::vector<Listed> players{{7, "Bao", 1, State::DangChoi}, {8, "Chi", 2, State::DangChoi}};
        players.push_back({kMe, "Me", 0, me ? State::DangChoi : State::DungXem});
        if (!me) players.pop_back();
        Join(JoinAnswerOf(players));
    }
    bool Lit(int32_t uid, int row) {
        // A row counts as lit when the background of its first card is white; that card stands for
        // the whole row.
        return SeatOf(uid).Row(row)[0]->Background->GetColor() == MauBinhPlayer::kWhite;
    }
    std::string Kind(int32_t uid) { return Text(SeatOf(uid).lblDiem); }
    // The count beside the opened row, or "" when only the kind shows.
    std::string Count(int32_t uid) {
        // The count label keeps its text when its plate is hidden, so the plate decides whether
        // there is a count.
        return Shown(SeatOf(uid).slchi) ? Text(SeatOf(uid).lblslChi) : std::string();
    }
    static std::string Points(int32_t n) { return MauBinhSeatTexts::RowCountText(n); }
    static std::string KindName(int32_t kind) { return MauBinhPlayer::StringHandType(kind); }
    std::string Line(size_t row) const {
        return Shown(board->lblkqchi[row]) ? board->lblTDchi[row]->Text() + board->lblkqchi[row]->Text() : "";
    }
    // The title is 3 minus the row index, because the back row is compared first: row index 2
    // carries title 1. Points of 0 take the positive text.
    static std::string LineOf(int32_t title, int32_t points) {
        return MauBinhSeatTexts::CountText("sochi", title) + ": " +
               MauBinhSeatTexts::CountText(points < 0 ? "KQChiAm" : "KQChiDuong", points);
    }
    table::EffectResultTable& Central() { return *board->QLHieuUngBan; }
    bool MoneyShown(int32_t uid) { return Shown(SeatOf(uid).hieuUngTraTien); }
    size_t Voices(const std::string& prefix) const {
        size_t n = 0;
        // The recorded clips pile up over a test, so checks inside a loop have to compare with an
        // earlier count.
        for (const auto& clip : audio.audio->Clips())
            n += clip.size() == prefix.size() + 1 && clip.starts_with(prefix);
        return n;
    }
};

TEST_F(MauBinhResultsTest, ThreePlayersAreComparedRowByRowWithTheReceiverFirst) {
    JoinThree();
    // The last list holds the receiver's line for each row index. The 5 for index 2 is the sum of
    // the counts against the two opponents, 3 against Bao and 2 against Chi.
    DispatchResponse(29, Results({kMe, 7, 8}, ThreeRows(), {-2, 1, 5}));
    ASSERT_TRUE(board->IsRunning(board->hieuungtinhkq));
    EXPECT_FALSE(Shown(board->lblDangTinhKQ));
    // Row index 2 first, titled 1: the receiver's row and the first opponent's open.
    EXPECT_TRUE(Shown(board->goChi));
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochiinhoa", 1));
    EXPECT_TRUE(Lit(kMe, 2));
    EXPECT_TRUE(Lit(7, 2));
    EXPECT_FALSE(Lit(8, 2));
    EXPECT_FALSE(Lit(kMe, 1));
    Run(0.3, kFrame);
    EXPECT_EQ(Count(7), "");
    Run(0.2, kFrame);  // 0.5: kinds and counts, the opponent's negated
    EXPECT_EQ(Kind(7), KindName(2));
    // A record's counts are seen from the receiver, so an opponent's seat shows the opposite sign
    // while the receiver's own seat shows the count as it is.
    EXPECT_EQ(Count(7), Points(-3));
    EXPECT_EQ(Kind(kMe), KindName(4));
    EXPECT_EQ(Count(kMe), Points(3));
    Run(3.3, kFrame);  // 3.8
    EXPECT_EQ(Count(7), Points(-3));
    Run(0.2, kFrame);  // 4.0: kinds only; the second opponent opens, the first goes dark
    EXPECT_EQ(Count(7), "");
    EXPECT_EQ(Kind(7), KindName(2));
    EXPECT_FALSE(Lit(7, 2));
    EXPECT_TRUE(Lit(8, 2));
    // An opponent takes 3.9 s, and the kinds and counts come up within the first half second of
    // it.
    Run(0.4, kFrame);  // 4.4
    EXPECT_EQ(Count(8), Points(-2));
    EXPECT_EQ(Count(kMe), Points(2));
    EXPECT_EQ(Line(2), "");
    Run(3.5, kFrame);  // 7.9: the row's line, then row index 1 titled 2
    EXPECT_EQ(Line(2), LineOf(1, 5));
    EXPECT_TRUE(Shown(board->goTinhKQ));
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochiinhoa", 2));
    EXPECT_TRUE(Lit(kMe, 1));
    EXPECT_FALSE(Lit(kMe, 2));
    // Two opponents make a row last 7.8 s, so the three lines are due at 7.8, 15.6 and 23.4 s, and
    // the checks stand 0.1 s later.
    Run(7.8, kFrame);  // 15.7
    EXPECT_EQ(Line(1), LineOf(2, 1));
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochiinhoa", 3));
    Run(7.8, kFrame);  // 23.5
    EXPECT_EQ(Line(0), LineOf(3, -2));
    EXPECT_FALSE(board->IsRunning(board->hieuungtinhkq));
}

TEST_F(MauBinhResultsTest, AWatcherSeesEveryRowAtOnceAndAReceiverAloneGetsItsLinesAtOnce) {
    JoinThree(false);
    Join(JoinAnswerOf(
        {{7, "Bao", 1, State::DangChoi}, {8, "Chi", 2, State::DangChoi}, {9, "Dan", 3, State::DangChoi}}));
    // The records go by the place in the uid list and not by uid: Bao, now listed first, shows the
    // kind 4 that the receiver showed when it came first.
    DispatchResponse(29, Results({7, 8, 9}, ThreeRows(), {}));
    EXPECT_TRUE(Shown(board->lblDangTinhKQ)) << "the receiver takes no part";
    for (int32_t uid : {7, 8, 9}) EXPECT_TRUE(Lit(uid, 2)) << uid;
    Run(0.3, kFrame);
    EXPECT_EQ(Kind(8), "");
    Run(0.2, kFrame);  // 0.5: kinds only, for every seat
    EXPECT_EQ(Kind(7), KindName(4));
    EXPECT_EQ(Kind(8), KindName(2));
    EXPECT_EQ(Kind(9), KindName(1));
    // Counts are measured against the receiver, so they stay hidden when it takes no part.
    EXPECT_EQ(Count(7), "");
    Run(6.8, kFrame);  // 7.3
    EXPECT_TRUE(Lit(7, 2));
    Run(0.2, kFrame);  // 7.5: the next row
    EXPECT_TRUE(Lit(7, 1));
    EXPECT_FALSE(Lit(7, 2));
    // Three watched seats give a row about 7.4 s, so 27.5 s is well beyond the third row and the
    // routine must have ended by itself.
    Run(20, kFrame);
    for (size_t row = 0; row < 3; ++row) EXPECT_EQ(Line(row), "") << row;
    EXPECT_FALSE(board->IsRunning(board->hieuungtinhkq));

    // The receiver compared alone: all three lines, without a wait.
    Join(JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}}));
    // Without an opponent there is nothing to wait for, so the lines are there before a single
    // frame has run.
    DispatchResponse(29, Results({kMe}, {Row(0, {1}, {0}), Row(1, {2}, {0}), Row(2, {4}, {0})}, {1, 0, -1}));
    EXPECT_EQ(Line(0), LineOf(3, 1));
    EXPECT_EQ(Line(1), LineOf(2, 0));
    EXPECT_EQ(Line(2), LineOf(1, -1));
    EXPECT_FALSE(board->IsRunning(board->hieuungtinhkq));
}

TEST_F(MauBinhResultsTest, AnEndDuringTheComparisonStopsItAndASecondResultsReplacesTheFirst) {
    JoinThree();
    DispatchResponse(29, Results({kMe, 7, 8}, ThreeRows(), {-2, 1, 5}));
    Run(1, kFrame);
    // A second comparison (now without the receiver) replaces the first: its line never comes.
    DispatchResponse(29, Results({7, 8}, ThreeRows(), {}));
    Run(5, kFrame);  // the first's line was due at 3.9 s; the second compares row index 1
    EXPECT_EQ(Line(2), "");
    // Two watched seats take less than 5 s for a row, where three took about 7.4 s, so the second
    // row is already open here.
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochiinhoa", 2));
    DispatchResponse(46, End({kMe, 7, 8}, {100, -50, -50}, -1, 1, {}));
    EXPECT_FALSE(board->IsRunning(board->hieuungtinhkq));
    EXPECT_FALSE(Shown(board->goChi));
    Run(30, kFrame);
    // The box is hidden but its label keeps the last text, which makes it a witness: a routine
    // still running would have changed it to title 3.
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochiinhoa", 2))
        << "no row opened after the end";
}

TEST_F(MauBinhResultsTest, AReceiversScoopShowsTheCentralScoopThenTheResultsAndTheBalances) {
    JoinThree();
    // The arguments after the uids and their gains are the scooper, the factor shown as x2 and the
    // uids scooped on all three rows.
    DispatchResponse(46, End({kMe, 7, 8}, {800, -400, -400}, kMe, 2, {}));
    EXPECT_TRUE(Shown(board->QLHieuUngBan));
    EXPECT_EQ(Text(Central().LblThang.Get()), table::UpperText(ui::Localization::Get("SapLang")));
    EXPECT_EQ(Text(Central().lblSoTienThang.Get()), table::WinText(800, table::MoneyColor::Yellow));
    EXPECT_EQ(Text(board->lblHeSoSapLangThang),
              core::ToolFormat::SetTextFontBitmap("x2", MauBinhPlayer::kYellow));
    EXPECT_EQ(Played("nhanqua"), 1u);
    for (int32_t uid : {7, 8})
        EXPECT_EQ(Text(SeatOf(uid).lblHeSoSapLangThua),
                  core::ToolFormat::SetTextFontBitmap("x2", MauBinhPlayer::kBlack));
    // The scoop keeps the stage for 1.5 s, then the results come, and the balances 2 s later at
    // 3.5 s.
    Run(1.4, kFrame);
    EXPECT_FALSE(MoneyShown(7));
    EXPECT_EQ(Voices("Thang"), 0u);
    Run(0.2, kFrame);  // 1.6: the results; with a scoop the own gain shows on the seat
    EXPECT_TRUE(MoneyShown(7));
    // The central effect is taken by the scoop, so the own gain moves to the seat. Without a scoop
    // it is shown in the centre and not on the seat.
    EXPECT_TRUE(MoneyShown(kMe));
    EXPECT_EQ(Voices("Thang"), 1u);
    // The receiver's own balance changes with the results, 2 s before those of the seats. The
    // fixture's end gives 2000 plus the place in the list, hence 2000, 2001 and 2002.
    EXPECT_EQ(core::InfoMain::SoTien, 2000);
    EXPECT_EQ(SeatOf(7).Gold, 1000) << "the balances come last";
    Run(1.8, kFrame);  // 3.4
    EXPECT_FALSE(board->showwin);
    Run(0.2, kFrame);  // 3.6
    EXPECT_TRUE(board->showwin);
    EXPECT_EQ(SeatOf(7).Gold, 2001);
    EXPECT_EQ(SeatOf(8).Gold, 2002);
}

TEST_F(MauBinhResultsTest, AReceiverScoopedByAnotherSeesTheLostScoopAndHearsItsVoice) {
    JoinThree();
    auto& sound = board->node().CreateChild("Sound").AddComponent<core::SoundController>();
    // Each clip carries its index in its name, so Voice12 below shows that index 12 was asked for.
    for (int i = 0; i < 13; ++i) sound.Nhac.push_back("Voice" + std::to_string(i));
    Step();
    // The controller is reached through its static instance, which is in place only after the
    // step.
    ASSERT_EQ(core::SoundController::instance, &sound);
    DispatchResponse(46, End({kMe, 7, 8}, {-600, 1200, -600}, 7, 3, {}));
    EXPECT_TRUE(Shown(board->QLHieuUngBan));
    EXPECT_EQ(Text(Central().lblSoTienThua.Get()), table::LossText(-600, table::MoneyColor::Black));
    EXPECT_EQ(Text(board->lblHeSoSapLangThua),
              core::ToolFormat::SetTextFontBitmap("x3", MauBinhPlayer::kBlack));
    EXPECT_EQ(Played("Voice12"), 1u);
    EXPECT_EQ(Played("nhanqua"), 0u);
    // Every other seat gets the factor in its own colour, yellow for the scooper and black for the
    // scooped.
    EXPECT_EQ(Text(SeatOf(7).lblHeSoSapLangThang),
              core::ToolFormat::SetTextFontBitmap("x3", MauBinhPlayer::kYellow));
    EXPECT_EQ(Text(SeatOf(8).lblHeSoSapLangThua),
              core::ToolFormat::SetTextFontBitmap("x3", MauBinhPlayer::kBlack));
    EXPECT_EQ(Text(SeatOf(kMe).lblHeSoSapLangThua), "") << "the own seat's loss is the central effect's";
    // The instance is static and would outlast this test's node, so it is cleared for the tests
    // that follow.
    core::SoundController::instance = nullptr;
}

TEST_F(MauBinhResultsTest, ThreeRowScoopsAreShotOnlyForASeatedReceiver) {
    JoinThree();
    engine::Node& mark = board->QLHieuUngBan->node().CreateChild("VetDan");
    // The mark is moved onto the seat being shot, so its position tells whose turn it is.
    board->QLHieuUngBan->VetDan = &mark;
    DispatchResponse(46, End({kMe, 7, 8}, {300, -100, -200}, -1, 1, {7, 8}));
    EXPECT_EQ(mark.WorldPosition(), SeatOf(7).node().WorldPosition());
    EXPECT_FALSE(MoneyShown(7));
    // A shot takes 2 s: Bao at 0, Chi at 2 s, the final results at 4 s and the round shown at 6 s.
    Run(1.9, kFrame);
    EXPECT_EQ(mark.WorldPosition(), SeatOf(7).node().WorldPosition());
    Run(0.2, kFrame);  // 2.1
    EXPECT_EQ(mark.WorldPosition(), SeatOf(8).node().WorldPosition());
    Run(1.8, kFrame);  // 3.9
    EXPECT_FALSE(MoneyShown(7));
    Run(0.2, kFrame);  // 4.1: the final results
    EXPECT_TRUE(MoneyShown(7));
    Run(1.8, kFrame);  // 5.9
    EXPECT_FALSE(board->showwin);
    Run(0.2, kFrame);
    EXPECT_TRUE(board->showwin);

    // A watcher: no shot, the results at once, on show 2 s later.
    Dispatch(49, Params{{1, int32_t{0}}});  // the table cleared for the next round
    JoinThree(false);
    // The mark is parked where no shot has put it, so finding it there again proves that nothing
    // was shot for the watcher.
    mark.SetWorldPosition({1, 2, 0});
    DispatchResponse(46, End({7, 8}, {100, -100}, -1, 1, {8}));
    EXPECT_EQ(mark.WorldPosition(), (engine::Vec3{1, 2, 0}));
    EXPECT_TRUE(MoneyShown(7));
    Run(1.9, kFrame);
    EXPECT_FALSE(board->showwin);
    Run(0.2, kFrame);
    EXPECT_TRUE(board->showwin);
}

TEST_F(MauBinhResultsTest, TheReceiversGainShowsOnceAndItsGoldFollowsTheRoundSeatedOrNot) {
    struct Case {
        const char* what;
        int64_t gain;
        bool central;
        const char* voice;
    };
    for (const Case& c : {Case{"a win", 300, true, "Thang"}, Case{"a loss", -300, true, "Thua"},
                          Case{"nothing", 0, false, "Thua"}}) {
        SCOPED_TRACE(c.what);
        JoinThree();
        // The effect is hidden and an old factor written before each case. A gain of 0 must leave
        // both as they are, while a win or a loss shows the effect and empties the factor.
        board->QLHieuUngBan->node().SetActive(false);
        board->lblHeSoSapLangThua->SetText("x3");  // an earlier scoop's factor
        const size_t voices = Voices(c.voice);
        DispatchResponse(46, End({kMe, 7, 8}, {c.gain, -c.gain, 0}, -1, 1, {}));
        // A gain of 0 still plays a voice, the losing one, although no amount is shown.
        EXPECT_EQ(Voices(c.voice), voices + 1);
        EXPECT_EQ(Shown(board->QLHieuUngBan), c.central);
        EXPECT_EQ(board->lblHeSoSapLangThua->Text().empty(), c.central) << "the central amount has no factor";
        EXPECT_FALSE(MoneyShown(kMe)) << "the seat shows no second amount";
        EXPECT_EQ(core::InfoMain::SoTien, 2000);
        // Longer than the 2 s wait after the results, so the round is over before the next pass
        // joins again.
        Run(3, kFrame);
    }
    // A receiver listed but no longer seated still gets its gold.
    JoinThree(false);
    core::InfoMain::SoTien = 0;
    DispatchResponse(46, End({7, kMe, 8}, {0, 50, 0}, -1, 1, {}));
    // The receiver is second in the list, so its balance is 2000 + 1. The reset to 0 rules out a
    // value left by the loop above.
    EXPECT_EQ(core::InfoMain::SoTien, 2001);
}

TEST_F(MauBinhResultsTest, AnEarlyWinShowsHandsAndResultsAtOnceAndEndsTheRoundAfterThreeSeconds) {
    JoinThree();
    DispatchResponse(26, DealOf({kMe, 7, 8}));
    Run(0.5, kFrame);
    // A node put into the card area during the deal. The reference reads null once the node is
    // destroyed, which shows when the area is emptied.
    const engine::Ref<engine::Node> dealt(board->ListCardsArea->CreateChild("dealt"));
    // The message comes 0.5 s into the deal, so the table has to stop dealing and put all thirteen
    // cards on each seat itself.
    Dispatch(47, Params{{1, Ids{kMe, 7, 8}},
                        {2, Hands({front, front, front})},
                        {3, Hands({middle, middle, middle})},
                        {4, Hands({back, back, back})},
                        {5, linklib::Bytes{3, 0, 16}},
                        {6, Ids{-3, -6, 9}},
                        {7, Longs{-300, -600, 900}},
                        {8, Longs{700, 400, 1900}},
                        {9, int32_t{1}},
                        {10, int32_t{-1}}});
    EXPECT_FALSE(board->IsRunning(board->hieuungchiabai));
    for (int32_t uid : {kMe, 7, 8}) EXPECT_EQ(CardsShown(SeatOf(uid)), 13u) << uid;
    // The bytes of key 5 go by the uid list: 0 gives Bao the name of Lung and 16 gives Chi that of
    // SapLang.
    EXPECT_EQ(Text(SeatOf(7).lblKieuBai),
              ui::Localization::Get(
                  MauBinhSeatTexts::ChuyenKieuThangThua(maubinh::KieuThangThuaMauBinh::Lung).key));
    EXPECT_EQ(Text(SeatOf(8).lblKieuBai),
              ui::Localization::Get(
                  MauBinhSeatTexts::ChuyenKieuThangThua(maubinh::KieuThangThuaMauBinh::SapLang).key));
    EXPECT_TRUE(MoneyShown(8));
    EXPECT_FALSE(MoneyShown(kMe)) << "the own loss is the central effect's";
    EXPECT_TRUE(Shown(board->QLHieuUngBan));
    // Balance and voice come with the message itself, since this table has no summary or ace stage
    // before the results.
    EXPECT_EQ(core::InfoMain::SoTien, 700);
    EXPECT_EQ(Voices("Thua"), 1u);
    Run(2.9, kFrame);
    EXPECT_FALSE(board->showwin);
    EXPECT_NE(dealt.Get(), nullptr);
    Run(0.2, kFrame);  // 3.1
    EXPECT_TRUE(board->showwin);
    EXPECT_EQ(dealt.Get(), nullptr) << "the card area is emptied";
    // Only the end of the round, 3 s after the message, sets the receiver back to waiting and
    // hands the seats their balances.
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_EQ(SeatOf(8).Gold, 1900);
}

TEST_F(MauBinhResultsTest, BrokenOrShortRecordsShowWhatTheyHold) {
    JoinThree();
    // Two records only; the second opponent is missing from the kinds and the counts of the first, and a
    // null card stands in the receiver's back row.
    Params p = Results({kMe, 7, 8}, {Row(1, {2, 1}, {0, 2}), "not json"}, {0, 4, 1});
    p.Set(4, std::string("{\"LaBaiNguoiChoi\":[[null,1,2,3,4],[\"x\"]]}"));
    DispatchResponse(29, std::move(p));
    ASSERT_TRUE(board->IsRunning(board->hieuungtinhkq));
    // Record 1 is an empty record of row index 0: its seats show nothing.
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochiinhoa", 3));
    Run(4, kFrame);
    EXPECT_EQ(Kind(7), "");
    // The title follows the row index inside the record and not its place in the list: record 0
    // names row 1 and is titled 2.
    Run(4, kFrame);  // 8.0: the next record, row index 1
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochiinhoa", 2));
    Run(0.5, kFrame);
    EXPECT_EQ(Kind(7), KindName(1));
    // Row index 1 opened at 7.8 s, so Chi's turn began at 11.7 s.
    Run(3.6, kFrame);  // 12.1: the second opponent has no entry
    EXPECT_EQ(Kind(8), "");
    EXPECT_EQ(Count(8), "");
    Run(10, kFrame);
    EXPECT_FALSE(board->IsRunning(board->hieuungtinhkq));
    // A line is written for each record that was read, with the value from the receiver's list at
    // that row index. Row 0 gets its 0 and row 1 its 4, while the 1 given for row 2 has no record
    // and does not appear.
    EXPECT_EQ(Line(0), LineOf(3, 0));
    EXPECT_EQ(Line(1), LineOf(2, 4));
    EXPECT_EQ(Line(2), "");
}

}  // namespace
