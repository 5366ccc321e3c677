/*
 * Drives the game's peer against the link fixture's server, then checks the code names, message
 * keys and wire widths that the peer's messages rely on. The connected tests follow one path:
 * connect plain or encrypted, send through the peer, pump until the server side has recorded the
 * requests, and only then read them from app.requests. That list, the peer, the server and the
 * clock come from the fixture and are shared by the steps of a test, so a request may be indexed
 * only once the pump has confirmed it arrived. The later tests call free functions and need no
 * connection.
 */
#include <gtest/gtest.h>

#include "net/Enums.h"
#include "net/HanhDong.h"
#include "net/Peer.h"
#include "platform/link/LinkFixture.h"
#include "support/LogCapture.h"

using linklib::Params;

namespace {

// Swaps the game's own peer into the generic link fixture by overriding its factory, so the
// fixture's connect and pump steps run unchanged while the tests reach the game's send methods
// through Game().
class GamePeer : public link_testing::LinkFixture {
  protected:
    std::unique_ptr<linklib::Peer> MakePeer(linklib::PeerListener& listener) override {
        auto p = std::make_unique<net::Peer>(listener, clock);
        // The fixture server's public key goes on the trusted list before the peer is handed back,
        // so it is in place before the fixture can use the peer to connect.
        p->SetTrustedServerKeys({server.PublicKeyBase64()});
        return p;
    }
    // The cast is unchecked. It holds because MakePeer builds a net::Peer; if the factory returned
    // another type, each use of Game() would be undefined behaviour.
    net::Peer& Game() { return static_cast<net::Peer&>(*peer); }
};

}  // namespace

TEST_F(GamePeer, SendMsgPutsTheCodeUnderKeyZeroOverWhateverWasThere) {
    ConnectEncrypted();
    // 999 lies beyond the last named code, 223, and is passed as a plain number: the send does not
    // check it against the known codes. With an empty table, key 0 has to be added rather than
    // replaced.
    Game().SendMsg(999, Params{});
    // Key 0 already holds a string here, so the send must replace the type as well as the value.
    // The server should read 9 for VaoBan, while key 1 keeps its 42.
    Game().SendMsg(net::HanhDong::VaoBan, Params{{0, "junk"}, {1, 42}});
    // An ASSERT, because the lines below index the first two requests and would read past the end
    // if they had not arrived.
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 2; }));
    // The operation code is the same for both messages; what tells them apart is the game code
    // under key 0.
    for (const auto& r : app.requests) EXPECT_EQ(r.opCode, 200);
    EXPECT_EQ(app.requests[0].parameters.TryGetInt(0), 999);
    EXPECT_EQ(app.requests[1].parameters.TryGetInt(0), 9);
    EXPECT_EQ(app.requests[1].parameters.GetInt(1), 42);
    // The connection is encrypted, yet SendMsg leaves the request unsealed: sealing is chosen per
    // message, not by the state of the link.
    EXPECT_FALSE(app.requests[0].sealed);
}

TEST_F(GamePeer, SendMsgEncrySendsTheSameOperationSealed) {
    ConnectEncrypted();
    // Both sends take the same constant table, with a string and a negative 64-bit value, so a
    // difference on arrival can only come from the way it was sent.
    const Params fields{{1, "token"}, {2, int64_t{-5}}};
    Game().SendMsg(net::HanhDong::DangNhap, fields);
    Game().SendMsgEncry(net::HanhDong::DangNhap, fields);
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 2; }));
    EXPECT_FALSE(app.requests[0].sealed);
    EXPECT_TRUE(app.requests[1].sealed);
    EXPECT_EQ(app.requests[0].opCode, app.requests[1].opCode);
    // The received tables are compared with each other, which also covers the code under key 0.
    // Sealing may change how a request travels but not what the server reads from it.
    EXPECT_EQ(app.requests[0].parameters, app.requests[1].parameters);
}

TEST_F(GamePeer, TheSameTableSentTwiceCarriesTheSameCode) {
    ConnectPlain();
    Params table{{0, 7}, {1, "name"}};  // key 0 starts from another code than the one sent
    // DangNhap is 1 in HanhDongMasterServer but 2 in HanhDong, so taking the number from the wrong
    // enumeration would show under key 0.
    Game().SendMsg(net::HanhDongMasterServer::DangNhap, table);
    Game().SendMsg(net::HanhDongMasterServer::DangNhap, table);
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 2; }));
    EXPECT_EQ(app.requests[0].parameters.GetInt(0), 1);
    EXPECT_EQ(app.requests[1].parameters.GetInt(0), 1);
    EXPECT_EQ(app.requests[1].parameters.GetString(1), "name");
    EXPECT_EQ(table.GetInt(0), 7);  // the caller's table is left as it was
}

TEST_F(GamePeer, EncryptedSendBeforeEncryptionIsDropped) {
    ConnectPlain();
    // The link is up but not encrypted, so a sealed send has to be dropped. Falling back to a
    // plain send would put the password on the wire unprotected.
    Game().SendMsgEncry(net::HanhDong::DangNhap, Params{{1, "password"}});
    // An absence has no condition to wait for, so the link is pumped for a fixed 20 ms to give a
    // wrongly sent request the time to arrive.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(app.requests.empty());
}

// The named codes run from 0 to 223. Their outer neighbours, 224 and -1, must come back as the
// enumeration's name with the number in brackets, not as an empty string or a neighbour's name.
TEST(HanhDongNames, EndsAndUnknownCodes) {
    EXPECT_EQ(static_cast<int>(net::HanhDong::NONE), 0);
    EXPECT_EQ(static_cast<int>(net::HanhDong::TrungJackpotCasino), 223);
    EXPECT_EQ(net::HanhDongName(net::HanhDong::TrungJackpotCasino), "TrungJackpotCasino");
    EXPECT_EQ(net::HanhDongName(0), "NONE");
    EXPECT_EQ(net::HanhDongName(224), "HanhDong(224)");
    EXPECT_EQ(net::HanhDongName(-1), "HanhDong(-1)");
    EXPECT_EQ(net::HanhDongMasterServerName(3), "GuiThongTinThietBi");
    // The master server's enumeration ends at 3 and has its own fallback prefix, so an unknown
    // code in a log still shows which numbering it belongs to.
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
        // The name only has to be non-empty here; its spelling is compared in
        // EveryCodeHasItsOwnName.
        EXPECT_EQ(net::HanhDongName(number).empty(), false);
    }
}

// Written out from the numbering shared with the server, so that two swapped names fail.
TEST(HanhDongNames, EveryCodeHasItsOwnName) {
    const std::vector<std::pair<int32_t, std::string>> names = {
        {0, "NONE"},
        {1, "DangKy"},
        {2, "DangNhap"},
        {3, "DangXuat"},
        {4, "UploadAvatar"},
        {5, "ThanhToanIAP"},
        {6, "LayDSMucCuoc"},
        {7, "ThuongDangNhap"},
        {8, "TaoBanChoi"},
        {9, "VaoBan"},
        {10, "SuKienGame"},
        {11, "TatBatThongBao"},
        {12, "LayClientConfig"},
        {13, "ChatRoom"},
        {14, "VaoGame"},
        {15, "ChuyenVaoBan"},
        {16, "DaVaoBan"},
        {17, "SanSang"},
        {18, "BDGame"},
        {19, "ChoiNgay"},
        {20, "BDVongChoiMoi"},
        {21, "DanhBai"},
        {22, "HaPhom"},
        {23, "GuiBai"},
        {24, "BocBaiMoi"},
        {25, "AnBai"},
        {26, "ChiaBai"},
        {27, "ThayDoiChuBan"},
        {28, "ThoatBanChoi"},
        {29, "TinhKetQua"},
        {30, "KetNoiLai"},
        {31, "XemThongTinCaNhan"},
        {32, "XemThongTinNguoiChoiCungBan"},
        {33, "KetBan"},
        {34, "DungDaoCuGiaoLuu"},
        {35, "HuyKetBan"},
        {36, "LayDanhSachMoiChoi"},
        {37, "DungLen"},
        {38, "NgoiXuong"},
        {39, "MoiChoi"},
        {40, "TuChoiMoiChoi"},
        {41, "ChonChoNgoi"},
        {42, "LuuCaiDat"},
        {43, "BoLuot"},
        {44, "LayDSGame"},
        {45, "TinhKQVongDacBiet"},
        {46, "KetThucVanDau"},
        {47, "EarlyWin"},
        {48, "DatCuoc"},
        {49, "DemNguocVaoVanMoi"},
        {50, "CaiCanCua"},
        {51, "TungXucXac"},
        {52, "DatCuaTaiXiu"},
        {53, "KetThucTungXucXac"},
        {54, "DemNguocBaoSam"},
        {55, "BaoSam"},
        {56, "DangKyLamCai"},
        {57, "BanCua"},
        {58, "MuaCua"},
        {59, "DatCuaXocDia"},
        {60, "MoBat"},
        {61, "ChonNguoiLamCai"},
        {62, "XocDia"},
        {63, "HienBaiThangEarlyWin"},
        {64, "HandRankHienTai"},
        {65, "VaoMiniGame"},
        {66, "ChoiJackPot"},
        {67, "DatLaiCuoc"},
        {68, "GapDoiDatCuoc"},
        {69, "MuaLuotChoiVQMM"},
        {70, "QuayVQMM"},
        {71, "TayBaiXiTo"},
        {72, "ThayDoiGold"},
        {73, "XepBaiMauBinh"},
        {74, "DangKyHanhDongTrongBan"},
        {75, "LayDSBanBe"},
        {76, "XemThongTinBanBe"},
        {77, "XemXepHang"},
        {78, "GuiThu"},
        {79, "XoaThu"},
        {80, "XemHopThu"},
        {81, "CoThuMoi"},
        {82, "NhapGiftCode"},
        {83, "XemGiftCode"},
        {84, "HuyDKThoatBanChoi"},
        {85, "TamDungGame"},
        {86, "ThayVatPhamTrongBan"},
        {87, "DoiAvar"},
        {88, "ThayDoiMatKhau"},
        {89, "CapNhatThongTin"},
        {90, "ThayAvatarTrongBan"},
        {91, "CoKhuyenMai"},
        {92, "XemKhuyenMai"},
        {93, "ThongBaoTuSerVer"},
        {94, "ThongBaoTucThoi"},
        {95, "BaoTriServer"},
        {96, "XemTBBaoTriThe"},
        {97, "ThayDoiGoldTrongBan"},
        {98, "BatBuocUpdate"},
        {99, "XemDanhSachNguoiChoiTrongBan"},
        {100, "CapNhatThongTinBan"},
        {101, "DocThu"},
        {102, "ThietLapBanChoi"},
        {103, "DoiTenHienThi"},
        {104, "XemDSTrungGiaiJackPot"},
        {105, "XemLichSuBauCua"},
        {106, "ThayDoiThongTinTKSaiPham"},
        {107, "ThayAvartTrongBan"},
        {108, "CongTienTuServer"},
        {109, "XemThongTinVIP"},
        {110, "ThongBaoServerChoUser"},
        {111, "HenGioNotification"},
        {112, "AdminVaoBan"},
        {113, "CoGiftcodeMoi"},
        {114, "QuayLaiGame"},
        {115, "XemNhiemVu"},
        {116, "VaoKhoLua"},
        {117, "GopGa"},
        {118, "LatBai"},
        {119, "BatDauChoiChan"},
        {120, "MoNoc"},
        {121, "CuaDuoi"},
        {122, "Chiu"},
        {123, "ChoChiu"},
        {124, "ChoXuongCuoc"},
        {125, "XuongCuoc"},
        {126, "HoanThanhBocCai"},
        {127, "BoChiu"},
        {128, "BoU"},
        {129, "BaoU"},
        {130, "TraCua"},
        {131, "XemNoc"},
        {132, "CaiDatBanChoiChan"},
        {133, "XemThietLap"},
        {134, "DatLaiThamSoBanChoi"},
        {135, "VaoGa"},
        {136, "KhongDuocHanhDong"},
        {137, "ChoU"},
        {138, "BiBaoLoi"},
        {139, "ChiuU"},
        {140, "ChoNguoiKhacBaoU"},
        {141, "HoaCaLang"},
        {142, "ChonCuocDeXuong"},
        {143, "MoPanelMiniGame"},
        {144, "DatCuocMiniGame"},
        {145, "DongPanelMiniGame"},
        {146, "XemLichSuTaiXiu"},
        {147, "XemXepHangTaiXiu"},
        {148, "DemNguocDatCuocTaiXiu"},
        {149, "KetThucDatCuocTaiXiu"},
        {150, "RutThemBaiXiDach"},
        {151, "DangXiDach"},
        {152, "XetXiDach"},
        {153, "XetHetXiDach"},
        {154, "CapNhapTienGaChan"},
        {155, "CapNhatTrangThaiDanhQuay"},
        {156, "XemDSTopTrungThuongJackpot"},
        {157, "ThoatMiniGame"},
        {158, "XemGaDiem"},
        {159, "DemNguocTaiXiuChung"},
        {160, "GuiThongTinThietBi"},
        {161, "ThayDoiTienTaiXiu"},
        {162, "KhongChoPhepChoi"},
        {163, "DangNhapPCWeb"},
        {164, "DangKyPCWeb"},
        {165, "CanCuaXocDia"},
        {166, "ChonKieuCuocOanTuTi"},
        {167, "RandomKieuCuocOanTuTi"},
        {168, "DemNguocChonCuoc"},
        {169, "ReloadClientConfig"},
        {170, "TinhKQSoChiAt"},
        {171, "DangKyNotify"},
        {172, "BaoBinh"},
        {173, "ThayDoiTrangThaiChonOanTuTi"},
        {174, "ThoatRoom"},
        {175, "XemHoanPhe"},
        {176, "Quay"},
        {177, "XemPiggy"},
        {178, "DapPiggy"},
        {179, "CapNhatJackPot"},
        {180, "TrungJackpot"},
        {181, "ChoiGamblingBauCua"},
        {182, "XemMaThuongTheCao"},
        {183, "MoHomBonusThanTai"},
        {184, "ChoiGamblingThanTai"},
        {185, "ReconnectBonusThanTai"},
        {186, "MoHomBonusHoaQua"},
        {187, "ReconnectBonusHoaQua"},
        {188, "DoiBaiGameBlingHoaQua"},
        {189, "ChoiGameblingHoaQua"},
        {190, "ThayDoiLuotQuayTang"},
        {191, "ChoiGamblingTamQuoc"},
        {192, "MoHomBonusTayDuKy"},
        {193, "ChoiGamblingTayDuKy"},
        {194, "ReconnectBonusTayDuKy"},
        {195, "DoiBaiGameBlingTayDuKy"},
        {196, "CapNhatTrangThaiHomQua"},
        {197, "MoHomQua"},
        {198, "DongBoTaiKhoan"},
        {199, "CapNhatTrangThaiPiggy"},
        {200, "MoWheelOfCash"},
        {201, "QuayWheelOfCash"},
        {202, "CapNhatJackPotGoldenWheel"},
        {203, "NapThe"},
        {204, "CapNhatDSTop"},
        {205, "CapNhatLevelVinhDanh"},
        {206, "XemThongTinTop"},
        {207, "LayDsDoiTheCao"},
        {208, "XemDanhSachDoiThuong"},
        {209, "XemLichSuDoiThuong"},
        {210, "XemChiTietLichSu"},
        {211, "DoiTheCao"},
        {212, "DaDuocDuyetThuong"},
        {213, "XoaLichSuDoiThuong"},
        {214, "HienMaThe"},
        {215, "NapTheVaoGameTheoMaDoiThuong"},
        {216, "XemLichSuBauCuaMini"},
        {217, "CapNhatDayTaiXiu"},
        {218, "ActiveTaiKhoan"},
        {219, "LayPhuongThucNap"},
        {220, "LayPhuongThucDoiTien"},
        {221, "DoiTien"},
        {222, "CapNhatJackpotCasino"},
        {223, "TrungJackpotCasino"},
    };
    // Codes 0 to 223 make 224 rows, which must equal the count constant. A code added to the
    // enumeration with its count raised fails here until it has a row.
    ASSERT_EQ(names.size(), static_cast<size_t>(net::kHanhDongCount));
    for (const auto& [code, name] : names) EXPECT_EQ(net::HanhDongName(code), name) << code;
    // The master server numbers its codes separately: DangNhap is 1 and DangKy 2 here, the reverse
    // of the table above, so the two lists cannot share rows.
    const std::vector<std::pair<int32_t, std::string>> master = {
        {0, "NONE"}, {1, "DangNhap"}, {2, "DangKy"}, {3, "GuiThongTinThietBi"}};
    for (const auto& [code, name] : master) EXPECT_EQ(net::HanhDongMasterServerName(code), name) << code;
}

// Key 255 names the mini game. Absent, it quietly means 25; present but unusable, it also gives 25
// but leaves a log line.
TEST(MessageKeys, MiniGameDefaultsTo25) {
    testing_support::LogCapture log;
    EXPECT_EQ(net::MiniGameOf(Params{}), 25);
    EXPECT_EQ(net::MiniGameOf(Params{{255, 7}}), 7);
    EXPECT_TRUE(log.lines.empty()) << "an absent key is the usual case, not a fault";
    // 300 does not fit in a byte. It must give the default, not the 44 that cutting it to its low
    // eight bits would leave.
    EXPECT_EQ(net::MiniGameOf(Params{{255, 300}}), 25);
    EXPECT_EQ(net::MiniGameOf(Params{{255, "x"}}), 25);
    // One line for 300 and one for "x". The count is taken before the CodeOf calls below, so
    // nothing they might log can enter it.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(net::CodeOf(Params{{0, 59}}), 59);
    // Unlike the mini game, a message code has no default: a value of the wrong type gives an
    // empty result that the caller has to test.
    EXPECT_FALSE(net::CodeOf(Params{{0, "x"}}));
}

TEST(DoorEnumerations, TravelAtTheirWidth) {
    // The return type is checked at compile time because the value checks below cannot see it: 19
    // is the same number as a byte or as a 32-bit integer.
    static_assert(std::is_same_v<decltype(net::Wire(net::Cua::XapBa)), uint8_t>);
    static_assert(std::is_same_v<decltype(net::Wire(net::CuaBauCua::GaHuou)), int32_t>);
    static_assert(std::is_same_v<decltype(net::Wire(net::CuaTaiXiu::Xiu)), int32_t>);
    EXPECT_EQ(net::Wire(net::Cua::XapBa), 19);
    // Doors of this table are bits, and a pair is the two bits together. The request catalogue
    // sends 32 for Huou and 48 for GaHuou, so Ga brings the bit worth 16.
    EXPECT_EQ(net::Wire(net::CuaBauCua::GaHuou),
              net::Wire(net::CuaBauCua::Ga) | net::Wire(net::CuaBauCua::Huou));
    EXPECT_EQ(net::Wire(net::HanhDongTuDongShanKoeMee::BankerTuDongXet), 4);
    EXPECT_EQ(net::Wire(net::CuaCaoThap::K), 14);
}
