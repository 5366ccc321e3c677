// A round of the three-card table through the real dispatch, on the manual clock: the deal and its timing,
// the squeeze, the touches and the turn-all button (the turn request goes out once a round), the turned
// cards of every player, the result routines of both games, the summary board and the reset after them.
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "core/format/ToolFormat.h"
#include "games/threecard/ThreeCardFixture.h"
#include "platform/ui/Localization.h"

namespace {

using namespace threecard_test;
using ui::Localization;

constexpr int32_t kBanker = 7, kChi = 8;
const std::vector<int32_t> kMyCards{4, 17, 50};

class ThreeCardRoundTest : public ThreeCardFixture {
  protected:
    // Me (client seat 0), the banker 7 (client seat 4) and Chi (server and client seat 2) at a table of bet
    // 500 of `game`, a round started with Chi staking 900 and me 500.
    void SeatRound(EnumGameId game = EnumGameId::GBaCay, bool watcher = false) {
        core::SaveData::GameIDCurrent = game;
        Board().GameId = game;
        Join(Answer({{kMe, "Me", 0}, {kBanker, "Binh", 4, State::NgoiCho, 50000}, {kChi, "Chi", 2}}, kBanker,
                    9, game));
        if (watcher)
            Start({kBanker, kChi}, kBanker, {0, 900}, {50000, 4100});
        else
            Start({kMe, kBanker, kChi}, kBanker, {500, 0, 900}, {99500, 50000, 4100});
    }
    void Respond(int32_t code, Params p) { net::ReciveFromServer::parse(Response(code, 0, std::move(p))); }
    void Deal(const std::vector<int32_t>& ids, int32_t points = 6) {
        Respond(26, {{14, ids}, {5, int32_t{10}}, {3, kMyCards}, {18, points}});
    }
    // The deal of the whole table, played out.
    void DealAll() {
        Deal({kMe, kChi});
        Run(1.0, 0.01);
    }
    // Own cards and others' small backs on show: what the deal has handed out so far.
    size_t CardsShown() {
        size_t n = 0;
        for (auto* card : TSeat(0).ListCardItems) n += Shown(&card->node());
        for (auto* small : {TSeat(2).Bainho1, TSeat(2).Bainho2, TSeat(2).Bainho3}) n += Shown(small);
        return n;
    }
    size_t CardsFlying() {
        size_t n = 0;
        for (const auto& child : Board().ListCardChia->Children()) n += !child->PendingDestroy();
        return n;
    }
    void TouchOwnCard(size_t i) { Click(&TSeat(0).ListCardItems.at(i)->node()); }
    std::string Face(size_t client, size_t i) {
        const auto* card = TSeat(client).ListCardItems.at(i);
        return card->Background ? card->Background->SpriteName() : "";
    }
    static std::string FaceOf(int32_t card, int32_t index, EnumGameId game = EnumGameId::GBaCay) {
        return core::Class_LaBai(game, card, index).SpriteName();
    }
    std::string WinMoney(size_t client) {
        auto* label = TSeat(client).lblWinMoney;
        return Shown(label) ? label->Text() : "";
    }
    static std::string Money(int64_t amount) {
        return core::ToolFormat::SetTextFontBitmap(
            (amount > 0 ? "+" : "-") + core::ToolFormat::Format_MoneyKMB(amount > 0 ? amount : -amount),
            amount > 0 ? ThreeCardPlayer::kYellow : ThreeCardPlayer::kBlack);
    }

    // The result event: Chi loses to the banker, the player beats him (won 1,000, gold 100,400 once paid and
    // 100,500 at the end).
    Params Result(bool pays, EnumGameId game = EnumGameId::GBaCay) {
        nlohmann::json hands = {{"LaBaiNguoiChoi", {{4, 17, 50}, {1, 2, 3}, {20, 21, 22}}}};
        Params p{{11, kBanker},
                 {12, std::vector<int32_t>{kChi}},
                 {13, std::vector<int32_t>{kMe}},
                 {14, std::vector<int32_t>{kMe, kBanker, kChi}},
                 {19, hands.dump()},
                 {20, std::vector<int32_t>{6, 9, 2}},
                 {21, std::vector<int64_t>{100500, 50400, 3200}},
                 {22, std::vector<int64_t>{100400}},
                 {23, std::vector<int64_t>{1000}},
                 {25, int64_t{1000}},
                 {26, int64_t{900}},
                 {33, pays}};
        if (game == EnumGameId::GBaCay) {
            p.Set(16, int32_t{-1});
            p.Set(17, int64_t{0});
            p.Set(30, std::vector<int32_t>{1, 1, 1});
            p.Set(31, std::vector<int64_t>{0, 0, 0});
            p.Set(32, linklib::Bytes{8, 8, 1});
        } else {
            p.Set(27, std::vector<int32_t>{});
            p.Set(28, std::vector<int64_t>{});
        }
        return p;
    }
};

TEST_F(ThreeCardRoundTest, TheDealHandsOutSixCardsInTimeAndThenTheTurnControls) {
    SeatRound();
    Deal({kMe, kChi});
    // Own card views have their faces but stay hidden until the deal reaches them.
    ASSERT_EQ(TSeat(0).ListCards.size(), 3u);
    EXPECT_EQ(TSeat(0).ListCardItems[1]->BackgroundSpriteName, FaceOf(17, 1));
    EXPECT_EQ(Board().lblDiemNCChinh->Text(), ThreeCardPlayer::StringDiem(6));
    EXPECT_FALSE(Shown(Board().lblDiemNCChinh));
    EXPECT_FALSE(Shown(Board().goDatCuoc));
    EXPECT_FALSE(Shown(Board().btnGopGa));

    std::vector<double> shownAt;
    size_t maxFlying = 0, shown = 0;
    bool buttonsBeforeSixth = false;
    const double frame = 0.005;
    for (double t = frame; t < 1.2; t += frame) {
        Step(frame);
        maxFlying = std::max(maxFlying, CardsFlying());
        if (CardsShown() != shown) {
            shown = CardsShown();
            shownAt.push_back(t);
            if (shown == 6) {
                EXPECT_TRUE(Shown(Board().btnNanBai));
                EXPECT_TRUE(Shown(Board().btnLatBai));
                EXPECT_EQ(Board().lblThongBao->Text(), Localization::Get("demnguoclatbai"));
                EXPECT_TRUE(Shown(Board().lblThongBao));
            }
        }
        if (shown < 6 && (Shown(Board().btnNanBai) || Shown(Board().btnLatBai))) buttonsBeforeSixth = true;
    }
    // Each card flies 0.07 s and is shown; the next leaves 0.07 s later, one at a time.
    ASSERT_EQ(shownAt.size(), 6u);
    for (size_t k = 0; k < shownAt.size(); ++k)
        EXPECT_NEAR(shownAt[k], 0.07 + 0.14 * static_cast<double>(k), 0.012) << "card " << k + 1;
    EXPECT_EQ(maxFlying, 1u);
    EXPECT_EQ(CardsFlying(), 0u);
    EXPECT_FALSE(buttonsBeforeSixth);
    EXPECT_EQ(Board().nanbaidrag->indexbailai, 0);
    EXPECT_FALSE(Shown(TSeat(0).labai));  // the own small backs went with the first card

    // A result arriving in the middle of a deal stops it: no more cards, no turn controls.
    Dispatch(49, {{1, int32_t{5}}});
    Start({kMe, kBanker, kChi}, kBanker, {500, 0, 900}, {99500, 50000, 4100});
    Deal({kMe, kChi});
    Run(0.2, 0.01);
    const size_t dealt = CardsShown();
    Dispatch(29, Result(true));
    Run(1.0, 0.01);
    EXPECT_FALSE(Board().IsRunning(Board().hieuungchiabai));
    EXPECT_FALSE(Shown(Board().btnNanBai));
    EXPECT_FALSE(Shown(Board().btnLatBai));
    EXPECT_LT(dealt, 6u);
    EXPECT_FALSE(Shown(TSeat(2).Bainho3));
    EXPECT_FALSE(Shown(Board().lblThongBao));
    EXPECT_EQ(CardsFlying(), 0u);

    // A watcher gets no own cards and no controls; the players' backs still show.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatRound(EnumGameId::GBaCay, true);
    Respond(26, {{14, std::vector<int32_t>{kBanker, kChi}}, {5, int32_t{10}}});
    Run(1.0, 0.01);
    EXPECT_TRUE(TSeat(0).ListCards.empty());
    for (auto* card : TSeat(0).ListCardItems) EXPECT_FALSE(Shown(&card->node()));
    EXPECT_FALSE(Shown(Board().btnNanBai));
    EXPECT_FALSE(Shown(Board().btnLatBai));
    EXPECT_TRUE(Shown(TSeat(2).Bainho3));
    EXPECT_TRUE(Shown(TSeat(4).Bainho3));
}

TEST_F(ThreeCardRoundTest, TheTurnRequestGoesOutOnceARoundWhicheverWayComesFirst) {
    SeatRound();
    DealAll();

    // Squeezing open one card after the other: the cover moves on, the third turns the cards.
    Click(Board().btnNanBai);
    EXPECT_FALSE(Shown(Board().btnNanBai));
    EXPECT_TRUE(Shown(Board().goLatBai));
    EXPECT_EQ(Board().sprBaiNan->SpriteName(), FaceOf(4, 0));
    for (auto* card : TSeat(0).ListCardItems) EXPECT_FALSE(Shown(&card->node()));
    Board().SetNanBai(0);
    EXPECT_TRUE(Shown(&TSeat(0).ListCardItems[0]->node()));
    EXPECT_EQ(Board().nanbaidrag->indexbailai, 1);
    EXPECT_EQ(Board().sprBaiNan->SpriteName(), FaceOf(17, 1));
    Board().SetNanBai(1);
    EXPECT_EQ(Board().nanbaidrag->indexbailai, 2);
    EXPECT_EQ(Holds(118), 0u);
    Board().nanbaidrag->node().localPosition = {40, 300, 0};
    Board().SetNanBai(2);
    EXPECT_FALSE(Shown(Board().goLatBai));
    EXPECT_EQ(Board().nanbaidrag->node().localPosition, threecard::ThreeCardDragDrop::kRest);
    ASSERT_EQ(Sent(118).size(), 1u);
    EXPECT_EQ(Sent(118)[0].parameters.Size(), 1u);  // {0:118}, nothing else
    // The touches, the button and another squeeze after it send nothing more.
    for (size_t i = 0; i < 3; ++i) TouchOwnCard(i);
    Click(Board().btnLatBai);
    Click(Board().btnNanBai);
    Run(1.0);
    EXPECT_EQ(Holds(118), 1u);

    // Next round: a squeeze begun with all three cards open turns them at once.
    Dispatch(49, {{1, int32_t{5}}});
    Start({kMe, kBanker, kChi}, kBanker, {500, 0, 900}, {99500, 50000, 4100});
    DealAll();
    for (auto* card : TSeat(0).ListCardItems) card->OpenCard(0, 0);
    Board().ClickNanBai();
    EXPECT_FALSE(Shown(Board().goLatBai));
    EXPECT_EQ(Sent(118, 2).size(), 2u);

    // Next round: three touches of one card turn the cards 0.3 s after the third; a fourth adds nothing.
    Start({kMe, kBanker, kChi}, kBanker, {500, 0, 900}, {99500, 50000, 4100});
    DealAll();
    TouchOwnCard(0);
    TouchOwnCard(0);
    EXPECT_FALSE(Shown(Board().lblDiemNCChinh));
    TouchOwnCard(0);
    EXPECT_TRUE(Shown(Board().lblDiemNCChinh));
    EXPECT_TRUE(TSeat(0).CardOpen(0));
    EXPECT_FALSE(TSeat(0).CardOpen(1));
    Run(0.28);
    EXPECT_EQ(Holds(118), 2u);
    TouchOwnCard(0);
    Run(0.05);
    EXPECT_EQ(Sent(118, 3).size(), 3u);
    Run(1.0);
    EXPECT_EQ(Holds(118), 3u);

    // Next round: three touches on three cards open them all, which turns them at once; the touch
    // count's call 0.3 s later and the button are dropped.
    Start({kMe, kBanker, kChi}, kBanker, {500, 0, 900}, {99500, 50000, 4100});
    DealAll();
    for (size_t i = 0; i < 3; ++i) TouchOwnCard(i);
    EXPECT_EQ(Sent(118, 4).size(), 4u);
    Click(Board().btnLatBai);
    Run(1.0);
    EXPECT_EQ(Holds(118), 4u);
}

TEST_F(ThreeCardRoundTest, TheTurnEventOpensTheOwnCardsOrShowsAnotherPlayersHand) {
    SeatRound();
    DealAll();
    Click(Board().btnNanBai);
    Dispatch(118, {{6, kMe}, {7, kMyCards}, {20, int32_t{6}}});
    for (auto* part : {Board().btnLatBai, Board().btnNanBai, Board().goLatBai}) EXPECT_FALSE(Shown(part));
    EXPECT_EQ(TSeat(0).lblDiem->Text(), ThreeCardPlayer::StringDiem(6));
    // The i-th card turns its face up 0.2 s after i x 0.1 s.
    const std::string back = "Back";
    Run(0.25, 0.01);
    EXPECT_EQ(Face(0, 0), FaceOf(4, 0));
    EXPECT_EQ(Face(0, 1), back);
    Run(0.1, 0.01);
    EXPECT_EQ(Face(0, 1), FaceOf(17, 1));
    EXPECT_EQ(Face(0, 2), back);
    Run(0.1, 0.01);
    EXPECT_EQ(Face(0, 2), FaceOf(50, 2));
    // Turned by the server, the cards ask for nothing more: not by touches, nor by the button.
    for (int touch = 0; touch < 3; ++touch) TouchOwnCard(0);
    Board().ClickLatBai();
    Run(0.5);
    EXPECT_EQ(Holds(118), 0u);

    // Another player: the backs go, the three faces and the points show.
    Dispatch(118, {{6, kChi}, {7, std::vector<int32_t>{20, 21, 22}}, {20, int32_t{11}}});
    EXPECT_FALSE(Shown(TSeat(2).Bainho1));
    EXPECT_FALSE(Shown(TSeat(2).labai));
    Run(0.5, 0.01);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Face(2, i), FaceOf(20 + static_cast<int32_t>(i), static_cast<int32_t>(i)));
    EXPECT_EQ(TSeat(2).lblDiem->Text(), ThreeCardPlayer::StringDiem(11));
    EXPECT_TRUE(Shown(TSeat(2).lblDiem));

    // The game without the side pot shows the own hand kind and no points of the others.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatRound(EnumGameId::GBaiCao);
    Deal({kMe, kChi}, 11);
    Run(1.0, 0.01);
    Dispatch(118, {{6, kMe}});
    EXPECT_EQ(TSeat(0).lblDiem->Text(), ThreeCardPlayer::ParseKieuBaiCao(11));
    Dispatch(118, {{6, kChi}, {7, std::vector<int32_t>{20, 21, 22}}});
    EXPECT_FALSE(Shown(TSeat(2).lblDiem));
}

TEST_F(ThreeCardRoundTest, TheGameWithoutSidePotSettlesStepByStep) {
    struct Case {
        const char* name;
        bool pays;
        bool bankerSeated;
    };
    for (const Case& c : {Case{"the banker pays", true, true}, Case{"the banker wins", false, true},
                          Case{"no banker's seat", true, false}}) {
        SCOPED_TRACE(c.name);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        SeatRound(EnumGameId::GBaiCao);
        DealAll();
        if (!c.bankerSeated) Dispatch(28, {{1, kBanker}});
        const size_t chiChips = Board().listChipsNC[2].size();
        ASSERT_GE(chiChips, 3u);
        Dispatch(29, Result(c.pays, EnumGameId::GBaiCao));
        // The cards turn up with the hand kinds at once.
        EXPECT_EQ(TSeat(2).lblDiem->Text(), ThreeCardPlayer::StringDiem(2));
        EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);

        Run(0.95);
        EXPECT_FALSE(Board().showwin);
        Run(0.1);  // 1 s: the losers' chips go to the banker
        EXPECT_TRUE(Board().showwin);
        if (c.bankerSeated) {
            EXPECT_TRUE(Board().listChipsNC[2].empty());
            EXPECT_FALSE(Shown(TSeat(2).BetPanel));
            EXPECT_EQ(TSeat(2).trangThaiNguoiChoi, State::NgoiCho);
        } else {
            EXPECT_EQ(Board().listChipsNC[2].size(), chiChips);  // nobody to take them
            EXPECT_TRUE(Shown(TSeat(2).BetPanel));
        }
        const size_t chipsBefore = ChipsOnTable();
        Run(2.0);  // 3 s: the banker's amount
        if (c.bankerSeated) {
            EXPECT_EQ(WinMoney(4), Money(c.pays ? 1000 : 900));
        }
        if (!c.pays) {
            EXPECT_EQ(TSeat(0).Gold, 99500);
            Run(1.0);  // 4 s: the end
            EXPECT_EQ(TSeat(0).Gold, 100500);
            EXPECT_EQ(TSeat(2).Gold, 3200);
            EXPECT_EQ(ChipsOnTable(), 0u);
            continue;
        }
        if (!c.bankerSeated) {
            EXPECT_LE(ChipsOnTable(), chipsBefore);  // no chip from a missing banker
        }
        Run(1.0);  // 4 s: the winners' winnings
        EXPECT_EQ(WinMoney(0), Money(1000));
        EXPECT_EQ(TSeat(0).Gold, 99500);
        Run(1.0);  // 5 s: the winners' gold
        EXPECT_EQ(TSeat(0).Gold, 100400);
        EXPECT_EQ(TSeat(2).Gold, 4100);
        Run(1.0);  // 6 s: everybody's gold, last
        EXPECT_EQ(TSeat(0).Gold, 100500);
        EXPECT_EQ(TSeat(2).Gold, 3200);
        EXPECT_EQ(ChipsOnTable(), 0u);
        EXPECT_FALSE(Board().IsRunning(Board().hieuungtinhkq));
    }
}

TEST_F(ThreeCardRoundTest, TheSidePotGoesToItsWinnerAndTheBankerPaysLast) {
    // A win equal to the table's bet: six chips fly to the winner and the side-pot object goes.
    SeatRound();
    DealAll();
    const size_t before = ChipsOnTable();
    Params p = Result(true);
    p.Set(16, kChi);
    p.Set(17, int64_t{500});
    Dispatch(29, p);
    Step();
    EXPECT_EQ(ChipsOnTable(), before + 6);
    EXPECT_FALSE(Shown(Board().aniGopGa));
    Run(1.25);  // the sixth lands after 1.2 s
    EXPECT_EQ(ChipsOnTable(), before);

    // Any other amount: the side-pot object goes to the winner and plays "AnGa"; the banker pays, the
    // winners' gold comes at step 6 and everybody's only at step 7.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatRound();
    DealAll();
    p.Set(17, int64_t{1500});
    Dispatch(29, p);
    EXPECT_TRUE(Shown(Board().aniGopGa));
    Run(0.55);
    EXPECT_EQ(Board().aniGopGa->node().localPosition,
              TSeat(2).node().localPosition - (engine::Vec3{0, 50, 0}));
    EXPECT_EQ(Board().aniGopGa->AnimationName(), "AnGa");
    EXPECT_TRUE(Shown(Board().aniGopGa));
    Run(2.0);  // the stakes grown by de: the winner has taken the pot, his seat is in sight again
    EXPECT_FALSE(Shown(Board().aniGopGa));
    Run(1.5 + 1.0 + 1.0 - 0.1);  // just before step 6 (5.5 s from the side pot's 0.5 s)
    EXPECT_EQ(WinMoney(0), Money(1000));
    EXPECT_EQ(TSeat(0).Gold, 99500);
    Run(0.1);
    EXPECT_EQ(TSeat(0).Gold, 100400);
    EXPECT_EQ(TSeat(2).Gold, 4100);
    Run(0.85);
    EXPECT_EQ(TSeat(2).Gold, 4100);
    Run(0.1);
    EXPECT_EQ(TSeat(0).Gold, 100500);
    EXPECT_EQ(TSeat(2).Gold, 3200);
    EXPECT_TRUE(Board().showwin);

    // The result stays 5 s after it ends, then the table is reset.
    Run(4.8);
    EXPECT_TRUE(Shown(TSeat(2).lblDiem));
    Run(0.3);
    EXPECT_FALSE(Board().showwin);
    EXPECT_FALSE(Shown(TSeat(2).lblDiem));
}

TEST_F(ThreeCardRoundTest, StakesGrownByDeAndTheLosersPayTheBanker) {
    SeatRound();
    DealAll();
    Params p = Result(false);
    p.Set(31, std::vector<int64_t>{0, 0, -1800});
    Dispatch(29, p);
    EXPECT_EQ(TSeat(2).GetBetRound(), 2700);  // no side pot: step 2 at once
    EXPECT_EQ(TSeat(2).BetPanel->betValue, 2700);
    Run(1.95);
    EXPECT_FALSE(Board().listChipsNC[2].empty());
    Run(0.1);  // 2 s: the loser's chips to the banker, his loss shown
    EXPECT_TRUE(Board().listChipsNC[2].empty());
    EXPECT_EQ(WinMoney(2), Money(-2700));
    Run(1.5);  // 3.5 s: the banker wins
    EXPECT_EQ(WinMoney(4), Money(900));
    EXPECT_EQ(TSeat(0).Gold, 99500);
    Run(1.0);  // 4.5 s: the end, steps 5 and 6 skipped
    EXPECT_EQ(TSeat(0).Gold, 100500);

    // A growth past the 64-bit range stops at the largest stake instead of wrapping to a negative one.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatRound();
    DealAll();
    p.Set(31, std::vector<int64_t>{0, 0, std::numeric_limits<int64_t>::min()});
    Dispatch(29, p);
    EXPECT_EQ(TSeat(2).GetBetRound(), std::numeric_limits<int64_t>::max());
}

TEST_F(ThreeCardRoundTest, TheSummaryFillsItsRowsInTime) {
    SeatRound();
    Respond(46, {{1, false}, {2, int64_t{0}}, {3, int64_t{0}}, {4, int64_t{0}}, {5, int64_t{0}}});
    EXPECT_TRUE(Shown(Board().goTongKet));
    auto rowShown = [&](size_t r) { return Shown(Board().lblTD[r]) && Shown(Board().lbltienTK[r]); };
    for (size_t r = 0; r < 4; ++r) EXPECT_FALSE(rowShown(r));
    Run(0.45);
    EXPECT_FALSE(rowShown(0));
    Run(0.1);
    EXPECT_TRUE(rowShown(0));
    EXPECT_TRUE(rowShown(1));
    EXPECT_FALSE(rowShown(2));
    Run(2.4);  // 2.95 s
    EXPECT_FALSE(rowShown(2));
    Run(0.1);
    EXPECT_TRUE(rowShown(2));
    EXPECT_FALSE(rowShown(3));
    Run(0.9);  // 3.95 s
    EXPECT_FALSE(rowShown(3));
    Run(0.1);
    const char* titles[] = {"ga", "cuocthuong", "de", "tong"};
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_TRUE(rowShown(r));
        EXPECT_EQ(Board().lblTD[r]->Text(), Localization::Get(titles[r]));
        EXPECT_EQ(Board().lbltienTK[r]->Text(), " [FFFFFFFF]0[-]");
    }

    // The next countdown stops a summary still filling, and a result routine still running.
    Respond(46, {{1, false}, {2, int64_t{-500}}, {3, int64_t{500}}, {4, int64_t{0}}, {5, int64_t{0}}});
    DealAll();
    Dispatch(29, Result(true));
    Dispatch(49, {{1, int32_t{5}}});
    EXPECT_FALSE(Board().IsRunning(Board().hieuunghienbangtongket));
    EXPECT_FALSE(Board().IsRunning(Board().hieuungtinhkq));
    Run(8.0);
    EXPECT_FALSE(Shown(Board().goTongKet));
    EXPECT_EQ(TSeat(0).Gold, 99500);  // the stopped result set no gold
}

TEST_F(ThreeCardRoundTest, MessagesItCannotUseChangeNothingAndShortArraysAreSkipped) {
    SeatRound();
    // A deal without its seconds, a turn without a player, a result or summary missing a key.
    Respond(26, {{14, std::vector<int32_t>{kMe, kChi}}, {3, kMyCards}});
    Respond(26, {{14, std::vector<int32_t>{kMe, kChi}}, {5, int32_t{10}}});  // the own cards missing
    EXPECT_TRUE(TSeat(0).ListCards.empty());
    Run(1.0);
    EXPECT_FALSE(Shown(Board().btnLatBai));
    DealAll();
    Dispatch(118, {{7, kMyCards}});
    EXPECT_TRUE(Shown(Board().btnLatBai));
    Dispatch(118, {{6, kChi}, {7, std::string("x")}});
    EXPECT_TRUE(Shown(TSeat(2).Bainho1));
    for (uint8_t key : {uint8_t{21}, uint8_t{19}, uint8_t{32}}) {
        SCOPED_TRACE(static_cast<int>(key));
        Params p = Result(true);
        p.Erase(key);
        Dispatch(29, p);
        EXPECT_TRUE(Shown(Board().btnLatBai));
        EXPECT_FALSE(Board().IsRunning(Board().hieuungtinhkq));
    }
    Params bad = Result(true);
    bad.Set(19, std::string("{not a hand"));
    Dispatch(29, bad);
    EXPECT_FALSE(Board().IsRunning(Board().hieuungtinhkq));
    Respond(46, {{2, int64_t{0}}, {3, int64_t{0}}, {4, int64_t{0}}});
    EXPECT_FALSE(Shown(Board().goTongKet));

    // Short parallel arrays and ids without a seat: the entries that are there are used, no more.
    Params shortArrays = Result(true);
    shortArrays.Set(12, std::vector<int32_t>{kChi, 99});
    shortArrays.Set(13, std::vector<int32_t>{kMe, 98});
    shortArrays.Set(14, std::vector<int32_t>{kMe, kBanker, kChi, 97});
    shortArrays.Set(19, nlohmann::json({{"LaBaiNguoiChoi", {{4, 17, 50}}}}).dump());
    shortArrays.Set(20, std::vector<int32_t>{6});
    shortArrays.Set(21, std::vector<int64_t>{100500});
    shortArrays.Set(22, std::vector<int64_t>{});
    shortArrays.Set(23, std::vector<int64_t>{});
    shortArrays.Set(30, std::vector<int32_t>{});
    shortArrays.Set(31, std::vector<int64_t>{-100});
    shortArrays.Set(32, linklib::Bytes{});
    Dispatch(29, shortArrays);
    EXPECT_TRUE(Board().IsRunning(Board().hieuungtinhkq));
    Run(8.0);
    EXPECT_EQ(TSeat(0).Gold, 100500);
    EXPECT_EQ(TSeat(2).Gold, 4100);  // no entry of its own: left as it was
    EXPECT_EQ(TSeat(0).GetBetRound(), 600);
    EXPECT_EQ(TSeat(2).GetBetRound(), 900);

    // The same in the game without the side pot, its hand kinds and draws short too.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatRound(EnumGameId::GBaiCao);
    DealAll();
    Params shortBaiCao = Result(true, EnumGameId::GBaiCao);
    shortBaiCao.Set(20, std::vector<int32_t>{11});
    shortBaiCao.Set(21, std::vector<int64_t>{100500});
    shortBaiCao.Set(27, std::vector<int32_t>{kChi, 96});
    shortBaiCao.Set(28, std::vector<int64_t>{});
    Dispatch(29, shortBaiCao);
    EXPECT_EQ(TSeat(0).lblDiem->Text(), ThreeCardPlayer::ParseKieuBaiCao(11));
    Run(8.0);
    EXPECT_EQ(TSeat(0).Gold, 100500);
    EXPECT_EQ(TSeat(2).Gold, 4100);
}

}  // namespace
