// The account, login and connection requests as the servers receive them: code, seal, keys and values.
#include <gtest/gtest.h>

#include <set>

#include "net/LinkTestFixture.h"
#include "net/send/SendToServer.h"

namespace {

using link_test::LinkTestFixture;
using linklib::Params;
using net::SendToServer;

std::set<int> KeysOf(const Params& p) {
    std::set<int> keys;
    for (const auto& [k, v] : p.Entries()) keys.insert(k);
    return keys;
}

// Keys 5, 7, 8, 10 to 16 and 21, which every login request carries.
const std::set<int> kDeviceKeys = {5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 21};

std::set<int> With(std::set<int> base, std::initializer_list<int> more) {
    base.insert(more);
    return base;
}

class AccountRequestsTest : public LinkTestFixture {};

TEST_F(AccountRequestsTest, GameServerRequests) {
    ConnectGame();
    struct Case {
        const char* name;
        std::function<void()> send;
        int code;
        bool sealed;
        Params expected;  // every key but 0, with its value
    };
    const std::vector<Case> cases = {
        {"ThayDoiMK", [] { SendToServer::ThayDoiMK("old-pw", "new-pw"); }, 88, true,
         Params{{1, "old-pw"}, {2, "new-pw"}}},
        {"DongBoTaiKhoan", [] { SendToServer::DongBoTaiKhoan("fb-77", "fb-token"); }, 198, true,
         Params{{1, "fb-77"}, {2, "fb-token"}}},
        {"ActiveTaiKhoan ask",
         [] { SendToServer::ActiveTaiKhoan(core::KieuActionActiveTK::LayMaOTP, "0912345678"); }, 218, true,
         Params{{1, uint8_t{0}}, {2, "0912345678"}}},
        {"ActiveTaiKhoan code",
         [] { SendToServer::ActiveTaiKhoan(core::KieuActionActiveTK::NhapMaOTP, "4321"); }, 218, true,
         Params{{1, uint8_t{1}}, {2, "4321"}}},
        {"MKetNoiLai", [] { SendToServer::MKetNoiLai(); }, 30, true, Params{{1, "guid-7"}}},
        {"MLogout", [] { SendToServer::MLogout(); }, 3, false, Params{}},
        {"MPause", [] { SendToServer::MPause(); }, 85, false, Params{}},
        {"MResume", [] { SendToServer::MResume(); }, 114, false, Params{}},
        {"XemThongTinCaNhan", [] { SendToServer::XemThongTinCaNhan(); }, 31, false, Params{}},
        {"ThayAvarta", [] { SendToServer::ThayAvarta("avatar/12.png"); }, 87, false,
         Params{{1, "avatar/12.png"}}},
        {"MAvatar",
         [] {
             SendToServer::MAvatar({1, 2, 3});
         },
         4, false, Params{{1, linklib::Bytes{1, 2, 3}}}},
        {"DoiTenHienThi", [] { SendToServer::DoiTenHienThi("Lucky"); }, 103, false, Params{{1, "Lucky"}}},
        {"MCapNhatThongTin", [] { SendToServer::MCapNhatThongTin(true, "1990-02-03", "a@b.cd", "0912"); }, 89,
         true, Params{{1, uint8_t{1}}, {2, "1990-02-03"}, {3, "0912"}, {4, ""}, {5, "a@b.cd"}}},
        {"LuuCaiDat", [] { SendToServer::LuuCaiDat(true, false, true, false, false, true, false, true); }, 42,
         false,
         Params{{1, true}, {2, false}, {3, true}, {4, false}, {5, false}, {6, true}, {7, false}, {8, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Received(game, c.send);
        EXPECT_EQ(r.opCode, 200);
        EXPECT_EQ(r.parameters.TryGetInt(0), c.code);
        EXPECT_EQ(r.sealed, c.sealed);
        Params rest = r.parameters;
        rest.Erase(0);
        EXPECT_EQ(rest, c.expected) << rest.ToString();
    }
}

TEST_F(AccountRequestsTest, TheGameLoginIsSealedWithTheTokenAndKindAndNoPassword) {
    ConnectGame();
    const auto r = Received(game, [] {
        SendToServer::MLoginTaiKhoan("token-xyz", core::KieuDangNhap::Facebook, core::NgonNgu::MyanmarUnicode,
                                     "cfg-4", "device-1", core::QuocGia::Myanmar);
    });
    EXPECT_EQ(r.parameters.TryGetInt(0), 2);
    EXPECT_TRUE(r.sealed);
    EXPECT_EQ(KeysOf(r.parameters), With(kDeviceKeys, {0, 6, 17}));
    EXPECT_EQ(r.parameters.GetString(17), "token-xyz");
    EXPECT_EQ(r.parameters.TryGet<uint8_t>(6), 1);
    EXPECT_EQ(r.parameters.TryGet<uint8_t>(8), 5);
    EXPECT_EQ(r.parameters.TryGet<uint8_t>(21), 2);
    EXPECT_EQ(r.parameters.GetString(5), "1.2");
    EXPECT_EQ(r.parameters.GetString(7), "MolraAndroid3");
    EXPECT_EQ(r.parameters.GetString(10), "cfg-4");
    EXPECT_EQ(r.parameters.GetString(12), "device-1");
}

TEST_F(AccountRequestsTest, MasterLoginsCarryOnlyTheirOwnCredentials) {
    ConnectMaster();
    struct Case {
        const char* name;
        std::function<void()> send;
        uint8_t kind;
        Params credentials;  // the keys besides the kind and the device fields
    };
    const std::vector<Case> cases = {
        {"account",
         [] {
             SendToServer::MLoginTaiKhoanMaster("bob", "pw-1", core::NgonNgu::TiengAnh, "cfg-1", "device-1",
                                                core::QuocGia::Anh);
         },
         0, Params{{1, "pw-1"}, {2, "bob"}}},
        {"social",
         [] {
             SendToServer::MLoginFacebookMaster("fb-1", "fb-tok", "cfg-1", "device-1",
                                                core::NgonNgu::TiengAnh, core::QuocGia::Anh);
         },
         1, Params{{3, "fb-1"}, {4, "fb-tok"}}},
        {"guest",
         [] {
             SendToServer::MLoginGuestMaster("cfg-1", "device-1", core::NgonNgu::TiengAnh,
                                             core::QuocGia::Anh);
         },
         2, Params{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Received(master, c.send);
        EXPECT_EQ(r.parameters.TryGetInt(0), 1);
        EXPECT_TRUE(r.sealed);
        EXPECT_EQ(r.parameters.TryGet<uint8_t>(6), c.kind);
        Params credentials = r.parameters;
        for (int k : With(kDeviceKeys, {0, 6})) credentials.Erase(static_cast<uint8_t>(k));
        EXPECT_EQ(credentials, c.credentials) << credentials.ToString();
        EXPECT_EQ(r.parameters.TryGet<uint8_t>(8), 1);
        EXPECT_EQ(r.parameters.TryGet<uint8_t>(21), 1);
        EXPECT_EQ(r.parameters.GetString(12), "device-1");
    }
}

TEST_F(AccountRequestsTest, TheRegistrationGoesSealedAsTheScreenBuiltIt) {
    ConnectMaster();
    const Params form{{2, "carol"}, {1, "pw-2"}, {9, "0912"}, {7, false}, {15, uint8_t{1}}};
    const auto r = Received(master, [&] { SendToServer::MRegister(form); });
    EXPECT_EQ(r.parameters.TryGetInt(0), 2);
    EXPECT_TRUE(r.sealed);
    Params rest = r.parameters;
    rest.Erase(0);
    EXPECT_EQ(rest, form);
}

TEST_F(AccountRequestsTest, ARequestWithoutALinkIsDroppedQuietly) {
    // Before the game link connects the peer refuses the send; nothing reaches the server later either.
    SendToServer::XemThongTinCaNhan();
    ConnectGame();
    PumpFor(0.5);
    EXPECT_TRUE(game.WithCode(31).empty());
}

}  // namespace
