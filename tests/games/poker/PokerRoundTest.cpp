// A poker hand through the real dispatch, on a loopback game link that records the requests, with the
// manual clock: the player's actions and the slider as the server receives them, the automatic actions,
// the deal, the streets, the end, the results and the early win.
#include <limits>
#include <map>

#include "../../core/shell/RecordingAudio.h"
#include "PokerTableFixture.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "platform/ui/Localization.h"

namespace {

using namespace poker_test;
using ui::Localization;

// The expected numbers below follow from these two: blinds of 1,000 and 2,000, and a slider of
// 20,000 / 1,000 = 20 steps. Changing either means working out the asserted amounts again.
constexpr int64_t kBet = 1000;
constexpr int64_t kGold = 20000;

// Adds recorded sound to the table fixture and builds the server's messages from their numbered
// keys. The helpers only feed messages in through the dispatch; the tests then read the board and
// the seats. Since a key's meaning depends on the message code, for example key 8 is the amount to
// call in code 48 but a player's gold in code 46, a key must not be copied from one helper to
// another unchecked.
class PokerRoundTest : public PokerTableFixture {
  protected:
    // Not owned: the recorder belongs to the engine once it is installed, so this pointer must not
    // be used after TearDown puts the previous audio back.
    shell_test::RecordingAudio* audio = nullptr;
    // Whatever audio was installed before the test, held here so that TearDown can return it and
    // the next test does not inherit the recorder.
    std::unique_ptr<engine::Audio> previousAudio;
    core::SoundController* sound = nullptr;

    void SetUp() override {
        PokerTableFixture::SetUp();
        auto recording = std::make_unique<shell_test::RecordingAudio>();
        // The raw pointer has to be taken before the move on the next line, which leaves
        // `recording` empty.
        audio = recording.get();
        previousAudio = engine::Audio::Install(std::move(recording));
        sound = &Top("Sound").AddComponent<core::SoundController>();
        // The tests look for the prefixes "Thang" and "Thua", so the clips of a win and of a loss
        // must keep these two beginnings.
        sound->Nhac = {"Thang1", "Thang2", "Thang3", "Thang4", "Thang5", "Thang6",
                       "Thang7", "Thang8", "Thua1",  "Thua2",  "Thua3"};
        core::SoundController::instance = sound;
        core::SoundController::SetEnableFlag(true);
        Step();
    }
    // The global instance is cleared before the base fixture is torn down, so it does not point at
    // a component of a table that is going away. The previous audio comes back last, which keeps
    // the recorder installed during the base teardown.
    void TearDown() override {
        core::SoundController::instance = nullptr;
        PokerTableFixture::TearDown();
        engine::Audio::Install(std::move(previousAudio));
    }

    // The player and three others at a nine-seat table of bet 1,000, all in a started hand.
    void StartHand(int64_t myGold = kGold) {
        // All four join as waiting players; it is the code 18 message below that starts the hand
        // for them.
        Params p = JoinAnswer(EnumGameId::GPoker, 9,
                              {{kMe, "Me", 0, State::NgoiCho, myGold},
                               {7, "Binh", 1, State::NgoiCho, kGold},
                               {8, "Chi", 2, State::NgoiCho, kGold},
                               {9, "Dan", 3, State::NgoiCho, kGold}});
        p.Set(7, kBet);
        Join(p);
        // Keys 1 and 2 are parallel lists: the gold at an index belongs to the id at the same
        // index, so both need the same length and order.
        Dispatch(18, {{1, std::vector<int32_t>{kMe, 7, 8, 9}},
                      {2, std::vector<int64_t>{myGold, kGold, kGold, kGold}}});
    }
    void Answer(Params p) { net::ReciveFromServer::parse(Response(48, 0, std::move(p))); }
    // Binh acted (a call of `bet` by default) and the turn goes to `next` with `allowed`.
    void Acted(int32_t next, std::vector<int32_t> allowed, int32_t action = 2, int64_t bet = 2000) {
        // Key 10 is the player who acted, always Binh here, and key 6 the one whose turn comes
        // next. The gold in key 11 is worked out from the starting gold, 20,000 - 2,000 = 18,000
        // by default, so repeated calls send the same balance and do not add up. Key 8, the amount
        // to call, is fixed at 1,000 whatever the bet is.
        Answer({{1, action},
                {6, next},
                {7, int32_t{15}},
                {8, int64_t{1000}},
                {10, int32_t{7}},
                {11, kGold - bet},
                {13, bet},
                {16, std::move(allowed)}});
    }
    // The hand's end: the own pair and Chi's turned up (Binh folded), Chi's gold 18,000.
    void ShowDown() {
        // Three ids but only two pairs: a folded seat's id stays in key 1 without taking cards
        // from key 2. The helper therefore fits a hand in which Binh's fold was sent first. Keys 6
        // to 8 tell of the last action: id 9 checked and has 18,000 left.
        Dispatch(46, {{1, std::vector<int32_t>{kMe, 7, 8}},
                      {2, std::vector<int32_t>{1, 2, 30, 31}},
                      {3, true},
                      {4, std::vector<int32_t>{4, 20, 33, 41, 50}},
                      {5, std::vector<int32_t>{9, 0, -1}},
                      {6, int32_t{9}},
                      {7, int32_t{1}},
                      {8, int64_t{18000}},
                      {9, int64_t{0}},
                      {10, std::vector<int64_t>{6000}}});
    }
    // A new street after Binh's check (his gold 5,000), the own turn next with 20 s.
    void Street(std::vector<int32_t> board, std::vector<int64_t> pots) {
        // A board place that has no card yet is sent as -1. Unlike the code 48 answers, this
        // message carries no amount to call, so the board has to clear the old one by itself.
        Dispatch(20, {{1, int32_t{1}},
                      {6, kMe},
                      {7, int32_t{20}},
                      {10, int32_t{7}},
                      {11, int64_t{5000}},
                      {13, int64_t{0}},
                      {15, std::move(board)},
                      {16, std::vector<int32_t>{1, 3}},
                      {17, std::move(pots)}});
    }
    // Pumps for a while before counting, so that a request still on its way is not missed when a
    // test wants to prove that nothing was sent. The count covers the whole test, so callers
    // compare it with an earlier one.
    size_t BetsNow() {
        PumpFor(0.3);
        return game.WithCode(48).size();
    }
    // The label does not always hold the player's name: blinds, actions and hand names are written
    // over it, and the tests read them from here.
    static std::string Name(PokerPlayer& seat) { return seat.lblName->Text(); }
    bool Played(const std::string& clip) const {
        for (const auto& v : audio->voices)
            if (v.clip == clip) return true;
        return false;
    }
    // `rfind` with position 0 can only match at the start, which makes it a "starts with" test. It
    // lets a test accept any of the numbered clips of a win or of a loss.
    bool PlayedPrefix(const std::string& prefix) const {
        for (const auto& v : audio->voices)
            if (v.clip.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

using Fields = std::map<int, int64_t>;

TEST_F(PokerRoundTest, EachButtonSendsItsActionAndTheSliderItsAmount) {
    StartHand();
    struct Case {
        const char* name;
        std::function<void(GamePokerController&)> act;
        // Compared as a whole map, so a request with an extra key fails as well. That is how the
        // all-in case shows that no amount goes with it.
        Fields sent;
    };
    // Goes through the whole slider sequence: open, move, update, confirm. `UpdateSlider` is
    // called by hand because no frame runs between the move and the confirmation.
    auto slider = [](float value) {
        return [value](GamePokerController& b) {
            b.clickBtnCuoc();
            b.BetSlider->SetValue(value);
            b.UpdateSlider();
            b.clickAcceptSlider();
        };
    };
    // The slider rounds to the nearest of 20 steps. 0.97 * 20 = 19.4 gives step 19, a raise of
    // 19,000; 0.98 * 20 = 19.6 gives step 20, which is all the gold and so goes out as action 4
    // without an amount.
    const Case cases[] = {
        {"fold",
         [](GamePokerController& b) { b.btnFold->GetComponent<ui::Button>()->onClick.Invoke(); },
         {{0, 48}, {1, 0}}},
        {"check", [](GamePokerController& b) { b.Check(); }, {{0, 48}, {1, 1}}},
        {"call", [](GamePokerController& b) { b.Call(); }, {{0, 48}, {1, 2}}},
        {"all in", [](GamePokerController& b) { b.clickAllIn(); }, {{0, 48}, {1, 4}}},
        {"half the slider", slider(0.5f), {{0, 48}, {1, 3}, {2, 10000}}},
        {"the slider at 0.97", slider(0.97f), {{0, 48}, {1, 3}, {2, 19000}}},
        {"the slider at 0.98", slider(0.98f), {{0, 48}, {1, 4}}},
    };
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(Board());
        // The cases share one hand and the recorded requests pile up, so the total must grow by
        // exactly one per case and the last entry is the one to check.
        const auto bets = Bets(++n);
        ASSERT_EQ(bets.size(), n);
        EXPECT_EQ(bets.back(), c.sent);
        EXPECT_FALSE(Board().clicked);
    }

    // A slider left at 0 sends nothing when confirmed.
    Board().clickBtnCuoc();
    // Zero is below any bet, so confirming only closes the slider; the request count stays where
    // the cases left it.
    Board().BetSlider->SetValue(0);
    Board().clickAcceptSlider();
    EXPECT_EQ(BetsNow(), n);
    EXPECT_FALSE(Shown(&Board().BetSlider->node()));
}

TEST_F(PokerRoundTest, TheOpenSliderSnapsToItsStepsNeverRestsBelowACallAndABetAndShowsTheGold) {
    StartHand();
    Acted(kMe, {2, 3}, 3, 3000);  // Binh raised: 2,000 to call
    // `Acted` always sends 1,000 as the amount to call, so the 2,000 this test needs is set
    // directly on the board.
    Board().SetTienTheoCuoc("2K", 2000);
    Board().btnRaise->GetComponent<ui::Button>()->onClick.Invoke();
    ui::Slider& slider = *Board().BetSlider;
    EXPECT_TRUE(Shown(&slider.node()));
    EXPECT_FALSE(Shown(Board().btnRaise));
    EXPECT_TRUE(Board().clicked);
    Step();
    // Steps counts positions, not intervals: 0 to 20 makes 21.
    EXPECT_EQ(slider.Steps(), 21);  // 20 steps of 1,000
    // The lowest resting place is the call plus one bet, 2,000 + 1,000 = 3,000, and 3,000 / 20,000
    // = 0.15. The slider was not moved here: the frame alone lifted it there.
    EXPECT_GE(slider.Value(), 0.15f);
    EXPECT_EQ(Board().updateValue, 3000);
    EXPECT_TRUE(Shown(Board().btnOkCuoc));
    EXPECT_FALSE(Shown(Board().btnAllIn));

    // 0.99 * 20 = 19.8 rounds up to step 20, so the value becomes the full 20,000 and the all-in
    // button appears.
    slider.SetValue(0.99f);
    Step();
    EXPECT_EQ(Board().updateValue, kGold);
    EXPECT_EQ(Board().lblBetValue->Text(), "20,000");  // what will be sent
    EXPECT_TRUE(Shown(Board().btnAllIn));

    // No gold: the slider is not offered.
    PSeat(0).SetGold(0);
    // The open slider is closed by the frame update once the gold is gone, and `clicked` is reset
    // with it. The click after that checks the other way in: opening is refused too.
    Step();
    EXPECT_FALSE(Shown(&slider.node()));
    EXPECT_FALSE(Board().clicked);
    Board().clickBtnCuoc();
    EXPECT_FALSE(Shown(&slider.node()));
    EXPECT_FALSE(Board().clicked);
}

TEST_F(PokerRoundTest, AtMostOneAutomaticActionATurnAndTheTogglesExcludeEachOther) {
    struct Case {
        const char* name;
        // Pointers to members, so that each case finds its toggles on the board of its own hand.
        // The order matters: they are switched on one after another.
        std::vector<ui::Toggle * GamePokerController::*> on;
        std::vector<int32_t> allowed;
        // Fold is action 0, so zero cannot stand for "nothing sent".
        int64_t sent;  // key 1 of the one request, -1 for none
    };
    using G = GamePokerController;
    const Case cases[] = {
        {"fold", {&G::togAutoBo}, {1, 3}, 0},
        {"check when allowed", {&G::togAutoXem}, {1, 3}, 1},
        {"no check when not allowed", {&G::togAutoXem}, {2, 3}, -1},
        {"call when allowed", {&G::togAutoTheo}, {2, 3}, 2},
        {"no call when not allowed", {&G::togAutoTheo}, {1, 3}, -1},
        // The last one turned on is the one that stays on.
        {"call then fold", {&G::togAutoTheo, &G::togAutoBo}, {2, 3}, 0},
        {"fold then check", {&G::togAutoBo, &G::togAutoXem}, {1, 2, 3}, 1},
    };
    size_t before = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case joins the table again, and this flag is set ahead of each of these repeated
        // joins.
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        StartHand();
        // The toggles are offered while somebody else is to act, so the turn has to go to Chi
        // before anything can be pre-selected.
        Acted(8, {2, 3});  // Chi's turn: the player pre-selects
        ASSERT_TRUE(Shown(&Board().togAutoTheo->node()));
        for (auto toggle : c.on) (Board().*toggle)->Set(true);
        size_t onCount = 0;
        for (ui::Toggle* t : {Board().togAutoXem, Board().togAutoTheo, Board().togAutoBo})
            onCount += t->Value();
        EXPECT_EQ(onCount, 1u);
        // The turn passing to the player is what fires the chosen toggle, checked against the
        // actions allowed in this message and not those of the earlier one.
        Acted(kMe, c.allowed);
        const size_t now = BetsNow();
        // `before` carries the total over from the previous cases, so a second automatic request
        // in the same turn would show up here.
        ASSERT_EQ(now, before + (c.sent >= 0 ? 1 : 0));
        if (c.sent >= 0) {
            EXPECT_EQ(game.WithCode(48).back().parameters.GetLong(1), c.sent);
        }
        before = now;
        EXPECT_FALSE(Shown(&Board().togAutoTheo->node()));  // hidden and cleared on the own turn
        EXPECT_FALSE(Board().togAutoTheo->Value());
        EXPECT_TRUE(Shown(Board().btnFold));
    }
}

// The gain is 5,000 minus the lowest 64-bit value, which is 2^63 + 5,000 and does not fit. It is
// held at the maximum, 9,223,372,036,854,775,807, shown in billions and rounded to 9,223,372,037B.
// The gold itself still becomes the plain 5,000.
TEST_F(PokerRoundTest, AHandStartingFromGoldAtTheLowEndOf64BitsShowsTheLargestGainInsteadOfWrapping) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    Params p = JoinAnswer(EnumGameId::GPoker, 9,
                          {{kMe, "Me", 0, State::NgoiCho, kGold}, {7, "Binh", 1, State::NgoiCho, kGold}});
    p.Set(7, kBet);
    Join(p);
    Dispatch(97, {{1, int32_t{7}}, {2, kMin}});
    Dispatch(18, {{1, std::vector<int32_t>{kMe, 7}}, {2, std::vector<int64_t>{kGold, 5000}}});
    EXPECT_TRUE(Shown(PSeat(1).lblWinMoney));
    EXPECT_EQ(PSeat(1).lblWinMoney->Text(),
              core::ToolFormat::SetTextFontBitmap("+9,223,372,037B", engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(PSeat(1).Gold, 5000);
}

TEST_F(PokerRoundTest, TheBigBlindOfABetPastHalfOf64BitsIsTheLargestBetInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    Params p = JoinAnswer(EnumGameId::GPoker, 9,
                          {{kMe, "Me", 0, State::NgoiCho, kMax},
                           {7, "Binh", 1, State::NgoiCho, kMax},
                           {8, "Chi", 2, State::NgoiCho, kMax}});
    // kMax / 2 + 1 is 2^62, the smallest bet whose double, 2^63, is one too large for int64_t. The
    // small blind still fits; the big blind must stop at kMax.
    p.Set(7, kMax / 2 + 1);
    Join(p);
    Dispatch(18, {{1, std::vector<int32_t>{kMe, 7, 8}}, {2, std::vector<int64_t>{kMax, kMax, kMax}}});
    Answer({{1, int32_t{5}},
            {2, std::vector<int32_t>{12, 51}},
            {3, int32_t{9}},
            {4, int32_t{8}},
            {5, int32_t{7}},
            {6, kMe},
            {7, int32_t{15}},
            {8, int64_t{2000}},
            {16, std::vector<int32_t>{2, 3}},
            {18, std::vector<int32_t>{kMe, 7, 8}}});
    EXPECT_EQ(Name(PSeat(2)), "Big Blind");
    EXPECT_EQ(PSeat(1).GetBetRound(), kMax / 2 + 1);
    EXPECT_EQ(PSeat(2).GetBetRound(), kMax);
}

TEST_F(PokerRoundTest, TheDealShowsTheBlindsThenTwoCardsEachThenTheTurn) {
    StartHand();
    // Key 2 holds the player's own two cards, key 5 the small blind's id and key 4 the big
    // blind's. The blinds are taken from the gold at once, before the first card lands.
    Answer({{1, int32_t{5}},
            {2, std::vector<int32_t>{12, 51}},
            {3, int32_t{9}},
            {4, int32_t{8}},
            {5, int32_t{7}},
            {6, kMe},
            {7, int32_t{15}},
            {8, int64_t{2000}},
            {16, std::vector<int32_t>{2, 3}},
            {18, std::vector<int32_t>{kMe, 7, 8, 9}}});
    EXPECT_EQ(Name(PSeat(1)), "Small Blind");
    EXPECT_EQ(Name(PSeat(2)), "Big Blind");
    EXPECT_EQ(PSeat(1).GetBetRound(), kBet);
    EXPECT_EQ(PSeat(2).GetBetRound(), 2 * kBet);
    EXPECT_TRUE(Shown(&PSeat(1).BetPanel->node()));
    EXPECT_TRUE(Shown(&PSeat(2).BetPanel->node()));
    EXPECT_FALSE(Board().listChipsNC[1].empty());
    EXPECT_FALSE(Board().listChipsNC[2].empty());
    EXPECT_EQ(PSeat(1).Gold, kGold - kBet);
    EXPECT_EQ(Board().lblMoneyTheoCuoc->Text(), "2,000");

    // Four players, two cards each, 0.2 s a card: the player's second card lands at 0.9 s and the turn
    // starts as the last card lands, at 1.5 s.
    Run(0.85);
    EXPECT_EQ(PSeat(0).ListCards.size(), 1u);
    Run(0.1);
    ASSERT_EQ(PSeat(0).ListCards.size(), 2u);
    Run(0.5);
    EXPECT_FALSE(Shown(Board().btnFold));
    Run(0.1);
    EXPECT_EQ(PSeat(0).ListCards[1].Value, 51);
    for (size_t s = 1; s <= 3; ++s) {
        EXPECT_TRUE(Shown(&PSeat(s).Bainho1->node())) << s;
        EXPECT_TRUE(Shown(&PSeat(s).Bainho2->node())) << s;
    }
    EXPECT_TRUE(Shown(Board().btnFold));
    EXPECT_TRUE(Shown(Board().btnCall));
    EXPECT_TRUE(Shown(Board().btnRaise));
    EXPECT_FALSE(Shown(Board().btnCheck));
    EXPECT_TRUE(Shown(PSeat(0).FillTimer));
    EXPECT_EQ(PSeat(0).FillTimer->tongtimer, 15);
    // The cards in flight are temporary nodes; none may be left under the dealing node once the
    // hands are shown.
    EXPECT_EQ(Board().ListCardChia->Children().size(), 0u);
}

TEST_F(PokerRoundTest, AnActionShowsItsLabelBetAndChipsAndAFoldGoesToThePot) {
    StartHand();
    struct Case {
        int32_t action;
        std::string label;
        bool panel;
        int64_t round;
    };
    const Case cases[] = {{1, Localization::Get("XEMBAI"), false, 0},
                          {2, Localization::Get("THEOCUOC"), true, 2000},
                          {3, Localization::Get("TANGCUOC"), true, 2000},
                          {4, "AllIn", true, 2000}};
    // The same seat acts four times in a row. The gold stays at 18,000 because it is set from the
    // message and not reduced by the bet again. A check sets the round's bet back to 0 and hides
    // the panel, although the message still carries 2,000 in key 13.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Acted(8, {2, 3}, c.action);
        EXPECT_EQ(Name(PSeat(1)), c.label);
        EXPECT_EQ(Shown(&PSeat(1).BetPanel->node()), c.panel);
        EXPECT_EQ(PSeat(1).GetBetRound(), c.round);
        EXPECT_EQ(PSeat(1).Gold, kGold - 2000);
        EXPECT_EQ(Board().nextId, 8);
        EXPECT_TRUE(Shown(PSeat(2).FillTimer));
    }
    ASSERT_FALSE(Board().listChipsNC[1].empty());
    // A fold names its player in key 14 instead of key 10 and brings no gold or bet. The seat
    // returns to waiting, which is what later keeps it from taking a pair at the end of the hand.
    Answer({{1, int32_t{0}},
            {6, int32_t{9}},
            {8, int64_t{0}},
            {14, int32_t{7}},
            {16, std::vector<int32_t>{1, 3}}});
    EXPECT_EQ(PSeat(1).trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_TRUE(Board().listChipsNC[1].empty());
    EXPECT_TRUE(Shown(PSeat(1).sprBoBai));
    EXPECT_TRUE(Played("BoLuot"));
    EXPECT_FALSE(Shown(PSeat(2).FillTimer));  // the turn moved on
    EXPECT_TRUE(Shown(PSeat(3).FillTimer));
}

// The amount to call stands alone at the table's edge: it shows while there is one and leaves no "0"
// after a check, a new street or the hand's end.
TEST_F(PokerRoundTest, TheAmountToCallShowsOnlyWhileThereIsOneToCall) {
    StartHand();
    ui::Label* amount = Board().lblMoneyTheoCuoc;
    ASSERT_NE(amount, nullptr);
    Acted(8, {2, 3});
    EXPECT_TRUE(Shown(&amount->node()));
    EXPECT_EQ(amount->Text(), "1,000");
    // Chi checks and key 8 is 0: the label must be hidden, not left showing a zero.
    Answer({{1, int32_t{1}},
            {6, int32_t{9}},
            {7, int32_t{15}},
            {8, int64_t{0}},
            {10, int32_t{8}},
            {11, kGold},
            {13, int64_t{0}},
            {16, std::vector<int32_t>{1, 3}}});
    EXPECT_FALSE(Shown(&amount->node())) << amount->Text();
    // Brings the amount back first, so that its hiding below is due to the new street and not left
    // over from the check.
    Acted(8, {2, 3});
    ASSERT_TRUE(Shown(&amount->node()));
    Street({4, 20, 33, -1, -1}, {6000});
    EXPECT_FALSE(Shown(&amount->node()));
    EXPECT_EQ(Board().tientheocuoc, 0);
    // Nor after the hand: the betting is over, nothing is left to call beside the result.
    Acted(8, {2, 3});
    ASSERT_TRUE(Shown(&amount->node()));
    // Key 8 of this message is 18,000, but it is a player's gold here and must not end up as an
    // amount to call.
    ShowDown();
    EXPECT_FALSE(Shown(&amount->node())) << amount->Text();
    EXPECT_EQ(Board().tientheocuoc, 0);
}

TEST_F(PokerRoundTest, ANewStreetKeepsThePlatesAndTheCardsShownAndTurnsAfterTheNewCards) {
    // Joins in the middle of a hand: the board comes in key 23 and the pots in key 28, so cards
    // and plates exist before the street arrives.
    Params p = InPlay(9, {{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 1, State::DangChoi}});
    p.Set(7, kBet);
    p.Set(23, std::vector<int32_t>{4, 20, 33, -1, -1});
    p.Set(28, std::vector<int64_t>{1500, 600});
    Join(p);
    core::InfoMain::trangThaiNguoiChoi = State::DangChoi;
    ASSERT_EQ(Board().listpot.size(), 2u);
    // Kept as references so that the test can tell the same plate from a new one with equal text,
    // and can later see that the old one is gone.
    const engine::Ref<engine::Node> plate0 = Board().listpot[0], plate1 = Board().listpot[1];
    // The pots are unchanged, so the plates are reused. Two cards are new, 41 and 50, and the
    // buttons wait 1.2 s for them; the runs below stop at 1.1 and 1.3 s.
    Street({4, 20, 33, 41, 50}, {1500, 600});
    EXPECT_EQ(Board().listpot[0].Get(), plate0.Get());
    EXPECT_EQ(Board().listpot[1].Get(), plate1.Get());
    EXPECT_FLOAT_EQ(Board().timedelayhiennut, 1.2f);
    // The cards already shown stay where they are; the new ones start from the dealer.
    EXPECT_FLOAT_EQ(Board().BoardCardItems[0]->node().localPosition.x, -160);
    // Places are 80 apart from -160, so the third card lies at 0 and the fourth will come to rest
    // at 80. Until it moves, its height of 210 shows it is still at the start of its flight.
    EXPECT_FLOAT_EQ(Board().BoardCardItems[2]->node().localPosition.x, 0);
    EXPECT_FLOAT_EQ(Board().BoardCardItems[3]->node().localPosition.y, 210);
    EXPECT_EQ(Name(PSeat(1)), "Binh");  // a playing seat's name comes back with the street
    EXPECT_EQ(PSeat(1).Gold, 5000);
    Run(1.1);
    EXPECT_FALSE(Shown(Board().btnFold));
    Run(0.2);
    EXPECT_TRUE(Shown(Board().btnFold));
    EXPECT_TRUE(Shown(Board().btnCheck));
    EXPECT_EQ(PSeat(0).FillTimer->tongtimer, 20);
    EXPECT_FLOAT_EQ(Board().BoardCardItems[3]->node().localPosition.x, 80);

    // Other pots: the plates are made again.
    Street({4, 20, 33, 41, 50}, {2500, 600});
    EXPECT_TRUE(Gone(plate0));
    EXPECT_FLOAT_EQ(Board().timedelayhiennut, 0);
    EXPECT_EQ(Board().listpot[0]->GetComponentInChildren<ui::Label>(true)->Text(), "2,500");
}

TEST_F(PokerRoundTest, TheEndTurnsUpThePairsOfThePlayingSeatsAndNamesTheOwnHand) {
    StartHand();
    Answer(
        {{1, int32_t{0}}, {6, int32_t{8}}, {8, int64_t{0}}, {14, int32_t{7}}, {16, std::vector<int32_t>{1}}});
    // Binh folded: his id takes no pair, so Chi's pair is the second one.
    ShowDown();
    // Going through the ids, the player takes 1 and 2, Binh's folded seat is passed over, and Chi
    // takes 30 and 31. If the pairs were matched by the id's index, Chi's would lie past the end
    // of the list.
    EXPECT_TRUE(PSeat(1).ListCards.empty());
    ASSERT_EQ(PSeat(2).ListCards.size(), 2u);
    EXPECT_EQ(PSeat(2).ListCards[0].Value, 30);
    EXPECT_EQ(PSeat(2).ListCards[1].Value, 31);
    EXPECT_TRUE(Shown(Board().sptKQ));
    EXPECT_EQ(Board().lblKQ->Text(), Localization::Get("SANHCHUA"));
    EXPECT_EQ(Name(PSeat(3)), Localization::Get("XEMBAI"));
    EXPECT_EQ(PSeat(3).Gold, 18000);
    EXPECT_EQ(Board().boardCards.size(), 5u);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
    for (size_t s = 0; s < 4; ++s) EXPECT_EQ(PSeat(s).trangThaiNguoiChoi, State::NgoiCho) << s;
    ASSERT_EQ(Board().listpot.size(), 1u);
    EXPECT_EQ(Board().listpot[0]->GetComponentInChildren<ui::Label>(true)->Text(), "6,000");

    // A later code 64 message replaces the name of the own hand, here with type 1.
    net::ReciveFromServer::parse(Response(64, 0, {{1, int32_t{1}}}));
    EXPECT_EQ(Board().lblKQ->Text(), Localization::Get("MOTDOI"));
}

TEST_F(PokerRoundTest, EveryHandTypeHasItsNameAndAnyOtherIsTheRoyalFlush) {
    // The last two entries lie below and above the known range and must still give a name.
    const std::pair<int32_t, const char*> names[] = {{0, "BAICAO"},   {1, "MOTDOI"},    {2, "HAIDOI"},
                                                     {3, "BaLa"},     {4, "SANH"},      {5, "DONGCHAT"},
                                                     {6, "CULU"},     {7, "TUQUY"},     {8, "SANHDONGCHAT"},
                                                     {9, "SANHCHUA"}, {-1, "SANHCHUA"}, {100, "SANHCHUA"}};
    for (const auto& [type, key] : names)
        EXPECT_EQ(GamePokerController::GetHandName(type), Localization::Get(key)) << type;
}

TEST_F(PokerRoundTest, ResultsPayTheirPotsKeepOtherPotsPlatesAndTheTableResetsFiveSecondsAfterTheLast) {
    StartHand();
    Board().UpdatePots({0, 3000, 6000});  // no main pot: the side pots' plates sit at their own indexes
    const size_t shared = Board().listChipsPot[2].size();
    // With fewer than two chips the first of two winners would take 1 / 2 = 0 of them, and the
    // split below would prove nothing.
    ASSERT_GE(shared, 2u);
    const engine::Ref<engine::Node> plate1 = Board().listpot[1], plate2 = Board().listpot[2];
    // Key 6 lists the pots won and key 7, index by index, how many winners share each of them. Key
    // 3 is the winner's gold after the payment, not the gain.
    auto result = [&](int32_t winner, std::vector<int32_t> pots, std::vector<int32_t> shares) {
        Dispatch(29, {{1, winner},
                      {2, int64_t{3000}},
                      {3, int64_t{23000}},
                      {4, std::vector<int32_t>{4, 20, 33, 41, 50}},
                      {5, int32_t{4}},
                      {6, std::move(pots)},
                      {7, std::move(shares)}});
    };
    result(7, {1, 7}, {1, 1});  // pot 7 is not on the table: skipped
    EXPECT_TRUE(Board().listChipsPot[1].empty());
    EXPECT_TRUE(Gone(plate1));
    EXPECT_FALSE(Gone(plate2));  // another pot's plate stays
    EXPECT_EQ(Name(PSeat(1)), Localization::Get("SANH"));
    EXPECT_EQ(PSeat(1).Gold, 23000);
    EXPECT_TRUE(Shown(Board().nenWin));
    EXPECT_TRUE(PlayedPrefix("Thua"));  // a seated player who lost
    Run(2);

    // The first of two winners takes half, rounded down: of 5 chips 2 go and 3 stay. The plate
    // must remain until the second winner, whose message also says 2, takes all that is left.
    result(8, {2}, {2});
    EXPECT_EQ(Board().listChipsPot[2].size(), shared - shared / 2);
    EXPECT_FALSE(Gone(plate2));
    result(9, {2}, {2});
    EXPECT_TRUE(Board().listChipsPot[2].empty());  // the second winner takes the rest
    EXPECT_TRUE(Gone(plate2));

    // By now 6.9 s have passed since the first result, so the banner can only still be up if each
    // result starts the five seconds again.
    Run(4.9);
    EXPECT_TRUE(Shown(Board().nenWin));
    Run(0.2);
    EXPECT_FALSE(Shown(Board().nenWin));
    EXPECT_EQ(ChipsOnTable(), 0u);
}

TEST_F(PokerRoundTest, AWatcherHearsAWinWhereASeatedPlayerHearsALoss) {
    StartHand();
    // The sound depends on this state alone: the winner is Binh in either case, and a watcher has
    // not lost to him. The message also leaves out the pots, the gold and the board.
    core::InfoMain::trangThaiNguoiChoi = State::DungXem;
    core::InfoMain::ViTriServer = 3;  // the seat number says nothing about being seated
    Dispatch(29, {{1, int32_t{7}}, {5, int32_t{0}}});
    EXPECT_TRUE(PlayedPrefix("Thang"));
    EXPECT_FALSE(PlayedPrefix("Thua"));
}

TEST_F(PokerRoundTest, AnEarlyWinPaysThreeSecondsLaterAndOnlyTheWinnerMayShowTheCards) {
    for (int32_t winner : {int32_t{7}, kMe}) {
        SCOPED_TRACE(winner);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        StartHand();
        Acted(8, {2, 3});
        const size_t winnerSeat = winner == kMe ? 0 : 1;
        const int32_t folder = 9;
        // Key 5 is the player whose fold ended the hand, key 6 the winner, and key 8 the winner's
        // gold after payment. The fold shows at once; the payment waits.
        Dispatch(47, {{5, folder}, {6, winner}, {7, int64_t{4000}}, {8, int64_t{24000}}});
        EXPECT_EQ(PSeat(3).trangThaiNguoiChoi, State::NgoiCho);
        EXPECT_TRUE(Shown(PSeat(3).sprBoBai));
        // 2.9 s and then 3.1 s, either side of the three-second wait.
        Run(2.9);
        EXPECT_NE(PSeat(winnerSeat).Gold, 24000);
        EXPECT_FALSE(Shown(Board().btnShowBai));
        Run(0.2);
        EXPECT_EQ(PSeat(winnerSeat).Gold, 24000);
        EXPECT_EQ(PSeat(winnerSeat).trangThaiNguoiChoi, State::DangChoi);
        EXPECT_EQ(Shown(Board().btnShowBai), winner == kMe);
        EXPECT_EQ(Shown(Board().nenWin), winner == kMe);
        for (const auto& chips : Board().listChipsPot) EXPECT_TRUE(chips.empty());
        if (winner == kMe) {
            Board().btnShowBai->GetComponent<ui::Button>()->onClick.Invoke();
            const auto shown = Sent(63);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].parameters.Size(), 1u);
            EXPECT_FALSE(Shown(Board().btnShowBai));
        }
        // Carries the clock past five seconds after the payment, when the table is cleared; the
        // second round of the loop then starts without chips.
        Run(5.1);
        EXPECT_FALSE(Shown(Board().nenWin));
        EXPECT_EQ(ChipsOnTable(), 0u);
    }
}

TEST_F(PokerRoundTest, TheCountdownOfTheNextHandStopsAWaitingEarlyWin) {
    StartHand();
    Dispatch(47, {{5, int32_t{9}}, {6, int32_t{7}}, {7, int64_t{4000}}, {8, int64_t{24000}}});
    Run(1);
    // Arrives one second into the wait. The run below brings the total to 4 s, past the moment of
    // payment, so the unchanged gold shows that the payment was dropped and not merely late.
    Dispatch(49, {{1, int32_t{5}}});
    EXPECT_TRUE(Shown(Board().dongHoDemNguoc));
    EXPECT_TRUE(Shown(Board().Background()->lblthongbaovanmoi));
    Run(3);
    EXPECT_NE(PSeat(1).Gold, 24000);
}

TEST_F(PokerRoundTest, AnotherPlayersShownCardsTurnUpAndTheOwnSlideUp) {
    StartHand();
    Dispatch(63, {{1, int32_t{7}}, {2, std::vector<int32_t>{12, 51}}});
    EXPECT_TRUE(Shown(&PSeat(1).Bainho1->node()));
    EXPECT_TRUE(Shown(&PSeat(1).Bainho2->node()));
    // `StartHand` deals no cards, so the player's own pair is put in place by hand; without it
    // there would be nothing to slide.
    PSeat(0).SetCards({3, 4}, 1);
    Dispatch(63, {{1, kMe}, {2, std::vector<int32_t>{3, 4}}});
    Run(0.5);
    EXPECT_FLOAT_EQ(PSeat(0).ListCardItems[0]->node().localPosition.x, 50);
    EXPECT_FLOAT_EQ(PSeat(0).ListCardItems[1]->node().localPosition.x, 85);
    EXPECT_FLOAT_EQ(PSeat(0).ListCardItems[1]->node().localPosition.y, 160);
}

}  // namespace
