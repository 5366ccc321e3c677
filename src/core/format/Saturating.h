// Whole-number arithmetic that stops at the type's ends instead of wrapping. The server's amounts, counts
// and multipliers can sit at either end of their type; a sum, difference or product of them must show
// the nearest end, never wrap (undefined behaviour for signed types).
//   seat->SetGold(core::SaturatingSub(gold, ante));   // INT64_MIN - 10 stays INT64_MIN
// Mixed operands are worked in their common type (`SaturatingMul(2, bet)` is 64-bit when the bet is).
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace core {

template <std::signed_integral A, std::signed_integral B, class T = std::common_type_t<A, B>>
constexpr T SaturatingAdd(A a, B b) {
    T out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral A, std::signed_integral B, class T = std::common_type_t<A, B>>
constexpr T SaturatingSub(A a, B b) {
    T out{};
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral A, std::signed_integral B, class T = std::common_type_t<A, B>>
constexpr T SaturatingMul(A a, B b) {
    T out{};
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// -min has no value of the type: it stays at max.
template <std::signed_integral T>
constexpr T SaturatingNeg(T a) {
    return a == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -a;
}

template <std::signed_integral T>
constexpr T SaturatingAbs(T a) {
    return a < 0 ? SaturatingNeg(a) : a;
}

}  // namespace core
