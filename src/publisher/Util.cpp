#include "publisher/Util.h"

namespace Kz {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::seconds;

Util::DateTime Util::ConvertUnixTimestampToDate(std::int64_t timestamp) {
    return StartTimeOfTimestamp + seconds(timestamp);
}

std::int64_t Util::ConvertDateTimeToUnixTimestamp(DateTime dateTime) {
    return duration_cast<seconds>(dateTime - StartTimeOfTimestamp).count();
}

Util::DateTime Util::ConvertJavaTimestampToDate(std::int64_t timestamp) {
    return StartTimeOfTimestamp + milliseconds(timestamp);
}

std::int64_t Util::ConvertDateTimeToJavaTimestamp(DateTime dateTime) {
    return duration_cast<milliseconds>(dateTime - StartTimeOfTimestamp).count();
}

}  // namespace Kz
