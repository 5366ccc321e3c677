#include <gtest/gtest.h>

#include "net/Enums.h"
#include "net/HanhDong.h"
#include "net/Peer.h"
#include "platform/link/LinkFixture.h"

using linklib::Params;

namespace {

class GamePeer : public link_testing::LinkFixture {
  protected:
    std::unique_ptr<linklib::Peer> MakePeer(linklib::PeerListener& listener) override {
        auto p = std::make_unique<net::Peer>(listener, clock);
        p->SetTrustedServerKeys({server.PublicKeyBase64()});
        return p;
    }
    net::Peer& Game() { return static_cast<net::Peer&>(*peer); }
};

}  // namespace

TEST_F(GamePeer, SendMsgPutsTheCodeUnderKeyZeroOverWhateverWasThere) {
    ConnectEncrypted();
    Game().SendMsg(999, Params{});
    Game().SendMsg(net::HanhDong::VaoBan, Params{{0, "junk"}, {1, 42}});
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 2; }));
    for (const auto& r : app.requests) EXPECT_EQ(r.opCode, 200);
    EXPECT_EQ(app.requests[0].parameters.TryGetInt(0), 999);
    EXPECT_EQ(app.requests[1].parameters.TryGetInt(0), 9);
    EXPECT_EQ(app.requests[1].parameters.GetInt(1), 42);
    EXPECT_FALSE(app.requests[0].sealed);
}

TEST_F(GamePeer, SendMsgEncrySendsTheSameOperationSealed) {
    ConnectEncrypted();
    const Params fields{{1, "token"}, {2, int64_t{-5}}};
    Game().SendMsg(net::HanhDong::DangNhap, fields);
    Game().SendMsgEncry(net::HanhDong::DangNhap, fields);
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 2; }));
    EXPECT_FALSE(app.requests[0].sealed);
    EXPECT_TRUE(app.requests[1].sealed);
    EXPECT_EQ(app.requests[0].opCode, app.requests[1].opCode);
    EXPECT_EQ(app.requests[0].parameters, app.requests[1].parameters);
}

TEST_F(GamePeer, TheSameTableSentTwiceCarriesTheSameCode) {
    ConnectPlain();
    Params table{{0, 1}};
    Game().SendMsg(net::HanhDongMasterServer::DangNhap, table);
    Game().SendMsg(net::HanhDongMasterServer::DangNhap, table);
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 2; }));
    EXPECT_EQ(app.requests[0].parameters.GetInt(0), 1);
    EXPECT_EQ(app.requests[1].parameters.GetInt(0), 1);
}

TEST_F(GamePeer, EncryptedSendBeforeEncryptionIsDropped) {
    ConnectPlain();
    Game().SendMsgEncry(net::HanhDong::DangNhap, Params{{1, "password"}});
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(app.requests.empty());
}

TEST(HanhDongNames, EndsAndUnknownCodes) {
    EXPECT_EQ(static_cast<int>(net::HanhDong::NONE), 0);
    EXPECT_EQ(static_cast<int>(net::HanhDong::TrungJackpotCasino), 223);
    EXPECT_EQ(net::HanhDongName(net::HanhDong::TrungJackpotCasino), "TrungJackpotCasino");
    EXPECT_EQ(net::HanhDongName(0), "NONE");
    EXPECT_EQ(net::HanhDongName(224), "HanhDong(224)");
    EXPECT_EQ(net::HanhDongName(-1), "HanhDong(-1)");
    EXPECT_EQ(net::HanhDongMasterServerName(3), "GuiThongTinThietBi");
    EXPECT_EQ(net::HanhDongMasterServerName(4), "HanhDongMasterServer(4)");
}

TEST(HanhDongNames, NumberingSpotChecks) {
    // Shared with the server: a shifted member would break every later code.
    const std::vector<std::pair<net::HanhDong, int>> cases = {
        {net::HanhDong::DangNhap, 2},
        {net::HanhDong::KetNoiLai, 30},
        {net::HanhDong::DatCuaXocDia, 59},
        {net::HanhDong::TamDungGame, 85},
        {net::HanhDong::QuayLaiGame, 114},
        {net::HanhDong::MoPanelMiniGame, 143},
        {net::HanhDong::ReloadClientConfig, 169},
        {net::HanhDong::Quay, 176},
        {net::HanhDong::DoiTien, 221},
    };
    for (const auto& [code, number] : cases) {
        EXPECT_EQ(static_cast<int>(code), number);
        EXPECT_EQ(net::HanhDongName(number).empty(), false);
    }
}

TEST(MessageKeys, MiniGameDefaultsTo25) {
    EXPECT_EQ(net::MiniGameOf(Params{}), 25);
    EXPECT_EQ(net::MiniGameOf(Params{{255, 7}}), 7);
    EXPECT_EQ(net::MiniGameOf(Params{{255, 300}}), 25);
    EXPECT_EQ(net::CodeOf(Params{{0, 59}}), 59);
    EXPECT_FALSE(net::CodeOf(Params{{0, "x"}}));
}

TEST(DoorEnumerations, TravelAtTheirWidth) {
    static_assert(std::is_same_v<decltype(net::Wire(net::Cua::XapBa)), uint8_t>);
    static_assert(std::is_same_v<decltype(net::Wire(net::CuaBauCua::GaHuou)), int32_t>);
    static_assert(std::is_same_v<decltype(net::Wire(net::CuaTaiXiu::Xiu)), int32_t>);
    EXPECT_EQ(net::Wire(net::Cua::XapBa), 19);
    EXPECT_EQ(net::Wire(net::CuaBauCua::GaHuou),
              net::Wire(net::CuaBauCua::Ga) | net::Wire(net::CuaBauCua::Huou));
    EXPECT_EQ(net::Wire(net::HanhDongTuDongShanKoeMee::BankerTuDongXet), 4);
    EXPECT_EQ(net::Wire(net::CuaCaoThap::K), 14);
}
