// The plain values of an audit record that do not come from the caller's
// objects.
#pragma once

#include <string>

namespace audit {

// Current UTC time as "%Y-%m-%dT%H:%M:%SZ" (whole seconds).
std::string utc_timestamp();

}  // namespace audit
