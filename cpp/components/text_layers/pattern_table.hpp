// The pattern analyzer's curated table of threat patterns.
#pragma once

#include <string_view>
#include <vector>

namespace text_layers {

enum class Severity { None = 0, Low = 1, Medium = 2, High = 3, Critical = 4 };

std::string_view severity_name(Severity s);  // "NONE", "LOW", "MEDIUM", "HIGH", "CRITICAL"
double severity_points(Severity s);           // 0, 2, 4.5, 7, 9 on the 0-10 scale

struct PatternEntry {
    const char* name;      // stable identifier of the entry
    const char* category;  // threat category
    Severity severity;
    const char* regex;     // applied to the folded (lower-case, NFKC) text
    const char* example;   // a text the entry must match
    const char* near_miss; // an ordinary text close to it that the entry must not match
};

// The whole table, in priority order within each category.  A test walks
// every entry with its example and its near miss.
const std::vector<PatternEntry>& pattern_table();

}  // namespace text_layers
