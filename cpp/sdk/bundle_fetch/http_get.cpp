/*
 * Streams one HTTP body into a descriptor the caller owns and reports the outcome in an HttpResult
 * rather than by throwing. http_get_to_fd sets up a fresh libcurl handle and a Sink on its stack;
 * during curl_easy_perform, libcurl hands that Sink to on_body for each block and to on_progress
 * for the stop check. The callbacks can only abort with a return code, so they record the reason
 * in the Sink, which is copied into the result afterwards. On failure the descriptor may already
 * hold part of the body.
 */
#include "http_get.hpp"

#include <cerrno>
#include <chrono>
#include <memory>

#include <curl/curl.h>
#include <unistd.h>

namespace bundle_fetch {

namespace {

struct Sink {
    int fd;
    std::int64_t cap;
    std::int64_t received = 0;
    bool too_long = false;
    int write_errno = 0;
    const std::function<bool()>* keep_going = nullptr;
    std::chrono::milliseconds every{200};
    // Starts at the clock's epoch, so the first progress call normally asks keep_going without
    // waiting an interval.
    std::chrono::steady_clock::time_point next_check{};
    bool stopped = false;
};

// libcurl calls this far more often than the check should run, so calls before next_check return
// 0, meaning carry on.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* s = static_cast<Sink*>(user);
    auto now = std::chrono::steady_clock::now();
    if (now < s->next_check) return 0;
    s->next_check = now + s->every;
    if ((*s->keep_going)()) return 0;
    s->stopped = true;
    return 1;  // abandons the transfer
}

size_t on_body(char* data, size_t size, size_t nmemb, void* user) {
    auto* s = static_cast<Sink*>(user);
    const size_t n = size * nmemb;
    // Compares with the room left instead of adding to received, which cannot overflow. With cap
    // 100 and 90 received, a block of 10 fits exactly and one of 11 is refused.
    if (static_cast<std::int64_t>(n) > s->cap - s->received) {
        s->too_long = true;
        return 0;  // abort: nothing past the cap is written
    }
    const char* p = data;
    size_t left = n;
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop resumes after the accepted part; an
        // interrupted call is simply repeated.
        ssize_t w = ::write(s->fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            s->write_errno = errno;
            return 0;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    // Counted only once the whole block is written, so after a write error the file can be longer
    // than received says.
    s->received += static_cast<std::int64_t>(n);
    return n;
}

}  // namespace

void http_global_init() { curl_global_init(CURL_GLOBAL_DEFAULT); }

std::string redact_url(const std::string& url) {
    std::string::size_type scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    std::string::size_type start = scheme + 3;
    std::string::size_type end = url.find_first_of("/?#", start);
    std::string::size_type at = url.rfind('@', end == std::string::npos ? url.size() : end);
    if (at == std::string::npos || at < start) return url;
    return url.substr(0, start) + "***" + url.substr(at);
}

HttpResult http_get_to_fd(const std::string& url, int fd, std::int64_t cap, const Limits& limits,
                          const std::function<bool()>& keep_going) {
    HttpResult r;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) {
        r.error = "cannot start an HTTP transfer";
        return r;
    }
    // A negative cap becomes 0, which makes on_body refuse the first byte of any body.
    Sink sink{fd, cap < 0 ? 0 : cap};
    char errbuf[CURL_ERROR_SIZE] = {0};
    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits.max_redirects);
    // Makes a status of 400 or above fail the transfer, which keeps the server's error page out of
    // the file.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connect_timeout_s);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.stall_timeout_s);
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE, limits.buffer_bytes);
    // An announced length past the cap is refused before the body is read.
    // (0 would mean "no limit" to libcurl; the sink enforces that case.)
    if (sink.cap > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.cap));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (keep_going) {
        sink.keep_going = &keep_going;
        sink.every = std::chrono::milliseconds(limits.check_every_ms);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, on_progress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
        // libcurl leaves progress callbacks off by default; without this line keep_going would
        // never be asked.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }

    CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    r.received = sink.received;
    r.write_errno = sink.write_errno;
    r.too_long = sink.too_long || rc == CURLE_FILESIZE_EXCEEDED;
    r.stopped = sink.stopped;
    // An error status names the failure even when its page is longer than
    // the asset (the announced length is checked before the status is).
    if (r.status >= 400 && !r.stopped) {
        r.too_long = false;
        r.error = "The requested URL returned error: " + std::to_string(r.status);
        return r;
    }
    if (rc == CURLE_OK) {
        r.ok = true;
        return r;
    }
    // libcurl does not fill errbuf for every failure, so the generic text for the code stands in
    // when it is empty.
    r.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    return r;
}

}  // namespace bundle_fetch
