/*
 * Swaps in new file contents by rename and moves unreadable files out of the way. The replacing
 * path clears old temporaries, then opens, sets the mode, writes, flushes, closes and renames in
 * that order; a failure after the open goes through fail(), which removes the temporary before
 * throwing. No state or lock is shared, so two writers to one path use separate temporaries and
 * the last rename wins.
 */
#include "core/atomic_file.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/stale_temporaries.hpp"

namespace core {

namespace fs = std::filesystem;

namespace {

std::string errno_text(const char* what, const std::string& path, int err) {
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

// "<name>.tmp-<pid>-<8 hex>"
bool is_our_temporary(std::string_view name, const std::string& base) {
    if (name.size() <= base.size() + 10 || name.substr(0, base.size()) != base) return false;
    std::string_view rest = name.substr(base.size());
    std::size_t dash = rest.find('-');
    // In "1234-0a1b2c3d" the dash is at 4 and 13 - 4 - 1 = 8 characters follow. A dash at 0 would
    // mean an empty pid.
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 8) return false;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != dash && !std::isxdigit(static_cast<unsigned char>(rest[i]))) return false;
    return true;
}

// The caller passes errno by value, since close and unlink may overwrite it. An fd of -1 means the
// descriptor is already closed.
[[noreturn]] void fail(const char* what, const std::string& shown, int err, int fd, const std::string& tmp) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    throw std::runtime_error(errno_text(what, shown, err));
}

}  // namespace

void replace_file_atomically(const std::string& path, std::string_view body, mode_t mode) {
    const fs::path target(path);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const std::string base = target.filename().string() + ".tmp-";
    remove_stale_temporaries(dir, [&](std::string_view name) { return is_our_temporary(name, base); }, 600);
    std::random_device rd;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp-%d-%08x", static_cast<int>(::getpid()), static_cast<unsigned>(rd()));
    const std::string tmp = path + suffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) throw std::runtime_error(errno_text("cannot create", tmp, errno));
    // The mode asked for, whatever the umask.
    if (::fchmod(fd, mode) != 0) fail("cannot set the mode of", tmp, errno, fd, tmp);
    const char* p = body.data();
    std::size_t left = body.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A write may take fewer bytes than offered, so the loop advances by what was accepted; an
        // interrupted call is simply repeated.
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", tmp, errno, fd, tmp);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail("cannot flush", tmp, errno, fd, tmp);
    if (::close(fd) != 0) fail("cannot close", tmp, errno, -1, tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) fail("cannot replace", path, errno, -1, tmp);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)::fsync(dfd);  // makes the rename itself durable; best effort
        ::close(dfd);
    }
}

std::string keep_aside(const std::string& path) {
    const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = path + ".corrupt-" + stamp;
    std::error_code ec;
    // symlink_status also sees a dangling link, which exists() on the path would miss. The check
    // matters because rename would silently replace a file of that name. Suffixes run up to -99.
    for (int i = 1; fs::exists(fs::symlink_status(aside, ec)) && i < 100; ++i)
        aside = path + ".corrupt-" + stamp + "-" + std::to_string(i);
    if (fs::exists(fs::symlink_status(aside, ec))) throw std::runtime_error("no free name to move " + path + " aside");
    fs::rename(path, aside, ec);
    if (ec) throw std::runtime_error("cannot move " + path + " aside: " + ec.message());
    return aside;
}

}  // namespace core
