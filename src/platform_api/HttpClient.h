// HttpClient: plain HTTP GETs for the service layer (remote configuration, connectivity
// probe). The desktop client runs each request with libcurl on a worker thread; `done` is
// called once, on that worker thread, so callers hand the result to the main thread
// themselves (engine::MainThreadDispatcher). Destroying the client aborts what is running and
// waits for its threads; their `done` still runs, with HttpError::Aborted.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class HttpError {
    None,         // a response arrived (look at status)
    Unreachable,  // no route, refused, name not found
    Timeout,      // nothing in time
    TooLarge,     // the body passed maxBodyBytes
    Aborted,      // the client was shut down
    Other,
};

inline const char* httpErrorName(HttpError e) {
    switch (e) {
        case HttpError::None: return "none";
        case HttpError::Unreachable: return "unreachable";
        case HttpError::Timeout: return "timeout";
        case HttpError::TooLarge: return "too large";
        case HttpError::Aborted: return "aborted";
        case HttpError::Other: return "failed";
    }
    return "failed";
}

// An address as it may appear in a log: scheme, host and path only. A user name, password,
// query or fragment may carry an access key, so they never reach a log line.
inline std::string addressForLog(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    const size_t hostStart = out.find("://");
    const size_t from = hostStart == std::string::npos ? 0 : hostStart + 3;
    const size_t pathStart = out.find('/', from);
    const size_t at = out.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
    if (at != std::string::npos && at >= from) out.erase(from, at + 1 - from);
    return out;
}

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 10;        // whole transfer
    double connectTimeoutSeconds = 5;  // up to the connection
    size_t maxBodyBytes = 1 << 20;
};

struct HttpResponse {
    HttpError error = HttpError::None;
    long status = 0;  // HTTP status when error is None
    std::string body;
    std::string errorText;                    // empty when error is None
    std::optional<double> retryAfterSeconds;  // from a Retry-After header in seconds
    double elapsedSeconds = 0;
    bool ok() const { return error == HttpError::None && status >= 200 && status < 300; }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Any thread. Only http:// and https:// addresses are fetched; others fail with Other.
    virtual void get(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

}  // namespace platform
