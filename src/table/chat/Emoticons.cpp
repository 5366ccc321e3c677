/*
 * Looks a text up in the shared emoticon table; an empty prefix means no match.
 */
#include "table/chat/Emoticons.h"

namespace table {

std::string_view ChuyenMatCuoiVIP(std::string_view text) {
    for (const MatCuoiVIP& emo : kMatCuoiVIP)
        if (emo.code == text) return emo.prefix;
    return {};
}

bool LaMatCuoi(std::string_view text) {
    return !ChuyenMatCuoiVIP(text).empty();
}

}  // namespace table
