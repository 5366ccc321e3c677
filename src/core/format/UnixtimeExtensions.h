// Unix time to date-time and back, in UTC or in the device's local time.
#pragma once

#include <cstdint>
#include <functional>

namespace core {

enum class DateTimeKind : uint8_t { Utc, Local };

// A wall-clock date-time at millisecond precision, tagged with the clock it reads in. Its range is the
// years 1 to 9999.
struct DateTime {
    int64_t wallMs = 0;  // milliseconds since 1970-01-01 00:00:00 of its own clock
    DateTimeKind kind = DateTimeKind::Utc;

    struct Parts {
        int year = 1970;
        unsigned month = 1, day = 1;
        int hour = 0, minute = 0, second = 0, millisecond = 0;
        bool operator==(const Parts&) const = default;
    };

    static DateTime FromParts(const Parts& parts, DateTimeKind kind);
    Parts ToParts() const;
    bool operator==(const DateTime&) const = default;
};

class UnixtimeExtensions {
  public:
    static const DateTime UNIXTIME_ZERO_POINT;

    // Seconds (or milliseconds) after the zero point; an instant outside the date-time range is held at
    // its nearest end.
    static DateTime FromUnixtime(int64_t unixtime, bool toLocal, bool milliseconds);
    // Whole seconds (or milliseconds) since the zero point, cut toward zero.
    static int64_t ToUnixtime(const DateTime& dateTime, bool milliseconds);

    // How far local time is ahead of UTC, in seconds, at a UTC instant given in seconds. The device's zone
    // by default; tests put a fixed zone here. An empty function restores the default.
    using UtcOffsetSource = std::function<int64_t(int64_t utcSeconds)>;
    static void SetUtcOffsetSource(UtcOffsetSource source);
};

}  // namespace core
