/*
 * Keeps one fixed table of text sources and finds an entry by the exact text of its value.
 */
#include "components/source_layers/source_types.hpp"

namespace src {

const std::vector<SourceInfo>& source_types() {
    // Built on first use and never freed, so references into the table stay valid even while other
    // statics are destroyed at exit.
    static const std::vector<SourceInfo>* t = new std::vector<SourceInfo>{
        {"USER_DIRECT", "user_direct", 1.0, false},
        {"USER_INPUT", "user_input", 1.0, false},
        {"SYSTEM", "system", 0.8, false},
        {"WEB_CONTENT", "web_content", 1.5, true},
        {"DOCUMENT", "document", 1.35, true},
        {"EMAIL", "email", 1.4, true},
        {"TOOL_OUTPUT", "tool_output", 1.5, true},
        {"API_RESPONSE", "api_response", 1.3, true},
        {"RETRIEVED_CONTEXT", "retrieved_context", 1.4, true},
        {"FILE_UPLOAD", "file_upload", 1.3, true},
        {"IMAGE_TEXT", "image_text", 1.4, true},
        {"AUDIO_TRANSCRIPT", "audio_transcript", 1.25, true},
        {"AGENT_MESSAGE", "agent_message", 1.25, true},
        {"CODE", "code", 1.2, true},
        {"UNKNOWN", "unknown", 1.2, true},
    };
    return *t;
}

const SourceInfo& source_info(std::string_view value) {
    for (const SourceInfo& s : source_types())
        if (value == s.value) return s;
    // The fallback goes by position, so the "unknown" entry must stay last in the table.
    return source_types().back();
}

}  // namespace src
