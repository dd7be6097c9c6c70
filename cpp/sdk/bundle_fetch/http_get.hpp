// One HTTP GET of a public model asset into an open file, through libcurl.
//
// What it refuses (see Limits): any scheme but http and https, for the address
// and for every redirect; more than `max_redirects` redirects; a body longer
// than the caller's cap (the manifest's size), whether announced by
// Content-Length or found while streaming; an error status.  TLS peers and host
// names are always verified.  Plain C++: run it with the interpreter lock
// released.  Thread-safe: every call has its own handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace bundle_fetch {

struct Limits {
    // Seconds to establish a connection, and seconds a transfer may stall
    // (less than one byte per second) before it is abandoned.  There is no
    // limit on the whole transfer: the largest asset is hundreds of MB.
    long connect_timeout_s = 120;
    long stall_timeout_s = 120;
    // Redirects followed before giving up (the host's own HTTP client also
    // stops after ten).
    long max_redirects = 10;
    // Receive buffer: the most the body is copied in at a time.
    long buffer_bytes = 512 * 1024;
    // How often (milliseconds) the caller's keep_going check runs during a transfer.
    long check_every_ms = 200;
};

struct HttpResult {
    bool ok = false;
    bool too_long = false;   // the body ran past the cap
    bool stopped = false;    // the caller's keep_going check said stop
    int write_errno = 0;     // writing to the file failed with this errno
    long status = 0;         // last HTTP status seen, 0 when none
    std::string error;       // libcurl's description of the failure
    std::int64_t received = 0;
};

// Must be called once, while no other thread uses libcurl (at module load).
void http_global_init();

// GET `url` and write the body to `fd`, refusing more than `cap` bytes.
// `keep_going` (optional) is asked every `check_every_ms` while the transfer
// runs; false abandons it (used to let an interrupt through a long download).
HttpResult http_get_to_fd(const std::string& url, int fd, std::int64_t cap, const Limits& limits = {},
                          const std::function<bool()>& keep_going = {});

// `url` with any user name and password replaced by "***", for messages.
std::string redact_url(const std::string& url);

}  // namespace bundle_fetch
