/*
 * Wraps the POSIX calls of the asset cache so that a failed call comes back as an FsError value
 * instead of an exception. A new file goes through create_part_file, then finish_file, then
 * replace_file, and that order matters: data is flushed and the descriptor closed before the
 * rename makes the file visible under its final name. The temporary sits in the target's own
 * directory because rename cannot cross file systems. No state is shared between calls.
 */
#include "files.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/digest.hpp"

namespace bundle_fetch {

std::string join_path(const std::string& dir, const std::string& rel) {
    if (dir.empty()) return rel;
    if (dir.back() == '/') return dir + rel;
    return dir + "/" + rel;
}

std::string parent_dir(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/x" the text before the slash is empty, so the root is returned explicitly.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string last_component(const std::string& rel) {
    std::string::size_type slash = rel.rfind('/');
    return slash == std::string::npos ? rel : rel.substr(slash + 1);
}

FileSize file_size(const std::string& path) {
    FileSize r;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            r.exists = true;
            r.size = static_cast<std::int64_t>(st.st_size);
        }
        return r;
    }
    // errno is copied at once, because a later library call may overwrite it.
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return r;
    r.error = FsError{err, path};
    return r;
}

namespace {
bool is_dir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

// Tries the leaf first and climbs only on ENOENT. With only "/a" present, "/a/b/c" fails, the
// recursive call makes "/a/b", and the second mkdir makes "c".
FsError make_dirs(const std::string& dir, unsigned mode) {
    if (dir.empty() || dir == "." || dir == "/") return {};
    if (::mkdir(dir.c_str(), mode) == 0) return {};
    int err = errno;
    if (err == ENOENT) {
        std::string up = parent_dir(dir);
        if (up != dir) {
            if (FsError e = make_dirs(up, mode)) return e;
            if (::mkdir(dir.c_str(), mode) == 0) return {};
            err = errno;
        }
    }
    // Another process may have made it meanwhile: only a directory will do.
    if (is_dir(dir)) return {};
    return FsError{err, dir};
}

PartFile create_part_file(const std::string& target) {
    PartFile p;
    const std::string dir = parent_dir(target);
    const std::string name = last_component(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string path = join_path(dir, "." + name + "." + core::random_hex(8) + ".part");
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            p.fd = fd;
            p.path = std::move(path);
            return p;
        }
        // Only a name collision is worth another random name; a full disk or missing directory
        // would fail the same way 16 times.
        if (errno != EEXIST) {
            p.error = FsError{errno, path};
            return p;
        }
    }
    p.error = FsError{EEXIST, dir};
    return p;
}

FsError finish_file(int fd, const std::string& path) {
    FsError result;
    if (::fsync(fd) != 0) result = FsError{errno, path};
    // close runs even after a failed fsync, so the descriptor is released either way and the
    // caller must not use it again.
    if (::close(fd) != 0 && !result) result = FsError{errno, path};
    return result;
}

FsError replace_file(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return FsError{errno, to};
    int dfd = ::open(parent_dir(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);  // best effort: the rename itself already happened
        ::close(dfd);
    }
    return {};
}

void remove_quietly(const std::string& path) {
    if (!path.empty()) ::unlink(path.c_str());
}

}  // namespace bundle_fetch
