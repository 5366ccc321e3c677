// The house-banked Bau Cua table made from its template, through the real dispatch on a recording game
// link, on the manual clock: creation and join, the doors' requests, chips and landing areas, the bowl's
// shake, the result routine, the history lists, and the history items of the Bau Cua tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/app/InfoMain.h"
#include "core/app/Tool.h"
#include "core/widgets/ClockController.h"
#include "games/baucua/CuaBauCuaScript.h"
#include "games/baucua/GameBauCuaController.h"
#include "games/baucua/InstallBauCua.h"
#include "games/baucua/InstallBauCuaHouse.h"
#include "games/baucua/ItemLichSuTomCuaCa.h"
#include "games/baucua/LichSuBauCuaScript.h"
#include "games/quick/QuickTableFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "support/ScreenRects.h"

namespace {

using namespace quick_test;
using baucua::GameBauCuaController;
using core::CuaBauCua;
using ui::Localization;
using C = CuaBauCua;

// The banker's spot on the board. The result test expects the collected losing chips to stop
// exactly here, and the test without winners expects no chip to stop here.
const engine::Vec3 kBank{0, 256, 0};
using Ints = std::vector<int32_t>;
using Longs = std::vector<int64_t>;

// Messages carry doors and dice as 32-bit integers, while the enum is scoped and does not convert
// by itself. Each door put into a message or compared with a record's EnumCua goes through this
// cast.
int32_t V(C door) {
    return static_cast<int32_t>(door);
}

// Drives the real board by dispatching server messages by code and parameter key, then moves the
// manual clock with Step and Run. The helpers below hold the key layout of each message, so a
// change of protocol is made here and not in the tests.
class GameBauCuaTest : public QuickTableFixture<GameBauCuaController, CuaBauCua> {
  protected:
    void SetUp() override {
        QuickTableFixture::SetUp();
        baucua::InstallBauCua();
        baucua::InstallBauCuaHouse();
    }
    // The country is static and outlives the board. The country test leaves it on its last case,
    // and other tests expect Vietnamese picture names such as baucua_xxgavn, so it goes back to
    // VietNam after each test.
    void TearDown() override {
        core::InfoMain::quocGia = core::QuocGia::VietNam;
        QuickTableFixture::TearDown();
    }
    void Make() { MakeFrom(EnumGameId::GBauCua, "Game_BauCua"); }
    // A join of stake 1,500: the own player (gold 50,000) and another seated, 12 people, 900 on Tom of
    // which the own 300, a history of one round, the betting phase.
    static Params JoinOf(uint8_t phase = 2, int32_t people = 12, uint8_t tableState = 0, bool seated = true) {
        // The own player goes in front of the other one, so the own seat is listed first. With
        // seated false the list holds only the other player, which is how a spectator's join
        // looks.
        std::vector<Listed> players{{kOther, "B", 1, State::NgoiCho, 50000}};
        if (seated) players.insert(players.begin(), {kMe, "Me", 0, State::NgoiCho, 50000});
        Params p = JoinAnswer(EnumGameId::GBauCua, 7, players);
        p.Set(4, tableState);
        p.Set(7, int64_t{1500});
        p.Set(17, int32_t{20});
        p.Set(23, phase);
        // Keys 24 and 26 run in parallel: Tom has a total of 900 and Ga a total of 0. Keys 25 and
        // 27 do the same for the own stakes, here 300 on Tom. Each pair of lists must keep equal
        // lengths and the same order.
        p.Set(24, Ints{V(C::Tom), V(C::Ga)});
        p.Set(25, Ints{V(C::Tom)});
        p.Set(26, Longs{900, 0});
        p.Set(27, Longs{300});
        // The long history comes as JSON text with one row per round, and 4, 4, 16 are Tom, Tom,
        // Ga. Key 29 holds the latest round as plain integers, which feeds the short list and, in
        // phase 3, the dice on the table.
        p.Set(28, std::string(R"({"Mang":[[4,4,16]]})"));
        p.Set(29, Ints{V(C::Tom), V(C::Tom), V(C::Ga)});
        p.Set(30, 1.5f);
        p.Set(31, 2.0f);
        p.Set(32, 3.0f);
        p.Set(33, 0.25f);
        p.Set(34, people);
        return p;
    }
    // Builds a fresh board each time, so a test may call it again in a loop. The own state is set
    // before the join because the join decides from it whether the controls open. The gold is set
    // last, so that it replaces whatever the join left there.
    void Joined(uint8_t phase = 2, State own = State::NgoiCho) {
        Make();
        core::InfoMain::trangThaiNguoiChoi = own;
        Join(JoinOf(phase, 12, 0, own != State::DungXem));
        core::InfoMain::SoTien = 50000;
    }
    // One bet as the server announces it: the stake of this bet, the door's total after it, and
    // the gold the bettor has left. The seat takes that gold as it stands, so each bet made
    // without the last argument leaves the bettor at 4,000.
    void Bet(int32_t who, int32_t door, int64_t stake, int64_t total, int64_t gold = 4000) {
        Dispatch(59, {{1, door}, {2, stake}, {4, who}, {5, total}, {6, gold}});
    }
    // The door's total grows with each bet, as the label expects a sum and not an increment: the
    // third bet of 1,500 carries a total of 4,500.
    void Bets(C door, int n, int64_t stake = 1500, int32_t who = kOther) {
        for (int i = 0; i < n; ++i) Bet(who, V(door), stake, stake * (i + 1));
    }
    // Ids and golds are matched by position, so the other player starts the round with 9,000. The
    // 15 is the time put on the clock.
    void StartGame() { Dispatch(18, {{1, Ints{kMe, kOther}}, {2, int32_t{15}}, {3, Longs{40000, 9000}}}); }
    // Ids, gains and golds are parallel lists, so a test that names two players must pass two of
    // each. The golds are final balances that replace the old ones, not changes to them. The
    // winners travel as text, and "[]" means that nobody won.
    void Result(Ints dice, Ints won, Ints lost, std::string winners, Ints ids = {kMe}, Longs gains = {0},
                Longs golds = {50000}) {
        Dispatch(29, {{1, std::move(dice)},
                      {2, std::move(won)},
                      {3, std::move(lost)},
                      {4, std::move(ids)},
                      {5, std::move(gains)},
                      {6, std::move(golds)},
                      {7, std::move(winners)}});
    }
    // Throws when the door is missing, so a template without that record fails the test with a
    // reason instead of reading through a null pointer.
    baucua::CuaBauCuaScript& Record(C door) {
        for (auto* record : board->DanhSachCua)
            if (record->EnumCua == V(door)) return *record;
        throw std::runtime_error("no record");
    }
    // Lists the icons in child order, which for the history is newest round first. Destroyed items
    // stay among the children until the next step, so they are skipped; otherwise a trimmed list
    // would still count its old entries.
    std::vector<std::string> Icons(engine::Node* grid) {
        std::vector<std::string> icons;
        for (const auto& child : grid->Children())
            if (!child->PendingDestroy())
                icons.push_back(child->GetComponent<baucua::LichSuBauCuaScript>()->iconBauCua->SpriteName());
        return icons;
    }
    std::string Die(size_t i) { return board->sprXucXac.at(i)->SpriteName(); }
};

TEST_F(GameBauCuaTest, CreationIsGame4WithEmptyDoorsAClosedLongListAndTheDoorsInTheirOrder) {
    Make();
    EXPECT_EQ(board->GameId, EnumGameId::GBauCua);
    EXPECT_EQ(Sent(16, enteredBefore + 1).size(), enteredBefore + 1);  // {0:16} once shown
    // Six single symbols and the fifteen pairs that can be made of them give 21 doors.
    ASSERT_EQ(board->DanhSachCua.size(), 21u);
    const auto order = GameBauCuaController::Doors();
    // The records must stand in the same order as Doors(), since an index into one is compared
    // with the same index of the other. A record moved in the template fails here with its index.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(board->DanhSachCua[i]->EnumCua, V(order[i])) << i;
    EXPECT_EQ(V(order[0]), V(C::Ca));
    EXPECT_EQ(V(order[14]), V(C::CaHuou));
    EXPECT_EQ(V(order[20]), V(C::GaCua));
    for (auto* record : board->DanhSachCua) {
        EXPECT_EQ(record->LblCuoc->Text(), "");
        EXPECT_EQ(record->LblTongCuoc->Text(), "");
        EXPECT_FALSE(Shown(record->GoSang));
        EXPECT_FALSE(Shown(record->Light));
    }
    EXPECT_FALSE(Shown(board->TatCaLichSu));
    EXPECT_FALSE(Shown(board->spriteMaskTatcalichsu));
    EXPECT_TRUE(Shown(board->LichSuMoiNhat));
    EXPECT_TRUE(Shown(board->XemThemLichSu));
    EXPECT_EQ(Record(C::Ca).spriteCua->SpriteName(), "baucua_cachinh");
    EXPECT_EQ(Record(C::Huou).spriteCua->SpriteName(), "baucua_huouchinh");
    // One tap swaps the two lists: the long one opens and the short one goes away, so they are not
    // on screen together.
    Tap(board->XemThemLichSu);
    EXPECT_TRUE(Shown(board->TatCaLichSu));
    EXPECT_FALSE(Shown(board->LichSuMoiNhat));
}

TEST_F(GameBauCuaTest, TheHuouAndGaPicturesFollowTheCountry) {
    struct Case {
        core::QuocGia country;
        const char *door, *die, *icon, *ga;
    };
    for (const Case& c :
         {Case{core::QuocGia::Thai, "baucua_voichinh", "baucua_xxhothai", "baucua_voi", "baucua_xxgathai"},
          Case{core::QuocGia::VietNam, "baucua_huouchinh", "baucua_xxhovn", "baucua_huou", "baucua_xxgavn"},
          Case{core::QuocGia::Myanmar, "baucua_hochinh", "baucua_xxho", "baucua_ho", "baucua_xxga"}}) {
        // The picture names come from static functions that read the country on each call, so no
        // board is needed and a change of country takes effect at once.
        core::InfoMain::quocGia = c.country;
        EXPECT_EQ(GameBauCuaController::DoorSpriteName(V(C::Huou)), c.door);
        EXPECT_EQ(GameBauCuaController::DiceSpriteName(V(C::Huou)), c.die);
        EXPECT_EQ(GameBauCuaController::HistoryIconName(V(C::Huou)), c.icon);
        EXPECT_EQ(GameBauCuaController::DiceSpriteName(V(C::Ga)), c.ga);
    }
    // A value that is no symbol has no picture.
    EXPECT_EQ(GameBauCuaController::DiceSpriteName(7), "");
    // Only the single symbols have a history icon; a pair door is a place to bet and never a face
    // of a die.
    EXPECT_EQ(GameBauCuaController::HistoryIconName(V(C::BauCua)), "");
}

TEST_F(GameBauCuaTest, TheJoinShowsStakesTotalsChipValuesCoefficientsAndTheHistory) {
    Joined();
    EXPECT_EQ(Parts(C::Tom).LblTongCuoc->Text(), "900");
    EXPECT_TRUE(Shown(Parts(C::Tom).LblTongCuoc));
    EXPECT_FALSE(Shown(Parts(C::Ga).LblTongCuoc));  // 0: not shown
    EXPECT_EQ(Parts(C::Tom).LblCuoc->Text(), "300");
    // With 12 people in the join the label is expected to read 5, so it does not show the count as
    // received.
    EXPECT_EQ(board->LblTongSoNguoi->Text(), "5");
    EXPECT_FLOAT_EQ(board->DongHo->timeDH, 20);
    std::vector<std::string> labels;
    for (ui::Label* label : board->LblTienCuoc) labels.push_back(label ? label->Text() : "-");
    // The chip values are the table's stake of 1,500 times 1, 2, 5, 10 and 20. All five labels are
    // filled, although only four of the values have a button.
    EXPECT_EQ(labels, (std::vector<std::string>{"1.5K", "3K", "7.5K", "15K", "30K"}));
    // Four buttons: none chooses the fifth value.
    ASSERT_EQ(board->BtnCuocx.size(), 5u);
    EXPECT_EQ(board->BtnCuocx[4], nullptr);
    EXPECT_EQ(board->HeSo[0]->Text(), "1.5");
    EXPECT_EQ(board->HeSo[3]->Text(), "0.25");
    EXPECT_EQ(Icons(board->GridLichSu), (std::vector<std::string>{"baucua_tom", "baucua_tom", "baucua_ga"}));
    EXPECT_EQ(Icons(board->GridLichSuMoi),
              (std::vector<std::string>{"baucua_tom", "baucua_tom", "baucua_ga"}));
    // The size marks the chosen chip: after a join the first value is selected at full size and
    // the others shrink to 0.9.
    EXPECT_FLOAT_EQ(board->BtnCuocx[1]->node().localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(board->BtnCuocx[0]->node().localScale.x, 1.f);
}

// The four coefficients once stood as bare numbers ("1 2 3 1") on the bottom edge: each now has a caption
// from the language table on its left, saying what it pays.
TEST_F(GameBauCuaTest, EachCoefficientHasACaptionSayingWhatItPays) {
    // Reads the language table from the asset folder, so the test also fails when a caption's key
    // or English text is missing there.
    std::ifstream file(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv");
    std::stringstream csv;
    csv << file.rdbuf();
    ASSERT_TRUE(Localization::LoadCsv(csv.str()));
    Localization::SetLanguage("English");
    Joined();
    const char* captions[] = {"One die pays", "Two dice pay", "Three dice pay", "A pair door pays"};
    for (size_t i = 0; i < board->HeSo.size(); ++i) {
        SCOPED_TRACE(captions[i]);
        ASSERT_NE(board->HeSo[i], nullptr);
        const engine::Node* caption = board->HeSo[i]->node().Find("LblTen");
        ASSERT_NE(caption, nullptr);
        const auto* label = caption->GetComponent<ui::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(caption->ActiveInHierarchy());
        EXPECT_EQ(label->Text(), captions[i]);
        // Compares the printed text and not the label boxes, which may overlap harmlessly. The
        // caption is measured from its left edge to the right, the value from its right edge to
        // the left, so the sum holds only while the two labels keep those alignments.
        const float captionRight = caption->WorldPosition().x - caption->size.x / 2 + label->PrintedSize().x;
        const float valueLeft = board->HeSo[i]->node().WorldPosition().x + board->HeSo[i]->node().size.x / 2 -
                                board->HeSo[i]->PrintedSize().x;
        EXPECT_LT(captionRight, valueLeft);
    }
    // The language table is shared by all tests in the process, so the loaded one is dropped
    // again.
    Localization::Clear();
}

TEST_F(GameBauCuaTest, TheJoinRestoresTheSeatButtonsAndTheRoundsPhase) {
    // Sit-down and invite by the number of people.
    for (const auto& [people, shownOne] : {std::pair{30, false}, std::pair{29, true}}) {
        Make();
        core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
        Join(JoinOf(2, people));
        // At 30 people neither button is offered; at 29 at least one of them is.
        EXPECT_EQ(Shown(board->BtnNgoiXuong) || Shown(board->BtnMoiChoi), shownOne) << people;
    }
    struct Case {
        uint8_t phase;
        State own;
        bool controls, shaking;
    };
    // Phase 3 shows a finished roll with the controls off, and phase 2 opens them for a seated
    // player only. Joining in phase 1 starts the shake but leaves the controls on, unlike the
    // round's start message, which turns them off while the bowl shakes.
    for (const Case& c : {Case{3, State::NgoiCho, false, false}, Case{2, State::NgoiCho, true, false},
                          Case{2, State::DungXem, false, false}, Case{1, State::NgoiCho, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        Joined(c.phase, c.own);
        EXPECT_EQ(ControlsOn(), c.controls);
        EXPECT_EQ(ControlsOff(), !c.controls);
        EXPECT_EQ(board->Shaking(), c.shaking);
        if (c.phase == 3) {
            EXPECT_TRUE(Shown(board->XucXac));
            EXPECT_TRUE(Shown(board->Bat));
            EXPECT_EQ(Die(0), "baucua_xxtom");
            EXPECT_EQ(Die(2), "baucua_xxgavn");
            EXPECT_EQ(board->XocBat->ClipName(), "TatBatXocDia");
            // The lifting clip needs about a second; after 1.1 s the bowl has reached its raised
            // place and the dice under it can be seen.
            Run(1.1);
            EXPECT_EQ(board->BoBat->localPosition, (engine::Vec3{0, 260, 0}));
            // More dice than sprites: the sprites there are take theirs.
            ASSERT_EQ(board->sprXucXac.size(), 3u);
            board->ShowDice(std::vector<int32_t>{V(C::Cua), V(C::Cua), V(C::Cua), V(C::Bau)});
            EXPECT_EQ(Die(2), "baucua_xxcua");
        }
    }
    // A table that is not at rest keeps the controls off whatever the phase.
    Make();
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    // The phase is 2 and the player is seated, which would open the controls, so the table state
    // of 1 is the only thing that can keep them off.
    Join(JoinOf(2, 12, 1));
    EXPECT_TRUE(ControlsOff());
}

TEST_F(GameBauCuaTest, TheOwnStandUpParksTheSeatAtTheFirstPlaceOfTheBauCuaRow) {
    Joined();
    table::BasePlayer* own = board->FindPlayerById(kMe);
    ASSERT_NE(own, nullptr);
    // Moves the seat to an odd place first, so that the position checked below can only come from
    // the stand-up.
    own->node().localPosition = {5, 5, 0};
    Dispatch(37, {{1, kMe}, {2, int32_t{11}}});
    EXPECT_EQ(own->Uid, -1);
    EXPECT_EQ(own->node().localPosition, (engine::Vec3{-350, -265, 0}));  // not Xoc Dia's (-250, -260)
    EXPECT_TRUE(Shown(board->BtnNgoiXuong));
}

// The own seat sits at the left end of the chip row: its gold once lay under the first chip.
TEST_F(GameBauCuaTest, TheOwnNameAndGoldLieClearOfTheChipButtons) {
    using testing_support::PrintedRectOf;
    using testing_support::RectOf;
    Joined();
    table::BasePlayer* own = board->FindPlayerById(kMe);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->lblBalance && own->lblName);
    // A balance much wider than the joined 50,000, so that the text is tested near the length
    // where it could reach the first chip.
    own->lblBalance->SetText("1,000,000");
    // The house table has four chip levels of the five places the quick tables have.
    ASSERT_EQ(std::count(board->BtnCuocx.begin(), board->BtnCuocx.end(), nullptr), 1);
    for (ui::Toggle* chip : board->BtnCuocx) {
        if (!chip) continue;
        for (const ui::Label* text : {own->lblBalance, own->lblName})
            EXPECT_FALSE(PrintedRectOf(*text).Overlaps(RectOf(chip->node())))
                << text->node().Name() << " " << PrintedRectOf(*text) << " under " << chip->node().Name()
                << " " << RectOf(chip->node());
    }
}

TEST_F(GameBauCuaTest, ADoorTapSendsItsThirtyTwoBitValueOnlyWhileBettingIsOpen) {
    Joined(3);  // controls off: a tap is not taken
    // This tap must leave no trace: the single request counted below belongs to the tap on BauCua,
    // whose value is 3.
    Tap(C::Ca);
    Joined(2);
    Tap(C::BauCua);
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), 1500);
    EXPECT_EQ(sent[0].parameters.TryGet<int32_t>(1), 3);
    // Above the own gold: the notice, no request.
    board->BtnCuocx[3]->Set(true);
    // The fourth chip is worth 15,000, ten times the stake, so 10,000 gold cannot cover it.
    Seat(0).SetGold(10000);
    Tap(C::Tom);
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    EXPECT_EQ(game.WithCode(59).size(), 1u);
}

TEST_F(GameBauCuaTest, ChipsTakeTheirFaceReuseTheirDoorsChipsAndLandInTheDoorsArea) {
    Joined();
    // 30,000 is twenty times the stake and takes the fifth face, though no button offers that
    // value: bets of others may be larger than the own player can choose.
    Bet(kOther, V(C::Ga), 30000, 30000);
    ASSERT_EQ(Door(C::Ga).chips.Shown(), 1);
    EXPECT_EQ(Door(C::Ga).chips.At(0)->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip5");

    // A single door holds at most 20 chips and a pair door 5. Bet 21 on Tom and bet 6 on CaHuou
    // therefore make no new chip but take chip 0 again, while the counter goes on to 21.
    Bets(C::Tom, 21);
    Bets(C::CaHuou, 6);
    EXPECT_EQ(Door(C::Tom).chips.Chips().size(), 20u);
    EXPECT_EQ(Door(C::CaHuou).chips.Chips().size(), 5u);
    EXPECT_EQ(Door(C::Tom).chips.Counter(), 21);
    // The last chip drawn lies on top: the reused chip 0.
    const int topTom = Door(C::Tom).chips.At(0)->depth;
    for (int i = 1; i < 20; ++i) EXPECT_GT(topTom, Door(C::Tom).chips.At(i)->depth);
    const int topPair = Door(C::CaHuou).chips.At(0)->depth;
    for (int i = 1; i < 5; ++i) EXPECT_GT(topPair, Door(C::CaHuou).chips.At(i)->depth);

    // A value that is no door: no label, no chip, but the bettor's gold.
    const size_t chipsBefore = board->ListChipCuoc->Children().size();
    Bet(kOther, 7, 1500, 1500, 1234);
    EXPECT_EQ(Seat(1).Gold, 1234);
    EXPECT_EQ(board->ListChipCuoc->Children().size(), chipsBefore);

    struct Area {
        C door;
        float x0, x1, y0, y1;  // inclusive
    };
    // Single values such as y 110 to 110 mean that a narrow pair door lays its chips in one row,
    // spread in x only.
    for (const Area& a : {Area{C::BauCua, 380, 439, 50, 69}, Area{C::TomBau, 95, 124, 110, 110},
                          Area{C::Huou, -265, -176, -145, -66}, Area{C::CuaHuou, -125, -96, -90, -90}}) {
        SCOPED_TRACE(V(a.door));
        Bets(a.door, 12);
        // Long enough for the flights to end; before that a chip may still be on its way and
        // outside the area.
        Run(0.4);
        for (engine::Node* chip : Door(a.door).chips.Chips()) {
            EXPECT_GE(chip->localPosition.x, a.x0);
            EXPECT_LE(chip->localPosition.x, a.x1);
            EXPECT_GE(chip->localPosition.y, a.y0);
            EXPECT_LE(chip->localPosition.y, a.y1);
        }
    }
}

TEST_F(GameBauCuaTest, ATakeBackSendsTheTopShareAndTheOwnSumOutlivesTheRound) {
    Joined();
    Bets(C::Ca, 5, 200, kOther);
    Run(0.4);
    const engine::Vec3 theirs = Seat(1).node().localPosition;
    // Of the 1,000 on Ca, 700 stays and 300 goes back. That is 1.5 of the five chips, and two
    // leave, taken from the end, so chips 0 to 2 remain.
    Dispatch(67, {{1, kOther}, {2, Ints{V(C::Ca)}}, {3, Longs{700}}, {4, Longs{300}}, {5, int64_t{5000}}});
    Run(0.6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Door(C::Ca).chips.At(i)->ActiveSelf(), i < 3) << i;
        if (i >= 3) {
            // The chips that left must have ended at the bettor's seat and not merely have been
            // hidden where they lay.
            EXPECT_EQ(Door(C::Ca).chips.At(i)->localPosition, theirs);
        }
    }
    EXPECT_EQ(Parts(C::Ca).LblTongCuoc->Text(), "700");

    // An own bet in one round still counts for the buttons in the next.
    OwnBet(C::Bau, 1500, 1500);
    StartGame();
    // Waits out the shake, which keeps the controls off for more than four seconds.
    Run(5);
    // Each button sends its request only if the own sum of the earlier round is still known, as
    // nothing has been bet in this one.
    Tap(board->BtnDatLai);
    Tap(board->BtnGapDoi);
    EXPECT_EQ(Sent(67).size(), 1u);
    EXPECT_EQ(Sent(68).size(), 1u);
}

TEST_F(GameBauCuaTest, TheRoundsStartShakesTheBowlAndItsEndOpensTheBettingForASeatedPlayer) {
    for (State own : {State::NgoiCho, State::DungXem}) {
        SCOPED_TRACE(static_cast<int>(own));
        Joined(1, own);  // a shake already running
        ASSERT_TRUE(board->Shaking());
        Bets(C::Ga, 2);
        Run(2);
        // Keeps the handle of the running shake, to prove that the start message stops it. Left
        // alone, it would end two seconds before the new one and open the betting too early.
        const engine::RoutineHandle before = board->_hieuungxocbat;
        // Overwrites the toast, so that an invitation left from before cannot satisfy the checks
        // below.
        core::Tool::SetMessage("-", 1);
        const size_t shaken = Plays("XocDia");
        StartGame();
        EXPECT_FALSE(board->IsRunning(before));
        EXPECT_TRUE(board->Shaking());
        EXPECT_TRUE(ControlsOff());
        EXPECT_EQ(Door(C::Ga).chips.Shown(), 0);
        EXPECT_EQ(board->FindPlayerById(kOther)->Gold, 9000);
        EXPECT_FLOAT_EQ(board->DongHo->timeDH, 15);
        EXPECT_NE(ToastText(), Localization::Get("moidatcuoc"));
        EXPECT_EQ(board->XocBat->ClipName(), "UpBat");
        // The bowl is closed for about a second before it shakes, and the sound starts with the
        // shaking clip and not with the message.
        Run(1.05);
        EXPECT_EQ(board->XocBat->ClipName(), "XocXoc");
        EXPECT_EQ(Plays("XocDia"), shaken + 1);
        Run(3);
        EXPECT_TRUE(ControlsOff());  // the one before would have ended by now
        Run(0.5);
        EXPECT_FALSE(board->Shaking());
        EXPECT_EQ(ControlsOn(), own == State::NgoiCho);
        EXPECT_EQ(ToastText() == Localization::Get("moidatcuoc"), own == State::NgoiCho);
        EXPECT_FALSE(Shown(board->XucXac));
    }
}

TEST_F(GameBauCuaTest, TheStartOfTheBetsClearsTheDoorsAndOpensTheControlsForASeatedPlayer) {
    for (State own : {State::NgoiCho, State::DungXem}) {
        SCOPED_TRACE(static_cast<int>(own));
        Joined(3, own);
        Bets(C::Cua, 2);
        Run(1.5);  // no banner of an earlier case left
        // Here the invitation to bet shows for a spectator too, while at the end of a shake it is
        // kept for seated players. The controls still open only for the seated one.
        Dispatch(48, {{17, int32_t{12}}});
        EXPECT_EQ(ToastText(), Localization::Get("moidatcuoc"));
        EXPECT_FLOAT_EQ(board->DongHo->timeDH, 12);
        EXPECT_EQ(Door(C::Cua).chips.Shown(), 0);
        EXPECT_EQ(Parts(C::Cua).LblTongCuoc->Text(), "");
        EXPECT_EQ(ControlsOn(), own == State::NgoiCho);
        EXPECT_EQ(ControlsOff(), own != State::NgoiCho);
    }
}

TEST_F(GameBauCuaTest, TheResultLiftsTheBowlCollectsPaysSharesAndSettles) {
    Joined();
    // Three chips on a losing door against seven on the winning one: the numbers differ so that
    // the payment has to make up the missing four.
    Bets(C::Ca, 3, 1500, kOther);
    Bets(C::Tom, 7, 1500, kOther);
    Run(0.4);
    audio.audio->voices.clear();
    const auto& clips = audio.audio->Clips();
    const size_t soundsBefore = clips.size();
    Result({V(C::Tom), V(C::Tom), V(C::Ga)}, {V(C::Tom), V(C::Ga)}, {V(C::Ca), V(C::Bau)},
           Winners({{V(C::Tom), {kMe, kOther, kStranger}}}), {kMe, kOther}, {0, 9000}, {50000, 60000});
    EXPECT_TRUE(ControlsOff());
    EXPECT_EQ(Die(0), "baucua_xxtom");
    EXPECT_EQ(Die(2), "baucua_xxgavn");
    Run(2.1);
    EXPECT_EQ(board->XocBat->ClipName(), "TatBatXocDia");
    Run(1.0);
    // The doors light up only at about 3 s, once the bowl is off the dice; the new round enters
    // the history by then as well.
    EXPECT_TRUE(Shown(Parts(C::Tom).GoSang));
    EXPECT_TRUE(Shown(Parts(C::Ga).Light));
    EXPECT_FALSE(Shown(Parts(C::Ca).GoSang));
    EXPECT_EQ(Icons(board->GridLichSuMoi),
              (std::vector<std::string>{"baucua_tom", "baucua_tom", "baucua_ga"}));
    Run(2.1);  // 5.2 s: the losing chips are collected
    Run(0.6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Door(C::Ca).chips.At(i)->ActiveSelf());
        EXPECT_EQ(Door(C::Ca).chips.At(i)->localPosition, kBank);
    }
    Run(0.5);  // 6.3 s: Ca's chips pay Tom, topped up to seven
    // The payment reuses the three chips collected from Ca and clones four more, to match the
    // seven chips lying on Tom.
    auto& pool = Door(C::Ca).chips.Pool();
    ASSERT_EQ(pool.size(), 7u);
    EXPECT_EQ(pool[6]->Name(), "chipclone");
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(pool[i]->ActiveSelf()) << i;
    Run(1.3);  // 7.6 s: the shares have flown
    const engine::Vec3 mine = Seat(0).node().localPosition, theirs = Seat(1).node().localPosition,
                       nobody = board->GoTongSoNguoi->localPosition;
    for (int i = 0; i < 7; ++i) {
        // Seven chips among three winners make shares of three, rounded up: 0 to 2 go to the own
        // seat, 3 to 5 to the other, and only chip 6 is left for the third. A winner without a
        // seat is paid at the people counter.
        const engine::Vec3 to = i < 3 ? mine : i < 6 ? theirs : nobody;
        EXPECT_EQ(Door(C::Tom).chips.At(i)->localPosition, to) << i;
        EXPECT_EQ(pool[static_cast<size_t>(i)]->localPosition, to) << i;
    }
    EXPECT_EQ(Plays("allin"), 2u);
    EXPECT_EQ(Plays("Thua"), 1u);  // the own winnings are 0
    EXPECT_EQ(Seat(1).Gold, 60000);
    EXPECT_TRUE(Shown(Parts(C::Tom).GoSang));
    Run(2.0);  // 9.6 s: the doors are reset
    EXPECT_FALSE(Shown(Parts(C::Tom).GoSang));
    EXPECT_EQ(Door(C::Tom).chips.Shown(), 0);
    (void)soundsBefore;
}

TEST_F(GameBauCuaTest, AResultWithoutWinnersMovesNoChipButSettlesTheGold) {
    Joined();
    Bets(C::Cua, 2, 1500, kOther);
    Run(0.4);
    audio.audio->voices.clear();
    const size_t before = Plays("allin");
    // The chips lie on Cua, which is in neither the won nor the lost list, so there is nothing to
    // collect or pay, yet both balances must still change.
    Result({V(C::Bau), V(C::Bau), V(C::Bau)}, {V(C::Bau)}, {V(C::Ga)}, "[]", {kMe, kOther}, {0, -3000},
           {48000, 1000});
    Run(10);
    EXPECT_EQ(Plays("allin"), before);
    EXPECT_EQ(core::InfoMain::SoTien, 48000);
    EXPECT_EQ(Seat(1).Gold, 1000);
    for (engine::Node* chip : Door(C::Cua).chips.Chips()) EXPECT_NE(chip->localPosition, kBank);
}

TEST_F(GameBauCuaTest, ACountdownOrANewResultSettlesTheRunningOneAtOnce) {
    Joined();
    Bets(C::Tom, 3, 1500, kOther);
    Result({V(C::Tom), V(C::Ca), V(C::Ga)}, {V(C::Tom)}, {V(C::Bau)}, Winners({{V(C::Tom), {kOther}}}),
           {kMe, kOther}, {0, 3000}, {47000, 9000});
    // Stops at 1 s, before the bowl lifts, so neither the gold nor the history has been updated by
    // the routine itself.
    Run(1);
    Dispatch(49, {{1, int32_t{8}}});  // the countdown to the next round
    EXPECT_EQ(core::InfoMain::SoTien, 47000);
    EXPECT_EQ(Seat(1).Gold, 9000);
    EXPECT_EQ(Icons(board->GridLichSuMoi),
              (std::vector<std::string>{"baucua_tom", "baucua_ca", "baucua_ga"}));
    EXPECT_EQ(Door(C::Tom).chips.Shown(), 0);
    EXPECT_FALSE(Shown(Parts(C::Tom).GoSang));
    // A second result settles the first before it starts.
    Bets(C::Ca, 1, 1500, kOther);
    Result({V(C::Bau), V(C::Bau), V(C::Bau)}, {V(C::Bau)}, {V(C::Ca)}, "[]", {kMe}, {0}, {46000});
    // Sent with no time between, so the first result can only have been settled by the arrival of
    // the second: its 46,000 and its three Bau icons show at once, and 45,000 follows when the
    // second has run its course.
    Result({V(C::Cua), V(C::Cua), V(C::Cua)}, {V(C::Cua)}, {V(C::Ca)}, "[]", {kMe}, {0}, {45000});
    EXPECT_EQ(core::InfoMain::SoTien, 46000);
    EXPECT_EQ(Icons(board->GridLichSuMoi),
              (std::vector<std::string>{"baucua_ruou", "baucua_ruou", "baucua_ruou"}));
    Run(10);
    EXPECT_EQ(core::InfoMain::SoTien, 45000);
}

TEST_F(GameBauCuaTest, TheLongListKeepsFiftySevenBeforeANewRoundGoesFirst) {
    Make();
    // Zeros stand for no die and are skipped, so 0, 8, 0 gives one icon, Ca.
    board->BuildHistory({}, std::vector<int32_t>{0, 8, 0});
    EXPECT_TRUE(Icons(board->GridLichSu).empty());
    EXPECT_EQ(Icons(board->GridLichSuMoi), (std::vector<std::string>{"baucua_ca"}));
    std::vector<std::vector<int32_t>> rows(20, std::vector<int32_t>{V(C::Cua), V(C::Cua), V(C::Cua)});
    board->BuildHistory(rows, std::vector<int32_t>{});
    // Lets the items of the previous build go before the new ones are counted.
    Step();
    ASSERT_EQ(Icons(board->GridLichSu).size(), 60u);
    // The 60 icons are cut to 57 and the three new ones go in front, which makes 60 again. The
    // dice keep their own order within the round, so Tom comes first and the old Cua icons start
    // at index 3.
    board->AppendHistory(std::vector<int32_t>{V(C::Tom), V(C::Bau), V(C::Ga)});
    const auto icons = Icons(board->GridLichSu);
    ASSERT_EQ(icons.size(), 60u);
    EXPECT_EQ(icons[0], "baucua_tom");
    EXPECT_EQ(icons[1], "baucua_ruou");
    EXPECT_EQ(icons[2], "baucua_ga");
    EXPECT_EQ(icons[3], "baucua_cua");
    // An empty round only trims.
    Step();
    board->AppendHistory(std::vector<int32_t>{});
    EXPECT_EQ(Icons(board->GridLichSu).size(), 57u);
}

TEST_F(GameBauCuaTest, TheRowItemShowsThreeDiceAtTheirSizeAndLeavesMissingOnesEmpty) {
    // Supplies picture sizes without loading an atlas. Only two names have one, and they differ,
    // so each icon must have asked for its own.
    ui::Sprite::SetNativeSizeSource(
        [](const std::string&, const std::string& name) -> std::optional<engine::Vec2> {
            if (name == "bg_Tom") return engine::Vec2{40, 30};
            if (name == "bg_Ga") return engine::Vec2{44, 36};
            return std::nullopt;
        });
    engine::Node* made = engine::Resources::Instantiate("ItemLichSuTomCuaCa", *background->node().Parent());
    ASSERT_NE(made, nullptr);
    auto* item = made->GetComponent<baucua::ItemLichSuTomCuaCa>();
    ASSERT_NE(item, nullptr);
    Step();
    using K = core::Cua;
    const std::vector<K> dice{K::Tom, K::Tom, K::Ga};
    item->init(dice);
    EXPECT_EQ(item->iconLs[0]->SpriteName(), "bg_Tom");
    EXPECT_EQ(item->iconLs[1]->SpriteName(), "bg_Tom");
    EXPECT_EQ(item->iconLs[2]->SpriteName(), "bg_Ga");
    EXPECT_FLOAT_EQ(item->iconLs[0]->node().size.x, 40);
    EXPECT_FLOAT_EQ(item->iconLs[2]->node().size.y, 36);
    const std::vector<K> two{K::Bau, K::Ca};
    // The item was filled with three dice before, so the third icon must be cleared and not keep
    // its Ga.
    item->init(two);
    EXPECT_EQ(item->iconLs[1]->SpriteName(), "bg_Ca");
    EXPECT_EQ(item->iconLs[2]->SpriteName(), "");
    EXPECT_EQ(baucua::ItemLichSuTomCuaCa::GetDoorSpriteName(K::XapBa), "");
    // The size source is static; removing it keeps these made-up sizes away from later tests.
    ui::Sprite::SetNativeSizeSource(nullptr);

    engine::Node* die = engine::Resources::Instantiate("ItemLichSuBauCua", *background->node().Parent());
    ASSERT_NE(die, nullptr);
    auto* script = die->GetComponent<baucua::LichSuBauCuaScript>();
    // An empty icon name hides the icon but keeps the background. The second call shows that the
    // same item can be filled again and its icon comes back.
    script->InitItemMini("baucua_nen_lsu", "");
    EXPECT_EQ(script->nenBauCua->SpriteName(), "baucua_nen_lsu");
    EXPECT_FALSE(Shown(script->iconBauCua));
    script->InitItemMini("baucua_nenden_lsu", "baucua_ga");
    EXPECT_TRUE(Shown(script->iconBauCua));
    EXPECT_EQ(script->iconBauCua->SpriteName(), "baucua_ga");
}

}  // namespace
