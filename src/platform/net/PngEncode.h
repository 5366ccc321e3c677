// A picture in memory written as a PNG file, for the uploads that carry one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Picture.h"

namespace net {

// The PNG bytes of the picture, or nothing (logged) for an empty picture or a failed encode.
std::optional<std::vector<uint8_t>> EncodePng(const engine::Picture& picture);

}  // namespace net
