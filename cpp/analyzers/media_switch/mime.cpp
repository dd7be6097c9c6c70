// Image typing by file extension and by magic bytes.
#include <cstring>

#include "analyzers/media_switch/router.hpp"

namespace media {

// Types images by extension or by leading bytes, and holds the patterns that find them in text.
// The extension lookup is exact, dot and case included, and yields null when unknown, whereas the
// byte check falls back to "image/unknown".
const char* mime_of_ext(std::string_view ext) {
    for (const ExtMime& e : kExtToMime)
        if (ext == e.ext) return e.mime;
    return nullptr;
}

const char* guess_mime(std::string_view d) {
    auto starts = [&](std::string_view sig) { return d.size() >= sig.size() && d.substr(0, sig.size()) == sig; };
    if (starts(std::string_view("\x89PNG\r\n\x1a\n", 8))) return "image/png";
    if (starts("\xFF\xD8\xFF")) return "image/jpeg";
    if (starts("GIF87a") || starts("GIF89a")) return "image/gif";
    // RIFF is a shared container, so the form type at offset 8 must also match.
    if (starts("RIFF") && d.size() >= 12 && d.substr(8, 4) == "WEBP") return "image/webp";
    if (starts("BM")) return "image/bmp";
    return "image/unknown";
}

const char* const kDataUriPattern = "data:(image/[a-zA-Z0-9+\\-]+);base64,([A-Za-z0-9+/=\\s]{20,})";
// Group 1 is the path without its extension, group 2 the extension: "/tmp/a.png" splits into
// "/tmp/a" and ".png".
const char* const kFilePathPattern =
    "(?:^|[\\s\"'({])([A-Za-z]:[/\\\\][^\\s\"'<>|?*\\x00-\\x1f]{1,260}|[/\\\\][^\\s\"'<>|?*\\x00-\\x1f]{1,260})"
    "(\\.(?:jpe?g|png|gif|webp|bmp|tiff?|svg|avif|heic?|heif?))(?=[\\s\"')}]|$)";

}  // namespace media
