// The lower-case hexadecimal MD5 digest of a text, used for file names of the language cache and device
// checks.
#pragma once

#include <string>
#include <string_view>

namespace core {

class BundleCachePath {
  public:
    // MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
    static std::string MD5Hash(std::string_view text);
};

}  // namespace core
