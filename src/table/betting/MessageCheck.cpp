/*
 * Remembers the first failed read of a message while later reads go on with default values, so
 * results may be used only after Ok has returned true.
 */
#include "table/betting/MessageCheck.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace table::betting {

int32_t MessageCheck::Door(uint8_t key, DoorWidth width) {
    if (width == DoorWidth::Byte) return Need<uint8_t>(key);
    return Need<int32_t>(key);
}

std::vector<int32_t> MessageCheck::Doors(uint8_t key, DoorWidth width) {
    if (width == DoorWidth::Int32) return Need<std::vector<int32_t>>(key);
    const auto bytes = Need<linklib::Bytes>(key);
    // Each byte becomes a 32-bit door, so callers get the same type at both widths.
    return {bytes.begin(), bytes.end()};
}

void MessageCheck::Miss(uint8_t key, std::string_view what) {
    if (!failed_.empty()) return;  // the first fault is the one told
    failed_ = fmt::format("key {} missing or not {}", key, what);
}

bool MessageCheck::Ok() {
    if (failed_.empty()) return true;
    if (!logged_) engine::log::Warn("betting: {} dropped: {}", handler_, failed_);
    // Further calls still return false but add no second log line.
    logged_ = true;
    return false;
}

void LogOptionalMiss(std::string_view reader, uint8_t key) {
    engine::log::Warn("{}: key {} is missing or of another type; its steps are left out", reader, key);
}

}  // namespace table::betting
