// The mini Bau Cua panel's ranking, own bet history and past rounds: the buttons' requests and the
// answers' lists, through the real dispatch on the real game screen, on the manual clock.
#include <limits>

#include "MiniBauCuaFixture.h"
#include "games/baucua/CloneDatCuaBauCuaMini.h"
#include "games/baucua/ItemLichSuBauCuaMini.h"
#include "games/baucua/ItemLichSuDatBauCuaMini.h"
#include "platform/engine/Resources.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace {

using namespace mini_baucua_test;
using baucua::CloneDatCuaBauCuaMini;
using baucua::ItemLichSuBauCuaMini;
using baucua::ItemLichSuDatBauCuaMini;
using table::ItemLS_XHTaiXiu;

// Answers to kPastRounds are sent without key 255, unlike the other two.
constexpr int32_t kHistory = 146, kRank = 147, kPastRounds = 216;

// Each test opens the panel, dispatches an answer, steps, and then reads the item components back
// from the list nodes. The builders below make the answers' parameters, and Items and Icons turn
// the resulting nodes into values that can be compared.
class MiniBauCuaListsTest : public MiniBauCuaTest {
  protected:
    // This hides the base class's Answer. The first argument is now the message code and the
    // return code is fixed at 0, whereas the base version takes the return code and always answers
    // a bet.
    void Answer(int32_t code, Params p, bool withGame = true) {
        if (withGame) p.Set(255, uint8_t{40});
        net::ReciveFromServer::parse(Response(code, 0, std::move(p)));
    }
    // The items under `list` that are not on their way out, in order.
    template <class Item>
    static std::vector<Item*> Items(const engine::Node* list) {
        // Children waiting to be destroyed are skipped, so rows replaced by a newer answer do not
        // count. A child without the component still adds an entry, a null one, which is why the
        // tests check the pointers before using them.
        std::vector<Item*> items;
        if (!list) return items;
        for (const auto& child : list->Children())
            if (!child->PendingDestroy()) items.push_back(child->GetComponent<Item>());
        return items;
    }
    // Gold falls by a million per place: 4,000,000, then 3,000,000, and so on. The avatars and
    // gold take their length from `names`, so both are built before it is moved into the result.
    static Params Ranking(std::vector<std::string> names) {
        std::vector<std::string> avatars(names.size(), "3");
        std::vector<int64_t> gold;
        for (size_t i = 0; i < names.size(); ++i)
            gold.push_back(static_cast<int64_t>(4'000'000 - 1'000'000 * i));
        return Params{{1, avatars}, {2, std::move(names)}, {3, gold}};
    }
    // Writes the JSON text of the past rounds: {{0, 1}, {4}} becomes
    // [{"Listketqua":[0,1]},{"Listketqua":[4]}]. Commas go before every element but the first.
    static std::string Rounds(const std::vector<std::vector<int>>& dice) {
        std::string text = "[";
        for (size_t i = 0; i < dice.size(); ++i) {
            text += i ? ",{\"Listketqua\":[" : "{\"Listketqua\":[";
            for (size_t j = 0; j < dice[i].size(); ++j) text += (j ? "," : "") + std::to_string(dice[i][j]);
            text += "]}";
        }
        return text + "]";
    }
    static std::vector<std::string> Icons(const ItemLichSuBauCuaMini* item) {
        std::vector<std::string> names;
        for (const ui::Sprite* icon : item->IconLs) names.push_back(icon ? icon->SpriteName() : "<none>");
        return names;
    }
};

TEST_F(MiniBauCuaListsTest, TheButtonsAskForTheirListsAndThePastRoundsWindowOpensAtOnce) {
    Open();
    Press("Main/BtnXepHang");
    Press("Main/BtnLichSuDat");
    Press("Main/BtnLichSu");
    // Each request repeats its own code under key 0. Comparing the whole map also proves that no
    // further key was sent.
    ASSERT_EQ(Sent(kRank).size(), 1u);
    EXPECT_EQ(Sent(kRank)[0].parameters, (Params{{0, Value(kRank)}, {255, Value(uint8_t{40})}}));
    ASSERT_EQ(Sent(kHistory).size(), 1u);
    EXPECT_EQ(Sent(kHistory)[0].parameters, (Params{{0, Value(kHistory)}, {255, Value(uint8_t{40})}}));
    ASSERT_EQ(Sent(kPastRounds).size(), 1u);
    EXPECT_EQ(Sent(kPastRounds)[0].parameters, (Params{{0, Value(kPastRounds)}})) << "no game id";
    // No answer has been dispatched yet, so the press alone opened this window. Its open button is
    // hidden while it shows and comes back when it is closed.
    EXPECT_TRUE(Shown(panel->DanhSachLichSu));
    EXPECT_FALSE(Shown(panel->BtnLichSu));
    EXPECT_TRUE(Shown(panel->Main)) << "the ranking and history views wait for their answers";

    Press("Main/DanhSachLichSu/BtnTatLichSu");
    EXPECT_FALSE(Shown(panel->DanhSachLichSu));
    EXPECT_TRUE(Shown(panel->BtnLichSu));
}

TEST_F(MiniBauCuaListsTest, TheRankingListsThePlayersInOrderAndAnEmptyOneKeepsTheRows) {
    Open();
    Answer(kRank, Ranking({"an", "binh", "chi", "dung"}));
    EXPECT_TRUE(Shown(panel->PanelXepHang));
    // The ranking takes the place of the other views within the dispatch itself, before any step.
    for (const engine::Node* view : {panel->Main, panel->PanelLichSu, panel->PanelTroGiup})
        EXPECT_FALSE(Shown(view));
    EXPECT_FALSE(Shown(panel->LblKcoXepHang));
    Step();
    auto rows = Items<ItemLS_XHTaiXiu>(panel->GridTop);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> names{"an", "binh", "chi", "dung"};
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr);
        EXPECT_EQ(Text(rows[i]->lblUsername), names[i]);
        // The first three places show a cup sprite, numbered from 1; the fourth has only its
        // number as text.
        EXPECT_EQ(Shown(rows[i]->sprXepHangTo), i < 3) << i;
    }
    EXPECT_EQ(rows[0]->sprXepHangTo->SpriteName(), "cuptx1");
    EXPECT_EQ(rows[2]->sprXepHangTo->SpriteName(), "cuptx3");
    EXPECT_EQ(Text(rows[3]->lblXepHang), "4");
    // Second place has 3,000,000, which is shortened to thousands with a K.
    EXPECT_EQ(Text(rows[1]->lblthanhtich), "3,000K");
    // The layout needs time on the clock, not just the answer. The fourth row at -210 fits a
    // spacing of 70: 3 x -70.
    Run(0.03);
    EXPECT_EQ(rows[3]->node().localPosition.y, -210) << "the grid is laid out again";

    Answer(kRank, Params{{1, std::vector<std::string>{}}, {2, std::vector<std::string>{}}});
    Step();
    EXPECT_TRUE(Shown(panel->LblKcoXepHang));
    EXPECT_TRUE(Shown(panel->PanelXepHang));
    EXPECT_EQ(Items<ItemLS_XHTaiXiu>(panel->GridTop).size(), 4u) << "the earlier ranking stays";

    // A ranking with players replaces the rows instead of adding to them: four become one, not
    // five.
    Answer(kRank, Ranking({"em"}));
    Step();
    EXPECT_FALSE(Shown(panel->LblKcoXepHang));
    EXPECT_EQ(Items<ItemLS_XHTaiXiu>(panel->GridTop).size(), 1u);
}

TEST_F(MiniBauCuaListsTest, AnOwnHistoryRoundGrowsByItsBetLinesAndShortArraysEndThem) {
    Open();
    // Every key holds one entry per round: id, time, doors, stakes, results and dice. The second
    // round has three doors, two stakes and one result, so just one line can be completed.
    Answer(kHistory, Params{{1, std::vector<int64_t>{88, 89}},
                            {2, std::vector<std::string>{"[b]12:00 01/01", "12:05 01/01"}},
                            {3, std::vector<Value>{Bytes{0, 4, 7}, Bytes{1, 2, 3}}},
                            {4, std::vector<Value>{std::vector<int64_t>{1'000, 2'000, 3'000},
                                                   std::vector<int64_t>{500, 600}}},
                            {5, std::vector<Value>{std::vector<int64_t>{2'000, -1'500'000, 0},
                                                   std::vector<int64_t>{-500}}},
                            {6, std::vector<Value>{Bytes{0, 4, 5}, Bytes{3, 9}}}});
    EXPECT_TRUE(Shown(panel->PanelLichSu));
    EXPECT_FALSE(Shown(panel->Main));
    EXPECT_FALSE(Shown(panel->LblKcoLichSu));
    Step();
    auto items = Items<ItemLichSuDatBauCuaMini>(panel->TableLichSu);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_NE(items[0], nullptr);
    ItemLichSuDatBauCuaMini& first = *items[0];
    EXPECT_EQ(Text(first.LblIdVan), "#88");
    // The leading [b] looks like a markup tag, as the colour codes in the result labels do, yet it
    // must survive as plain text.
    EXPECT_EQ(first.LblThoiGian->PlainText(), "[b]12:00 01/01") << "the time prints as it came";
    EXPECT_EQ(first.Kq[0]->SpriteName(), "tom");
    EXPECT_EQ(first.Kq[1]->SpriteName(), "gabc");
    EXPECT_EQ(first.Kq[2]->SpriteName(), "huou");
    EXPECT_EQ(first.Height(), 175) << "40 + 3 x 45";
    EXPECT_EQ(first.NenItem->node().size.y, 175);
    EXPECT_EQ(first.node().size.y, 175) << "the table stacks the rounds by their size";
    auto lines = Items<CloneDatCuaBauCuaMini>(first.GridCuaDat);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]->SpCua->SpriteName(), "gabc");
    EXPECT_EQ(Text(lines[1]->LblSoXuThangThua), "[FF0500FF]-1,500K[-]");
    // A door outside 0 to 5 gets no icon, but its line still shows the stake and counts towards
    // the height.
    EXPECT_EQ(lines[2]->SpCua->SpriteName(), "") << "door 7";
    EXPECT_EQ(Text(lines[2]->LblSoXuDat), "3,000");

    ItemLichSuDatBauCuaMini& second = *items[1];
    EXPECT_EQ(Items<CloneDatCuaBauCuaMini>(second.GridCuaDat).size(), 1u) << "as many lines as results";
    // One line gives 40 + 1 x 45.
    EXPECT_EQ(second.Height(), 85);
    EXPECT_EQ(second.Kq[0]->SpriteName(), "bau");
    EXPECT_EQ(second.Kq[1]->SpriteName(), "") << "a die above 5";
    EXPECT_EQ(second.Kq[2]->SpriteName(), "") << "a round told with two dice";

    Run(0.03);
    // Lines are 45 apart, so the third stands at 2 x -45.
    EXPECT_EQ(lines[2]->node().localPosition.y, -90) << "the lines are laid out again";
    // The distance between two rounds is half of each height plus a gap of 4: 87.5 + 42.5 + 4 =
    // 134.
    EXPECT_FLOAT_EQ(first.node().localPosition.y - second.node().localPosition.y, (175 + 85) / 2.0f + 4)
        << "the table stacks the rounds by their heights";

    // Filled again with a shorter round, an item keeps nothing of the one before.
    first.SetLichSu(90, "12:10", Bytes{5}, {700}, Bytes{2}, {-700});
    Step();
    // Three lines shrink to one and the two dice not given go blank, so a refill has to clear as
    // well as set.
    EXPECT_EQ(Items<CloneDatCuaBauCuaMini>(first.GridCuaDat).size(), 1u);
    EXPECT_EQ(first.Height(), 85);
    EXPECT_EQ(first.Kq[0]->SpriteName(), "ca");
    EXPECT_EQ(first.Kq[1]->SpriteName(), "");
    EXPECT_EQ(first.Kq[2]->SpriteName(), "");

    Answer(kHistory, Params{{1, std::vector<int64_t>{}}});
    Step();
    EXPECT_TRUE(Shown(panel->LblKcoLichSu));
    EXPECT_EQ(Items<ItemLichSuDatBauCuaMini>(panel->TableLichSu).size(), 2u) << "the earlier history stays";
}

TEST_F(MiniBauCuaListsTest, ThePastRoundsStandNewestOnTopAndEveryAnswerRebuildsThem) {
    Open();
    Press("Main/BtnLichSu");
    // A, B, C: C is the newest.
    Answer(kPastRounds, Params{{3, Rounds({{0, 1, 2}, {3, 4, 5}, {4, 9}})}}, false);
    Step();
    auto items = Items<ItemLichSuBauCuaMini>(panel->ListLichSuKq);
    ASSERT_EQ(items.size(), 3u);
    const engine::Color tint = MiniBauCuaController::kNewestRoundColor;
    EXPECT_EQ(tint, (engine::Color{0.047f, 0.9098f, 0.984f, 1}));
    // Expected from the top down, the reverse of the order sent: C is {4, 9}, so 9 has no icon and
    // the third die is absent, then B, then A.
    const std::vector<std::vector<std::string>> icons{
        {"gabc", "", ""}, {"bau", "gabc", "huou"}, {"tom", "cua", "ca"}};
    for (size_t k = 0; k < items.size(); ++k) {
        ASSERT_NE(items[k], nullptr);
        EXPECT_EQ(items[k]->node().localPosition, (engine::Vec3{0, -80.0f * static_cast<float>(k), 0})) << k;
        EXPECT_EQ(Icons(items[k]), icons[k]) << k;
        // The comparison works both ways: every background of the newest round must have the tint,
        // and no background of an older one may.
        for (const ui::Sprite* background : items[k]->NenLs)
            EXPECT_EQ(background->GetColor() == tint, k == 0) << k;
    }

    const std::vector<core::CuaBauCuaMini> oneDie{core::CuaBauCuaMini::Huou};
    // This item showed three dice, so the last two icons must be emptied when only one is given.
    items[1]->InitItemMini(oneDie);
    EXPECT_EQ(Icons(items[1]), (std::vector<std::string>{"huou", "", ""}))
        << "an item refilled keeps no old die";

    Answer(kPastRounds, Params{{3, Rounds({{1, 1, 1}, {2, 2, 2}})}}, false);
    Step();
    items = Items<ItemLichSuBauCuaMini>(panel->ListLichSuKq);
    ASSERT_EQ(items.size(), 2u) << "asking again rebuilds the list";
    EXPECT_EQ(Icons(items[0]), (std::vector<std::string>{"ca", "ca", "ca"}));

    // Text that is not JSON, an object where an array is expected, and an empty array all leave
    // the list empty. This differs from the ranking and the history, where an empty answer keeps
    // the earlier rows.
    for (const char* broken : {"not json", "{\"Listketqua\":[1]}", "[]"}) {
        Answer(kPastRounds, Params{{3, std::string(broken)}}, false);
        Step();
        EXPECT_TRUE(Items<ItemLichSuBauCuaMini>(panel->ListLichSuKq).empty()) << broken;
    }

    // Fills all three lists so that hiding the panel has something to remove. The history answer
    // carries only an id and dice, and still makes an item.
    Answer(kPastRounds, Params{{3, Rounds({{1, 1, 1}})}}, false);
    Answer(kRank, Ranking({"an"}));
    Answer(kHistory, Params{{1, std::vector<int64_t>{1}}, {6, std::vector<Value>{Bytes{0, 0, 0}}}});
    Step();
    ASSERT_EQ(Items<ItemLichSuDatBauCuaMini>(panel->TableLichSu).size(), 1u);
    // Hiding the panel empties every list and closes the past rounds window opened at the start.
    // ChildCount is read after a step and, unlike Items, does not skip children still waiting to
    // be destroyed.
    panel->node().SetActive(false);
    Step();
    for (const engine::Node* list : {panel->GridTop, panel->ListLichSuKq, panel->TableLichSu})
        EXPECT_EQ(list->ChildCount(), 0u) << list->Name();
    EXPECT_FALSE(Shown(panel->DanhSachLichSu));
}

// One bet line's input and the exact texts expected for it; an empty icon means that the door has
// no sprite.
struct BetLineCase {
    uint8_t door;
    int64_t bet, result;
    const char *icon, *betText, *resultText;
};

TEST_F(MiniBauCuaListsTest, ABetLineShowsItsDoorStakeAndSignedResult) {
    // A win gets a plus sign and one colour, a loss a minus sign and another, and zero stays bare.
    // 5,000 is written out while 2,500,000 becomes 2,500K. The two int64_t limits round to the
    // same billions, 9,223,372,036.85 up to 9,223,372,037B, and the minimum matters because its
    // magnitude does not fit in int64_t.
    const BetLineCase cases[] = {
        {0, 1'000, 0, "tom", "1,000", "0"},
        {1, 2'000, 2'000, "cua", "2,000", "[FBD603FF]+2,000[-]"},
        {2, 5'000, -1'500'000, "ca", "5,000", "[FF0500FF]-1,500K[-]"},
        {3, 0, std::numeric_limits<int64_t>::min(), "bau", "0", "[FF0500FF]-9,223,372,037B[-]"},
        {4, 2'500'000, std::numeric_limits<int64_t>::max(), "gabc", "2,500K", "[FBD603FF]+9,223,372,037B[-]"},
        {5, 100, -1, "huou", "100", "[FF0500FF]-1[-]"},
        {7, 300, 100, "", "300", "[FBD603FF]+100[-]"},
    };
    // The lines are made from the template under a node of their own and filled by Init directly,
    // so no server message or history item takes part.
    engine::Node& list = panel->node().CreateChild("lines");
    for (const BetLineCase& c : cases) {
        engine::Node* made = engine::Resources::Instantiate(CloneDatCuaBauCuaMini::kTemplate, list);
        ASSERT_NE(made, nullptr);
        auto* line = made->GetComponent<CloneDatCuaBauCuaMini>();
        ASSERT_NE(line, nullptr);
        line->Init(c.door, c.bet, c.result);
        EXPECT_EQ(line->SpCua->SpriteName(), c.icon) << int{c.door};
        EXPECT_EQ(Text(line->LblSoXuDat), c.betText) << c.bet;
        EXPECT_EQ(Text(line->LblSoXuThangThua), c.resultText) << c.result;
    }
}

}  // namespace
