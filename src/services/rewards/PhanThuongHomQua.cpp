/*
 * Maps a server prize code to its look and to the player counter it raises, and adds the check of
 * an opening answer and the saturating sums. Showing and crediting are separate calls, neither of
 * which makes the other, so a caller that wants both must make both.
 */
#include "services/rewards/PhanThuongHomQua.h"

#include <limits>

#include "core/app/InfoMain.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "platform/engine/Log.h"
#include "platform/link/Params.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace rewards {

namespace {
struct Look {
    const char* sprite;
    const char* unit;  // null: gold, in the short money form
};
// The code is the index, so the rows must keep the order of PhanThuongHomQua: 1 gives the wheel
// row, 3 the ticket row, and 4 or more gives null. The table is static, so the returned pointer
// stays valid.
const Look* LookOf(uint8_t kind) {
    static const Look looks[] = {
        {"xu thuong hang ngay", nullptr},
        {"itemVQMM", "luot"},
        {"slot", "luot"},
        {"xo so", "ve"},
    };
    return kind < std::size(looks) ? &looks[kind] : nullptr;
}
}  // namespace

bool HienPhanThuong(ui::Sprite* picture, ui::Label* text, uint8_t kind, int64_t amount) {
    const Look* look = LookOf(kind);
    if (!look) {
        engine::log::Warn("reward: a prize of unknown kind {} ({}) is shown as it stands", kind, amount);
        return false;
    }
    if (picture) {
        picture->SetSpriteName(look->sprite);
        picture->MakePixelPerfect();
    }
    if (text) {
        text->SetText(look->unit ? "+" + core::ToolFormat::Format_Money(amount) + " " +
                                       core::ToolFormat::CountUnit(look->unit, amount)
                                 : "+" + core::ToolFormat::Format_MoneyKMB(amount));
    }
    return true;
}

bool CongPhanThuong(uint8_t kind, int64_t amount) {
    using core::InfoMain;
    switch (static_cast<PhanThuongHomQua>(kind)) {
        case PhanThuongHomQua::Xu:
            InfoMain::SetGold(CongChan(InfoMain::SoTien, amount));
            if (auto* hall = core::HallScreenPort::Current()) hall->UpdateGold();
            return true;
        case PhanThuongHomQua::LuotQuayVQMM:
            InfoMain::SoLuotVQMM = CongChan(InfoMain::SoLuotVQMM, amount);
            if (auto* hall = core::HallScreenPort::Current()) hall->UpdateSoLuotVqmm();
            return true;
        // Slot spins and tickets change only their counters; no lobby refresh follows, unlike gold
        // and wheel turns.
        case PhanThuongHomQua::LuotFreeSpinSlot:
            InfoMain::SoLuotSlot = CongChan(InfoMain::SoLuotSlot, amount);
            return true;
        case PhanThuongHomQua::VeChoiXoSo:
            InfoMain::SoVeXoSo = CongChan(InfoMain::SoVeXoSo, amount);
            return true;
    }
    engine::log::Warn("reward: a prize of unknown kind {} ({}) is not credited", kind, amount);
    return false;
}

bool DuocMo(const linklib::Params& answer, const char* who, const char* refusedKey) {
    // An empty result means there is no usable flag, which is not the same as a refusal: only a
    // real false brings up the toast.
    const auto mayOpen = answer.TryGet<bool>(2);
    if (!mayOpen) {
        engine::log::Warn("{}: the answer's key 2 is not a boolean; dropped", who);
        return false;
    }
    if (!*mayOpen) core::Tool::SetMessage(ui::Localization::Get(refusedKey), 1);
    return *mayOpen;
}

int64_t CongChan(int64_t a, int64_t b) {
    return core::SaturatingAdd(a, b);
}

int CongChan(int a, int64_t b) {
    // The cast selects the 64-bit overload; without it the call would pick this function again and
    // never end. Narrowing waits until after the clamp: 2147483640 plus 100 is 2147483740 in 64
    // bits and comes back as 2147483647.
    const int64_t sum = CongChan(static_cast<int64_t>(a), b);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace rewards
