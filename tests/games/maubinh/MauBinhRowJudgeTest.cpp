// The judgement of three rows, arrangement by arrangement: foul or not and what the panel shows for it,
// the ChiAt straight rule, the front labels and the instant-win offer, row effects across judgements,
// rows that are not judged, and the send order of a row.
#include <gtest/gtest.h>

#include <memory>

#include "games/maubinh/MauBinhRowJudge.h"
#include "table/CardText.h"

namespace maubinh {
namespace {

using table_test::Cards;
using table_test::Codes;
using T = table::PokerCardType;

RowCards Objects(const std::string& text) {
    RowCards row;
    for (const auto& c : Cards(text)) row.push_back(std::make_shared<core::Class_LaBai>(c));
    return row;
}

RowJudgeInput Rows(const char* front, const char* middle, const char* back,
                   MauBinhVariant variant = MauBinhVariant::Plain) {
    RowJudgeInput in;
    in.rows = {Objects(front), Objects(middle), Objects(back)};
    in.variant = variant;
    return in;
}

struct FoulCase {
    const char* front;
    const char* middle;
    const char* back;
    bool lung;
    int blamed;
    bool toggles[3];
    bool marks[3];
};

void ExpectFoul(const FoulCase& c, MauBinhVariant variant) {
    const RowJudgement j = MauBinhRowJudge::Judge(Rows(c.front, c.middle, c.back, variant));
    SCOPED_TRACE(std::string(c.front) + " / " + c.middle + " / " + c.back);
    EXPECT_EQ(j.lung, c.lung);
    EXPECT_EQ(j.blamedRow, c.blamed);
    EXPECT_EQ(j.vibrate, c.lung);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(j.rows[i].toggle, c.toggles[i]) << "toggle of row " << i;
        EXPECT_EQ(j.rows[i].markOk, c.marks[i]) << "mark of row " << i;
        EXPECT_EQ(j.rows[i].tinted, i == c.blamed) << "tint of row " << i;
    }
}

constexpr bool kAllOn[3] = {true, true, true};

TEST(MauBinhRowJudgePlain, RowsInOrderAndFouls) {
    const FoulCase cases[] = {
        // middle and back of equal strength
        {"2s 3d 7c", "9s Td Jc Qh Ks", "9h Tc Jd Qs Kd", false, -1, {true, true, true}, {true, true, true}},
        // the five-high straight is the lowest
        {"2c 8d Tc", "As 2d 3c 4h 5s", "2h 3d 4c 5d 6s", false, -1, {true, true, true}, {true, true, true}},
        {"2c 8d Tc", "2h 3d 4c 5d 6s", "As 2d 3c 4h 5s", true, 2, {true, false, false}, {true, false, false}},
        // front three of a kind over a middle two pair
        {"7s 7c 7d", "9s 9c 4d 4h 2d", "Ks Kh Kd 2c 2s", true, 1, {false, false, true}, {false, false, true}},
        // equal types: the front's ace outranks the middle after sorting
        {"Ks Kd Ah", "Kh Kc 9d 8s 7c", "As Ac Ad 5h 5s", true, 1, {false, false, true}, {false, false, true}},
        {"5s 5d 2c", "5h 5c Kd Qs Jc", "Ah Ad Ac 3h 3s", false, -1, {true, true, true}, {true, true, true}},
        {"Ah Kd 2c", "As Ks 7d 5c 3h", "2d 6d 8d Td Qd", false, -1, {true, true, true}, {true, true, true}},
        // a middle-against-back foul leaves the front untested, even a front stronger than the middle
        {"Qs Qd Qc", "As Ac 9d 9h 2s", "2d 2h 5c 7s 8d", true, 2, {true, false, false}, {true, false, false}},
    };
    for (const auto& c : cases) ExpectFoul(c, MauBinhVariant::Plain);
}

TEST(MauBinhRowJudgePlain, TheBlamedRowIsTintedAndTheTypesAndBordersAreShown) {
    const RowJudgement j = MauBinhRowJudge::Judge(Rows("7s 7c 7d", "9s 9c 4d 4h 2d", "Ks Kh Kd 2c 2s"));
    EXPECT_EQ(j.rows[0].type, T::THREE_OF_KIND);
    EXPECT_EQ(j.rows[1].type, T::TWO_PAIR);
    EXPECT_EQ(j.rows[2].type, T::FULL_HOUSE);
    EXPECT_EQ(j.rows[1].textKey, "TXT_POKER_TWO_PAIR");
    EXPECT_EQ(j.rows[1].borderedSlots, (std::vector<int>{0, 1, 2, 3}));  // the two pairs, not the two
    EXPECT_EQ(j.rows[2].borderedSlots, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(j.rows[1].tinted);
    EXPECT_EQ(kBlamedTint, (engine::Color{1, 0.686f, 0.686f, 1}));
    EXPECT_FALSE(j.rows[0].playEffect) << "no effect while foul";
}

TEST(MauBinhRowJudgePlain, AFrontStraightWithStraightsBehindReadsAsAStraight) {
    const RowJudgement j = MauBinhRowJudge::Judge(Rows("Qs Kd Ah", "5c 6d 7h 8s 9c", "Tc Jd Qh Kc Ad"));
    EXPECT_FALSE(j.lung);
    EXPECT_EQ(j.rows[0].type, T::HIGH_CARD) << "the label is advice: the foul test keeps the type";
    EXPECT_EQ(j.rows[0].textKey, "TXT_POKER_STRAIGHT");
    EXPECT_EQ(j.rows[0].borderedSlots, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(j.rows[0].playEffect);
    EXPECT_FALSE(j.offer.call) << "the plain panel makes no offer";
}

TEST(MauBinhRowJudgePlain, LabelsFollowTheRowsBehindWhateverTheirKindOfStraightOrFlush) {
    struct Case {
        const char *front, *middle, *back, *key;
    };
    const Case cases[] = {
        // straight flushes behind count as straights
        {"Qs Kd Ah", "4c 5c 6c 7c 8c", "9h Th Jh Qh Kh", "TXT_POKER_STRAIGHT"},
        // and as flushes: the back's straight flush no longer hides the front flush
        {"2s 5s 9s", "3h 6h 8h Th Kh", "4c 5c 6c 7c 8c", "TXT_POKER_FLUSH"},
        {"2s 5s 9s", "3h 6h 8h Th Kh", "4d 7d 9d Jd Ad", "TXT_POKER_FLUSH"},
        // a straight behind a flush: neither label
        {"2s 5s 9s", "4h 5d 6c 7s 8d", "3h 6h 8h Th Kh", "TXT_POKER_HIGH_CARD"},
        // a front that is both takes the flush, set after the straight
        {"Qs Ks As", "4c 5c 6c 7c 8c", "9h Th Jh Qh Kh", "TXT_POKER_FLUSH"},
    };
    for (const auto& c : cases) {
        const RowJudgement j = MauBinhRowJudge::Judge(Rows(c.front, c.middle, c.back));
        EXPECT_EQ(j.rows[0].textKey, c.key) << c.front << " / " << c.middle << " / " << c.back;
    }
}

TEST(MauBinhRowJudgeChiAt, TheFiveHighStraightRanksJustBelowTheAceHighOne) {
    const FoulCase cases[] = {
        {"2c 8d Tc", "As 2d 3c 4h 5s", "9s Td Jc Qh Kd", true, 2, {true, false, false}, {true, false, false}},
        {"2c 8d Tc", "9s Td Jc Qh Kd", "As 2d 3c 4h 5s", false, -1, {true, true, true}, {true, true, true}},
        {"2c 8d Tc", "As 2d 3c 4h 5s", "Ts Jd Qc Kh Ad", false, -1, {true, true, true}, {true, true, true}},
        {"2c 8d Tc", "Ts Jd Qc Kh Ad", "As 2d 3c 4h 5s", true, 2, {true, false, false}, {true, false, false}},
        {"2c 8d Tc", "As 2d 3c 4h 5s", "Ah 2c 3d 4s 5h", false, -1, {true, true, true}, {true, true, true}},
        {"2c 8d Tc", "Ad 2d 3d 4d 5d", "9h Th Jh Qh Kh", true, 2, {true, false, false}, {true, false, false}},
        {"2c 8d Tc", "As 2d 3c 4h 5s", "9h Th Jh Qh Kh", false, -1, {true, true, true}, {true, true, true}},
    };
    for (const auto& c : cases) ExpectFoul(c, MauBinhVariant::ChiAt);
    // The plain panel keeps the scale's order: the five-high middle under a king-high back is in order.
    EXPECT_FALSE(MauBinhRowJudge::Judge(Rows("2c 8d Tc", "As 2d 3c 4h 5s", "9s Td Jc Qh Kd")).lung);
}

TEST(MauBinhRowJudgeChiAt, OneOfferEachJudgementTheServersKindFirst) {
    struct Case {
        const char *front, *middle, *back;
        KieuToiTrangMauBinh kind;
        bool show;
        const char* key;
        KieuToiTrangMauBinh offered;
    };
    using K = KieuToiTrangMauBinh;
    const Case cases[] = {
        {"Qs Kd Ah", "5c 6d 7h 8s 9c", "Tc Jd Qh Kc Ad", K::None, true, "BaSanh", K::BaSanh},
        {"Qs Kd Ah", "5c 6d 7h 8s 9c", "Tc Jd Qh Kc Ad", K::BaThung, true, "BaSanh", K::BaSanh},
        {"2s 5s 9s", "3h 6h 8h Th Kh", "4c 5c 6c 7c 8c", K::None, true, "BaThung", K::BaThung},
        // a middle straight flush over a back flush is foul: nothing to offer
        {"2s 5s 9s", "4c 5c 6c 7c 8c", "3h 6h 8h Th Kh", K::None, false, "BaSanh", K::BaSanh},
        {"2s 3d 7c", "4c 5c 6c 7c 8c", "3h 6h 8h Th Kh", K::LucPheBon, true, "LucPheBon", K::LucPheBon},
        {"2s 3d 7c", "9s Td Jc Qh Ks", "9h Tc Jd Qs Kd", K::RongCuon, true, "RongCuon", K::RongCuon},
        {"2s 3d 7c", "9s Td Jc Qh Ks", "9h Tc Jd Qs Kd", K::None, false, "BaSanh", K::BaSanh},
    };
    for (const auto& c : cases) {
        RowJudgeInput in = Rows(c.front, c.middle, c.back, MauBinhVariant::ChiAt);
        in.boardSet = true;
        in.kieuToiTrang = c.kind;
        const RowJudgement j = MauBinhRowJudge::Judge(in);
        SCOPED_TRACE(std::string(c.front) + " / " + c.middle + " / " + c.back);
        EXPECT_TRUE(j.offer.call);
        EXPECT_EQ(j.offer.show, c.show);
        EXPECT_EQ(j.offer.textKey, c.key);
        EXPECT_EQ(j.offer.kind, c.offered);
    }
    const RowJudgement unset =
        MauBinhRowJudge::Judge(Rows("Qs Kd Ah", "5c 6d 7h 8s 9c", "Tc Jd Qh Kc Ad", MauBinhVariant::ChiAt));
    EXPECT_FALSE(unset.offer.call) << "no table set: the table is not told";
    const RowJudgement flushes = [] {
        RowJudgeInput in = Rows("2s 5s 9s", "3h 6h 8h Th Kh", "4c 5c 6c 7c 8c", MauBinhVariant::ChiAt);
        in.boardSet = true;
        return MauBinhRowJudge::Judge(in);
    }();
    EXPECT_EQ(flushes.rows[0].textKey, "TXT_POKER_FLUSH") << "the label agrees with the offer";
}

TEST(MauBinhRowJudgeEffects, PlayWhenAStrongRowGainsACardObjectItsEffectDidNotRemember) {
    // Fresh cards: every strong row plays (front three of a kind, middle straight, back full house).
    RowJudgeInput in = Rows("2s 2d 2c", "4c 5d 6h 7s 8c", "Ks Kh Kd 9c 9s");
    RowJudgement j = MauBinhRowJudge::Judge(in);
    ASSERT_FALSE(j.lung);
    EXPECT_TRUE(j.rows[0].playEffect && j.rows[1].playEffect && j.rows[2].playEffect);

    // Two cards exchanged inside the back row: the same objects, nothing plays.
    in.remembered = j.remember;
    std::swap(in.rows[2][0], in.rows[2][3]);
    j = MauBinhRowJudge::Judge(in);
    EXPECT_FALSE(j.rows[0].playEffect || j.rows[1].playEffect || j.rows[2].playEffect);

    // Another card object moved into the back row: its effect plays, once.
    in.remembered = j.remember;
    in.rows[2][4] = std::make_shared<core::Class_LaBai>(*in.rows[2][4]);
    j = MauBinhRowJudge::Judge(in);
    EXPECT_TRUE(j.rows[2].playEffect);
    EXPECT_FALSE(j.rows[1].playEffect);
    in.remembered = j.remember;
    j = MauBinhRowJudge::Judge(in);
    EXPECT_FALSE(j.rows[2].playEffect);
}

TEST(MauBinhRowJudgeEffects, AFoulAsksToVibrateOnceAndOnlyWhenTheSettingIsOn) {
    RowJudgeInput in = Rows("2c 8d Tc", "2h 3d 4c 5d 6s", "As 2d 3c 4h 5s");
    EXPECT_TRUE(MauBinhRowJudge::Judge(in).vibrate);
    in.vibrationOn = false;
    EXPECT_FALSE(MauBinhRowJudge::Judge(in).vibrate);
    EXPECT_TRUE(MauBinhRowJudge::Judge(in).lung);
    EXPECT_FALSE(MauBinhRowJudge::Judge(Rows("2c 8d Tc", "As 2d 3c 4h 5s", "2h 3d 4c 5d 6s")).vibrate);
}

TEST(MauBinhRowJudgeUnjudged, ARowWithACardThatIsNoCardOrTooFewCardsClaimsNothing) {
    // A middle with a card not shown would read as far weaker than the front three of a kind.
    RowJudgeInput hidden = Rows("7s 7c 7d", "9s 9c 4d 4h", "Ks Kh Kd 2c 2s");
    hidden.rows[1].push_back(std::make_shared<core::Class_LaBai>(core::EnumGameId::GPoker, -1, 4));
    RowJudgement j = MauBinhRowJudge::Judge(hidden);
    EXPECT_FALSE(j.lung);
    EXPECT_FALSE(j.rows[1].judged);
    EXPECT_EQ(j.rows[1].type, T::NONE);
    EXPECT_EQ(j.rows[1].textKey, "");
    EXPECT_TRUE(j.rows[1].borderedSlots.empty());
    EXPECT_TRUE(j.rows[0].judged);
    EXPECT_EQ(j.rows[0].textKey, "TXT_POKER_THREE_OF_KIND");

    // A back row of four cards: the middle is not held against it.
    j = MauBinhRowJudge::Judge(Rows("2c 8d Tc", "As Ac Ad Ah 9s", "2s 2d 3c 3h"));
    EXPECT_FALSE(j.lung);
    EXPECT_FALSE(j.rows[2].judged);
    EXPECT_FALSE(j.rows[2].playEffect);
    EXPECT_TRUE(j.rows[1].playEffect) << "the judged rows still play";

    // The same card twice in one row, and an empty front.
    j = MauBinhRowJudge::Judge(Rows("", "As As Ad Ah 9s", "2s 2d 3c 3h 5s"));
    EXPECT_FALSE(j.lung);
    EXPECT_FALSE(j.rows[0].judged);
    EXPECT_FALSE(j.rows[1].judged);
    EXPECT_TRUE(j.rows[2].judged);
}

TEST(MauBinhRowJudgeSendOrder, EachKindOfRowIsSentInItsOrder) {
    struct Case {
        const char* row;
        const char* sent;
    };
    const Case cases[] = {
        {"Kh Qs Ah", "Qs Kh Ah"},              // three in a row, ace high
        {"3d Ah 2c", "Ah 2c 3d"},              // three in a row, ace low
        {"5s 4d 3c 2h As", "As 2h 3c 4d 5s"},  // straight: ascending, the ace low beside the two
        {"Jd 9s Kh Tc Qd", "9s Tc Jd Qd Kh"},
        {"2d 9d Kd 4d 7d", "Kd 9d 7d 4d 2d"},  // flush: descending
        {"7c 7s Ks Kh Kd", "Kh Kd Ks 7c 7s"},  // full house: the three as found, then the pair descending
        {"Ks Kh 7c 7s 7d", "7d 7c 7s Kh Ks"},  // even below the pair
        {"Ks Kd 5c", "Kd Ks 5c"},              // other types: the combination, then the rest, descending
        {"5h 5d 5s", "5h 5d 5s"},
        {"Ah Kd 9s 4c 2h", "Ah Kd 9s 4c 2h"},
        {"2h 9c 3s 2s 9h", "9h 9c 2h 2s 3s"},  // two pair; the rest is the three alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(MauBinhRowJudge::SapXepChiGui(Cards(c.row)), Codes(c.sent)) << c.row;
    // The ids of the order the server expects for 9-9-4-4-K.
    const table::ListLaBai row = {core::Class_LaBai(core::EnumGameId::GPoker, 28, 0),
                                  core::Class_LaBai(core::EnumGameId::GPoker, 31, 1),
                                  core::Class_LaBai(core::EnumGameId::GPoker, 9, 2),
                                  core::Class_LaBai(core::EnumGameId::GPoker, 10, 3),
                                  core::Class_LaBai(core::EnumGameId::GPoker, 44, 4)};
    EXPECT_EQ(MauBinhRowJudge::SapXepChiGui(row), (std::vector<int32_t>{31, 28, 10, 9, 44}));
}

TEST(MauBinhRowJudgeTexts, KeysOfTypesAndInstantWinKinds) {
    EXPECT_EQ(MauBinhRowJudge::StringPokerCardType(T::FOUR_OF_KIND_A), "TuQuyAt");
    EXPECT_EQ(MauBinhRowJudge::StringPokerCardType(T::STRAIGHT_FLUSH_BIG), "ThungPhaSanhLon");
    EXPECT_EQ(MauBinhRowJudge::StringPokerCardType(T::STRAIGHT_2), "");
    EXPECT_EQ(MauBinhRowJudge::StringPokerCardType(T::NONE), "");
    EXPECT_EQ(MauBinhRowJudge::StringPokerCardType(static_cast<T>(14)), "");
    const char* names[] = {"BaSanh",         "BaThung",  "LucPheBon", "NamDoi1Sam", "BonSam",
                           "DongMau1",       "DongMau2", "BaiTo",     "BaiNho",     "BaTuQuy",
                           "BaSanhDongChat", "TranhAnh", "SanhRong",  "RongCuon"};
    for (int k = 2; k <= 15; ++k)
        EXPECT_EQ(MauBinhRowJudge::StringKindOfInstantWin(static_cast<KieuToiTrangMauBinh>(k)), names[k - 2])
            << k;
    for (int k : {0, 1, 16, -1, 99})
        EXPECT_EQ(MauBinhRowJudge::StringKindOfInstantWin(static_cast<KieuToiTrangMauBinh>(k)), "") << k;
}

}  // namespace
}  // namespace maubinh
