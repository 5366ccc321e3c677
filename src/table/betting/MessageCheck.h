// Reads a message's keys before a handler changes anything: every key is read through the checked
// accessors, and the first one missing or of another type marks the message unusable. Ok() then gives
// one log line naming the handler and the key, and the handler drops the message.
//
//   MessageCheck check("EventBet", event.parameters);
//   const auto door = check.Door(24, width);
//   const auto stake = check.Need<int64_t>(35);
//   if (!check.Ok()) return;
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/link/Params.h"

namespace table::betting {

// How a table's doors travel: one byte, or a 32-bit number.
enum class DoorWidth : uint8_t { Byte, Int32 };

class MessageCheck {
  public:
    MessageCheck(std::string_view handler, const linklib::Params& parameters)
        : handler_(handler), parameters_(parameters) {}

    template <class T>
    T Need(uint8_t key) {
        if (auto value = parameters_.TryGet<T>(key)) return std::move(*value);
        Miss(key, "of its type");
        return T{};
    }
    // A door at the table's width.
    int32_t Door(uint8_t key, DoorWidth width);
    // An array of doors at the table's width.
    std::vector<int32_t> Doors(uint8_t key, DoorWidth width);
    // An array that must hold at least `count` entries.
    template <class T>
    std::vector<T> NeedArray(uint8_t key, size_t count) {
        auto values = Need<std::vector<T>>(key);
        if (failed_.empty() && values.size() < count) Miss(key, "long enough");
        return values;
    }
    // Logs the first fault once; false when there was one.
    bool Ok();

  private:
    void Miss(uint8_t key, std::string_view what);

    std::string_view handler_;
    const linklib::Params& parameters_;
    std::string failed_;
    bool logged_ = false;
};

// A key of a message read step by step (a join answer), whose absence leaves out only the steps that
// need it: read through the checked accessor; a missing or mistyped key gives none and one log line
// naming the reader.
void LogOptionalMiss(std::string_view reader, uint8_t key);
template <class T>
std::optional<T> OptionalKey(std::string_view reader, const linklib::Params& parameters, uint8_t key) {
    auto value = parameters.TryGet<T>(key);
    if (!value) LogOptionalMiss(reader, key);
    return value;
}

}  // namespace table::betting
