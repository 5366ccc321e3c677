// The Boogyi table made from its template on the game screen, driven through the real dispatch on a
// loopback game link that records the requests, with the manual clock: the deal and its timing, the
// arranging countdown, the arrangement answers, joining a round in progress, the end with and without a
// winner, the early win, players leaving and joining, and the routines that a reset must stop.
#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/setup/SetupComponents.h"
#include "core/shell/RecordingAudio.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/boogyi/BoogyiCards.h"
#include "games/boogyi/BoogyiPlayer.h"
#include "games/boogyi/GameBoogyi.h"
#include "games/boogyi/InstallBoogyi.h"
#include "games/boogyi/PanelArrangeBoogyi.h"
#include "platform/engine/Resources.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widgets.h"
#include "table/CardScript.h"
#include "table/TableFixture.h"
#include "table/effects/EffectRandom.h"

namespace {

using namespace table_test;
using namespace boogyi_test;
using boogyi::BoogyiPlayer;
using boogyi::GameBoogyi;
using boogyi::KieuBaiBoogyi;

constexpr int32_t kOther = 101;
constexpr int32_t kThird = 102;

// The board made from the game's template takes the place of the table the base fixture provides,
// so the inherited helpers and the dispatched messages act on the real Boogyi table.
class BoogyiTableTest : public TableFixture {
  protected:
    GameBoogyi* board = nullptr;
    shell_test::ScopedAudio audio;
    // A fixed seed makes the numbers and faces of thrown chips the same on every run.
    table::EffectRandom random{7};

    // Widgets, setup components and the game are registered before the template is instantiated,
    // since its nodes are built from those components. The random source is handed over before any
    // chip can be thrown.
    void SetUp() override {
        TableFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        boogyi::InstallBoogyi();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the seat of the game's own template
        core::SaveData::GameIDCurrent = EnumGameId::GBoogyi;
        core::SoundController::SetEnableFlag(true);
        engine::Node* made = engine::Resources::Instantiate("PanelGameBoogyi", *background->node().Parent());
        ASSERT_NE(made, nullptr);
        board = made->GetComponent<GameBoogyi>();
        ASSERT_NE(board, nullptr);
        board->SetRandom(&random);
        // Both pointers have to be moved to the new board: the fixture works through table, and
        // the screen answers with its own board.
        table = board;
        screen.board = board;
        Step();
    }
    // The sound switch is shared by the whole process, so it is turned off again before the base
    // fixture goes down.
    void TearDown() override {
        core::SoundController::SetEnableFlag(false);
        TableFixture::TearDown();
    }

    // Seven seats: the own player on server seat 0, then the others; key 4 and the pot as given.
    static Params Answer(const std::vector<Listed>& players, uint8_t tableState = 1, int64_t pot = 0) {
        // Table state 1 is used for a table between rounds and 0 for one with a round in progress.
        Params p = JoinAnswer(EnumGameId::GBoogyi, 7, players);
        p.Set(4, tableState);
        p.Set(31, pot);
        return p;
    }
    static std::vector<Listed> Two(State state = State::DangChoi) {
        return {{kMe, "Me", 0, state}, {kOther, "Ann", 1, state}};
    }
    void JoinTwo(State state = State::DangChoi) {
        // The own state is kept globally as well as in the list of players, so it is set to match
        // before the answer is handled.
        core::InfoMain::trangThaiNguoiChoi = state;
        Join(Answer(Two(state)));
        Step();
    }
    void DispatchResponse(int32_t code, Params p) {
        net::ReciveFromServer::parse(Response(code, 0, std::move(p)));
    }
    // Key 1 holds the players dealt to, 2 and 3 the own two groups, 4 the seconds for arranging
    // and 6 the own kind, where 7 means Ngau6. Key 5 set to true leaves the arranging out.
    static Params DealOf(std::vector<int32_t> ids, bool choXepBai = false) {
        return Params{{1, std::move(ids)}, {2, Codes("As 5c 4d")}, {3, Codes("Kh Qs")},
                      {4, int32_t{20}},    {5, choXepBai},         {6, uint8_t{7}}};
    }
    BoogyiPlayer& SeatOf(int32_t uid) { return *board->SeatOf(uid); }
    // Guards against a board without a panel, which counts as closed.
    bool PanelOpen() const { return board->PanelXepBai && board->PanelXepBai->node().ActiveSelf(); }
    bool XepLaiShown() const { return Shown(board->BtnXepLai); }
    static size_t CardsShown(const BoogyiPlayer& seat) {
        size_t n = 0;
        for (auto* card : seat.ListCardItems) n += card->node().ActiveSelf();
        return n;
    }
    static std::string Face(const table::CardScript* card) { return card->Background->SpriteName(); }
    // The clip's name alone is not enough, since a stopped animation may still carry it.
    static bool Arranging(const BoogyiPlayer& seat) {
        return seat.Anim && seat.Anim->IsPlaying() &&
               seat.Anim->AnimationName() == BoogyiPlayer::kArrangingClip;
    }
    // Counts from the start of the test and is not set back between rounds, so tests that play
    // several rounds expect running totals.
    size_t Played(const std::string& clip) const {
        const auto clips = audio.audio->Clips();
        return static_cast<size_t>(std::count(clips.begin(), clips.end(), clip));
    }
    size_t Chips() const { return board->ListChipCuoc->ChildCount(); }
    // Each slot has two labels, and potIndexActive tells which of them holds the current digit.
    // Reading the active one per slot gives a text such as "0000400 ", seven digits and a last
    // slot for the unit.
    std::string PotText() const {
        std::string out;
        for (int s = 0; s < table::PotDigits::kSlots; ++s)
            out += (board->pot.potIndexActive[s] ? board->pot.lblPot2[s] : board->pot.lblPot1[s])->Text();
        return out;
    }
};

TEST_F(BoogyiTableTest, ADealOpensTheOwnPanelAtTheEndAndShowsEachCardAfterItsDelay) {
    JoinTwo();
    DispatchResponse(26, DealOf({kMe, kOther}));
    BoogyiPlayer& mine = SeatOf(kMe);
    BoogyiPlayer& other = SeatOf(kOther);
    // Card by card, player by player, 0.1 s apart: the own first card flies at once, the other's at 0.1 s.
    Run(0.05, 0.01);
    // Cards go out alternately, so the own cards start at 0, 0.2, 0.4 s and so on and the other
    // player's at 0.1, 0.3, 0.5 s. The steps of 0.01 s keep these moments apart.
    EXPECT_EQ(CardsShown(mine), 1u);
    EXPECT_EQ(CardsShown(other), 0u);
    Run(0.10, 0.01);
    EXPECT_EQ(CardsShown(other), 1u);
    EXPECT_EQ(CardsShown(mine), 1u);
    Run(0.15, 0.01);  // 0.3 s: the second round of cards
    EXPECT_EQ(CardsShown(mine), 2u);
    Run(0.08, 0.01);  // 0.38 s
    Run(1.04, 0.01);  // 1.42 s
    // Just before 1.5 s nothing of the arranging may have begun; the check after the next 0.12 s
    // finds the panel, sound, countdown and the other seat's clip all started.
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Played("ChonBai"), 0u);
    EXPECT_FALSE(board->_demxepbai);
    EXPECT_FALSE(Arranging(other));
    Run(0.12, 0.01);  // 1.54 s
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Played("ChonBai"), 1u);
    EXPECT_TRUE(board->_demxepbai);
    // The 20 comes from key 4 of the deal, less the few hundredths that have already run.
    EXPECT_NEAR(board->_timeDh, 20, 0.1);
    EXPECT_TRUE(Arranging(other));
    Run(0.3, 0.01);
    EXPECT_EQ(CardsShown(mine), 5u);
    ASSERT_EQ(CardsShown(other), 5u);
    // The other player's cards are not in the deal, so only backs can be shown for him.
    for (auto* card : other.ListCardItems) EXPECT_EQ(Face(card), "Back");
    EXPECT_EQ(board->PanelXepBai->ClassCardGroup[0].size(), 3u);
    EXPECT_EQ(board->PanelXepBai->ClassCardGroup[1].size(), 2u);
}

TEST_F(BoogyiTableTest, TheOpenPanelIsDrawnOverTheWholeTableAndNothingHidesItsCardsOrConfirm) {
    JoinTwo();
    DispatchResponse(26, DealOf({kMe, kOther}));
    Run(2.0, 0.01);
    ASSERT_TRUE(PanelOpen());
    const engine::Node& panel = board->PanelXepBai->node();
    // Walks up through the parents and counts the root itself as inside.
    const auto inside = [](const engine::Node* n, const engine::Node& root) {
        for (; n; n = n->Parent())
            if (n == &root) return true;
        return false;
    };
    // The index is raised before it is used, so 0 can stand for "not found yet".
    size_t lastOfTable = 0, firstOfPanel = 0, index = 0;
    for (engine::Node* n : ui::NodesInDrawOrder(engine)) {
        ++index;
        // The panel is tested first, so that its nodes are not taken for parts of the table even
        // when it hangs below the board.
        if (inside(n, panel)) {
            if (!firstOfPanel) firstOfPanel = index;
        } else if (inside(n, board->node())) {
            lastOfTable = index;
        }
    }
    // Later in the draw order means on top. The first node of the panel must therefore come after
    // the last one of the table, which puts the whole panel above it.
    EXPECT_GT(firstOfPanel, lastOfTable) << "a part of the table is drawn over the panel";
    std::vector<const engine::Node*> parts{panel.FindDeep("btnXacNhan")};
    for (const char* card : {"group1_0", "group1_1", "group1_2", "group2_0", "group2_1"})
        parts.push_back(panel.FindDeep(card));
    for (const engine::Node* part : parts) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->Name());
        const auto covers = ui::NodesCovering(engine, *part);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(covers.empty()) << covers.front()->Path() << " is drawn over it";
    }
}

TEST_F(BoogyiTableTest, ADealWithoutArrangingShowsTheOwnKindAndNoPanelButtonOrCountdown) {
    JoinTwo();
    DispatchResponse(26, DealOf({kMe, kOther}, true));
    // Two seconds is well past the moment at which a deal with arranging opens its panel.
    Run(2, 0.01);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(XepLaiShown());
    EXPECT_FALSE(board->_demxepbai);
    EXPECT_EQ(Played("ChonBai"), 0u);
    // The deal's kind is 7, one more than the number in Ngau6.
    EXPECT_EQ(SeatOf(kMe).lblDiem->Text(), boogyi::StringKieuBaiBoogyi(KieuBaiBoogyi::Ngau6));
}

// The own hand's kind plates stand whole on the 1280 x 720 screen, not cut by its lower edge.
TEST_F(BoogyiTableTest, TheOwnKindPlatesStandWholeOnTheScreen) {
    JoinTwo();
    BoogyiPlayer& mine = SeatOf(kMe);
    for (const char* plate : {"nendiem", "NenDacBiet", "lblKieuBai", "lblDiem"}) {
        SCOPED_TRACE(plate);
        const engine::Node* n = mine.node().FindDeep(plate);
        ASSERT_NE(n, nullptr);
        const engine::Vec3 at = n->WorldPosition();
        // The origin is the middle of the screen, so the edges are at 360 and 640 to each side.
        // The plate's position is taken as its centre, hence the half sizes.
        EXPECT_GE(at.y - n->size.y / 2, -360);
        EXPECT_LE(at.x + n->size.x / 2, 640);
    }
}

TEST_F(BoogyiTableTest, TheCountdownRoundsToATenthThenCutsAndItsClockRunsOnlyBelowFour) {
    JoinTwo();
    // The clock is visible only with the panel, which is opened by hand here because no deal has
    // been sent.
    board->PanelXepBai->node().SetActive(true);
    board->BatDauDemNguoc(6);
    Step(0.5);
    EXPECT_FALSE(board->AniDongHoXepBai->IsPlaying());
    EXPECT_EQ(board->AniDongHoXepBai->node().GetComponent<ui::Sprite>()->SpriteName(), "clock0");
    // 6 - 0.5 - 2.54 leaves 2.96, which rounds to 3.0 and is cut to 3. The 0.02 s after it leave
    // 2.94, which rounds to 2.9 and is cut to 2. Rounding to whole seconds would show 3 both
    // times.
    Step(2.54);  // 2.96 left
    EXPECT_EQ(board->LblTimeXepBai->Text(), "3");
    EXPECT_TRUE(board->AniDongHoXepBai->IsPlaying());
    Step(0.02);  // 2.94 left
    EXPECT_EQ(board->LblTimeXepBai->Text(), "2");
    const size_t sent = game.WithCode(73).size();
    // 3.5 s is more than the 2.94 s left, so the countdown runs out within it.
    Run(3.5, 0.05);
    EXPECT_FALSE(board->_demxepbai);
    Run(0.5);
    EXPECT_EQ(game.WithCode(73).size(), sent);  // the end of the countdown sends nothing
}

TEST_F(BoogyiTableTest, TheArrangingClockShowsOnlyWithThePanelAndNeverBelowZero) {
    JoinTwo();
    engine::Node& clock = board->AniDongHoXepBai->node();
    EXPECT_FALSE(Shown(&clock)) << "no panel, no clock";
    DispatchResponse(26, DealOf({kMe, kOther}));
    Run(2, 0.05);
    ASSERT_TRUE(PanelOpen());
    EXPECT_TRUE(Shown(&clock));
    // The countdown began about 1.5 s into the deal, so roughly 19.5 s are left and the cut shows
    // 19.
    EXPECT_EQ(board->LblTimeXepBai->Text(), "19");
    // The end closes the panel and ends the countdown at -1.
    Dispatch(46, Params{{1, std::vector<int32_t>{kMe, kOther}},
                        {2, kOther},
                        {3, std::string(R"({"LaBaiNguoiChoi":[[0,1,2],[3,4,5]]})")},
                        {4, std::string(R"({"LaBaiNguoiChoi":[[6,7],[8,9]]})")},
                        {5, linklib::Bytes{1, 9}},
                        {6, std::vector<int32_t>{-2, 2}},
                        {7, std::vector<int64_t>{-200, 180}},
                        {8, int64_t{400}},
                        {9, int64_t{0}},
                        {10, std::vector<int64_t>{800, 1180}}});
    Step();
    ASSERT_FALSE(PanelOpen());
    EXPECT_FALSE(Shown(&clock));
    // The internal time is below zero by now; the label must stop at 0 and not show the -1.
    EXPECT_EQ(board->LblTimeXepBai->Text(), "0");
}

TEST_F(BoogyiTableTest, AFinishedAnswerHidesTheButtonForTheTwoSpecialKindsAndRefillsThePanel) {
    JoinTwo();
    for (uint8_t kind : {uint8_t{11}, uint8_t{12}, uint8_t{5}, uint8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Opened anew for each kind, so that the panel found closed afterwards was closed by the
        // answer.
        board->PanelXepBai->node().SetActive(true);
        DispatchResponse(
            73, Params{{1, kMe}, {2, uint8_t{1}}, {3, Codes("2h 3h 5d")}, {4, Codes("Js Qd")}, {5, kind}});
        // Ngau9 has the value 10, so 11 and 12 are the two kinds after it; 5 and 0 stand for all
        // the others, for which arranging again stays possible.
        EXPECT_EQ(XepLaiShown(), kind != 11 && kind != 12);
        EXPECT_FALSE(PanelOpen());
        // The cards of keys 3 and 4 go both into the panel's groups, ready for opening it again,
        // and onto the own seat.
        ASSERT_EQ(board->PanelXepBai->ClassCardGroup[0].size(), 3u);
        EXPECT_EQ(board->PanelXepBai->ClassCardGroup[1].at(1).Value, Codes("Qd").at(0));
        EXPECT_EQ(CardsShown(SeatOf(kMe)), 5u);
    }
    // Arranging again opens the panel and hides the button; another player's answer touches neither.
    DispatchResponse(73, Params{{1, kMe}, {2, uint8_t{0}}});
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(XepLaiShown());
    DispatchResponse(
        73,
        Params{{1, kOther}, {2, uint8_t{1}}, {3, Codes("2h 3h 5d")}, {4, Codes("Js Qd")}, {5, uint8_t{1}}});
    EXPECT_TRUE(PanelOpen());
}

TEST_F(BoogyiTableTest, ThrownChipsAreOneToNineOfRandomFacesAndBeyondFiftyGoOnLanding) {
    JoinTwo();
    std::vector<size_t> counts;
    // One throw can give any number from 1 to 9, so twenty are made: enough to check the limits,
    // to see different counts and to fill the layer past its limit.
    for (int call = 0; call < 20; ++call) {
        const size_t before = Chips();
        board->ChipTweenToPot({0, -200, 0});
        const size_t thrown = Chips() - before;
        EXPECT_GE(thrown, 1u);
        EXPECT_LE(thrown, 9u);
        counts.push_back(thrown);
    }
    EXPECT_GT(*std::max_element(counts.begin(), counts.end()),
              *std::min_element(counts.begin(), counts.end()));
    for (const auto& chip : board->ListChipCuoc->Children()) {
        const std::string face = chip->GetComponent<ui::Sprite>()->SpriteName();
        // Skips the four letters of "Chip", so "Chip13" gives 13.
        const int n = std::stoi(face.substr(4));
        EXPECT_TRUE(face.rfind("Chip", 0) == 0 && n >= 1 && n <= 13) << face;
    }
    // No time has passed since the throws, so all chips are still flying and the limit has not
    // removed any. Without a surplus here the check after landing would prove nothing.
    ASSERT_GT(Chips(), static_cast<size_t>(GameBoogyi::kChipLayerLimit) + 9);
    Run(2.5, 0.05);
    const size_t landed = Chips();
    EXPECT_GT(landed, 0u);
    EXPECT_LE(landed, static_cast<size_t>(GameBoogyi::kChipLayerLimit) + 1);  // the ones beyond fifty went
    for (const auto& chip : board->ListChipCuoc->Children()) {
        // Landing places are spread around the centre, with the lower edge included and the upper
        // one not.
        EXPECT_GE(chip->localPosition.x, -100);
        EXPECT_LT(chip->localPosition.x, 100);
        EXPECT_GE(chip->localPosition.y, -50);
        EXPECT_LT(chip->localPosition.y, 50);
    }
    // The same seed throws the same chips.
    random.Seed(3);
    // Landed chips stay on the layer, so a throw is measured as the difference between the counts
    // before and after it.
    const size_t a0 = Chips();
    board->ChipTweenToPot({});
    const size_t a = Chips() - a0;
    random.Seed(3);
    const size_t b0 = Chips();
    board->ChipTweenToPot({});
    EXPECT_EQ(Chips() - b0, a);
}

TEST_F(BoogyiTableTest, JoiningWithoutARoundShowsSeatsAndThePotWithChipsFromTheCentre) {
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    Join(Answer(Two(State::NgoiCho), 1, 5));
    Run(1);
    // The pot is filled up with zeros to seven digits, and the last slot is a blank because a
    // small amount has no unit.
    EXPECT_EQ(PotText(), "0000005 ");
    EXPECT_GE(Chips(), 1u);
    EXPECT_LE(Chips(), 9u);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(XepLaiShown());
    EXPECT_EQ(CardsShown(SeatOf(kMe)) + CardsShown(SeatOf(kOther)), 0u);

    // An empty pot throws nothing.
    Join(Answer(Two(State::NgoiCho), 1, 0));
    Run(1);
    EXPECT_EQ(PotText(), "0000000 ");
}

TEST_F(BoogyiTableTest, JoiningARoundInProgressRestoresTheHandsByTheTimeLeft) {
    const std::string three = R"({"LaBaiNguoiChoi":[[0,1,2],[3,4,5]]})";
    const std::string two = R"({"LaBaiNguoiChoi":[[6,7],[8,9]]})";
    core::InfoMain::trangThaiNguoiChoi = State::DangChoi;
    Params p = Answer(Two(), 0, 100);
    // Key 17 is the time left. At 0 the hands are taken from the texts in keys 24 and 25, one row
    // per player: row 0 is the own hand and row 1 Ann's, so her first card is 3 and the last of
    // her two is 9.
    p.Set(17, int32_t{0});
    p.Set(23, linklib::Bytes{0, 0});
    p.Set(24, three);
    p.Set(25, two);
    // The own cards for the case with time left. Their ids differ from those in the texts, so the
    // checks can tell which source was used: 10 comes from here and 0 from the text.
    p.Set(27, std::vector<int32_t>{10, 11, 12});
    p.Set(28, std::vector<int32_t>{13, 14});
    Join(p);
    Step();
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(XepLaiShown());
    EXPECT_EQ(SeatOf(kOther)._listClassLaBai1.at(0).Value, 3);
    EXPECT_EQ(SeatOf(kOther)._listClassLaBai2.at(1).Value, 9);
    EXPECT_EQ(SeatOf(kMe)._listClassLaBai1.at(2).Value, 2);
    EXPECT_EQ(Face(SeatOf(kOther).ListCardItems[0]) == "Back", false);

    // With time left: own cards, the panel by the own state, others' backs with their kinds.
    p.Set(17, int32_t{20});
    // One kind per player in seat order; Ann's 9 is Ngau8.
    p.Set(26, linklib::Bytes{3, 9});
    Join(p);
    Step();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(SeatOf(kMe)._listClassLaBai1.at(0).Value, 10);
    for (auto* card : SeatOf(kOther).ListCardItems) EXPECT_EQ(Face(card), "Back");
    EXPECT_EQ(SeatOf(kOther).lblDiem->Text(), boogyi::StringKieuBaiBoogyi(KieuBaiBoogyi::Ngau8));
    EXPECT_TRUE(Arranging(SeatOf(kOther)));
    EXPECT_TRUE(board->_demxepbai);
    EXPECT_NEAR(board->_timeDh, 20, 0.1);
    // Here the button stands beside the open panel, whereas an answer that starts arranging again
    // hides it.
    EXPECT_TRUE(XepLaiShown());

    // Finished already: the panel closed, the button shown.
    p.Set(23, linklib::Bytes{1, 0});
    Join(p);
    Step();
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(XepLaiShown());

    // Unusable hand texts and null states give no cards and nothing escapes.
    p.Set(17, int32_t{0});
    // The states are null and both hand texts break off, so each of them has to be handled without
    // an exception leaving the join.
    p.Set(23, linklib::Value{});
    p.Set(24, std::string("{not json"));
    p.Set(25, std::string("[1,2"));
    Join(p);
    Step();
    EXPECT_EQ(CardsShown(SeatOf(kOther)), 5u);  // the five backs of the restored round, no cards of the text
    for (auto* card : SeatOf(kOther).ListCardItems) EXPECT_EQ(Face(card), "Back");
}

// Joining a round in progress without its time left used to drop the answer with the loading shown.
TEST_F(BoogyiTableTest, AJoinAnswerDroppedForARoundWithoutItsTimeLeftHidesTheLoading) {
    core::InfoMain::trangThaiNguoiChoi = State::DangChoi;
    auto& global = *core::GlobalController::instance;
    // Shown by hand as it would be while waiting for the answer; the join below says a round is
    // running but has no key 17.
    global.ActiveLoading(true);
    Join(Answer(Two(), 0, 100));
    Step();
    EXPECT_FALSE(global.LoadingShown());
    // The flag must be cleared along with the loading, or the player would still count as waiting
    // to enter.
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
}

// resetAt is in seconds after the end message; a round with a winner takes one second longer
// because of the payout.
struct EndCase {
    int32_t winner;
    double resetAt;
};

TEST_F(BoogyiTableTest, TheEndShowsHandsThenPaysTheWinnerOrLeavesTheChipsWithoutOne) {
    for (const EndCase c : {EndCase{kOther, 7.0}, EndCase{-1, 6.0}}) {
        SCOPED_TRACE(c.winner);
        core::InfoMain::trangThaiNguoiChoi = State::DangChoi;
        // Joining again at the start of each case brings the golds back to 1000, which the check
        // before the reset relies on.
        Join(Answer({{kMe, "Me", 0, State::DangChoi}, {kOther, "Ann", 1, State::DangChoi}}, 1, 0));
        Step();
        DispatchResponse(26, DealOf({kMe, kOther}));
        Run(2, 0.05);
        const std::string three = R"({"LaBaiNguoiChoi":[[0,1,2],[3,4,5]]})";
        const std::string two = R"({"LaBaiNguoiChoi":[[6,7],[8,9]]})";
        // Keys 6 and 7 are multipliers and gains in the order of the players, 8 is the pot with
        // the losers' chips and 9 what remains of it. Without a winner all 400 remain; with one it
        // is 0. Key 10 has the golds after the round.
        Dispatch(46, Params{{1, std::vector<int32_t>{kMe, kOther}},
                            {2, c.winner},
                            {3, three},
                            {4, two},
                            {5, linklib::Bytes{1, 9}},
                            {6, std::vector<int32_t>{-2, 2}},
                            {7, std::vector<int64_t>{-200, 180}},
                            {8, int64_t{400}},
                            {9, int64_t{c.winner == -1 ? 400 : 0}},
                            {10, std::vector<int64_t>{800, 1180}}});
        Step();
        EXPECT_FALSE(PanelOpen());
        EXPECT_EQ(SeatOf(kOther)._listClassLaBai1.at(0).Value, 3);
        EXPECT_EQ(SeatOf(kOther).lblDiem->Text(), boogyi::StringKieuBaiBoogyi(KieuBaiBoogyi::Ngau8));
        EXPECT_TRUE(Shown(SeatOf(kMe).LblHeSo));
        // Only the digit is looked for, because the label's text also carries its colour.
        EXPECT_NE(SeatOf(kMe).LblHeSo->Text().find('2'), std::string::npos);
        EXPECT_EQ(Played("Thua"), c.winner == -1 ? 2u : 1u);  // the own loss, once per round played here
        const size_t chipsBefore = Chips();
        Run(2.05, 0.05);  // the losers' chips, the pot before the payout
        EXPECT_EQ(SeatOf(kMe).nendiem->SpriteName(), "nen-diem-thua");
        EXPECT_GT(Chips(), chipsBefore);
        EXPECT_EQ(PotText(), "0000400 ");
        Run(2.05, 0.05);  // 4.1 s
        if (c.winner == -1) {
            EXPECT_EQ(PotText(), "0000400 ");
            EXPECT_EQ(Played("Thang"), 1u);  // only the round with a winner played it
            EXPECT_GT(Chips(), 0u);          // the thrown chips stay for the next round
        } else {
            EXPECT_EQ(SeatOf(kOther).nendiem->SpriteName(), "nen-diem-x235");
            EXPECT_EQ(Played("Thang"), 1u);
            // Brings the time to 5.2 s. This happens only with a winner, which is why the wait for
            // the reset below subtracts 5.2 in one case and 4.1 in the other.
            Run(1.1, 0.05);  // the chips have landed on the winner and gone; the digits reset at 5 s
            EXPECT_EQ(Chips(), 0u);
            EXPECT_EQ(PotText(), "0000000 ");
        }
        // Stops 0.1 s before the reset: 7.0 - 5.2 - 0.1 = 1.7 s with a winner, 6.0 - 4.1 - 0.1 =
        // 1.8 s without. The 0.2 s that follow cross it, so the reset is held to a tenth of a
        // second on either side.
        Run(c.resetAt - (c.winner == -1 ? 4.1 : 5.2) - 0.1, 0.05);
        EXPECT_EQ(SeatOf(kMe).Gold, 1000);  // not yet
        Run(0.2, 0.05);
        EXPECT_EQ(SeatOf(kMe).Gold, 800);
        EXPECT_EQ(core::InfoMain::SoTien, 800);
        EXPECT_EQ(CardsShown(SeatOf(kOther)), 0u);  // the reset
        // Chips outlive a round without a winner, so the layer is emptied by hand to let the next
        // case count from zero.
        board->ListChipCuoc->DestroyChildren();
        Step();
    }
    // An end without the golds after the round is dropped whole: nothing is shown, nothing is reset.
    DispatchResponse(26, DealOf({kMe, kOther}));
    Run(2, 0.05);
    ASSERT_TRUE(PanelOpen());
    // Key 10 is left out, though everything else is there.
    Dispatch(46, Params{{1, std::vector<int32_t>{kMe, kOther}},
                        {2, kOther},
                        {3, std::string("{}")},
                        {4, std::string("{}")},
                        {5, linklib::Bytes{1, 9}},
                        {6, std::vector<int32_t>{-2, 2}},
                        {7, std::vector<int64_t>{-200, 180}},
                        {8, int64_t{400}},
                        {9, int64_t{0}}});
    // Longer than both reset times, so a reset started in spite of the missing golds would have
    // closed the panel and cleared the cards.
    Run(8, 0.1);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 5u);
}

TEST_F(BoogyiTableTest, AnEarlyWinPaysTheWinnerAtOneSecondAndSeatsTheOwnPlayerWaiting) {
    JoinTwo();
    // The early win only moves chips that lie there already, so a pot is thrown and given its
    // second to land.
    board->ChipTweenToPot({0, 0, 0});
    board->HienThiTienPot(300, true);
    Run(1, 0.05);
    ASSERT_GT(Chips(), 0u);
    Dispatch(47, Params{{1, kOther}, {2, int64_t{300}}, {3, int64_t{1300}}});
    // The two runs stop at 0.9 and 1.1 s, on either side of the payout at one second.
    Run(0.9, 0.05);
    EXPECT_GT(Chips(), 0u);
    EXPECT_EQ(Played("allin"), 0u);
    Run(0.2, 0.05);
    EXPECT_EQ(Played("allin"), 1u);
    Run(1.0, 0.05);  // the chips landed and went
    EXPECT_EQ(Chips(), 0u);
    EXPECT_EQ(PotText(), "0000000 ");
    EXPECT_EQ(SeatOf(kOther).Gold, 1300);
    // The round is over for everyone, so the own state goes back to waiting and the winner's
    // avatar is greyed as well.
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_EQ(SeatOf(kOther).Avatar->GetColor(), GameBoogyi::kGrey);
}

TEST_F(BoogyiTableTest, PlayersLeavingAndJoiningKeepTheSeatsAndNoticesRight) {
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    Join(Answer({{kMe, "Me", 0, State::NgoiCho},
                 {kOther, "Ann", 1, State::NgoiCho},
                 {kThird, "Bo", 2, State::NgoiCho}}));
    Step();
    background->lblthongbaovanmoi->node().SetActive(true);
    board->LblThongBao->node().SetActive(true);
    Dispatch(28, Params{{1, kThird}});
    // The notice goes only when fewer than two players remain: three minus one keeps it, and the
    // next leave hides both notices.
    EXPECT_TRUE(Shown(background->lblthongbaovanmoi));  // two ids remain
    Dispatch(28, Params{{1, kOther}});
    EXPECT_FALSE(Shown(background->lblthongbaovanmoi));
    EXPECT_FALSE(Shown(board->LblThongBao));
    EXPECT_EQ(board->FindPlayerById(kOther), nullptr);

    // A join on the client seat the own player holds takes the first empty seat, its server seat kept.
    Dispatch(9, Params{{1, int32_t{205}},
                       {2, std::string("Cy")},
                       {3, int64_t{50}},
                       {4, int32_t{0}},
                       {5, uint8_t(State::NgoiCho)},
                       {6, std::string("1")},
                       {7, int32_t{0}}});
    // Ann has left, so client seat 1 is the first empty one. The message says 0, yet the seat
    // keeps its own server number 1, which the own player's seat would otherwise share.
    table::BasePlayer* joined = board->FindPlayerById(205);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->ViTriClient, 1);
    EXPECT_EQ(joined->ViTriServer, 1);
}

TEST_F(BoogyiTableTest, AResetStopsTheSeatsRevealsSoNoCardAppearsAfterIt) {
    JoinTwo();
    DispatchResponse(26, DealOf({kMe, kOther}));
    // Only the first card has started by now; the other nine reveals are still waiting for their
    // delays.
    Run(0.05, 0.01);
    Dispatch(49, Params{{1, int32_t{5}}});  // the next round's countdown resets the table
    // Runs past the last card and the moment the panel would open, so any routine that outlived
    // the reset would show itself.
    Run(2, 0.05);
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 0u);
    EXPECT_EQ(CardsShown(SeatOf(kOther)), 0u);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(BoogyiTableTest, TheOwnLeaveClosesTheTableAndEmptiesNoSeatAfterwards) {
    JoinTwo();
    Dispatch(28, Params{{1, kMe}});
    EXPECT_EQ(screen.calls.back(), "Exit");
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
    EXPECT_FALSE(board->node().ActiveSelf());
    // Other players' seats are emptied when they leave, but the own leave stops at closing the
    // table, so the seat and both ids stay as they were.
    EXPECT_EQ(board->FindPlayerById(kMe), &SeatOf(kMe));  // the seat was not emptied on the way out
    EXPECT_EQ(board->ListPlayerIds.size(), 2u);
}

TEST_F(BoogyiTableTest, AGameStartPaysInAndTheOwnGoldFollowsTheSeat) {
    JoinTwo(State::NgoiCho);
    // The golds in key 2 follow the order of the ids in key 1, and key 3 is the pot.
    Dispatch(18, Params{{1, std::vector<int32_t>{kMe, kOther}},
                        {2, std::vector<int64_t>{900, 1200}},
                        {3, int64_t{12345678}}});
    Run(1.1, 0.05);
    EXPECT_EQ(SeatOf(kMe).trangThaiNguoiChoi, State::DangChoi);
    EXPECT_EQ(SeatOf(kMe).Gold, 900);
    EXPECT_EQ(core::InfoMain::SoTien, 900);
    EXPECT_EQ(SeatOf(kOther).Gold, 1200);
    // 12345678 is too long for seven digits, so it is shown in thousands: 12345.678 rounds to
    // 12346, with K in the last slot.
    EXPECT_EQ(PotText(), "0012346K");
    // Both players pay in and each throw has at least one chip.
    EXPECT_GE(Chips(), 2u);

    // A start without its pot changes nothing.
    Dispatch(18, Params{{1, std::vector<int32_t>{kMe}}, {2, std::vector<int64_t>{1}}});
    EXPECT_EQ(SeatOf(kMe).Gold, 900);
}

}  // namespace
