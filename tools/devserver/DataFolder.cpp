/*
 * Checks a bare file name and reads a file whole, reporting failure as an empty optional.
 */
#include "devserver/DataFolder.h"

#include <fstream>
#include <sstream>

namespace devserver {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes are negative and would fail the control-byte test
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Tests the input stream, not bytes, so an empty file gives an empty string rather than a
    // failure.
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

}  // namespace devserver
