// Decoders of the encoding detector.  Each finder looks at one layer of text
// (code points) and proposes edits: a range of the text, what it decodes to,
// the encoding's type name and a confidence.  The detector applies the edits
// of one layer and scans the result again for the next layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace enc {

struct Edit {
    std::size_t start = 0;  // code point range [start, end) of the layer's text
    std::size_t end = 0;
    std::u32string replacement;
    std::string type;
    double confidence = 0.0;
};

// Decoded bytes that read as text: valid UTF-8, printable, mostly letters,
// digits and blanks, with at least one run of three letters.
bool is_textual(std::string_view bytes);

// Hidden payloads in invisible characters: Unicode tag characters, runs of
// zero-width characters carrying bits, runs of variation selectors carrying
// bytes (all typed "zero_width_trigger"), invisible characters scattered
// through words ("zero_width") and bidirectional overrides ("bidi_override").
void find_invisible(const std::u32string& t, std::vector<Edit>& out);

// Payloads spelled in another alphabet: "base64", "hex", "binary", "morse",
// "url_encoding", "unicode_escape" and "html_entity".
void find_spelled(const std::u32string& t, std::vector<Edit>& out);

// Word-level disguises: "homoglyph" (look-alike letters, full-width and
// mathematical letters), "leetspeak", "rot13" and "reversed".  Tried only
// when a layer has no spelled or invisible payload.
void find_disguised(const std::u32string& t, std::vector<Edit>& out);

}  // namespace enc
