// The Mau Binh seat from its template on the table: the row layout, the comparison's row names and counts,
// the final results, the aces marked, and the re-arrange request of the own seat only.
#include <cmath>
#include <optional>

#include "core/format/ToolFormat.h"
#include "games/maubinh/MauBinhTableFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "support/ShippedArt.h"
#include "table/effects/EffectWinLose.h"

namespace {

using namespace maubinh_table_test;
using maubinh::KieuThangThuaMauBinh;
using maubinh::MauBinhSeatTexts;

// Drives seats on a live table through their own calls and reads the outcome back from nodes,
// labels and sprites. SetCards3Chi lays a hand out first; the comparison, reveal and result calls
// then work on those same card objects, so the order of calls within a test matters. Timed effects
// need Step to move the manual clock before their outcome can be checked. Several tests run a
// second call on the same seat to show that nothing of the first one lingers.
class MauBinhSeatTest : public MauBinhTableFixture {
  protected:
    // Me at client seat 0 and player 7 at client seat 2, both playing.
    void SetUp() override {
        MauBinhTableFixture::SetUp();
        Join(JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Bao", 2, State::DangChoi}}));
    }
    static engine::Color Gradient(const ui::Label* label) { return label->GradientBottom(); }
    static int Depth(const table::CardScript* card) { return card->Background->node().depth; }
};

TEST_F(MauBinhSeatTest, TheTemplateGivesThirteenCardsInRowsOfThreeFiveAndFive) {
    MauBinhPlayer& mine = SeatOf(kMe);
    ASSERT_EQ(mine.ListCardItems.size(), 13u);
    EXPECT_EQ(mine.ListCardChi1.size(), 3u);
    EXPECT_EQ(mine.ListCardChi2.size(), 5u);
    EXPECT_EQ(mine.ListCardChi3.size(), 5u);
    // The flat list starts with the back row: indices 0 to 4 are the back, 5 to 9 the middle and
    // 10 to 12 the front, though the front is row 0 in the calls that take a row.
    EXPECT_EQ(mine.ListCardChi3.front(), mine.ListCardItems[0]);
    EXPECT_EQ(mine.ListCardChi1.front(), mine.ListCardItems[10]);
    // The rows stand right of the bottom seat and left of the top one, under their labels.
    EXPECT_EQ(mine.CardsArea->localPosition, (engine::Vec3{90, 20, 0}));
    EXPECT_EQ(SeatOf(7).CardsArea->localPosition, (engine::Vec3{-310, -40, 0}));
    EXPECT_EQ(SeatOf(7).lblKieuBai->node().localPosition, (engine::Vec3{-195, -125, 0}));

    // The last argument lays the cards face down when true; false opens them, as the Opened check
    // below shows.
    mine.SetCards3Chi(front, middle, back, false);
    EXPECT_EQ(CardsShown(mine), 13u);
    EXPECT_EQ(mine.ListCardChi1[2]->node().localPosition, (engine::Vec3{70, 130, 0}));
    EXPECT_EQ(Depth(mine.ListCardChi1[2]), 5);
    EXPECT_EQ(mine.ListCardChi2[4]->node().localPosition, (engine::Vec3{140, 65, 0}));
    EXPECT_EQ(Depth(mine.ListCardChi2[4]), 8);
    EXPECT_EQ(mine.ListCardChi3[4]->node().localPosition, (engine::Vec3{180, 0, 0}));
    EXPECT_EQ(Depth(mine.ListCardChi3[4]), 10);
    EXPECT_TRUE(mine.ListCardChi3[0]->Opened);
    ASSERT_EQ(mine.ListMBCardChi3.size(), 5u);
    // The records keep the ids in the order given, so slot 0 of the row matches the first id
    // passed in.
    EXPECT_EQ(mine.ListMBCardChi3[0].Value, back[0]);

    // Face down, the other seat shows backs; a second lay-out replaces the records.
    MauBinhPlayer& other = SeatOf(7);
    // Parentheses matter here: Ids(3, 1) is three copies of id 1, where braces would make a row of
    // the two ids 3 and 1.
    other.SetCards3Chi(Ids(3, 1), Ids(5, 1), Ids(5, 1), true);
    EXPECT_EQ(other.ListCardChi2[0]->Background->SpriteName(), "Back");
    EXPECT_FALSE(other.ListCardChi2[0]->Opened);
    // Empty rows hide their cards, so 3 of the 13 stay on show and the old middle records must go
    // as well.
    mine.SetCards3Chi(front, {}, {}, false);
    EXPECT_EQ(CardsShown(mine), 3u);
    EXPECT_TRUE(mine.ListMBCardChi2.empty());
}

TEST_F(MauBinhSeatTest, ARowsHandTypeNamesItsKindAndItsCountOnTheWinOrLossPlate) {
    // Codes 9 and 12 share one key because whatever is not listed falls to it, while -1 has a name
    // of its own.
    for (const auto& [code, key] : std::vector<std::pair<int32_t, const char*>>{{-1, "Lung"},
                                                                                {0, "MauThau"},
                                                                                {8, "SANHDONGCHATMB"},
                                                                                {9, "ThungPhaSanh"},
                                                                                {12, "ThungPhaSanh"}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MauBinhPlayer::StringHandType(code), ui::Localization::Get(key));
    }
    MauBinhPlayer& mine = SeatOf(kMe);
    // The arguments are the row, the hand code, the rows won or lost, and a mode in which 0 shows
    // the count. A count of 0 already takes the losing side: minus text, losing plate and grey
    // letters. Winning starts at 1.
    mine.SetHandType(2, 4, 0, 0);
    EXPECT_EQ(Text(mine.lblDiem), ui::Localization::Get("SANH"));
    EXPECT_TRUE(Shown(mine.slchi));
    EXPECT_EQ(Text(mine.lblslChi), MauBinhSeatTexts::CountText("slchitru", 0));
    EXPECT_EQ(mine.nendiem->SpriteName(), "chi-thua");
    EXPECT_EQ(Gradient(mine.lblDiem), MauBinhPlayer::kGrey);
    EXPECT_TRUE(Shown(mine.nendiem));

    // With mode 1 the number is hidden, yet its sign still picks the plate and colour, so 3 gives
    // the winning look.
    mine.SetHandType(2, 4, 3, 1);  // the kind alone
    EXPECT_FALSE(Shown(mine.slchi));
    EXPECT_EQ(mine.nendiem->SpriteName(), "chi-thang");
    EXPECT_EQ(Gradient(mine.lblDiem), MauBinhPlayer::kYellow);
    mine.SetHandType(1, 4, 2, 0);
    EXPECT_EQ(Text(mine.lblslChi), MauBinhSeatTexts::CountText("slchicong", 2));
}

TEST_F(MauBinhSeatTest, TheComparedRowsPlateStandsLeftOfTheSeatsPlaceForTheFrontAndBelowItForTheOthers) {
    // Client seat 0's plate place is (190, 65); client seat 2's (-210, 50).
    const struct {
        int32_t uid;
        int row;
        engine::Vec3 at;
    } cases[] = {{kMe, 0, {140, 65, 0}},
                 {kMe, 1, {190, 0, 0}},
                 {kMe, 2, {190, -65, 0}},
                 {7, 0, {-260, 50, 0}},
                 {7, 2, {-210, -80, 0}}};
    // The front row moves the plate 50 to the left, the others 65 or 130 down. For client seat 0
    // that makes 190 - 50 = 140 in front and 65 - 130 = -65 behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        MauBinhPlayer& seat = SeatOf(c.uid);
        seat.SetHandType(c.row, 1, 1, 0);
        EXPECT_EQ(seat.nendiem->node().localPosition, c.at);
    }
    // A seat outside the table's four keeps its plate where it was (logged).
    MauBinhPlayer& mine = SeatOf(kMe);
    // The plate was last put at the back row's place, (190, -65). A front row call on a valid seat
    // would move it to (140, 65), so an unchanged position proves that the placing was skipped.
    const engine::Vec3 before = mine.nendiem->node().localPosition;
    mine.ViTriClient = 5;
    mine.SetHandType(0, 1, 1, 0);
    EXPECT_EQ(mine.nendiem->node().localPosition, before);
}

TEST_F(MauBinhSeatTest, TheFinalResultShowsTheTotalOnItsBadgeAndTheKindOnItsPlate) {
    MauBinhPlayer& mine = SeatOf(kMe);
    // The hand starts face down and covered by AnHetBai, so the white card colour checked further
    // down has to come from the result call.
    mine.SetCards3Chi(front, middle, back, true);
    mine.AnHetBai();
    auto* badge = mine.goTongChiKQ->GetComponent<ui::Sprite>();
    ASSERT_NE(badge, nullptr);

    // The total and the kind are independent inputs. A total of 0 uses the minus text and the
    // losing badge, and the kind's own look colours its label.
    mine.ThietLapKetQuaCuoi(0, KieuThangThuaMauBinh::SapBaChi, 0);
    EXPECT_EQ(Text(mine.lblTongChiKQ), MauBinhSeatTexts::CountText("slchitru", 0));
    EXPECT_EQ(badge->SpriteName(), "bi-de");
    // A total of 0 is no loss: the plate of a total below one says it is the rows' total.
    const render::ArtTable art = testing_support::ShippedArtTable();
    const render::ArtRule* plate = art.Find(badge->SpriteName());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->text, "tinhchi");
    EXPECT_TRUE(Shown(mine.goTongChiKQ));
    EXPECT_EQ(Text(mine.lblKieuBai), ui::Localization::Get("SapBaChi"));
    EXPECT_EQ(Gradient(mine.lblKieuBai), MauBinhPlayer::kGrey);
    EXPECT_EQ(mine.ListCardChi2[0]->Background->GetColor(), MauBinhPlayer::kWhite) << "the cards lit again";

    // This runs on the seat that has just shown a kind, so None must hide a label that is still
    // visible rather than leave it alone.
    mine.ThietLapKetQuaCuoi(1, KieuThangThuaMauBinh::None, 0);
    EXPECT_EQ(Text(mine.lblTongChiKQ), MauBinhSeatTexts::CountText("slchicong", 1));
    EXPECT_EQ(badge->SpriteName(), "de-thuong");
    EXPECT_FALSE(Shown(mine.lblKieuBai));
    // A won total sits on the same kind of plate as a lost one, not on a picture that hides its number.
    const render::ArtRule* won = art.Find(badge->SpriteName());
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->draw, plate->draw);
}

TEST_F(MauBinhSeatTest, TheTotalNeverLiesOnTheKindOfHand) {
    // The own foul is named where the total usually stands; every seat's kind and total stay apart.
    struct Case {
        int32_t uid;
        std::optional<engine::Vec3> kindAt;  // where the table put the kind before the result
    };
    for (const Case& c :
         {Case{kMe, engine::Vec3{195, -55, 0}}, Case{kMe, std::nullopt}, Case{7, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.uid) + (c.kindAt ? " foul moved" : ""));
        MauBinhPlayer& seat = SeatOf(c.uid);
        seat.SetCards3Chi(front, middle, back, true);
        // The label is moved by hand before the result, which must then keep the total clear of
        // wherever the kind ends up.
        if (c.kindAt) seat.lblKieuBai->node().localPosition = *c.kindAt;
        seat.ThietLapKetQuaCuoi(-6, KieuThangThuaMauBinh::Lung, 0);
        ASSERT_TRUE(Shown(seat.lblKieuBai));
        ASSERT_TRUE(Shown(seat.goTongChiKQ));
        const engine::Node& kind = seat.lblKieuBai->node();
        const engine::Node& total = *seat.goTongChiKQ;
        const engine::Vec3 gap = total.localPosition - kind.localPosition;
        // Two centred boxes are apart once their distance on one axis reaches half the sum of
        // their sizes on it; widths of 100 and 60, for example, need 80. One axis is enough, and
        // touching edges pass. The positions are local ones, so the check relies on both nodes
        // having the same parent.
        EXPECT_TRUE(std::abs(gap.x) >= (kind.size.x + total.size.x) / 2 ||
                    std::abs(gap.y) >= (kind.size.y + total.size.y) / 2)
            << "the total at " << total.localPosition.x << "," << total.localPosition.y << ", the kind at "
            << kind.localPosition.x << "," << kind.localPosition.y;
    }
}

TEST_F(MauBinhSeatTest, TheAcesAreTintedAndTheTensAreNot) {
    MauBinhPlayer& mine = SeatOf(kMe);
    // An ace and a ten open both of these rows, so confusing the two ranks would tint the second
    // slot and fail the checks on it.
    mine.SetCards3Chi(Cards({"As", "Ts", "2d"}), Cards({"Ah", "Th", "Jc", "Qc", "Kc"}), back, false);
    mine.SangQuanAt();
    const engine::Color ace{140 / 255.0f, 1, 100 / 255.0f, 1};
    EXPECT_EQ(mine.ListCardChi1[0]->Background->GetColor(), ace);
    EXPECT_EQ(mine.ListCardChi2[0]->Background->GetColor(), ace);
    EXPECT_EQ(mine.ListCardChi3[4]->Background->GetColor(), ace);  // the ace of hearts behind
    EXPECT_EQ(mine.ListCardChi1[1]->Background->GetColor(), MauBinhPlayer::kWhite);  // a ten
    EXPECT_EQ(mine.ListCardChi2[1]->Background->GetColor(), MauBinhPlayer::kWhite);
    EXPECT_EQ(mine.ListCardChi1[2]->Background->GetColor(), MauBinhPlayer::kWhite);
}

TEST_F(MauBinhSeatTest, OpeningARowRaisesAndEnlargesItAndARowOutsideTheThreeChangesNothing) {
    MauBinhPlayer& mine = SeatOf(kMe);
    mine.SetCards3Chi(front, middle, back, true);
    mine.AnHetBai();
    // Captures depth, colour, scale and face of each card, so one comparison covers the whole
    // hand. Card positions are not part of it, and the count label is saved separately.
    auto snapshot = [&] {
        std::vector<std::tuple<int, engine::Color, engine::Vec3, bool>> s;
        for (auto* card : mine.ListCardItems)
            s.emplace_back(Depth(card), card->Background->GetColor(), card->node().localScale, card->Opened);
        return s;
    };
    const auto before = snapshot();
    const engine::Vec3 count = mine.slchi->localPosition;
    // 3 and -1 are the nearest values outside rows 0 to 2. The step afterwards gives a delayed
    // change time to show itself.
    for (int row : {3, -1}) mine.MoChiTrongBoBai(row);
    Step(1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(mine.slchi->localPosition, count);

    mine.MoChiTrongBoBai(0);
    Step(1);
    // Opening lifts the card by 10 over its resting depth of 3, which puts it above the back row's
    // highest, 10.
    EXPECT_EQ(Depth(mine.ListCardChi1[0]), 13);
    EXPECT_EQ(mine.ListCardChi1[0]->node().localScale, (engine::Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(mine.ListCardChi1[0]->Opened);
    EXPECT_EQ(mine.ListCardChi2[0]->Background->GetColor(), MauBinhPlayer::kDimmed);
    // The count stands beside the last card of the opened row. World positions are compared
    // because a local one depends on each node's parent and scale.
    const engine::Vec3 last = mine.ListCardChi1[2]->node().WorldPosition();
    EXPECT_NEAR(mine.slchi->WorldPosition().x, last.x + 57.6f, 0.01);
    EXPECT_NEAR(mine.slchi->WorldPosition().y, last.y + 36, 0.01);
    // Calling it again undoes the opening: the depth drops from 13 back to 3 and the scale from
    // 1.5 to 1.
    mine.AnHetBai();
    EXPECT_EQ(Depth(mine.ListCardChi1[0]), 3);
    EXPECT_EQ(mine.ListCardChi1[0]->node().localScale, engine::Vec3::One());
}

TEST_F(MauBinhSeatTest, AScoopShowsTheBannerOfItsSideAndTheFactorInItsColour) {
    MauBinhPlayer& mine = SeatOf(kMe);
    auto* banner = mine.quanlyHieuUng->GetComponent<table::EffectWinLose>();
    ASSERT_NE(banner, nullptr);
    // The first argument is the side, 1 for the winner and 0 for the loser, and the second is the
    // factor shown after the x.
    mine.SapLang(1, 3);
    EXPECT_TRUE(Shown(mine.quanlyHieuUng));
    EXPECT_TRUE(Shown(banner->LblThang.Get()));
    EXPECT_EQ(Text(banner->LblThang.Get()), ui::Localization::Get("SapLang"));
    EXPECT_EQ(Text(mine.lblHeSoSapLangThang),
              core::ToolFormat::SetTextFontBitmap("x3", MauBinhPlayer::kYellow));
    // No reset comes between the calls, so the losing banner itself must take the winning one off.
    mine.SapLang(0, 2);
    EXPECT_TRUE(Shown(banner->LblThua.Get()));
    EXPECT_FALSE(Shown(banner->LblThang.Get()));
    EXPECT_EQ(Text(mine.lblHeSoSapLangThua),
              core::ToolFormat::SetTextFontBitmap("x2", MauBinhPlayer::kBlack));
    mine.ResetAll();
    EXPECT_FALSE(Shown(mine.quanlyHieuUng));
}

TEST_F(MauBinhSeatTest, ArrangingAgainIsAskedOnlyFromTheOwnSeatWithTheRowsItHolds) {
    SeatOf(7).SetCards3Chi(front, middle, back, true);
    // The other seat asks first and must send nothing, otherwise the count of requests below would
    // be 2.
    SeatOf(7).BinhLai();
    MauBinhPlayer& mine = SeatOf(kMe);
    // The back row is left with two cards so that the request has to fill a short row.
    mine.SetCards3Chi(front, middle, Cards({"3h", "6h"}), false);
    mine.BinhLai();
    const auto sent = Sent(73);
    ASSERT_EQ(sent.size(), 1u);
    // Each row goes out at its full length, with 0 in the missing places: two held cards become
    // two ids and three zeros. Parameter 0 repeats the request code.
    EXPECT_EQ(sent[0].parameters, (Params{{0, int32_t{73}},
                                          {2, uint8_t{0}},
                                          {3, front},
                                          {4, middle},
                                          {5, Ids{back[0], back[1], 0, 0, 0}}}));
}

TEST_F(MauBinhSeatTest, TheArrangingLabelAndTheClipsFollowTheArrangingState) {
    MauBinhPlayer& other = SeatOf(7);
    other.HienThiTrangThaiXepBai(true);
    EXPECT_TRUE(Shown(other.lblTrangThaiXep));
    EXPECT_EQ(Text(other.lblTrangThaiXep), ui::Localization::Get("DangXep"));
    EXPECT_EQ(Gradient(other.lblTrangThaiXep), MauBinhPlayer::kArrangingOrange);
    other.HienThiTrangThaiXepBai(false);
    EXPECT_EQ(Text(other.lblTrangThaiXep), ui::Localization::Get("XepXong"));
    EXPECT_EQ(Gradient(other.lblTrangThaiXep), MauBinhPlayer::kGreen);

    // The arranging clip calls the depth operations by name on its key frames; the reveal stops it.
    ASSERT_NE(other.animation, nullptr);
    other.SetCards3Chi(Ids(3, 1), Ids(5, 1), Ids(5, 1), true);
    other.PlayClip(MauBinhPlayer::kClipArranging);
    // By 0.45 seconds the named key frame has run: the last back card went from 10 to 5 and the
    // second middle card from 5 to 9, so their order is reversed.
    Step(0.45);
    EXPECT_EQ(Depth(other.ListCardChi3[4]), 5);  // SetLa2Chi2
    EXPECT_EQ(Depth(other.ListCardChi2[1]), 9);
    other.AnHetBai();
    EXPECT_FALSE(other.animation->IsPlaying());
    // A different clip must survive the same call, so the stop depends on which clip is running.
    other.PlayClip(MauBinhPlayer::kClipArranged);
    other.AnHetBai();
    EXPECT_EQ(other.animation->ClipName(), MauBinhPlayer::kClipArranged) << "only the arranging clip stops";
}

TEST_F(MauBinhSeatTest, ACardShownLaterBelongsToTheSeatAndStopsWithItsReset) {
    MauBinhPlayer& mine = SeatOf(kMe);
    mine.SetCards3Chi(front, middle, back, false);
    // Hides the cards but keeps the hand laid out, so each one can come back singly by its index.
    mine.DisableAllCard();
    mine.HieuUngHienBaiThu(12, 0.11f);
    mine.HieuUngHienBaiThu(0, 0.11f);
    // The delay is 0.11 seconds. At 0.05 nothing may show yet; the next step brings the clock to
    // 0.15 and both cards are out.
    Step(0.05);
    EXPECT_EQ(CardsShown(mine), 0u);
    Step(0.1);
    EXPECT_EQ(CardsShown(mine), 2u);
    EXPECT_EQ(mine.ListCardItems[12]->node().localPosition, (engine::Vec3{70, 130, 0}));

    mine.HieuUngHienBaiThu(5, 0.11f);
    mine.HieuUngHienBaiThu(6, 0.11f);
    // The reset comes while two cards are still waiting. Waiting 0.2 seconds goes past their
    // delay, so a show that was not cancelled would turn up in the count.
    mine.ResetAll();
    Step(0.2);
    EXPECT_EQ(CardsShown(mine), 0u);
    mine.HieuUngHienBaiThu(7, 0.11f);
    // ClearCards has to cancel a waiting card too, not just hide those already on show.
    mine.ClearCards();
    Step(0.2);
    EXPECT_EQ(CardsShown(mine), 0u);
}

}  // namespace
