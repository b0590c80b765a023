#pragma once
// Timestamp conversions: Unix timestamps count seconds, Java timestamps
// milliseconds, both from 1 January 1970, 00:00 (UTC).

#include <chrono>
#include <cstdint>

namespace Kz {

class Util {
  public:
    using DateTime = std::chrono::system_clock::time_point;
    Util() = delete;

    static inline const DateTime StartTimeOfTimestamp = DateTime{};

    static DateTime ConvertUnixTimestampToDate(std::int64_t timestamp);
    // Whole seconds since the start, truncated.
    static std::int64_t ConvertDateTimeToUnixTimestamp(DateTime dateTime);
    static DateTime ConvertJavaTimestampToDate(std::int64_t timestamp);
    // Whole milliseconds since the start, truncated.
    static std::int64_t ConvertDateTimeToJavaTimestamp(DateTime dateTime);
};

}  // namespace Kz
