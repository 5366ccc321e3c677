// A decoded picture in memory: 8-bit RGBA pixels, row by row from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    bool Empty() const {
        return width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4;
    }
};

}  // namespace engine
