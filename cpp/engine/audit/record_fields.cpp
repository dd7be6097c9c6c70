/*
 * Formats the current UTC time as the text an audit entry carries under "ts".
 */
#include "record_fields.hpp"

#include <ctime>

namespace audit {

std::string utc_timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return std::string(buf, n);
}

}  // namespace audit
