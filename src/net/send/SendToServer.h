// The requests, one operation each: every operation builds a fresh table, fills its keys and hands it to
// its link's plain or encrypting send (which writes the code under key 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/setup/EnumGameId.h"
#include "net/Enums.h"
#include "platform/link/Params.h"

namespace core {
struct PendingPurchase;
enum class Store : uint8_t;
}  // namespace core

namespace net {

class SendToServer {
  public:
    // Master requests (account, social network, guest; registration; device report).
    static void MLoginTaiKhoanMaster(const std::string& userName, const std::string& password,
                                     core::NgonNgu language, const std::string& configVersion,
                                     const std::string& deviceId, core::QuocGia country);
    static void MLoginFacebookMaster(const std::string& socialUserId, const std::string& accessToken,
                                     const std::string& configVersion, const std::string& deviceId,
                                     core::NgonNgu language, core::QuocGia country);
    static void MLoginGuestMaster(const std::string& configVersion, const std::string& deviceId,
                                  core::NgonNgu language, core::QuocGia country);
    static void MRegister(linklib::Params table);
    static void GuiThongTinThietBiMaster();

    // Game-server account and connection requests.
    static void MLoginTaiKhoan(const std::string& loginToken, KieuDangNhap kind, core::NgonNgu language,
                               const std::string& configVersion, const std::string& deviceId,
                               core::QuocGia country);
    static void MLogout();
    static void DangXuat();
    static void MKetNoiLai();
    static void MPause();
    static void MResume();
    static void GuiDangKyNoti(const std::string& pushUserId);
    static void XemThongTinCaNhan();
    static void MAvatar(const std::vector<uint8_t>& picture);
    static void ThayAvarta(const std::string& avatarAddress);
    static void ThayDoiMK(const std::string& oldPassword, const std::string& newPassword);
    static void MCapNhatThongTin(bool male, const std::string& birthDate, const std::string& email,
                                 const std::string& phone);
    static void DoiTenHienThi(const std::string& name);
    static void DongBoTaiKhoan(const std::string& socialUserId, const std::string& accessToken);
    static void ActiveTaiKhoan(KieuActionActiveTK kind, const std::string& data);
    static void LuuCaiDat(bool sound, bool music, bool vibration, bool acceptInvitations, bool acceptFriends,
                          bool autoReady, bool autoBuyIn, bool showBigSmall);

    // The store purchase's confirmation, re-sent by both links while it waits.
    static void ThanhToanIAP(const core::PendingPurchase& purchase);

    // The login requests' shared device fields (keys 5, 7, 8, 10 to 16, 21).
    static void PutLoginDeviceFields(linklib::Params& table, core::NgonNgu language,
                                     const std::string& configVersion, const std::string& deviceId,
                                     core::QuocGia country);

    // Lobby, table entry and seat. The two joins and entering big/small (5) mark the player as not yet
    // at the table (SaveData.ChuaDuocVaoBan), so that table events wait for the table screen.
    static void VaoGame(core::EnumGameId game);
    static void LayDSMucCuoc(core::EnumGameId game);
    static void TaoBanChoi(core::EnumGameId game, int64_t stake, int32_t players);
    static void MJoinBoard(core::EnumGameId game, int64_t stake);
    static void VaoBanTheoID(core::EnumGameId game, int32_t tableId, const std::string& password);
    static void ChoiNgay(core::EnumGameId game);
    static void ThoatRoom();
    static void VaoMiniGame(core::EnumGameId game);
    static void DaVaoBan();
    static void ChonViTriNgoi(int64_t buyIn, int32_t seat);
    static void MDungLen();
    static void MThoatBanChoi();
    static void HuyDKThoatBanChoi();
    static void ThietLapBanChoi(bool hideCardCount, bool lock);
    static void XemThietLap();
    static void CaiDatBanChoiChan(linklib::Params table);
    // Seats without a player (user id -1) are left out.
    static void LayDsNcTrongBan(const std::vector<int32_t>& userIds);
    static void MXemThongTinNCCungBan(int32_t userId);
    static void LayDSMoiChoi(uint8_t list);
    static void MoiChoi(const std::vector<int32_t>& userIds);
    static void TuChoiMoiChoi(bool refuse);

    // Card tables and what is said or thrown at a table.
    static void BDGame(bool force);
    static void SanSang();
    static void MChat(const std::string& text);
    // Closes the game screen's props panel once the request is on its way.
    static void SuDungDaoCuGiaoLuu(int32_t prop, int32_t targetUserId);
    static void ThayVatPhamTrongBan(int32_t item);
    static void HienBaiThangEarlyWin();
    static void TayBaiXiTo(int32_t card);
    static void XepBaiMauBinh(bool confirmed, const std::vector<int32_t>& row1,
                              const std::vector<int32_t>& row2, const std::vector<int32_t>& row3);
    static void XepBaiBoogyi(bool confirmed, const std::vector<int32_t>& group1,
                             const std::vector<int32_t>& group2);
    static void GuiBaoBinh(bool declare, const std::vector<int32_t>& row1, const std::vector<int32_t>& row2,
                           const std::vector<int32_t>& row3);
    // The stake of a three-card round (action 1, the bet).
    static void DatCuocBaCay(int64_t stake);
    // The stake of a Shan Koe Mee game against the banker's pot.
    static void DatCuocShanKoeMee(int64_t stake);
    // A poker betting action (key 1); a raise carries its amount under key 2, every other action none.
    static void DatCuocPoker(LoaiHanhDongCuocPoker action);
    static void DatCuocPokerRaise(int64_t amount);
    static void GopGa();
    static void LatBai();
    // A third card (Shan Koe Mee).
    static void BocBaiMoi();
    static void RutThemBaiXiDach();
    static void DangXiDach(bool stand);
    static void XetXiDach(int32_t seat);
    static void XetHetXiDach();
    static void DangKyHanhDongTrongBan(HanhDongTuDongShanKoeMee action, bool on);
    static void RandomKieuCuocOanTuTi();
    static void TrangThaiCuocOanTuTi(bool on);

    // Betting tables: every bet is code 59; the table is told by the keys and the door's type.
    static void DatCuocXocDia(int64_t amount, Cua door);
    static void DatCuocBauCua(int64_t amount, Cua door);        // the board table
    static void DatCuocBauCua(int64_t amount, CuaBauCua door);  // the second table
    static void DatCuocBaccarat(int64_t amount, CuaBaccarat door);
    static void DatCuocLongHo(int64_t amount, CuaLongHo door);
    static void DatCuocABCD(int64_t amount, CuaABCD door);
    static void DatCuocCaoThap(int64_t amount, CuaCaoThap door);
    static void DatCuocDoDen(int64_t amount, CuaDoDen door);
    static void BanCua(Cua door);
    static void MuaCua();
    static void DangKyLamCaiXocDia();
    static void DatLaiCuoc();
    static void GapDoiDatCuoc();
    static void XemLichSuBauCua();

    // Mini games over the lobby (chosen by key 255), the lucky wheel, slots and jackpots.
    static void MoPanelMiniGame(core::EnumGameId game);
    static void DatCuocTaiXiuMoi(CuaTaiXiu door, int64_t amount);
    static void DatCuocBauCuaMini(CuaBauCuaMini door, int64_t amount);
    static void ChoiMiniPoker(int64_t stake);
    static void XemLichSuTaiXiu(core::EnumGameId game);
    static void XemXepHangTaiXiu(core::EnumGameId game);
    static void ThoatTaiXiu();
    static void ThoatBauCuaMini();
    static void XemLichSuBauCuaMini();
    static void ThoatMiniGame(core::EnumGameId game);
    static void MuaLuotChoiVQMM(int32_t count);
    static void QuayVQMM();
    static void ChoiJackPot(int64_t amount);
    static void XemDSTrungGiaiJackPot(core::EnumGameId game);
    static void XemDSTopTrungThuongJackpot();
    static void Quay(bool free, int32_t lines, int64_t amount, int64_t totalBet);
    static void XemPiggy();
    static void MoHomBonusThanTai(int32_t box);
    static void MoHomBonusHoaQua(int32_t box);
    static void MoHomBonusTayDuKy(int32_t box);
    static void ChoiGamblingThanTai(int64_t amount, KieuChonGamblingThanTai choice);
    static void ChoiGamblingBauCua(bool forward, int64_t amount);
    static void ChoiGamblingTamQuoc(bool red, int64_t amount);
    static void ChoiGameBlingHoaQua(int32_t card, int64_t amount);
    static void ChoiGameblingTayDuKy(int32_t card, int64_t amount);
    static void ResetLaBaiGameBlingHoaQua(int64_t amount, bool first);
    static void ResetLaBaiGameBlingTayDuKy(int64_t amount, bool first);

    // Shop, top-up and exchange. The scratch card and the exchange carry card codes, phone and account
    // numbers: they go sealed and their log lines leave those out.
    static void XemKhuyenMai(core::Store store);
    static void NapThe(uint8_t cardKind, const std::string& serial, const std::string& pin,
                       int32_t faceValue);
    static void LayPhuongThucNap(KieuXemPhuongThucNap kind);
    static void LayPhuongThucNap(KieuXemPhuongThucNap kind, const std::string& methodId, float faceValue);
    static void LayDSTheCao();
    static void XemTBBaoTriThe();
    static void XemMaThuongTheCao();
    static void LayPhuongThucDoiTien();
    // Keeps the phone and the account (per bank) in the protected credential store, then sends.
    static void DoiTien(const std::string& valueId, const std::string& bankId, const std::string& text1,
                        const std::string& phone, const std::string& account, const std::string& text4);
    static void LayDSDoiThuong();
    static void LayLichSuGD(int32_t page);
    static void XemChiTietLichSu(int64_t entryId);
    static void HienMaThe(int64_t entryId);
    static void NapTheVaoGameTheoMaDoiThuong(int64_t entryId);

    // Friends, rankings, mail, gift codes, events, chests and the VIP refund.
    static void GuiLoiMoiKetBan(int32_t userId);
    static void HuyKetBan(int32_t userId);
    static void LayDSBanBe();
    static void XemThongTinBanBe(int32_t userId);
    static void XemThongTinTop(int32_t userId);
    static void XemXepHang(uint8_t kind);
    static void GuiThu(const std::string& title, const std::string& text);
    static void XoaThu(const std::string& mailId);
    static void XemHopThu(uint8_t box);
    static void DocThu(const std::string& mailId);
    static void MNhapMaGiftCode(const std::string& code);
    static void XemGiftCode();
    static void XemSuKien(KieuXemThongBaoSK kind);
    static void TatBatThongBao(bool off);
    static void MoRuongThuong(int32_t id);
    static void XemHoanPhe();
};

}  // namespace net
