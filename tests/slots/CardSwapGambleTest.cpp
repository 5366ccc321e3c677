// The card-swap gambles of the fruit and monkey-king themes on their scenes with the real control bar,
// opened by the double-up button and answered through the real dispatch and link, on the manual clock.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "core/widgets/SkeletonAnimation.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TweenRotation.h"
#include "slots/GambleFixture.h"
#include "slots/features/CardSwapGamble.h"
#include "support/ShippedArt.h"

namespace slots_test {
namespace {

using core::EnumGameId;
using linklib::Bytes;
using linklib::Params;
using linklib::Value;
using ui::Localization;

// What a test needs to know of a theme, written out here rather than read from the code.
struct Theme {
    const char* name;
    EnumGameId id;
    // One code serves both ways: the round's request is heard under it and the test's answer is
    // sent under it. The same holds for pick.
    int32_t deal;
    int32_t pick;
    // faces, names and backs are parallel: index i names the same card in all three, and the tests
    // speak of cards by that index.
    std::array<uint8_t, 4> faces;  // four distinct faces on the wire
    // The animation a card plays face up; with "icon_" in front it is also the card's sprite name.
    std::array<const char*, 4> names;
    // The animation of a card turned down from that face. Spelled out because "tepup" has no space
    // while the other fruit ones do, so it can't be built from the name.
    std::array<const char*, 4> backs;
};
// Wire faces start at 3 here, so index 1 travels as 4 and reads "co". Code that mixes up wire
// value and index shows itself in this theme.
const Theme kFruit{"fruit",
                   EnumGameId::GSlotHoaQua,
                   188,
                   189,
                   {3, 4, 5, 6},
                   {"ro", "co", "tep", "bich"},
                   {"ro up", "co up", "tepup", "bich up"}};
// Here the wire value equals the index, and the pick code is below the deal code, the reverse of
// the fruit theme, so neither code can be derived from the other by a fixed offset.
const Theme kMonkey{"monkey king",
                    EnumGameId::GSlotTayDuKy,
                    195,
                    193,
                    {0, 1, 2, 3},
                    {"SuPhu", "TonNgoKo", "TruBatGioi", "SaTang"},
                    {"SuPhuUp", "TonNgoKoUp", "TruBatGioiUp", "SaTangUp"}};
const Theme* const kThemes[] = {&kFruit, &kMonkey};

// Drives one round at a time: OpenRound picks the theme and opens it, Deal and PickAnswer play the
// server, and the helpers below read back requests, animations and colliders. Tests loop over
// themes within one fixture, so each round must be opened through OpenRound again.
class CardSwapGambleTest : public GambleFixture {
  protected:
    // Null until OpenRound sets it, and Deal, PickAnswer, Name, Back, Icon and Face all read
    // through it. Arguments to Picked are evaluated before that, which is why callers pass
    // theme->faces[i] there and not Face(i).
    const Theme* t = nullptr;

    // The theme's round opened with `stake` out of 10,000 gold.
    slots::CardSwapGamble& OpenRound(const Theme& theme, int64_t stake) {
        t = &theme;
        Run(1.1, kFrame);  // the last toast is gone
        DoubleUp(theme.id, 10000, stake);
        return Round<slots::CardSwapGamble>();
    }
    // A granted deal: key 1 holds the two condition faces, key 2 is true. Answer also steps one
    // frame, so the waits that follow start 0.01 s after the answer.
    void Deal(uint8_t first, uint8_t second) {
        Answer(t->deal, Params{{1, Value(Bytes{first, second})}, {2, true}});
    }
    // An accepted pick: state 1 under key 1, then position, turned face, the faces for the other
    // cards, the new amount in hand (0 is a loss) and the round number, shown as "#31".
    void PickAnswer(int32_t position, uint8_t face, Bytes others, int64_t amount) {
        Answer(t->pick, Params{{1, Value(uint8_t{1})},
                               {2, Value(position)},
                               {3, Value(face)},
                               {4, Value(std::move(others))},
                               {5, Value(amount)},
                               {6, Value(int64_t{31})}});
    }
    // The theme's round opened with 1,000, dealt `first` and `second`, and the card at `position` picked.
    slots::CardSwapGamble& Picked(const Theme& theme, uint8_t first, uint8_t second, size_t position) {
        auto& g = OpenRound(theme, 1000);
        Deal(first, second);
        // Works only after the deal, since Tap skips a card whose collider is off. Just one frame
        // has passed by now, so the swap button, due 1 s after the deal, has not appeared.
        Tap(g.ListNut[position]);
        return g;
    }
    std::string LastRequest(int32_t code) {
        const auto heard = Heard(code);
        return heard.empty() ? "<none>" : heard.back().parameters.ToString();
    }
    // A missing node or component yields a readable text, so the comparison fails with a message
    // instead of a crash.
    static std::string Anim(const engine::Node* n) {
        auto* a = n ? n->GetComponent<core::SkeletonAnimation>() : nullptr;
        return a ? a->AnimationName() : "<no animation>";
    }
    // Reads the same collider flag that Tap checks, so this tells whether a tap would get through
    // on an active card. The card must have a Button.
    static bool Pressable(const engine::Node* card) {
        return card->GetComponent<ui::Button>()->ColliderEnabled();
    }
    static int PressableCards(const slots::CardSwapGamble& g) {
        int n = 0;
        for (const engine::Node* card : g.ListNut) n += Pressable(card) ? 1 : 0;
        return n;
    }
    std::string Name(size_t i) const { return t->names[i]; }
    std::string Back(size_t i) const { return t->backs[i]; }
    // The picture of a face: its icon, as the condition's badge shows it.
    std::string Icon(size_t i) const { return std::string("icon_") + t->names[i]; }
    // Turns a card index into its wire byte: Face(1) is 4 for fruit and 1 for the monkey king.
    uint8_t Face(size_t i) const { return t->faces[i]; }
};

// --- Opening and the deal ----------------------------------------------------------------------------------

TEST_F(CardSwapGambleTest, OpeningShowsTheStakeAndTheCardsWaitForTheDeal) {
    for (const Theme* theme : kThemes) {
        SCOPED_TRACE(theme->name);
        auto& g = OpenRound(*theme, 1000);
        EXPECT_TRUE(Shown(&g.node()));
        EXPECT_EQ(Text(g.lblIDVan), "#0");
        EXPECT_EQ(Text(g.lblTien), "1,000");
        // Before a deal is known the prize shown is twice the stake: 2 x 1,000.
        EXPECT_EQ(Text(g.lblTienX2), "2,000");
        // Key 1 is the amount played and key 2 is true for a fresh deal; a swap sends false.
        // Doubled braces are literal braces to fmt.
        EXPECT_EQ(LastRequest(t->deal), fmt::format("{{0:{}, 1:1000, 2:true}}", t->deal));
        EXPECT_TRUE(WhiteAndTappable(g.btnRutTien));
        EXPECT_FALSE(Shown(g.btnDong));
        // Time alone must not enable the cards, so this waits well over a second with no answer
        // sent.
        Run(1.5, kFrame);
        EXPECT_EQ(PressableCards(g), 0) << "the card buttons wait for the deal answer";
        Tap(g.ListNut[0]);
        EXPECT_EQ(LastRequest(t->pick), "<none>");

        Deal(Face(1), Face(2));
        EXPECT_EQ(PressableCards(g), 4);
        // The old condition cards turn down, and their turn plays a second later.
        auto* turn = g.TopLaBaiUp[0]->GetComponent<ui::TweenRotation>();
        ASSERT_NE(turn, nullptr);
        EXPECT_FALSE(turn->Enabled());
        // The turn is due 1 s after the deal; 1.05 s leaves a few frames of margin.
        Run(1.05, kFrame);
        EXPECT_TRUE(turn->Enabled());
        EXPECT_EQ(Anim(g.TopLaBaiMo[0]), Name(1));
        EXPECT_EQ(Anim(g.TopLaBaiMo[1]), Name(2));
        EXPECT_TRUE(Shown(g.TopLaBaiMo[0]));
        EXPECT_EQ(g.SoTienCuoc, 1000);
    }
}

TEST_F(CardSwapGambleTest, TheDealShowsItsMultiplierAndPrize) {
    struct Case {
        const Theme* theme;
        uint8_t first, second;
        const char* top;
        const char* info;  // the explanation label's text: a localization key, or the multiplier itself
        const char* prize;
        // The count also chooses the expected panel below: one icon means infox4, two mean infox2.
        std::vector<const char*> icons;  // x4's icon, or x2's two icons
    };
    // Equal faces pay fourfold, 4 x 1,000 = 4,000, and different ones twofold. Fruit faces 3 and 6
    // are indexes 0 and 3, hence icon_ro and icon_bich.
    const Case cases[] = {
        {&kFruit, 4, 4, "x4", nullptr, "4,000", {"icon_co"}},
        {&kFruit, 3, 6, "x2", nullptr, "2,000", {"icon_ro", "icon_bich"}},
        {&kMonkey, 2, 2, "x4", "hoandoicardnhanx4", "4,000", {"icon_TruBatGioi"}},
        {&kMonkey, 0, 3, "x2", "thangcuocx2", "2,000", {"icon_SuPhu", "icon_SaTang"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.theme->name, c.first, c.second));
        auto& g = OpenRound(*c.theme, 1000);
        Deal(c.first, c.second);
        EXPECT_EQ(Text(g.lblHeSo_Top), c.top);
        // A null info means the label repeats the multiplier, as the fruit theme does; otherwise
        // the label holds the localized text of the key.
        EXPECT_EQ(Text(g.lblHeSo_info), c.info ? Localization::Get(c.info) : std::string(c.top));
        EXPECT_EQ(Text(g.lblTienX2), c.prize);
        // Both themes' layouts carry the faces the deal pays on.
        ASSERT_NE(g.infox4, nullptr);
        ASSERT_NE(g.infox2, nullptr);
        const bool four = c.icons.size() == 1;
        EXPECT_EQ(Shown(g.infox4), four);
        EXPECT_EQ(Shown(g.infox2), !four);
        EXPECT_FALSE(Shown(g.info));
        if (four) {
            EXPECT_EQ(Sprite(g.sprIconChatx4), c.icons[0]);
        } else {
            EXPECT_EQ(Sprite(g.sprIconChatx21), c.icons[0]);
            EXPECT_EQ(Sprite(g.sprIconChatx22), c.icons[1]);
        }
    }
}

// The explanation's icons are how a player reads which suits a deal pays on: every suit shows its own mark,
// not a box nor a whole card.
TEST_F(CardSwapGambleTest, TheFruitDealsIconsShowEachSuitsOwnMark) {
    const render::ArtTable art = testing_support::ShippedArtTable();
    ASSERT_FALSE(art.Empty());
    std::set<std::string> marks;
    for (size_t i = 0; i < kFruit.faces.size(); ++i) {
        auto& g = OpenRound(kFruit, 1000);
        // Equal faces bring up the x4 panel, whose single icon is then the suit under test.
        Deal(kFruit.faces[i], kFruit.faces[i]);
        const std::string name = Sprite(g.sprIconChatx4);
        SCOPED_TRACE(name);
        const render::ArtRule* rule = art.Find(name);
        ASSERT_NE(rule, nullptr) << "no art";
        EXPECT_EQ(rule->draw, render::ArtRule::Draw::Mark);
        // insert reports false when an earlier suit already drew the same literal, so this catches
        // two suits that look alike even if their sprite names differ.
        EXPECT_TRUE(marks.insert(rule->literal).second) << "looks like another suit: " << rule->literal;
    }
}

// --- A pick ------------------------------------------------------------------------------------------------

TEST_F(CardSwapGambleTest, AWinOnEqualFacesLightsBothCountsFourfoldAndDealsAfresh) {
    for (const Theme* theme : kThemes) {
        SCOPED_TRACE(theme->name);
        auto& g = Picked(*theme, theme->faces[1], theme->faces[1], 1);
        // Key 1 is the zero-based position of the tapped card, key 2 the amount in hand.
        EXPECT_EQ(LastRequest(t->pick), fmt::format("{{0:{}, 1:1, 2:1000}}", t->pick));
        // While the answer is awaited, neither a second pick nor a collect can be made.
        EXPECT_EQ(PressableCards(g), 0);
        EXPECT_TRUE(GreyAndInert(g.btnRutTien));
        EXPECT_FALSE(Shown(g.Btn_DoiBai));

        // Counted before the answer, so that the later comparison shows whether a further deal has
        // been asked for.
        const size_t deals = Heard(t->deal).size();
        PickAnswer(1, Face(1), Bytes{Face(0), Face(2), Face(3)}, 4000);
        EXPECT_EQ(Text(g.lblIDVan), "#31");
        EXPECT_EQ(Anim(g.Bottom_LaBaiSkeleton[1]), Name(1));
        EXPECT_FALSE(Shown(g.Bottom_LaBai[1]));
        // The lights come 1 s after the answer. Both condition cards light because both equal the
        // picked face; below, only the picked position does.
        Run(1, kFrame);
        EXPECT_TRUE(Shown(g.TopLight[0]));
        EXPECT_TRUE(Shown(g.TopLight[1]));
        EXPECT_TRUE(Shown(g.BottomLight[1]));
        EXPECT_FALSE(Shown(g.BottomLight[0]));
        EXPECT_FALSE(Shown(g.thang));
        Run(1, kFrame);
        EXPECT_TRUE(Shown(g.thang));
        EXPECT_FALSE(Shown(g.thua));
        EXPECT_EQ(audio.audio->Clips().back(), "Win");
        EXPECT_EQ(Text(g.lblTien), "1,000");
        // About 3.76 s after the answer the amount is still counting, so it must be neither the
        // old nor the new value, while the prize already stands at its end: 4,000 x 4 = 16,000.
        Run(1.75, kFrame);
        EXPECT_NE(Text(g.lblTien), "1,000");
        EXPECT_NE(Text(g.lblTien), "4,000");
        EXPECT_EQ(Text(g.lblTienX2), "16,000");
        Run(0.8, kFrame);
        EXPECT_EQ(Text(g.lblTien), "4,000");
        Run(2.05, kFrame);
        // (Hearing takes 0.3 s of the link's time.)
        EXPECT_EQ(Heard(t->deal).size(), deals) << "the fresh deal comes 7 s after the answer";
        // The waits since the answer add up to 6.61 s; the hearing above brings that to 6.91 s and
        // this run to 7.11 s, just past the fresh deal's 7 s.
        Run(0.2, kFrame);
        EXPECT_EQ(LastRequest(t->deal), fmt::format("{{0:{}, 1:4000, 2:true}}", t->deal));
        EXPECT_TRUE(WhiteAndTappable(g.btnRutTien));
        EXPECT_FALSE(Shown(g.btnDong));

        Deal(Face(0), Face(3));
        // The winnings are the new stake: different faces now pay 2 x 4,000.
        EXPECT_EQ(Text(g.lblTienX2), "8,000");
        Tap(g.ListNut[3]);
        EXPECT_EQ(LastRequest(t->pick), fmt::format("{{0:{}, 1:3, 2:4000}}", t->pick));
    }
}

TEST_F(CardSwapGambleTest, AWinOnDifferentFacesLightsTheConditionCardItMatched) {
    for (const Theme* theme : kThemes) {
        for (const size_t matched : {size_t{0}, size_t{1}}) {
            SCOPED_TRACE(fmt::format("{}, condition card {}", theme->name, matched));
            auto& g = Picked(*theme, theme->faces[2], theme->faces[3], 0);
            // Face(2 + matched) equals the first condition card when matched is 0 and the second
            // when it is 1, so exactly one top light is expected.
            PickAnswer(0, Face(2 + matched), Bytes{Face(0), Face(1), Face(3)}, 2000);
            Run(1.05, kFrame);
            EXPECT_EQ(Shown(g.TopLight[0]), matched == 0);
            EXPECT_EQ(Shown(g.TopLight[1]), matched == 1);
            Run(2.5, kFrame);
            // Different faces double the new amount: 2 x 2,000.
            EXPECT_EQ(Text(g.lblTienX2), "4,000");
        }
    }
}

TEST_F(CardSwapGambleTest, ALostPickLeavesOnlyCloseWithTheConditionCardsFaceDown) {
    for (const Theme* theme : kThemes) {
        SCOPED_TRACE(theme->name);
        auto& g = Picked(*theme, theme->faces[1], theme->faces[2], 2);
        // Amount 0 makes this a loss. The picked face 0 matches neither condition face, 1 or 2.
        PickAnswer(2, Face(0), Bytes{Face(1), Face(2), Face(3)}, 0);
        Run(0.95, kFrame);
        EXPECT_FALSE(Shown(g.thua));
        // Crosses the 1 s mark at which the loss shows; a win shows its banner only at 2 s.
        Run(0.1, kFrame);
        EXPECT_TRUE(Shown(g.thua));
        EXPECT_FALSE(Shown(g.thang));
        EXPECT_EQ(audio.audio->Clips().back(), "Lost");
        EXPECT_FALSE(Shown(g.TopLight[0]));
        Run(1, kFrame);
        EXPECT_EQ(Text(g.lblTienX2), "0");
        Run(1.8, kFrame);
        EXPECT_EQ(Text(g.lblTien), "0");
        EXPECT_TRUE(Shown(g.Bottom_LaBai[0])) << "the other cards turn at 4 s";
        Run(0.2, kFrame);
        EXPECT_FALSE(Shown(g.Bottom_LaBai[0]));
        // Card 0 takes the first of the other faces, as it is the first position that was not
        // picked.
        EXPECT_EQ(Anim(g.Bottom_LaBaiSkeleton[0]), Name(1));
        Run(1.8, kFrame);
        EXPECT_FALSE(Shown(g.btnDong)) << "close comes at 6 s";
        Run(0.2, kFrame);
        EXPECT_TRUE(Shown(g.btnDong));
        EXPECT_FALSE(Shown(g.btnRutTien));
        EXPECT_FALSE(Shown(g.Btn_DoiBai));
        EXPECT_EQ(PressableCards(g), 0);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(Shown(g.TopLaBaiUp[i]));
            // The condition cards were dealt faces 1 and 2, and each turns down from its own.
            EXPECT_EQ(Anim(g.TopLaBaiUp[i]), Back(1 + i));
            if (theme == &kFruit) {
                EXPECT_FALSE(Shown(g.TopLaBaiMo[i]));
            }
        }
        Run(2, kFrame);
        EXPECT_FALSE(Shown(g.Btn_DoiBai)) << "no swap after a loss";
        // Closing a lost round gives nothing back.
        Tap(g.btnDong);
        Run(4.6, kFrame);
        EXPECT_FALSE(Shown(&g.node()));
        // The 1,000 staked left the gold at the opening, so 10,000 stays at 9,000.
        EXPECT_EQ(core::InfoMain::SoTien, 9000);
        EXPECT_EQ(Gold(), "9,000");
    }
}

TEST_F(CardSwapGambleTest, TheOtherCardsTakeTheRemainingFacesInPositionOrderAndTurnDownAtTheNextDeal) {
    for (const Theme* theme : kThemes) {
        SCOPED_TRACE(theme->name);
        auto& g = Picked(*theme, theme->faces[3], theme->faces[3], 2);
        // Position 2 is the pick and is skipped when the others are handed out: faces 2, 0, 1 go
        // to positions 0, 1 and 3.
        PickAnswer(2, Face(3), Bytes{Face(2), Face(0), Face(1)}, 4000);
        Run(5.05, kFrame);
        EXPECT_EQ(Anim(g.Bottom_LaBaiSkeleton[0]), Name(2));
        EXPECT_EQ(Anim(g.Bottom_LaBaiSkeleton[1]), Name(0));
        EXPECT_EQ(Anim(g.Bottom_LaBaiSkeleton[2]), Name(3));
        EXPECT_EQ(Anim(g.Bottom_LaBaiSkeleton[3]), Name(1));
        for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Shown(g.Bottom_LaBaiSkeleton[i])) << i;
        // Each card turned up pictures its own face, as do the condition cards.
        const size_t shownFace[] = {2, 0, 3, 1};
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Sprite(g.Bottom_LaBaiSkeleton[i]), Icon(shownFace[i])) << i;
        EXPECT_EQ(Sprite(g.TopLaBaiMo[0]), Icon(3));
        // At the end of the round each card turns down from the face it showed.
        Run(2, kFrame);
        EXPECT_EQ(Anim(g.Bottom_LaBaiUp[0]), Back(2));
        EXPECT_EQ(Anim(g.Bottom_LaBaiUp[1]), Back(0));
        EXPECT_EQ(Anim(g.Bottom_LaBaiUp[3]), Back(1));
        EXPECT_FALSE(Shown(g.Bottom_LaBai[0]));
        // About a second after turning down, the turning card gives way to the plain face-down
        // one.
        Run(1.05, kFrame);
        EXPECT_TRUE(Shown(g.Bottom_LaBai[0]));
        EXPECT_FALSE(Shown(g.Bottom_LaBaiUp[0]));
    }
}

// A pick answer that names no card, or fewer faces than three other cards: what it names is turned, and
// its amount still decides the round.
TEST_F(CardSwapGambleTest, APickAnswerShortOfCardsTurnsWhatItCanAndStillSettlesTheRound) {
    struct Case {
        int32_t position;
        Bytes others;
        int64_t amount;
        std::array<bool, 4> turned;
    };
    for (const Theme* theme : kThemes) {
        // Position 7 names no card, so three faces fill cards 0 to 2 and card 3 stays down.
        // Position -1 with one face turns card 0 only. Position 1 turns itself and its one face
        // goes to card 0. Position 9 with no faces turns nothing.
        const Case cases[] = {
            {7, {theme->faces[0], theme->faces[1], theme->faces[2]}, 4000, {true, true, true, false}},
            {-1, {theme->faces[0]}, 0, {true, false, false, false}},
            {1, {theme->faces[2]}, 4000, {true, true, false, false}},
            {9, {}, 4000, {false, false, false, false}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, position {}, {} faces", theme->name, c.position, c.others.size()));
            auto& g = Picked(*theme, theme->faces[1], theme->faces[1], 1);
            // The tap was on card 1, but the position in the answer decides which card turns.
            PickAnswer(c.position, Face(1), c.others, c.amount);
            // The other cards turn at 5 s after a win, 4 s after a loss.
            const double turned = c.amount > 0 ? 5.05 : 4.05;
            Run(turned, kFrame);
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(Shown(g.Bottom_LaBaiSkeleton[i]), c.turned[i]) << i;
                EXPECT_EQ(Shown(g.Bottom_LaBai[i]), !c.turned[i]) << i;
            }
            // Brings each case to about 7 s after its answer, past both the fresh deal of a win at
            // 7 s and the close button of a loss at 6 s.
            Run(7.05 - turned, kFrame);
            EXPECT_EQ(Text(g.lblTien), c.amount > 0 ? "4,000" : "0");
            EXPECT_EQ(g.InHand(), c.amount);
            if (c.amount > 0) {
                EXPECT_EQ(LastRequest(t->deal), fmt::format("{{0:{}, 1:4000, 2:true}}", t->deal));
                EXPECT_TRUE(Shown(g.btnRutTien));
            } else {
                EXPECT_TRUE(Shown(g.btnDong));
                EXPECT_FALSE(Shown(g.btnRutTien));
            }
        }
    }
}

// --- The swap ----------------------------------------------------------------------------------------------

TEST_F(CardSwapGambleTest, ASwapIsAskedWithTheStakeAndARefusalOnlyHidesTheButton) {
    for (const Theme* theme : kThemes) {
        SCOPED_TRACE(theme->name);
        auto& g = OpenRound(*theme, 1000);
        Deal(Face(0), Face(1));
        Run(0.95, kFrame);
        EXPECT_FALSE(Shown(g.Btn_DoiBai));
        Run(0.1, kFrame);
        EXPECT_TRUE(Shown(g.Btn_DoiBai)) << "the swap button comes 1 s after the deal";
        Tap(g.Btn_DoiBai);
        // A swap uses the deal's code with the stake unchanged; only key 2, now false, tells it
        // apart.
        EXPECT_EQ(LastRequest(t->deal), fmt::format("{{0:{}, 1:1000, 2:false}}", t->deal));
        // A refusal carries no faces, so the cards on the table must be kept as they are.
        Answer(t->deal, Params{{2, false}});
        EXPECT_EQ(Toast(), Localization::Get("notenoughtturn"));
        EXPECT_FALSE(Shown(g.Btn_DoiBai));
        EXPECT_EQ(PressableCards(g), 4);
        EXPECT_EQ(Anim(g.TopLaBaiMo[1]), Name(1)) << "the condition cards stay";

        // A swap granted deals anew; a pick within the second after it never shows the swap button.
        Deal(Face(2), Face(3));
        EXPECT_EQ(Anim(g.TopLaBaiMo[0]), Name(2));
        Run(0.5, kFrame);
        Tap(g.ListNut[0]);
        // Runs past the 1 s at which the deal would have brought up the swap button, to show that
        // the pick cancelled it.
        Run(2, kFrame);
        EXPECT_FALSE(Shown(g.Btn_DoiBai));
        EXPECT_EQ(PressableCards(g), 0);
    }
}

TEST_F(CardSwapGambleTest, ADealThatArrivesWhileAPickWaitsLeavesEverythingOff) {
    for (const Theme* theme : kThemes) {
        SCOPED_TRACE(theme->name);
        auto& g = Picked(*theme, theme->faces[0], theme->faces[1], 0);
        // The deal still updates the multiplier, but must not re-enable the cards or bring the
        // swap button while the pick is unanswered.
        Deal(Face(2), Face(2));
        EXPECT_EQ(Text(g.lblHeSo_Top), "x4");
        Run(1.5, kFrame);
        EXPECT_EQ(PressableCards(g), 0);
        EXPECT_FALSE(Shown(g.Btn_DoiBai));
        // The pick's answer is shown; a second one, with no pick waiting, changes nothing.
        PickAnswer(0, Face(2), Bytes{Face(0), Face(1), Face(3)}, 4000);
        // The differing amount makes a wrongly accepted second answer visible: the hand would hold
        // 64,000 instead of 4,000.
        PickAnswer(0, Face(2), Bytes{Face(0), Face(1), Face(3)}, 64000);
        Run(7.1, kFrame);
        EXPECT_EQ(g.InHand(), 4000);
        EXPECT_EQ(LastRequest(t->deal), fmt::format("{{0:{}, 1:4000, 2:true}}", t->deal));
    }
}

// --- Refusals and the collect ------------------------------------------------------------------------------

TEST_F(CardSwapGambleTest, ARefusedPickOffersCloseWhichGivesTheStakeInHandBack) {
    struct Case {
        uint8_t state;
        const char* refusal;
    };
    // State 2 has a message of its own; 0 and 9 share the general one.
    const Case cases[] = {{2, "khongducoin"}, {0, "cannotplaygame"}, {9, "cannotplaygame"}};
    for (const Theme* theme : kThemes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, state {}", theme->name, c.state));
            auto& g = OpenRound(*theme, 2000);
            Deal(Face(0), Face(1));
            Tap(g.ListNut[3]);
            // Only the state and the round number are sent: a refusal has no position, faces or
            // amount, yet its number still reaches the label.
            Answer(t->pick, Params{{1, Value(c.state)}, {6, Value(int64_t{5})}});
            EXPECT_EQ(Toast(), Localization::Get(c.refusal));
            EXPECT_EQ(Text(g.lblIDVan), "#5");
            EXPECT_FALSE(Shown(g.btnRutTien));
            EXPECT_TRUE(WhiteAndTappable(g.btnDong));
            Run(2, kFrame);
            EXPECT_EQ(PressableCards(g), 0);
            EXPECT_FALSE(Shown(g.Btn_DoiBai));
            Tap(g.btnDong);
            // The 2,000 staked returns to the 8,000 left. This helper runs 3.7 s in all, so the
            // 0.9 s after it reaches 4.6 s from the tap.
            ExpectGoldBackAfterThreeSeconds(8000, 10000);
            Run(0.9, kFrame);
            EXPECT_FALSE(Shown(&g.node()));
            EXPECT_EQ(slots::SlotMachine::Instant->gambleStake, 0);
        }
    }
}

TEST_F(CardSwapGambleTest, CollectRightAfterOpeningGivesTheWholeStakeBack) {
    for (const Theme* theme : kThemes) {
        SCOPED_TRACE(theme->name);
        auto& g = OpenRound(*theme, 2000);
        // No deal has been answered yet, so nothing was played and the full 2,000 is due.
        Tap(g.btnRutTien);
        EXPECT_FALSE(Shown(g.Content));
        EXPECT_TRUE(Shown(g.goNhanTien));
        ExpectGoldBackAfterThreeSeconds(8000, 10000);
        // At 4.4 s after the tap the panel is still up and at 4.6 s it is gone, which brackets the
        // moment it closes.
        Run(0.7, kFrame);
        EXPECT_TRUE(Shown(&g.node()));
        Run(0.2, kFrame);
        EXPECT_FALSE(Shown(&g.node()));
        // The machine's own copy of the player's money must agree with the gold in InfoMain.
        EXPECT_EQ(slots::SlotMachine::Instant->TienNguoiChoi, 10000);
    }
}

}  // namespace
}  // namespace slots_test
