/*
 * Turns numeric message codes into readable names. Game messages and master server messages are
 * numbered separately, so each has its own table and its own function, and the caller has to know
 * which link a code belongs to: 1 is "DangKy" on the game side but "DangNhap" on the master side.
 * A code outside its table still gives a usable text with the number in it.
 */
#include "net/HanhDong.h"

#include <array>

#include <fmt/format.h>

namespace net {

namespace {

// The position in the table is the code: 0 is "NONE" and 8 is "TaoBanChoi". A name inserted or
// removed in the middle shifts the name of every later code. Too many names for kHanhDongCount
// fail to compile, but too few do not: the last entries would just be empty. Near twins such as
// "ThayAvatarTrongBan" and "ThayAvartTrongBan" hold separate places, so neither can be dropped or
// merged.
constexpr std::array<std::string_view, kHanhDongCount> kNames = {
    "NONE", "DangKy", "DangNhap", "DangXuat", "UploadAvatar", "ThanhToanIAP", "LayDSMucCuoc", "ThuongDangNhap",
    "TaoBanChoi", "VaoBan", "SuKienGame", "TatBatThongBao", "LayClientConfig", "ChatRoom", "VaoGame",
    "ChuyenVaoBan", "DaVaoBan", "SanSang", "BDGame", "ChoiNgay", "BDVongChoiMoi", "DanhBai", "HaPhom", "GuiBai",
    "BocBaiMoi", "AnBai", "ChiaBai", "ThayDoiChuBan", "ThoatBanChoi", "TinhKetQua", "KetNoiLai",
    "XemThongTinCaNhan", "XemThongTinNguoiChoiCungBan", "KetBan", "DungDaoCuGiaoLuu", "HuyKetBan",
    "LayDanhSachMoiChoi", "DungLen", "NgoiXuong", "MoiChoi", "TuChoiMoiChoi", "ChonChoNgoi", "LuuCaiDat", "BoLuot",
    "LayDSGame", "TinhKQVongDacBiet", "KetThucVanDau", "EarlyWin", "DatCuoc", "DemNguocVaoVanMoi", "CaiCanCua",
    "TungXucXac", "DatCuaTaiXiu", "KetThucTungXucXac", "DemNguocBaoSam", "BaoSam", "DangKyLamCai", "BanCua",
    "MuaCua", "DatCuaXocDia", "MoBat", "ChonNguoiLamCai", "XocDia", "HienBaiThangEarlyWin", "HandRankHienTai",
    "VaoMiniGame", "ChoiJackPot", "DatLaiCuoc", "GapDoiDatCuoc", "MuaLuotChoiVQMM", "QuayVQMM", "TayBaiXiTo",
    "ThayDoiGold", "XepBaiMauBinh", "DangKyHanhDongTrongBan", "LayDSBanBe", "XemThongTinBanBe", "XemXepHang",
    "GuiThu", "XoaThu", "XemHopThu", "CoThuMoi", "NhapGiftCode", "XemGiftCode", "HuyDKThoatBanChoi", "TamDungGame",
    "ThayVatPhamTrongBan", "DoiAvar", "ThayDoiMatKhau", "CapNhatThongTin", "ThayAvatarTrongBan", "CoKhuyenMai",
    "XemKhuyenMai", "ThongBaoTuSerVer", "ThongBaoTucThoi", "BaoTriServer", "XemTBBaoTriThe", "ThayDoiGoldTrongBan",
    "BatBuocUpdate", "XemDanhSachNguoiChoiTrongBan", "CapNhatThongTinBan", "DocThu", "ThietLapBanChoi",
    "DoiTenHienThi", "XemDSTrungGiaiJackPot", "XemLichSuBauCua", "ThayDoiThongTinTKSaiPham", "ThayAvartTrongBan",
    "CongTienTuServer", "XemThongTinVIP", "ThongBaoServerChoUser", "HenGioNotification", "AdminVaoBan",
    "CoGiftcodeMoi", "QuayLaiGame", "XemNhiemVu", "VaoKhoLua", "GopGa", "LatBai", "BatDauChoiChan", "MoNoc",
    "CuaDuoi", "Chiu", "ChoChiu", "ChoXuongCuoc", "XuongCuoc", "HoanThanhBocCai", "BoChiu", "BoU", "BaoU", "TraCua",
    "XemNoc", "CaiDatBanChoiChan", "XemThietLap", "DatLaiThamSoBanChoi", "VaoGa", "KhongDuocHanhDong", "ChoU",
    "BiBaoLoi", "ChiuU", "ChoNguoiKhacBaoU", "HoaCaLang", "ChonCuocDeXuong", "MoPanelMiniGame", "DatCuocMiniGame",
    "DongPanelMiniGame", "XemLichSuTaiXiu", "XemXepHangTaiXiu", "DemNguocDatCuocTaiXiu", "KetThucDatCuocTaiXiu",
    "RutThemBaiXiDach", "DangXiDach", "XetXiDach", "XetHetXiDach", "CapNhapTienGaChan", "CapNhatTrangThaiDanhQuay",
    "XemDSTopTrungThuongJackpot", "ThoatMiniGame", "XemGaDiem", "DemNguocTaiXiuChung", "GuiThongTinThietBi",
    "ThayDoiTienTaiXiu", "KhongChoPhepChoi", "DangNhapPCWeb", "DangKyPCWeb", "CanCuaXocDia", "ChonKieuCuocOanTuTi",
    "RandomKieuCuocOanTuTi", "DemNguocChonCuoc", "ReloadClientConfig", "TinhKQSoChiAt", "DangKyNotify", "BaoBinh",
    "ThayDoiTrangThaiChonOanTuTi", "ThoatRoom", "XemHoanPhe", "Quay", "XemPiggy", "DapPiggy", "CapNhatJackPot",
    "TrungJackpot", "ChoiGamblingBauCua", "XemMaThuongTheCao", "MoHomBonusThanTai", "ChoiGamblingThanTai",
    "ReconnectBonusThanTai", "MoHomBonusHoaQua", "ReconnectBonusHoaQua", "DoiBaiGameBlingHoaQua",
    "ChoiGameblingHoaQua", "ThayDoiLuotQuayTang", "ChoiGamblingTamQuoc", "MoHomBonusTayDuKy", "ChoiGamblingTayDuKy",
    "ReconnectBonusTayDuKy", "DoiBaiGameBlingTayDuKy", "CapNhatTrangThaiHomQua", "MoHomQua", "DongBoTaiKhoan",
    "CapNhatTrangThaiPiggy", "MoWheelOfCash", "QuayWheelOfCash", "CapNhatJackPotGoldenWheel", "NapThe",
    "CapNhatDSTop", "CapNhatLevelVinhDanh", "XemThongTinTop", "LayDsDoiTheCao", "XemDanhSachDoiThuong",
    "XemLichSuDoiThuong", "XemChiTietLichSu", "DoiTheCao", "DaDuocDuyetThuong", "XoaLichSuDoiThuong", "HienMaThe",
    "NapTheVaoGameTheoMaDoiThuong", "XemLichSuBauCuaMini", "CapNhatDayTaiXiu", "ActiveTaiKhoan", "LayPhuongThucNap",
    "LayPhuongThucDoiTien", "DoiTien", "CapNhatJackpotCasino", "TrungJackpotCasino",
};

// Also indexed by code, from 0 to 3.
constexpr std::array<std::string_view, 4> kMasterNames = {"NONE", "DangNhap", "DangKy", "GuiThongTinThietBi"};

}  // namespace

std::string HanhDongName(int32_t code) {
    // The test has to come before the cast below, as kNames is read without a bounds check of its
    // own. A refused code is printed as a number instead of raising an error.
    if (!IsHanhDong(code)) return fmt::format("HanhDong({})", code);
    return std::string(kNames[static_cast<size_t>(code)]);
}

std::string HanhDongMasterServerName(int32_t code) {
    // The limit follows the table's size, so a name added at the end is accepted without a change
    // here. The negative test matters because -1 cast to size_t would be a huge index. Code 2
    // gives "DangKy", while 4 gives "HanhDongMasterServer(4)".
    if (code < 0 || code >= static_cast<int32_t>(kMasterNames.size())) return fmt::format("HanhDongMasterServer({})", code);
    return std::string(kMasterNames[static_cast<size_t>(code)]);
}

}  // namespace net
