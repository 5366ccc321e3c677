// The two row arranging panels from their templates: filling, taps and drags through the pointer, the row
// swap, the verdict drawn, sending and confirming as the server receives it, and the ChiAt table's calls.
#include <random>
#include <set>

#include "core/app/GlobalController.h"
#include "core/popups/PopupController.h"
#include "core/widgets/CloseObject.h"
#include "games/maubinh/ArrangingPanelFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Toggle.h"
#include "table/XepBaiController.h"

namespace {

using namespace maubinh_test;
using ui::Localization;

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow{1, 0.922f, 0.016f, 1};
const engine::Color kBlamed{1, 0.686f, 0.686f, 1};

class ArrangingPanelTest : public ArrangingPanelFixture {
  protected:
    core::PopupController& Popup() { return *core::GlobalController::instance->panelPopup; }
    static std::string L(const char* key) { return Localization::Get(key); }
    std::string RowText(int row) { return panel->_comboNameText[static_cast<size_t>(row)]->Text(); }
    std::string Mark(int row) { return panel->sprCheckChi[static_cast<size_t>(row)]->SpriteName(); }
    bool Toggle(int row) { return panel->togChi[static_cast<size_t>(row)]->Value(); }
    bool Warned() { return panel->lblBadarrange->node().ActiveSelf(); }
    void Press(const char* button) {
        panel->node().Find(button)->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

TEST_F(ArrangingPanelTest, FillingLaysTheRowsOutAndSendsNothing) {
    Make();
    FillInOrder();
    const std::array<Ids, 3> given = {kFront, kMiddle, kBack};
    const engine::Vec3 expected[3][5] = {
        {{-280, 210, 0}, {-140, 210, 0}, {0, 210, 0}},
        {{-280, 20, 0}, {-140, 20, 0}, {0, 20, 0}, {140, 20, 0}, {280, 20, 0}},
        {{-280, -170, 0}, {-140, -170, 0}, {0, -170, 0}, {140, -170, 0}, {280, -170, 0}}};
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(panel->_cardGroupItems[r].size(), given[r].size());
        for (int s = 0; s < static_cast<int>(given[r].size()); ++s) {
            SCOPED_TRACE(testing::Message() << "row " << r << " slot " << s);
            table::CardDragDrop& c = Card(r, s);
            EXPECT_EQ(c.node().localPosition, expected[r][s]);
            EXPECT_EQ(c.indexGroup, r);
            EXPECT_EQ(c.indexCardinGroup, s);
            EXPECT_EQ(c.card.Value, given[r][s]);
            EXPECT_EQ(Face(c).SpriteName(), c.card.SpriteName());
        }
    }
    EXPECT_EQ(Face(Card(0, 0)).SpriteName(), "2_bich");
    EXPECT_EQ(Face(Card(2, 0)).SpriteName(), "1_bich");
    EXPECT_EQ(Rows(), given);
    EXPECT_TRUE(AllArrangements().empty());
}

// Arrays of the wrong length or with ids outside the deck fill what they can and never crash; a row that
// is not whole shows backs and is not judged (no type text).
TEST_F(ArrangingPanelTest, MalformedFillsShowBacksAndLeaveTheRowUnjudged) {
    struct Case {
        const char* name;
        Ids front, middle, back;
        std::array<bool, 3> judged;
    };
    const Ids front = Cards({"2s", "5c", "9d"}), middle = Cards({"Ks", "Kc", "4d", "6h", "8s"}),
              back = Cards({"As", "Ac", "Ad", "Jh", "Qh"});
    Ids longFront = front;
    longFront.push_back(Id("3h"));
    Ids shortBack(back.begin(), back.begin() + 3);
    Ids badMiddle = middle;
    badMiddle[2] = 52;
    Ids negativeFront = front;
    negativeFront[1] = -7;
    const Case cases[] = {
        {"longer front", longFront, middle, back, {true, true, true}},
        {"shorter back", front, middle, shortBack, {true, true, false}},
        {"id 52 in the middle", front, badMiddle, back, {true, false, true}},
        {"negative id in front", negativeFront, middle, back, {false, true, true}},
        {"all empty", {}, {}, {}, {false, false, false}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.front, c.middle, c.back);
        const std::array<size_t, 3> slots = {3, 5, 5};
        const std::array<const Ids*, 3> given = {&c.front, &c.middle, &c.back};
        for (int r = 0; r < 3; ++r) {
            ASSERT_EQ(panel->_CcardGroup[r].size(), slots[r]);
            for (size_t s = 0; s < slots[r]; ++s) {
                const bool fits = s < given[r]->size() && (*given[r])[s] >= 0 && (*given[r])[s] <= 51;
                if (!fits) {
                    EXPECT_EQ(Face(Card(r, static_cast<int>(s))).SpriteName(), "Back") << r << "/" << s;
                }
            }
            EXPECT_EQ(!RowText(r).empty(), c.judged[r]) << "row " << r;
        }
    }
    // Exchanges and the swap still work on a row with a hole.
    Fill(front, middle, shortBack);
    Tap(At(Card(2, 4)));
    Tap(At(Card(0, 0)));
    Press("btnDoiChi");
    const auto sent = Arrangements(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rows[0], (Ids{-1, Id("5c"), Id("9d")}));
    EXPECT_EQ(sent[1].rows[1], (Ids{Id("As"), Id("Ac"), Id("Ad"), -1, Id("2s")}));
}

// Any two slots, in one row or across rows, by two taps or by a drag: the two trade places and depths and
// one draft goes out with every row in slot order. The ChiAt card reads its exchange in another order;
// both panels are run to show it ends the same.
TEST_F(ArrangingPanelTest, TwoCardsTradePlacesByTapsOrByADragAndOneDraftGoesOut) {
    struct Pair {
        int ra, sa, rb, sb;
    };
    const Pair pairs[] = {{0, 1, 2, 3}, {1, 0, 1, 4}, {2, 2, 0, 0}, {1, 3, 2, 3}};
    for (bool chiAt : {false, true})
        for (bool drag : {false, true})
            for (const Pair& p : pairs) {
                SCOPED_TRACE(testing::Message() << (chiAt ? "ChiAt " : "plain ") << (drag ? "drag " : "taps ")
                                                << p.ra << "/" << p.sa << " with " << p.rb << "/" << p.sb);
                game.requests.clear();
                Make(chiAt);
                FillInOrder();
                table::CardDragDrop& a = Card(p.ra, p.sa);
                table::CardDragDrop& b = Card(p.rb, p.sb);
                const engine::Vec3 aAt = a.node().localPosition, bAt = b.node().localPosition;
                const int aDepth = a.node().depth, bDepth = b.node().depth;
                std::array<Ids, 3> expected = {kFront, kMiddle, kBack};
                std::swap(expected[p.ra][p.sa], expected[p.rb][p.sb]);
                if (drag) {
                    Drag(At(a), At(b));
                } else {
                    Tap(At(a));
                    EXPECT_EQ(Face(a).GetColor(), kYellow);
                    Tap(At(b));
                }
                EXPECT_EQ(a.node().localPosition, bAt);
                EXPECT_EQ(b.node().localPosition, aAt);
                EXPECT_EQ(a.node().depth, bDepth);
                EXPECT_EQ(b.node().depth, aDepth);
                EXPECT_EQ(std::make_pair(a.indexGroup, a.indexCardinGroup), std::make_pair(p.rb, p.sb));
                EXPECT_EQ(std::make_pair(b.indexGroup, b.indexCardinGroup), std::make_pair(p.ra, p.sa));
                EXPECT_EQ(&Card(p.rb, p.sb), &a);
                EXPECT_EQ(Rows(), expected);
                EXPECT_EQ(panel->LaBaiChon.Get(), nullptr);
                EXPECT_FALSE(a.dangchon);
                EXPECT_FALSE(b.dangchon);
                EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
                const auto sent = AllArrangements();
                ASSERT_EQ(sent.size(), 1u);
                EXPECT_EQ(sent[0], (Arrangement{0, expected}));
                panel->node().Detach();
                Step();
            }
}

// The ChiAt card's exchange as its own steps read (the moving card remembers itself, takes the other's
// place, rotation and depth, the other takes the remembered ones, then the panel is told (other, moving)),
// replayed beside the shared card's: the same places, rotations, depths, slots, colours and call.
struct ForwardingController : table::XepBaiController {
    table::XepBaiController* panel = nullptr;
    std::vector<std::pair<table::CardDragDrop*, table::CardDragDrop*>> calls;
    void ChangeCards(table::CardDragDrop* a, table::CardDragDrop* b) override {
        calls.emplace_back(a, b);
        panel->ChangeCards(a, b);
    }
};

TEST_F(ArrangingPanelTest, TheChiAtCardsExchangeReadInItsOwnOrderEndsTheSame) {
    struct Seen {
        engine::Vec3 at;
        float rotation;
        int depth, row, slot;
        engine::Color colour;
        bool operator==(const Seen&) const = default;
    };
    auto seen = [](const table::CardDragDrop& c) {
        return Seen{c.node().localPosition, c.node().localRotation,
                    c.node().depth,         c.indexGroup,
                    c.indexCardinGroup,     c.node().GetComponent<ui::Sprite>()->GetColor()};
    };
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "drag" : "taps");
        game.requests.clear();
        Make(true);
        FillInOrder();
        ForwardingController forward;
        forward.panel = panel;
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < (r == 0 ? 3 : 5); ++s) Card(r, s).arrangecard = &forward;
        // `moving` is tapped second (or dragged); `other` was chosen first (or is dropped on).
        table::CardDragDrop& other = Card(0, 1);
        table::CardDragDrop& moving = Card(2, 3);
        other.node().localRotation = 7;
        const Seen m0 = seen(moving), o0 = seen(other);

        // The steps in the ChiAt card's order, on copies.
        Seen m = m0, o = o0;
        const Seen remembered = m;
        const Seen read = o;
        std::swap(m.row, o.row);
        std::swap(m.slot, o.slot);
        m.at = read.at;
        m.rotation = read.rotation;
        m.depth = read.depth;
        o.at = remembered.at;
        o.depth = remembered.depth;
        m.colour = o.colour = kWhite;  // the verdict repaints both; these rows stay in order

        if (drag) {
            Drag(At(moving), At(other));
        } else {
            Tap(At(other));
            Tap(At(moving));
        }
        EXPECT_EQ(seen(moving), m);
        EXPECT_EQ(seen(other), o);
        ASSERT_EQ(forward.calls.size(), 1u);
        EXPECT_EQ(forward.calls[0], std::make_pair(&other, &moving));
        std::array<Ids, 3> expected = {kFront, kMiddle, kBack};
        std::swap(expected[0][1], expected[2][3]);
        EXPECT_EQ(Rows(), expected);
        EXPECT_EQ(AllArrangements(), (std::vector<Arrangement>{{0, expected}}));
        panel->node().Detach();
        Step();
    }
}

TEST_F(ArrangingPanelTest, ACardTappedTwiceOrDroppedOffTheCardsStaysAndSendsNothing) {
    Make();
    FillInOrder();
    table::CardDragDrop& a = Card(1, 2);
    const engine::Color before = Face(a).GetColor();
    Tap(At(a));
    Tap(At(a));
    EXPECT_EQ(Face(a).GetColor(), before);
    EXPECT_EQ(panel->LaBaiChon.Get(), nullptr);
    EXPECT_FALSE(a.dangchon);

    const engine::Vec3 at = a.node().localPosition;
    const int depth = a.node().depth;
    Drag(At(a), Background());
    EXPECT_EQ(a.node().localPosition, at);
    EXPECT_EQ(a.node().depth, depth);
    EXPECT_EQ(Rows(), (std::array<Ids, 3>{kFront, kMiddle, kBack}));
    EXPECT_TRUE(AllArrangements().empty());
}

// A call naming a missing card or a card whose indices name no slot writes nothing, judges nothing and
// sends nothing.
TEST_F(ArrangingPanelTest, ChangeCardsWithAMissingCardOrNoSlotDoesNothing) {
    Make();
    FillInOrder();
    table::CardDragDrop& a = Card(0, 0);
    table::CardDragDrop& b = Card(1, 0);
    panel->ChangeCards(nullptr, &b);
    panel->ChangeCards(&a, nullptr);
    for (auto [row, slot] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{1, -2}}) {
        SCOPED_TRACE(testing::Message() << row << "/" << slot);
        a.indexGroup = row;
        a.indexCardinGroup = slot;
        panel->ChangeCards(&a, &b);
    }
    EXPECT_EQ(Rows(), (std::array<Ids, 3>{kFront, kMiddle, kBack}));
    EXPECT_TRUE(AllArrangements().empty());
}

TEST_F(ArrangingPanelTest, TheSwapButtonTradesTheRowsOfFiveCardForCardAndSendsOnce) {
    Make();
    FillInOrder();
    std::array<table::CardDragDrop*, 5> middle{}, back{};
    for (int s = 0; s < 5; ++s) {
        middle[s] = &Card(1, s);
        back[s] = &Card(2, s);
    }
    Press("btnDoiChi");
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(middle[s]->indexGroup, 2);
        EXPECT_EQ(middle[s]->indexCardinGroup, s);
        EXPECT_EQ(middle[s]->node().localPosition, SlotAt(2, s));
        EXPECT_EQ(back[s]->indexGroup, 1);
        EXPECT_EQ(back[s]->indexCardinGroup, s);
        EXPECT_EQ(back[s]->node().localPosition, SlotAt(1, s));
        EXPECT_EQ(&Card(1, s), back[s]);
    }
    EXPECT_EQ(Rows(), (std::array<Ids, 3>{kFront, kBack, kMiddle}));
    // Three aces in the middle over a pair of kings behind: the swap is a foul, and the panel says so.
    EXPECT_TRUE(panel->lung);
    const auto sent = AllArrangements();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Arrangement{0, {kFront, kBack, kMiddle}}));
}

TEST_F(ArrangingPanelTest, ConfirmingInOrderSendsTheFinalRowsInTheirSendingOrderAtOnce) {
    Make();
    FillInOrder();
    Press("btnBinhXong");
    EXPECT_FALSE(Popup().node().ActiveSelf());
    const auto sent = Arrangements(1);
    ASSERT_EQ(sent.size(), 1u);
    // High card: the highest first, then the rest from the top; a pair first; three of a kind first.
    EXPECT_EQ(sent[0], (Arrangement{1,
                                    {Cards({"9d", "5c", "2s"}), Cards({"Kc", "Ks", "8s", "6h", "4d"}),
                                     Cards({"Ad", "Ac", "As", "Qh", "Jh"})}}));
}

TEST_F(ArrangingPanelTest, ConfirmingAFoulAsksFirstAndSendsOnlyOnOk) {
    for (bool chiAt : {false, true}) {
        SCOPED_TRACE(chiAt ? "ChiAt" : "plain");
        game.requests.clear();
        board.seatKinds.clear();
        Localization::SetLanguage("Myanmar");  // the two OK keys read alike in English
        Make(chiAt);
        // A pair of kings in front of a nine-high middle.
        const Ids front = Cards({"Ks", "Kc", "2s"}), middle = Cards({"5c", "9d", "4d", "6h", "8s"});
        Fill(front, middle, kBack);
        ASSERT_TRUE(panel->lung);
        Press("btnBinhXong");
        core::PopupController& popup = Popup();
        ASSERT_TRUE(popup.node().ActiveSelf());
        EXPECT_EQ(popup.lblContent->Text(), L("binhlung"));
        EXPECT_EQ(popup.labelHeader->Text(), L("nhacnho"));
        EXPECT_TRUE(popup.btnX->node().ActiveSelf());
        EXPECT_EQ(popup.labelCancel->Text(), L("xeplai"));
        EXPECT_EQ(popup.labelOk->Text(), L(chiAt ? "xacnhan" : "Xacnhan"));
        EXPECT_NE(L("xacnhan"), L("Xacnhan"));

        popup.clickCancel();
        EXPECT_FALSE(popup.node().ActiveSelf());
        EXPECT_TRUE(panel->lung);
        EXPECT_EQ(Rows(), (std::array<Ids, 3>{front, middle, kBack}));
        EXPECT_TRUE(AllArrangements().empty());
        EXPECT_TRUE(board.seatKinds.empty());

        Press("btnBinhXong");
        popup.clickOk();
        const auto sent = Arrangements(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].state, 1);
        EXPECT_EQ(sent[0].rows[0], Cards({"Kc", "Ks", "2s"}));
        if (chiAt) {
            ASSERT_EQ(board.seatKinds.size(), 1u);
            EXPECT_EQ(board.seatKinds[0], std::make_pair(kMe, KieuToiTrangMauBinh::None));
            // The seat's marker request reached the server ahead of the final arrangement.
            ASSERT_GE(game.requests.size(), 2u);
            EXPECT_EQ(game.requests[0].parameters.TryGetInt(0), 133);
            EXPECT_EQ(game.requests[1].parameters.TryGetInt(0), kArrange);
        } else {
            EXPECT_TRUE(board.seatKinds.empty());
        }
        Localization::SetLanguage("English");
        panel->node().Detach();
        Step();
    }
}

// The verdict as the player sees it: type texts, toggles, marks sized to their picture, the warning, the
// blamed row's tint and one vibration per foul only while vibration is on.
TEST_F(ArrangingPanelTest, EachVerdictIsDrawnOnTheRows) {
    ui::Sprite::SetNativeSizeSource(
        [](const std::string&, const std::string& name) -> std::optional<engine::Vec2> {
            if (name == "checktoogle") return engine::Vec2{44, 40};
            if (name == "false") return engine::Vec2{36, 36};
            return std::nullopt;
        });
    Make();
    FillInOrder();
    EXPECT_EQ(RowText(0), L("TXT_POKER_HIGH_CARD"));
    EXPECT_EQ(RowText(1), L("TXT_POKER_ONE_PAIR"));
    EXPECT_EQ(RowText(2), L("TXT_POKER_THREE_OF_KIND"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(Toggle(r));
        EXPECT_EQ(Mark(r), "checktoogle");
    }
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(panel->lung);
    EXPECT_EQ(maubinh::DeviceVibration::Count(), 0);
    // The pair of kings shows its border, the rest of the middle none.
    EXPECT_TRUE(Card(1, 0).node().GetComponent<table::CardScript>()->vienbai->ActiveSelf());
    EXPECT_FALSE(Card(1, 2).node().GetComponent<table::CardScript>()->vienbai->ActiveSelf());

    // 9d for Ks keeps the rows in order (king high in front of king-nine high); 2s for Kc then puts a pair
    // of kings in front of a nine-high middle.
    Tap(At(Card(0, 2)));
    Tap(At(Card(1, 0)));
    EXPECT_FALSE(panel->lung);
    Tap(At(Card(0, 0)));
    Tap(At(Card(1, 1)));
    const auto rows = Rows();
    EXPECT_EQ(rows[0], Cards({"Kc", "5c", "Ks"}));
    EXPECT_TRUE(panel->lung);
    EXPECT_TRUE(Warned());
    EXPECT_EQ(std::vector<bool>({Toggle(0), Toggle(1), Toggle(2)}), std::vector<bool>({false, false, true}));
    EXPECT_EQ(Mark(0), "false");
    EXPECT_EQ(Mark(1), "false");
    EXPECT_EQ(Mark(2), "checktoogle");
    EXPECT_EQ(panel->sprCheckChi[0]->node().size, (engine::Vec2{36, 36}));
    EXPECT_EQ(panel->sprCheckChi[2]->node().size, (engine::Vec2{44, 40}));
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(Face(Card(1, s)).GetColor(), kBlamed) << s;
        EXPECT_EQ(Face(Card(2, s)).GetColor(), kWhite) << s;
    }
    EXPECT_EQ(maubinh::DeviceVibration::Count(), 1);

    core::InfoMain::Chedorung = false;
    Press("btnDoiChi");  // still foul: three aces in the middle over a pair behind
    EXPECT_TRUE(panel->lung);
    EXPECT_EQ(maubinh::DeviceVibration::Count(), 1);
    // Middle against back blames the back: toggles front on, middle and back off.
    EXPECT_EQ(std::vector<bool>({Toggle(0), Toggle(1), Toggle(2)}), std::vector<bool>({true, false, false}));
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Face(Card(2, s)).GetColor(), kBlamed) << s;
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Face(Card(1, s)).GetColor(), kWhite) << s;
    ui::Sprite::SetNativeSizeSource(nullptr);
}

// A strong row's effect plays when the row gains a card, not for an exchange inside it, hides itself when
// its clip ends, and is hidden whenever the panel is shown anew.
TEST_F(ArrangingPanelTest, RowEffectsPlayForNewCardsAndHideThemselves) {
    Make();
    core::CloseObject* back = panel->HieuUng_Chi3;
    core::CloseObject* middle = panel->HieuUng_Chi2;
    // A flush of hearts behind, freshly dealt.
    Fill(kFront, kMiddle, Cards({"3h", "7h", "Jh", "Qh", "Ah"}));
    EXPECT_TRUE(back->node().ActiveSelf());
    EXPECT_FALSE(middle->node().ActiveSelf());
    EXPECT_FALSE(panel->HieuUng_Chi1->node().ActiveSelf());

    PumpFor(2.0);  // the clip is twenty frames at twenty a second
    EXPECT_FALSE(back->node().ActiveSelf());

    Tap(At(Card(2, 0)));
    Tap(At(Card(2, 4)));
    EXPECT_FALSE(back->node().ActiveSelf()) << "an exchange inside the row";
    Tap(At(Card(2, 4)));  // 3h
    Tap(At(Card(1, 3)));  // 6h: still a flush behind, with a card it did not have
    EXPECT_TRUE(back->node().ActiveSelf());
    EXPECT_FALSE(panel->lung);

    Tap(At(Card(0, 0)));
    ASSERT_NE(panel->LaBaiChon.Get(), nullptr);
    panel->node().SetActive(false);
    panel->node().SetActive(true);
    EXPECT_FALSE(back->node().ActiveSelf());
    EXPECT_FALSE(panel->lung);
    EXPECT_EQ(panel->LaBaiChon.Get(), nullptr);
}

TEST_F(ArrangingPanelTest, RegainingFocusPutsEveryCardBackOnItsSlot) {
    Make();
    FillInOrder();
    Tap(At(Card(0, 0)));
    Tap(At(Card(2, 1)));
    const auto rows = Rows();
    table::CardDragDrop& a = Card(1, 2);
    input().PointerDown(At(a));
    input().PointerMove({At(a).x + 60, At(a).y + 50});
    input().PointerMove({At(a).x + 90, At(a).y + 70});
    ASSERT_NE(a.node().localPosition, SlotAt(1, 2));
    engine.SetPaused(true);
    Card(0, 1).node().localPosition = {5, 5, 0};
    engine.SetPaused(false);
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < (r == 0 ? 3 : 5); ++s) {
            EXPECT_EQ(Card(r, s).node().localPosition, SlotAt(r, s)) << r << "/" << s;
            EXPECT_EQ(std::make_pair(Card(r, s).indexGroup, Card(r, s).indexCardinGroup),
                      std::make_pair(r, s));
        }
    EXPECT_EQ(Rows(), rows);
    EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
    input().PointerUp({0, 0});
    EXPECT_EQ(AllArrangements().size(), 1u);
}

// Each ChiAt judgement ends in exactly one call to the table with the judge's offer; without a table the
// panel judges and sends all the same.
TEST_F(ArrangingPanelTest, EveryChiAtJudgementTellsTheTableOnce) {
    Make(true);
    // Queen-king-ace in front of a six-high and a jack-high straight.
    const Ids front = Cards({"Qs", "Kc", "Ad"}), middle = Cards({"2s", "3c", "4d", "5h", "6s"}),
              back = Cards({"7c", "8d", "9h", "Ts", "Jc"});
    panel->SetCard3Chi(front, middle, back);
    ASSERT_EQ(board.offers.size(), 1u);
    EXPECT_EQ(board.offers[0], (RecordingBoard::Offer{true, L("BaSanh"), KieuToiTrangMauBinh::BaSanh}));
    EXPECT_EQ(RowText(0), L("TXT_POKER_STRAIGHT"));

    Tap(At(Card(0, 0)));
    Tap(At(Card(0, 1)));  // an exchange inside the front
    ASSERT_EQ(board.offers.size(), 2u);
    Tap(At(Card(0, 0)));
    Tap(At(Card(1, 0)));  // the straight in front is broken
    ASSERT_EQ(board.offers.size(), 3u);
    EXPECT_EQ(board.offers[2], (RecordingBoard::Offer{false, L("BaSanh"), KieuToiTrangMauBinh::BaSanh}));
    Press("btnDoiChi");
    ASSERT_EQ(board.offers.size(), 4u);

    board.serverKind = KieuToiTrangMauBinh::NamDoi1Sam;
    auto* chiAt = static_cast<maubinh::ArrangeMauBinhChiAtController*>(panel);
    chiAt->SetCardsAllHand(front, middle, back);
    ASSERT_EQ(board.offers.size(), 5u);
    EXPECT_EQ(board.offers[4],
              (RecordingBoard::Offer{true, L("NamDoi1Sam"), KieuToiTrangMauBinh::NamDoi1Sam}));
    EXPECT_EQ(AllArrangements().size(), 3u);

    board.offers.clear();
    game.requests.clear();
    panel->node().Detach();
    Make(true, false);
    panel->SetCard3Chi(front, middle, back);
    Tap(At(Card(0, 0)));
    Tap(At(Card(0, 2)));
    Press("btnBinhXong");
    EXPECT_TRUE(board.offers.empty());
    const auto sent = Arrangements(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].state, 1);
}

// Ten thousand seeded taps, drags and swaps: after each, the lists and the card objects agree slot for
// slot, and every draft the server received holds the rows that were on show when it left.
TEST_F(ArrangingPanelTest, RandomPlayKeepsTheListsAndTheCardsInStep) {
    Make();
    FillInOrder();
    std::mt19937 rng(20261230);
    std::vector<Arrangement> expected;
    const std::array<int, 3> slots = {3, 5, 5};
    auto any = [&]() {
        const int n = std::uniform_int_distribution<int>(0, 12)(rng);
        return n < 3 ? std::make_pair(0, n) : std::make_pair(1 + (n - 3) / 5, (n - 3) % 5);
    };
    std::string fault;
    auto check = [&]() {
        std::set<int32_t> ids;
        for (int r = 0; r < 3; ++r) {
            if (panel->_cardGroupItems[r].size() != static_cast<size_t>(slots[r]) ||
                panel->_CcardGroup[r].size() != static_cast<size_t>(slots[r]))
                return "row " + std::to_string(r) + " has the wrong length";
            for (int s = 0; s < slots[r]; ++s) {
                const table::CardDragDrop& c = Card(r, s);
                if (c.indexGroup != r || c.indexCardinGroup != s)
                    return "indices at " + std::to_string(r * 10 + s);
                if (c.card.Value != panel->_CcardGroup[r][s]->Value)
                    return "record at " + std::to_string(r * 10 + s);
                if (c.node().localPosition != SlotAt(r, s)) return "place at " + std::to_string(r * 10 + s);
                ids.insert(c.card.Value);
            }
        }
        return ids.size() == 13 ? std::string() : std::string("a card was lost");
    };
    for (int step = 0; step < 10000 && fault.empty(); ++step) {
        const auto [ra, sa] = any();
        const auto [rb, sb] = any();
        const auto before = Rows();
        switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
            case 0:
                Tap(At(Card(ra, sa)));
                Tap(At(Card(rb, sb)));
                break;
            case 1:
                if (ra != rb || sa != sb) Drag(At(Card(ra, sa)), At(Card(rb, sb)));
                break;
            case 2:
                Drag(At(Card(ra, sa)), Background());
                break;
            case 3:
                Press("btnDoiChi");
                break;
            default:
                Tap(At(Card(ra, sa)));  // a choice left open for the next action, or an exchange it ends
                break;
        }
        // Every action makes at most one exchange or swap, and each changes the rows.
        if (Rows() != before) expected.push_back({0, Rows()});
        fault = check();
        if (!fault.empty()) fault = "step " + std::to_string(step) + ": " + fault;
        if (step % 250 == 249) {
            const auto sent = Arrangements(expected.size());
            if (sent.size() != expected.size()) fault = "step " + std::to_string(step) + ": drafts lost";
        }
    }
    EXPECT_EQ(fault, "");
    const auto sent = Arrangements(expected.size());
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(sent[i], expected[i]) << "draft " << i;
}

}  // namespace

namespace {

// What the ChiAt table asks of the panel's class directly: the send order of a declared hand's rows and
// the names of the instant-win kinds, localized.
TEST_F(ArrangingPanelTest, TheChiAtTableOrdersRowsAndNamesKindsThroughThePanel) {
    using maubinh::ArrangeMauBinhChiAtController;
    maubinh::RowCards row;
    for (int32_t id : {28, 31, 9, 10, 44})
        row.push_back(std::make_shared<core::Class_LaBai>(core::EnumGameId::GPoker, id, 0));
    EXPECT_EQ(ArrangeMauBinhChiAtController::SapXepLaiBo(row), (Ids{31, 28, 10, 9, 44}));
    EXPECT_EQ(ArrangeMauBinhChiAtController::StringKindOfInstantWin(KieuToiTrangMauBinh::BaThung),
              L("BaThung"));
    EXPECT_EQ(ArrangeMauBinhChiAtController::StringKindOfInstantWin(KieuToiTrangMauBinh::RongCuon),
              L("RongCuon"));
    EXPECT_EQ(ArrangeMauBinhChiAtController::StringKindOfInstantWin(KieuToiTrangMauBinh::None), "");
    EXPECT_EQ(ArrangeMauBinhChiAtController::StringKindOfInstantWin(KieuToiTrangMauBinh::SapLang), "");
    EXPECT_NE(L("BaThung"), "BaThung") << "the key has a text of its own";
}

}  // namespace
