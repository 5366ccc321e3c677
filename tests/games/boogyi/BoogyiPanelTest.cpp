// The Boogyi arranging panel from its template on the game link to a loopback server that records every
// request, driven by the platform's pointer: the points and the mark, taps and drags that exchange two
// cards, the drafts and the confirmation as the server reads them, and fills of the wrong shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "games/boogyi/BoogyiCards.h"
#include "games/boogyi/BoogyiPoints.h"
#include "games/boogyi/PanelArrangeBoogyi.h"
#include "games/boogyi/RegisterBoogyi.h"
#include "net/LinkTestFixture.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "table/CardDragDrop.h"
#include "table/CardScript.h"

namespace {

using namespace boogyi_test;
using boogyi::PanelArrangeBoogyi;
using ui::Localization;

const engine::Color kWhite{1, 1, 1, 1};
// The tint of a chosen card; a card goes back to white when the choice is dropped or the exchange
// is done.
const engine::Color kYellow{1, 0.922f, 0.016f, 1};

// Builds the panel from its template on a connected game link, and gives the tests helpers to find
// cards by slot, move the pointer and read back what the server received.
class BoogyiPanelTest : public link_test::LinkTestFixture {
  protected:
    static constexpr int kArrange = 73;
    PanelArrangeBoogyi* panel = nullptr;
    // An ace counts 1 and ten to king count 10 each, so these are 1 + 5 + 4 = 10 and 10 + 10 = 20.
    // A multiple of ten is shown as 10, not 0.
    const Ids kThree = Codes("As 5c 4d");  // 10: marked
    const Ids kTwo = Codes("Kh Qs");       // 20: 10

    void SetUp() override {
        LinkTestFixture::SetUp();
        ConnectGame();
        // The components are registered before the template is instantiated, so that the made node
        // carries the panel component looked up below.
        boogyi::RegisterBoogyiComponents();
        engine::Node* made = engine::Resources::Instantiate("PanelArrangeBooygi", Top("MainGame"));
        ASSERT_NE(made, nullptr);
        panel = made->GetComponent<PanelArrangeBoogyi>();
        ASSERT_NE(panel, nullptr);
        Step();
    }

    ui::InputSystem& input() { return ui::InputSystem::For(engine); }
    // Returns the card that lies in the slot now. After an exchange the same arguments give
    // another card, so tests that follow one card keep the reference they took before the move.
    table::CardDragDrop& Card(int group, int slot) {
        auto* script =
            panel->CardGroupItems.at(static_cast<size_t>(group)).at(static_cast<size_t>(slot)).Get();
        return *script->node().GetComponent<table::CardDragDrop>();
    }
    // The pointer works in two dimensions, so the depth of the world position is dropped.
    static engine::Vec2 At(const table::CardDragDrop& c) {
        const engine::Vec3 w = c.node().WorldPosition();
        return {w.x, w.y};
    }
    static ui::Sprite& Face(const table::CardDragDrop& c) { return *c.node().GetComponent<ui::Sprite>(); }
    void Tap(engine::Vec2 at) { ui_test::Tap(input(), at); }
    void Drag(engine::Vec2 from, engine::Vec2 to) { ui_test::Drag(input(), from, to); }
    // The panel's background, left of the cards and clear of the labels and marks.
    engine::Vec2 Background() const {
        const engine::Vec3 w = panel->node().WorldPosition();
        return {w.x - 400, w.y + 250};
    }
    // Slots lie 140 apart from x = -100, the three at y = -60 and the two at y = 130. The last
    // slot of the three, for example, is at (180, -60).
    static engine::Vec3 SlotAt(int group, int slot) {
        return {-100.0f + 140.0f * static_cast<float>(slot), group == 0 ? -60.0f : 130.0f, 0};
    }
    // Reads the panel's own records of the groups, not the card objects on the screen. The two are
    // kept separately, and the random test below compares them.
    std::array<Ids, 2> Groups() const {
        std::array<Ids, 2> groups;
        for (size_t g = 0; g < 2; ++g)
            for (const auto& c : panel->ClassCardGroup[g]) groups[g].push_back(c.Value);
        return groups;
    }
    std::string Mark(int g) { return panel->sprCheckChi[static_cast<size_t>(g)]->SpriteName(); }
    bool Toggle(int g) { return panel->ToggleGroup[static_cast<size_t>(g)]->Value(); }
    // Takes the wording from the localization table, so the expectation follows the table's text
    // and language.
    static std::string Points(int points) {
        return Localization::FormatArgs(Localization::Get("Diem"), {std::to_string(points)});
    }
    // The label of the two is shown in capitals. Going through unsigned char matters because
    // toupper is undefined for negative values, which bytes above 127 can become.
    static std::string Upper(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return s;
    }

    // Waits until the server has at least this many arrangements and then returns all of them, so
    // callers must still compare the size to notice one too many.
    std::vector<Arrangement> Arrangements(size_t atLeast) {
        PumpUntil([&] { return game.WithCode(kArrange).size() >= atLeast; });
        std::vector<Arrangement> out;
        for (const auto& r : game.WithCode(kArrange)) out.push_back(Read(r));
        return out;
    }
    // For checks that nothing more is sent there is no count to wait for, so the link is pumped
    // for a fixed half second first.
    std::vector<Arrangement> AllArrangements() {
        PumpFor(0.5);
        return Arrangements(0);
    }
};

// The points are the sum's last digit, with 10 in place of 0: A-2-3 gives 6, 9-8 gives 17 and so
// 7, T-J-Q gives 30 and so 10. The mark depends on the three alone, as A-A with its 2 points is
// still marked, and both groups show it.
TEST_F(BoogyiPanelTest, FillingLaysTheGroupsOutDrawsThePointsAndTheMarkAndSendsNothing) {
    const struct {
        const char* name;
        Ids three, two;
        int points0, points1;
        bool marked;
    } cases[] = {
        {"A-5-4 and K-Q", Codes("As 5c 4d"), Codes("Kh Qs"), 10, 10, true},
        {"A-2-3 and 9-8", Codes("Ah 2c 3d"), Codes("9s 8h"), 6, 7, false},
        {"T-J-Q and A-A", Codes("Th Jc Qd"), Codes("Ac Ad"), 10, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetListCards(c.three, c.two);
        const std::array<const Ids*, 2> given = {&c.three, &c.two};
        for (int g = 0; g < 2; ++g) {
            ASSERT_EQ(panel->CardGroupItems[g].size(), g == 0 ? 3u : 2u);
            for (int s = 0; s < (g == 0 ? 3 : 2); ++s) {
                table::CardDragDrop& card = Card(g, s);
                EXPECT_EQ(card.node().localPosition, SlotAt(g, s));
                // Each card knows its own group and slot, which must agree with the lists that
                // hold it.
                EXPECT_EQ(std::make_pair(card.indexGroup, card.indexCardinGroup), std::make_pair(g, s));
                EXPECT_EQ(card.card.Value, (*given[g])[static_cast<size_t>(s)]);
                EXPECT_EQ(Face(card).SpriteName(), card.card.SpriteName());
            }
        }
        EXPECT_EQ(panel->LblChi0->Text(), Points(c.points0));
        EXPECT_EQ(panel->LblChi1->Text(), Upper(Points(c.points1)));
        for (int g = 0; g < 2; ++g) {
            EXPECT_EQ(Mark(g), c.marked ? "checktoogle" : "false");
            EXPECT_EQ(Toggle(g), c.marked);
        }
    }
    // The last case is still on show. The literal text checks the wording itself, which the helper
    // above would take from the same table as the panel.
    EXPECT_EQ(panel->LblChi1->Text(), "2 POINTS");
    EXPECT_TRUE(AllArrangements().empty());
}

// The points go into the table's "{0}" literally: the text is not a format of the program's.
TEST_F(BoogyiPanelTest, ThePointsTextFillsItsPlaceholderLiterally) {
    // {0} is replaced wherever it stands, so {{0}} becomes {10} with its outer braces kept. {1}
    // has no argument and stays, and the percent signs must pass through untouched.
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nDiem,%s {0} {1} {{0}} %n\n"));
    panel->SetListCards(kThree, kTwo);
    EXPECT_EQ(panel->LblChi0->Text(), "%s 10 {1} {10} %n");
    EXPECT_EQ(panel->LblChi1->Text(), "%S 10 {1} {10} %N");
}

TEST_F(BoogyiPanelTest, TappingACardTwiceRestoresItsColourAndSendsNothing) {
    panel->SetListCards(kThree, kTwo);
    // One card from each group, as both must be able to take and drop the choice.
    for (auto [g, s] : {std::pair{0, 1}, std::pair{1, 0}}) {
        table::CardDragDrop& c = Card(g, s);
        Tap(At(c));
        EXPECT_EQ(Face(c).GetColor(), kYellow);
        // The chosen card is remembered here between taps; tapping it again has to clear both the
        // tint and this reference.
        EXPECT_EQ(panel->LaBaiChon.Get(), &c);
        Tap(At(c));
        EXPECT_EQ(Face(c).GetColor(), kWhite);
        EXPECT_EQ(panel->LaBaiChon.Get(), nullptr);
        EXPECT_EQ(c.node().localPosition, SlotAt(g, s));
    }
    EXPECT_TRUE(AllArrangements().empty());
}

// Any two slots, within a group or across, by two taps or a drag: the two trade places, depths, groups and
// slots, the points and the mark follow, and one draft goes out with both groups in slot order.
TEST_F(BoogyiPanelTest, TwoCardsTradePlacesByTapsOrADragAndOneDraftGoesOut) {
    struct Pair {
        int ga, sa, gb, sb;
    };
    // The pairs cover an exchange across the groups in either direction and one inside each group.
    const Pair pairs[] = {{1, 0, 0, 2}, {0, 0, 0, 1}, {1, 1, 1, 0}, {0, 1, 1, 1}};
    for (bool drag : {false, true})
        for (const Pair& p : pairs) {
            SCOPED_TRACE(testing::Message() << (drag ? "drag " : "taps ") << p.ga << "/" << p.sa << " with "
                                            << p.gb << "/" << p.sb);
            // Requests from the previous run are dropped, so the single draft counted below
            // belongs to this exchange.
            game.requests.clear();
            panel->SetListCards(kThree, kTwo);
            table::CardDragDrop& a = Card(p.ga, p.sa);
            table::CardDragDrop& b = Card(p.gb, p.sb);
            const engine::Vec3 aAt = a.node().localPosition, bAt = b.node().localPosition;
            const int aDepth = a.node().depth, bDepth = b.node().depth;
            std::array<Ids, 2> expected = {kThree, kTwo};
            // The expected groups are worked out from the ids alone, by the same exchange on a
            // copy of the fill.
            std::swap(expected[p.ga][p.sa], expected[p.gb][p.sb]);
            if (drag) {
                Drag(At(a), At(b));
            } else {
                Tap(At(a));
                Tap(At(b));
            }
            EXPECT_EQ(a.node().localPosition, bAt);
            EXPECT_EQ(b.node().localPosition, aAt);
            EXPECT_EQ(a.node().depth, bDepth);
            EXPECT_EQ(b.node().depth, aDepth);
            EXPECT_EQ(std::make_pair(a.indexGroup, a.indexCardinGroup), std::make_pair(p.gb, p.sb));
            EXPECT_EQ(std::make_pair(b.indexGroup, b.indexCardinGroup), std::make_pair(p.ga, p.sa));
            // Looking the slot up again must find the moved card: the panel's list has changed,
            // not just the card's place and indices.
            EXPECT_EQ(&Card(p.gb, p.sb), &a);
            EXPECT_EQ(Groups(), expected);
            EXPECT_EQ(Face(a).GetColor(), kWhite);
            EXPECT_EQ(Face(b).GetColor(), kWhite);
            EXPECT_EQ(panel->LaBaiChon.Get(), nullptr);
            // The set of dragged items is shared by all cards, so anything left in it would
            // disturb the next run.
            EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
            const auto sent = AllArrangements();
            ASSERT_EQ(sent.size(), 1u);
            // State 0 marks a draft; the confirm button sends state 1.
            EXPECT_EQ(sent[0], (Arrangement{0, expected[0], expected[1]}));
            EXPECT_EQ(game.WithCode(kArrange)[0].parameters.Size(), 4u);
        }
}

TEST_F(BoogyiPanelTest, ACardOfTheTwoDroppedOnTheThreeCarriesThePointsAndTheMark) {
    // A-5-4 marked; the king into the ace's place: K-5-4 is 19, and the ace with the queen 11.
    panel->SetListCards(kThree, kTwo);
    ASSERT_EQ(Mark(0), "checktoogle");
    table::CardDragDrop& king = Card(1, 0);
    table::CardDragDrop& ace = Card(0, 0);
    Drag(At(king), At(ace));
    EXPECT_EQ(king.node().localPosition, SlotAt(0, 0));
    EXPECT_EQ(ace.node().localPosition, SlotAt(1, 0));
    // 10 + 5 + 4 is 19 and shows 9. The ace and the queen make 11 and show 1. As 19 is no multiple
    // of ten, both groups lose the mark.
    EXPECT_EQ(panel->LblChi0->Text(), Points(9));
    EXPECT_EQ(panel->LblChi1->Text(), Upper(Points(1)));
    EXPECT_EQ(Mark(0), "false");
    EXPECT_FALSE(Toggle(1));
    const auto sent = AllArrangements();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Arrangement{0, Codes("Kh 5c 4d"), Codes("As Qs")}));
}

TEST_F(BoogyiPanelTest, ADropOnAnythingButACardPutsItBack) {
    panel->SetListCards(kThree, kTwo);
    table::CardDragDrop& c = Card(1, 1);
    const int depth = c.node().depth;
    // One drop lands on the panel's own background and the other far away from it; neither point
    // has a card under it.
    for (engine::Vec2 to : {Background(), engine::Vec2{2000, 2000}}) {
        Drag(At(c), to);
        EXPECT_EQ(c.node().localPosition, SlotAt(1, 1));
        EXPECT_EQ(c.node().depth, depth);
        EXPECT_EQ(Groups(), (std::array<Ids, 2>{kThree, kTwo}));
    }
    EXPECT_TRUE(AllArrangements().empty());
}

TEST_F(BoogyiPanelTest, ConfirmSendsTheFinalArrangementAndLeavesThePanelShown) {
    panel->SetListCards(kThree, kTwo);
    Tap(At(Card(0, 2)));
    Tap(At(Card(1, 1)));
    panel->node().Find("btnXacNhan")->GetComponent<ui::Button>()->onClick.Invoke();
    // The exchange by taps has already sent its draft, so the confirmation is the second request.
    const auto sent = Arrangements(2);
    ASSERT_EQ(sent.size(), 2u);
    // The 4 of diamonds and the queen of spades have changed places: the third slot of the three
    // against the second of the two.
    const Arrangement expected{1, Codes("As 5c Qs"), Codes("Kh 4d")};
    EXPECT_EQ(sent[1], expected);
    EXPECT_TRUE(panel->node().ActiveSelf());
}

// Arrays of other lengths fill the slots there are; an empty slot shows a back and goes out as 0 wherever
// its card is moved; an id outside the deck shows a back, counts nothing and goes out as it came.
TEST_F(BoogyiPanelTest, FillsOfOtherShapesShowBacksAndSendZerosForEmptySlots) {
    // Each case gives the two arrays, the faces expected over the five slots and the confirmation
    // that should follow. Ids beyond the slots are dropped, missing ones go out as 0, and ids
    // outside the deck keep their number although they show a back.
    const struct {
        const char* name;
        Ids three, two;
        std::vector<std::string> faces;
        Arrangement confirmed;
    } cases[] = {
        {"longer",
         Codes("As 5c 4d 9h"),
         Codes("Kh Qs 2c"),
         {"1_bich", "5_chuon", "4_ro", "k_co", "q_bich"},
         {1, Codes("As 5c 4d"), Codes("Kh Qs")}},
        {"shorter",
         Codes("As"),
         {},
         {"1_bich", "Back", "Back", "Back", "Back"},
         {1, {Code("As"), 0, 0}, {0, 0}}},
        {"outside the deck",
         {52, -1, Code("4d")},
         {Code("Kh"), 400},
         {"Back", "Back", "4_ro", "k_co", "Back"},
         {1, {52, -1, Code("4d")}, {Code("Kh"), 400}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.requests.clear();
        panel->SetListCards(c.three, c.two);
        // The index runs over both groups: 0 to 2 are the three and 3 and 4 the two, so 4 means
        // the second card of the two.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Face(Card(i < 3 ? 0 : 1, i < 3 ? i : i - 3)).SpriteName(),
                      c.faces[static_cast<size_t>(i)])
                << i;
        panel->XacNhanGuiBai();
        const auto sent = Arrangements(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.confirmed);
    }
    // Backs count nothing: 4 alone in the three.
    EXPECT_EQ(panel->LblChi0->Text(), Points(4));
    // The empty slot's zero travels with its card.
    game.requests.clear();
    // The last slot of each group is empty here. The drag puts the king into the three and the
    // empty card into the two, which then sends two zeros, one that was there and one that moved.
    panel->SetListCards(Codes("As 5c"), Codes("Kh"));
    Drag(At(Card(0, 2)), At(Card(1, 0)));
    const auto sent = Arrangements(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Arrangement{0, Codes("As 5c Kh"), {0, 0}}));
}

TEST_F(BoogyiPanelTest, TenThousandRandomTapsAndDragsKeepTheListsAndTheCardsInStep) {
    panel->SetListCards(kThree, kTwo);
    // The fixed seed repeats the same moves on every run with the same standard library, so a
    // reported step can be found again.
    std::mt19937 rng(20261230);
    // Picks one of the five slots evenly: 0 to 2 fall in the three, 3 and 4 in the two.
    auto any = [&]() {
        const int n = std::uniform_int_distribution<int>(0, 4)(rng);
        return n < 3 ? std::make_pair(0, n) : std::make_pair(1, n - 3);
    };
    std::vector<Arrangement> expected;
    // Returns the first disagreement as text instead of asserting, so the loop can stop there and
    // name the step. Each card's indices, record and place are compared with its slot, and the
    // points of the three are worked out afresh from the records.
    auto check = [&]() -> std::string {
        std::set<int32_t> ids;
        for (int g = 0; g < 2; ++g) {
            const size_t slots = g == 0 ? 3 : 2;
            if (panel->CardGroupItems[g].size() != slots || panel->ClassCardGroup[g].size() != slots)
                return "group " + std::to_string(g) + " has the wrong length";
            for (int s = 0; s < static_cast<int>(slots); ++s) {
                const table::CardDragDrop& c = Card(g, s);
                const std::string at = std::to_string(g) + "/" + std::to_string(s);
                if (c.indexGroup != g || c.indexCardinGroup != s) return "indices at " + at;
                if (c.card.Value != panel->ClassCardGroup[g][s].Value) return "record at " + at;
                if (c.node().localPosition != SlotAt(g, s)) return "place at " + at;
                ids.insert(c.card.Value);
            }
        }
        const int32_t points = boogyi::PointsOf(panel->ClassCardGroup[0]).points;
        if (panel->LblChi0->Text() != Points(points)) return "points of the three";
        // Five different ids must remain; a card copied over another would leave fewer.
        return ids.size() == 5 ? std::string() : std::string("a card was lost");
    };
    std::string fault;
    for (int step = 0; step < 10000 && fault.empty(); ++step) {
        const auto [ga, sa] = any();
        const auto [gb, sb] = any();
        const auto before = Groups();
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0:
                Tap(At(Card(ga, sa)));
                // Both picks may be the same slot, and then the second tap just drops the choice.
                // If a card was already chosen from an earlier step, the first tap ends that
                // choice and the second starts a new one.
                Tap(At(Card(gb, sb)));
                break;
            case 1:
                // A drag needs two different slots; with the same one the pointer would not leave
                // the card.
                if (ga != gb || sa != sb) Drag(At(Card(ga, sa)), At(Card(gb, sb)));
                break;
            case 2:
                Drag(At(Card(ga, sa)), Background());
                break;
            default:
                Tap(At(Card(ga, sa)));  // a choice left open for the next action, or an exchange it ends
                break;
        }
        // A draft is expected only if the records changed, so taps that cancel and drops on the
        // background must add nothing.
        if (Groups() != before) expected.push_back({0, Groups()[0], Groups()[1]});
        fault = check();
        if (!fault.empty()) fault = "step " + std::to_string(step) + ": " + fault;
        // The link is drained every 250 steps, at 249, 499 and so on, so a lost draft is reported
        // near the step that caused it and not only at the end.
        if (step % 250 == 249 && Arrangements(expected.size()).size() != expected.size())
            fault = "step " + std::to_string(step) + ": drafts lost";
    }
    EXPECT_EQ(fault, "");
    const auto sent = Arrangements(expected.size());
    ASSERT_EQ(sent.size(), expected.size());
    // The drafts are compared one by one in order, since each must show the groups as they stood
    // right after its own exchange.
    for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(sent[i], expected[i]) << "draft " << i;
}

}  // namespace
