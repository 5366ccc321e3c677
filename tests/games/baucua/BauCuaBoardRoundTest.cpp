// The round of the Bau Cua board through the real dispatch, on the manual clock: the banker, the covering
// phase, the start, the shake, the opening and its result (collecting, paying, sharing, the money), the
// next phase cutting a result short, the early end and the history panel.
#include <algorithm>
#include <cmath>

#include "BauCuaBoardFixture.h"
#include "games/baucua/ItemLichSuTomCuaCa.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "table/effects/EffectParts.h"
#include "table/effects/TweenMoney.h"

namespace {

using namespace baucua_test;
using baucua::BauCuaBoardController;
using core::Cua;
using ui::Localization;

constexpr engine::Vec3 kHouse{0, 256, 0};

std::string Record(Cua door, std::vector<int32_t> winners) {
    std::string ids;
    for (int32_t id : winners) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return "{\"CuaKq\":" + std::to_string(static_cast<int>(door)) + ",\"DsIdThangCua\":[" + ids + "]}";
}

class BauCuaBoardRoundTest : public BauCuaBoardTest {
  protected:
    shell_test::ScopedAudio audio;

    void SetUp() override {
        BauCuaBoardTest::SetUp();
        engine::ComponentFactory::Register<baucua::ItemLichSuTomCuaCa>("ItemLichSuTomCuaCa");
        auto* sound = &Top("Sound").AddComponent<core::SoundController>();
        sound->Nhac = {"Thang1", "Thang2", "Thang3", "Thang4", "Thang5", "Thang6",
                       "Thang7", "Thang8", "Thua1",  "Thua2",  "Thua3"};
        core::SoundController::instance = sound;
        core::SoundController::SetEnableFlag(true);
    }
    void TearDown() override {
        core::SoundController::instance = nullptr;
        BauCuaBoardTest::TearDown();
    }

    struct Opening {
        std::vector<int32_t> dice{14, 14, 16};
        linklib::Bytes winners{14, 16};
        int32_t banker = -1;
        std::vector<int32_t> ids;
        std::vector<int64_t> golds, wins;
        std::string list = "[]";
        int64_t bankerAmount = 0;
    };
    void Open(const Opening& o) {
        Dispatch(60, {{25, o.dice},
                      {41, o.winners},
                      {30, o.banker},
                      {8, o.ids},
                      {11, o.golds},
                      {42, o.wins},
                      {50, std::vector<int32_t>{9, 8, 7, 6, 5, 4}},
                      {51, std::vector<int32_t>{14, 14, 16}},
                      {54, o.list},
                      {55, o.bankerAmount}});
    }
    std::vector<engine::Node*> ShownChips(Cua door) {
        std::vector<engine::Node*> shown;
        for (engine::Node* chip : Door(door).chips.Chips())
            if (chip->ActiveSelf()) shown.push_back(chip);
        return shown;
    }
    size_t Count(const std::string& clip) {
        const auto clips = audio.audio->Clips();
        return static_cast<size_t>(std::count(clips.begin(), clips.end(), clip));
    }
    std::vector<std::string> Voices() {
        std::vector<std::string> voices;
        for (const std::string& clip : audio.audio->Clips())
            if (clip.rfind("Thang", 0) == 0 || clip.rfind("Thua", 0) == 0) voices.push_back(clip);
        return voices;
    }
    table::TweenMoney* Effect(size_t client) {
        return Seat(client).hieuUngTraTien->GetComponent<table::TweenMoney>();
    }
    static float Distance(engine::Vec3 a, engine::Vec3 b) {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    }
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (table::BasePlayer* seat : board->Seats()) marks.push_back(Shown(seat->iconOwner));
        return marks;
    }
    static bool Inside(engine::Vec3 p, const table::betting::LandingArea& a) {
        return p.x >= static_cast<float>(std::min(a.xFrom, a.xTo)) &&
               p.x <= static_cast<float>(std::max(a.xFrom, a.xTo)) &&
               p.y >= static_cast<float>(std::min(a.yFrom, a.yTo)) &&
               p.y <= static_cast<float>(std::max(a.yFrom, a.yTo)) && p.z == 0;
    }
    engine::Node& Bowl() { return board->XocBat->node(); }
    std::vector<engine::Node*> Rows() {
        std::vector<engine::Node*> rows;
        for (auto& child : board->ListLichSu->Children())
            if (!child->PendingDestroy()) rows.push_back(child.get());
        return rows;
    }
};

// ---- the banker on the board

TEST_F(BauCuaBoardRoundTest, TheBankerTakesTheBoardsOwnButtonAndTheOwnBankerMayNotBet) {
    Joined();
    ASSERT_TRUE(Shown(board->btnXinLamCai));
    Tap(board->btnXinLamCai);
    EXPECT_EQ(Sent(56).size(), 1u);
    EXPECT_FALSE(Shown(board->btnXinLamCai));
    Respond(56, -1, {{1, int64_t{2500000}}});
    EXPECT_EQ(ToastText(), Localization::Format(Localization::Get("cantoithieulamcai"), "2,500K"));

    // The own player is chosen: the seven doors close, every bet button and the register button go.
    Dispatch(61, {{30, kMe}});
    EXPECT_EQ(board->IdCai, kMe);
    EXPECT_TRUE(Shown(Seat(0).iconOwner));
    EXPECT_FALSE(AnyDoorOpen());
    EXPECT_FALSE(ChipLevelsShown());
    EXPECT_FALSE(Shown(board->btnDatLai) || Shown(board->btnGapDoi) || Shown(board->btnXinLamCai));

    // The house banks again at a table of two and more: the register button and the house's place.
    board->posCaiMay = {1, 2, 3};
    Dispatch(61, {{30, int32_t{-1}}});
    EXPECT_TRUE(Shown(board->btnXinLamCai));
    EXPECT_EQ(board->posCaiMay, kHouse);
    EXPECT_EQ(Marks(), std::vector<bool>(Marks().size(), false));

    // A watcher chosen as banker is shown on the banker seat; the seat he takes the place of follows the
    // board's rule for a freed seat (the own player sits: an empty seat with the invite sign).
    Dispatch(61, {{30, kStranger},
                  {9, std::string("Sam")},
                  {10, std::string("1")},
                  {11, int64_t{9000}},
                  {12, uint8_t{1}},
                  {14, int32_t{0}}});
    EXPECT_EQ(board->Seats()[5]->Uid, kStranger);
    EXPECT_TRUE(Shown(board->Seats()[5]->iconOwner));
}

TEST_F(BauCuaBoardRoundTest, TheCoveringClosesTheDoorsAndRunsItsOwnClock) {
    Joined();
    ASSERT_TRUE(AnyDoorOpen());
    Dispatch(50, {{28, int32_t{12}}, {30, kOther}});
    EXPECT_EQ(ToastText(), Localization::Get("caicancua"));
    EXPECT_FALSE(AnyDoorOpen());
    EXPECT_FALSE(Shown(board->btnDatLai));
    EXPECT_FALSE(Shown(board->btnGapDoi));
    EXPECT_TRUE(ChipLevelsShown());  // only the doors and the two buttons
    EXPECT_FLOAT_EQ(Clock(), 12);
}

// ---- the start of a round

TEST_F(BauCuaBoardRoundTest, TheRoundStartShowsTheRegisterButtonUnlessListedOrStanding) {
    services::ScopedServices scoped(services::MakeRecordingServices());
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    ASSERT_NE(analytics, nullptr);
    struct Case {
        const char* name;
        std::vector<int32_t> listed;
        State own;
        bool button;
    };
    for (const Case& c :
         {Case{"listed", {kMe}, State::NgoiCho, false}, Case{"not listed", {kOther}, State::NgoiCho, true},
          Case{"standing", {}, State::DungXem, false}}) {
        SCOPED_TRACE(c.name);
        Joined(kOther);
        Chips(Cua::Tom, 3);
        board->btnXinLamCai->SetActive(false);
        core::InfoMain::trangThaiNguoiChoi = c.own;
        analytics->events.clear();
        Dispatch(18, {{30, int32_t{-1}}, {53, c.listed}, {28, int32_t{20}}});
        EXPECT_EQ(Shown(board->btnXinLamCai), c.button);
        EXPECT_EQ(ChipLevelsShown(), c.own != State::DungXem);
        EXPECT_EQ(AnyDoorOpen(), c.own != State::DungXem);  // the doors stay as betting left them
        EXPECT_TRUE(ShownChips(Cua::Tom).empty());
        EXPECT_EQ(Marks(), std::vector<bool>(Marks().size(), false));
        EXPECT_EQ(board->XocBat->ClipName(), "ResetBat");
        EXPECT_EQ(ToastText(), Localization::Get("demnguocvaovanmoi"));
        EXPECT_FALSE(Shown(board->btnDatLai));
        EXPECT_FLOAT_EQ(Clock(), 20);
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].name, "STARTGAME");
        EXPECT_EQ(analytics->events[0].parameters,
                  (std::map<std::string, std::string>{{"Game", "GBauCua"}, {"Bet", "1000"}}));
    }
    // A player banks: only his seat is marked, and nobody is offered the bank.
    Dispatch(18, {{30, kOther}, {53, std::vector<int32_t>{}}, {28, int32_t{20}}});
    EXPECT_TRUE(Shown(Seat(1).iconOwner));
    EXPECT_FALSE(Shown(board->btnXinLamCai));
}

// ---- the shake and the opening

TEST_F(BauCuaBoardRoundTest, TheShakeTakesTheBowlAwayAndBringsItBackLarger) {
    Joined();
    Dispatch(62, {});
    Run(1.05);
    EXPECT_LT(Distance(Bowl().localPosition, {0, 170, 0}), 0.5f);
    EXPECT_NEAR(Bowl().localScale.x, 0.25f, 0.01f);
    EXPECT_FALSE(Bowl().ActiveSelf());
    Run(2.4);  // 3.45 s
    EXPECT_FALSE(Bowl().ActiveSelf());
    Run(0.1);
    EXPECT_TRUE(Bowl().ActiveSelf());
    Run(1.05);
    EXPECT_LT(Distance(Bowl().localPosition, {0, 67, 0}), 0.5f);
    EXPECT_NEAR(Bowl().localScale.x, 1.5f, 0.01f);

    // A second shake during the first starts the bowl's way again.
    Dispatch(62, {});
    Run(3.0);
    Dispatch(62, {});
    Run(1.0);
    EXPECT_FALSE(Bowl().ActiveSelf());
    Run(2.0);
    EXPECT_FALSE(Bowl().ActiveSelf());
    Run(0.6);
    EXPECT_TRUE(Bowl().ActiveSelf());
}

TEST_F(BauCuaBoardRoundTest, TheOpeningShowsTheFacesAndMarksTheBankersSeat) {
    Joined();
    struct Case {
        std::vector<int32_t> dice;
        std::vector<std::string> faces;
    };
    for (const Case& c : {Case{{14, 14, 16}, {"icon_xxTom", "icon_xxTom", "icon_xxGa"}},
                          Case{{20, 12, 17, 13}, {"icon_xx", "icon_xxBau", "icon_xxHuou"}},
                          Case{{15}, {"icon_xxCa", "icon_xxBau", "icon_xxHuou"}}}) {
        SCOPED_TRACE(c.dice.size());
        Open({.dice = c.dice, .banker = kOther, .ids = {kMe, kOther}, .golds = {1, 2}, .wins = {0, 0}});
        std::vector<std::string> faces;
        for (ui::Sprite* x : board->xx) faces.push_back(x->SpriteName());
        EXPECT_EQ(faces, c.faces);
    }
    EXPECT_EQ(ToastText(), Localization::Get("mobat"));
    EXPECT_EQ(Count("MoDia"), 3u);
    EXPECT_TRUE(Shown(Seat(1).iconOwner));
    EXPECT_FALSE(Shown(Seat(0).iconOwner));
    EXPECT_EQ(board->CuaWin, (std::vector<Cua>{Cua::Tom, Cua::Ga}));
}

// ---- the result

TEST_F(BauCuaBoardRoundTest, TheHousesResultCollectsPaysSharesAndSettles) {
    Joined();
    Chips(Cua::Tom, 7);
    Chips(Cua::Bau, 4);
    Chips(Cua::Ca, 2);
    const std::vector<engine::Node*> bau = ShownChips(Cua::Bau);
    core::InfoMain::SoTien = 10;
    audio.audio->voices.clear();
    // Tom wins for three players, one of them without a seat; Ga wins with nothing on it.
    Open({.winners = {14, 16},
          .ids = {kMe, kOther, kStranger},
          .golds = {2500, 8000, 50},
          .wins = {0, 3000, 100},
          .list = "[" + Record(Cua::Tom, {kMe, kOther, kStranger}) + "," + Record(Cua::Ga, {kOther}) + "]"});

    // At 1 s: the history, the win lights, the bowl lifted, the losing doors' chips to the house.
    Run(0.95);
    EXPECT_EQ(ShownChips(Cua::Bau).size(), 4u);
    EXPECT_EQ(board->lblLs[0]->Text(), "1");
    Run(0.1);
    EXPECT_EQ(board->lblLs[0]->Text(), "9");
    EXPECT_TRUE(Shown(Parts(kTom).light));
    EXPECT_TRUE(Shown(Parts(kGa).light));
    EXPECT_FALSE(Shown(Parts(kBau).light));
    EXPECT_FALSE(Shown(board->Bat));
    EXPECT_EQ(board->XocBat->ClipName(), "TatBat");
    EXPECT_EQ(Count("allin"), 1u);
    Run(0.55);
    EXPECT_TRUE(ShownChips(Cua::Bau).empty());
    for (engine::Node* chip : bau) EXPECT_EQ(chip->localPosition, kHouse);
    EXPECT_EQ(ShownChips(Cua::Tom).size(), 7u);

    // At 2 s: the house pays Tom from the pool of the first losing door (Ca), grown to Tom's seven.
    Run(0.38);
    std::vector<engine::Node*>& caPool = Door(Cua::Ca).chips.Pool();
    Step();
    ASSERT_EQ(caPool.size(), 7u);
    EXPECT_EQ(Count("allin"), 2u);
    EXPECT_LT(Distance(caPool[0]->localPosition, kHouse), 20.f);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(caPool[i]->ActiveSelf()) << i;
        EXPECT_EQ(caPool[i]->GetComponent<ui::Sprite>()->SpriteName(),
                  Door(Cua::Tom).chips.At(static_cast<int>(i))->GetComponent<ui::Sprite>()->SpriteName());
    }
    Run(0.6);
    EXPECT_TRUE(Inside(caPool[6]->localPosition, Door(Cua::Tom).spec.area));

    // At 4 s: disjoint shares 0-2, 3-5, 6, each a door chip and a payment chip; the money and the gold.
    EXPECT_EQ(core::InfoMain::SoTien, 10);
    Run(1.45);
    EXPECT_EQ(core::InfoMain::SoTien, 2500);
    EXPECT_EQ(Seat(1).Gold, 8000);
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].substr(0, 4), "Thua");  // nothing won is a loss's voice
    EXPECT_EQ(Count("allin"), 3u);
    Run(0.6);
    const engine::Vec3 targets[] = {Seat(0).node().localPosition, Seat(1).node().localPosition,
                                    BauCuaBoardController::kWinnerNoSeat};
    for (int i = 0; i < 7; ++i) {
        const engine::Vec3 to = targets[i / 3];
        EXPECT_EQ(Door(Cua::Tom).chips.At(i)->localPosition, to) << i;
        EXPECT_EQ(caPool[static_cast<size_t>(i)]->localPosition, to) << i;
        EXPECT_FALSE(caPool[static_cast<size_t>(i)]->ActiveSelf()) << i;
    }
    EXPECT_FALSE(Shown(Seat(0).winLight));  // the own player won nothing
    EXPECT_TRUE(Shown(Seat(1).winLight));
    EXPECT_EQ(Effect(1)->lblValue->Text(), table::WinText(3000, table::MoneyColor::Yellow));

    // 6.5 s after the opening the lights go and the board is reset.
    Run(1.75);  // 6.4 s
    EXPECT_TRUE(Shown(Parts(kTom).light));
    Run(0.15);
    EXPECT_FALSE(Shown(Parts(kTom).light));
    EXPECT_FALSE(Shown(Seat(1).winLight));
    EXPECT_TRUE(Shown(board->Bat));
    EXPECT_EQ(Door(Cua::Tom).chips.Counter(), 0);
}

TEST_F(BauCuaBoardRoundTest, APlayerBankerTakesTheLosingChipsAndShowsHisOwnAmount) {
    struct Case {
        const char* name;
        int32_t banker;
        bool seated;
    };
    for (const Case& c : {Case{"seated", kOther, true}, Case{"without a seat", kStranger, false}}) {
        SCOPED_TRACE(c.name);
        Joined(c.banker);
        Chips(Cua::Bau, 2);
        const std::vector<engine::Node*> bau = ShownChips(Cua::Bau);
        Open({.winners = {14},
              .banker = c.banker,
              .ids = {kMe, c.banker},
              .golds = {100, 900},
              .wins = {50, -50},
              .list = "[]",
              .bankerAmount = 700});
        Run(1.6);
        const engine::Vec3 to =
            c.seated ? Seat(1).node().localPosition : BauCuaBoardController::kBankerNoSeat;
        for (engine::Node* chip : bau) EXPECT_EQ(chip->localPosition, to);
        Run(2.5);
        if (c.seated) {
            EXPECT_FALSE(Shown(Seat(1).winLight));  // the banker's amount is his own, with no light
            EXPECT_TRUE(Shown(Seat(1).hieuUngTraTien));
            EXPECT_EQ(Effect(1)->lblValue->Text(), table::WinText(700, table::MoneyColor::Yellow));
        }
        EXPECT_TRUE(Shown(Seat(0).winLight));
        ASSERT_EQ(Voices().size(), 1u);
        EXPECT_EQ(Voices()[0].substr(0, 5), "Thang");
        audio.audio->voices.clear();
        Run(3);
    }
}

TEST_F(BauCuaBoardRoundTest, PaymentChipsComeFromADoorsOwnListAndOnlyADoorWithBetsIsPaid) {
    Joined();
    Chips(Cua::Bau, 4);
    Chips(Cua::Cua, 12);
    // Asked for ten: a door holding four grows to ten; one holding twelve is left as it is; the pair
    // door has no list.
    std::vector<engine::Node*>* bau = board->GetPayChipList(10, Cua::Bau);
    ASSERT_NE(bau, nullptr);
    EXPECT_EQ(bau->size(), 10u);
    EXPECT_EQ(bau, &Door(Cua::Bau).chips.Pool());
    EXPECT_EQ(bau->back()->localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(bau->back()->ActiveSelf());
    EXPECT_EQ(board->GetPayChipList(10, Cua::Cua)->size(), 12u);
    EXPECT_EQ(board->GetPayChipList(10, Cua::XapDoi), nullptr);
    // A list is never grown past one more than the cap.
    EXPECT_EQ(board->GetPayChipList(80, Cua::Ca)->size(), 51u);

    // The payment flies only onto a drawn door with bets.
    std::vector<engine::Node*> chips;
    for (int i = 0; i < 3; ++i) chips.push_back(&board->ListChipCuoc->CreateChild("pay"));
    for (engine::Node* chip : chips) chip->SetActive(false);
    board->NhaCaiBayVeCua(&chips, Cua::XapDoi, {9, 9, 0});
    board->NhaCaiBayVeCua(&chips, Cua::Tom, {9, 9, 0});  // no bets on Tom
    for (engine::Node* chip : chips) EXPECT_FALSE(chip->ActiveSelf());
    // Three chips for four on the door: the shorter list ends the payment.
    board->NhaCaiBayVeCua(&chips, Cua::Bau, {9, 9, 0});
    for (engine::Node* chip : chips) EXPECT_TRUE(chip->ActiveSelf());
    Run(0.6);
    for (engine::Node* chip : chips) EXPECT_TRUE(Inside(chip->localPosition, Door(Cua::Bau).spec.area));
    EXPECT_EQ(board->GetDoorsExcept(std::vector<Cua>{Cua::Tom, Cua::XapDoi}),
              (std::vector<Cua>{Cua::Ca, Cua::Cua, Cua::Ga, Cua::Bau, Cua::Huou, Cua::XapBa}));
}

TEST_F(BauCuaBoardRoundTest, AResultWithoutUsableChipDataStillSettlesAtItsTime) {
    struct Case {
        const char* name;
        bool winners;
        std::string list;
    };
    // Eight records for two losing doors, a list that is no list, and no winning doors at all.
    std::string many = "[";
    for (int i = 0; i < 8; ++i) many += (i ? "," : "") + Record(Cua::Tom, {kOther});
    many += "]";
    for (const Case& c : {Case{"more records than losing doors", true, many}, Case{"no list", true, "x"},
                          Case{"no doors", false, "[]"}}) {
        SCOPED_TRACE(c.name);
        Joined();
        Chips(Cua::Tom, 3);
        Chips(Cua::Bau, 2);
        core::InfoMain::SoTien = 10;
        Params p{{25, std::vector<int32_t>{14, 14, 14}}, {30, int32_t{-1}},
                 {8, std::vector<int32_t>{kMe, kOther}}, {11, std::vector<int64_t>{700, 800}},
                 {42, std::vector<int64_t>{5, 6}},       {54, c.list}};
        // Every door but the pair and the triple wins: two losing doors only.
        if (c.winners) p.Set(41, linklib::Bytes{12, 13, 14, 15, 16, 17});
        Dispatch(60, std::move(p));
        Run(4.1);
        EXPECT_EQ(core::InfoMain::SoTien, 700);
        EXPECT_EQ(Seat(1).Gold, 800);
        if (!c.winners) {
            EXPECT_EQ(ShownChips(Cua::Bau).size(), 2u);  // nothing was taken for lost
        }
        Run(2.5);
        EXPECT_EQ(Door(Cua::Tom).chips.Counter(), 0);
    }
}

TEST_F(BauCuaBoardRoundTest, TheNextPhaseCutsAResultShortAndSettlesItAtOnce) {
    struct Case {
        const char* name;
        int32_t code;
        Params p;
    };
    for (const Case& c : {Case{"start", 18, {{30, int32_t{-1}}, {28, int32_t{20}}}},
                          Case{"early end", 47, {{1, int32_t{-1}}}},
                          Case{"opening",
                               60,
                               {{8, std::vector<int32_t>{}},
                                {11, std::vector<int64_t>{}},
                                {42, std::vector<int64_t>{}},
                                {30, int32_t{-1}}}}}) {
        SCOPED_TRACE(c.name);
        Joined();
        core::InfoMain::SoTien = 10;
        Open({.winners = {14}, .ids = {kMe, kOther}, .golds = {700, 800}, .wins = {5, 6}});
        Run(1.5);
        EXPECT_TRUE(Shown(Parts(kTom).light));
        EXPECT_EQ(core::InfoMain::SoTien, 10);
        Dispatch(c.code, c.p);
        EXPECT_EQ(core::InfoMain::SoTien, 700);
        EXPECT_EQ(Seat(1).Gold, 800);
        if (c.code != 60) {
            EXPECT_FALSE(Shown(Parts(kTom).light));
        }
        // The next round's chips outlive the old result's end.
        Chips(Cua::Bau, 2);
        Run(5.5);
        EXPECT_EQ(Door(Cua::Bau).chips.Counter(), 2);
    }
}

TEST_F(BauCuaBoardRoundTest, TheEarlyEndClearsOnlyTheMarkItNames) {
    Joined();
    for (table::BasePlayer* seat : board->Seats())
        if (seat->Uid != -1) seat->SetOwner(true);
    Dispatch(47, {{1, int32_t{-1}}});
    EXPECT_FALSE(Shown(Seat(0).iconOwner));
    EXPECT_TRUE(Shown(Seat(1).iconOwner));
    EXPECT_EQ(board->IdCai, -1);
    EXPECT_EQ(board->XocBat->ClipName(), "ResetBat");
    EXPECT_LT(Clock(), 0);
    EXPECT_EQ(screen.banners.back(), Localization::Get("ngchoithoatresetban"));
    Seat(0).SetOwner(true);
    Dispatch(47, {{1, kOther}});
    EXPECT_FALSE(Shown(Seat(1).iconOwner));
    EXPECT_TRUE(Shown(Seat(0).iconOwner));
    EXPECT_EQ(board->IdCai, kOther);
}

// ---- the history panel

TEST_F(BauCuaBoardRoundTest, TheHistoryPanelListsTheNewestRoundFirstAndEmptiesWhenClosed) {
    Joined();
    board->ClickXemListLichSu();
    EXPECT_TRUE(Shown(board->DanhSachLichSu));
    EXPECT_EQ(Sent(105).size(), 1u);
    const std::string three =
        R"([{"Listketqua":[12,13,14]},{"Listketqua":[15,16,17]},{"Listketqua":[14,14,16]}])";
    for (int answer = 0; answer < 2; ++answer) {  // a repeated answer replaces the rows
        Respond(105, 0, {{1, three}});
        const std::vector<engine::Node*> rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        const float ys[] = {460, 385, 310};
        const std::vector<std::string> first[] = {
            {"bg_Tom", "bg_Tom", "bg_Ga"}, {"bg_Ca", "bg_Ga", "bg_Huou"}, {"bg_Bau", "bg_Cua", "bg_Tom"}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i]->localPosition, (engine::Vec3{-180, ys[i], 0}));
            auto* item = rows[i]->GetComponent<baucua::ItemLichSuTomCuaCa>();
            ASSERT_NE(item, nullptr);
            std::vector<std::string> icons;
            for (ui::Sprite* icon : item->iconLs) icons.push_back(icon->SpriteName());
            EXPECT_EQ(icons, first[i]);
            const engine::Color colour = item->nenLs[0]->GetColor();
            EXPECT_EQ(colour == BauCuaBoardController::kNewestRow, i == 0);
        }
        EXPECT_FALSE(Shown(board->lichsuvantrc));
        Step();
    }
    board->ClickTatListLichSu();
    EXPECT_FALSE(Shown(board->DanhSachLichSu));
    EXPECT_TRUE(Rows().empty());

    Respond(105, 0, {{1, std::string("[]")}});
    EXPECT_TRUE(Shown(board->lichsuvantrc));
    EXPECT_TRUE(Rows().empty());
    // Not a list of rounds: nothing changes.
    Respond(105, 0, {{1, std::string("{")}});
    EXPECT_TRUE(Shown(board->lichsuvantrc));
}

}  // namespace
