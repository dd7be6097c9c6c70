// Reading image files: size before bytes, regular files only, never blocking
// on a FIFO, and for paths found in prompt text only below the operator's
// image root, with every symbolic link resolved before the check.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "analyzers/media_switch/router.hpp"
#include "core/text.hpp"

namespace media {

namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// The host's Path.exists()/is_file() treat these as "not there".
bool absent_errno(int e) { return e == ENOENT || e == ENOTDIR || e == EBADF || e == ELOOP; }

nb::object os_error(int err, const std::string& path) {
    errno = err;
    PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, nb::bytes(path.data(), path.size()).ptr());
    return pyrt::take_error();
}

std::string last_component(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    std::size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Path.suffix, lower-cased: the last dot of the name and what follows, when
// the dot is neither the name's first nor its last character.
std::string suffix_of(const std::string& name) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return "";
    return core::py_lower(core::sanitize_utf8(name.substr(dot)));
}

std::optional<std::string> real_path(const std::string& p, int* err) {
    char* r = ::realpath(p.c_str(), nullptr);
    if (!r) {
        *err = errno;
        return std::nullopt;
    }
    std::string out(r);
    std::free(r);
    return out;
}

// Opens `resolved` (below `root`) so that no path component can lead out of
// the root, even if links change between the check and the open.
int open_beneath(const std::string& root, const std::string& resolved) {
    Fd dir;
    dir.fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd < 0) return -1;
    std::string rel = resolved.substr(root.size() == 1 ? 1 : root.size() + 1);
    struct open_how how {};
    how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    long fd = ::syscall(SYS_openat2, dir.fd, rel.c_str(), &how, sizeof how);
    if (fd >= 0 || errno != ENOSYS) return int(fd);
    // Kernels without openat2: the resolved path has no links left, so the
    // last component at least must not be one now.
    return ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
}

}  // namespace

std::optional<std::string> text_path_root() {
    const char* env = std::getenv(kPathRootEnv);
    if (!env || !*env) return std::nullopt;
    int err = 0;
    auto root = real_path(env, &err);
    if (!root) return std::nullopt;
    struct stat st {};
    if (::stat(root->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return root;
}

FileRead read_image_file(const std::string& path, const std::optional<std::string>& root) {
    FileRead r;
    r.name = last_component(path);
    std::string target = path;
    if (root) {
        int err = 0;
        auto resolved = real_path(path, &err);
        if (!resolved) {
            if (absent_errno(err)) return r;
            r.outcome = FileOutcome::Error, r.error = os_error(err, path);
            return r;
        }
        const std::string& base = *root;
        bool below = base == "/" ? resolved->size() > 1
                                 : resolved->size() > base.size() + 1 && resolved->compare(0, base.size(), base) == 0 &&
                                       (*resolved)[base.size()] == '/';
        if (!below) {
            r.outcome = FileOutcome::Outside;
            return r;
        }
        target = *resolved;
    }

    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        int err = errno;
        if (absent_errno(err)) return r;
        r.outcome = FileOutcome::Error, r.error = os_error(err, path);
        return r;
    }
    if (!S_ISREG(st.st_mode)) return r;
    if (std::uint64_t(st.st_size) > kMaxImageBytes) {
        r.outcome = FileOutcome::Oversized;
        return r;
    }
    r.ext = suffix_of(r.name);
    if (!mime_of_ext(r.ext)) {
        r.outcome = FileOutcome::WrongExtension;
        return r;
    }

    Fd f;
    f.fd = root ? open_beneath(*root, target) : ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (f.fd < 0) {
        int err = errno;
        if (root && (err == EXDEV || err == ELOOP)) {
            r.outcome = FileOutcome::Outside;
            return r;
        }
        r.outcome = FileOutcome::Error, r.error = os_error(err, path);
        return r;
    }
    // The file may have changed since it was looked at: check again what was opened.
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return r;
    if (std::uint64_t(st.st_size) > kMaxImageBytes) {
        r.outcome = FileOutcome::Oversized;
        return r;
    }
    r.bytes.resize(std::size_t(st.st_size) + 1);
    std::size_t got = 0;
    while (got < r.bytes.size()) {
        ssize_t n = ::read(f.fd, r.bytes.data() + got, r.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.outcome = FileOutcome::Error, r.error = os_error(errno, path);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        got += std::size_t(n);
        if (got > kMaxImageBytes) {
            r.outcome = FileOutcome::Oversized;
            r.bytes.clear();
            return r;
        }
        if (got == r.bytes.size()) r.bytes.resize(std::min(r.bytes.size() * 2, kMaxImageBytes + 1));
    }
    r.bytes.resize(got);
    r.outcome = FileOutcome::Read;
    return r;
}

}  // namespace media
