// The lobby, table, betting, mini-game, shop and social requests as the game server receives them: the
// code under key 0, every key with its value and wire type, the seal, and what each send does besides.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/ports/GameScreenPort.h"
#include "net/LinkTestFixture.h"
#include "net/send/ExchangeContacts.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"

namespace {

using core::EnumGameId;
using link_test::LinkTestFixture;
using linklib::Value;
using linklib::ValueType;
using net::SendToServer;

// The built-in table's package name, which the requests that name the application carry.
constexpr const char* kPackage = "org.hall.client";

// The width a key travels at, as the server reads it.
enum class W { Byte, Int32, Int64, Float, Bool, String, IntArray };

// Tells whether a received value has the expected wire type. Integers and integer arrays are
// tested by asking for them at exactly that width, the others by their type tag.
bool OfWidth(const Value& v, W w) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new width that was not added here.
    switch (w) {
        case W::Byte:
            return v.As<uint8_t>().has_value();
        case W::Int32:
            return v.As<int32_t>().has_value();
        case W::Int64:
            return v.As<int64_t>().has_value();
        case W::Float:
            return v.Type() == ValueType::Float32;
        case W::Bool:
            return v.Type() == ValueType::Bool;
        case W::String:
            return v.Type() == ValueType::String;
        case W::IntArray:
            return v.As<std::vector<int32_t>>().has_value();
    }
    // Reached only for a value outside the enumerators; it counts as a mismatch.
    return false;
}

// The width stands beside the value because the rows write plain literals: a byte key is given as
// 5, which compares equal whatever integer width arrived. Without the separate width a key sent
// too wide would pass.
struct Key {
    uint8_t key;
    W type;
    Value value;
};

using Event = std::pair<std::string, std::map<std::string, std::string>>;

// One request with everything its send should cause. The rows fill the members by position, so
// their order is part of each table: a member inserted in the middle would shift the flags of
// existing rows. The defaults describe a plain send, which is unsealed, leaves the entry flag
// alone and has no event, required log line or panel call.
struct Case {
    const char* name;
    std::function<void()> send;
    int code;
    std::vector<Key> keys;  // every key but 0
    bool sealed = false;
    bool entryFlag = false;                  // SaveData.ChuaDuocVaoBan afterwards, starting from false
    std::vector<Event> events = {};          // the analytics events, in order
    std::vector<std::string> logLines = {};  // debug lines the send writes
    std::vector<std::string> secrets = {};   // never in any log line
    int panelCloses = 0;                     // times the props panel was asked to close
};

// Stands in for the game screen and keeps each argument it is called with, so a test can tell
// closing the panel from opening it as well as count the calls.
class RecordingGameScreen : public core::GameScreenPort {
  public:
    std::vector<bool> calls;
    void ActivePanelNemDaoCu(bool active) override { calls.push_back(active); }
};

// Connects the game link with the log, the screen port and the analytics being recorded, and runs
// tables of cases through Run. The screen port, the log level and the log sinks are process-wide,
// so what SetUp changes there TearDown has to put back.
class RequestCatalogueTest : public LinkTestFixture {
  protected:
    RecordingGameScreen screen;
    std::vector<std::string> lines;
    // The handle from AddSink, needed to remove exactly this sink again.
    int sink = 0;
    // The log level found in SetUp, restored in TearDown.
    engine::log::Level level{};

    // The base fixture comes first. The recorders follow, and the connection is made last, when
    // everything that observes it is in place.
    void SetUp() override {
        LinkTestFixture::SetUp();
        std::ifstream file(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv");
        std::stringstream table;
        table << file.rdbuf();
        // If the table does not load, the ASSERT leaves SetUp here and gtest skips the test body.
        ASSERT_TRUE(ui::Localization::LoadCsv(table.str()));
        core::GameScreenPort::Install(&screen);
        level = engine::log::GetLevel();
        // The log lines that some cases expect are written at debug level and might be filtered
        // out at a higher one. It also makes the search for secrets cover the most detailed
        // output.
        engine::log::SetLevel(engine::log::Level::Debug);
        // The sink captures this and writes into a member, so it must be removed before the
        // fixture is destroyed.
        sink =
            engine::log::AddSink([this](engine::log::Level, std::string_view l) { lines.emplace_back(l); });
        ConnectGame();
    }
    // The sink, the level and the port are undone while the members they refer to are still alive,
    // and the base fixture is torn down last.
    void TearDown() override {
        engine::log::RemoveSink(sink);
        engine::log::SetLevel(level);
        // The port holds a pointer to the screen member, which would dangle once the fixture is
        // gone.
        core::GameScreenPort::Install(nullptr);
        LinkTestFixture::TearDown();
    }

    services::RecordingAnalytics& analytics() {
        // A reference cast throws if the registered analytics service is not the recording double,
        // so the tests cannot run against another one unnoticed.
        return dynamic_cast<services::RecordingAnalytics&>(services::Registry::Get().analytics());
    }

    // Sends each case over the link and compares what the server received with the row, then
    // checks the side effects: entry flag, analytics, log and props panel. Except for the missing
    // server answer, if any, mismatches are reported through EXPECT, so one failing row does not
    // hide the next, and the trace gives its name.
    void Run(const std::vector<Case>& cases) {
        auto& save = core::SaveData::GetInstance();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The flag starts from false in each case, so a true value afterwards was set by this
            // send and not by an earlier row. The reverse, a send that must not clear it, needs
            // its own test.
            save.ChuaDuocVaoBan = false;
            // The recorders are emptied before each send, because the checks below compare
            // complete lists.
            analytics().events.clear();
            lines.clear();
            screen.calls.clear();

            // Performs the send and hands back the request as the server side received it, so the
            // checks see the wire result and not the table the client built.
            const auto r = Received(game, c.send);
            EXPECT_EQ(r.opCode, 200);
            EXPECT_EQ(r.parameters.TryGetInt(0), c.code);
            EXPECT_EQ(r.sealed, c.sealed);
            // Key 0 is expected in every request, which is why the rows list only the other keys.
            std::set<int> expectedKeys = {0}, keys;
            for (const Key& k : c.keys) expectedKeys.insert(k.key);
            for (const auto& [k, v] : r.parameters.Entries()) keys.insert(k);
            // Comparing the key sets catches an extra key as well as a missing one. The loop below
            // walks only the expected keys and would not notice an extra.
            EXPECT_EQ(keys, expectedKeys) << r.parameters.ToString();
            for (const Key& k : c.keys) {
                const Value* got = r.parameters.Find(k.key);
                // A missing key has already been reported by the set comparison; skipping it
                // avoids following a null pointer.
                if (!got) continue;
                // Width and value are checked separately: a byte key sent as a 32-bit 5 passes the
                // value check and fails this one.
                EXPECT_TRUE(OfWidth(*got, k.type)) << "key " << int(k.key) << ": " << got->Describe();
                EXPECT_EQ(*got, k.value) << "key " << int(k.key) << ": " << got->Describe();
            }

            EXPECT_EQ(save.ChuaDuocVaoBan, c.entryFlag);
            std::vector<Event> events;
            for (const auto& e : analytics().events) events.emplace_back(e.name, e.parameters);
            // The whole list is compared, so a send whose row names no event must record none, and
            // several must come in the given order.
            EXPECT_EQ(events, c.events);
            // Each expected line must match a logged line in full, but other lines may be present.
            for (const auto& line : c.logLines)
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                    << "no log line: " << line;
            // Secrets are searched as substrings of every line recorded during the send, since one
            // could be embedded in a longer message.
            for (const auto& secret : c.secrets)
                for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
            // The constructor makes a list of panelCloses entries, all false. With 1 the screen
            // must have been called exactly once, with false; with 0 it must not have been called,
            // and a call with true always fails.
            EXPECT_EQ(screen.calls, std::vector<bool>(c.panelCloses, false));
        }
    }
};

using IntArray = std::vector<int32_t>;

// Covers the way from the lobby to a seat. Code 9 is shared by two sends: MJoinBoard gives game
// and stake under keys 1 and 2, while VaoBanTheoID gives game, table number and password under 1,
// 3 and 4 and is sealed even when the password is empty.
TEST_F(RequestCatalogueTest, LobbyTableEntryAndSeatRequests) {
    // After the keys come the sealed and entry flags, so "false, true" in the first row means
    // unsealed with the entry flag set. Of the four games entered through VaoGame only GTaiXiu
    // sets it; GTaiXiuMoi, despite the similar name, does not. Games travel as one byte, such as
    // 45 for GShanKoeMee. Stakes like 5'000'000'000 exceed 32 bits, so a narrowed amount would
    // fail.
    Run({
        {"VaoGame big/small",
         [] { SendToServer::VaoGame(EnumGameId::GTaiXiu); },
         14,
         {{1, W::Byte, 5}},
         false,
         true},
        {"VaoGame poker", [] { SendToServer::VaoGame(EnumGameId::GPoker); }, 14, {{1, W::Byte, 2}}},
        {"VaoGame lobby", [] { SendToServer::VaoGame(EnumGameId::Lobby); }, 14, {{1, W::Byte, 0}}},
        {"VaoGame new big/small",
         [] { SendToServer::VaoGame(EnumGameId::GTaiXiuMoi); },
         14,
         {{1, W::Byte, 25}}},
        {"LayDSMucCuoc",
         [] { SendToServer::LayDSMucCuoc(EnumGameId::GXocDia); },
         6,
         {{1, W::Byte, 3}},
         false,
         false,
         {{"JoinBoardList", {{"GameID", "GXocDia"}}}}},
        {"TaoBanChoi",
         [] { SendToServer::TaoBanChoi(EnumGameId::GLieng, 5'000'000'000, 6); },
         8,
         {{1, W::Byte, 7}, {2, W::Int64, int64_t{5'000'000'000}}, {3, W::Int32, 6}}},
        {"MJoinBoard",
         [] { SendToServer::MJoinBoard(EnumGameId::GPoker, 2'500'000'000); },
         9,
         {{1, W::Byte, 2}, {2, W::Int64, int64_t{2'500'000'000}}},
         false,
         true},
        {"VaoBanTheoID",
         [] { SendToServer::VaoBanTheoID(EnumGameId::GShanKoeMee, 123456, "pw-9"); },
         9,
         {{1, W::Byte, 45}, {3, W::Int32, 123456}, {4, W::String, "pw-9"}},
         true,  // the table password goes sealed
         true,
         {{"JoinBoard", {{"GameID", "GShanKoeMee"}}}}},
        {"VaoBanTheoID without password",
         [] { SendToServer::VaoBanTheoID(EnumGameId::GBaccarat, 7, ""); },
         9,
         {{1, W::Byte, 39}, {3, W::Int32, 7}, {4, W::String, ""}},
         true,
         true,
         {{"JoinBoard", {{"GameID", "GBaccarat"}}}}},
        {"ChoiNgay", [] { SendToServer::ChoiNgay(EnumGameId::GMauBinh); }, 19, {{1, W::Byte, 8}}},
        {"ThoatRoom", [] { SendToServer::ThoatRoom(); }, 174, {}},
        {"VaoMiniGame", [] { SendToServer::VaoMiniGame(EnumGameId::GVQMM); }, 65, {{1, W::Byte, 10}}},
        {"DaVaoBan", [] { SendToServer::DaVaoBan(); }, 16, {}},
        {"ChonViTriNgoi",
         [] { SendToServer::ChonViTriNgoi(3'000'000'000, 4); },
         41,
         {{1, W::Int32, 4}, {3, W::Int64, int64_t{3'000'000'000}}}},
        {"ChonViTriNgoi without seats",
         [] { SendToServer::ChonViTriNgoi(0, 0); },
         41,
         {{1, W::Int32, 0}, {3, W::Int64, 0}}},
        {"MDungLen", [] { SendToServer::MDungLen(); }, 37, {}},
        {"MThoatBanChoi", [] { SendToServer::MThoatBanChoi(); }, 28, {}},
        {"HuyDKThoatBanChoi", [] { SendToServer::HuyDKThoatBanChoi(); }, 84, {}},
        {"ThietLapBanChoi",
         [] { SendToServer::ThietLapBanChoi(true, false); },
         102,
         {{1, W::Bool, true}, {2, W::Bool, false}}},
        {"XemThietLap", [] { SendToServer::XemThietLap(); }, 133, {}},
        {"CaiDatBanChoiChan",
         [] {
             // The caller's key 0 holds 999, which must give way to 132, the code of this request.
             // Keys 1 and 2 are passed on with their types.
             SendToServer::CaiDatBanChoiChan({{0, 999}, {1, int32_t{3}}, {2, "rules"}});
         },
         132,
         {{1, W::Int32, 3}, {2, W::String, "rules"}}},
        {"LayDsNcTrongBan",
         [] {
             // Entries of -1 are left out and the order of the others is kept: four entries become
             // the two ids 1001 and 70002.
             SendToServer::LayDsNcTrongBan({1001, -1, 70002, -1});
         },
         99,
         {{1, W::IntArray, IntArray{1001, 70002}}}},
        {"MXemThongTinNCCungBan",
         [] { SendToServer::MXemThongTinNCCungBan(90001); },
         32,
         {{1, W::Int32, 90001}}},
        {"LayDSMoiChoi", [] { SendToServer::LayDSMoiChoi(1); }, 36, {{1, W::Byte, 1}}},
        {"MoiChoi",
         [] {
             // The ids go out as a 32-bit array; 70003 would not fit in 16 bits.
             SendToServer::MoiChoi({11, 70003});
         },
         39,
         {{1, W::IntArray, IntArray{11, 70003}}}},
        {"TuChoiMoiChoi", [] { SendToServer::TuChoiMoiChoi(true); }, 40, {{1, W::Bool, true}}},
    });
}

// Run starts every case with the flag false, so it cannot tell "left alone" from "set to false".
// Starting from true shows that entering poker does not write the flag.
TEST_F(RequestCatalogueTest, EnteringAnotherGameLeavesTheEntryFlagAsItWas) {
    auto& save = core::SaveData::GetInstance();
    save.ChuaDuocVaoBan = true;
    Received(game, [] { SendToServer::VaoGame(EnumGameId::GPoker); });
    EXPECT_TRUE(save.ChuaDuocVaoBan);
}

// Covers the actions at a card table. Several sends share a code and differ only in their keys, so
// the tables check the absence of a key as strictly as its value.
TEST_F(RequestCatalogueTest, CardTableAndInTableRequests) {
    // The rows differ in length, 3, 5 and 5 cards, and share no card, so swapped rows would be
    // seen. The row of zeros checks that an empty arrangement is still sent as five entries and
    // not left out.
    const IntArray row1{1, 2, 3}, row2{4, 5, 6, 7, 8}, row3{9, 10, 11, 12, 13}, zeros{0, 0, 0, 0, 0};
    // Code 48 has a form for each table. Ba Cay sends 1 under key 1 with the amount under key 2,
    // Shan Koe Mee only the amount. Poker sends its action under key 1, 0 for fold and 4 for all
    // in, and only a raise, 3, adds an amount. Code 73 sends the confirmed flag as a byte, 1 or 0,
    // not as a Bool, and Boogyi leaves key 5 out because it has two rows.
    Run({
        {"BDGame", [] { SendToServer::BDGame(false); }, 18, {{1, W::Bool, false}}},
        {"BDGame forced", [] { SendToServer::BDGame(true); }, 18, {{1, W::Bool, true}}},
        {"SanSang", [] { SendToServer::SanSang(); }, 17, {}},
        {"MChat",
         [] { SendToServer::MChat("hello :VIP3:"); },
         13,
         {{3, W::String, "hello :VIP3:"}},
         false,
         false,
         {},
         {"M_CHAT hello :VIP3:"}},
        {"SuDungDaoCuGiaoLuu",
         [] { SendToServer::SuDungDaoCuGiaoLuu(17, 80001); },
         34,
         {{2, W::Int32, 80001}, {3, W::Int32, 17}},
         false,
         false,
         {},
         {},
         {},
         1},
        {"ThayVatPhamTrongBan", [] { SendToServer::ThayVatPhamTrongBan(12); }, 86, {{1, W::Int32, 12}}},
        {"HienBaiThangEarlyWin", [] { SendToServer::HienBaiThangEarlyWin(); }, 63, {}},
        {"TayBaiXiTo", [] { SendToServer::TayBaiXiTo(51); }, 71, {{1, W::Int32, 51}}},
        {"XepBaiMauBinh confirmed",
         [&] { SendToServer::XepBaiMauBinh(true, row1, row2, row3); },
         73,
         {{2, W::Byte, 1}, {3, W::IntArray, row1}, {4, W::IntArray, row2}, {5, W::IntArray, row3}}},
        {"XepBaiMauBinh arranging",
         [&] { SendToServer::XepBaiMauBinh(false, row1, row2, row3); },
         73,
         {{2, W::Byte, 0}, {3, W::IntArray, row1}, {4, W::IntArray, row2}, {5, W::IntArray, row3}}},
        {"XepBaiBoogyi",
         [&] { SendToServer::XepBaiBoogyi(true, row1, row2); },
         73,
         {{2, W::Byte, 1}, {3, W::IntArray, row1}, {4, W::IntArray, row2}},
         false,
         false,
         {},
         {"SendToServer XepBaiBoogyi 1"}},
        {"GuiBaoBinh re-arrange",
         [&] { SendToServer::GuiBaoBinh(false, row1, row2, zeros); },
         172,
         {{1, W::Bool, false}, {2, W::IntArray, row1}, {3, W::IntArray, row2}, {4, W::IntArray, zeros}}},
        {"DatCuocBaCay",
         [] { SendToServer::DatCuocBaCay(int64_t{6'000'000'000}); },
         48,
         {{1, W::Byte, 1}, {2, W::Int64, int64_t{6'000'000'000}}}},
        {"DatCuocShanKoeMee",
         [] { SendToServer::DatCuocShanKoeMee(int64_t{6'000'000'000}); },
         48,
         {{2, W::Int64, int64_t{6'000'000'000}}}},
        {"DatCuocPoker fold",
         [] { SendToServer::DatCuocPoker(core::LoaiHanhDongCuocPoker::Fold); },
         48,
         {{1, W::Byte, 0}}},
        {"DatCuocPoker all in",
         [] { SendToServer::DatCuocPoker(core::LoaiHanhDongCuocPoker::AllIn); },
         48,
         {{1, W::Byte, 4}}},
        {"DatCuocPokerRaise",
         [] { SendToServer::DatCuocPokerRaise(int64_t{6'000'000'000}); },
         48,
         {{1, W::Byte, 3}, {2, W::Int64, int64_t{6'000'000'000}}}},
        {"GopGa", [] { SendToServer::GopGa(); }, 117, {}},
        {"LatBai",
         [] { SendToServer::LatBai(); },
         118,
         {},
         false,
         false,
         {},
         {"SendToServer HanhDong.LatBai"}},
        {"RutThemBaiXiDach", [] { SendToServer::RutThemBaiXiDach(); }, 150, {}},
        {"DangXiDach", [] { SendToServer::DangXiDach(true); }, 151, {{1, W::Bool, true}}},
        {"BocBaiMoi", [] { SendToServer::BocBaiMoi(); }, 24, {}},
        {"XetXiDach", [] { SendToServer::XetXiDach(3); }, 152, {{1, W::Int32, 3}}},
        {"XetHetXiDach", [] { SendToServer::XetHetXiDach(); }, 153, {}, false, false, {}, {"XetHetXiDach "}},
        {"DangKyHanhDongTrongBan",
         [] { SendToServer::DangKyHanhDongTrongBan(core::HanhDongTuDongShanKoeMee::TuDongBocLa3, true); },
         74,
         {{1, W::Int32, 2}, {2, W::Bool, true}},
         false,
         false,
         {},
         {"Send: HanhDong.DangKyHanhDongTrongBan hanhdong=TuDongBocLa3 b=true"}},
        {"DangKyHanhDongTrongBan banker",
         [] { SendToServer::DangKyHanhDongTrongBan(core::HanhDongTuDongShanKoeMee::BankerTuDongXet, false); },
         74,
         {{1, W::Int32, 4}, {2, W::Bool, false}}},
        {"RandomKieuCuocOanTuTi", [] { SendToServer::RandomKieuCuocOanTuTi(); }, 167, {}},
        {"TrangThaiCuocOanTuTi",
         [] { SendToServer::TrangThaiCuocOanTuTi(false); },
         173,
         {{1, W::Bool, false}}},
    });
}

TEST_F(RequestCatalogueTest, APropWithoutAGameScreenStillGoesOut) {
    // Takes away the port that SetUp installed. Using a prop also closes the props panel, and with
    // no screen to ask, that step has to be skipped without stopping the request.
    core::GameScreenPort::Install(nullptr);
    const auto r = Received(game, [] { SendToServer::SuDungDaoCuGiaoLuu(2, 5); });
    EXPECT_EQ(r.parameters.TryGetInt(0), 34);
}

// Checks that each betting table puts amount and door under its own keys although all of them bet
// with code 59. The pair of keys is what separates the forms, so a bet sent with another table's
// keys would carry a valid code and the wrong fields.
TEST_F(RequestCatalogueTest, BetsCarryTheKeysOfTheirTable) {
    using core::Cua;
    // Xoc Dia puts the amount under 35 and the Bau Cua board under 32, both with the door under
    // 24. The other tables use 2 for the amount and 1 for the door. Doors are bytes except in the
    // second Bau Cua, where they are 32-bit: Huou is 32 and the pair GaHuou 48, that is 16 and 32
    // together. DatCuocBauCua is overloaded, and the type of the door selects the form.
    Run({
        {"Xoc Dia",
         [] { SendToServer::DatCuocXocDia(4'000'000'000, Cua::Le); },
         59,
         {{35, W::Int64, int64_t{4'000'000'000}}, {24, W::Byte, 5}}},
        {"Xoc Dia four white",
         [] { SendToServer::DatCuocXocDia(500, Cua::BonTrang); },
         59,
         {{35, W::Int64, 500}, {24, W::Byte, 6}}},
        {"Bau Cua board",
         [] { SendToServer::DatCuocBauCua(6'000'000'000, Cua::XapDoi); },
         59,
         {{32, W::Int64, int64_t{6'000'000'000}}, {24, W::Byte, 18}}},
        {"second Bau Cua",
         [] { SendToServer::DatCuocBauCua(7'000'000'000, core::CuaBauCua::Huou); },
         59,
         {{2, W::Int64, int64_t{7'000'000'000}}, {1, W::Int32, 32}}},
        {"second Bau Cua pair",
         [] { SendToServer::DatCuocBauCua(1000, core::CuaBauCua::GaHuou); },
         59,
         {{2, W::Int64, 1000}, {1, W::Int32, 48}}},
        {"Baccarat",
         [] { SendToServer::DatCuocBaccarat(8'000'000'000, core::CuaBaccarat::PlayerPair); },
         59,
         {{2, W::Int64, int64_t{8'000'000'000}}, {1, W::Byte, 4}}},
        {"Dragon Tiger",
         [] { SendToServer::DatCuocLongHo(9'000'000'000, core::CuaLongHo::BlackTiger); },
         59,
         {{2, W::Int64, int64_t{9'000'000'000}}, {1, W::Byte, 6}}},
        {"four doors",
         [] { SendToServer::DatCuocABCD(10'000'000'000, core::CuaABCD::Banker); },
         59,
         {{2, W::Int64, int64_t{10'000'000'000}}, {1, W::Byte, 4}}},
        {"High/Low",
         [] { SendToServer::DatCuocCaoThap(11'000'000'000, core::CuaCaoThap::K); },
         59,
         {{2, W::Int64, int64_t{11'000'000'000}}, {1, W::Byte, 14}}},
        {"Red/Black",
         [] { SendToServer::DatCuocDoDen(12'000'000'000, core::CuaDoDen::Co); },
         59,
         {{2, W::Int64, int64_t{12'000'000'000}}, {1, W::Byte, 10}}},
        {"BanCua covers the table", [] { SendToServer::BanCua(Cua::CaiCanCua); }, 57, {{31, W::Byte, 11}}},
        {"BanCua one side", [] { SendToServer::BanCua(Cua::Chan); }, 57, {{31, W::Byte, 4}}},
        {"MuaCua", [] { SendToServer::MuaCua(); }, 58, {}},
        {"DangKyLamCaiXocDia", [] { SendToServer::DangKyLamCaiXocDia(); }, 56, {}},
        {"DatLaiCuoc", [] { SendToServer::DatLaiCuoc(); }, 67, {}},
        {"GapDoiDatCuoc", [] { SendToServer::GapDoiDatCuoc(); }, 68, {}},
        {"XemLichSuBauCua", [] { SendToServer::XemLichSuBauCua(); }, 105, {}},
    });
}

// Covers the requests in which the game is often named by key 255 instead of key 1, together with
// the slot spins and their bonus and gambling rounds.
TEST_F(RequestCatalogueTest, MiniGameSlotAndJackpotRequests) {
    // QuayVQMM reports the player's balance to analytics as text, so the amount is fixed here. It
    // is above the 32-bit range, which makes a narrowed balance visible in the event.
    core::InfoMain::SoTien = 12'345'678'901;
    // Code 144 is one bet request with three forms, told apart by key 255. Big/small (25) sends a
    // 32-bit door and an amount, mini Bau Cua (40) a byte door and an amount, and mini poker (18)
    // has no door, so its amount moves to key 1. In a spin, the last argument goes under key 1 and
    // the two before it under keys 2 and 3; the free spin uses different values for them, so a
    // swap shows. The gambling rounds do not share one layout: Bau Cua has its Bool under 1 and
    // amount under 2, Tam Quoc under 2 and 3.
    Run({
        {"MoPanelMiniGame big/small",
         [] { SendToServer::MoPanelMiniGame(EnumGameId::GTaiXiuMoi); },
         143,
         {{255, W::Byte, 25}}},
        {"MoPanelMiniGame mini Bau Cua",
         [] { SendToServer::MoPanelMiniGame(EnumGameId::GBauCuaMini); },
         143,
         {{255, W::Byte, 40}}},
        {"MoPanelMiniGame mini poker",
         [] { SendToServer::MoPanelMiniGame(EnumGameId::GMiniPoker); },
         143,
         {{255, W::Byte, 18}}},
        {"DatCuocTaiXiuMoi",
         [] { SendToServer::DatCuocTaiXiuMoi(core::CuaTaiXiu::Xiu, 9'000'000'000); },
         144,
         {{1, W::Int32, 2}, {2, W::Int64, int64_t{9'000'000'000}}, {255, W::Byte, 25}}},
        {"DatCuocBauCuaMini",
         [] { SendToServer::DatCuocBauCuaMini(core::CuaBauCuaMini::Huou, 5'000'000'000); },
         144,
         {{1, W::Byte, 5}, {2, W::Int64, int64_t{5'000'000'000}}, {255, W::Byte, 40}}},
        {"ChoiMiniPoker",
         [] { SendToServer::ChoiMiniPoker(10'000'000'000); },
         144,
         {{1, W::Int64, int64_t{10'000'000'000}}, {255, W::Byte, 18}}},
        {"XemLichSuTaiXiu",
         [] { SendToServer::XemLichSuTaiXiu(EnumGameId::GBauCuaMini); },
         146,
         {{255, W::Byte, 40}},
         false,
         false,
         {},
         {"XemLichSuTaiXiu: GBauCuaMini"}},
        {"XemLichSuTaiXiu big/small",
         [] { SendToServer::XemLichSuTaiXiu(EnumGameId::GTaiXiuMoi); },
         146,
         {{255, W::Byte, 25}}},
        {"XemXepHangTaiXiu",
         [] { SendToServer::XemXepHangTaiXiu(EnumGameId::GMiniPoker); },
         147,
         {{255, W::Byte, 18}}},
        {"ThoatTaiXiu", [] { SendToServer::ThoatTaiXiu(); }, 145, {{255, W::Byte, 25}}},
        {"ThoatBauCuaMini", [] { SendToServer::ThoatBauCuaMini(); }, 145, {{255, W::Byte, 40}}},
        {"XemLichSuBauCuaMini", [] { SendToServer::XemLichSuBauCuaMini(); }, 216, {}},
        {"ThoatMiniGame", [] { SendToServer::ThoatMiniGame(EnumGameId::GVQMM); }, 157, {{1, W::Byte, 10}}},
        {"MuaLuotChoiVQMM", [] { SendToServer::MuaLuotChoiVQMM(70000); }, 69, {{1, W::Int32, 70000}}},
        {"QuayVQMM",
         [] { SendToServer::QuayVQMM(); },
         70,
         {},
         false,
         false,
         {{"VQMM_TWO", {{"TotalCoin", "12345678901"}}}}},
        {"ChoiJackPot",
         [] { SendToServer::ChoiJackPot(3'000'000'000); },
         66,
         {{1, W::Int64, int64_t{3'000'000'000}}}},
        {"XemDSTrungGiaiJackPot",
         [] { SendToServer::XemDSTrungGiaiJackPot(EnumGameId::GMiniPoker); },
         104,
         {{1, W::Byte, 18}}},
        {"XemDSTopTrungThuongJackpot", [] { SendToServer::XemDSTopTrungThuongJackpot(); }, 156, {}},
        {"Quay from the slot screen",
         [] { SendToServer::Quay(false, 0, 0, 20'000'000'000); },
         176,
         {{26, W::Bool, false}, {2, W::Int32, 0}, {3, W::Int64, 0}, {1, W::Int64, int64_t{20'000'000'000}}},
         false,
         false,
         {{"SPIN_SLOT", {}}}},
        {"Quay free",
         [] { SendToServer::Quay(true, 70025, 4'000'000'000, 5'000'000'000); },
         176,
         {{26, W::Bool, true},
          {2, W::Int32, 70025},
          {3, W::Int64, int64_t{4'000'000'000}},
          {1, W::Int64, int64_t{5'000'000'000}}},
         false,
         false,
         {{"SPIN_SLOT", {}}}},
        {"XemPiggy", [] { SendToServer::XemPiggy(); }, 177, {{1, W::String, kPackage}}},
        {"MoHomBonusThanTai", [] { SendToServer::MoHomBonusThanTai(70003); }, 183, {{1, W::Int32, 70003}}},
        {"MoHomBonusHoaQua", [] { SendToServer::MoHomBonusHoaQua(14); }, 186, {{1, W::Int32, 14}}},
        {"MoHomBonusTayDuKy", [] { SendToServer::MoHomBonusTayDuKy(0); }, 192, {{1, W::Int32, 0}}},
        {"ChoiGamblingThanTai",
         [] { SendToServer::ChoiGamblingThanTai(6'000'000'000, core::KieuChonGamblingThanTai::Bich); },
         184,
         {{2, W::Int64, int64_t{6'000'000'000}}, {3, W::Byte, 6}}},
        {"ChoiGamblingBauCua",
         [] { SendToServer::ChoiGamblingBauCua(true, 7'000'000'000); },
         181,
         {{1, W::Bool, true}, {2, W::Int64, int64_t{7'000'000'000}}}},
        {"ChoiGamblingTamQuoc",
         [] { SendToServer::ChoiGamblingTamQuoc(true, 8'000'000'000); },
         191,
         {{2, W::Bool, true}, {3, W::Int64, int64_t{8'000'000'000}}}},
        {"ChoiGameBlingHoaQua",
         [] { SendToServer::ChoiGameBlingHoaQua(3, 9'000'000'000); },
         189,
         {{1, W::Int32, 3}, {2, W::Int64, int64_t{9'000'000'000}}}},
        {"ChoiGameblingTayDuKy",
         [] { SendToServer::ChoiGameblingTayDuKy(2, 10'000'000'000); },
         193,
         {{1, W::Int32, 2}, {2, W::Int64, int64_t{10'000'000'000}}}},
        {"ResetLaBaiGameBlingHoaQua",
         [] { SendToServer::ResetLaBaiGameBlingHoaQua(11'000'000'000, true); },
         188,
         {{1, W::Int64, int64_t{11'000'000'000}}, {2, W::Bool, true}}},
        {"ResetLaBaiGameBlingTayDuKy",
         [] { SendToServer::ResetLaBaiGameBlingTayDuKy(12'000'000'000, false); },
         195,
         {{1, W::Int64, int64_t{12'000'000'000}}, {2, W::Bool, false}}},
    });
    // The balance is static and outlives this test, so it is put back to zero for the tests that
    // follow.
    core::InfoMain::SoTien = 0;
}

// Covers payments, payouts and the profile form. The rows with receipts, card numbers, payout
// contacts or personal data are sealed and list those values as secrets, so the log is searched
// for them as well.
TEST_F(RequestCatalogueTest, ShopTopUpAndExchangeRequests) {
    auto& save = core::SaveData::GetInstance();
    // ThanhToanIAP takes no store argument; the store byte under key 1 comes from this setting.
    // Samsung gives 6, so a request that ignored the setting would be noticed.
    save.StoreTT = core::Store::SamsungApps;
    // A top-up card's log line names only type and amount, never serial or PIN. LayPhuongThucNap
    // sends just the kind when asked for the list and adds the payment id and a 32-bit float
    // amount for a page; 50000.5 is exactly representable, so it compares equal. In DoiTien the
    // keys do not follow the arguments: the first two land under 5 and 6, the phone under 2 and
    // the account under 3. Empty strings are still sent, so all six keys are present.
    Run({
        {"ThanhToanIAP",
         [] {
             // The purchase is filled in by position. Its product id goes under key 2 and the
             // receipt under key 3, the reverse of their order here; 70001 goes under key 4 and
             // the product type under key 8, where NonConsumable is 1. The leading true is not
             // sent.
             SendToServer::ThanhToanIAP(
                 {true, "receipt-secret-1", "gold.pack.9", 70001, core::ProductType::NonConsumable});
         },
         5,
         {{1, W::Byte, 6},
          {2, W::String, "gold.pack.9"},
          {3, W::String, "receipt-secret-1"},
          {7, W::String, kPackage},
          {4, W::Int32, 70001},
          {8, W::Int32, 1}},
         true,
         false,
         {},
         {},
         {"receipt-secret-1"}},
        {"XemKhuyenMai",
         [] { SendToServer::XemKhuyenMai(core::Store::AppleAppStore); },
         92,
         {{1, W::Byte, 2}}},
        {"NapThe",
         [] { SendToServer::NapThe(2, "SERIAL-778899", "PIN-112233", 100000); },
         203,
         {{1, W::Byte, 2},
          {2, W::String, "SERIAL-778899"},
          {3, W::String, "PIN-112233"},
          {4, W::Int32, 100000}},
         true,
         false,
         {},
         {"Nap the 2 menhgia 100000"},
         {"SERIAL-778899", "PIN-112233"}},
        {"LayPhuongThucNap list",
         [] { SendToServer::LayPhuongThucNap(core::KieuXemPhuongThucNap::LayDanhSach); },
         219,
         {{1, W::Byte, 0}},
         false,
         false,
         {},
         {"SendToServer HanhDong.LayPhuongThucNap"}},
        {"LayPhuongThucNap page",
         [] { SendToServer::LayPhuongThucNap(core::KieuXemPhuongThucNap::LayUrl, "momo", 50000.5f); },
         219,
         {{1, W::Byte, 1}, {2, W::String, "momo"}, {3, W::Float, 50000.5f}},
         false,
         false,
         {},
         {"SendToServer HanhDong.LayPhuongThucNap idPay=momo menhgia=50000.5"}},
        {"LayDSTheCao", [] { SendToServer::LayDSTheCao(); }, 207, {}},
        {"XemTBBaoTriThe", [] { SendToServer::XemTBBaoTriThe(); }, 96, {}},
        {"XemMaThuongTheCao", [] { SendToServer::XemMaThuongTheCao(); }, 182, {}},
        {"LayPhuongThucDoiTien",
         [] { SendToServer::LayPhuongThucDoiTien(); },
         220,
         {},
         false,
         false,
         {},
         {"SendToServer HanhDong.LayPhuongThucDoiTien"}},
        {"DoiTien",
         [] { SendToServer::DoiTien("mg-50", "bank-7", "", "0912345678", "ACC-5566", ""); },
         221,
         {{1, W::String, ""},
          {2, W::String, "0912345678"},
          {3, W::String, "ACC-5566"},
          {4, W::String, ""},
          {5, W::String, "mg-50"},
          {6, W::String, "bank-7"}},
         true,
         false,
         {},
         {"SendToServer HanhDong.DoiTien"},
         {"0912345678", "ACC-5566"}},
        {"LayDSDoiThuong", [] { SendToServer::LayDSDoiThuong(); }, 208, {}},
        {"LayLichSuGD", [] { SendToServer::LayLichSuGD(70004); }, 209, {{1, W::Int32, 70004}}},
        {"XemChiTietLichSu",
         [] { SendToServer::XemChiTietLichSu(50'000'000'000); },
         210,
         {{1, W::Int64, int64_t{50'000'000'000}}}},
        {"HienMaThe",
         [] { SendToServer::HienMaThe(60'000'000'000); },
         214,
         {{1, W::Int64, int64_t{60'000'000'000}}}},
        {"NapTheVaoGameTheoMaDoiThuong",
         [] { SendToServer::NapTheVaoGameTheoMaDoiThuong(70'000'000'000); },
         215,
         {{1, W::Int64, int64_t{70'000'000'000}}}},
        // The profile form's birth date, phone and e-mail are personal: sealed and never logged.
        {"MCapNhatThongTin",
         [] { SendToServer::MCapNhatThongTin(false, "1990-02-03", "me@x.org", "0987654321"); },
         89,
         {{1, W::Byte, 0},
          {2, W::String, "1990-02-03"},
          {3, W::String, "0987654321"},
          {4, W::String, ""},
          {5, W::String, "me@x.org"}},
         true,
         false,
         {},
         {},
         {"1990-02-03", "0987654321", "me@x.org"}},
    });
    // SaveData is a singleton, so the store chosen above would otherwise stay in force for later
    // tests.
    save.StoreTT = core::Store::GooglePlay;
}

// Covers friends, mail, gift codes, events and rewards. Only the gift code is sealed here; mail
// titles and texts go out unsealed.
TEST_F(RequestCatalogueTest, SocialMailEventAndRewardRequests) {
    // Ids of players and boxes are above 65535, so a field cut to 16 bits would fail. Mail ids are
    // strings, while the mailbox and ranking selectors are single bytes. XemSuKien sends the
    // package name under key 1 and the kind under key 2, with 2 for gifts and 0 for all; the zero
    // is sent and not left out.
    Run({
        {"GuiLoiMoiKetBan", [] { SendToServer::GuiLoiMoiKetBan(70010); }, 33, {{1, W::Int32, 70010}}},
        {"HuyKetBan", [] { SendToServer::HuyKetBan(70011); }, 35, {{1, W::Int32, 70011}}},
        {"LayDSBanBe", [] { SendToServer::LayDSBanBe(); }, 75, {}},
        {"XemThongTinBanBe", [] { SendToServer::XemThongTinBanBe(70012); }, 76, {{1, W::Int32, 70012}}},
        {"XemThongTinTop", [] { SendToServer::XemThongTinTop(70013); }, 206, {{1, W::Int32, 70013}}},
        {"XemXepHang", [] { SendToServer::XemXepHang(1); }, 77, {{1, W::Byte, 1}}},
        {"GuiThu",
         [] { SendToServer::GuiThu("Hi", "Long text"); },
         78,
         {{1, W::String, "Hi"}, {2, W::String, "Long text"}}},
        {"XoaThu", [] { SendToServer::XoaThu("m-1"); }, 79, {{1, W::String, "m-1"}}},
        {"XemHopThu sent", [] { SendToServer::XemHopThu(1); }, 80, {{1, W::Byte, 1}}},
        {"DocThu", [] { SendToServer::DocThu("m-2"); }, 101, {{1, W::String, "m-2"}}},
        {"MNhapMaGiftCode",
         [] { SendToServer::MNhapMaGiftCode("GIFT-1"); },
         82,
         {{1, W::String, "GIFT-1"}},
         true},
        {"XemGiftCode", [] { SendToServer::XemGiftCode(); }, 83, {}},
        {"XemSuKien gifts",
         [] { SendToServer::XemSuKien(core::KieuXemThongBaoSK::QuaTang); },
         10,
         {{1, W::String, kPackage}, {2, W::Byte, 2}}},
        {"XemSuKien all",
         [] { SendToServer::XemSuKien(core::KieuXemThongBaoSK::All); },
         10,
         {{1, W::String, kPackage}, {2, W::Byte, 0}}},
        {"TatBatThongBao", [] { SendToServer::TatBatThongBao(true); }, 11, {{1, W::Bool, true}}},
        {"MoRuongThuong", [] { SendToServer::MoRuongThuong(70014); }, 197, {{1, W::Int32, 70014}}},
        {"XemHoanPhe", [] { SendToServer::XemHoanPhe(); }, 175, {}},
    });
}

// The exchange panel fills the phone and the bank's account in again: they are kept sealed, per bank,
// and never as plain stored settings.
TEST_F(RequestCatalogueTest, TheExchangeKeepsPhoneAndAccountInTheCredentialStore) {
    auto& store = services::Registry::Get().credentials();
    Received(game, [] { SendToServer::DoiTien("mg-1", "VCB", "", "0911111111", "ACC-1", ""); });
    // A second bank with other numbers: if the entries were not kept per bank, this send would
    // overwrite those of the first.
    Received(game, [] { SendToServer::DoiTien("mg-2", "ACB", "", "0922222222", "ACC-2", ""); });
    // An entry's name is a fixed prefix followed by the bank's id, so phone and account of the
    // same bank are two separate entries.
    EXPECT_EQ(store.Get("PhoneDoiThuongVCB"), "0911111111");
    EXPECT_EQ(store.Get("PhoneDoiThuongACB"), "0922222222");
    EXPECT_EQ(store.Get("AccountDoiThuongVCB"), "ACC-1");
    EXPECT_EQ(store.Get("AccountDoiThuongACB"), "ACC-2");
    // The bare prefix must not exist as an entry, which would be a phone shared by all banks.
    EXPECT_FALSE(store.Get("PhoneDoiThuong").has_value());
    EXPECT_EQ(net::ExchangeContacts::Phone("VCB"), "0911111111");
    EXPECT_EQ(net::ExchangeContacts::Account("VCB"), "ACC-1");
    // A bank that was never used reads as an empty string, which a form can show as it is, and not
    // as an error.
    EXPECT_EQ(net::ExchangeContacts::Phone("BIDV"), "");
    EXPECT_EQ(net::ExchangeContacts::Account("BIDV"), "");
    // The same four names are looked up in the ordinary settings, where a copy would defeat
    // keeping them in the credential store.
    for (const char* key :
         {"PhoneDoiThuongVCB", "PhoneDoiThuongACB", "AccountDoiThuongVCB", "AccountDoiThuongACB"})
        EXPECT_FALSE(settings->Has(key)) << key;
}

// A channel id is the server's text: one that is not a plain name is stored under its digest, so that
// no id can reach another entry of the store (or be a name the store refuses).
TEST_F(RequestCatalogueTest, AChannelIdThatIsNotAPlainNameIsStoredUnderItsDigest) {
    // The rows fix what counts as plain: letters, digits, underscore and hyphen, from one to 64
    // characters. Dots and a slash, a space, or no characters at all lead to the digest, and so
    // does length alone: 64 times z is kept, 65 times z is not. This local struct hides the
    // request Case of the same name inside this test.
    struct Case {
        std::string id, stored;
    } cases[] = {
        {"../x", "d6b96a97d147daaae49eb87a5ca7bfbc280e79551016df8aa5edc5920d21c274"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"Pass", "Pass"},  // a plain id keeps its name, behind the prefix
        {"a_b-9", "a_b-9"},
        {std::string(64, 'z'), std::string(64, 'z')},
        {std::string(65, 'z'), "57685f5e43ddac1567f4d404c357c44bab70744b8b6af6009760389170c5c062"},
        {"ab c", "bd1b09f907871923193bb63452854c85de56d36a51cc3137ebb4928a3228bf82"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Only the id is ever replaced; the prefix stays readable in front of it. That keeps phone
        // and account entries apart even when their ids are digested.
        EXPECT_EQ(net::ExchangeContacts::StoredName("PhoneDoiThuong", c.id), "PhoneDoiThuong" + c.stored);
    }
}

TEST_F(RequestCatalogueTest, AnExchangeGoesOutWhenTheStoreRefusesToKeepItsNumbers) {
    // The concrete double is needed to reach its failure switch; the cast throws if another store
    // is registered.
    auto& store = dynamic_cast<services::MemoryCredentialStore&>(services::Registry::Get().credentials());
    // Set before the send, because DoiTien itself does the storing.
    store.failWrites = true;
    const auto r =
        Received(game, [] { SendToServer::DoiTien("mg-1", "VCB", "", "0933333333", "ACC-3", ""); });
    // Keeping the numbers is only a convenience for the next time, so a refused write must not
    // stop the exchange or change its fields.
    EXPECT_EQ(r.parameters.TryGetInt(0), 221);
    EXPECT_EQ(r.parameters.GetString(2), "0933333333");
    // Confirms that the write really failed, so the request above was sent on the failure path.
    EXPECT_FALSE(store.Get("PhoneDoiThuongVCB").has_value());
    bool warned = false;
    // Goes through every line recorded since SetUp and does two things at once: it looks for the
    // warning, and it makes sure that no line, the warning included, repeats the phone or the
    // account.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("0933333333"), std::string::npos) << line;
        EXPECT_EQ(line.find("ACC-3"), std::string::npos) << line;
        warned = warned || line.find("could not be kept") != std::string::npos;
    }
    // The failure must leave a trace in the log, since the request itself looks the same as after
    // a successful write.
    EXPECT_TRUE(warned);
}

}  // namespace
