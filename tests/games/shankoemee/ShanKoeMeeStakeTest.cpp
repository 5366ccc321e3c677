// Stakes and chips of the Shan Koe Mee table through the real dispatch, with the table's own chip layers
// and pot digits: the stake rounding, the stake buttons of a pot, the chip values of a table, a stake's
// stack, refused stakes, the slider, the pile and the pot digits of a game start.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "games/shankoemee/ShanKoeMeeChipLayers.h"
#include "games/shankoemee/ShanKoeMeeChipValues.h"
#include "games/shankoemee/ShanKoeMeeFixture.h"
#include "games/shankoemee/ShanKoeMeeStakeMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "table/effects/EffectRandom.h"

namespace {

using namespace shankoemee_test;
using shankoemee::ChipValue;
using shankoemee::ShanKoeMeeChipLayers;

class ShanKoeMeeStakeTest : public ShanKoeMeeFixture {
  protected:
    ShanKoeMeeChipLayers* layers = nullptr;

    void SetUp() override {
        ShanKoeMeeFixture::SetUp();
        board->SetChips(nullptr);  // the table's own chips and digits
        chips = nullptr;
        layers = dynamic_cast<ShanKoeMeeChipLayers*>(&board->Chips());
        ASSERT_NE(layers, nullptr);
        table::EffectRandom::Shared().Seed(7);
    }
    // Me at server seat 0 and the banker 7 at server seat 3, on a table of `bet`.
    void JoinPlaying(int64_t bet, int64_t myGold = 1000) {
        Params p =
            JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho, myGold}, {7, "Banker", 3, State::NgoiCho}}, 7);
        p.Set(7, bet);
        Join(p);
    }
    void StartGame(int64_t pot, int64_t myGold) {
        Dispatch(18, Params{{1, std::vector<int32_t>{kMe, 7}},
                            {2, int32_t{7}},
                            {3, int32_t{15}},
                            {4, std::vector<int64_t>{myGold, 9000}},
                            {5, pot},
                            {6, int32_t{2}}});
    }
    void Stake(int32_t uid, int64_t stake, int64_t goldAfter) {
        Dispatch(48, Params{{1, uid}, {2, stake}, {3, goldAfter}});
    }
    std::vector<engine::Node*> Chips(engine::Node* layer) const {
        std::vector<engine::Node*> out;
        for (const auto& child : layer->Children())
            if (!child->PendingDestroy()) out.push_back(child.get());
        return out;
    }
    static std::string Face(const engine::Node* chip) {
        return chip->GetComponentInChildren<ui::Sprite>(true)->SpriteName();
    }
    std::vector<int64_t> StakesSent() {
        std::vector<int64_t> out;
        for (const auto& r : game.WithCode(48)) out.push_back(r.parameters.GetLong(2));
        return out;
    }
};

TEST(ShanKoeMeeStakeMath, AStakeKeepsItsLeadingDigits) {
    const std::pair<int64_t, int64_t> cases[] = {
        {7, 7},       {10, 10},       {11, 10},     {57, 50},
        {100, 100},   {101, 100},     {457, 400},   {999, 900},
        {1234, 1230}, {12345, 12300}, {-5, -5},     {0, 0},
        {666, 600},   {250, 200},     {1000, 1000}, {9'223'372'036'854'775'807, 9'220'000'000'000'000'000},
    };
    for (auto [value, rounded] : cases) EXPECT_EQ(shankoemee::LamTronTienCuoc(value), rounded) << value;
}

TEST(ShanKoeMeeStakeMath, TheSliderOffersNothingWithoutABetOrACeilingAndNeverLessThanOneBet) {
    // value, pot, gold, own stake, bet
    const struct {
        float value;
        int64_t pot, gold, stake, bet;
    } cases[] = {
        {0.5f, 1000, 1000, 0, 0},   // a table bet of 0
        {0.5f, 1000, 1000, 0, -3},  // or below
        {0.5f, 0, 1000, 0, 100},    // no pot
        {0.5f, 1000, 0, 0, 100},    // no gold
        {1.0f, -50, 1000, 0, 100},  // a pot below 0
    };
    for (const auto& c : cases) {
        const auto s = shankoemee::TinhMucCuocThanhTruot(c.value, c.pot, c.gold, c.stake, c.bet);
        EXPECT_FALSE(s.usable) << c.pot << " " << c.gold << " " << c.bet;
        EXPECT_EQ(s.steps, 0);
        EXPECT_EQ(s.stake, 0);
    }
    // A value below one bet of the ceiling is lifted to it.
    const auto low = shankoemee::TinhMucCuocThanhTruot(0.02f, 1000, 950, 50, 100);
    EXPECT_FLOAT_EQ(low.value, 0.1f);
    EXPECT_EQ(low.k, 1);
    EXPECT_EQ(low.stake, 100);
    // Halves of a step go to the even one: 0.25 of 10 steps is 2.5, step 2.
    const auto half = shankoemee::TinhMucCuocThanhTruot(0.25f, 1000, 1000, 0, 100);
    EXPECT_EQ(half.steps, 10);
    EXPECT_EQ(half.k, 2);
    EXPECT_EQ(half.stake, 200);
    EXPECT_EQ(half.label, "200");
}

TEST(ShanKoeMeeStakeMath, StakesFromAmountsAtTheEndsOf64BitsStopThereInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kQuarter = kMax / 4;
    // A chip value is the bet times its factor, at the end of the product's sign when it leaves 64 bits.
    EXPECT_EQ(shankoemee::MucCuocGold(kMin, 3), (std::array<int64_t, 5>{kMin, kMin, kMin, kMin, kMin}));
    EXPECT_EQ(shankoemee::MucCuocGold(kQuarter, std::numeric_limits<int32_t>::min()),
              (std::array<int64_t, 5>{kQuarter, 4'611'686'018'427'387'902, kMax, kMax, kMin}));
    // Gold and an own stake below the low end together are no ceiling to stake from.
    const auto slider = shankoemee::TinhMucCuocThanhTruot(0.5f, 1000, kMin, -1, 100);
    EXPECT_FALSE(slider.usable);
    EXPECT_EQ(slider.stake, 0);
    const auto multiplied = shankoemee::TinhMucCuocGold(1.0f, 100, 3, kMin, -1);
    EXPECT_EQ(multiplied.steps, 0);
    EXPECT_EQ(multiplied.stake, 0);
    EXPECT_EQ(multiplied.label, "0");
}

TEST_F(ShanKoeMeeStakeTest, TheStakeButtonsOfAPotHideWhatTheGoldMissesTheBetMissesOrRepeats) {
    const struct {
        int64_t pot, bet, gold;
        std::vector<std::string> labels;
        std::vector<bool> shown;
    } cases[] = {
        {1000, 200, 1000, {"200", "400", "500", "600"}, {true, true, true, true}},
        {1000, 200, 450, {"200", "400", "500", "600"}, {true, true, false, false}},
        {500, 100, 1000, {"100", "200", "200", "300"}, {true, true, false, true}},
        {600, 200, 1000, {"100", "200", "300", "400"}, {false, true, true, true}},
    };
    for (const auto& c : cases) {
        JoinPlaying(c.bet);
        StartGame(c.pot, c.gold);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(board->lblMucCuoc[k]->Text(), c.labels[k]) << c.pot << " " << k;
            EXPECT_EQ(Shown(board->btnMucCuoc[k]), c.shown[k]) << c.pot << " " << c.gold << " " << k;
        }
    }
    // A shown button stakes its share of the pot.
    Click(board->btnMucCuoc[3]);
    EXPECT_EQ(Sent(48).back().parameters.GetLong(2), 400);
}

TEST_F(ShanKoeMeeStakeTest, TheChipValuesOfATableRunDownToItsBetAndStayDescending) {
    JoinPlaying(2000);
    std::vector<int64_t> values;
    for (const ChipValue& chip : layers->listTienLong) values.push_back(chip.value);
    EXPECT_EQ(values, (std::vector<int64_t>{500'000'000, 100'000'000, 50'000'000, 10'000'000, 5'000'000,
                                            1'000'000, 500'000, 100'000, 50'000, 10'000, 5'000, 2'000}));
    EXPECT_EQ(layers->listTienLong.back().sprite, "Chip1");
    // So a stake of 5000 is one 5000 chip, not two of 2000.
    Stake(7, 5000, 100);
    const auto stack = Chips(board->ListChipCuoc);
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(Face(stack[0]), "Chip3");

    JoinPlaying(100);
    EXPECT_EQ(layers->listTienLong.size(), 14u);
    EXPECT_EQ(layers->listTienLong.back().value, 100);
    EXPECT_EQ(layers->listTienLong[11].sprite, "Chip2");  // 1000: nothing inserted

    // A bet above every value keeps only itself; a bet below 1 adds nothing.
    EXPECT_EQ(shankoemee::ChipValuesFor(900'000'000).size(), 1u);
    EXPECT_EQ(shankoemee::ChipValuesFor(0).size(), 17u);
    EXPECT_TRUE(shankoemee::SplitIntoChips(1234, std::vector<ChipValue>{{0, "Chip1"}}).empty());
}

TEST_F(ShanKoeMeeStakeTest, AStakeEventRebuildsTheSeatsStackFromItsValuesOneFlightAtATime) {
    JoinPlaying(5);
    Stake(kMe, 1234, 500);
    auto stack = Chips(board->ListChipCuoc);
    ASSERT_EQ(stack.size(), 6u);  // 1000, 100 x 2, 10 x 3; the 4 left makes none
    std::vector<std::string> faces;
    for (auto* chip : stack) faces.push_back(Face(chip));
    EXPECT_EQ(faces, (std::vector<std::string>{"Chip2", "Chip1", "Chip1", "Chip1", "Chip1", "Chip1"}));
    EXPECT_EQ(stack[0]->Name(), "0");  // named with the seat
    EXPECT_EQ(SeatK(0).Gold, 500);
    EXPECT_EQ(SeatK(0).GetBetRound(), 1234);
    EXPECT_TRUE(Shown(board->btnCuocLai));
    EXPECT_TRUE(Shown(board->MucCuocGame));

    // From 30 below the seat; the j-th chip of a value lands after (j + 1) x 0.15 s, each 5 higher.
    EXPECT_EQ(stack[0]->localPosition.x, -50);
    EXPECT_EQ(stack[0]->localPosition.y, -205);
    Step(0.16);
    EXPECT_EQ(stack[0]->localPosition, (engine::Vec3{-95, -85, 0}));
    EXPECT_EQ(stack[1]->localPosition, (engine::Vec3{-95, -80, 0}));
    EXPECT_EQ(stack[3]->localPosition, (engine::Vec3{-95, -70, 0}));
    EXPECT_NE(stack[2]->localPosition, (engine::Vec3{-95, -75, 0}));  // the second 100 is still flying
    EXPECT_NE(stack[5]->localPosition, (engine::Vec3{-95, -60, 0}));
    Step(0.15);
    EXPECT_EQ(stack[2]->localPosition, (engine::Vec3{-95, -75, 0}));
    EXPECT_NE(stack[5]->localPosition, (engine::Vec3{-95, -60, 0}));
    Step(0.15);
    EXPECT_EQ(stack[5]->localPosition, (engine::Vec3{-95, -60, 0}));

    // The next stake of the seat replaces its stack.
    Stake(kMe, 100, 400);
    stack = Chips(board->ListChipCuoc);
    ASSERT_EQ(stack.size(), 1u);
}

TEST_F(ShanKoeMeeStakeTest, AtTheBottomSeatAnotherPlayersStackStandsFurtherLeft) {
    // Watching: server seat 0 is the bottom seat, held by player 8.
    Params p = JoinAnswerOf({{8, "Tun", 0, State::NgoiCho}, {7, "Banker", 3, State::NgoiCho}}, 7);
    p.Set(7, int64_t{100});
    Join(p);
    Stake(8, 100, 900);
    auto stack = Chips(board->ListChipCuoc);
    ASSERT_EQ(stack.size(), 1u);
    Step(0.2);
    EXPECT_EQ(stack[0]->localPosition, (engine::Vec3{-111, -85, 0}));
    EXPECT_FALSE(Shown(board->MucCuocGame));  // not the own stake

    // Another seat's stake puts the bottom seat's place back for the next one.
    Stake(7, 100, 900);
    EXPECT_EQ(board->chipPosSeat0, (engine::Vec3{-95, -85, 0}));
}

TEST_F(ShanKoeMeeStakeTest, AStakeTheGoldDoesNotCoverOrTheServerRefusesLeavesOnlyTheWayBack) {
    JoinPlaying(100);
    StartGame(3000, 1000);
    // Slot 3 (2/3 of 3000 = 2000) is hidden, but a click that reaches it is still checked.
    board->CuocTheoPhanPot(2, 3);
    EXPECT_EQ(ToastText(), ui::Localization::Get("soxucuockhongphuhop"));
    EXPECT_FALSE(Shown(board->MucCuocGame));
    EXPECT_FALSE(Shown(board->goDatCuoc));
    EXPECT_TRUE(Shown(board->btnCuocLai));
    EXPECT_TRUE(game.WithCode(48).empty());

    const struct {
        int16_t code;
        const char* key;
        bool controlsHidden;
    } answers[] = {{2, "hetthoigiandattien", false}, {1, "soxucuockhongphuhop", true}};
    for (const auto& a : answers) {
        Step(3);  // the last toast has gone
        StartGame(3000, 1000);
        ASSERT_TRUE(Shown(board->MucCuocGame));
        board->btnCuocLai->SetActive(false);
        DispatchResponse(48, Params{}, a.code);
        EXPECT_EQ(ToastText(), ui::Localization::Get(a.key)) << a.code;
        EXPECT_EQ(!Shown(board->MucCuocGame), a.controlsHidden) << a.code;
        EXPECT_EQ(Shown(board->btnCuocLai), a.controlsHidden) << a.code;
    }
}

TEST_F(ShanKoeMeeStakeTest, TheSliderStakesWholeBetsFromOneBetUpAndEverythingAtItsEnd) {
    ASSERT_NE(board->Slider, nullptr);
    EXPECT_EQ(board->Slider->Steps(), ShanKoeMee_Board::kSliderStepsAtStart);
    // 0.05 as the widget snaps it to its 50 positions.
    EXPECT_NEAR(board->Slider->Value(), ShanKoeMee_Board::kSliderValueAtStart, 1.0 / 49);

    JoinPlaying(100);
    StartGame(1000, 1000);
    Stake(kMe, 50, 950);  // max = min(pot 1000, 950 + 50)
    Click(board->btnCuocLai);
    ASSERT_TRUE(board->clicked);
    board->Slider->SetValue(0.02f);
    Step();
    EXPECT_EQ(board->Slider->Steps(), 10);
    EXPECT_GE(board->Slider->Value(), 0.1f);  // lifted to one bet of the max
    Step();
    EXPECT_EQ(board->updateValue, 100);
    EXPECT_EQ(board->lblBetValue->Text(), "100");
    EXPECT_TRUE(Shown(board->btnOkCuoc));

    board->Slider->SetValue(1);
    Step();
    EXPECT_EQ(board->updateValue, 950);  // the own gold, off the bet's multiples
    EXPECT_EQ(board->lblBetValue->Text(), "950");
    Click(board->btnOkCuoc);
    EXPECT_EQ(Sent(48).back().parameters.GetLong(2), 950);
    EXPECT_FALSE(Shown(board->BetSlider));
}

TEST_F(ShanKoeMeeStakeTest, ATableWithoutABetOrAPotOffersNoStakeAndDividesByNothing) {
    JoinPlaying(0);
    StartGame(1000, 1000);
    Click(board->btnCuocLai);
    board->Slider->SetValue(0.5f);
    Step();
    EXPECT_EQ(board->updateValue, 0);
    EXPECT_FALSE(Shown(board->btnOkCuoc));

    // Hiding the panel with no pot sets the slider to 0.
    JoinPlaying(100);
    StartGame(0, 1000);
    board->Slider->SetValue(0.5f);
    board->ActiveDatCuoc(false);
    EXPECT_EQ(board->Slider->Value(), 0);
    Click(board->btnCuocLai);
    Step();
    EXPECT_EQ(board->updateValue, 0);
    EXPECT_FALSE(Shown(board->btnOkCuoc));
}

TEST_F(ShanKoeMeeStakeTest, ThePileTakesNoChipBeyondItsLimitAndThinsByOneOrTwo) {
    JoinPlaying(5);
    constexpr int64_t kTop = 500'000'000;  // one chip of the largest value each
    layers->TaoChipPhinh(0, kTop * 30);    // thirty asked
    EXPECT_EQ(Chips(board->ListChipPhinh).size(), 21u);

    std::map<size_t, int> removed;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        table::EffectRandom::Shared().Seed(seed);
        for (size_t have : {3u, 4u, 6u}) {
            board->ListChipPhinh->DestroyChildren();
            Step();
            layers->TaoChipPhinh(0, kTop * static_cast<int64_t>(have));
            layers->RemoveChipPhinh();
            const size_t gone = have - Chips(board->ListChipPhinh).size();
            if (have == 3)
                EXPECT_EQ(gone, 0u);
            else
                ++removed[gone];
        }
    }
    EXPECT_EQ(removed.size(), 2u);  // 1 and 2, both drawn, nothing else
    EXPECT_GT(removed[1], 0);
    EXPECT_GT(removed[2], 0);
}

TEST_F(ShanKoeMeeStakeTest, ThePotsChipsLandInThePotAreaWiderAboveThirtyOfAValue) {
    JoinPlaying(100);  // the banker 7 at client seat 3 builds the pot of 900
    const auto narrow = Chips(board->ListChipCuocBanker);
    ASSERT_EQ(narrow.size(), 5u);  // 500 and four of 100
    Step(1);
    for (auto* chip : narrow) {
        EXPECT_GE(chip->localPosition.x, -70);
        EXPECT_LT(chip->localPosition.x, 70);
        EXPECT_GE(chip->localPosition.y, 60);
        EXPECT_LT(chip->localPosition.y, 115);
    }
    layers->XoaTatCaChip();
    Step();
    layers->TaoChipBanker(3, int64_t{500'000'000} * 31, {0, 0, 0});  // 31 chips of the largest value
    float widest = 0;
    Step(5);
    for (auto* chip : Chips(board->ListChipCuocBanker)) {
        EXPECT_GE(chip->localPosition.x, -100);
        EXPECT_LT(chip->localPosition.x, 100);
        widest = std::max(widest, std::abs(chip->localPosition.x));
    }
    EXPECT_GE(widest, 70);  // some landed beyond the narrow area
}

TEST_F(ShanKoeMeeStakeTest, ChipsFlyBetweenSeatsAndThePotAndVanishWhereTheyShould) {
    JoinPlaying(100);
    Stake(kMe, 300, 700);  // three chips of 100 in slot 0
    Step(1);
    ASSERT_EQ(layers->listChipsNC[0].size(), 3u);
    const size_t potChips = Chips(board->ListChipCuocBanker).size();

    // A loser's stake goes into the pot, counted in the banker's slot.
    layers->TraChipVePot(0, 3);
    EXPECT_TRUE(layers->listChipsNC[0].empty());
    EXPECT_EQ(Chips(board->ListChipCuocBanker).size(), potChips + 3);
    EXPECT_TRUE(Chips(board->ListChipCuoc).empty());
    EXPECT_EQ(layers->listChipsNC[3].size(), 5u + 3u);

    // A payout flies from the pot's middle to the seat and is gone in 1.5 s at most.
    layers->TraTienPotChoNguoiChoi(0, 200);
    EXPECT_EQ(Chips(board->ListChipCuocBanker).size(), potChips + 5);
    Step(1.6);
    EXPECT_EQ(Chips(board->ListChipCuocBanker).size(), potChips + 3);

    // A loser's extra payment flies from his seat into the pot, counted in the slot it is named for.
    layers->TaoChipTraChipVePot(0, 5, 100);
    ASSERT_EQ(layers->listChipsNC[5].size(), 1u);
    EXPECT_EQ(layers->listChipsNC[5][0]->Name(), "5");
    EXPECT_EQ(Chips(board->ListChipCuocBanker).size(), potChips + 4);

    // The pot rebuilt in place replaces every chip of its layer.
    layers->TaoLaiChipBanker(3, 1500);
    auto rebuilt = Chips(board->ListChipCuocBanker);
    EXPECT_EQ(rebuilt.size(), 2u);  // 1000 and 500
    EXPECT_EQ(layers->listChipsNC[3].size(), 2u);

    // The banker's chips fly to a seat and vanish.
    layers->TraChip(3, 0);
    Step(1.6);
    EXPECT_TRUE(Chips(board->ListChipCuocBanker).empty());

    // Clearing a seat destroys its chips; clearing the table empties every slot.
    Stake(7, 200, 100);
    ASSERT_FALSE(layers->listChipsNC[3].empty());
    layers->XoaChipCuaGhe(3);
    EXPECT_TRUE(layers->listChipsNC[3].empty());
    EXPECT_TRUE(Chips(board->ListChipCuoc).empty());
    Stake(kMe, 100, 600);
    layers->XoaTatCaChip();
    EXPECT_TRUE(Chips(board->ListChipCuoc).empty());
    EXPECT_EQ(layers->listChipsNC.size(), 9u);
    EXPECT_TRUE(layers->listChipsNC[0].empty());
}

TEST_F(ShanKoeMeeStakeTest, AGameStartRollsItsPotOntoTheDigits) {
    JoinPlaying(100);
    StartGame(12'345'678, 1000);
    std::string shown;
    for (int i = 0; i < table::PotDigits::kSlots; ++i) {
        const auto& slot =
            layers->digits.potIndexActive[i] == 1 ? layers->digits.lblPot2[i] : layers->digits.lblPot1[i];
        ASSERT_NE(slot.Get(), nullptr);
        shown += slot->Text();
    }
    EXPECT_EQ(shown, "0012346K");
    EXPECT_EQ(board->_tientrongpot, 12'345'678);
}

}  // namespace
