// Removal of temporary files that an interrupted atomic replace left behind.
//
// A file the system rewrites is written to a temporary file beside it and
// renamed over it; a process killed between the two leaves the temporary
// file.  The next writer of the same file calls remove_stale_temporaries to
// clear those of its own naming.  Only regular files owned by this user and
// older than `min_age_seconds` are removed (a younger one may belong to a
// writer that is still running); symbolic links are never followed.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

// Returns the number of files removed.  Errors are ignored: clearing is best
// effort and never stops the write that follows.
inline int remove_stale_temporaries(const std::string& dir, const std::function<bool(std::string_view)>& ours,
                                    long min_age_seconds) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    const int dfd = ::dirfd(d);
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    int seen = 0;
    while (dirent* e = ::readdir(d)) {
        if (++seen > 100000) break;  // a directory this large is not ours to sweep
        std::string_view name(e->d_name);
        if (name == "." || name == ".." || !ours(name)) continue;
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (now - st.st_mtime < min_age_seconds) continue;
        if (::unlinkat(dfd, e->d_name, 0) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

}  // namespace core
