// The three-card seat on a joined table: the win or loss money, the points and hand kinds, the result line
// of a round with the side pot, the cards, the small backs, the own and other layout, the squeeze cover.
#include <functional>

#include "core/format/ToolFormat.h"
#include "core/setup/SetupComponents.h"
#include "games/threecard/ThreeCardFixture.h"
#include "net/HanhDong.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Widgets.h"

namespace {

using namespace threecard_test;
using threecard::KQBaCay;
using ui::Localization;

const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};

// Each test starts from the same table: the own player in client seat 0, the banker (7) in seat 4,
// ordinary players in seats 2 and 6, the other seats empty. The tests pick seats by these numbers,
// so changing the list in the join answer changes what they prove.
class ThreeCardSeatTest : public ThreeCardFixture {
  protected:
    void SetUp() override {
        ThreeCardFixture::SetUp();
        Join(Answer({{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 4}, {8, "Chi", 2}, {9, "Dung", 6}}, 7));
    }
};

TEST_F(ThreeCardSeatTest, TheWinMoneyShowsItsSignColourAndSidePotAndFades) {
    ThreeCardPlayer& seat = TSeat(2);
    // Zero takes the same path as a loss: a minus sign and black. It still has to be shown, since
    // a seat that broke even also gets its amount.
    seat.SetActiveWinMoney(0, false);
    EXPECT_EQ(seat.lblWinMoney->Text(), core::ToolFormat::SetTextFontBitmap("-0", kBlack));
    EXPECT_TRUE(Shown(seat.lblWinMoney));
    EXPECT_TRUE(Shown(seat.paneltien));

    // The second argument marks the side pot. Its localized text goes in front of the amount and
    // stays outside the number font, so only "+1,500" is passed through SetTextFontBitmap.
    seat.SetActiveWinMoney(1500, true);
    EXPECT_EQ(seat.lblWinMoney->Text(),
              Localization::Get("boolChicken") + core::ToolFormat::SetTextFontBitmap("+1,500", kGreen));
    // The sign is written separately and only the magnitude is shortened: -2,500,000 becomes "-"
    // followed by Format_MoneyKMB(2500000). The 1,500 above is still written out in full.
    seat.SetActiveWinMoney(-2'500'000, false);
    EXPECT_EQ(seat.lblWinMoney->Text(), core::ToolFormat::SetTextFontBitmap(
                                            "-" + core::ToolFormat::Format_MoneyKMB(2'500'000), kBlack));
    // The magnitude here is 9223372036854775808, one more than an int64_t can hold, so a plain
    // negation would be undefined. The check asks only for some text, not for a certain one.
    seat.SetActiveWinMoney(std::numeric_limits<int64_t>::min(), false);  // no overflow of the magnitude
    EXPECT_FALSE(seat.lblWinMoney->Text().empty());

    // It rises from below the seat to above it in a second, and is gone four seconds later.
    seat.SetActiveWinMoney(800, false);
    // Checked before the clock runs: the call itself has to put the label at its starting height.
    EXPECT_EQ(seat.lblWinMoney->node().localPosition.y, ThreeCardPlayer::kWinMoneyFrom);
    Run(1.05);
    EXPECT_NEAR(seat.lblWinMoney->node().localPosition.y, ThreeCardPlayer::kWinMoneyTo, 0.01);
    // That makes 3.85 s since the call, with the label still up. The next run ends at 5.15 s, by
    // when it must be gone.
    Run(2.8);
    EXPECT_TRUE(Shown(seat.lblWinMoney));
    Run(1.3);
    EXPECT_FALSE(Shown(seat.lblWinMoney));
}

TEST_F(ThreeCardSeatTest, PointsAndHandKinds) {
    // 11 and 0 have names of their own; the other kinds listed are read as plain points.
    const std::pair<int32_t, std::string> kinds[] = {
        {11, "Ba Tiên"}, {0, "Bù"}, {7, ThreeCardPlayer::StringDiem(7)}, {9, ThreeCardPlayer::StringDiem(9)}};
    for (const auto& [kind, text] : kinds) EXPECT_EQ(ThreeCardPlayer::ParseKieuBaiCao(kind), text) << kind;
    // The rows for 7 and 9 compare against StringDiem itself, so they only prove that it is used.
    // This line pins down the text it gives.
    EXPECT_EQ(ThreeCardPlayer::StringDiem(7), Localization::Format(Localization::Get("Diem"), 7));

    ThreeCardPlayer& seat = TSeat(2);
    seat.SetKieuBaiBaiCao(8);
    EXPECT_EQ(seat.nendiem->SpriteName(), "nendiemdenksao");
    seat.SetKieuBaiBaiCao(11);
    EXPECT_EQ(seat.lblDiem->Text(), "Ba Tiên");
    EXPECT_EQ(seat.nendiem->SpriteName(), "nendiemvangksao");
    EXPECT_TRUE(Shown(seat.lblDiem));
    // -1 stands for no hand. The label was showing "Ba Tiên" just before, so the call has to hide
    // it actively.
    seat.SetKieuBaiBaiCao(-1);
    EXPECT_FALSE(Shown(seat.lblDiem));

    // ShowPoint picks from other plate sprites than SetKieuBaiBaiCao does, and the change comes at
    // ten: 9 takes one plate, 10 the other.
    seat.ShowPoint(9);
    EXPECT_EQ(seat.nendiem->SpriteName(), "nendiem-den");
    seat.ShowPoint(10);
    EXPECT_EQ(seat.nendiem->SpriteName(), "nen-diem-x235");
    EXPECT_EQ(seat.lblDiem->Text(), ThreeCardPlayer::StringDiem(10));
    seat.ShowPoint(-1);
    EXPECT_FALSE(Shown(seat.lblDiem));
}

TEST_F(ThreeCardSeatTest, TheResultLineByKind) {
    ThreeCardPlayer& seat = TSeat(2);
    // The arguments are the points, the kind of result, the multiplier and the side. A special
    // result puts its points in lbldiemde and hides lblDiem; the multiplier -3 is written with the
    // sign before the x, as "-x3".
    seat.SetResult(4, KQBaCay::Thua10, -3, 1);
    EXPECT_EQ(seat.lblHesode->Text(), core::ToolFormat::SetTextFontBitmap("-x3", kBlack));
    EXPECT_TRUE(Shown(seat.SpineDeThua));
    EXPECT_TRUE(Shown(seat.sprDe));
    EXPECT_FALSE(Shown(seat.lblDiem));
    EXPECT_EQ(seat.SpineDeThua->node().localPosition, (engine::Vec3{50, 37, 0}));  // side 1
    EXPECT_EQ(seat.SpineDeThua->node().localScale, (engine::Vec3{120, 100, 1}));
    EXPECT_EQ(seat.lbldiemde->Text(), ThreeCardPlayer::StringDiem(4));

    // The seat is not reset in between, so this win must itself put away the loss animation left
    // by the call above. A positive multiplier gets no plus sign, and side 2 mirrors the x offset
    // from 50 to -50.
    seat.SetResult(7, KQBaCay::ThangDe, 2, 2);
    EXPECT_EQ(seat.lblHesode->Text(), core::ToolFormat::SetTextFontBitmap("x2", ThreeCardPlayer::kYellow));
    EXPECT_EQ(seat.lblkieuKQ->Text(), Localization::Get("dechuong"));
    EXPECT_TRUE(Shown(seat.SpineDeThang));
    EXPECT_FALSE(Shown(seat.SpineDeThua));
    EXPECT_EQ(seat.SpineDeThang->node().localPosition.x, -50);

    // Ten points on a plain loss: the banker's seat names itself, another seat shows the points.
    TSeat(4).SetResult(10, KQBaCay::ThuaThuong, 0, 0);
    EXPECT_EQ(TSeat(4).lblDiem->Text(), Localization::Get("chuong") + " 10");
    EXPECT_EQ(TSeat(4).lblDiem->GetColor(), ThreeCardPlayer::kYellow);
    seat.SetResult(10, KQBaCay::ThuaThuong, 0, 0);
    EXPECT_EQ(seat.lblDiem->Text(), ThreeCardPlayer::StringDiem(10));
    EXPECT_EQ(seat.lblDiem->GetColor(), ThreeCardPlayer::kWhite);

    // No point: only the label goes.
    seat.SetResult(-1, KQBaCay::ThangDe, 2, 0);
    EXPECT_FALSE(Shown(seat.lblDiem));
}

TEST_F(ThreeCardSeatTest, PointTextsBlendFromTheirColourToTheirLowerOne) {
    const engine::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    const engine::Color yellow = ThreeCardPlayer::kYellow;
    ThreeCardPlayer& seat = TSeat(2);
    ThreeCardPlayer& banker = TSeat(4);
    struct Case {
        const char* what;
        // The call is made when the loop reaches the case, not when the table is built, so the
        // cases act on the seat in the order listed. It returns the label to inspect.
        std::function<ui::Label*()> show;
        // The label's own colour is the top of the blend; the bottom is the separate gradient
        // colour.
        engine::Color top, bottom;
    };
    // In an order where each case changes the lower colour the one before left.
    const Case cases[] = {
        {"a point below ten",
         [&] {
             seat.ShowPoint(9);
             return seat.lblDiem;
         },
         white, grey},
        {"ten points",
         [&] {
             seat.ShowPoint(10);
             return seat.lblDiem;
         },
         yellow, red},
        {"the banker's point",
         [&] {
             seat.SetPoint(6);
             return seat.lblDiem;
         },
         white, green},
        {"the banker's hand",
         [&] {
             seat.ShowOwnerCards();
             return seat.lblDiem;
         },
         yellow, red},
        {"a plain loss",
         [&] {
             seat.SetResult(5, KQBaCay::ThuaThuong, 0, 0);
             return seat.lblDiem;
         },
         white, grey},
        {"a plain win",
         [&] {
             seat.SetResult(8, KQBaCay::ThangThuong, 1, 0);
             return seat.lblDiem;
         },
         yellow, red},
        {"the banker's ten on a loss",
         [&] {
             // This case uses the seat of the actual banker, because a ten on a loss looks
             // different there: seat 2 would show it in white.
             banker.SetResult(10, KQBaCay::ThuaThuong, 0, 0);
             return banker.lblDiem;
         },
         yellow, red},
        {"a special loss's point",
         [&] {
             seat.SetResult(4, KQBaCay::Thua10, -3, 0);
             return seat.lbldiemde;
         },
         white, grey},
        {"a special loss's kind",
         [&] {
             seat.SetResult(4, KQBaCay::Thua10, -3, 0);
             return seat.lblkieuKQ;
         },
         white, white},
        {"a special win's point",
         [&] {
             seat.SetResult(7, KQBaCay::ThangDe, 2, 0);
             return seat.lbldiemde;
         },
         yellow, red},
        {"a special win's kind",
         [&] {
             // The kind label keeps white at the bottom for a win as for a loss, so only the top
             // colour tells the two apart.
             seat.SetResult(7, KQBaCay::ThangDe, 2, 0);
             return seat.lblkieuKQ;
         },
         yellow, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Label* label = c.show();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetColor(), c.top);
        // This must hold even for the special loss's kind, which blends white into white: equal
        // colours do not switch the gradient off.
        EXPECT_TRUE(label->HasGradient());
        EXPECT_EQ(label->GradientBottom(), c.bottom);
    }
}

TEST_F(ThreeCardSeatTest, TheLayoutOfTheOwnSeatAndTheOthers) {
    // The money is shifted towards the middle of the table for seats near an edge: x -560 gives 30
    // to the right.
    EXPECT_EQ(TSeat(2).xtien, 30);  // x -560
    EXPECT_EQ(TSeat(6).xtien, -30);
    EXPECT_EQ(TSeat(4).xtien, 0);
    const std::pair<float, float> places[] = {{-600, 30}, {540, -30}, {0, 0}, {-539, 0}};
    // The pairs probe the limits: 540 already counts as the right edge and gives -30, while -539
    // is still inside and gives 0.
    for (const auto& [x, offset] : places) EXPECT_EQ(ThreeCardPlayer::WinMoneyOffset(x), offset) << x;

    EXPECT_EQ(TSeat(0).ScaleAva->localScale, engine::Vec3::One());
    EXPECT_EQ(TSeat(0).BetPanel->node().localPosition, ThreeCardPlayer::kOwnBetPanel);
    EXPECT_EQ(TSeat(0).CardsArea->localPosition, ThreeCardPlayer::kOwnCardsArea);
    EXPECT_EQ(TSeat(2).ScaleAva->localScale, ThreeCardPlayer::kOtherScaleAva);
    EXPECT_EQ(TSeat(2).ScaleTT->localPosition, ThreeCardPlayer::kOtherInfoOffset);
    // The side-pot mark mirrors the gift.
    EXPECT_EQ(TSeat(2).goGopGa->localPosition, (engine::Vec3{60, 20, 0}));
}

TEST_F(ThreeCardSeatTest, CardsFaceUpOrDownTheBacksAndTheThirdTouch) {
    ThreeCardPlayer& other = TSeat(2);
    // The last argument says whether the cards lie face up: with 0 the three are held but stay
    // closed.
    other.SetCards(std::vector<int32_t>{4, 17, 50}, 0);
    ASSERT_EQ(other.ListCards.size(), 3u);
    EXPECT_FALSE(other.CardOpen(1));
    other.SetCards(std::vector<int32_t>{4, 17, 50}, 1);  // the backs turn over, one after another
    Run(0.6);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(other.CardOpen(i)) << i;
    // The second card lies 30 to the right of the seat's first-card position, drawn at 0.8 of its
    // size. The own cards below follow a different layout.
    EXPECT_EQ(other.ListCardItems[1]->node().localPosition, (other.vitrilabaidau + engine::Vec3{30, 0, 0}));
    EXPECT_FLOAT_EQ(other.ListCardItems[1]->node().localScale.x, 0.8f);

    other.ActiveBackCards(true);
    EXPECT_TRUE(Shown(other.labai));
    EXPECT_EQ(other.Bainho3->SpriteName(), "Back");
    // Both halves matter: the card values are forgotten and the card pictures are hidden.
    other.ClearCard();
    EXPECT_TRUE(other.ListCards.empty());
    EXPECT_FALSE(Shown(other.ListCardItems[0]));

    // Touching the own cards: the third one open sends one turn request.
    ThreeCardPlayer& mine = TSeat(0);
    mine.SetCards(std::vector<int32_t>{4, 17, 50}, 0);
    EXPECT_EQ(mine.ListCardItems[2]->node().localPosition, (engine::Vec3{-55, 5, 0}));
    mine.onSelectCards(0);
    mine.onSelectCards(0);  // already open: nothing
    mine.onSelectCards(1);
    // Three touches have been made but only two cards are open. If touches were counted instead of
    // open cards, the request would already have gone out here.
    EXPECT_EQ(Holds(118), 0u);
    mine.onSelectCards(2);
    EXPECT_EQ(Sent(118).size(), 1u);
    // Touching the open third card again must not send a second request.
    mine.onSelectCards(2);
    EXPECT_EQ(Holds(118), 1u);
}

TEST_F(ThreeCardSeatTest, TheSitDownButtonAsksForAnySeatAndTheCoverSpringsBack) {
    Dispatch(37, {{1, kMe}});  // watching: the empty seats offer to sit
    ThreeCardPlayer* empty = nullptr;
    // An empty seat has Uid -1. Searching for the first one keeps the test independent of which
    // seats are free after standing up.
    for (size_t i = 0; i < Board().Seats().size() && !empty; ++i)
        if (TSeat(i).Uid == -1) empty = &TSeat(i);
    ASSERT_NE(empty, nullptr);
    Click(empty->goNgoiXuong);
    const auto sent = Sent(static_cast<int32_t>(net::HanhDong::ChonChoNgoi));
    // Needed before back(), which is undefined on an empty list.
    ASSERT_FALSE(sent.empty());
    // The request carries -1 and not the number of the seat that was clicked. Key 3 is read as a
    // 64-bit value and must be zero.
    EXPECT_EQ(sent.back().parameters.TryGetInt(1), -1);
    EXPECT_EQ(sent.back().parameters.TryGetLong(3), int64_t{0});

    auto& cover = *Board().nanbaidrag;
    EXPECT_EQ(cover.bacaybaicaoboard, &Board());
    EXPECT_EQ(cover.node().localPosition, threecard::ThreeCardDragDrop::kRest);
}

// A table that keeps which card's cover was dragged off.
struct SqueezeRecorder : ThreeCardController {
    std::vector<int> squeezed;
    // The override only notes the index and does not call the base, so opening a card has no
    // effect on the real board.
    void SetNanBai(int index) override { squeezed.push_back(index); }
};

TEST_F(ThreeCardSeatTest, TheCoverLetGoAnywhereButADropContainerOpensItsCardAndSpringsBack) {
    SqueezeRecorder recorder;
    auto& cover = *Board().nanbaidrag;
    // The cover reports to whatever table this pointer names, so the recorder takes the board's
    // place for the drags below.
    cover.bacaybaicaoboard = &recorder;
    cover.indexbailai = 2;
    engine::Node& plain = boardNode->CreateChild("plain");
    engine::Node& drop = boardNode->CreateChild("drop");
    drop.CreateChild("holder");
    // This component with its container is what makes the node a drop target; the plain node has
    // none.
    drop.AddComponent<ui::DragDropSurface>().SetContainer(drop.Find("holder"));
    Step();
    // One whole drag, from start to release. The lambda must return nothing, because ASSERT_TRUE
    // leaves it with a bare return.
    auto letGo = [&](engine::Node* surface) {
        ASSERT_TRUE(cover.OnDragStart(ui::PointerEvent{}));
        // The cover is moved away by hand, as otherwise finding it at rest afterwards would prove
        // nothing.
        cover.node().localPosition = {240, -30, 0};
        ui::PointerEvent release;
        release.surface = surface;
        cover.OnDragEnd(release);
        EXPECT_EQ(cover.node().localPosition, threecard::ThreeCardDragDrop::kRest);
        EXPECT_FALSE(cover.IsDragging());
        // The list of dragged items is shared by all of them, so an entry left behind would carry
        // over into the next drag.
        EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
    };
    letGo(&plain);
    EXPECT_EQ(recorder.squeezed, (std::vector<int>{2}));
    letGo(&drop);    // a drop container: only back to rest
    letGo(nullptr);  // over nothing: the same
    // Still the single entry from the plain node: neither of the last two releases opened a card.
    EXPECT_EQ(recorder.squeezed, (std::vector<int>{2}));
    EXPECT_EQ(cover.node().Parent(), boardNode);  // never moved under a container
}

// The seats made from the game's own template, with the number font registered as at start-up: what the
// seat writes in the font must read as digits and signs, never as the font's colour words.
class ThreeCardTemplateSeatTest : public ThreeCardFixture {
  protected:
    // The registrations and the reset of the template loader come after the base set-up and before
    // the join, so they are in place when the players are seated.
    void SetUp() override {
        ThreeCardFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        core::SetupByGameId::SetTemplateLoader(nullptr);
        Join(Answer({{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 4}, {8, "Chi", 2}}, 7));
    }
};

TEST_F(ThreeCardTemplateSeatTest, AmountsAndMultipliersReadAsTheyAreMeant) {
    ThreeCardPlayer& seat = TSeat(2);
    struct Case {
        const char* what;
        // Run inside the loop, like the cases of the blending test, on one seat that is never
        // reset in between.
        std::function<ui::Label*()> show;
        const char* reads;
    };
    const Case cases[] = {
        {"a win",
         [&] {
             seat.SetActiveWinMoney(500, false);
             return seat.lblWinMoney;
         },
         "+500"},
        {"a loss",
         [&] {
             seat.SetActiveWinMoney(-2500, false);
             return seat.lblWinMoney;
         },
         "-2,500"},
        {"a special loss",
         [&] {
             seat.SetResult(4, KQBaCay::Thua10, -3, 0);
             return seat.lblHesode;
         },
         "-x3"},
        {"a special win",
         [&] {
             seat.SetResult(9, KQBaCay::Thang10, 2, 0);
             return seat.lblHesode;
         },
         "x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Label* label = c.show();
        ASSERT_NE(label, nullptr);
        // PlainText gives what a player reads. The tests above compare Text with the formatter's
        // own output, which would match even if its markup showed up as words.
        EXPECT_EQ(label->PlainText(), c.reads);
    }
}

// The points plate belongs to its points: an empty seat shows no plate, and a seat's plate comes, goes and
// moves with its points label.
TEST_F(ThreeCardTemplateSeatTest, ThePointsPlateComesGoesAndMovesWithItsPoints) {
    for (size_t client = 0; client < Board().Seats().size(); ++client) {
        SCOPED_TRACE(client);
        const ThreeCardPlayer& empty = TSeat(client);
        ASSERT_NE(empty.nendiem, nullptr);
        if (empty.Uid == -1) {
            // A plate hidden through a parent counts as hidden too, which the node's own flag
            // would not tell.
            EXPECT_FALSE(empty.nendiem->node().ActiveInHierarchy());
        }
    }
    ThreeCardPlayer& seat = TSeat(2);
    // The seat must be taken, so that the hidden plate below is due to the missing points and not
    // to an empty seat.
    ASSERT_NE(seat.Uid, -1);
    EXPECT_FALSE(seat.nendiem->node().ActiveInHierarchy());
    seat.ShowPoint(7);
    Run(0.2);
    EXPECT_TRUE(seat.nendiem->node().ActiveInHierarchy());
    // World positions are compared because local ones depend on each node's parent. Only x and y
    // have to agree.
    const engine::Vec3 plate = seat.nendiem->node().WorldPosition(),
                       points = seat.lblDiem->node().WorldPosition();
    EXPECT_FLOAT_EQ(plate.x, points.x);
    EXPECT_FLOAT_EQ(plate.y, points.y);
    seat.ShowPoint(-1);
    EXPECT_FALSE(seat.nendiem->node().ActiveInHierarchy());
}

}  // namespace
