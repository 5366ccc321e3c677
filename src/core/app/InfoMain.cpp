// The player's state, and the mute that follows the login's sound switch.
#include "core/app/InfoMain.h"

#include <charconv>

#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"

namespace core {

// The whole text has to be consumed for a number to count: "12" gives 12, while "12a" stops at the
// "a" and gives 0. std::from_chars skips no leading space and takes no plus sign, so " 7" and "+7"
// also give 0, each with a warning in the log.
int InfoMain::ParseLevel(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        engine::log::Warn("level '{}' is not a whole number; reading it as 0", text);
        return 0;
    }
    return value;
}

void InfoMain::SetInfo(int uid, const std::string& tenHienThi, int64_t soTien, const std::string& capDo,
                       const std::string& chucVu, int diemSo, int diemCapHienTai, int diemLenCap,
                       const std::string& linkAnh, const std::string& mail, int gioiTinh, bool amThanh,
                       bool cheDoRung, int quaTang, const std::string& guid, bool nhacNen, bool nhanMoiChoi,
                       bool nhanAddFriend, bool tuDongSanSang, bool tuDongMuaVao, bool batTatTaiXiu) {
    Uid = uid;
    TenHienThi = tenHienThi;
    SoTien = soTien;
    CapDo = capDo;
    chucvucapdo = chucVu;
    diem = diemSo;
    diemcaphientai = diemCapHienTai;
    diemlencap = diemLenCap;
    LinkAnhDaiDien = linkAnh;
    email = mail;
    gioitinh = gioiTinh;
    AmThanh = amThanh;
    Chedorung = cheDoRung;
    QuaTang = quaTang;
    GUID = guid;
    NhacNen = nhacNen;
    NhanMoiChoi = nhanMoiChoi;
    NhanAddFriend = nhanAddFriend;
    TuDongSanSang = tuDongSanSang;
    TuDongMuaVaoNX = tuDongMuaVao;
    BatTatTaiXiu = batTatTaiXiu;
    // Level is derived from the same text that goes into CapDo, so code that assigns CapDo
    // elsewhere has to parse it again to keep the two in step.
    Level = ParseLevel(capDo);
    // Only amThanh decides the master volume; nhacNen is stored above but does not affect it here.
    engine::Audio::Current().SetMasterVolume(amThanh ? 1.0f : 0.0f);
}

}  // namespace core
