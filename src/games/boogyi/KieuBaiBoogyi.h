// The kind of a Boogyi hand as the server names it and a seat shows it, and its text.
#pragma once

#include <cstdint>
#include <string>

namespace boogyi {

// A 1-byte value on the wire. 1 to 10 are shown on the point plate, 11 and 12 over the special plate.
enum class KieuBaiBoogyi : uint8_t {
    None = 0,
    KhongNgau = 1,
    Ngau1 = 2,
    Ngau2 = 3,
    Ngau3 = 4,
    Ngau4 = 5,
    Ngau5 = 6,
    Ngau6 = 7,
    Ngau7 = 8,
    Ngau8 = 9,
    Ngau9 = 10,
    NgauHam = 11,
    NamTay = 12,
};

// The special kinds, shown by their own plate; after one is accepted there is nothing to arrange again.
constexpr bool IsSpecial(KieuBaiBoogyi kind) {
    return kind == KieuBaiBoogyi::NgauHam || kind == KieuBaiBoogyi::NamTay;
}

// The localization key of a kind's text; "" for None and for values the server should not send.
std::string KeyKieuBaiBoogyi(KieuBaiBoogyi kind);
// The kind's text in the current language; "" where KeyKieuBaiBoogyi has no key.
std::string StringKieuBaiBoogyi(KieuBaiBoogyi kind);

}  // namespace boogyi
