// The chat's emoticon codes and the animation each one plays, in one table that the seat's bubble and the
// chat entries share.
#pragma once

#include <array>
#include <string_view>

namespace table {

struct MatCuoiVIP {
    std::string_view code;    // what the chat text carries, ":VIP1:" to ":VIP24:"
    std::string_view prefix;  // the animation: frames prefix + "0", prefix + "1", ...
};

// In code order: entry i is ":VIP<i+1>:".
inline constexpr std::array<MatCuoiVIP, 24> kMatCuoiVIP{{
    {":VIP1:", "aothuat"},    {":VIP2:", "chem"},     {":VIP3:", "loanxa"},     {":VIP4:", "dauhang"},
    {":VIP5:", "hamom"},      {":VIP6:", "hoangso"},  {":VIP7:", "khoc"},       {":VIP8:", "rungrung"},
    {":VIP9:", "kinhhai"},    {":VIP10:", "like"},    {":VIP11:", "longlanh"},  {":VIP12:", "maulua"},
    {":VIP13:", "ngatxiu"},   {":VIP14:", "nghap"},   {":VIP15:", "nhodai"},    {":VIP16:", "non"},
    {":VIP17:", "quy"},       {":VIP18:", "sao"},     {":VIP19:", "thaphuong"}, {":VIP20:", "thenthung"},
    {":VIP21:", "toatmohoi"}, {":VIP22:", "traitim"}, {":VIP23:", "tucgian"},   {":VIP24:", "cuoihipmat"},
}};

// The animation of an emoticon code; empty for any other text. Only the whole raw text counts: a text
// that starts with a code and goes on is text.
std::string_view ChuyenMatCuoiVIP(std::string_view text);
// Whether the chat text is one of the codes (it is then shown animated and kept out of the chat log).
bool LaMatCuoi(std::string_view text);

}  // namespace table
