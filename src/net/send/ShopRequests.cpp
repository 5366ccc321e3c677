// The shop, top-up and exchange requests.
#include "core/app/SaveData.h"
#include "net/send/ExchangeContacts.h"
#include "net/send/Request.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"

namespace net {

namespace {
using enum WireType;
using H = HanhDong;

// An entry holds a label, the HanhDong action and one Arg per value, giving its number and wire
// type. Send takes the entry as its template argument and the values in the order of the Args: in
// NapThe, cardKind goes with Arg 1 as a Byte and faceValue with Arg 4 as an Int32. Change an entry
// and its method together.
constexpr Request kXemKhuyenMai{"XemKhuyenMai", H::XemKhuyenMai, {Arg(1, Byte)}};
// A card's serial and PIN are as good as money: sealed.
constexpr Request kNapThe{
    "NapThe", H::NapThe, {Arg(1, Byte), Arg(2, String), Arg(3, String), Arg(4, Int32)}, Seal::Sealed};
// This entry and the next share one action and differ in their arguments: this one carries the
// kind alone, the page one adds a String and a Float. The suffix in the label tells them apart.
constexpr Request kLayPhuongThucNapList{"LayPhuongThucNap(list)", H::LayPhuongThucNap, {Arg(1, Byte)}};
constexpr Request kLayPhuongThucNapPage{
    "LayPhuongThucNap(page)", H::LayPhuongThucNap, {Arg(1, Byte), Arg(2, String), Arg(3, Float)}};
constexpr Request kLayDSTheCao{"LayDSTheCao", H::LayDsDoiTheCao};
constexpr Request kXemTBBaoTriThe{"XemTBBaoTriThe", H::XemTBBaoTriThe};
constexpr Request kXemMaThuongTheCao{"XemMaThuongTheCao", H::XemMaThuongTheCao};
constexpr Request kLayPhuongThucDoiTien{"LayPhuongThucDoiTien", H::LayPhuongThucDoiTien};
// Phone and account numbers: sealed.
constexpr Request kDoiTien{
    "DoiTien",
    H::DoiTien,
    {Arg(1, String), Arg(2, String), Arg(3, String), Arg(4, String), Arg(5, String), Arg(6, String)},
    Seal::Sealed};
// The label follows the method, but the action has another name; the same goes for LayDSTheCao and
// LayLichSuGD, so search for both names when tracing a request.
constexpr Request kLayDSDoiThuong{"LayDSDoiThuong", H::XemDanhSachDoiThuong};
constexpr Request kLayLichSuGD{"LayLichSuGD", H::XemLichSuDoiThuong, {Arg(1, Int32)}};
// Entry ids are Int64 here and int64_t in the methods that take them, unlike the Int32 page number
// above.
constexpr Request kXemChiTietLichSu{"XemChiTietLichSu", H::XemChiTietLichSu, {Arg(1, Int64)}};
constexpr Request kHienMaThe{"HienMaThe", H::HienMaThe, {Arg(1, Int64)}};
constexpr Request kNapTheVaoGameTheoMaDoiThuong{
    "NapTheVaoGameTheoMaDoiThuong", H::NapTheVaoGameTheoMaDoiThuong, {Arg(1, Int64)}};
}  // namespace

void SendToServer::XemKhuyenMai(core::Store store) {
    Send<kXemKhuyenMai>(store);
}

void SendToServer::NapThe(uint8_t cardKind, const std::string& serial, const std::string& pin,
                          int32_t faceValue) {
    // Logs the kind and face value only; the serial and PIN stay out of the log, in keeping with
    // the seal on kNapThe.
    engine::log::Debug("Nap the {} menhgia {}", cardKind, faceValue);
    Send<kNapThe>(cardKind, serial, pin, faceValue);
}

void SendToServer::LayPhuongThucNap(KieuXemPhuongThucNap kind) {
    engine::log::Debug("SendToServer HanhDong.LayPhuongThucNap");
    Send<kLayPhuongThucNapList>(kind);
}

// Here faceValue is a float, matching the Float in the page entry, while NapThe takes its face
// value as an int32_t.
void SendToServer::LayPhuongThucNap(KieuXemPhuongThucNap kind, const std::string& methodId, float faceValue) {
    engine::log::Debug("SendToServer HanhDong.LayPhuongThucNap idPay={} menhgia={}", methodId, faceValue);
    Send<kLayPhuongThucNapPage>(kind, methodId, faceValue);
}

void SendToServer::LayDSTheCao() {
    Send<kLayDSTheCao>();
}

void SendToServer::XemTBBaoTriThe() {
    Send<kXemTBBaoTriThe>();
}

void SendToServer::XemMaThuongTheCao() {
    Send<kXemMaThuongTheCao>();
}

void SendToServer::LayPhuongThucDoiTien() {
    engine::log::Debug("SendToServer HanhDong.LayPhuongThucDoiTien");
    Send<kLayPhuongThucDoiTien>();
}

// The parameters are not in wire order: valueId and bankId come first here but travel as Args 5
// and 6, after text1, phone, account and text4. All six are strings, so a swapped pair would still
// compile.
void SendToServer::DoiTien(const std::string& valueId, const std::string& bankId, const std::string& text1,
                           const std::string& phone, const std::string& account, const std::string& text4) {
    // Runs before the request goes out, so the contacts are handed over whatever the server later
    // answers.
    ExchangeContacts::Keep(phone, account, bankId);
    engine::log::Debug("SendToServer HanhDong.DoiTien");
    Send<kDoiTien>(text1, phone, account, text4, valueId, bankId);
}

void SendToServer::LayDSDoiThuong() {
    Send<kLayDSDoiThuong>();
}

void SendToServer::LayLichSuGD(int32_t page) {
    Send<kLayLichSuGD>(page);
}

void SendToServer::XemChiTietLichSu(int64_t entryId) {
    Send<kXemChiTietLichSu>(entryId);
}

void SendToServer::HienMaThe(int64_t entryId) {
    Send<kHienMaThe>(entryId);
}

// Sends the entry's id alone; unlike NapThe, no serial or PIN is in the message.
void SendToServer::NapTheVaoGameTheoMaDoiThuong(int64_t entryId) {
    Send<kNapTheVaoGameTheoMaDoiThuong>(entryId);
}

}  // namespace net
