// What a Mau Binh seat shows for the server's results, as localization keys with their win or loss look:
// a row's hand code, a player's overall result and instant-win kind, and the row counts. The seat (and the
// tables that fill it) look the keys up when they show them; nothing here decides a result.
//
//   ResultText t = MauBinhSeatTexts::ChuyenKieuThangThua(KieuThangThuaMauBinh::SapLang);
//   // t.key "SapLang", t.look Look::Win; Look::Hidden means the label is hidden and shows ""
//   label.SetText(MauBinhSeatTexts::CountText("slchicong", 3));
#pragma once

#include <cstdint>
#include <string>

#include "games/maubinh/KieuToiTrangMauBinh.h"

namespace maubinh {

// The hand type of one row as the server codes it; -1 (not a member) is a fouled hand.
enum class KieuBaiMauBinh : int32_t {
    MauThau = 0,
    Doi = 1,
    Thu = 2,
    Sam = 3,
    Sanh = 4,
    Thung = 5,
    CuLu = 6,
    TuQuy = 7,
    ThungPhaSanh = 8,
    ThungPhaSanhLon = 9,
};

// A player's overall result.
enum class KieuThangThuaMauBinh : uint8_t { None = 0, Lung = 1, SapBaChi = 2, SapLang = 3 };

struct ResultText {
    // Hidden: the label is hidden and the text is empty. Win: white over a yellow gradient on
    // "chi-thang". Loss: white over a grey gradient on "chi-thua".
    enum class Look { Hidden, Win, Loss };
    std::string key;
    Look look = Look::Hidden;
    bool operator==(const ResultText&) const = default;
};

class MauBinhSeatTexts {
  public:
    static constexpr const char* kWinPlate = "chi-thang";
    static constexpr const char* kLossPlate = "chi-thua";

    // The key of a row's hand code; any code above 8 (9 included) is "ThungPhaSanh", and so is any code
    // below -1, which the server does not send.
    static std::string StringHandType(int32_t handCode);
    static ResultText ChuyenKieuThangThua(KieuThangThuaMauBinh kind);
    static ResultText ChuyenKieuSoChi(KieuThangThuaMauBinh kind);
    static ResultText ChuyenKieuSoChiToiTrang(KieuToiTrangMauBinh kind);
    // The key of an instant-win kind (2 to 15); "" for Lung, None, SapLang and unknown values.
    static std::string StringKieuToiTrangMauBinh(KieuToiTrangMauBinh kind);
    // The member's own name, for the log; "?" and the number for a value the server should not send.
    static std::string Name(KieuToiTrangMauBinh kind);

    // The localized text of a format key with one count: "{0}" replaced literally by the number; a text
    // without "{0}" shows the text, a space and the number.
    static std::string CountText(const std::string& key, int64_t count);
    // A row count: "slchicong" for 1 or more, else "slchitru".
    static std::string RowCountText(int64_t count) {
        return CountText(count >= 1 ? "slchicong" : "slchitru", count);
    }
};

}  // namespace maubinh
