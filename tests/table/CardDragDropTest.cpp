// A hand of 13 cards being arranged into one row of 3 and two rows of 5, driven by the pointer on a
// manual clock: taps choose and exchange, drags exchange or go back, and the rows always add up.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "platform/ui/DragDropItem.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFixture.h"
#include "table/CardDragDrop.h"
#include "table/CardScript.h"
#include "table/RecordingXepBaiController.h"

namespace table {
namespace {

constexpr std::array<int, 3> kRowLength = {3, 5, 5};
constexpr float kPitchX = 100;  // cards are 80 wide: a gap of 20 between neighbours
constexpr float kPitchY = 150;  // and 120 high: 30 between rows

// Where slot (row, place) stands in the hand: rows from the top, places centred.
engine::Vec3 SlotPosition(int row, int place) {
    const float first = -kPitchX * static_cast<float>(kRowLength[static_cast<size_t>(row)] - 1) / 2;
    return {first + kPitchX * static_cast<float>(place), 150 - kPitchY * static_cast<float>(row), 0};
}

// The slot a card stands in, read back from its position alone.
std::optional<std::pair<int, int>> SlotAt(engine::Vec3 p) {
    for (int row = 0; row < 3; ++row)
        for (int place = 0; place < kRowLength[static_cast<size_t>(row)]; ++place) {
            const engine::Vec3 s = SlotPosition(row, place);
            if (std::abs(s.x - p.x) < 1e-3f && std::abs(s.y - p.y) < 1e-3f) return std::make_pair(row, place);
        }
    return std::nullopt;
}

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kYellow{1, 0.922f, 0.016f, 1};

class CardDragDropTest : public ui_test::UiFixture {
  protected:
    RecordingXepBaiController controller;
    engine::Node* hand = nullptr;
    std::vector<CardDragDrop*> cards;  // in slot order at the start: row 0, then 1, then 2

    void SetUp() override {
        UiFixture::SetUp();
        // The table under the hand takes drops that land on no card.
        engine::Node& table = PanelNode("table", 0);
        table.size = {1280, 720};
        table.AddComponent<ui::Collider>();
        hand = &PanelNode("hand", 1);
        int n = 0;
        for (int row = 0; row < 3; ++row)
            for (int place = 0; place < kRowLength[static_cast<size_t>(row)]; ++place, ++n) {
                engine::Node& c = Box(*hand, "c" + std::to_string(n), {0, 0}, {80, 120});
                c.localPosition = SlotPosition(row, place);
                c.AddComponent<ui::Sprite>();
                auto& script = c.AddComponent<CardScript>();
                auto& drag = c.AddComponent<CardDragDrop>();
                drag.arrangecard = &controller;
                drag.card = core::Class_LaBai(core::EnumGameId::GMauBinh, 4 * n, n);
                drag.indexGroup = row;
                drag.indexCardinGroup = place;
                cards.push_back(&drag);
                Step();
                script.ThietLapDepth(10 + n);
            }
        Step();
    }

    CardDragDrop& Card(int n) { return *cards[static_cast<size_t>(n)]; }
    static engine::Vec2 At(const CardDragDrop& c) {
        const engine::Vec3 w = c.node().WorldPosition();
        return {w.x, w.y};
    }
    static ui::Sprite& Face(const CardDragDrop& c) { return *c.node().GetComponent<ui::Sprite>(); }
    static int DepthOf(const CardDragDrop& c) { return c.node().depth; }

    // Every card stands in the slot its indices name, and each slot holds one card.
    void ExpectRowsMatchPlaces() {
        std::map<std::pair<int, int>, int> held;
        std::array<int, 3> lengths{};
        for (size_t i = 0; i < cards.size(); ++i) {
            const CardDragDrop& c = *cards[i];
            const auto slot = SlotAt(c.node().localPosition);
            ASSERT_TRUE(slot) << "card " << i << " stands in no slot";
            EXPECT_EQ(*slot, std::make_pair(c.indexGroup, c.indexCardinGroup)) << "card " << i;
            EXPECT_EQ(held[*slot]++, 0) << "two cards in one slot";
            ++lengths[static_cast<size_t>(c.indexGroup)];
        }
        EXPECT_EQ(lengths, (std::array<int, 3>{3, 5, 5}));
    }
};

TEST_F(CardDragDropTest, ACardShowsItsFaceFromItsFirstFrameAndARedrawClearsItsChoice) {
    // Mau Binh numbers from the two of spades; id 48 is the ace of spades, 21 the seven of clubs.
    EXPECT_EQ(Face(Card(0)).SpriteName(), "2_bich");
    EXPECT_EQ(Face(Card(12)).SpriteName(), "1_bich");
    EXPECT_EQ(Card(0).parent.Get(), hand);

    CardDragDrop& a = Card(6);
    Tap(At(a));
    ASSERT_TRUE(a.dangchon);
    a.card = core::Class_LaBai(core::EnumGameId::GMauBinh, 21, 6);
    a.SetSpriteName();
    EXPECT_EQ(Face(a).SpriteName(), "7_chuon");
    EXPECT_FALSE(a.dangchon);
}

TEST_F(CardDragDropTest, ResetDragEndsADragAtOnce) {
    CardDragDrop& a = Card(8);
    const engine::Vec2 from = At(a);
    input().PointerDown(from);
    input().PointerMove({from.x + 40, from.y});
    ASSERT_EQ(ui::DragDropItem::Dragged().size(), 1u);
    ASSERT_TRUE(a.IsDragging());

    a.ResetDrag();
    EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
    EXPECT_FALSE(a.IsDragging());
    EXPECT_FALSE(a.IsPressed());
    EXPECT_TRUE(a.ColliderEnabled());
    input().PointerUp({from.x + 40, from.y});
    EXPECT_TRUE(controller.calls.empty());
}

TEST_F(CardDragDropTest, TappingOneCardThenAnotherExchangesThemAndTellsTheController) {
    CardDragDrop& a = Card(1);   // row 0, place 1
    CardDragDrop& b = Card(11);  // row 2, place 3
    a.node().localRotation = 12;
    const engine::Color aBefore{0.8f, 0.9f, 1, 1};
    Face(a).SetColor(aBefore);
    const engine::Vec3 aPlace = a.node().localPosition, bPlace = b.node().localPosition;

    Tap(At(a));
    EXPECT_EQ(Face(a).GetColor(), kYellow);
    EXPECT_TRUE(a.dangchon);
    EXPECT_EQ(controller.LaBaiChon.Get(), &a);
    EXPECT_TRUE(controller.calls.empty());

    Tap(At(b));
    EXPECT_EQ(a.node().localPosition, bPlace);
    EXPECT_EQ(b.node().localPosition, aPlace);
    EXPECT_EQ(DepthOf(a), 10 + 11);
    EXPECT_EQ(DepthOf(b), 10 + 1);
    EXPECT_EQ(std::make_pair(a.indexGroup, a.indexCardinGroup), std::make_pair(2, 3));
    EXPECT_EQ(std::make_pair(b.indexGroup, b.indexCardinGroup), std::make_pair(0, 1));
    // The card that moves takes the tilt of the place it lands in; the other keeps its own.
    EXPECT_FLOAT_EQ(b.node().localRotation, 12);
    EXPECT_FLOAT_EQ(a.node().localRotation, 12);
    EXPECT_EQ(Face(a).GetColor(), aBefore);
    EXPECT_EQ(Face(b).GetColor(), kWhite);
    EXPECT_FALSE(a.dangchon);
    EXPECT_FALSE(b.dangchon);
    EXPECT_EQ(controller.LaBaiChon.Get(), nullptr);
    EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
    ASSERT_EQ(controller.calls.size(), 1u);
    EXPECT_EQ(controller.calls[0], std::make_pair(&a, &b));  // the first chosen, then the one tapped
    ExpectRowsMatchPlaces();
}

TEST_F(CardDragDropTest, TappingTheSameCardTwiceUnchoosesItWithoutAnExchange) {
    CardDragDrop& a = Card(4);
    const engine::Color before{0.7f, 0.7f, 0.7f, 1};
    Face(a).SetColor(before);
    const engine::Vec3 place = a.node().localPosition;

    Tap(At(a));
    EXPECT_EQ(Face(a).GetColor(), kYellow);
    Tap(At(a));
    EXPECT_EQ(Face(a).GetColor(), before);
    EXPECT_FALSE(a.dangchon);
    EXPECT_EQ(controller.LaBaiChon.Get(), nullptr);
    EXPECT_EQ(a.node().localPosition, place);
    EXPECT_EQ(DepthOf(a), 14);
    EXPECT_TRUE(controller.calls.empty());

    // Nothing is left chosen: the next tap starts a new choice.
    Tap(At(Card(5)));
    EXPECT_EQ(controller.LaBaiChon.Get(), &Card(5));
    EXPECT_EQ(Face(a).GetColor(), before);
}

TEST_F(CardDragDropTest, ACardChosenThenDraggedBackIsUnchosenByItsNextTapNotExchangedWithItself) {
    CardDragDrop& a = Card(2);
    Tap(At(a));
    const engine::Vec2 from = At(a);
    Drag(from, {from.x + 20, -330});  // onto the table below the hand: back to its slot
    ASSERT_EQ(controller.LaBaiChon.Get(), &a);
    EXPECT_FALSE(a.dangchon);

    Tap(At(a));
    EXPECT_EQ(Face(a).GetColor(), kWhite);
    EXPECT_EQ(controller.LaBaiChon.Get(), nullptr);
    EXPECT_TRUE(controller.calls.empty());
    ExpectRowsMatchPlaces();
}

TEST_F(CardDragDropTest, ADraggedCardDrawsAtDepth30AndGoesBackWhenDroppedOnNoCard) {
    struct Case {
        const char* what;
        bool table;  // the table under the hand takes the drop, or nothing does
    };
    for (const Case& c : {Case{"on the table", true}, Case{"on nothing", false}}) {
        SCOPED_TRACE(c.what);
        engine.SceneRoot().Find("table")->SetActive(c.table);
        CardDragDrop& a = Card(7);
        const engine::Vec3 place = a.node().localPosition;
        const engine::Vec2 from = At(a);

        input().PointerDown(from);
        input().PointerMove({from.x + 30, from.y - 40});
        input().PointerMove({from.x + 60, -330});
        EXPECT_EQ(DepthOf(a), 30);
        EXPECT_FLOAT_EQ(a.node().WorldPosition().y, -330);  // follows the finger
        input().PointerUp({from.x + 60, -330});

        EXPECT_EQ(a.node().localPosition, place);
        EXPECT_EQ(DepthOf(a), 17);
        EXPECT_FALSE(a.IsDragging());
        EXPECT_FALSE(a.IsPressed());
        EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
        EXPECT_TRUE(controller.calls.empty());
        ExpectRowsMatchPlaces();
    }
}

TEST_F(CardDragDropTest, DroppingOnACardOfAnotherRowExchangesRowsAndPlaces) {
    CardDragDrop& m = Card(0);   // row 0, place 0
    CardDragDrop& t = Card(12);  // row 2, place 4
    CardDragDrop& passed = Card(6);
    const engine::Color passedBefore{0.2f, 0.4f, 0.6f, 1};
    Face(passed).SetColor(passedBefore);
    const engine::Vec3 mPlace = m.node().localPosition, tPlace = t.node().localPosition;

    // On the way the drag crosses another card: grey while over it, its own colour once past.
    input().PointerDown(At(m));
    input().PointerMove(At(passed));
    EXPECT_EQ(Face(passed).GetColor(), kGrey);
    input().PointerMove({At(passed).x + 50, At(passed).y - 75});  // between cards, over the table
    EXPECT_EQ(Face(passed).GetColor(), passedBefore);
    input().PointerMove(At(t));
    EXPECT_EQ(Face(t).GetColor(), kGrey);
    ASSERT_EQ(ui::DragDropItem::Dragged().size(), 1u);
    input().PointerUp(At(t));

    EXPECT_EQ(m.node().localPosition, tPlace);
    EXPECT_EQ(t.node().localPosition, mPlace);
    EXPECT_EQ(DepthOf(m), 22);
    EXPECT_EQ(DepthOf(t), 10);
    EXPECT_EQ(std::make_pair(m.indexGroup, m.indexCardinGroup), std::make_pair(2, 4));
    EXPECT_EQ(std::make_pair(t.indexGroup, t.indexCardinGroup), std::make_pair(0, 0));
    EXPECT_EQ(Face(t).GetColor(), kGrey);  // the card dropped on keeps the grey it took
    EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
    ASSERT_EQ(controller.calls.size(), 1u);
    EXPECT_EQ(controller.calls[0], std::make_pair(&t, &m));
    ExpectRowsMatchPlaces();
}

TEST_F(CardDragDropTest, AChosenCardADragPassesOverStillGoesBackToItsColourFromBeforeTheChoice) {
    CardDragDrop& a = Card(6);
    const engine::Color before{0.6f, 0.8f, 0.6f, 1};
    Face(a).SetColor(before);
    Tap(At(a));
    // Another card dragged across the chosen one and dropped on the table: yellow again once past.
    input().PointerDown(At(Card(5)));
    input().PointerMove(At(a));
    EXPECT_EQ(Face(a).GetColor(), kGrey);
    input().PointerMove({At(a).x, -330});
    input().PointerUp({At(a).x, -330});
    EXPECT_EQ(Face(a).GetColor(), kYellow);

    Tap(At(Card(1)));
    EXPECT_EQ(Face(a).GetColor(), before);
    EXPECT_EQ(controller.calls.size(), 1u);
}

TEST_F(CardDragDropTest, ADropOnACardEndsAChoiceInProgress) {
    Tap(At(Card(3)));
    ASSERT_EQ(controller.LaBaiChon.Get(), &Card(3));
    Drag(At(Card(5)), At(Card(9)));
    EXPECT_EQ(controller.LaBaiChon.Get(), nullptr);
    EXPECT_EQ(controller.calls.size(), 1u);
}

TEST_F(CardDragDropTest, AnySequenceOfExchangesKeepsRowsOf3And5And5) {
    // A fixed walk of drags and tap pairs between slots; slots, not cards, so every move meets a card.
    const std::array<std::pair<int, int>, 12> moves = {{{0, 12},
                                                        {3, 4},
                                                        {8, 1},
                                                        {12, 12},
                                                        {2, 10},
                                                        {5, 6},
                                                        {11, 0},
                                                        {7, 3},
                                                        {9, 2},
                                                        {1, 8},
                                                        {6, 11},
                                                        {4, 7}}};
    auto slotOf = [](int n) {
        for (int row = 0, first = 0; row < 3; first += kRowLength[static_cast<size_t>(row)], ++row)
            if (n < first + kRowLength[static_cast<size_t>(row)]) return SlotPosition(row, n - first);
        return engine::Vec3{};
    };
    size_t exchanges = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Vec3 from = hand->LocalToWorld(slotOf(moves[i].first));
        const engine::Vec3 to = hand->LocalToWorld(slotOf(moves[i].second));
        if (i % 2 == 0) {
            Drag({from.x, from.y}, {to.x, to.y});
        } else {
            Tap({from.x, from.y});
            Tap({to.x, to.y});
        }
        if (moves[i].first != moves[i].second) ++exchanges;
        ExpectRowsMatchPlaces();
        EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
        EXPECT_EQ(controller.LaBaiChon.Get(), nullptr);
    }
    EXPECT_EQ(controller.calls.size(), exchanges);
}

}  // namespace
}  // namespace table
