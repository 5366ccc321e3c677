// The box bonus rounds of the god-of-wealth, monkey-king and fruit themes on their scenes, with the real
// control bar, through the real dispatch and link, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/format/ToolFormat.h"
#include "core/widgets/NumberFonts.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "slots/SlotSpinFixture.h"
#include "slots/features/ItemBonusFruits.h"
#include "slots/features/ItemHomBonusThanTai.h"
#include "slots/features/Panel_BonusFruits.h"
#include "slots/features/Panel_BonusMonkeyKing.h"
#include "slots/features/Panel_BonusThanTai.h"

namespace slots_test {
namespace {

using core::EnumGameId;
using core::KieuWin;
using core::ToolFormat;
using linklib::Params;
using linklib::Value;

// Feeds the bonus panels hand-built server answers and checks what they show at set moments. A
// test usually opens a theme, sets up the board, starts it with ClickBatDau and then passes
// answers to Reply, while the reconnect tests let the answer build the board. The Box, End and
// Pick builders fill the numbered keys of those answers, whose layout differs from code to code.
// Time moves only when a test steps it, so delays are checked from both sides by RunAcross or by
// pairs of Run calls.
constexpr double kFrame = 0.01;
// Contents of a god-of-wealth box: -1 is a skull, 0 a potion, and a positive number is gold. The
// monkey king reads a negative content as extra turns instead, so there -1 means one more turn.
constexpr int64_t kSkull = -1;
constexpr int64_t kPotion = 0;

class BonusPanelsTest : public SlotSpinFixture {
  protected:
    template <class P>
    P& PanelOf(EnumGameId theme) {
        // Opening the theme here lets a test that loops over cases start each one by calling this
        // again.
        Open(theme);
        auto* panel = dynamic_cast<P*>(M().BonusPanel());
        EXPECT_NE(panel, nullptr) << "the scene has no bonus panel of its own";
        return *panel;
    }
    // Sends the answer with status 0 and runs one frame, so checks placed right after a Reply see
    // the panel 0.01 s into its reaction.
    void Reply(int32_t code, Params p) {
        net::ReciveFromServer::parse(dispatch_test::Response(code, 0, std::move(p)));
        Step(kFrame);
    }
    // Both overloads look at the whole chain of parents, so a node that is switched on inside a
    // hidden step counts as not shown. Null counts as not shown too.
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
    static bool Shown(const ui::Label* label) { return label && label->node().ActiveInHierarchy(); }
    // Counts every recorded voice of the clip, not just those from the latest answer. A test that
    // loops over cases takes a count beforehand and compares against it.
    size_t Sounded(const std::string& clip) const {
        return static_cast<size_t>(std::count_if(audio.audio->voices.begin(), audio.audio->voices.end(),
                                                 [&](const auto& v) { return v.clip == clip; }));
    }
    std::string Bitmap(int64_t amount) {
        return ToolFormat::SetTextFontBitmap(ToolFormat::Format_MoneyKMB(amount), core::kNumberYellow);
    }
    // Runs to just before `seconds` after the answer and checks `stillNot`, then just past it.
    void RunAcross(double& elapsed, double seconds, const std::function<bool()>& reached, const char* what) {
        Run(seconds - elapsed - 0.05, kFrame);
        EXPECT_FALSE(reached()) << what << " before " << seconds << " s";
        Run(0.1, kFrame);
        EXPECT_TRUE(reached()) << what << " at " << seconds << " s";
        elapsed = seconds + 0.05;
    }

    // --- god of wealth
    static Params Box183(int32_t id, int64_t content, int64_t total = -1) {
        Params p;
        p.Set(0, Value(int32_t{183}));
        p.Set(1, Value(id));
        p.Set(2, Value(true));
        p.Set(3, Value(content));
        p.Set(7, Value(total));
        return p;
    }
    // Keys 4 and 5 are parallel lists of the boxes left closed and their contents. The summary
    // prints key 6 as the 2,000 in "(2,000 x3)" and key 7 as the total of 6000, while the collect
    // pays key 9. The 7000 there differs on purpose from 6000 so that a mix-up of the two shows.
    static Params End183(int32_t id, std::vector<int32_t> closed, std::vector<int64_t> contents) {
        Params p = Box183(id, 100, 6000);
        p.Set(4, Value(closed));
        p.Set(5, Value(contents));
        p.Set(6, Value(int64_t{2000}));
        p.Set(8, Value(uint8_t{1}));
        p.Set(9, Value(int64_t{7000}));
        return p;
    }
    static bool Ticked(const slots::Panel_BonusThanTai& panel, size_t mark) {
        return panel.togdaulau[mark] && panel.togdaulau[mark]->Value();
    }
    // Reads the mark's own flag rather than the parents', so the result does not depend on which
    // step of the panel is on screen.
    static bool MarkShown(const slots::Panel_BonusThanTai& panel, size_t mark) {
        return panel.togdaulau[mark] && panel.togdaulau[mark]->node().ActiveSelf();
    }

    // --- monkey king
    static Params Box192(int32_t index, int64_t content) {
        Params p;
        p.Set(0, Value(int32_t{192}));
        p.Set(1, Value(true));
        p.Set(2, Value(index));
        p.Set(3, Value(content));
        p.Set(5, Value(false));
        return p;
    }
    // The closed boxes are in keys 6 and 7, the amount before the multiplier in 4, the total in 8
    // and the collect's amount in 10, where 183 and 186 use key 9.
    static Params End192(int32_t index, std::vector<int32_t> closed, std::vector<int64_t> contents) {
        Params p = Box192(index, 100);
        p.Set(4, Value(int64_t{2000}));
        p.Set(5, Value(true));
        p.Set(6, Value(closed));
        p.Set(7, Value(contents));
        p.Set(8, Value(int64_t{6000}));
        p.Set(9, Value(uint8_t{1}));
        p.Set(10, Value(int64_t{7000}));
        return p;
    }
    // Walks from the box to its first child and that node's first child, giving null if either is
    // absent. It works on hidden nodes too, so a text match alone does not prove that the content
    // is visible.
    static ui::Label* ContentLabel(engine::Node* box) {
        engine::Node* content = box ? box->Child(0) : nullptr;
        engine::Node* label = content ? content->Child(0) : nullptr;
        return label ? label->GetComponent<ui::Label>() : nullptr;
    }

    // --- fruit
    static Params Pick186(int32_t id, int64_t amount, bool ended, std::vector<int32_t> revealed = {}) {
        Params p;
        p.Set(0, Value(int32_t{186}));
        p.Set(1, Value(id));
        p.Set(2, Value(true));
        p.Set(3, Value(amount));
        if (!revealed.empty()) {
            p.Set(4, Value(revealed));
            p.Set(5, Value(std::vector<int64_t>(revealed.size(), 300)));
            p.Set(11, Value(linklib::Bytes(revealed.size(), uint8_t{1})));
        } else {
            p.Set(4, Value());
            p.Set(5, Value());
            p.Set(11, Value());
        }
        p.Set(6, Value(int64_t{2000}));
        p.Set(7, Value(int64_t{6000}));
        p.Set(8, Value(uint8_t{1}));
        p.Set(9, Value(int64_t{7000}));
        p.Set(10, Value(static_cast<uint8_t>(amount == -1 ? 0 : 1)));
        p.Set(12, Value(ended));
        return p;
    }
    // Collects the ids in board order, so comparing the result with an Ids range checks which row
    // is open and that no other box can be picked.
    static std::vector<int32_t> Pickable(const slots::Panel_BonusFruits& panel) {
        std::vector<int32_t> out;
        for (const slots::ItemBonusFruits* box : panel.listHom)
            if (box->CanPick()) out.push_back(box->idhom);
        return out;
    }
    // Both ends are included: Ids(0, 6) holds seven ids.
    static std::vector<int32_t> Ids(int32_t from, int32_t to) {
        std::vector<int32_t> out;
        for (int32_t id = from; id <= to; ++id) out.push_back(id);
        return out;
    }
};

// --- Opening from a spin ---------------------------------------------------------------------------------

TEST_F(BonusPanelsTest, ASpinThatWinsBonusBoxesOpensTheThemesOwnRound) {
    struct Case {
        EnumGameId theme;
        const char* field;
        int32_t boxes;
    };
    const Case cases[] = {{EnumGameId::GSlotThanTai, "panelBonusThanTai", 12},
                          {EnumGameId::GSlotHoaQua, "panelBonusHoaQua", 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The round data is static and would otherwise carry over from the previous theme's case.
        Data::Reset();
        Data::Line = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}};
        OpenAndSpin(c.theme, 5000, 500, false);
        // The scene's own panel, in place of the recording one the spin fixture hands the machine.
        engine::Node* node = M().node().FindDeep(c.field);
        ASSERT_NE(node, nullptr);
        auto* panel = node->GetComponent<slots::BonusBoxPanel>();
        (c.theme == EnumGameId::GSlotThanTai ? M().panelBonusThanTai : M().panelBonusHoaQua) = panel;
        Params p = Played();
        // Key 24 carries the number of boxes and key 25 the multiplier. The test never sets up the
        // panel itself, so the box count and the "x4" below can only come from this answer by way
        // of the spin's own sequence.
        p.Set(24, Value(c.boxes));
        p.Set(25, Value(int32_t{4}));
        Answer(std::move(p));
        RunToLanding();
        Run(0.2 + 1 + 3 + 0.2, kSpinFrame);
        ASSERT_TRUE(node->ActiveSelf());
        EXPECT_TRUE(Shown(panel->buoc1));
        EXPECT_EQ(Text(slots::BonusPart<ui::Label>(*node, "lblHeSo2")), "x4");
        const size_t made = c.theme == EnumGameId::GSlotThanTai
                                ? static_cast<slots::Panel_BonusThanTai*>(panel)->listHom.size()
                                : static_cast<slots::Panel_BonusFruits*>(panel)->listHom.size();
        EXPECT_EQ(made, static_cast<size_t>(c.boxes));
    }
}

TEST_F(BonusPanelsTest, AReconnectBeyondTheBoardIsDroppedAndOneThatFillsItIsBuilt) {
    struct Case {
        EnumGameId theme;
        int32_t code;
        int32_t boxes;
        bool built;
    };
    // The god-of-wealth grid shows 18 boxes, the fruit board is 22.
    const Case cases[] = {
        {EnumGameId::GSlotThanTai, 185, 19, false},     {EnumGameId::GSlotThanTai, 185, 400'000, false},
        {EnumGameId::GSlotThanTai, 185, 18, true},      {EnumGameId::GSlotHoaQua, 187, 23, false},
        {EnumGameId::GSlotHoaQua, 187, 400'000, false}, {EnumGameId::GSlotHoaQua, 187, 22, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " with " << c.boxes);
        Open(c.theme);
        auto* panel = dynamic_cast<slots::BonusBoxPanel*>(M().BonusPanel());
        ASSERT_NE(panel, nullptr);
        Params p;
        p.Set(0, Value(c.code));
        p.Set(1, Value(c.boxes));
        // With no opened boxes listed, the board size alone decides whether the answer is taken. A
        // refused one must leave the panel hidden and create no box at all, which matters most for
        // the count of 400,000.
        p.Set(2, Value(std::vector<int32_t>{}));
        p.Set(3, Value(std::vector<int64_t>{}));
        p.Set(4, Value(int64_t{0}));
        p.Set(5, Value(int32_t{2}));
        Reply(c.code, std::move(p));
        const size_t made = c.theme == EnumGameId::GSlotThanTai
                                ? static_cast<slots::Panel_BonusThanTai*>(panel)->listHom.size()
                                : static_cast<slots::Panel_BonusFruits*>(panel)->listHom.size();
        EXPECT_EQ(panel->node().ActiveSelf(), c.built);
        EXPECT_EQ(made, c.built ? static_cast<size_t>(c.boxes) : 0u);
    }
}

// --- God of wealth -----------------------------------------------------------------------------------------

TEST_F(BonusPanelsTest, GodOfWealthBoxesTickTheSkullMarksShowThePotionAndCountTheGold) {
    auto& panel = PanelOf<slots::Panel_BonusThanTai>(EnumGameId::GSlotThanTai);
    // The rules are opened first so that the check below can see the bonus close them.
    bar->panelPayTable->SetActive(true);
    panel.ThietLapGame(12, 3);
    Step(kFrame);
    EXPECT_FALSE(bar->panelPayTable->ActiveSelf()) << "the bonus closes the rules";
    EXPECT_TRUE(Shown(panel.buoc1));
    EXPECT_FALSE(Shown(panel.buoc2));
    EXPECT_EQ(Text(panel.lblHeSo), "3");
    EXPECT_EQ(Text(panel.lblHeSo2), "x3");
    EXPECT_EQ(Text(panel.lblTienThang), "0");
    ASSERT_EQ(panel.listHom.size(), 12u);
    for (int32_t id = 0; id < 12; ++id) EXPECT_EQ(panel.listHom[static_cast<size_t>(id)]->idhom, id);
    // A board starts with two skull marks. The third exists but stays hidden until a potion brings
    // it in.
    EXPECT_TRUE(MarkShown(panel, 0) && MarkShown(panel, 1));
    EXPECT_FALSE(MarkShown(panel, 2));
    panel.ClickBatDau();

    // A click only asks the server. The answers that follow name other boxes, and the panel opens
    // what the answer names, not what was clicked.
    panel.listHom[4]->node().GetComponent<ui::Button>()->Click();
    ASSERT_FALSE(Heard(183).empty());
    EXPECT_EQ(Heard(183).back().parameters.ToString(), "{0:183, 1:4}");

    // Skull, skull, potion: marks 0 and 1 ticked as their skulls land, mark 2 shown by the potion.
    Reply(183, Box183(0, kSkull));
    Reply(183, Box183(1, kSkull));
    Reply(183, Box183(2, kPotion));
    // The three answers came one frame apart, so checks at about 2.9 s and 3.1 s enclose the
    // landing of all three at 3 s.
    Run(2.9, kFrame);
    EXPECT_FALSE(Ticked(panel, 0));
    EXPECT_FALSE(MarkShown(panel, 2));
    Run(0.2, kFrame);
    EXPECT_TRUE(Ticked(panel, 0) && Ticked(panel, 1));
    EXPECT_TRUE(MarkShown(panel, 2));
    EXPECT_FALSE(Ticked(panel, 2));

    // The next skull ticks mark 2; one beyond the three marks flies nowhere and ticks nothing.
    Reply(183, Box183(3, kSkull));
    Run(3.1, kFrame);
    EXPECT_TRUE(Ticked(panel, 2));
    // Flying pieces are added under this node, so an unchanged child count right after the answer
    // means that none was launched.
    const size_t flyers = panel.panel->ChildCount();
    Reply(183, Box183(5, kSkull));
    EXPECT_EQ(panel.panel->ChildCount(), flyers);
    Run(3.1, kFrame);
    // Four skulls have been answered by now, yet the index stops at 3, the number of marks.
    EXPECT_EQ(panel.indexdaulau, 3);

    // Gold flies 2 s after the answer for 1 s, then the counter counts for 1 s.
    double t = 0;
    Reply(183, Box183(6, 5000));
    RunAcross(
        t, 3, [&] { return panel.tweenMoney > 0; }, "counting");
    RunAcross(
        t, 4, [&] { return Text(panel.lblTienThang) == "5,000"; }, "the counted gold");

    // A refused box only says so.
    Params refused;
    // The refusal names neither box nor content, so the panel must look at key 2 before it uses
    // the others. The total stays at 5,000.
    refused.Set(0, Value(int32_t{183}));
    refused.Set(2, Value(false));
    Reply(183, std::move(refused));
    EXPECT_EQ(ToastText(), L("notenoughtturn"));
    EXPECT_TRUE(ToastShown());
    Run(1.1, kFrame);
    EXPECT_FALSE(ToastShown());
    EXPECT_EQ(Text(panel.lblTienThang), "5,000");
}

TEST_F(BonusPanelsTest, GodOfWealthEndRevealsTheClosedBoxesSilentlyThenShowsTheSummary) {
    struct Case {
        std::vector<int32_t> closed;
        std::vector<int64_t> contents;
        // Seconds from the end answer: 2 for the opened box, 4 more before closed boxes are
        // revealed if there are any, then 8. That makes 14 with a list and 10 without.
        double summaryAt;
        bool skullOnEight;  // box 8 is revealed with its skull
    };
    // The closed list is walked by its ids: one naming no box is skipped, a shorter content list ends it.
    const Case cases[] = {{{7, 8}, {300, kSkull}, 2 + 4 + 8, true},
                          {{}, {}, 2 + 8, false},
                          {{7, 40, 8}, {300, 1, kSkull}, 14, true},
                          {{7, 8}, {300}, 14, false}};
    for (const Case& c : cases) {
        // In the case of {7, 40, 8}, box 40 is passed over together with its content 1, so box 8
        // still gets its skull. With contents {300} the walk ends after box 7 and box 8 shows
        // nothing.
        SCOPED_TRACE(c.closed.size());
        auto& panel = PanelOf<slots::Panel_BonusThanTai>(EnumGameId::GSlotThanTai);
        panel.ThietLapGame(12, 3);
        panel.ClickBatDau();
        Step(kFrame);
        // Counted before the answer because it opens box 0 with a sound of its own. Just one more
        // chest may be heard afterwards, and no skull.
        const size_t chests = Sounded("openChestSound"), skulls = Sounded("skullSound");
        Reply(183, End183(0, c.closed, c.contents));
        double t = 0;
        if (!c.closed.empty()) {
            RunAcross(
                t, 6, [&] { return Shown(panel.BoxOf(7)->RuongMoAni); }, "the reveal");
            Run(2.1, kFrame);
            // Shown again closed, with its content on it.
            EXPECT_TRUE(panel.BoxOf(7)->node().GetComponent<ui::Sprite>()->Enabled());
            EXPECT_FALSE(Shown(panel.BoxOf(7)->RuongMoAni));
            EXPECT_EQ(Text(panel.BoxOf(7)->TienAni->Child(0)->GetComponent<ui::Label>()), "300");
            EXPECT_EQ(Shown(panel.BoxOf(8)->DauLauAni), c.skullOnEight);
            EXPECT_EQ(Shown(panel.BoxOf(8)->TienAni) || Shown(panel.BoxOf(8)->ThuocAni), false);
            // Accounts for the 2.1 s run directly above. Left out, RunAcross would start from 6.05
            // instead of 8.15 and go past the summary before its first check.
            t += 2.1;
            EXPECT_EQ(Sounded("openChestSound"), chests + 1) << "only the opened box sounds";
            EXPECT_EQ(Sounded("skullSound"), skulls);
        }
        RunAcross(
            t, c.summaryAt, [&] { return Shown(panel.buoc3); }, "the summary");
        EXPECT_FALSE(Shown(panel.buoc2));
        EXPECT_EQ(Text(panel.lblTBKQ), "(2,000 x3)");
        EXPECT_EQ(Text(panel.lblTienThangCuoi), Bitmap(6000));
    }
}

TEST_F(BonusPanelsTest, GodOfWealthReconnectReplaysTheOpenedBoxesWithSoundAndNoCount) {
    auto& panel = PanelOf<slots::Panel_BonusThanTai>(EnumGameId::GSlotThanTai);
    // Switched on first so that its disappearance can be put down to the reconnect.
    bar->btnX2->node().SetActive(true);
    Params p;
    p.Set(0, Value(int32_t{185}));
    p.Set(1, Value(int32_t{12}));
    // Box 40 is not on the board: skipped.
    p.Set(2, Value(std::vector<int32_t>{3, 40, 5, 9}));
    // Contents pair with boxes by position: 3 holds 2500, 5 the skull and 9 the potion. The 100
    // belongs to the skipped box 40 and must not slide onto box 5.
    p.Set(3, Value(std::vector<int64_t>{2500, 100, kSkull, kPotion}));
    p.Set(4, Value(int64_t{2500}));
    p.Set(5, Value(int32_t{4}));
    Reply(185, std::move(p));
    EXPECT_FALSE(bar->btnX2->node().ActiveSelf());
    // A reconnect goes straight to the picking step, without the intro and without ClickBatDau.
    EXPECT_TRUE(Shown(panel.buoc2));
    EXPECT_FALSE(Shown(panel.buoc1));
    EXPECT_EQ(panel.listHom.size(), 12u);
    EXPECT_EQ(Text(panel.lblHeSo2), "x4");
    EXPECT_EQ(Text(panel.lblTienThang), "2,500") << "shown at once, not counted";
    EXPECT_TRUE(Ticked(panel, 0));
    EXPECT_FALSE(Ticked(panel, 1));
    EXPECT_TRUE(MarkShown(panel, 2));
    Run(1.1, kFrame);
    // One sound for each box that was replayed, so the skipped box 40 adds no second coin sound.
    EXPECT_EQ(Sounded("eatCoinSound"), 1u);
    EXPECT_EQ(Sounded("skullSound"), 1u);
    EXPECT_EQ(Sounded("thuocSound"), 1u);
    EXPECT_EQ(Text(panel.BoxOf(3)->TienAni->Child(0)->GetComponent<ui::Label>()), "2,500");
    EXPECT_TRUE(Shown(panel.BoxOf(5)->DauLauAni));
    EXPECT_TRUE(Shown(panel.BoxOf(9)->ThuocAni));
}

// --- Monkey king -------------------------------------------------------------------------------------------

TEST_F(BonusPanelsTest, MonkeyKingBoxesFlyGoldAndExtraTurnsToTheirCounters) {
    auto& panel = PanelOf<slots::Panel_BonusMonkeyKing>(EnumGameId::GSlotTayDuKy);
    panel.SetupGame(5);
    Step(kFrame);
    EXPECT_EQ(Text(panel.lblHeSo), "x5");
    EXPECT_EQ(Text(panel.lblHeSoBuoc2), "x5");
    EXPECT_EQ(Text(panel.lblSoLuot), "0/4");
    EXPECT_EQ(Text(panel.lblTienThang), "0");
    // Setting up has to give every box full colour and hidden content, since opening a box greys
    // it and shows what it held.
    for (engine::Node* box : panel.ListItemBonus) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetComponent<ui::Sprite>()->GetColor(), (engine::Color{1, 1, 1, 1}));
        EXPECT_FALSE(box->Child(0)->ActiveSelf());
    }
    panel.ClickBatDau();
    panel.ListItemBonus[9]->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(Heard(192).back().parameters.ToString(), "{0:192, 1:9}");

    double t = 0;
    Reply(192, Box192(3, -2));
    engine::Node* box = panel.ListItemBonus[3];
    EXPECT_EQ(box->GetComponent<ui::Sprite>()->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Shown(panel.gothemluot));
    EXPECT_EQ(Text(ContentLabel(panel.gothemluot)), "+2 " + L("luot"));
    // The opening counts as used at once, but the two turns are added only when their label lands:
    // "1/4" on the answer, "1/6" at 2 s.
    EXPECT_EQ(Text(panel.lblSoLuot), "1/4");
    RunAcross(
        t, 1, [&] { return panel.ListAni->ChildCount() == 1 && Shown(panel.ListAni->Child(0)); },
        "the flying turns");
    RunAcross(
        t, 2, [&] { return Text(panel.lblSoLuot) == "1/6"; }, "the raised turns");

    t = 0;
    Reply(192, Box192(7, 3000));
    EXPECT_EQ(Text(ContentLabel(panel.ListItemBonus[7])), "3,000");
    EXPECT_TRUE(Shown(panel.ListItemBonus[7]->Child(0)));
    // Gold starts counting 2 s after the answer here and is done at 3 s, one second sooner than in
    // the god-of-wealth round.
    RunAcross(
        t, 2, [&] { return panel.tweenMoney > 0; }, "counting");
    RunAcross(
        t, 3, [&] { return Text(panel.lblTienThang) == "3,000"; }, "the counted gold");

    // An index off the board opens nothing and flies nothing.
    const size_t flyers = panel.ListAni->ChildCount();
    Reply(192, Box192(15, 500));
    Reply(192, Box192(-1, -3));
    Run(3, kFrame);
    EXPECT_EQ(panel.ListAni->ChildCount(), flyers);
    EXPECT_EQ(Text(panel.lblTienThang), "3,000");
    // Both answers off the board still use up an opening, taking 2 to 4, but the -3 adds no turns
    // and the maximum stays 6.
    EXPECT_EQ(Text(panel.lblSoLuot), "4/6");
}

TEST_F(BonusPanelsTest, MonkeyKingsExtraTurnsAgreeWithTheirCount) {
    // The real language table is needed here because the difference between "turn" and "turns"
    // lies in its text.
    ASSERT_TRUE(ui::Localization::LoadFile(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv"));
    ui::Localization::SetLanguage("English");
    auto& panel = PanelOf<slots::Panel_BonusMonkeyKing>(EnumGameId::GSlotTayDuKy);
    panel.SetupGame(5);
    Step(kFrame);
    panel.ClickBatDau();
    Reply(192, Box192(3, -1));
    EXPECT_EQ(Text(ContentLabel(panel.gothemluot)), "+1 turn");
    Reply(192, Box192(4, -3));
    EXPECT_EQ(Text(ContentLabel(panel.gothemluot)), "+3 turns");
}

TEST_F(BonusPanelsTest, BoxesOfGoldAndTurnsAtTheEndsOfTheirTypesCountToTheEndInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    {
        SCOPED_TRACE("monkey king");
        auto& panel = PanelOf<slots::Panel_BonusMonkeyKing>(EnumGameId::GSlotTayDuKy);
        panel.SetupGame(5);
        Step(kFrame);
        panel.ClickBatDau();
        // The lowest content is the most turns: more than a 32-bit count holds, so as many as it holds.
        Reply(192, Box192(3, kMin));
        // Negating the lowest 64-bit value does not fit in 64 bits, so the label stops at the
        // highest one. The turn counter is narrower and stops at 2147483647 instead of adding 4
        // and wrapping.
        EXPECT_EQ(Text(ContentLabel(panel.gothemluot)), "+9223372036854775807 " + L("luot"));
        Run(3, kFrame);
        EXPECT_EQ(Text(panel.lblSoLuot), "1/2147483647");
        // Two boxes of the highest amount: the second has to leave the total at the limit, where a
        // plain addition would overflow.
        Reply(192, Box192(7, kMax));
        Reply(192, Box192(8, kMax));
        Run(4, kFrame);
        EXPECT_EQ(Text(panel.lblTienThang), "9,223,372,036,854,775,807");
    }
    {
        SCOPED_TRACE("god of wealth");
        auto& panel = PanelOf<slots::Panel_BonusThanTai>(EnumGameId::GSlotThanTai);
        panel.ThietLapGame(12, 3);
        Step(kFrame);
        panel.ClickBatDau();
        // These answers carry -1 as their total, so the panel does the adding itself and has to
        // stop at the limit too.
        Reply(183, Box183(6, kMax));
        Reply(183, Box183(7, kMax));
        Run(5, kFrame);
        EXPECT_EQ(Text(panel.lblTienThang), "9,223,372,036,854,775,807");
    }
}

TEST_F(BonusPanelsTest, MonkeyKingEndShowsTheClosedBoxesThenTheSummary) {
    struct Case {
        std::vector<int32_t> closed;
        std::vector<int64_t> contents;
        // Seconds from the end answer: 1, one more if closed boxes are shown, then 5. That makes 7
        // with a list and 6 without.
        double summaryAt;
    };
    // In the first case a closed box holds -1, an extra turn that must not bring up the turns
    // label. In the last, index 20 is off the board and is skipped with its content, so box 4
    // still gets 70.
    const Case cases[] = {
        {{1, 2, 4}, {50, -1, 70}, 1 + 1 + 5}, {{}, {}, 1 + 5}, {{1, 20, 4}, {50, 1, 70}, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closed.size());
        auto& panel = PanelOf<slots::Panel_BonusMonkeyKing>(EnumGameId::GSlotTayDuKy);
        panel.SetupGame(3);
        panel.ClickBatDau();
        Step(kFrame);
        Reply(192, End192(0, c.closed, c.contents));
        double t = 0;
        if (!c.closed.empty()) {
            RunAcross(
                t, 2, [&] { return Shown(panel.ListItemBonus[1]->Child(0)); }, "the closed boxes");
            EXPECT_EQ(Text(ContentLabel(panel.ListItemBonus[4])), "70");
        }
        RunAcross(
            t, c.summaryAt, [&] { return Shown(panel.buoc3); }, "the summary");
        EXPECT_EQ(Text(panel.lblTBKQ), "(2,000 x3)");
        EXPECT_EQ(Text(panel.lblTienThangCuoi), Bitmap(6000));
        EXPECT_FALSE(Shown(panel.gothemluot)) << "a closed box's extra openings stay off the summary";
    }
}

TEST_F(BonusPanelsTest, MonkeyKingReconnectShowsTheOpenedBoxesAtOnce) {
    auto& panel = PanelOf<slots::Panel_BonusMonkeyKing>(EnumGameId::GSlotTayDuKy);
    Params p;
    p.Set(0, Value(int32_t{194}));
    // Index 99 is off the board and is skipped with its 5. The total shown is the 3500 of key 4.
    p.Set(2, Value(std::vector<int32_t>{0, 7, 99}));
    p.Set(3, Value(std::vector<int64_t>{1500, 2000, 5}));
    p.Set(4, Value(int64_t{3500}));
    p.Set(5, Value(int32_t{2}));
    p.Set(6, Value(int32_t{6}));
    p.Set(7, Value(int32_t{2}));
    Reply(194, std::move(p));
    EXPECT_TRUE(Shown(panel.buoc2));
    EXPECT_EQ(Text(ContentLabel(panel.ListItemBonus[0])), "1,500");
    EXPECT_EQ(Text(ContentLabel(panel.ListItemBonus[7])), "2,000");
    EXPECT_TRUE(Shown(panel.ListItemBonus[0]->Child(0)) && Shown(panel.ListItemBonus[7]->Child(0)));
    EXPECT_EQ(Text(panel.lblSoLuot), "2/6");
    EXPECT_EQ(Text(panel.lblTienThang), "3,500");
    EXPECT_EQ(Text(panel.lblHeSoBuoc2), "x2");
    // The boxes are restored in place, so neither gold nor turns may leave anything behind under
    // the node that holds the flights.
    EXPECT_EQ(panel.ListAni->ChildCount(), 0u) << "no flights";
}

// --- Fruit -------------------------------------------------------------------------------------------------

TEST_F(BonusPanelsTest, FruitRowsOpenOneAfterAnotherAsTheServerRevealsThem) {
    auto& panel = PanelOf<slots::Panel_BonusFruits>(EnumGameId::GSlotHoaQua);
    panel.SetupGame(22, 2);
    Step(kFrame);
    ASSERT_EQ(panel.listHom.size(), 22u);
    // Only one row can be picked from at a time. On a board of 22 the rows are ids 0 to 6, 7 to
    // 12, 13 to 17 and 18 to 21.
    EXPECT_EQ(Pickable(panel), Ids(0, 6));
    EXPECT_EQ(Text(panel.lblHeSo2), "x2");
    panel.ClickBatDau();
    panel.BoxOf(3)->node().GetComponent<ui::Button>()->Click();
    EXPECT_EQ(Heard(186).back().parameters.ToString(), "{0:186, 1:3}");

    double t = 0;
    // The answer lists the rest of the first row as revealed. Those boxes open at 3 s, and the
    // second row becomes pickable with them.
    Reply(186, Pick186(3, 500, false, {0, 1, 2, 4, 5, 6}));
    EXPECT_TRUE(Shown(panel.BoxOf(3)->lbltienani));
    RunAcross(
        t, 3, [&] { return Shown(panel.BoxOf(0)->lblTienBt); }, "the reveal");
    EXPECT_EQ(Text(panel.BoxOf(6)->lblTienBt), "300");
    EXPECT_TRUE(Shown(panel.BoxOf(6)->Spr_BongDen));
    EXPECT_EQ(Pickable(panel), Ids(7, 12));
    Run(1, kFrame);
    EXPECT_EQ(Text(panel.lblTienThang), "500");

    // A losing pick flies nothing and leaves the total; without reveals the next row opens after 2 s.
    t = 0;
    // Taken before the losing pick, so that the check below counts this pick's sound alone.
    const size_t bo = Sounded("boSound");
    Reply(186, Pick186(9, -1, false));
    EXPECT_TRUE(Shown(panel.BoxOf(9)->SpriteBo));
    EXPECT_EQ(Sounded("boSound"), bo + 1);
    RunAcross(
        t, 2, [&] { return Pickable(panel) == Ids(13, 17); }, "the next row");
    size_t flying = 0;
    // Each flight is a child with this name that is still there after landing, so counting them
    // tells how many flew over the whole test.
    for (const auto& child : panel.buoc2->Children()) flying += child->Name() == "tienDiChuyen";
    EXPECT_EQ(flying, 1u) << "only the gold of box 3 flew";
    EXPECT_EQ(Text(panel.lblTienThang), "500");
}

TEST_F(BonusPanelsTest, FruitRoundEndShowsTheResultAfterItsReveal) {
    struct Case {
        std::vector<int32_t> revealed;
        // Seconds from the final pick: 2, one more if the server reveals boxes, then 5. That makes
        // 7 without a reveal and 8 with one.
        double resultAt;
    };
    const Case cases[] = {{{}, 2 + 5}, {{18, 19, 20, 21}, 2 + 1 + 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revealed.size());
        auto& panel = PanelOf<slots::Panel_BonusFruits>(EnumGameId::GSlotHoaQua);
        panel.SetupGame(22, 3);
        panel.ClickBatDau();
        Step(kFrame);
        double t = 0;
        Reply(186, Pick186(2, 800, true, c.revealed));
        RunAcross(
            t, c.resultAt, [&] { return Shown(panel.buoc3); }, "the result");
        EXPECT_EQ(Text(panel.lblTBKQ), "(2,000 x3)");
        EXPECT_EQ(Text(panel.lblTienThangCuoi), Bitmap(6000));
    }
}

TEST_F(BonusPanelsTest, FruitBoxesKeepTheRowTheyWereFilledIntoOnAnyBoard) {
    // 25 boxes: the first row holds ids 0 to 9, so id 8 belongs to it, not to the next.
    auto& panel = PanelOf<slots::Panel_BonusFruits>(EnumGameId::GSlotHoaQua);
    // The later rows keep their size and the first takes what is left: 22 boxes give it 7, 25 give
    // it 10 and 18 give it 3. A box's row therefore cannot be worked out from its id alone.
    panel.SetupGame(25, 1);
    panel.ClickBatDau();
    Step(kFrame);
    EXPECT_EQ(Pickable(panel), Ids(0, 9));
    Reply(186, Pick186(8, 100, false));
    Run(2.1, kFrame);
    EXPECT_EQ(Pickable(panel), Ids(10, 15));

    // A reconnect onto a board of 18 (its first row holds ids 0 to 2) after a pick of 2 opens the row
    // after it. A board beyond the 22 is refused on a reconnect.
    Params p;
    p.Set(0, Value(int32_t{187}));
    p.Set(1, Value(int32_t{18}));
    // The pick of box 2 is the last id of the three-box first row. The next row, 3 to 8, is open
    // straight after the answer, with no delay as in live play.
    p.Set(2, Value(std::vector<int32_t>{2}));
    p.Set(3, Value(std::vector<int64_t>{100}));
    p.Set(4, Value(int64_t{100}));
    p.Set(5, Value(int32_t{1}));
    p.Set(6, Value(linklib::Bytes{1}));
    p.Set(7, Value(std::vector<bool>{true}));
    Reply(187, std::move(p));
    EXPECT_EQ(Pickable(panel), Ids(3, 8));
    EXPECT_TRUE(Shown(panel.BoxOf(2)->lbltienani));
}

TEST_F(BonusPanelsTest, FruitReconnectRebuildsTheBoard) {
    struct Case {
        std::vector<int32_t> opened;
        std::vector<bool> picked;
        std::vector<int32_t> pickable;
        const char* total;
    };
    // A shorter list of kinds ends the walk: box 1 is left as it stands.
    const Case cases[] = {
        {{}, {}, Ids(0, 6), "0"},
        {{3, 0, 1, 2, 4, 5, 6}, {true, false, false, false, false, false, false}, Ids(7, 12), "1,200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened.size());
        auto& panel = PanelOf<slots::Panel_BonusFruits>(EnumGameId::GSlotHoaQua);
        Params p;
        p.Set(0, Value(int32_t{187}));
        p.Set(1, Value(int32_t{22}));
        p.Set(2, Value(c.opened));
        p.Set(3, Value(std::vector<int64_t>(c.opened.size(), 1200)));
        p.Set(4, Value(int64_t{c.opened.empty() ? 0 : 1200}));
        p.Set(5, Value(int32_t{2}));
        // Seven opened boxes get only two kinds, so the walk draws boxes 3 and 0 and stops before
        // box 1. The second row opens all the same, and the total is key 4's 1,200, not a sum over
        // the boxes.
        p.Set(6, Value(linklib::Bytes(c.opened.size() > 1 ? 2 : 0, uint8_t{1})));
        p.Set(7, Value(c.picked));
        Reply(187, std::move(p));
        EXPECT_TRUE(Shown(panel.buoc2));
        EXPECT_FALSE(Shown(panel.buoc1));
        EXPECT_EQ(Pickable(panel), c.pickable);
        EXPECT_EQ(Text(panel.lblTienThang), c.total);
        if (!c.opened.empty()) {
            EXPECT_TRUE(Shown(panel.BoxOf(3)->lbltienani)) << "picked by the player";
            EXPECT_TRUE(Shown(panel.BoxOf(0)->lblTienBt)) << "revealed by the server";
            EXPECT_FALSE(Shown(panel.BoxOf(1)->lblTienBt) || Shown(panel.BoxOf(1)->sprBongBo));
        }
    }
}

TEST_F(BonusPanelsTest, FruitCollectWhileTheRoutineRunsStopsIt) {
    auto& panel = PanelOf<slots::Panel_BonusFruits>(EnumGameId::GSlotHoaQua);
    panel.SetupGame(22, 3);
    panel.ClickBatDau();
    Step(kFrame);
    Reply(186, Pick186(2, 800, true, {18, 19}));
    // One second in, neither the reveal nor the result has happened yet, so the collect interrupts
    // a routine with both still to come.
    Run(1, kFrame);
    panel.ClickNhan();
    EXPECT_FALSE(panel.node().ActiveSelf());
    // Left running, the routine would show its result 8 s after the answer, so 9 more seconds are
    // enough to expose it.
    Run(9, kFrame);
    // Reads the nodes' own flags. With the panel hidden, Shown would be false whatever the routine
    // had done.
    EXPECT_FALSE(panel.buoc3->ActiveSelf());
    EXPECT_FALSE(panel.BoxOf(18)->lblTienBt->node().ActiveSelf()) << "not revealed further";
}

// --- Collect -----------------------------------------------------------------------------------------------

TEST_F(BonusPanelsTest, EveryCollectHandsTheAmountTheServerNamedOnce) {
    struct Case {
        EnumGameId theme;
        const char* button;
        bool named;  // the end answer names the collect's amount
        // The collect pays the amount named for it, 7000. When the answer leaves that key out, it
        // pays the bonus's total of 6000.
        int64_t handed;
    };
    const Case cases[] = {
        {EnumGameId::GSlotThanTai, "btnNhanTienBuoc3", true, 7000},
        {EnumGameId::GSlotThanTai, "btnNhanTienBuoc3", false, 6000},
        {EnumGameId::GSlotTayDuKy, "btnNhanTienBuoc3", true, 7000},
        {EnumGameId::GSlotTayDuKy, "btnNhan", true, 7000},
        {EnumGameId::GSlotTayDuKy, "btnNhan", false, 6000},
        {EnumGameId::GSlotHoaQua, "btnNhanTienBuoc3", true, 7000},
        {EnumGameId::GSlotHoaQua, "btnNhan", true, 7000},
        {EnumGameId::GSlotHoaQua, "btnNhanTienBuoc3", false, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(c.theme), c.button, c.named));
        Data::Reset();
        core::InfoMain::SoTien = 50000;
        Open(c.theme);
        auto* panel = dynamic_cast<slots::BonusBoxPanel*>(M().BonusPanel());
        ASSERT_NE(panel, nullptr);
        Params end;
        int32_t code = 0;
        if (c.theme == EnumGameId::GSlotThanTai) {
            // The god-of-wealth panel is set up through ThietLapGame and the other two through
            // SetupGame, where the monkey king takes only a multiplier because its board is fixed.
            panel->ThietLapGame(12, 3);
            end = End183(0, {}, {});
            code = 183;
        } else if (c.theme == EnumGameId::GSlotTayDuKy) {
            panel->SetupGame(3);
            end = End192(0, {}, {});
            code = 192;
        } else {
            panel->SetupGame(22, 3);
            end = Pick186(0, 100, true);
            code = 186;
        }
        panel->ClickBatDau();
        Step(kFrame);
        // Drops only the collect's amount, which sits in key 10 of a 192 answer and in key 9 of
        // the other two. The total stays in, and the collect falls back on it.
        if (!c.named) end.Erase(code == 192 ? 10 : 9);
        Reply(code, std::move(end));
        // Long enough for the slowest of the three: without closed boxes the god-of-wealth summary
        // comes at 10 s, the others at 6 and 7.
        Run(11, kFrame);
        ASSERT_TRUE(panel->buoc3->ActiveSelf());
        EXPECT_EQ(Text(panel->lblTienThangCuoi), Bitmap(6000)) << "the summary shows the bonus's total";
        // Read just before the click, so the difference afterwards is the collect's doing alone.
        const int64_t gold = core::InfoMain::SoTien;
        slots::BonusPart<ui::Button>(panel->node(), c.button)->Click();
        EXPECT_FALSE(panel->node().ActiveSelf());
        EXPECT_EQ(core::InfoMain::SoTien, gold + c.handed);
        EXPECT_EQ(Data::SoTienWin, c.handed);
        // The other button (or a second tap) hands nothing more.
        panel->ClickNhan();
        // Both handlers are called directly because the panel is hidden by now. Whichever button
        // collected first, neither may pay again.
        panel->ClickNhanTienBuoc3();
        EXPECT_EQ(core::InfoMain::SoTien, gold + c.handed);
        // Gives the control bar time to finish counting up its win label before the text is
        // compared.
        Run(4, kFrame);
        EXPECT_EQ(Text(bar->winLabel), ToolFormat::Format_Money(c.handed));
    }
}

TEST_F(BonusPanelsTest, ACollectBeforeTheBonusEndsTakesNoGold) {
    auto& panel = PanelOf<slots::Panel_BonusThanTai>(EnumGameId::GSlotThanTai);
    core::InfoMain::SoTien = 50000;
    panel.ThietLapGame(12, 3);
    panel.ClickBatDau();
    Step(kFrame);
    Reply(183, Box183(0, 400));
    // The box answer brought 400 but the round has not ended, so calling the collect's handler
    // must change neither the player's gold nor the recorded win.
    panel.ClickNhanTienBuoc3();
    EXPECT_EQ(core::InfoMain::SoTien, 50000);
    EXPECT_EQ(Data::SoTienWin, 0);
}

}  // namespace
}  // namespace slots_test
