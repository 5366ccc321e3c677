// The card of the strength scale: the re-numbering, rank and face, and the card integer bit by bit.
#include <gtest/gtest.h>

#include "core/records/Class_LaBai.h"
#include "games/maubinh/MauBinhCard.h"

namespace maubinh {
namespace {

using core::ChatBai;

TEST(MauBinhCard, PokerIdsBecomeThreeLowTwoHigh) {
    struct Case {
        int32_t id;
        int32_t value, rank;
        ChatBai suit;
        const char* sprite;
        int32_t integer;
    };
    // The value is the id turned by 48 within 52: id 0 gives 48, id 4 gives 52 mod 52 = 0 and id
    // 37 gives 85 - 52 = 33. Rank is value / 4 + 3, so 33 gives 11. The suit follows id mod 4,
    // which a turn by a multiple of four leaves alone.
    const Case cases[] = {
        {0, 48, 15, ChatBai::SPADE, "2_bich", 0x00011002},
        {51, 47, 14, ChatBai::HEART, "1_co", 0x10002C29},
        {4, 0, 3, ChatBai::SPADE, "3_bich", 0x00021103},
        {3, 51, 15, ChatBai::HEART, "2_co", 0x00012002},
        {37, 33, 11, ChatBai::CLUB, "j_chuon", 0x0200891D},  // bit 25, 9 << 8, 0x8000, prime 29
        {46, 42, 13, ChatBai::DIAMOND, "k_ro", 0x08004B25},
        {33, 29, 10, ChatBai::CLUB, "10_chuon", 0x01008817},
    };
    for (const auto& c : cases) {
        const MauBinhCard card(c.id, 5);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(card.Value, c.value);
        EXPECT_EQ(card.Rank, c.rank);
        EXPECT_EQ(card.Suit, c.suit);
        EXPECT_EQ(card.SpriteName(), c.sprite);
        EXPECT_EQ(card.Index, 5);
        EXPECT_EQ(card.Id, 0);
        EXPECT_FALSE(card.Selected);
        // The integer counts ranks from the two although Rank puts the two at 15: id 0 sets bit 16
        // and the prime 2, the ace of id 51 sets bit 28 and the prime 41.
        EXPECT_EQ(static_cast<int32_t>(SoSanhBaiMauBinh(card)), c.integer);
    }
}

TEST(MauBinhCard, EveryIdIsNamedAsThePokerRecordNamesIt) {
    for (int32_t id = 0; id < 52; ++id)
        EXPECT_EQ(MauBinhCard(id, 0).SpriteName(),
                  core::Class_LaBai(core::EnumGameId::GPoker, id, 0).SpriteName())
            << id;
}

TEST(MauBinhCard, AnIdThatIsNoCardReadsNothingAndShowsTheBack) {
    // The range has to be checked before the turn by 48, which would make real cards of some of
    // these: 52 would read as 48 and 1000 as 8.
    for (int32_t id : {-1, 52, -53, 1000}) {
        const MauBinhCard card(id, 0);
        EXPECT_EQ(card.Value, -1) << id;
        EXPECT_EQ(card.SpriteName(), "Back");
        EXPECT_EQ(static_cast<int32_t>(SoSanhBaiMauBinh(card)), 0);
    }
}

TEST(MauBinhCard, TheIntegersRankIsTheRankFromTheTwo) {
    EXPECT_EQ(SoSanhBaiMauBinh(MauBinhCard(0, 0)).Rank(), 0);    // two
    EXPECT_EQ(SoSanhBaiMauBinh(MauBinhCard(7, 0)).Rank(), 1);    // three
    EXPECT_EQ(SoSanhBaiMauBinh(MauBinhCard(49, 0)).Rank(), 12);  // ace
}

}  // namespace
}  // namespace maubinh
