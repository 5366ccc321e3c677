// The session store: link and login data, the pending purchase and avatar upload, table and lobby state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ExtraIntentString.h"
#include "core/app/PurchaseQueue.h"
#include "core/setup/EnumGameId.h"
#include "core/setup/MessageEnums.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"

namespace engine {
class Node;
}
namespace linklib {
struct OperationResponse;
class Params;
}  // namespace linklib
namespace net {
class PictureHandle;
struct PictureResult;
}  // namespace net

namespace core {

struct ClientConfig;
struct ClassLuuDSGame;

// A server answer kept until a screen shows it; null when nothing waits.
using KeptResponse = std::shared_ptr<const linklib::OperationResponse>;

enum class Store : uint8_t {
    GooglePlay = 0,
    AmazonAppStore = 1,
    AppleAppStore = 2,
    MacAppStore = 3,
    WindownsPhone8 = 4,
    Windown8_1 = 5,
    SamsungApps = 6
};
enum class TrangThaiTaiXiu : uint8_t { DatCua = 0, CaiCanCua = 1, TinhKetQua = 2 };

// The screen the player is on, as the panels that open report it. Only the login screen (DangNhap) lets
// the back key ask to quit.
enum class ManHinh : int {
    DangNhap = 0,
    MenuGame = 1,
    DSBan = 2,
    SuKien = 3,
    NemDaoCu = 4,
    ThongTinTB = 5,
    MoiChoi = 6,
    DuocMoiChoi = 7,
    Shop = 8,
    GiftCode = 9,
    BanBe = 10,
    HopThu = 11,
    KetSat = 12,
    ThongBao = 13,
    XepHang = 14,
    ThongTinCaNhan = 15,
    ChatRieng = 16,
    DSNCTrongBan = 17,
    HuongDan = 18,
    LuatChoi = 19,
    XoSoChung = 20,
    TaiXiu = 21,
    TaoBan = 22,
    BauCuaMini = 23,
    MiniPoker = 24
};

// The operating system's name as the push topic spells it.
const char* HeDieuHanhName(HeDieuHanh os);

class SaveData {
  public:
    static SaveData& GetInstance();

    // Connection and login. LoginToken is held in memory only: never stored, never logged.
    std::string GameServerAddress;
    std::string GameServerAppId;
    std::string LoginToken;
    std::string DeviceID;
    KieuDangNhap kieuDangNhap = KieuDangNhap::TaiKhoan;
    bool Logged = false;
    HeDieuHanh hedieuhanh = HeDieuHanh::Android;
    Store StoreTT = Store::GooglePlay;
    bool VNZone = false;
    bool MangVn = false;
    inline static std::string pushToken;
    int DoManhMang = 0;

    // The store purchases the server has not credited yet (sealed in the credential store as well).
    PurchaseQueue& Purchases() { return purchases_; }
    std::string KeyIAP, GiaoDichIAP;

    // Pending avatar upload
    bool ThayAvar = false;
    std::vector<uint8_t> AnhUpload;

    // Table and navigation
    inline static EnumGameId GameIDCurrent = EnumGameId::Lobby;
    inline static EnumGameId GameIDDynamicLink = EnumGameId::Lobby;
    bool ChuaDuocVaoBan = false;
    bool ThoatBan = false;
    bool BatBuocDoiTen = false;
    std::vector<std::string> NoiDungChat;
    int IDPlayerClicked = 0;
    std::string NamePlayerClicked;
    ManHinh CurScreen() const { return curScreen_; }
    void setCurScreen(ManHinh screen) { curScreen_ = screen; }
    // The same as numbers, for callers that still hold one.
    int getCurScreen() const { return static_cast<int>(curScreen_); }
    void setCurScreen(int screen) { curScreen_ = static_cast<ManHinh>(screen); }
    inline static int IDHomDangMo = 0;

    // Lobby notices and counters
    std::shared_ptr<ClassLuuDSGame> DSGameData;
    KeptResponse responseDSTop;
    std::string JsonBanner;
    std::vector<std::string> NDThongBaoSV;
    int countThu = 0;
    int countSLDuocDuyet = 0;
    int countSLGiftcode = 0;
    bool KhuyenMai = false;
    int64_t SoTienCongSV = 0;
    std::string LyDoCongTienSV;
    bool CongTienTrucTiep = false;
    bool thuongDangNhap = false;
    int64_t SotienthuongDangNhap = 0;
    KeptResponse reponseSuKien;
    KeptResponse responseVinhDanh;
    KeptResponse reponseCapNhatTrangThaiHom;
    bool showVqmm = false;
    TrangThaiTaiXiu trangthaitaixiu = TrangThaiTaiXiu::DatCua;
    int timetaixiu = 0;
    CuaTaiXiu ketquataixiu = CuaTaiXiu::None;
    std::string cuphaplaylaimk, dausolaylaimk;
    std::string urlup;
    // The avatar download SetAva started last; dropping it cancels that download.
    std::shared_ptr<net::PictureHandle> anhLoading;
    // The avatar of `text`, into InfoMain.AnhDaiDien and then onto the screens that show it: an address
    // holding "http" is downloaded (cached for an hour) and a failed download, or the loader's 8 x 8 mark
    // of one, shows "Avatar/ava0"; a number n shows the built-in "Avatar/ava<n>" (empty: "Avatar/ava0").
    // Any other text is not made into a picture name and shows "Avatar/ava0".
    void SetAva(const std::string& text);
    void OnRemoteAvatarLoaded(const net::PictureResult& result);
    // The profile popup and the game screen's main menu listen here while they exist.
    ui::Callbacks<> onAvatarChanged;
    void ApplyAvatarTexture();
    // The parsed client configuration, replaced whole by ConfigGameClient; never null.
    std::shared_ptr<ClientConfig> clientConfig;
    // Stores the text and its version, parses it, and lets the screens show the switches again. A text
    // that fails to parse leaves the empty configuration (every switch off) on the screens and the stored
    // version "0", so that the next login asks the server for the configuration again.
    void ConfigGameClient(const std::string& version, const std::string& text, int fromServer);
    // The login screen's part of showing the switches again (it sets this while it exists).
    std::function<void()> onClientConfigChanged;
    int PhamTramKMNapLanDau = 0;
    int PhamTramKMNapLonNhat = 0;

    // The chat emoticon codes ":VIP1:" to ":VIP24:".
    const std::array<std::string, 24> EMOTICON_SHORTCUT;

    // Slot picture bundles: only the two slot games that ship them have a slot.
    std::shared_ptr<void> GetAssetBundle(EnumGameId gameId) const;
    void SetAssetBundle(EnumGameId gameId, std::shared_ptr<void> bundle);

    // Turn state of the drawing games and table flags: plain storage that no screen uses yet.
    engine::Ref<engine::Node> LaBaiTruoc, LaBaiVuaDanh, LaBaiDanhTruocBoc;
    int IdNguoiDanhTruocBoc = 0, IdNguoiDanhTruocChiu = 0, LoaiChiu = 0, ThoiGianBocCai = 0;
    int IdDanhBocTruocAn = 0, IdNguoiChoiDuocDanh = 0;
    bool DuocBocCai = false;
    std::string QuanBaiBocCai;
    uint8_t Kieuban = 0;
    bool IsChuPhong = false, DaNgoi = false, DaTungNgoi = false;

    static float TienTyle(float a, float b, float t) { return (b - a) * t + a; }

    // The wrong-account-or-password answer: keeps the recovery texts and asks the player.
    void SaiTenTKMK(const std::string& syntax, const std::string& number);
    // The recovery button of that question: pause request, then the support conversation.
    void ForgotPasswordContact();

    // Shared handlers of the quit and return-to-login questions.
    void ThoatGame();
    void DongGame();
    void QuayLaiManHinhDangNhap();

    // Session handlers of the server's answers and notices that every scene shares.
    void SetMyInfo(int uid, const std::string& tenHienThi, int64_t soTien, const std::string& capDo,
                   const std::string& chucVu, int diemSo, int diemCapHienTai, int diemLenCap,
                   const std::string& linkAnh, const std::string& mail, int gioiTinh, bool amThanh,
                   bool cheDoRung, int quaTang, const std::string& guid, bool nhacNen, bool nhanMoiChoi,
                   bool nhanAddFriend, bool tuDongSanSang, bool tuDongMuaVao, bool batTatTaiXiu);
    void ThuongDangNhap(int64_t amount);
    void SetSuKien(KeptResponse response);
    void ThayDoiTienNc(int64_t gold);
    // The play-now answer: 0 joins the table the server found, 1 says none was found.
    void ChoiNgayResponse(int result, EnumGameId game, int table);
    void CapNhatDSTop(KeptResponse response);
    // The game list (keys 1 to 4, walked by the games of key 1); replaces DSGameData.
    void LayDSGameResponse(const linklib::Params& response);
    // A penalty on an account (key 1 kind, key 2 uid); only the player's own changes anything.
    void ThayDoiThongTinTKSaiPham(const linklib::Params& response);
    // Push registration, once per account on this device.
    void GuiDangKyNoti();
    // The server's answer to the push registration: only an accepted one (status 0) is remembered.
    void DaDangKyNoti(uint8_t status);
    static std::string DaDangKyNotiKey(int uid) { return "DaDangKyNoti" + std::to_string(uid); }
    void KetNoiLaiThatBai();
    void ThongBaoBaoTriServer(const std::string& first, const std::string& second);
    void CoNguoiChoiChuaSanSang();
    void ThongBaoUpdate(const std::string& message, const std::string& address);
    void XacNhanUpdate();
    void ThongBaoServerChoUser(const std::string& message);
    void ThongBaoKichHoatTKThanhCong(int64_t amount);
    // The hot-line button: the support conversation, without the pause request.
    void ClickHotLine();
    // The screens that show the top lists and the game icons listen here while they exist.
    std::function<void()> onDSTopChanged;
    std::function<void()> onDSGameChanged;

  private:
    SaveData();

    PurchaseQueue purchases_;
    ManHinh curScreen_ = ManHinh::DangNhap;
    std::shared_ptr<void> AssetBundleTayDuKy;
    std::shared_ptr<void> AssetBundleHoaQua;
};

}  // namespace core
