// The social, mail, event and reward requests.
#include "net/send/PurchaseDelivery.h"
#include "net/send/Request.h"
#include "net/send/SendToServer.h"
#include "platform/ui/Localization.h"

namespace net {

namespace {
using enum WireType;
using H = HanhDong;

// The action is KetBan, not the method's name. User ids travel as Int32 in this table, while mail
// ids further down are Strings.
constexpr Request kGuiLoiMoiKetBan{"GuiLoiMoiKetBan", H::KetBan, {Arg(1, Int32)}};
constexpr Request kHuyKetBan{"HuyKetBan", H::HuyKetBan, {Arg(1, Int32)}};
constexpr Request kLayDSBanBe{"LayDSBanBe", H::LayDSBanBe};
constexpr Request kXemThongTinBanBe{"XemThongTinBanBe", H::XemThongTinBanBe, {Arg(1, Int32)}};
constexpr Request kXemThongTinTop{"XemThongTinTop", H::XemThongTinTop, {Arg(1, Int32)}};
constexpr Request kXemXepHang{"XemXepHang", H::XemXepHang, {Arg(1, Byte)}};
constexpr Request kGuiThu{"GuiThu", H::GuiThu, {Arg(1, String), Arg(2, String)}};
constexpr Request kXoaThu{"XoaThu", H::XoaThu, {Arg(1, String)}};
constexpr Request kXemHopThu{"XemHopThu", H::XemHopThu, {Arg(1, Byte)}};
constexpr Request kDocThu{"DocThu", H::DocThu, {Arg(1, String)}};
// A gift code is worth gold to whoever reads it first.
constexpr Request kMNhapMaGiftCode{"MNhapMaGiftCode", H::NhapGiftCode, {Arg(1, String)}, Seal::Sealed};
constexpr Request kXemGiftCode{"XemGiftCode", H::XemGiftCode};
// Arg 1 is filled in by XemSuKien itself with the package name; the caller chooses only the Byte.
constexpr Request kXemSuKien{"XemSuKien", H::SuKienGame, {Arg(1, String), Arg(2, Byte)}};
constexpr Request kTatBatThongBao{"TatBatThongBao", H::TatBatThongBao, {Arg(1, Bool)}};
// Sent under the action MoHomQua, so a search for the method's name alone does not lead to the
// action.
constexpr Request kMoRuongThuong{"MoRuongThuong", H::MoHomQua, {Arg(1, Int32)}};
constexpr Request kXemHoanPhe{"XemHoanPhe", H::XemHoanPhe};
}  // namespace

void SendToServer::GuiLoiMoiKetBan(int32_t userId) {
    Send<kGuiLoiMoiKetBan>(userId);
}

void SendToServer::HuyKetBan(int32_t userId) {
    Send<kHuyKetBan>(userId);
}

void SendToServer::LayDSBanBe() {
    Send<kLayDSBanBe>();
}

void SendToServer::XemThongTinBanBe(int32_t userId) {
    Send<kXemThongTinBanBe>(userId);
}

void SendToServer::XemThongTinTop(int32_t userId) {
    Send<kXemThongTinTop>(userId);
}

void SendToServer::XemXepHang(uint8_t kind) {
    Send<kXemXepHang>(kind);
}

// The title is Arg 1 and the text Arg 2; both are strings, so swapping them would compile. No
// recipient is among the arguments.
void SendToServer::GuiThu(const std::string& title, const std::string& text) {
    Send<kGuiThu>(title, text);
}

void SendToServer::XoaThu(const std::string& mailId) {
    Send<kXoaThu>(mailId);
}

void SendToServer::XemHopThu(uint8_t box) {
    Send<kXemHopThu>(box);
}

void SendToServer::DocThu(const std::string& mailId) {
    Send<kDocThu>(mailId);
}

// The code goes straight into the sealed request and is not logged here; a debug line that printed
// it would undo the point of the seal.
void SendToServer::MNhapMaGiftCode(const std::string& code) {
    Send<kMNhapMaGiftCode>(code);
}

void SendToServer::XemGiftCode() {
    Send<kXemGiftCode>();
}

// The package name is turned into a std::string, the type the other String arguments in this file
// are passed as.
void SendToServer::XemSuKien(KieuXemThongBaoSK kind) {
    Send<kXemSuKien>(std::string(PackageName()), kind);
}

// The flag goes out as given, not inverted: true asks for notifications off, false for on.
void SendToServer::TatBatThongBao(bool off) {
    Send<kTatBatThongBao>(off);
}

void SendToServer::MoRuongThuong(int32_t id) {
    Send<kMoRuongThuong>(id);
}

void SendToServer::XemHoanPhe() {
    Send<kXemHoanPhe>();
}

}  // namespace net
