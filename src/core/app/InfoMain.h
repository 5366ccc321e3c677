// The logged-in player's own state: identity, gold, settings, table state and counters (one copy).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
struct Picture;
}
namespace ui {
class Texture;
}

namespace core {

// The player's avatar as the screens show it: a downloaded picture, or else a built-in one by name.
struct AnhDaiDienPicture {
    std::shared_ptr<const engine::Picture> picture;  // the download; null for a built-in avatar
    std::string builtIn;                             // "Avatar/ava3"; empty while a download is shown
    // Puts it on a texture widget: the downloaded pixels, or the built-in picture's name for the renderer,
    // with the player's display name as whose picture it is.
    void ShowOn(ui::Texture& texture) const;
};

enum class TrangThaiNguoiChoi : uint8_t {
    DungXem = 0,
    NgoiCho = 1,
    DangChoi = 2,
    MoiChoi = 3,
    SanSang = 4,
    TrongKhong = 5
};
enum class NgonNgu : uint8_t {
    TiengViet = 0,
    TiengAnh = 1,
    TiengMyanmar = 2,
    TiengThai = 3,
    TiengKhmer = 4,
    MyanmarUnicode = 5
};
enum class QuocGia : uint8_t { VietNam = 0, Anh = 1, Myanmar = 2, Thai = 3, Cambodia = 4 };

// Class-wide by design: every screen and table reads the same player. Nothing resets it at logout;
// the next login overwrites what it carries.
class InfoMain {
  public:
    // Identity and profile
    inline static int Uid = 0;
    inline static std::string GUID;
    inline static std::string TenHienThi;
    inline static std::string CapDo;
    inline static int Level = 0;
    inline static std::string chucvucapdo;
    inline static int diem = 0, diemcaphientai = 0, diemlencap = 0;
    inline static std::string LinkAnhDaiDien;
    // Set by SaveData::SetAva, from the download of LinkAnhDaiDien or from the built-in avatars.
    inline static AnhDaiDienPicture AnhDaiDien;
    inline static std::string email;
    inline static int gioitinh = 0;
    inline static int QuaTang = 0;
    inline static int64_t TSCN = 0;
    inline static float tilethang = 0;
    inline static int thanhtichmoinhat = 0;

    // Gold and counters
    inline static int64_t SoTien = 0;
    inline static int64_t SoTienDaNap = 0;
    inline static int64_t TongSoVanChoi = 0;
    inline static bool DuDKMoNapThe = false;
    inline static int SoLuotVQMM = 0;
    inline static int SoLuotSlot = 0;
    inline static int SoVeXoSo = 0;

    // Settings
    inline static bool AmThanh = false;
    inline static bool NhacNen = false;
    inline static bool Chedorung = false;
    inline static bool NhanMoiChoi = false;
    inline static bool NhanAddFriend = false;
    inline static bool TuDongSanSang = false;
    inline static bool TuDongMuaVaoNX = false;
    inline static bool BatTatTaiXiu = false;

    inline static NgonNgu ngonNgu = NgonNgu::TiengViet;
    inline static QuocGia quocGia = QuocGia::VietNam;

    // Table state
    inline static TrangThaiNguoiChoi trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
    inline static int ViTriServer = 0;
    inline static bool LaChuBan = false;
    inline static bool DaTungNgoi = false;

    // Advertising and account flags
    inline static bool HienInterstitialAd = false;
    inline static bool DuDKHienAds = false;
    inline static bool IsActive = false;
    inline static bool TatBatKenhThanhToanVN = false;
    inline static bool BatTatHomQua = false;
    inline static bool Will_churn = false;

    static void SetInfo(int uid, const std::string& tenHienThi, int64_t soTien, const std::string& capDo,
                        const std::string& chucVu, int diemSo, int diemCapHienTai, int diemLenCap,
                        const std::string& linkAnh, const std::string& mail, int gioiTinh, bool amThanh,
                        bool cheDoRung, int quaTang, const std::string& guid, bool nhacNen, bool nhanMoiChoi,
                        bool nhanAddFriend, bool tuDongSanSang, bool tuDongMuaVao, bool batTatTaiXiu);
    static void SetGold(int64_t value) { SoTien = value; }

    // The level text is digits from the server; anything else (or out of range) reads as 0.
    static int ParseLevel(const std::string& text);
};

}  // namespace core
