// The slot store as the server fills it: the enter answer and the jackpot update through the real dispatch,
// the store before any entry, the theme table and the two lookups.
#include <gtest/gtest.h>

#include <fstream>

#include "core/app/SoundController.h"
#include "core/ports/LobbyPort.h"
#include "core/ports/ShopPorts.h"
#include "core/ports/SlotPorts.h"
#include "core/records/DataJackPotSlot.h"
#include "core/records/SlotThemes.h"
#include "net/DispatchFixture.h"
#include "platform/engine/Component.h"
#include "slots/machine/SlotDataLookups.h"

namespace {

using namespace dispatch_test;
using core::DataJackPotSlot;
using core::EnumGameId;
using net::ReciveFromServer;
using Rows = std::vector<std::vector<int32_t>>;
using Bets = std::vector<int64_t>;

// The mini poker's side of the lobby: what its jackpot update received.
struct RecordingLobby : core::LobbyPort {
    // One element for each update received, so an update with an empty list can be told from none
    // at all.
    std::vector<std::vector<core::ClassCapNhatJackPotTheoMucCuoc>> miniPoker;
    size_t GameListChildCount() const override { return 0; }
    std::vector<core::GameIconPort*> GameIcons() override { return {}; }
    void SlotItemsCapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>&) override {}
    void MiniPokerUpdateJackPot(const std::vector<core::ClassCapNhatJackPotTheoMucCuoc>& l) override {
        miniPoker.push_back(l);
    }
    bool BatTatMiniPoker() const override { return false; }
    void MiniPokerNoHuMain(const core::SuKienTrungJackpot&) override {}
    void WinJackpotSlotEvent(const core::SuKienTrungJackpot&) override {}
    void WinJackpotMainEvent(const core::SuKienTrungJackpot&) override {}
    void WinJackpotMainShow(int64_t) override {}
    void WinJackpotMiniPokerShow(const std::string&) override {}
    void WinJackpotCasinoShow(const std::string&, const std::string&, int64_t) override {}
};

// An open slot screen whose controller takes the open game's amounts from each update.
struct OpenSlotScreen : core::SlotMenuPort, core::SlotMachinePort {
    // Counts the calls, including those whose list lacks the open game.
    int updates = 0;
    void CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) override {
        ++updates;
        // The real copy into the store runs here, so the cases exercise its search for the open
        // game.
        slots::CopyJackPotOfOpenGame(list);
    }
    void TrungJackpot(const core::SuKienTrungJackpot&) override {}
    // One object plays both the machine and its menu, so an update that comes in through the
    // machine ends in CapNhatJackPot above.
    core::SlotMenuPort* panelMenuSlot() override { return this; }
    void Dungcmndi() override {}
};

// Stands in for the theme's loading panel: the scene it was asked to change to.
struct RecordingSceneChange : engine::Component, core::SlotScenePanelPort {
    std::vector<std::string> scenes;
    // Only notes the name; no scene is loaded, and the case can go on using the same panel.
    void ChangeScene(const std::string& scene) override { scenes.push_back(scene); }
};

// Packs the rows as an array of integer arrays, the shape in which key 8 carries the pay lines.
Value Lines(const Rows& rows) {
    std::vector<Value> out;
    for (const auto& r : rows) out.emplace_back(r);
    return Value(std::move(out));
}

// Sends server messages through the real parser and reads the static store they fill. A case
// installs the lobby or the slot screen only when it needs one.
class SlotDataTest : public DispatchFixture {
  protected:
    RecordingLobby lobby;
    // Both pointers are cleared before the base fixture comes down. The slot screen is a local of
    // its case and already gone by now, and the lobby goes with this fixture, so either pointer
    // would be left dangling.
    void TearDown() override {
        DataJackPotSlot::Reset();
        core::LobbyPort::Install(nullptr);
        global().slotMachine = nullptr;
        DispatchFixture::TearDown();
    }
    // The answer to entering a game, which fills most of the store in one go.
    void Enter(Params p) { ReciveFromServer::parse(Response(14, 3, std::move(p))); }
    // Jackpot updates for slots and for mini games share event 179; the flag under key 2 tells
    // which kind of list the JSON holds.
    void Jackpots(bool mini, const char* json) {
        ReciveFromServer::parse(Event(179, {{1, Value(json)}, {2, Value(mini)}}));
    }
    // An answer as the server sends it on entry, before the keys a test changes.
    static Params Answer(uint8_t game) {
        // A complete and valid answer: 13 symbols, bet 200, jackpots 1, 2 and 3 under keys 13 to
        // 15, and a grid of five reels with three rows under key 20. Keys 22, 23 and 31 are left
        // out because an answer may lack them.
        return Params{{1, Value(game)},
                      {2, Value(int32_t{13})},
                      {3, Value(Bets{100, 200, 500})},
                      {4, Value(int32_t{20})},
                      {5, Value(Bets{100, 200, 500})},
                      {6, Value(int64_t{200})},
                      {7, Value("[]")},
                      {8, Lines({{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}})},
                      {9, Value(int32_t{0})},
                      {10, Value(12.5f)},
                      {11, Value(R"([{"Type":3,"MinBet":500,"MaxBet":500}])")},
                      {12, Value(false)},
                      {13, Value(int64_t{1})},
                      {14, Value(int64_t{2})},
                      {15, Value(int64_t{3})},
                      {16, Value(int32_t{0})},
                      {17, Value(int64_t{0})},
                      {18, Value(int32_t{0})},
                      {19, Value(false)},
                      {20, Value(R"({"Mang":[[0,1,2],[3,4,5],[6,7,8],[9,10,11],[12,0,1]]})")},
                      {21, Value(int64_t{0})}};
    }
};

// These values must let the machine run before the server has said anything. Single pay lines are
// spot-checked, each giving the row taken on each of the five reels. NumLines is a number of its
// own and does not follow the size of the line table.
TEST_F(SlotDataTest, BeforeAnyEntryTheStoreHoldsItsBuiltInConfiguration) {
    EXPECT_EQ(DataJackPotSlot::TotalSymbols, 9);
    EXPECT_EQ(DataJackPotSlot::NumLines, 25);
    EXPECT_EQ(DataJackPotSlot::Bets, (Bets{25, 50, 100, 200, 500, 1000, 5000, 10000}));
    EXPECT_EQ(DataJackPotSlot::TotalBet, (Bets{25, 50, 100, 200, 500, 1000, 5000, 10000}));
    EXPECT_EQ(DataJackPotSlot::KieuThanhToanQuay, core::KieuThanhToanQuay::Tien);
    EXPECT_EQ(DataJackPotSlot::KenhThanhToanPiggy, core::KenhThanhToan::NapTheCao);
    ASSERT_EQ(DataJackPotSlot::Line.size(), 20u);
    EXPECT_EQ(DataJackPotSlot::Line[0], (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(DataJackPotSlot::Line[3], (std::vector<int32_t>{0, 1, 2, 1, 0}));
    EXPECT_EQ(DataJackPotSlot::Line[10], (std::vector<int32_t>{1, 0, 1, 2, 1}));
    EXPECT_EQ(DataJackPotSlot::Line[17], (std::vector<int32_t>{0, 0, 2, 0, 0}));
    EXPECT_EQ(DataJackPotSlot::Line[19], (std::vector<int32_t>{0, 2, 2, 2, 0}));
    EXPECT_TRUE(DataJackPotSlot::Result.empty());
    EXPECT_TRUE(DataJackPotSlot::ListConfigJackPot.empty());
}

TEST_F(SlotDataTest, TheOptionalKeysKeepTheEarlierBonusProgressAndCharacters) {
    Params first = Answer(34);
    // Key 22 states how many marks open the bonus. Key 23 says whether the character list under
    // key 31 is to be read.
    first.Set(22, Value(int32_t{15}));
    first.Set(23, Value(true));
    first.Set(
        31, Value(R"([{"Symbol":5,"SoTienTruocKhiAn":100,"SoTienSauKhiAn":300},{"Symbol":4},{"Symbol":9}])"));
    Enter(first);
    EXPECT_EQ(DataJackPotSlot::TongDieuKienChoiBonus, 15);
    // Rows without amounts are kept too, so all three characters arrive.
    ASSERT_EQ(DataJackPotSlot::ListBonusFreeSpinTayDuKy.size(), 3u);
    EXPECT_EQ(DataJackPotSlot::ListBonusFreeSpinTayDuKy[0].Symbol, core::SlotSymbol::H1);
    EXPECT_EQ(DataJackPotSlot::ListBonusFreeSpinTayDuKy[0].SoTienSauKhiAn, 300);

    Params second = Answer(34);  // no key 22, no key 23, but a list under key 31
    // This list comes without key 23 and must be ignored. Had it been read, there would be one
    // entry left, starting at 1 instead of 100.
    second.Set(31, Value(R"([{"Symbol":11,"SoTienTruocKhiAn":1,"SoTienSauKhiAn":2}])"));
    Enter(second);
    EXPECT_EQ(DataJackPotSlot::TongDieuKienChoiBonus, 15);
    ASSERT_EQ(DataJackPotSlot::ListBonusFreeSpinTayDuKy.size(), 3u);
    EXPECT_EQ(DataJackPotSlot::ListBonusFreeSpinTayDuKy[0].SoTienTruocKhiAn, 100);
    // The other keys are applied on every entry.
    EXPECT_EQ(DataJackPotSlot::CurrentGameID, EnumGameId::GSlotTayDuKy);
    EXPECT_EQ(DataJackPotSlot::TotalSymbols, 13);
    EXPECT_EQ(DataJackPotSlot::CurrentBet, 200);
    EXPECT_EQ(DataJackPotSlot::TienGrand, 3);
    ASSERT_EQ(DataJackPotSlot::ListConfigJackPot.size(), 1u);
    // Type 3 in the JSON of key 11 is the grand tier.
    EXPECT_EQ(DataJackPotSlot::ListConfigJackPot[0].Type, core::JackpotType::Grand);
}

// The first entry makes the theme's panel and later ones find it again by game id. The music stops
// before the theme matters, so a game without one silences it too.
TEST_F(SlotDataTest, AThemeChangesToItsSceneThroughItsPanelAndEveryEntryStopsTheMusic) {
    auto& music = core::SoundController::instance->SoundBackground;
    music.Play();
    Enter(Answer(33));
    EXPECT_FALSE(music.IsPlaying());
    engine::Node* panel = global().panelLoadSlot[EnumGameId::GSlotTamQuoc].Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "PanelChangeSceneTamQuoc");
    // The recorder can be attached only once the panel exists, that is after the first entry. It
    // therefore sees just the second scene change.
    auto& change = panel->AddComponent<RecordingSceneChange>();
    Enter(Answer(33));
    EXPECT_EQ(global().panelLoadSlot[EnumGameId::GSlotTamQuoc].Get(), panel) << "made once, kept";
    EXPECT_EQ(change.scenes, (std::vector<std::string>{"GameTamQuoc"}));

    // Started again so that the next entry has something to stop.
    music.Play();
    DispatchLog log;
    Enter(Answer(35));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(change.scenes.size(), 1u);
    // A game without a theme must leave no entry behind in the panel table.
    EXPECT_FALSE(global().panelLoadSlot.contains(EnumGameId::GSlotFarm));
    EXPECT_TRUE(log.Has("game 35 has no slot theme"));
}

// What the machine relies on is refused at the door: empty levels, lines the reels cannot follow, a
// result that is not the grid, lists that are not JSON lists.
TEST_F(SlotDataTest, UnusableEntryValuesFallBackAndAreLogged) {
    Params answer = Answer(31);
    answer.Set(3, Value(Bets{}));
    answer.Set(7, Value(""));
    // Two of the five lines are usable. The second has only four rows, the third names row 3 and
    // the last row -1, while rows run from 0 to 2.
    answer.Set(8, Lines({{0, 1, 2, 1, 0}, {0, 1, 2, 1}, {0, 1, 3, 1, 0}, {2, 2, 2, 2, 2}, {0, -1, 0, 0, 0}}));
    answer.Set(11, Value("{not json"));
    // Four reels instead of five, so the whole result is dropped and none of it is filled in.
    answer.Set(20, Value(R"({"Mang":[[0,1,2],[3,4,5],[6,7,8],[9,10,11]]})"));
    DispatchLog log;
    Enter(answer);
    // An empty list of levels would leave nothing to bet with, so the built-in ones stand.
    EXPECT_EQ(DataJackPotSlot::Bets, (Bets{25, 50, 100, 200, 500, 1000, 5000, 10000}));
    EXPECT_EQ(DataJackPotSlot::Line, (Rows{{0, 1, 2, 1, 0}, {2, 2, 2, 2, 2}}));
    EXPECT_TRUE(DataJackPotSlot::Result.empty());
    EXPECT_TRUE(DataJackPotSlot::ListItemPayTable.empty());
    EXPECT_TRUE(DataJackPotSlot::ListConfigJackPot.empty());
    EXPECT_TRUE(log.Has("no bet levels (key 3)"));
    EXPECT_EQ(log.Count("is not five rows of 0 to 2: dropped"), 3u);
    // Lines are numbered from 0 in the log, so this is the one with four rows.
    EXPECT_TRUE(log.Has("pay line 1 (key 8)"));
    EXPECT_TRUE(log.Has("not five reels of three rows"));
    EXPECT_TRUE(log.Has("the pay table (key 7)"));
    EXPECT_TRUE(log.Has("the jackpot tiers (key 11)"));

    // A reel of two rows is as unusable as a missing reel; lines that are all broken leave the built-in ones.
    answer.Set(8, Lines({{1, 1, 1}}));
    answer.Set(20, Value(R"({"Mang":[[0,1,2],[3,4,5],[6,7,8],[9,10,11],[12,0]]})"));
    // The rest of the answer is still as set above; only the lines and the result are broken in a
    // new way.
    Enter(answer);
    EXPECT_TRUE(DataJackPotSlot::Result.empty());
    // The two lines accepted a moment ago do not survive: the fallback is the built-in table, not
    // the last good one.
    EXPECT_EQ(DataJackPotSlot::Line, DataJackPotSlot::DefaultLines());
}

// Mini games use other keys than slots: GameId instead of IdGame, and lists that pair each bet
// level with its jackpot, here 100 with 5000. The list goes to both the lobby and the store.
TEST_F(SlotDataTest, TheMiniGameUpdateReachesTheMiniPokerUnderTheKeysTheServerSends) {
    core::LobbyPort::Install(&lobby);
    Jackpots(true, R"([{"GameId":18,"MucCuoc":[100],"TienJackPot":[5000]}])");
    ASSERT_EQ(lobby.miniPoker.size(), 1u);
    ASSERT_EQ(lobby.miniPoker[0].size(), 1u);
    EXPECT_EQ(lobby.miniPoker[0][0].GameId, EnumGameId::GMiniPoker);
    EXPECT_EQ(lobby.miniPoker[0][0].MucCuoc, (Bets{100}));
    EXPECT_EQ(lobby.miniPoker[0][0].TienJackPot, (Bets{5000}));
    EXPECT_EQ(DataJackPotSlot::ListClassJackPotMini.at(0).TienJackPot, (Bets{5000}));

    // Text that cannot be read is still passed on, as an empty list, so the lobby has to cope with
    // one.
    Jackpots(true, "not json");
    ASSERT_EQ(lobby.miniPoker.size(), 2u);
    EXPECT_TRUE(lobby.miniPoker[1].empty()) << "a broken update is an empty list";
}

TEST_F(SlotDataTest, AnUpdateWithoutTheOpenGameLeavesItsJackpotsAlone) {
    OpenSlotScreen screen;
    global().slotMachine = &screen;
    Enter(Answer(31));  // minor 1, major 2, grand 3
    Jackpots(false, R"([{"IdGame":30,"SoTienHuMinor":7,"SoTienHuMajor":8,"SoTienHuGrand":9}])");
    // The screen is told of every update; it is the copy that finds no row for game 31 and leaves
    // the amounts as they were.
    EXPECT_EQ(screen.updates, 1);
    EXPECT_EQ(DataJackPotSlot::TienMinor, 1);
    EXPECT_EQ(DataJackPotSlot::TienMajor, 2);
    EXPECT_EQ(DataJackPotSlot::TienGrand, 3);

    // The row for game 30 has no minor or major amount, and game 31 appears twice. Its first row
    // wins, so grand becomes 90 and not 1.
    Jackpots(false, R"([{"IdGame":30,"SoTienHuGrand":9},{"IdGame":31,"SoTienHuMinor":70,"SoTienHuMajor":80,
                        "SoTienHuGrand":90},{"IdGame":31,"SoTienHuGrand":1}])");
    EXPECT_EQ(DataJackPotSlot::TienMinor, 70);
    EXPECT_EQ(DataJackPotSlot::TienMajor, 80);
    EXPECT_EQ(DataJackPotSlot::TienGrand, 90) << "the first entry of the game counts";
    const auto* entry = DataJackPotSlot::JackPotCuaGame(EnumGameId::GSlotThanTai);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SoTienHuMajor, 80);
    // A game that the update did not list has no entry, and the caller gets null.
    EXPECT_EQ(DataJackPotSlot::JackPotCuaGame(EnumGameId::GSlotTayDuKy), nullptr);
}

// The table gives, per theme and symbol, how far the symbol's animation is moved from the centre
// of its cell. Points are checked where neighbouring values differ, such as symbols 5 and 6 of the
// first theme.
TEST_F(SlotDataTest, SymbolOffsetsComeFromTheThemeTable) {
    struct Case {
        EnumGameId theme;
        int symbol;
        float x, y;
    };
    const Case cases[] = {
        {EnumGameId::GSlotThanTai, 0, 0, 0},     {EnumGameId::GSlotThanTai, 4, 0, -50},
        {EnumGameId::GSlotThanTai, 5, 0, -54},   {EnumGameId::GSlotThanTai, 6, -90, -85},
        {EnumGameId::GSlotThanTai, 7, -90, -85}, {EnumGameId::GSlotThanTai, 9, 0, -16},
        {EnumGameId::GSlotThanTai, 10, 0, -85},  {EnumGameId::GSlotThanTai, 12, 0, 0},
        {EnumGameId::GSlotBauCua, 6, 0, 0},      {EnumGameId::GSlotBauCua, 9, -73, 74},
        {EnumGameId::GSlotBauCua, 12, -73, 74},  {EnumGameId::GSlotBauCua, 15, -73, 74},
        {EnumGameId::GSlotHoaQua, 8, 0, 0},      {EnumGameId::GSlotTayDuKy, 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.theme)) + " symbol " + std::to_string(c.symbol));
        EXPECT_EQ(slots::GetPositionAni(c.theme, c.symbol), (engine::Vec3{c.x, c.y, 0}));
    }
    // The three themes of the same art start alike.
    for (EnumGameId theme : {EnumGameId::GSlotHoaQua, EnumGameId::GSlotTamQuoc, EnumGameId::GSlotTayDuKy}) {
        SCOPED_TRACE(static_cast<int>(theme));
        EXPECT_EQ(slots::GetPositionAni(theme, 0), (engine::Vec3{0, -61, 0}));
        EXPECT_EQ(slots::GetPositionAni(theme, 1), (engine::Vec3{-11, -54, 0}));
        EXPECT_EQ(slots::GetPositionAni(theme, 2), (engine::Vec3{-8, -60, 0}));
        EXPECT_EQ(slots::GetPositionAni(theme, 3), (engine::Vec3{0, -49, 0}));
    }
    const std::pair<EnumGameId, size_t> sizes[] = {{EnumGameId::GSlotThanTai, 13},
                                                   {EnumGameId::GSlotBauCua, 16},
                                                   {EnumGameId::GSlotHoaQua, 14},
                                                   {EnumGameId::GSlotTamQuoc, 17},
                                                   {EnumGameId::GSlotTayDuKy, 17}};
    // The sizes fix the range of valid symbols: 13 entries serve symbols 0 to 12.
    for (const auto& [theme, size] : sizes) EXPECT_EQ(DataJackPotSlot::GetPositionAni.at(theme).size(), size);

    // The open game's offsets follow the entry.
    Enter(Answer(31));
    // Without a theme the lookup uses the game of the last entry, so it gives the same offset as
    // the first theme's symbol 6 above.
    EXPECT_EQ(slots::GetPositionAni(6), (engine::Vec3{-90, -85, 0}));
}

// Offsets may be asked for again and again, so a missing one is logged once for each pair of theme
// and symbol. The loop makes fifteen lookups of five pairs and must leave five messages.
TEST_F(SlotDataTest, AnOffsetBeyondTheTableIsTheCentreLoggedOncePerThemeAndSymbol) {
    DispatchLog log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slots::GetPositionAni(EnumGameId::GSlotHoaQua, 20), (engine::Vec3{}));
        EXPECT_EQ(slots::GetPositionAni(EnumGameId::GSlotThanTai, 20), (engine::Vec3{}));
        EXPECT_EQ(slots::GetPositionAni(EnumGameId::GSlotFarm, 1), (engine::Vec3{}));  // no theme at all
        EXPECT_EQ(slots::GetPositionAni(EnumGameId::GSlotThanTai, -1), (engine::Vec3{}));
        EXPECT_EQ(slots::GetPositionAni(EnumGameId::GSlotThanTai, 13),
                  (engine::Vec3{}));  // one past the last
    }
    // Two, because themes 31 and 32 both lack symbol 20 and each is logged for itself.
    EXPECT_EQ(log.Count("no animation offset for symbol 20"), 2u);
    EXPECT_EQ(log.Count("slot theme 32 has no animation offset for symbol 20"), 1u);
    EXPECT_EQ(log.Count("slot theme 35 has no animation offset for symbol 1"), 1u);
    // A negative symbol has to be caught before it is used as an index.
    EXPECT_EQ(log.Count("for symbol -1"), 1u);
    EXPECT_EQ(log.Count("slot theme 31 has no animation offset for symbol 13"), 1u);
}

TEST_F(SlotDataTest, ABrokenThemeTableChangesNoSceneAndGivesCentredOffsets) {
    const auto file = dir / "SlotThemes.json";
    {
        // The inner block closes the stream, so the text is on disk before the table is loaded.
        std::ofstream out(file);
        // The offset has four numbers where two or three are allowed. That single fault rejects
        // the whole table, including the valid scene name beside it.
        out << R"({"themes":[{"id":31,"scene":"GameThanTai","GetPositionAni":[[1,2,3,4]]}]})";
    }
    DispatchLog log;
    core::SlotThemes::Load(file);
    // The themes loaded before are gone as well; a failed load does not fall back to them.
    EXPECT_TRUE(core::SlotThemes::All().empty());
    EXPECT_TRUE(log.Has("an offset is not (x, y) or (x, y, z)"));
    Enter(Answer(31));
    EXPECT_TRUE(global().panelLoadSlot.empty());
    // The proper table gives (-90, -85) here, so the zero shows that nothing of it is left.
    EXPECT_EQ(slots::GetPositionAni(EnumGameId::GSlotThanTai, 6), (engine::Vec3{}));

    core::SlotThemes::Load(dir / "none.json");
    EXPECT_TRUE(log.Has("slot themes: cannot read"));
    // The theme table is static and outlives the case, so the proper one is loaded again for
    // whatever runs next.
    core::SlotThemes::Load(core::SlotThemes::DefaultFile());
    ASSERT_NE(core::SlotThemes::Find(EnumGameId::GSlotThanTai), nullptr);
    EXPECT_EQ(core::SlotThemes::Find(EnumGameId::GSlotThanTai)->scene, "GameThanTai");
}

}  // namespace
