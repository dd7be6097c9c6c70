// The modality router: finds the images a request carries (data URIs and
// absolute file paths written in the prompt, and the items the caller hands
// over), types them, caps them in size and number, drops duplicates and
// hands them on as DetectedImage records.
//
// Limits (refused, never read into memory): an image of more than
// kMaxImageBytes, a file on disk larger than that (its size is read first),
// more than the router's cap of images per call.  Paths written in prompt
// text are read only below the directory named by QUELORA_IMAGE_PATH_ROOT
// (read at each call; unset: such paths are ignored), after resolving every
// symbolic link; paths the caller passes as path objects are read as given.
//
// Thread safety: the router holds only its cap; concurrent calls are
// independent.  File reads run on the caller's thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nanobind/nanobind.h>

#include "pyrt/host.hpp"

namespace media {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.media_switch";
inline constexpr std::size_t kMaxImageBytes = 10485760;
inline constexpr int kDefaultMaxImages = 10;
inline constexpr const char* kPathRootEnv = "QUELORA_IMAGE_PATH_ROOT";

struct ExtMime {
    const char* ext;
    const char* mime;
};
inline constexpr ExtMime kExtToMime[] = {
    {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".png", "image/png"},      {".gif", "image/gif"},
    {".webp", "image/webp"}, {".bmp", "image/bmp"},  {".tiff", "image/tiff"},    {".tif", "image/tiff"},
    {".svg", "image/svg+xml"}, {".avif", "image/avif"}, {".heic", "image/heic"}, {".heif", "image/heif"},
};
// MIME type of a lower-cased extension with its dot, or nullptr.
const char* mime_of_ext(std::string_view ext);
// The MIME type told by the leading magic bytes (one of six texts).
const char* guess_mime(std::string_view data);

extern const char* const kDataUriPattern;
extern const char* const kFilePathPattern;

pyrt::Logger& logger();
nb::handle detected_image_type();
nb::handle result_type();

// --- reading files -----------------------------------------------------------
enum class FileOutcome { Read, Absent, Oversized, WrongExtension, Outside, Error };
struct FileRead {
    FileOutcome outcome = FileOutcome::Absent;
    std::string bytes;
    std::string ext;       // lower-cased extension with its dot, or ""
    std::string name;      // last path component (for the oversized message)
    nb::object error;      // OSError instance for Error
};
// `path` as the file system sees it (bytes).  With `root` set, the file must
// resolve (symbolic links followed) to a place below that directory.
FileRead read_image_file(const std::string& path, const std::optional<std::string>& root);
// The configured root for paths written in prompt text, resolved; nullopt
// when none is configured or it is not a directory.
std::optional<std::string> text_path_root();

// --- the router's operations ----------------------------------------------------
nb::object wrap(nb::handle data, nb::handle mime, nb::handle source_type, nb::handle seen);
nb::object from_b64(nb::handle mime, nb::handle b64, nb::handle source_type, nb::handle seen);
nb::object from_file(nb::handle path_str, nb::handle seen, const std::optional<std::string>& root = std::nullopt);
nb::object from_extra(nb::handle raw, nb::handle seen);
nb::object detect(nb::handle self, nb::handle text, nb::handle extra_images);

}  // namespace media
