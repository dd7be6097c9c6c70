// Where a text came from, and how much more an instruction found in it
// weighs because of that: text that arrives as data (pages, documents, tool
// results) should carry no instructions for the model at all.
#pragma once

#include <string_view>
#include <vector>

namespace src {

struct SourceInfo {
    const char* member;   // enumeration member name
    const char* value;    // its text
    double multiplier;    // weight of findings in text from this source
    bool indirect;        // the text arrives as data, not from the user
};

const std::vector<SourceInfo>& source_types();

// The entry for a source-type text; unknown texts get the "unknown" entry.
const SourceInfo& source_info(std::string_view value);

}  // namespace src
