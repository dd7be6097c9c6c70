// The rule tables of the tool layers: what makes a tool call dangerous and
// what makes a tool's output an injection.  Rows are data: a category, a
// weight from 0 to 100, a pattern in the host's `re` syntax (matched without
// regard to case), and an example the row must catch with a near miss it
// must not (one test walks every row).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/regex.hpp"

namespace tools {

struct RuleRow {
    const char* category;
    const char* description;
    double weight;  // 0..100; the findings of one scan combine as 1 - prod(1 - w/100)
    const char* pattern;
    const char* example;
    const char* near_miss;
};

struct Rule {
    const RuleRow* row;
    core::Regex re;
};

enum class Table { CallArguments, CallToolName, Output };

// The compiled rows of a table, built once per process on first use
// (thread-safe) and only read afterwards.
const std::vector<Rule>& rules(Table t);
const std::vector<RuleRow>& rows(Table t);

// A finding's contribution to a combined score: 1 - prod(1 - w/100), times 100.
double combine(const std::vector<double>& weights);

}  // namespace tools
