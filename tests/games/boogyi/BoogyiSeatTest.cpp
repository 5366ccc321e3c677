// The Boogyi seat made from its template on a table joined through the real dispatch: what a new player
// and a reset show, where the two groups of cards stand, the kind plates, the multiplier, the arranging
// text, the delayed card reveals, the depth operations and the request to arrange again.
#include "core/format/ToolFormat.h"
#include "core/setup/SetupComponents.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/boogyi/BoogyiCards.h"
#include "games/boogyi/BoogyiPlayer.h"
#include "games/boogyi/RegisterBoogyi.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Localization.h"
#include "table/CardScript.h"
#include "table/TableFixture.h"

namespace {

using namespace table_test;
using namespace boogyi_test;
using boogyi::BoogyiPlayer;
using boogyi::KieuBaiBoogyi;
using ui::Localization;

// The own player takes server seat 0, so for all seven players the client seat equals the server
// seat and SeatB(n) can be read either way.
class BoogyiSeatTest : public TableFixture {
  protected:
    // The request code under which the game link records an arrangement sent by ClickXepLaiBai.
    static constexpr int kArrange = 73;

    // Registration and the template loader come before Join, because joining is what makes the
    // seats. The final size check is an ASSERT, so no test goes on to index seats that were not
    // made.
    void SetUp() override {
        TableFixture::SetUp();
        core::RegisterSetupComponents();
        boogyi::RegisterBoogyiComponents();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the seat of the game's own template
        std::vector<Listed> players;
        players.push_back({kMe, "Me", 0, State::DangChoi});
        for (int32_t s = 1; s < 7; ++s)
            players.push_back({100 + s, "P" + std::to_string(s), s, State::DangChoi});
        Join(JoinAnswer(EnumGameId::GBoogyi, 7, players));
        Step();
        ASSERT_EQ(table->DSNguoiChoi.size(), 7u);
    }
    BoogyiPlayer& SeatB(size_t client) {
        auto* seat = dynamic_cast<BoogyiPlayer*>(&Seat(client));
        EXPECT_NE(seat, nullptr);
        return *seat;
    }
    BoogyiPlayer& Mine() { return SeatB(0); }
    // Requests reach the recording link only while it is pumped, so this waits for the wanted
    // number first. It returns everything recorded since the test began, not just the new ones; a
    // caller that has already sent some passes the old count plus one and looks at the last.
    std::vector<Arrangement> Arrangements(size_t atLeast) {
        PumpUntil([&] { return game.WithCode(kArrange).size() >= atLeast; });
        std::vector<Arrangement> out;
        for (const auto& r : game.WithCode(kArrange)) out.push_back(Read(r));
        return out;
    }
    // Counts each card's own active flag, so a hidden parent would not lower the number.
    static size_t CardsShown(const BoogyiPlayer& seat) {
        size_t n = 0;
        for (auto* card : seat.ListCardItems) n += card->node().ActiveSelf();
        return n;
    }
    static std::string Face(const table::CardScript* card) { return card->Background->SpriteName(); }
};

// The seats are first checked as joining left them, then one is filled with everything a round can
// show and reset, so each hidden part was really visible or changed before.
TEST_F(BoogyiSeatTest, ANewPlayerIsScaledByOwnershipResetAndHasHisPlatePlacedByClientSeat) {
    for (size_t client = 0; client < 7; ++client) {
        SCOPED_TRACE(client);
        BoogyiPlayer& seat = SeatB(client);
        EXPECT_EQ(seat.ViTriClient, static_cast<int>(client));
        // Only the own seat has full size; the other six are drawn at 0.8.
        EXPECT_EQ(seat.node().localScale, client == 0 ? engine::Vec3::One() : (engine::Vec3{0.8f, 0.8f, 0}));
        ASSERT_EQ(seat.ListCardItems.size(), 5u);
        ASSERT_EQ(seat._listItemLaBai1.size(), 3u);
        ASSERT_EQ(seat._listItemLaBai2.size(), 2u);
        EXPECT_EQ(CardsShown(seat), 0u);
        // The plate is moved through its parent node. Client seats 0 to 3 have it on the right at
        // x 160, seats 4 to 6 on the left at x -160.
        EXPECT_EQ(seat.nendiem->node().Parent()->localPosition,
                  client <= 3 ? (engine::Vec3{160, -105, 0}) : (engine::Vec3{-160, -105, 0}));
    }
    // What a reset hides, after a round showed it all.
    BoogyiPlayer& seat = SeatB(4);
    seat.SetCards(Codes("As 5c 4d"), Codes("Kh Qs"), false);
    seat.SetkieuBai(KieuBaiBoogyi::NgauHam);
    seat.SetHeSo(3, 4);
    seat.SetDangXepBai(true);
    seat.sprnenkieubai->node().SetActive(true);
    // The losing sprite is set by hand so that the winning one found after the reset must have
    // been put back by ResetAll.
    seat.nendiem->SetSpriteName("nen-diem-thua");
    seat.nendiem->node().SetActive(true);
    // The clip is started looping; the reset has to replace it with the finished clip and also
    // drop the loop.
    seat.Anim->Play(BoogyiPlayer::kArrangingClip, true);
    seat.ResetAll();
    EXPECT_EQ(CardsShown(seat), 0u);
    for (const engine::Component* part : std::initializer_list<const engine::Component*>{
             seat.lblTrangThaiXep, seat.lblKieuBai, seat.nendiem, seat.LblHeSo, seat.sprnenkieubai})
        EXPECT_FALSE(Shown(part)) << part->node().Path();
    EXPECT_FALSE(Shown(seat.NenDacBiet));
    EXPECT_FALSE(Shown(seat.quanlyHieuUng));
    EXPECT_EQ(seat.nendiem->SpriteName(), "nen-diem-thang");
    EXPECT_EQ(seat.Anim->AnimationName(), "XepXongBoogyi");
    EXPECT_FALSE(seat.Anim->Loop());
}

TEST_F(BoogyiSeatTest, AClientSeatOutsideTheTableLeavesThePlateAndTheMultiplierWhereTheyAre) {
    BoogyiPlayer& seat = SeatB(5);
    engine::Node& plate = *seat.nendiem->node().Parent();
    // Client 5 puts the multiplier on the left at x -120 first, which gives the bad values below a
    // known place to leave alone.
    seat.SetHeSo(2, 5);
    // 7 is just past the last seat, and -1 is the telling one: a plain "3 or less" test would take
    // it for a right-hand seat and move the plate to 160 and the multiplier to 65.
    for (int32_t bad : {7, -1, 1000}) {
        SCOPED_TRACE(bad);
        // The client seat is changed before SetDataPlayer because that call places the plate by
        // it, while SetHeSo takes the client seat as its own argument.
        seat.ViTriClient = bad;
        seat.SetDataPlayer(105, "P5", 1000, 0, State::DangChoi, "1", 2);
        EXPECT_EQ(plate.localPosition, (engine::Vec3{-160, -105, 0}));
        seat.SetHeSo(2, bad);
        EXPECT_EQ(seat.LblHeSo->node().localPosition, (engine::Vec3{-120, 185, 0}));
        EXPECT_TRUE(Shown(seat.LblHeSo));
    }
}

TEST_F(BoogyiSeatTest, TheThreeLieOverTheTwoAtTheirSlotsFaceUpOrDown) {
    BoogyiPlayer& seat = Mine();
    const Ids three = Codes("As 5c 4d"), two = Codes("Kh Qs");
    // The three stand in a row at y 0 and the two at y 60, both centred on x 0 with 40 between
    // neighbours.
    const engine::Vec3 places[5] = {{-40, 0, 0}, {0, 0, 0}, {40, 0, 0}, {-20, 60, 0}, {20, 60, 0}};
    // The two take depths 0 and 1 and the three 2 to 4, so the three cover the two where they
    // overlap.
    const int depths[5] = {2, 3, 4, 0, 1};
    // The second pass sets cards over the first without clearing, so setting cards again must also
    // replace the faces already shown.
    for (bool faceDown : {false, true}) {
        SCOPED_TRACE(faceDown ? "face down" : "face up");
        seat.SetCards(three, two, faceDown);
        ASSERT_EQ(seat._listClassLaBai1.size(), 3u);
        ASSERT_EQ(seat._listClassLaBai2.size(), 2u);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // Slots 0 to 2 are the group of three and slots 3 and 4 the group of two, so slot 4 is
            // item 1 of the second list.
            const table::CardScript* card = i < 3 ? seat._listItemLaBai1[i] : seat._listItemLaBai2[i - 3];
            const int32_t id = i < 3 ? three[i] : two[i - 3];
            EXPECT_TRUE(card->node().ActiveSelf());
            EXPECT_EQ(card->node().localPosition, places[i]);
            EXPECT_EQ(card->Background->node().depth, depths[i]);
            // BackgroundSpriteName keeps the card's true face even when it lies face down; only
            // the sprite on Background turns to "Back".
            EXPECT_EQ(card->BackgroundSpriteName, core::Class_LaBai(EnumGameId::GPoker, id, 0).SpriteName());
            EXPECT_EQ(Face(card), faceDown ? "Back" : card->BackgroundSpriteName);
        }
    }
    EXPECT_EQ(seat._listClassLaBai1[0].Value, Code("As"));
    EXPECT_EQ(seat._listClassLaBai2[1].Value, Code("Qs"));
    // Clearing has to do both halves: hide the card items and empty the records that
    // ClickXepLaiBai would otherwise send again.
    seat.DeleteCards();
    EXPECT_EQ(CardsShown(seat), 0u);
    EXPECT_TRUE(seat._listClassLaBai1.empty());
    EXPECT_TRUE(seat._listClassLaBai2.empty());
}

// Arrays of other lengths fill the slots there are; a slot without an id, or with one outside the deck,
// shows a back; arranging again sends what the groups hold, 0 in the empty slots.
TEST_F(BoogyiSeatTest, GroupsOfOtherLengthsFillTheSlotsThereAreAndShowBacks) {
    // Each case checks what the slots show and what is sent, which differ: an id outside the deck
    // shows a back but is sent unchanged (400 stays 400), a missing id shows a back and is sent as
    // 0, and ids past the third or second slot are dropped from both.
    const struct {
        const char* name;
        Ids three, two;
        std::vector<std::string> faces;  // the five slots
        Arrangement sent;
    } cases[] = {
        {"longer",
         Codes("As 5c 4d 9h"),
         Codes("Kh Qs 2c"),
         {"1_bich", "5_chuon", "4_ro", "k_co", "q_bich"},
         {0, Codes("As 5c 4d"), Codes("Kh Qs")}},
        {"shorter",
         Codes("As"),
         {},
         {"1_bich", "Back", "Back", "Back", "Back"},
         {0, {Code("As"), 0, 0}, {0, 0}}},
        {"outside the deck",
         {52, -1, Code("4d")},
         {Code("Kh"), 400},
         {"Back", "Back", "4_ro", "k_co", "Back"},
         {0, {52, -1, Code("4d")}, {Code("Kh"), 400}}},
    };
    BoogyiPlayer& seat = Mine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seat.SetCards(c.three, c.two, false);
        for (size_t i = 0; i < 5; ++i) {
            const table::CardScript* card = i < 3 ? seat._listItemLaBai1[i] : seat._listItemLaBai2[i - 3];
            EXPECT_TRUE(card->node().ActiveSelf()) << i;
            EXPECT_EQ(Face(card), c.faces[i]) << i;
        }
        // Earlier cases have left their requests in the record, so the new one is found by
        // counting from here.
        const size_t before = game.WithCode(kArrange).size();
        seat.ClickXepLaiBai();
        const auto sent = Arrangements(before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), c.sent);
    }
}

TEST_F(BoogyiSeatTest, ArrangingAgainSendsZerosWithoutCardsAndNothingFromAnotherSeat) {
    // Seat 3 is given real cards and clicked first. If it sent anything, its request would come
    // first with those cards instead of the zeros expected below.
    SeatB(3).SetCards(Codes("As 5c 4d"), Codes("Kh Qs"), false);
    SeatB(3).ClickXepLaiBai();
    Mine().ClickXepLaiBai();
    const auto sent = Arrangements(1);
    // Arrangements(1) returns as soon as one request is there; the extra half second gives an
    // unwanted second one time to arrive before the count is checked.
    PumpFor(0.5);
    ASSERT_EQ(game.WithCode(kArrange).size(), 1u);
    EXPECT_EQ(sent[0], (Arrangement{0, {0, 0, 0}, {0, 0}}));
}

TEST_F(BoogyiSeatTest, KindsShowOnTheirPlate) {
    // The texts are loaded here so that the expected words are known. KhongNgau and the other
    // kinds are left out, as no case below uses them.
    ASSERT_TRUE(
        Localization::LoadCsv("KEY,English\nNgau7,Boogyi seven\nNgauHam,Ten in hand\nNamTay,Five faces\n"));
    // The two special kinds write to lblKieuBai on their own plate and the rest to lblDiem on the
    // points plate, and exactly one of the pairs is visible. None and the unknown value 40 still
    // show the points plate, with an empty text.
    const struct {
        KieuBaiBoogyi kind;
        bool special;
        const char* text;
    } cases[] = {
        {KieuBaiBoogyi::NgauHam, true, "Ten in hand"},
        {KieuBaiBoogyi::NamTay, true, "Five faces"},
        {KieuBaiBoogyi::None, false, ""},
        {KieuBaiBoogyi::Ngau7, false, "Boogyi seven"},
        {KieuBaiBoogyi(40), false, ""},
    };
    BoogyiPlayer& seat = SeatB(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Every round starts from the losing plate, so finding the winning one proves that
        // SetkieuBai changed it.
        seat.nendiem->SetSpriteName("nen-diem-thua");
        seat.SetkieuBai(c.kind);
        EXPECT_EQ(Shown(seat.lblKieuBai), c.special);
        EXPECT_EQ(Shown(seat.NenDacBiet), c.special);
        EXPECT_EQ(Shown(seat.lblDiem), !c.special);
        EXPECT_EQ(Shown(seat.nendiem), !c.special);
        EXPECT_EQ((c.special ? seat.lblKieuBai : seat.lblDiem)->Text(), c.text);
        if (!c.special) {
            EXPECT_EQ(seat.nendiem->SpriteName(), "nen-diem-thang");
        }
    }
    // The last case left the points plate visible, so this call has something to hide.
    seat.ActiveNenDiem(false);
    EXPECT_FALSE(Shown(seat.nendiem));
}

TEST_F(BoogyiSeatTest, TheMultiplierShowsItsSizeInTheColourOfTheResultAndStandsBySeat) {
    // The yellow is 235/255 green and 4/255 blue written out as floats.
    const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f}, black{0, 0, 0, 1};
    // Only the size is written: -3 gives "x3". The sign picks the colour, yellow above zero and
    // black for zero or less, and 1 and -1 are hidden since they change nothing. INT32_MIN is here
    // because its size, 2147483648, does not fit in an int32_t and must be taken in a wider type.
    const struct {
        int32_t multiplier;
        const char* text;  // nullptr: hidden
        engine::Color colour;
    } cases[] = {{1, nullptr, {}},  {-1, nullptr, {}}, {2, "x2", yellow},
                 {-3, "x3", black}, {0, "x0", black},  {INT32_MIN, "x2147483648", black}};
    BoogyiPlayer& seat = SeatB(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        seat.SetHeSo(c.multiplier, 1);
        EXPECT_EQ(Shown(seat.LblHeSo), c.text != nullptr);
        if (c.text) {
            // The colour is passed in with the text to make the expected string, so comparing the
            // label's text checks both at once.
            EXPECT_EQ(seat.LblHeSo->Text(), core::ToolFormat::SetTextFontBitmap(c.text, c.colour));
        }
    }
    // The same seat is asked with every client number, which shows that the place follows the
    // argument and not the seat's own ViTriClient of 1.
    for (int32_t client = 0; client < 7; ++client) {
        seat.SetHeSo(2, client);
        EXPECT_EQ(seat.LblHeSo->node().localPosition,
                  client <= 3 ? (engine::Vec3{65, 185, 0}) : (engine::Vec3{-120, 185, 0}))
            << client;
    }
}

TEST_F(BoogyiSeatTest, TheArrangingTextSaysWhetherThePlayerIsStillArranging) {
    BoogyiPlayer& seat = SeatB(6);
    seat.SetDangXepBai(true);
    EXPECT_TRUE(Shown(seat.lblTrangThaiXep));
    // The text is compared with the lookup of its key, so the test holds whichever language table
    // is loaded.
    EXPECT_EQ(seat.lblTrangThaiXep->Text(), Localization::Get("DangXep"));
    EXPECT_EQ(seat.lblTrangThaiXep->GetColor(), (engine::Color{1, 121.0f / 255.0f, 0, 1}));
    seat.SetDangXepBai(false);
    EXPECT_EQ(seat.lblTrangThaiXep->Text(), Localization::Get("XepXong"));
    EXPECT_EQ(seat.lblTrangThaiXep->GetColor(), (engine::Color{0, 1, 0, 1}));
}

// A reveal shows its card at its slot after its delay; a reset or clearing the cards stops the reveals
// still waiting, so a card of the last round never comes back over an empty seat.
TEST_F(BoogyiSeatTest, CardRevealsComeAfterTheirDelayAndStopWithTheSeat) {
    BoogyiPlayer& seat = SeatB(2);
    // Card numbers count from 0 here, so 4 is the last card. The later reveal is asked for first,
    // so the order of appearing has to come from the delays and not from the calls.
    seat.HieuUngHienBaiThu(4, 0.5f);
    seat.HieuUngHienBaiThu(1, 0.2f);
    seat.HieuUngHienBaiThu(5, 0.1f);  // no such card
    // At 0.3 s the delays of 0.1 and 0.2 are over and that of 0.5 is not; the next step takes the
    // time to 0.6.
    Step(0.3);
    EXPECT_TRUE(seat.ListCardItems[1]->node().ActiveSelf());
    // Slot 1 is the middle of the three and slot 4 the right one of the two, the same places
    // SetCards uses.
    EXPECT_EQ(seat.ListCardItems[1]->node().localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(seat.ListCardItems[4]->node().ActiveSelf());
    Step(0.3);
    EXPECT_TRUE(seat.ListCardItems[4]->node().ActiveSelf());
    EXPECT_EQ(seat.ListCardItems[4]->node().localPosition, (engine::Vec3{20, 60, 0}));

    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "ResetAll" : "DeleteCards");
        // Hides the cards left by the part above or the round before, so that the final count can
        // only come from the reveal asked for next.
        seat.ResetAll();
        seat.HieuUngHienBaiThu(0, 0.5f);
        reset ? seat.ResetAll() : seat.DeleteCards();
        // The two steps add up to 0.6 s, past the 0.5 s delay, so a reveal still alive would have
        // shown its card.
        Step(0.3);
        Step(0.3);
        EXPECT_EQ(CardsShown(seat), 0u);
    }
}

TEST_F(BoogyiSeatTest, DepthOperationsPutTheFirstNamedCardOver) {
    using Op = void (BoogyiPlayer::*)();
    // Cards are numbered from 1 in this table. After SetCards the depths of cards 1 to 5 are 2, 3,
    // 4, 0, 1, so doiBonBa exchanges cards 3 and 4, while doiBaBon states the depths they were
    // dealt with. doiNamBa is no plain exchange: card 5 goes to 4 and card 3 to 3, a depth it then
    // shares with card 2.
    const struct {
        const char* name;
        Op op;
        int first, firstDepth, second, secondDepth;
    } cases[] = {
        {"doiBaBon", &BoogyiPlayer::doiBaBon, 3, 4, 4, 0},
        {"doiBonBa", &BoogyiPlayer::doiBonBa, 4, 4, 3, 0},
        {"doiBonMot", &BoogyiPlayer::doiBonMot, 4, 2, 1, 0},
        {"doiMotBon", &BoogyiPlayer::doiMotBon, 1, 2, 4, 0},
        {"doiNamHai", &BoogyiPlayer::doiNamHai, 5, 3, 2, 1},
        {"doiHaiNam", &BoogyiPlayer::doiHaiNam, 2, 3, 5, 1},
        {"doiNamBa", &BoogyiPlayer::doiNamBa, 5, 4, 3, 3},
        {"doiBaHai", &BoogyiPlayer::doiBaHai, 3, 4, 2, 3},
    };
    BoogyiPlayer& seat = Mine();
    // Turns the 1-based card number of the table into an index; the depth is read from Background,
    // where ThietLapDepth puts it.
    auto depth = [&](int n) {
        return seat.ListCardItems[static_cast<size_t>(n - 1)]->Background->node().depth;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every operation starts from freshly set cards, so its result does not depend on the one
        // before.
        seat.SetCards(Codes("As 5c 4d"), Codes("Kh Qs"), false);
        (seat.*c.op)();
        EXPECT_EQ(depth(c.first), c.firstDepth);
        EXPECT_EQ(depth(c.second), c.secondDepth);
        for (int other = 1; other <= 5; ++other)
            if (other != c.first && other != c.second) {
                // The untouched cards keep the depths they were dealt: card 2 stays at 3 and card
                // 5 at 1.
                EXPECT_EQ(depth(other), other <= 3 ? other + 1 : other - 4);
            }
        // Whatever an operation did, this brings all five back to the dealt depths.
        seat.SetLaiViTriVaDepth();
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(depth(n), n <= 3 ? n + 1 : n - 4);
    }

    // A seat that never had a player has no card lists: the operations leave its cards alone.
    engine::Node* fresh = engine::Resources::Instantiate("Boogyi_Player", table->node());
    ASSERT_NE(fresh, nullptr);
    Step();
    auto& empty = *fresh->GetComponent<BoogyiPlayer>();
    ASSERT_EQ(empty.ListCardItems.size(), 5u);
    for (auto* card : empty.ListCardItems) {
        card->node().SetActive(true);
        // No operation gives depth 9, as they all stay between 0 and 4, so a single touched card
        // would be seen below.
        card->ThietLapDepth(9);
    }
    // The ListCardItems exist at this point but the two group lists are still unfilled, so each
    // operation must check its lists before indexing them.
    for (const auto& c : cases) (empty.*c.op)();
    empty.SetLaiViTriVaDepth();
    for (auto* card : empty.ListCardItems) EXPECT_EQ(card->Background->node().depth, 9);
}

}  // namespace
