// Lengths and cuts of UTF-8 text counted in UTF-16 code units, the units the server and the old forms count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core::utf16 {

// Characters outside the basic plane count 2; a byte that starts no valid sequence counts 1.
size_t Length(std::string_view utf8);

// The longest prefix of at most `units` units. A character is never split: when the limit falls inside a
// surrogate pair the whole character is left out, so the result stays valid UTF-8.
std::string_view Prefix(std::string_view utf8, size_t units);

}  // namespace core::utf16
