/*
 * Runs GET requests through the page's script and matches each answer to its caller by id. get()
 * files the callback in pending_ and passes the id to the page; pd_web_fetch_done later builds the
 * response, and finish() removes the entry and calls back. The page holds only the id, so answers
 * find the client through g_client, which get() sets and the destructor clears.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten.h>

#include "engine/Log.h"

namespace platform {

namespace {

FetchHttpClient* g_client = nullptr;  // the one client of the page
// Counted across clients, so a late answer meant for a destroyed client matches no entry in its
// successor.
int g_nextId = 0;

EM_JS(void, pd_js_fetch, (int id, const char* url, double timeoutMs, double maxBytes), {
    Module.pdPage.fetch(id, UTF8ToString(url), timeoutMs, maxBytes);
});

}  // namespace

FetchHttpClient::~FetchHttpClient() {
    if (g_client == this) g_client = nullptr;
    // The entries are moved out before any callback runs, so a callback that reaches pending_
    // cannot disturb this loop.
    auto waiting = std::move(pending_);
    for (auto& [id, p] : waiting) {
        HttpResponse r;
        r.error = HttpError::Aborted;
        r.errorText = "the client was shut down";
        if (p.done) p.done(std::move(r));
    }
}

void FetchHttpClient::get(HttpRequest request, std::function<void(HttpResponse)> done) {
    g_client = this;
    const int id = ++g_nextId;
    pending_[id] = Pending{std::move(done), emscripten_get_now()};
    if (request.url.rfind("http://", 0) != 0 && request.url.rfind("https://", 0) != 0) {
        // Refused from the event loop, as every other answer arrives.
        emscripten_async_call(
            [](void* arg) {
                // The client can be gone by the time the event loop gets here. The id travels as
                // the pointer's own value, so there is nothing to free.
                if (!g_client) return;
                HttpResponse r;
                r.error = HttpError::Other;
                r.errorText = "only http and https addresses are fetched";
                g_client->finish(int(reinterpret_cast<intptr_t>(arg)), std::move(r));
            },
            reinterpret_cast<void*>(intptr_t(id)), 0);
        return;
    }
    pd_js_fetch(id, request.url.c_str(), request.timeoutSeconds * 1000.0, double(request.maxBodyBytes));
}

void FetchHttpClient::finish(int id, HttpResponse response) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Pending p = std::move(it->second);
    // Erased before the callback runs: a second answer with this id is then ignored, and the
    // callback may start another get().
    pending_.erase(it);
    response.elapsedSeconds = (emscripten_get_now() - p.startedMs) / 1000.0;
    if (p.done) p.done(std::move(response));
}

}  // namespace platform

// kind: 0 a response, 1 unreachable, 2 timeout, 3 too large, 4 other.
extern "C" EMSCRIPTEN_KEEPALIVE void pd_web_fetch_done(int id, int kind, int status, const char* body, int bodySize,
                                                       const char* errorText, double retryAfter) {
    if (!platform::g_client) return;
    platform::HttpResponse r;
    static const platform::HttpError kinds[] = {platform::HttpError::None, platform::HttpError::Unreachable,
                                                platform::HttpError::Timeout, platform::HttpError::TooLarge,
                                                platform::HttpError::Other};
    // A kind outside 0 to 4, such as 7, counts as Other instead of reading past the table.
    r.error = kinds[kind >= 0 && kind <= 4 ? kind : 4];
    r.status = status;
    if (body && bodySize > 0) r.body.assign(body, size_t(bodySize));
    if (r.error != platform::HttpError::None) r.errorText = errorText ? errorText : "failed";
    if (retryAfter >= 0) r.retryAfterSeconds = retryAfter;
    platform::g_client->finish(id, std::move(r));
}
