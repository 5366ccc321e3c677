// The Hong Kong poker seat and table through the real dispatch, on a loopback game link that records the
// requests, with the manual clock: the centred card rows, backs for hidden cards, the hand plate, the
// ante, the betting answer's own keys and the slider's floor.
#include <limits>

#include "PokerTableFixture.h"
#include "core/format/ToolFormat.h"
#include "games/poker/HongKongPlayer.h"
#include "games/poker/HongKongPokerController.h"
#include "platform/services/Doubles.h"
#include "platform/ui/Localization.h"

namespace {

using namespace poker_test;
using poker::HongKongPlayer;
using poker::HongKongPokerController;

// The ante equals the bet unless a test says otherwise, so a seat that starts a hand with 20,000
// holds 19,000 once the ante is in.
constexpr int64_t kBet = 1000;
constexpr int64_t kGold = 20000;

// The hand plate and its label are what this seat has beyond the shared poker parts. They are
// named as the seat's own fields are, sprNenKieuBai and lblKieuBai, and the tests read them
// through those.
std::unique_ptr<engine::Node> MakeHongKongSeatTemplate(const std::string& name) {
    auto seat = std::make_unique<engine::Node>(name);
    seat->AddComponent<HongKongPlayer>();
    AddPokerSeatParts(*seat);
    engine::Node& plate = seat->CreateChild("sprNenKieuBai");
    plate.AddComponent<ui::Sprite>();
    plate.CreateChild("lblKieuBai").AddComponent<ui::Label>();
    return seat;
}

// The fixture supplies the game's own controller and seat to the shared poker table and wraps the
// messages of a hand in helpers. A test joins first, then starts a hand, then deals or bets; the
// start helpers include the join. Cards and chips move only as Run or Step advances the clock, so
// the tests read states before, between and after the movements.
class HongKongTableTest : public PokerTableFixture {
  protected:
    GamePokerController& AddController(engine::Node& n, const poker::PokerFrame*) override {
        // The choice panel of the face-down card.
        engine::Node& panel = n.CreateChild("panelTayBai");
        // The panel starts closed, so a test that finds it open knows that the table opened it.
        panel.SetActive(false);
        for (const char* card : {"sprBai1", "sprBai2"}) {
            engine::Node& c = panel.CreateChild(card);
            c.AddComponent<ui::Sprite>();
            c.AddComponent<ui::Button>();
        }
        panel.CreateChild("viensangbai1").SetActive(false);
        panel.CreateChild("viensangbai2").SetActive(false);
        n.CreateChild("btnLuatChoi").AddComponent<ui::Button>();
        // The controller goes on last, when the children it works with are already in place under
        // their names.
        return n.AddComponent<HongKongPokerController>();
    }
    std::unique_ptr<engine::Node> MakeGameSeat(const std::string& name) override {
        return MakeHongKongSeatTemplate(name);
    }

    // The cast gives null for a board of another kind, so these two helpers need a join as this
    // game first.
    HongKongPokerController& HK() { return *dynamic_cast<HongKongPokerController*>(board.Get()); }
    HongKongPlayer& HSeat(size_t client) { return *HK().HongKongSeat(client); }

    // The player and two others at a five-seat table of bet 1,000.
    void JoinTable(int32_t seats = 5, int64_t myGold = kGold) {
        // The own player sits at position 0, so client seats match positions: Binh is seat 1 and
        // Chi seat 2 throughout these tests. Only the own gold can be varied.
        Params p = JoinAnswer(EnumGameId::GXiTo, seats,
                              {{kMe, "Me", 0, State::NgoiCho, myGold},
                               {7, "Binh", 1, State::NgoiCho, kGold},
                               {8, "Chi", 2, State::NgoiCho, kGold}});
        p.Set(7, kBet);
        Join(p);
    }
    void StartHand(int64_t ante = kBet) {
        // The start carries the full gold of each player and the ante apart from it; the table
        // takes the ante off itself.
        JoinTable();
        Dispatch(18, {{1, std::vector<int32_t>{kMe, 7, 8}},
                      {2, std::vector<int64_t>{kGold, kGold, kGold}},
                      {3, ante}});
    }
    // The betting answer, code 48, serves several purposes, told apart by key 1: the tests send 0
    // for a fold, 1 for a check, 2 for a call and 5 for the deal.
    void Answer(Params p) { net::ReciveFromServer::parse(Response(48, 0, std::move(p))); }
    // The deal of two cards to `order`; the player's own are 12 and 30.
    void Deal(std::vector<int32_t> order) {
        Answer(
            {{1, int32_t{5}}, {2, std::vector<int32_t>{12, 30}}, {14, std::move(order)}, {16, int32_t{10}}});
    }
    void StartHandOf(std::vector<int32_t> ids) {
        JoinTable();
        // The gold list is made as long as the id list, since the two are matched by index.
        // Leaving out the own id makes the own player a watcher who is seated but not in the hand.
        Dispatch(18, {{1, ids}, {2, std::vector<int64_t>(ids.size(), kGold)}, {3, kBet}});
    }
    std::vector<int64_t> ChosenCards(size_t atLeast) {
        std::vector<int64_t> out;
        // A request without a card would turn up as -1, which is no card to choose, so it fails
        // the comparison instead of going unseen.
        for (const auto& r : Sent(71, atLeast)) out.push_back(r.parameters.TryGetInt(1).value_or(-1));
        return out;
    }

    static std::vector<float> Xs(const HongKongPlayer& seat, size_t n) {
        // The access is checked, so a row with fewer views than asked for throws instead of
        // reading past its end.
        std::vector<float> xs;
        for (size_t i = 0; i < n; ++i) xs.push_back(seat.ListCardItems.at(i)->node().localPosition.x);
        return xs;
    }
    static std::string Face(const HongKongPlayer& seat, size_t i) {
        return seat.ListCardItems.at(i)->Background->SpriteName();
    }
    static std::string Sprite(int32_t code, size_t i) {
        // The expected sprite is built from the code and the card's index in the row, as in the
        // row itself, so the tests need no sprite names of their own.
        return core::Class_LaBai(EnumGameId::GXiTo, code, static_cast<int>(i)).SpriteName();
    }
    static bool Grey(const HongKongPlayer& seat, size_t i) {
        // An ungreyed card has its red at exactly 1; a darker tint brings it below that.
        return seat.ListCardItems.at(i)->Background->GetColor().r < 1;
    }
    static std::string PlateSprite(const HongKongPlayer& seat) {
        return seat.sprNenKieuBai->GetComponent<ui::Sprite>()->SpriteName();
    }
    // Takes the players' arrays already joined by commas and wraps them in the record's one key.
    static std::string Json(const std::string& arrays) { return "{\"LaBaiNguoiChoi\":[" + arrays + "]}"; }
    // The end of a hand of the player, Binh (folded before) and Chi, whose call was the last action; the
    // player holds a straight flush, Chi an unknown hand with a hidden card; one pot of 9,800.
    void EndHand() {
        StartHandOf({kMe, 7, 8});
        // Binh folds before the end arrives, so his array in the record below belongs to a player
        // who must not show it.
        Answer({{1, int32_t{0}},
                {3, int32_t{8}},
                {5, int64_t{0}},
                {11, int32_t{7}},
                {12, std::vector<int32_t>{1}}});
        // The arrays and the hand types both run by the id list. Chi's -1 among the types is the
        // unknown hand, and the -1 in the third array is the hidden card.
        Dispatch(46, {{1, std::vector<int32_t>{kMe, 7, 8}},
                      {2, Json("[12,30,5,6,7],[1,2,3,4,9],[-1,44,45,46,47]")},
                      {5, std::vector<int32_t>{8, 1, -1}},
                      {6, int32_t{8}},
                      {7, int32_t{2}},
                      {8, int64_t{15000}},
                      {9, int64_t{2000}},
                      {10, std::vector<int64_t>{9800}}});
    }
    // Joining a hand in play of the player and Binh: the own cards 12, 30 and 5, the 12 face down.
    void JoinInPlay(std::vector<int64_t> roundBets, std::vector<int32_t> actions,
                    const std::string& allCards = "") {
        Params p =
            JoinAnswer(EnumGameId::GXiTo, 5,
                       {{kMe, "Me", 0, State::DangChoi, kGold}, {7, "Binh", 1, State::DangChoi, kGold}});
        p.Set(4, uint8_t{0});
        p.Set(8, std::vector<int32_t>{kMe, 7});
        p.Set(20, std::vector<int32_t>{12, 30, 5});
        p.Set(28, int32_t{12});
        // The round bets and the last actions run by the id list of key 8, the own player first.
        p.Set(24, std::move(roundBets));
        p.Set(25, std::move(actions));
        // The record of all cards is left out altogether when none is given, which is not the same
        // as sending an empty text.
        if (!allCards.empty()) p.Set(27, allCards);
        Join(p);
    }
    void Result(int32_t winner, int32_t type, int32_t share) {
        // The winner takes part of pot 0, and the last value is the number of winners who share
        // it: 2 means half the chips go now.
        Dispatch(29, {{1, winner},
                      {2, int64_t{3000}},
                      {3, int64_t{23000}},
                      {5, type},
                      {6, std::vector<int32_t>{0}},
                      {7, std::vector<int32_t>{share}}});
    }
};

TEST_F(HongKongTableTest, GameElevenMakesTheHongKongTableWithFiveSeatsOfItsOwnKind) {
    JoinTable();
    ASSERT_NE(dynamic_cast<HongKongPokerController*>(board.Get()), nullptr);
    EXPECT_EQ(HK().GameId, EnumGameId::GXiTo);
    ASSERT_EQ(HK().Seats().size(), 5u);
    // The accessor gives null for a seat of another kind, so this checks the kind of every seat
    // and not just the count.
    for (size_t i = 0; i < 5; ++i) EXPECT_NE(HK().HongKongSeat(i), nullptr) << i;
    EXPECT_EQ(HSeat(1).node().localPosition.x, -480);
    EXPECT_EQ(HSeat(3).node().localPosition.y, 210);
    EXPECT_EQ(HSeat(0).ListCardItems.size(), HongKongPlayer::kCards);
    // The own seat's cards and plate sit above it; another seat's plate where its table row says.
    EXPECT_EQ(HSeat(0).CardsArea->localPosition.y, 180);
    EXPECT_EQ(HSeat(0).sprNenKieuBai->localPosition.y, 145);
    EXPECT_EQ(HSeat(2).sprNenKieuBai->localPosition.x, 190);
    EXPECT_FALSE(Shown(HSeat(2).sprNenKieuBai));
}

TEST_F(HongKongTableTest, AnotherSeatsCardsStandTowardTheMiddleClearOfItsNameAndGold) {
    JoinTable();
    // Vertical extents on screen: a card and a label overlap when neither lies wholly above the other.
    auto span = [](const engine::Node& n) {
        // The size is scaled by the node's world scale, so seats drawn at different scales compare
        // in the same units. The pair holds the lower edge first and the upper edge second.
        const float half = n.size.y * n.WorldScale().y / 2;
        return std::pair{n.WorldPosition().y - half, n.WorldPosition().y + half};
    };
    for (size_t i = 1; i < 5; ++i) {
        HongKongPlayer& seat = HSeat(i);
        // A full hand of five is laid out, though only the first card is measured, as only the
        // vertical extent counts here.
        seat.SetCards({4, 20, 33, 41, 7});
        const auto card = span(seat.ListCardItems[0]->node());
        const bool top = seat.node().localPosition.y > 0;
        // toward the table's middle: above a seat of the lower half, below one of the upper half
        EXPECT_EQ(card.first > seat.node().WorldPosition().y, !top) << i;
        for (const char* label : {"lblName", "lblBalance"}) {
            const engine::Node* text = seat.node().FindDeep(label);
            ASSERT_NE(text, nullptr) << label;
            const auto t = span(*text);
            EXPECT_TRUE(card.first >= t.second || card.second <= t.first)
                << "seat " << i << ": the card [" << card.first << ", " << card.second << "] lies over "
                << label << " [" << t.first << ", " << t.second << "]";
        }
    }
}

TEST_F(HongKongTableTest, ATableOfAnotherSizeLaysOutItsFirstFiveSeatsAndHidesTheOthers) {
    JoinTable(9);
    ASSERT_EQ(HK().Seats().size(), 9u);
    // All nine seats exist, but the layout places five. Seats 5 to 8 are hidden and not left lying
    // at some default place.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(Shown(&HSeat(i).node()), i < 5) << i;
    EXPECT_EQ(HSeat(4).node().localPosition.x, 480);
}

TEST_F(HongKongTableTest, CardRowsAreCentredAndHiddenCodesShowBacksOnEverySeat) {
    JoinTable();
    HongKongPlayer& mine = HSeat(0);
    HongKongPlayer& binh = HSeat(1);

    // Three cards and one more on a small row: the row is centred again, the new card on top.
    binh.SetCards({4, 20, 33});
    // The cards of a small row stand 35 apart, so three of them span -35 to 35.
    EXPECT_EQ(Xs(binh, 3), (std::vector<float>{-35, 0, 35}));
    binh.AddCard(41);
    // Four cards would be centred at -52.5, -17.5, 17.5 and 52.5. The row stands on whole numbers,
    // starting at -53 and adding 35 each time.
    EXPECT_EQ(Xs(binh, 4), (std::vector<float>{-53, -18, 17, 52}));
    // A card set in place has its index plus 2 as its depth, which would be 5 here; the added card
    // gets 7 and so lies above the whole row.
    EXPECT_EQ(binh.ListCardItems[3]->node().depth, 7);
    EXPECT_EQ(binh.ListCards.size(), 4u);
    EXPECT_EQ(Face(binh, 3), core::Class_LaBai(EnumGameId::GXiTo, 41, 3).SpriteName());

    struct Case {
        const char* name;
        HongKongPlayer* seat;
        std::vector<int32_t> codes;
        std::vector<bool> backs;
    };
    // Codes run from 0 to 51, so -1 and 52 lie just outside the deck at either end, and both must
    // show a back instead of a wrong face.
    const Case cases[] = {
        {"two hidden of five", &binh, {-1, -1, 4, 20, 33}, {true, true, false, false, false}},
        {"one hidden card alone", &binh, {-1}, {true}},
        {"a code past the deck", &binh, {52, 7}, {true, false}},
        {"the own seat", &mine, {-1, 12}, {true, false}},
    };
    // The cases run on the same seats one after another, so each also shows that the row before it
    // was replaced. The single hidden card after a row of five must hide the four views left over.
    for (const auto& c : cases) {
        c.seat->SetCards(c.codes);
        for (size_t i = 0; i < c.codes.size(); ++i) {
            EXPECT_TRUE(Shown(c.seat->ListCardItems[i])) << c.name << " " << i;
            EXPECT_EQ(Face(*c.seat, i) == "Back", c.backs[i]) << c.name << " " << i;
            EXPECT_EQ(c.seat->ListCardItems[i]->node().depth, static_cast<int>(i) + 2) << c.name;
        }
        for (size_t i = c.codes.size(); i < HongKongPlayer::kCards; ++i)
            EXPECT_FALSE(Shown(c.seat->ListCardItems[i])) << c.name << " " << i;
    }

    // The first card: a back and the face, own row and small row.
    mine.ShowFirstCard(12);
    // The own row is wider, with its cards 80 apart, so two of them stand 40 to each side of the
    // middle.
    EXPECT_EQ(Xs(mine, 2), (std::vector<float>{-40, 40}));
    EXPECT_EQ(Face(mine, 0), "Back");
    EXPECT_NE(Face(mine, 1), "Back");
    binh.ShowFirstCard(12);
    EXPECT_EQ(Xs(binh, 2), (std::vector<float>{-17, 18}));

    // Backs only: no records; none only clears.
    binh.SetBackCards(2);
    // The views show backs, but the seat keeps no card records for them, so nothing can be read
    // from it about hidden cards.
    EXPECT_TRUE(binh.ListCards.empty());
    EXPECT_EQ(Face(binh, 1), "Back");
    binh.SetBackCards(0);
    for (table::CardScript* view : binh.ListCardItems) EXPECT_FALSE(Shown(view));

    // The hidden card greyed, or every card but the one shown.
    const auto grey = [](const HongKongPlayer& s, size_t i) {
        return s.ListCardItems[i]->Background->GetColor().r < 1 ? 1 : 0;
    };
    mine.SetCards({12, 30, 44});
    mine.HideCard(30);
    EXPECT_EQ((std::vector<int>{grey(mine, 0), grey(mine, 1), grey(mine, 2)}), (std::vector<int>{0, 1, 0}));
    // The row is set anew so that the grey left by HideCard plays no part in the check of
    // ShowCard.
    mine.SetCards({12, 30, 44});
    mine.ShowCard(30);
    EXPECT_EQ((std::vector<int>{grey(mine, 0), grey(mine, 1), grey(mine, 2)}), (std::vector<int>{1, 0, 1}));
}

TEST_F(HongKongTableTest, TheHandPlateNamesEveryHandAndAnyOtherNumberIsAStraightFlushRoyal) {
    JoinTable();
    // The last two entries share a name: 9 is the named hand, and -1 stands for any number outside
    // the list, which falls to the same text.
    const std::pair<int32_t, const char*> names[] = {
        {0, "MauThau"},        {1, "MOTDOI"},       {2, "Thu"},          {3, "Sam"},
        {4, "SANH"},           {5, "Thung"},        {6, "CULU"},         {7, "TUQUY"},
        {8, "SANHDONGCHATMB"}, {9, "ThungPhaSanh"}, {-1, "ThungPhaSanh"}};
    // Neighbouring names must differ for the table to tell a swap.
    EXPECT_NE(ui::Localization::Get("Thu"), ui::Localization::Get("Sam"));
    for (const auto& [hand, key] : names) {
        // The name is checked at its source and then on the plate, so a failure tells whether the
        // naming or the showing is wrong.
        EXPECT_EQ(HongKongPlayer::StringHandTypes(hand), ui::Localization::Get(key)) << hand;
        HSeat(1).SetCardType(hand);
        EXPECT_EQ(HSeat(1).lblKieuBai->Text(), ui::Localization::Get(key)) << hand;
    }
    for (const auto& [hand, key] : names) {  // the own hand's name as the server ranks it
        // The own hand's name comes by its own answer and has its own label, but it must use the
        // same names as the plates.
        net::ReciveFromServer::parse(Response(64, 0, {{1, hand}}));
        EXPECT_EQ(HK().lblKQ->Text(), ui::Localization::Get(key)) << hand;
    }
    EXPECT_TRUE(Shown(HSeat(1).sprNenKieuBai));
    // The plate is 265 wide at another seat and 495 at the own one, whose cards are laid out
    // larger.
    EXPECT_EQ(HSeat(1).sprNenKieuBai->size.x, 265);
    HSeat(0).SetCardType(2);
    EXPECT_EQ(HSeat(0).sprNenKieuBai->size.x, 495);
    HSeat(0).LightCardType("Best");
    EXPECT_EQ(HSeat(0).sprNenKieuBai->GetComponent<ui::Sprite>()->SpriteName(), "nendiemvangksao");
    HSeat(0).DarkCardType();
    EXPECT_EQ(HSeat(0).sprNenKieuBai->GetComponent<ui::Sprite>()->SpriteName(), "nendiemdenksao");
}

TEST_F(HongKongTableTest, TheAnteShowsAGainFirstThenTheGoldLessTheAnteAndItsChipAtTheSeat) {
    JoinTable();
    // The seat is given 40,000 before the start says 50,000, so the gain is 10,000 and the gold
    // ends at 50,000 - 1,000 = 49,000. Taking the ante off first would show a gain of 9,000.
    HSeat(2).SetGold(40000);
    Dispatch(18, {{1, std::vector<int32_t>{kMe, 7, 8}},
                  {2, std::vector<int64_t>{kGold, kGold, 50000}},
                  {3, int64_t{1000}}});
    HongKongPlayer& chi = HSeat(2);
    EXPECT_TRUE(Shown(chi.lblWinMoney));
    EXPECT_EQ(chi.lblWinMoney->Text(),
              core::ToolFormat::SetTextFontBitmap("+10,000", engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(chi.Gold, 49000);
    EXPECT_EQ(chi.GetBetRound(), 1000);
    // The size is asserted before the first chip is looked at, since an empty list has none to
    // read.
    ASSERT_EQ(HK().listChipsNC[2].size(), 1u);
    EXPECT_EQ(HK().listChipsNC[2][0]->GetComponent<ui::Sprite>()->SpriteName(), "Chip1");
    // A seat that had its gold already shows no gain.
    EXPECT_FALSE(Shown(HSeat(1).lblWinMoney));
    EXPECT_EQ(HSeat(1).Gold, kGold - 1000);
    EXPECT_EQ(HSeat(1).trangThaiNguoiChoi, State::DangChoi);
}

TEST_F(HongKongTableTest, TheAnteAndTheGainOfGoldAtTheEndsOf64BitsStopThereInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // The largest gain is 9,223,372,036,854,775,807; shown in billions it rounds up to
    // 9,223,372,037B.
    const std::string largestGain =
        core::ToolFormat::SetTextFontBitmap("+9,223,372,037B", engine::Color{0, 1, 0, 1});
    struct Case {
        int64_t goldBefore;  // told by event 97
        int64_t startGold;
        int64_t ante;
        std::string gain;  // "" when none shows
        int64_t goldAfter;
    };
    // From the lowest value to 50,000 the gain passes the top of 64 bits and stops there. From
    // 20,000 to the lowest value there is no gain, and the ante cannot take the gold any lower.
    // With an ante of -1 the largest gold would grow by one, and stays as it is.
    const Case cases[] = {
        {kMin, 50000, 1000, largestGain, 49000},
        {kGold, kMin, 1000, "", kMin},
        {kMin, kMax, -1, largestGain, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goldBefore << " " << c.startGold << " " << c.ante);
        // Each case joins again, so neither the gold nor a shown gain carries over from the one
        // before.
        JoinTable();
        Dispatch(97, {{1, int32_t{8}}, {2, c.goldBefore}});
        Dispatch(18, {{1, std::vector<int32_t>{kMe, 7, 8}},
                      {2, std::vector<int64_t>{kGold, kGold, c.startGold}},
                      {3, c.ante}});
        HongKongPlayer& chi = HSeat(2);
        EXPECT_EQ(Shown(chi.lblWinMoney), !c.gain.empty());
        if (!c.gain.empty()) {
            EXPECT_EQ(chi.lblWinMoney->Text(), c.gain);
        }
        EXPECT_EQ(chi.Gold, c.goldAfter);
    }
}

TEST_F(HongKongTableTest, ACheckKeepsAPositiveRoundBetAndClearsAnEmptyOne) {
    StartHand();
    struct Case {
        const char* name;
        int64_t roundBet;
        bool panelShown;
    };
    for (const Case& c : {Case{"ante in", 1000, true}, Case{"nothing in", 0, false}}) {
        // The ante has left 1,000 in the round bet, so it is set by hand for each case, and the
        // panel is opened so that finding it closed is the doing of the check.
        HSeat(1).SetBetRound(c.roundBet);
        HSeat(1).ActiveBetPanel(true);
        Answer({{1, int32_t{1}},
                {3, kMe},
                {5, int64_t{0}},
                {7, int32_t{7}},
                {8, kGold},
                {12, std::vector<int32_t>{1, 3}}});
        EXPECT_EQ(HSeat(1).lblName->Text(), ui::Localization::Get("NHUONGTO")) << c.name;
        EXPECT_EQ(Shown(HSeat(1).BetPanel), c.panelShown) << c.name;
    }
}

TEST_F(HongKongTableTest, AfterAnotherPlayersCallTheSliderOpensNoLowerThanTheCallAndTheBet) {
    StartHand();
    // Binh calls 2,000; the player has 2,000 to call.
    Answer({{1, int32_t{2}},
            {3, kMe},
            {4, int32_t{15}},
            {5, int64_t{2000}},
            {7, int32_t{7}},
            {8, int64_t{17000}},
            {10, int64_t{3000}},
            {12, std::vector<int32_t>{0, 2, 3}}});
    EXPECT_EQ(HK().tientheocuoc, 2000);
    EXPECT_EQ(HSeat(1).Gold, 17000);
    EXPECT_EQ(HSeat(1).lblName->Text(), ui::Localization::Get("THEOTO"));
    // The round bet counts the ante too: 1,000 + 2,000 = 3,000.
    EXPECT_EQ(HSeat(1).GetBetRound(), 3000);
    HK().btnRaise->GetComponent<ui::Button>()->onClick.Invoke();
    ui::Slider& slider = *HK().BetSlider;
    Step();
    // The lowest raise is the call plus one bet. With 19,000 left after the ante this is 3,000 /
    // 19,000, about 0.158 of the slider.
    const float floor = float(2000 + kBet) / float(HSeat(0).Gold);
    EXPECT_GE(slider.Value(), floor - 1e-4f);
    // Nothing to call and deep gold: the lowest step would be below the slider's own floor.
    HK().SetTienTheoCuoc("0", 0);
    // With nothing to call, one bet of 100,000 is only 0.01 of the slider, so here the fixed floor
    // decides.
    HSeat(0).SetGold(100000);
    for (float value : {0.0f, 0.01f, 0.5f}) {
        slider.SetValue(value);
        // The slider is held to its floor as the frame runs, so the value is read only after a
        // step.
        Step();
        EXPECT_GE(slider.Value(), HongKongPokerController::kSliderFloor) << value;
    }
}

TEST_F(HongKongTableTest, AFoldMarksTheSeatSendsItsChipsToThePotAndClearsAnotherSeatsCards) {
    StartHand();
    // The seat is given one hidden and one open card, so that there is something for the fold to
    // clear.
    HSeat(1).SetCards({-1, 20});
    Answer(
        {{1, int32_t{0}}, {3, kMe}, {5, int64_t{0}}, {11, int32_t{7}}, {12, std::vector<int32_t>{0, 1, 3}}});
    EXPECT_TRUE(Shown(HSeat(1).sprBoBai));
    EXPECT_EQ(HSeat(1).trangThaiNguoiChoi, State::NgoiCho);
    // The chip of the ante lay at this seat; the fold moves it away even though the betting round
    // has not ended.
    EXPECT_TRUE(HK().listChipsNC[1].empty());
    for (table::CardScript* view : HSeat(1).ListCardItems) EXPECT_FALSE(Shown(view));
    EXPECT_TRUE(Shown(HK().btnFold));  // the player's turn
}

// Two rounds of three cards start at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s, each flying for less than a
// tenth of a second. The clock and the choice must wait until the sixth has landed.
TEST_F(HongKongTableTest, TheDealGivesTwoCardsAFifthOfASecondApartThenTheClocksAndTheChoice) {
    StartHandOf({kMe, 7, 8});
    Deal({kMe, 7, 8});
    HongKongPlayer& binh = HSeat(1);
    // At 0.35 the cards started at 0 and 0.2 are down. Chi's first, started at 0.4, is not, and no
    // one has a second card yet.
    Run(0.35);  // the player's and Binh's first cards
    EXPECT_EQ(Face(HSeat(0), 0), core::Class_LaBai(EnumGameId::GXiTo, 12, 0).SpriteName());
    EXPECT_TRUE(Shown(binh.ListCardItems[0]));
    EXPECT_FALSE(Shown(binh.ListCardItems[1]));
    EXPECT_FALSE(Shown(HSeat(2).ListCardItems[0]));
    Run(0.7);  // 1.05 s: the sixth card is still flying
    // Binh's second card is the fifth of the deal, started at 0.8.
    EXPECT_EQ(Face(binh, 1), "Back");
    EXPECT_FALSE(Shown(HK().dongHoDemNguoc));
    EXPECT_FALSE(Shown(HK().panelTayBai));
    Run(0.1);
    EXPECT_TRUE(Shown(HK().dongHoDemNguoc));
    EXPECT_TRUE(Shown(HK().panelTayBai));
    EXPECT_TRUE(Shown(HK().viensangbai1));
    EXPECT_EQ(HK().sprBai2->SpriteName(), core::Class_LaBai(EnumGameId::GXiTo, 30, 0).SpriteName());
    EXPECT_EQ(Face(HSeat(2), 1), "Back");
    EXPECT_EQ(Face(HSeat(0), 1), core::Class_LaBai(EnumGameId::GXiTo, 30, 1).SpriteName());
    // The cards that fly are nodes of their own, separate from the seats' views, and none may be
    // left behind after landing.
    EXPECT_EQ(HK().ListCardChia->ChildCount(), 0u);

    // Card 2, then card 1: two requests, the highlight on card 1.
    HK().sprBai2->node().GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(Shown(HK().viensangbai1));
    EXPECT_TRUE(Shown(HK().viensangbai2));
    HK().sprBai1->node().GetComponent<ui::Button>()->onClick.Invoke();
    // Each press sends a request, so a choice can be changed until the answer comes. The order of
    // the two cards matters in this comparison.
    EXPECT_EQ(ChosenCards(2), (std::vector<int64_t>{30, 12}));
    EXPECT_TRUE(Shown(HK().viensangbai1));
    EXPECT_FALSE(Shown(HK().viensangbai2));

    // An answer for another player changes nothing of the own cards; the own answer greys the hidden one.
    const auto grey = [](const HongKongPlayer& s, size_t i) {
        return s.ListCardItems[i]->Background->GetColor().r < 1;
    };
    // The answer names its player in key 2. Here that is Binh, so the own cards keep their colour
    // and the own panel stays open.
    net::ReciveFromServer::parse(Response(71, 0, {{1, int32_t{30}}, {2, int32_t{7}}, {3, int32_t{12}}}));
    EXPECT_FALSE(grey(HSeat(0), 0));
    EXPECT_FALSE(grey(HSeat(0), 1));
    EXPECT_TRUE(Shown(HK().panelTayBai));
    // Key 1 is the card kept hidden and key 3 the one turned up, so the 12 is greyed and the 30
    // stays bright.
    net::ReciveFromServer::parse(Response(71, 0, {{1, int32_t{12}}, {2, kMe}, {3, int32_t{30}}}));
    EXPECT_TRUE(grey(HSeat(0), 0));
    EXPECT_FALSE(grey(HSeat(0), 1));
    EXPECT_FALSE(Shown(HK().panelTayBai));

    // The choices are over: every other seat shows its back and face-up card, the first turn begins.
    Dispatch(71, {{2, std::vector<int32_t>{kMe, 7, 8}},
                  {3, std::vector<int32_t>{30, 44, 45}},
                  {4, std::vector<int32_t>{0, 1, 3}},
                  {5, int64_t{0}},
                  {7, kMe}});
    // Two cards on a small row again stand 35 apart, on the whole numbers -17 and 18.
    EXPECT_EQ(Xs(binh, 2), (std::vector<float>{-17, 18}));
    EXPECT_EQ(Face(binh, 0), "Back");
    EXPECT_EQ(Face(binh, 1), core::Class_LaBai(EnumGameId::GXiTo, 44, 1).SpriteName());
    // The own card keeps its grey after the others are turned up, so the player can still tell
    // which one is hidden.
    EXPECT_TRUE(grey(HSeat(0), 0));
    EXPECT_EQ(HK().nextId, kMe);
    EXPECT_TRUE(Shown(HK().btnCheck));
}

TEST_F(HongKongTableTest, AnEarlyWinDuringTheDealStopsItBeforeAnotherCardOrTheChoice) {
    StartHandOf({kMe, 7, 8});
    Deal({kMe, 7, 8});
    Run(0.05);  // the player's first card is still flying
    Dispatch(47, {{5, int32_t{8}}, {6, int32_t{7}}, {7, int64_t{3000}}, {8, int64_t{22000}}});
    // The deal would have ended a little after 1 s. Running past that shows that its later cards,
    // the clock and the panel were called off and not only delayed.
    Run(1.5);  // well past the deal's end
    for (size_t seat : {1u, 2u})
        for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(Shown(HSeat(seat).ListCardItems[i])) << seat << " " << i;
    EXPECT_FALSE(Shown(HK().panelTayBai));
    EXPECT_FALSE(Shown(HK().dongHoDemNguoc));
}

// The second deal lacks the own cards of key 2. The faces kept from the first deal must not be
// used again, so the own seat gets backs.
TEST_F(HongKongTableTest, ASecondDealWithoutOwnCardsWhileTheFirstRunsDealsBacksToTheOwnSeat) {
    StartHandOf({kMe, 7, 8});
    Deal({kMe, 7, 8});
    Run(0.1);  // the own first card has landed face up
    Answer({{1, int32_t{5}}, {14, std::vector<int32_t>{kMe, 7, 8}}, {16, int32_t{10}}});
    // Long enough for both deals to end, had the first one gone on beside the second.
    Run(4.0);
    EXPECT_EQ(Face(HSeat(0), 0), "Back");
    EXPECT_EQ(Face(HSeat(0), 1), "Back");
    EXPECT_EQ(Face(HSeat(2), 1), "Back");
    EXPECT_TRUE(Shown(HK().dongHoDemNguoc));
    EXPECT_EQ(HK().ListCardChia->ChildCount(), 0u);
}

TEST_F(HongKongTableTest, ASecondDealStopsTheFirstSoOnlyItsOwnOrderGetsCards) {
    StartHandOf({kMe, 7, 8});
    Deal({kMe, 7, 8});
    Run(0.1);
    Deal({kMe, 7});  // Chi is no longer dealt to
    Run(4.0);
    // Chi was due a card at 0.4 s in the first deal. That deal was stopped at 0.1 s and the second
    // does not name Chi, so no card may arrive.
    EXPECT_FALSE(Shown(HSeat(2).ListCardItems[0]));
    EXPECT_FALSE(Shown(HSeat(2).ListCardItems[1]));
    EXPECT_EQ(Face(HSeat(1), 1), "Back");
    EXPECT_EQ(Face(HSeat(0), 0), Sprite(12, 0));
    EXPECT_EQ(Face(HSeat(0), 1), Sprite(30, 1));
    EXPECT_TRUE(Shown(HK().panelTayBai));
}

TEST_F(HongKongTableTest, AWatcherSeesTheDealButNeverTheChoicePanel) {
    StartHandOf({7, 8});
    Deal({7, 8});
    // Four cards start at 0, 0.2, 0.4 and 0.6 s, so the deal is over well within the second.
    Run(1.0);
    EXPECT_TRUE(Shown(HK().dongHoDemNguoc));
    EXPECT_EQ(Face(HSeat(1), 1), "Back");
    EXPECT_FALSE(Shown(HK().panelTayBai));
    EXPECT_FALSE(Shown(HSeat(0).ListCardItems[0]));
}

TEST_F(HongKongTableTest, ANewRoundGathersTheBetsAndDealsOneFaceUpCardEachAQuarterSecondApart) {
    StartHandOf({kMe, 7, 8});
    // The rows are set by hand, since no first deal ran in this test: two cards at each seat that
    // is to get a third.
    HSeat(0).SetCards({12, 30});
    HSeat(1).ShowFirstCard(44);
    Dispatch(20, {{1, int32_t{2}},
                  {3, int32_t{7}},
                  {7, int32_t{8}},
                  {8, int64_t{18000}},
                  {10, int64_t{1000}},
                  {12, std::vector<int32_t>{1, 3}},
                  {13, std::vector<int64_t>{3000}},
                  {14, std::vector<int32_t>{kMe, 7}},
                  {15, std::vector<int32_t>{5, 9}}});
    // The message first brings the last action of the old round, here Chi's with the gold left,
    // and then opens the new one with nothing to call and no bets at the seats.
    EXPECT_EQ(HSeat(2).Gold, 18000);
    EXPECT_EQ(HK().tientheocuoc, 0);
    EXPECT_TRUE(HK().listChipsNC[0].empty());
    EXPECT_EQ(HK().nextId, 7);
    // At 0.15 s the own card is down, and the card for Binh, due to start at 0.25 s, is not yet in
    // the air.
    Run(0.15);
    EXPECT_EQ(HSeat(0).ListCards.size(), 3u);
    EXPECT_EQ(HSeat(1).ListCards.size(), 2u);
    Run(0.2);  // 0.35 s: the second card landed at 0.36 s
    EXPECT_EQ(HSeat(1).ListCards.size(), 2u);
    Run(0.05);
    ASSERT_EQ(HSeat(1).ListCards.size(), 3u);
    // The third card is not just put at the end: the whole row is centred again, at either seat's
    // own spacing.
    EXPECT_EQ(Xs(HSeat(1), 3), (std::vector<float>{-35, 0, 35}));
    EXPECT_EQ(Face(HSeat(1), 2), core::Class_LaBai(EnumGameId::GXiTo, 9, 2).SpriteName());
    EXPECT_EQ(Xs(HSeat(0), 3), (std::vector<float>{-80, 0, 80}));
}

TEST_F(HongKongTableTest, TheRulesLinkOfTheJoinAnswerOpensOnlyAWebAddress) {
    // The registry hands out a double that records links instead of opening them. The cast must
    // succeed for the list of opened links to be read.
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    // The button shows for both links; the difference is made at the press, where only the web
    // address is passed on.
    for (const char* link : {"javascript:alert(1)", "https://example.org/xito"}) {
        Params p = JoinAnswer(EnumGameId::GXiTo, 5, {{kMe, "Me", 0, State::NgoiCho, kGold}});
        p.Set(31, std::string(link));
        Join(p);
        EXPECT_TRUE(Shown(HK().btnLuatChoi)) << link;
        HK().btnLuatChoi->GetComponent<ui::Button>()->onClick.Invoke();
    }
    // One comparison covers both passes: the script link must be missing and the web address must
    // be there once.
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/xito"});
    // A join answer without a link hides the button that the joins before it had shown.
    Join(JoinAnswer(EnumGameId::GXiTo, 5, {{kMe, "Me", 0, State::NgoiCho, kGold}}));
    EXPECT_FALSE(Shown(HK().btnLuatChoi));
}

TEST_F(HongKongTableTest, JoiningAHandInPlayShowsTheOwnCardsWithTheFaceDownOneGreyed) {
    JoinInPlay({0, 0}, {1, 1});
    EXPECT_EQ(HK().cardsMainPlayer, (std::vector<int32_t>{12, 30, 5}));
    EXPECT_EQ(Xs(HSeat(0), 3), (std::vector<float>{-80, 0, 80}));
    // The answer names 12 as the face-down card, so only the card at index 0 is darkened and the
    // next keeps its full colour.
    EXPECT_LT(HSeat(0).ListCardItems[0]->Background->GetColor().r, 1);
    EXPECT_EQ(HSeat(0).ListCardItems[1]->Background->GetColor().r, 1);
}

TEST_F(HongKongTableTest, AnEarlyWinPaysEveryPotAndStackToTheWinnerTwoSecondsLaterAndShowsNoCards) {
    StartHandOf({kMe, 7, 8});
    HSeat(1).SetBackCards(2);
    // Chi must have chips at the seat, or the empty lists at the end would prove nothing about
    // stacks being paid out.
    ASSERT_FALSE(HK().listChipsNC[2].empty());
    Dispatch(47, {{5, int32_t{8}}, {6, int32_t{7}}, {7, int64_t{3000}}, {8, int64_t{22000}}});
    EXPECT_TRUE(Shown(HSeat(2).sprBoBai));
    EXPECT_FALSE(Shown(HK().panelTayBai));
    Run(1.9);
    // 1.9 s lies just short of the two seconds and 1.9 + 0.2 = 2.1 s just past them.
    EXPECT_NE(HSeat(1).Gold, 22000);
    Run(0.2);
    EXPECT_EQ(HSeat(1).Gold, 22000);
    // The chips still have to fly to the winner after the gold is set, so the table is counted
    // only when they have arrived.
    Run(1.5);
    EXPECT_EQ(ChipsOnTable(), 0u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(HK().listChipsNC[i].empty()) << i;
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Face(HSeat(1), i), "Back") << i;  // nothing turned up
    EXPECT_TRUE(HK().showwin);
}

TEST_F(HongKongTableTest, TheEndTurnsUpEachPlayingHandFromItsOwnArrayWithItsPlate) {
    EndHand();
    HongKongPlayer &mine = HSeat(0), &binh = HSeat(1), &chi = HSeat(2);
    // The own seat shows the record's cards too; Binh, out of the hand, takes none, and Chi still takes
    // the third array (arrays go by index, not by the players that take them).
    EXPECT_EQ(Face(mine, 4), Sprite(7, 4));
    EXPECT_TRUE(binh.ListCards.empty());
    EXPECT_EQ(Face(chi, 0), "Back");
    EXPECT_EQ(Face(chi, 1), Sprite(44, 1));
    // Five cards 35 apart: the outer ones stand at 2 * 35 = 70 from the middle.
    EXPECT_EQ(Xs(chi, 5), (std::vector<float>{-70, -35, 0, 35, 70}));
    // The plates and the own hand's name by this table's names.
    EXPECT_EQ(mine.lblKieuBai->Text(), ui::Localization::Get("SANHDONGCHATMB"));
    EXPECT_EQ(chi.lblKieuBai->Text(), ui::Localization::Get("ThungPhaSanh"));
    EXPECT_FALSE(Shown(binh.sprNenKieuBai));
    EXPECT_EQ(HK().lblKQ->Text(), ui::Localization::Get("SANHDONGCHATMB"));
    // Chi's call is shown and paid in; every bet is gathered into the pot.
    EXPECT_EQ(chi.Gold, 15000);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(HK().listChipsNC[i].empty()) << i;
    EXPECT_FALSE(HK().listChipsPot[0].empty());
    // With the hand over, the players go back to waiting, the own state in InfoMain along with the
    // seats.
    EXPECT_EQ(chi.trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_FALSE(Shown(HK().panelTayBai));
}

TEST_F(HongKongTableTest, EachWinnerIsLitAndPaidItsHalfOfASharedPotAndTheTableResetsFiveSecondsLater) {
    EndHand();
    HongKongPlayer &mine = HSeat(0), &chi = HSeat(2);
    const size_t chips = HK().listChipsPot[0].size();
    // With four chips or more, half the pot is at least two, which the checks at two moments of
    // the payout need.
    ASSERT_GE(chips, 4u);
    // The reference is kept from before the payout, so that the plate can still be asked about
    // once the pot has let it go.
    const engine::Ref<engine::Node> plate = HK().listpot.at(0);
    Run(1);  // the gathered bets have reached the pot
    // The chips are counted only after the gathering has ended, as the counts below are taken from
    // this number.
    const size_t onTable = ChipsOnTable();

    Result(kMe, 8, 2);
    EXPECT_EQ(PlateSprite(mine), "nendiemvangksao");
    EXPECT_EQ(mine.lblKieuBai->Text(), ui::Localization::Get("SANHDONGCHATMB"));
    EXPECT_EQ(mine.lblName->Text(), ui::Localization::Get("SANHDONGCHATMB"));
    EXPECT_EQ(PlateSprite(chi), "nendiemdenksao");
    // Every card of the winner is bright and every card of the other is greyed, though Chi is
    // going to win a share as well: each result lights its own winner alone.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(Grey(mine, i)) << i;
        EXPECT_TRUE(Grey(chi, i)) << i;
    }
    EXPECT_EQ(mine.Gold, 23000);
    // Half the pot's chips, one each tenth of a second; the plate stays for the other winner.
    EXPECT_EQ(HK().listChipsPot[0].size(), chips - chips / 2);
    Run(0.15);
    EXPECT_EQ(ChipsOnTable(), onTable - 1);
    Run(0.1);
    EXPECT_EQ(ChipsOnTable(), onTable - 2);
    EXPECT_FALSE(Gone(plate));

    // The rest of the first half gets time to fly off before the second result comes.
    Run(1);
    Result(8, 0, 2);  // the second winner takes the rest, and the plate goes
    EXPECT_TRUE(HK().listChipsPot[0].empty());
    EXPECT_TRUE(Gone(plate));
    EXPECT_EQ(PlateSprite(chi), "nendiemvangksao");
    // The result's own hand type replaces the name that the plate had from the end of the hand.
    EXPECT_EQ(chi.lblKieuBai->Text(), ui::Localization::Get("MauThau"));
    EXPECT_EQ(PlateSprite(mine), "nendiemdenksao");
    EXPECT_TRUE(Grey(mine, 0));

    Run(4.9);
    // The five seconds run from the last result. More than six have passed since the first one,
    // and the plate still stands.
    EXPECT_TRUE(Shown(chi.sprNenKieuBai));
    Run(0.2);
    EXPECT_EQ(ChipsOnTable(), 0u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(HSeat(i).sprNenKieuBai)) << i;
        EXPECT_FALSE(Shown(HSeat(i).ListCardItems[0])) << i;
    }
    EXPECT_FALSE(Shown(HK().sptKQ));
}

TEST_F(HongKongTableTest, JoiningAfterAFoldShowsTheOthersCardsFromTheRecordAndTheOwnCardsAllGreyed) {
    // The own player folded, action 0, and Binh called, action 2. The record hides the own hand
    // with three -1, so the own faces can only come from the answer's separate list of own cards.
    JoinInPlay({0, 2000}, {0, 2}, Json("[-1,-1,-1],[-1,44,45]"));
    HongKongPlayer &mine = HSeat(0), &binh = HSeat(1);
    EXPECT_EQ(Face(binh, 0), "Back");
    EXPECT_EQ(Face(binh, 2), Sprite(45, 2));
    EXPECT_EQ(binh.lblName->Text(), ui::Localization::Get("THEOTO"));
    // The own cards stay, every one greyed, with the fold mark and no action.
    EXPECT_EQ(Face(mine, 1), Sprite(30, 1));
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Grey(mine, i)) << i;
    EXPECT_TRUE(Shown(mine.sprBoBai));
    EXPECT_EQ(mine.trangThaiNguoiChoi, State::NgoiCho);
    // The hand goes on without the own player, so not one of the action buttons may be offered.
    for (engine::Node* button : {HK().btnFold, HK().btnCall, HK().btnCheck, HK().btnRaise})
        EXPECT_FALSE(Shown(button));
}

TEST_F(HongKongTableTest, ALeaverShowsNoFoldMarkAndTheOwnStandUpClosesTheChoicePanel) {
    StartHandOf({kMe, 7, 8});
    HSeat(1).SetBackCards(2);
    Dispatch(28, {{1, int32_t{7}}});
    // Leaving clears the cards and chips as a fold does, but the mark would stay on an empty seat,
    // so it must not show.
    EXPECT_FALSE(Shown(HSeat(1).sprBoBai));
    EXPECT_FALSE(Shown(HSeat(1).ListCardItems[0]));
    EXPECT_TRUE(HK().listChipsNC[1].empty());
    EXPECT_EQ(HSeat(1).Uid, -1);

    // The deal names only the two who are left, and its four cards are down within the second that
    // follows.
    Deal({kMe, 8});
    Run(1);
    // The panel must be open first, or the check after the own stand-up would pass without it ever
    // having been closed.
    ASSERT_TRUE(Shown(HK().panelTayBai));
    Dispatch(37, {{1, int32_t{8}}});
    EXPECT_TRUE(Shown(HK().panelTayBai));  // another player's stand-up leaves the own choice open
    Dispatch(37, {{1, kMe}});
    EXPECT_FALSE(Shown(HK().panelTayBai));
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
}

}  // namespace
