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

#include "core/stale_temporaries.hpp"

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

// "<name>.tmp-<pid>-<8 hex>"
bool is_our_temporary(std::string_view name, const std::string& base) {
    if (name.size() <= base.size() + 10 || name.substr(0, base.size()) != base) return false;
    std::string_view rest = name.substr(base.size());
    std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 8) return false;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != dash && !std::isxdigit(static_cast<unsigned char>(rest[i]))) return false;
    return true;
}

}  // namespace

std::optional<std::string> read_signature_file(const std::string& path, std::size_t max_bytes) {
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
            int err = errno;
            ::close(fd);
            throw std::runtime_error(errno_text("cannot read", path, err));
        }
        if (n == 0) break;
        body.append(buf, static_cast<std::size_t>(n));
        if (body.size() > max_bytes) {
            ::close(fd);
            throw std::runtime_error(path + " is larger than " + std::to_string(max_bytes) + " bytes");
        }
    }
    ::close(fd);
    return body;
}

void write_atomically(const std::string& path, const std::string& body) {
    const std::string dir = parent_of(path);
    const std::string base = fs::path(path).filename().string() + ".tmp-";
    core::remove_stale_temporaries(dir, [&](std::string_view name) { return is_our_temporary(name, base); }, 600);
    std::random_device rd;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp-%d-%08x", static_cast<int>(::getpid()), static_cast<unsigned>(rd()));
    const std::string tmp = path + suffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) throw std::runtime_error(errno_text("cannot create", tmp, errno));
    const char* p = body.data();
    std::size_t left = body.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw std::runtime_error(errno_text("cannot write", tmp, err));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        throw std::runtime_error(errno_text("cannot flush", tmp, err));
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw std::runtime_error(errno_text("cannot close", tmp, err));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw std::runtime_error(errno_text("cannot replace", path, err));
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)::fsync(dfd);  // the rename itself made durable; best effort
        ::close(dfd);
    }
}

std::string keep_aside(const std::string& path) {
    const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = path + ".corrupt-" + stamp;
    std::error_code ec;
    for (int i = 1; fs::exists(fs::symlink_status(aside, ec)) && i < 100; ++i)
        aside = path + ".corrupt-" + stamp + "-" + std::to_string(i);
    if (fs::exists(fs::symlink_status(aside, ec))) throw std::runtime_error("no free name to move " + path + " aside");
    fs::rename(path, aside, ec);
    if (ec) throw std::runtime_error("cannot move " + path + " aside: " + ec.message());
    return aside;
}

std::mutex& writer_lock(const std::string& path) {
    static std::mutex registry_mu;
    static auto* locks = new std::map<std::string, std::mutex>();  // kept to process exit
    std::string key = path;
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::path(path), ec);
    if (!ec) key = canonical.string();
    std::lock_guard hold(registry_mu);
    return (*locks)[key];
}

}  // namespace attack_memory
