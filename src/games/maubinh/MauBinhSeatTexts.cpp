/*
 * Turns the server's result codes into localization keys paired with a look, and builds the texts
 * that carry a count. The ResultText converters hand back a default value, Hidden with an empty
 * key, where the plate has nothing to show. Names of instant-win kinds come from MauBinhRowJudge,
 * so both the plate and the log name use the judge's keys. No state is kept between calls.
 */
#include "games/maubinh/MauBinhSeatTexts.h"

#include "games/maubinh/MauBinhRowJudge.h"
#include "platform/ui/Localization.h"

namespace maubinh {

using Look = ResultText::Look;

std::string MauBinhSeatTexts::StringHandType(int32_t handCode) {
    static constexpr const char* kKeys[] = {"Lung", "MauThau", "MOTDOI", "Thu",   "Sam",
                                            "SANH", "Thung",   "CULU",   "TUQUY", "SANHDONGCHATMB"};
    // The table starts at code -1, hence the shift by one: -1 reads entry 0, "Lung", and 8 reads
    // entry 9, "SANHDONGCHATMB".
    if (handCode >= -1 && handCode <= 8) return kKeys[handCode + 1];
    return "ThungPhaSanh";
}

ResultText MauBinhSeatTexts::ChuyenKieuThangThua(KieuThangThuaMauBinh kind) {
    switch (kind) {
        case KieuThangThuaMauBinh::SapLang:
            return {"SapLang", Look::Win};
        case KieuThangThuaMauBinh::SapBaChi:
            return {"SapBaChi", Look::Loss};
        case KieuThangThuaMauBinh::Lung:
            return {"Lung", Look::Loss};
        default:
            return {};
    }
}

ResultText MauBinhSeatTexts::ChuyenKieuSoChi(KieuThangThuaMauBinh kind) {
    // A scoop is told by its own effect after the row counts, not on the plate.
    if (kind == KieuThangThuaMauBinh::SapLang) return {};
    return ChuyenKieuThangThua(kind);
}

ResultText MauBinhSeatTexts::ChuyenKieuSoChiToiTrang(KieuToiTrangMauBinh kind) {
    // Lung is answered before the lookup, because its key there is empty and the plate would stay
    // hidden.
    if (kind == KieuToiTrangMauBinh::Lung) return {"Lung", Look::Loss};
    // The three straight flushes are named by the kind's own label, not on the result plate.
    if (kind == KieuToiTrangMauBinh::BaSanhDongChat) return {};
    std::string key = StringKieuToiTrangMauBinh(kind);
    if (key.empty()) return {};
    return {std::move(key), Look::Win};
}

std::string MauBinhSeatTexts::StringKieuToiTrangMauBinh(KieuToiTrangMauBinh kind) {
    return MauBinhRowJudge::StringKindOfInstantWin(kind);
}

std::string MauBinhSeatTexts::Name(KieuToiTrangMauBinh kind) {
    switch (kind) {
        case KieuToiTrangMauBinh::Lung:
            return "Lung";
        case KieuToiTrangMauBinh::None:
            return "None";
        case KieuToiTrangMauBinh::SapLang:
            return "SapLang";
        default:
            break;
    }
    std::string key = StringKieuToiTrangMauBinh(kind);
    // A value without a key keeps its number, so 99 is logged as "?99".
    return key.empty() ? "?" + std::to_string(static_cast<int32_t>(kind)) : key;
}

std::string MauBinhSeatTexts::CountText(const std::string& key, int64_t count) {
    const std::string pattern = ui::Localization::Get(key);
    const std::string number = std::to_string(count);
    if (pattern.find("{0}") == std::string::npos) return pattern + " " + number;
    return ui::Localization::Format(pattern, number);
}

}  // namespace maubinh
