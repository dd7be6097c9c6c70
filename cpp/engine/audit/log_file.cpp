/*
 * Creates the audit log's directory, appends lines to the log and reports its size through plain
 * POSIX calls. Failures travel back as FsError values built by the fail helpers; nothing here
 * throws for a failed system call. make_dirs climbs with parent_of until an ancestor can be made,
 * then creates the directories on the way back down. append_line opens, checks, repairs and writes
 * through one descriptor, so its checks apply to the very file it writes. No state is kept between
 * calls.
 */
#include "log_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace audit {

namespace {

FsError fail(int err, const std::string& filename) { return FsError{err, filename, true}; }
FsError fail(int err) { return FsError{err, {}, false}; }

bool is_dir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// For "/a" the slash is at 0 and head is empty, so the slash itself is kept and "/" is returned;
// "a/b" takes the last return and gives "a".
std::string parent_of(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    std::string head = path.substr(0, slash);
    // Only slashes before the last component: the root ("/" or "//").
    if (head.find_first_not_of('/') == std::string::npos) return path.substr(0, slash + 1);
    return head;
}

FsError make_dirs(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) == 0) return {};
    int err = errno;
    if (err == ENOENT) {
        std::string up = parent_of(dir);
        // "/" and "." are their own parents, so this ends the recursion.
        if (up == dir) return fail(err, dir);
        if (FsError e = make_dirs(up)) return e;
        if (::mkdir(dir.c_str(), 0700) == 0) return {};
        // Another process may have made the directory since the first attempt; the new errno then
        // goes through the same is_dir test below.
        err = errno;
    }
    // Any other failure is forgiven only when a directory now stands there.
    if (is_dir(dir)) return {};
    return fail(err, dir);
}

FsError append_line(const std::string& path, const std::string& line, AppendNotes* notes) {
    // Non-blocking, so that a FIFO planted at the path cannot hold the
    // process; read access only to look at the last byte.
    constexpr int kFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    bool readable = true;
    int fd = ::open(path.c_str(), O_RDWR | kFlags, 0600);
    if (fd < 0 && errno == EACCES) {  // a file its owner may only append to
        readable = false;
        fd = ::open(path.c_str(), O_WRONLY | kFlags, 0600);
    }
    if (fd < 0) return fail(errno, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        int err = errno;
        ::close(fd);
        return fail(err, path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, path);
    }
    // A mode of 0644 has 044 left under the mask, so it is narrowed. st was read before fchmod and
    // still holds the old mode for the note; with notes null the file is narrowed all the same.
    if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid() && ::fchmod(fd, 0600) == 0 && notes)
        notes->narrowed_from = st.st_mode & 07777;

    std::string out;
    // Points at the caller's line unless a leading break is needed, which saves a copy in the
    // usual case.
    const std::string* whole = &line;
    if (readable && st.st_size > 0) {
        char last = '\n';
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') {
            out.reserve(line.size() + 1);
            out.push_back('\n');
            out += line;
            whole = &out;
        }
    }
    const char* p = whole->data();
    size_t left = whole->size();
    FsError result;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            result = fail(errno);
            break;
        }
        p += n;
        left -= (size_t)n;
    }
    // A close failure counts only if the writes succeeded, so the first error is the one reported.
    if (::close(fd) != 0 && !result) result = fail(errno);
    return result;
}

StatResult stat_path(const std::string& path) {
    StatResult r;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        r.exists = true;
        r.size = (long long)st.st_size;
        return r;
    }
    int err = errno;
    if (err == ENOENT || err == ENOTDIR || err == EBADF || err == ELOOP) return r;
    r.error = fail(err, path);
    return r;
}

}  // namespace audit
