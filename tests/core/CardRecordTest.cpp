// The card record: the server's card ids decoded by game into rank, suit and face sprite name.
#include <gtest/gtest.h>

#include "core/records/Class_LaBai.h"

namespace core {
namespace {

using G = EnumGameId;

struct DecodeCase {
    G game;
    int32_t id;
    SoBai rank;
    ChatBai suit;
    const char* sprite;
};

TEST(CardRecordDecode, EachGameFamilyNumbersItsDeck) {
    const DecodeCase cases[] = {
        // two low, ace high
        {G::GPoker, 0, SoBai::TWO, ChatBai::SPADE, "2_bich"},
        {G::GPoker, 37, SoBai::JACK, ChatBai::CLUB, "j_chuon"},
        {G::GPoker, 38, SoBai::JACK, ChatBai::DIAMOND, "j_ro"},
        {G::GPoker, 47, SoBai::KING, ChatBai::HEART, "k_co"},
        {G::GPoker, 48, SoBai::ACE, ChatBai::SPADE, "1_bich"},
        {G::GPoker, 51, SoBai::ACE, ChatBai::HEART, "1_co"},
        {G::GMauBinhChiAt, 33, SoBai::TEN, ChatBai::CLUB, "10_chuon"},
        {G::GShanKoeMeeGolden, 50, SoBai::ACE, ChatBai::DIAMOND, "1_ro"},
        // three low, two high
        {G::GTLMN, 0, SoBai::THREE, ChatBai::SPADE, "3_bich"},
        {G::GTLMN, 44, SoBai::ACE, ChatBai::SPADE, "1_bich"},
        {G::GTLMN, 48, SoBai::TWO, ChatBai::SPADE, "2_bich"},
        {G::GSam, 51, SoBai::TWO, ChatBai::HEART, "2_co"},
        {G::GTLMNKhmer, 41, SoBai::KING, ChatBai::CLUB, "k_chuon"},
        // ace low, king high
        {G::GTongItan, 0, SoBai::ACE, ChatBai::SPADE, "1_bich"},
        {G::GTongItan, 51, SoBai::KING, ChatBai::HEART, "k_co"},
        // the 36-card deck from 1: hearts before diamonds
        {G::GPusoyDos, 1, SoBai::ACE, ChatBai::SPADE, "1_bich"},
        {G::GPusoyDos, 9, SoBai::NINE, ChatBai::SPADE, "9_bich"},
        {G::GPusoyDos, 10, SoBai::ACE, ChatBai::CLUB, "1_chuon"},
        {G::GPusoyDos, 19, SoBai::ACE, ChatBai::HEART, "1_co"},
        {G::GPusoyDos, 28, SoBai::ACE, ChatBai::DIAMOND, "1_ro"},
        {G::GPusoyDos, 36, SoBai::NINE, ChatBai::DIAMOND, "9_ro"},
        // no numbering: the ace of spades, whatever the id
        {G::GBoogyi, 0, SoBai::ACE, ChatBai::SPADE, "1_bich"},
        {G::GBoogyi, 47, SoBai::ACE, ChatBai::SPADE, "1_bich"},
        {G::GMiniPoker, 13, SoBai::ACE, ChatBai::SPADE, "1_bich"},
    };
    for (const auto& c : cases) {
        const Class_LaBai card(c.game, c.id, 7);
        SCOPED_TRACE(std::string(EnumGameIdName(c.game)) + " " + std::to_string(c.id));
        EXPECT_EQ(card.Rank, c.rank);
        EXPECT_EQ(card.Suit, c.suit);
        EXPECT_EQ(card.SpriteName(), c.sprite);
        EXPECT_EQ(card.Value, c.id) << "the id is kept as the server sent it";
        EXPECT_EQ(card.Index, 7);
        EXPECT_EQ(card.Id, 0);
        EXPECT_FALSE(card.Selected);
    }
}

TEST(CardRecordDecode, AnIdOutsideTheDeckShowsTheBackAndKeepsItsValue) {
    struct Case {
        G game;
        int32_t id;
    };
    // -1 is a card the server does not show; 0 is before the 36-card deck's first id.
    const Case cases[] = {{G::GPoker, -1},      {G::GPoker, 52},  {G::GPoker, -400}, {G::GTLMN, -13},
                          {G::GTongItan, 1000}, {G::GBoogyi, -1}, {G::GPusoyDos, 0}, {G::GPusoyDos, -5}};
    for (const auto& c : cases) {
        const Class_LaBai card(c.game, c.id, 0);
        EXPECT_EQ(card.SpriteName(), "Back") << EnumGameIdName(c.game) << " " << c.id;
        EXPECT_EQ(card.Value, c.id);
    }
}

TEST(CardRecordDecode, NegativeIdsDivideTowardZeroAndLeaveTheSuitUnset) {
    // -1 / 4 is 0 and -1 % 4 is -1: a two in the poker numbering, suit left at spades.
    const Class_LaBai poker(G::GPoker, -1, 0);
    EXPECT_EQ(poker.Rank, SoBai::TWO);
    EXPECT_EQ(poker.Suit, ChatBai::SPADE);
    // -9 / 4 is -2: (-2 + 2) mod 13 is the ace in the three-low numbering; -9 % 4 is -1, no suit.
    const Class_LaBai tlmn(G::GTLMN, -9, 0);
    EXPECT_EQ(tlmn.Rank, SoBai::ACE);
    EXPECT_EQ(tlmn.Suit, ChatBai::SPADE);
    // -7 / 4 is -1 and -7 % 4 is -3 in the ace-low numbering: a rank the enumeration does not hold.
    const Class_LaBai tongit(G::GTongItan, -7, 0);
    EXPECT_EQ(static_cast<int>(tongit.Rank), -1);
    EXPECT_EQ(tongit.SpriteName(), "Back");
}

TEST(CardRecordDecode, RankAndSuitMakeTheValueWhateverTheGame) {
    const Class_LaBai kingOfHearts(G::GBoogyi, SoBai::KING, ChatBai::HEART, 3);
    EXPECT_EQ(kingOfHearts.Value, 51);
    EXPECT_EQ(kingOfHearts.Index, 3);
    EXPECT_EQ(kingOfHearts.SpriteName(), "k_co");
    const Class_LaBai aceOfSpades(G::GTLMN, SoBai::ACE, ChatBai::SPADE, 0);
    EXPECT_EQ(aceOfSpades.Value, 0);
    const Class_LaBai tenOfDiamonds(G::GPoker, SoBai::TEN, ChatBai::DIAMOND, 0);
    EXPECT_EQ(tenOfDiamonds.Value, 38);
    EXPECT_EQ(tenOfDiamonds.SpriteName(), "10_ro");
}

}  // namespace
}  // namespace core
