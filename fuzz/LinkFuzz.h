// The link's fuzz entry: the frame decoder over a split stream and the message mapping over one body.
#pragma once

#include <cstddef>
#include <cstdint>

namespace link_fuzz {

// Aborts on any fault the sanitizers do not catch themselves (a decoded message that does not encode back
// to the same bytes). Always returns 0.
int Run(const uint8_t* data, size_t size);

}  // namespace link_fuzz
