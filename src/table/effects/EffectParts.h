// Small pieces the effects share: showing and hiding optional objects, and the text of a won or lost
// amount.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace table {

// Shows or hides the node of an optional part; an absent part is skipped.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            p->SetActive(shown);
        } else {
            p->node().SetActive(shown);
        }
    }
}

// The clip of money being counted or paid.
std::string TinhTienClip();

enum class MoneyColor { Yellow, Green, Black };

// "+2,500K" for a win, "-300" for a loss (the shortened text of the absolute value), spelled in the glyphs
// of the coloured bitmap font.
std::string MoneyText(int64_t amount, MoneyColor color);
// The plus form whatever the sign (what a win label shows for any amount).
std::string WinText(int64_t amount, MoneyColor color);
std::string LossText(int64_t amount, MoneyColor color);

}  // namespace table

namespace table {
// Upper case of a banner's text: ASCII and the Latin letters of Vietnamese (Latin-1, Latin Extended-A,
// o and u with horn, and the Latin Extended Additional block); other characters are kept.
std::string UpperText(std::string_view text);
}  // namespace table
