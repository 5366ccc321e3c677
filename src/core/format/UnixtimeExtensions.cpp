// Unix-time conversions over a millisecond count, with the local zone behind one replaceable function.
#include "core/format/UnixtimeExtensions.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/engine/Log.h"

namespace core {

namespace {

using namespace std::chrono;

// 0001-01-01 00:00:00.000 and 9999-12-31 23:59:59.999 relative to 1970.
constexpr int64_t kMinWallMs = -62'135'596'800'000;
constexpr int64_t kMaxWallMs = 253'402'300'799'999;

int64_t DeviceUtcOffset(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

UnixtimeExtensions::UtcOffsetSource& OffsetSource() {
    static UnixtimeExtensions::UtcOffsetSource source = DeviceUtcOffset;
    return source;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t Clamped(int64_t wallMs) {
    return std::clamp(wallMs, kMinWallMs, kMaxWallMs);
}

}  // namespace

const DateTime UnixtimeExtensions::UNIXTIME_ZERO_POINT{0, DateTimeKind::Utc};

DateTime DateTime::FromParts(const Parts& p, DateTimeKind kind) {
    const year_month_day date{year{p.year}, month{p.month}, std::chrono::day{p.day}};
    if (!date.ok()) {
        engine::log::Warn("no such date {}-{}-{}; using the zero point", p.year, p.month, p.day);
        return {0, kind};
    }
    const sys_days day = date;
    const int64_t dayMs = static_cast<int64_t>(day.time_since_epoch().count()) * 86'400'000;
    const int64_t timeMs =
        ((static_cast<int64_t>(p.hour) * 60 + p.minute) * 60 + p.second) * 1000 + p.millisecond;
    return {Clamped(dayMs + timeMs), kind};
}

DateTime::Parts DateTime::ToParts() const {
    const int64_t days = FloorDiv(wallMs, 86'400'000);
    int64_t rest = wallMs - days * 86'400'000;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    Parts p;
    p.year = static_cast<int>(ymd.year());
    p.month = static_cast<unsigned>(ymd.month());
    p.day = static_cast<unsigned>(ymd.day());
    p.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    p.second = static_cast<int>(rest % 60);
    rest /= 60;
    p.minute = static_cast<int>(rest % 60);
    p.hour = static_cast<int>(rest / 60);
    return p;
}

DateTime UnixtimeExtensions::FromUnixtime(int64_t unixtime, bool toLocal, bool milliseconds) {
    int64_t utcMs = 0;
    if (milliseconds) {
        utcMs = unixtime;
    } else if (unixtime > kMaxWallMs / 1000 || unixtime < kMinWallMs / 1000) {
        utcMs = unixtime > 0 ? kMaxWallMs : kMinWallMs;  // the product would not fit in 64 bits
    } else {
        utcMs = unixtime * 1000;
    }
    if (utcMs != Clamped(utcMs))
        engine::log::Warn("unix time {} is outside the date range; held at its end", unixtime);
    utcMs = Clamped(utcMs);
    if (!toLocal) return {utcMs, DateTimeKind::Utc};
    const int64_t offsetMs = OffsetSource()(FloorDiv(utcMs, 1000)) * 1000;
    return {Clamped(utcMs + offsetMs), DateTimeKind::Local};
}

int64_t UnixtimeExtensions::ToUnixtime(const DateTime& dateTime, bool milliseconds) {
    int64_t utcMs = dateTime.wallMs;
    if (dateTime.kind == DateTimeKind::Local) {
        // The offset at the instant this wall time most likely names; exact except inside a zone change.
        const int64_t guess =
            FloorDiv(dateTime.wallMs, 1000) - OffsetSource()(FloorDiv(dateTime.wallMs, 1000));
        utcMs = dateTime.wallMs - OffsetSource()(guess) * 1000;
    }
    return milliseconds ? utcMs : utcMs / 1000;  // C++ division cuts toward zero, as the rule asks
}

void UnixtimeExtensions::SetUtcOffsetSource(UtcOffsetSource source) {
    OffsetSource() = source ? std::move(source) : UtcOffsetSource(DeviceUtcOffset);
}

}  // namespace core
