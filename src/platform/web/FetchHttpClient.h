// FetchHttpClient: the HTTP client of the browser build: each GET is the browser's fetch(), with
// the request's timeout (an AbortController) and body limit. `done` runs on the page's thread,
// the only one there is, from the browser's event loop (never inside get()). A page on another
// address than the server's needs the server's permission (CORS); without it the request fails
// as Unreachable, as the browser tells no more.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform_api/HttpClient.h"

namespace platform {

class FetchHttpClient final : public HttpClient, public std::enable_shared_from_this<FetchHttpClient> {
public:
    ~FetchHttpClient() override;
    void get(HttpRequest request, std::function<void(HttpResponse)> done) override;

    // The page's answer to request id (from pre.js).
    void finish(int id, HttpResponse response);

private:
    struct Pending {
        std::function<void(HttpResponse)> done;
        double startedMs = 0;
    };
    std::map<int, Pending> pending_;
};

}  // namespace platform
