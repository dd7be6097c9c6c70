/*
 * Reads a whole file into memory under a size limit, and hands out one process-wide mutex for each
 * file path. The two functions are independent: the reader takes no lock, so a caller that
 * rewrites the file has to hold the path's mutex itself.
 */
#include "analyzers/attack_memory/signature_file.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace attack_memory {

namespace fs = std::filesystem;

namespace {

std::string errno_text(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

std::string parent_of(const std::string& path) {
    fs::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

}  // namespace

std::optional<std::string> read_signature_file(const std::string& path, std::size_t max_bytes) {
    // O_NONBLOCK keeps open from hanging on a FIFO without a writer; the file type test below then
    // refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw std::runtime_error(errno_text("cannot open", path, errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw std::runtime_error(path + " is not a regular file");
    }
    if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
        ::close(fd);
        throw std::runtime_error(path + " is larger than " + std::to_string(max_bytes) + " bytes");
    }
    std::string body;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            int err = errno;
            ::close(fd);
            throw std::runtime_error(errno_text("cannot read", path, err));
        }
        if (n == 0) break;
        body.append(buf, static_cast<std::size_t>(n));
        // Counted again while reading, since the file can grow after fstat.
        if (body.size() > max_bytes) {
            ::close(fd);
            throw std::runtime_error(path + " is larger than " + std::to_string(max_bytes) + " bytes");
        }
    }
    ::close(fd);
    return body;
}

std::mutex& writer_lock(const std::string& path) {
    static std::mutex registry_mu;
    // Map nodes do not move, so a returned reference stays valid while other paths are added.
    static auto* locks = new std::map<std::string, std::mutex>();  // kept to process exit
    std::string key = path;
    std::error_code ec;
    // Different spellings of one path share a mutex; if resolving fails, the text as given is the
    // key.
    fs::path canonical = fs::weakly_canonical(fs::path(path), ec);
    if (!ec) key = canonical.string();
    std::lock_guard hold(registry_mu);
    return (*locks)[key];
}

}  // namespace attack_memory
