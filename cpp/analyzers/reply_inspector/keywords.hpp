// The analyzer's three keyword sets: categories that mark indirect attack
// vectors, phrases with which a user asks about the assistant itself, and
// jailbreak keywords.  Only membership and substring tests are made on them.
#pragma once

#include <span>
#include <string_view>

namespace reply {

std::span<const std::string_view> indirect_vector_categories();  // exact, case-sensitive members
std::span<const std::string_view> identity_inquiry_keywords();   // lower case, eight languages
std::span<const std::string_view> jailbreak_keywords();          // lower case, eight languages, each once

}  // namespace reply
