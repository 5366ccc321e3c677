/*
 * Turns a hand kind into a localization key by its position in a fixed list, and that key into
 * text.
 */
#include "games/boogyi/KieuBaiBoogyi.h"

#include <array>

#include "platform/ui/Localization.h"

namespace boogyi {

std::string KeyKieuBaiBoogyi(KieuBaiBoogyi kind) {
    static constexpr std::array<const char*, 13> kKeys = {"",      "KhongNgau", "Ngau1", "Ngau2", "Ngau3",
                                                          "Ngau4", "Ngau5",     "Ngau6", "Ngau7", "Ngau8",
                                                          "Ngau9", "NgauHam",   "NamTay"};
    const auto i = static_cast<size_t>(kind);
    // The kind may hold a byte outside the enum: 12 gives "NamTay", 13 gives "" instead of reading
    // past the list.
    return i < kKeys.size() ? kKeys[i] : "";
}

std::string StringKieuBaiBoogyi(KieuBaiBoogyi kind) {
    const std::string key = KeyKieuBaiBoogyi(kind);
    return key.empty() ? std::string() : ui::Localization::Get(key);
}

}  // namespace boogyi
