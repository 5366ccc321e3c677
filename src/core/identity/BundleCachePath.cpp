#include "core/identity/BundleCachePath.h"

#include "core/identity/CryptoPrimitives.h"

namespace core {

std::string BundleCachePath::MD5Hash(std::string_view text) {
    return crypto::LowerHex(crypto::Md5(text));
}

}  // namespace core
