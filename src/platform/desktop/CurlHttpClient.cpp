/*
 * Runs blocking GET requests through libcurl, each on a thread of its own, where the completion is
 * normally called too. curlGet does the transfer and works without a client object; curl calls
 * back into onBody, onHeader and onProgress with a Transfer on curlGet's stack. The client keeps
 * its threads in workers_ under mutex_, clears out ended ones at the next get, and shares one stop
 * flag with them so that its destructor can abort and join them.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

// The pointers are borrowed and curl gets the struct by address, so the request, the stop flag and
// the Transfer must stay in place until curl_easy_perform returns.
struct Transfer {
    const HttpRequest* request;
    const std::atomic<bool>* stop;
    HttpResponse response;
    bool tooLarge = false;
};

// The cap is checked before the append: with a cap of 1000 and 900 bytes held, a chunk of 100
// still fits and one of 101 ends the transfer. tooLarge lets curlGet tell this case from other
// write errors.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->response.body.size() + n > t->request->maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->response.body.append(data, n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Header data from curl is not null-terminated, and strtod below needs a terminated string.
    std::string line(data, n);
    const std::string name = "retry-after:";
    if (line.size() > name.size()) {
        std::string head = line.substr(0, name.size());
        for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == name) {
            char* end = nullptr;
            const double s = std::strtod(line.c_str() + name.size(), &end);
            // For "Retry-After: 120" strtod skips the space and stops at the line end, giving 120.
            // The date form yields no number and is ignored, as are negative values and a week
            // (604800) or more.
            if (end != line.c_str() + name.size() && s >= 0 && s < 7 * 24 * 3600) t->response.retryAfterSeconds = s;
        }
    }
    return n;
}

// A non-zero return makes curl give up with CURLE_ABORTED_BY_CALLBACK, which curlGet reports as
// Aborted.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

// Called by both the constructor and curlGet, since curlGet can run without a client; call_once
// makes threads arriving together wait for one initialisation.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool httpAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    return starts("http://") || starts("https://");
}

}  // namespace

HttpResponse curlGet(const HttpRequest& request, const std::atomic<bool>& stop) {
    const auto started = std::chrono::steady_clock::now();
    Transfer t{&request, &stop, {}};
    auto finish = [&] {
        t.response.elapsedSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return t.response;
    };
    if (!httpAddress(request.url)) {
        t.response.error = HttpError::Other;
        t.response.errorText = "not an http or https address";
        return finish();
    }
    globalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        t.response.error = HttpError::Other;
        t.response.errorText = "curl could not start";
        return finish();
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Without this curl may use signals for its timeouts, which does not suit transfers on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "PaperDollAtelier/0.1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    // curl leaves progress reports off by default; onProgress would then never run and stop could
    // not end a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(curl);
    // An HTTP error such as 404 also lands here, because curl counts any complete answer as
    // success; callers must look at status as well as error.
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &t.response.status);
    } else {
        // A failed transfer may have delivered part of the body, which must not pass for an
        // answer.
        t.response.body.clear();
        t.response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        switch (code) {
            case CURLE_OPERATION_TIMEDOUT: t.response.error = HttpError::Timeout; break;
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
            case CURLE_COULDNT_CONNECT: t.response.error = HttpError::Unreachable; break;
            case CURLE_ABORTED_BY_CALLBACK: t.response.error = HttpError::Aborted; break;
            case CURLE_WRITE_ERROR:
                t.response.error = t.tooLarge ? HttpError::TooLarge : HttpError::Other;
                if (t.tooLarge) t.response.errorText = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
                break;
            default: t.response.error = HttpError::Other; break;
        }
    }
    curl_easy_cleanup(curl);
    return finish();
}

CurlHttpClient::CurlHttpClient() { globalInit(); }

CurlHttpClient::~CurlHttpClient() {
    // The flag goes up first, so running transfers abort soon and get starts no more threads.
    stopping_->store(true);
    std::list<std::unique_ptr<Worker>> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are joined outside the lock, because a completion still running may call
        // get, which takes the same mutex.
        workers.swap(workers_);
    }
    for (auto& w : workers) {
        if (!w->thread.joinable()) continue;
        // The last owner may let go from inside a completion, on that worker's own thread.
        if (w->thread.get_id() == std::this_thread::get_id())
            w->thread.detach();
        else
            w->thread.join();
    }
}

void CurlHttpClient::reapFinished() {
    std::list<std::unique_ptr<Worker>> done;
    {
        std::lock_guard lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if ((*it)->finished) {
                done.push_back(std::move(*it));
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // finished is the last thing a worker sets, after its completion, so these joins hardly wait.
    // A completion calling get never joins its own thread here, as its flag is still false.
    for (auto& w : done) w->thread.join();
}

void CurlHttpClient::get(HttpRequest request, std::function<void(HttpResponse)> done) {
    // Must come before the lock below: reapFinished takes the same non-recursive mutex.
    reapFinished();
    auto worker = std::make_unique<Worker>();
    Worker* w = worker.get();
    std::lock_guard lock(mutex_);
    if (stopping_->load()) {
        HttpResponse aborted;
        aborted.error = HttpError::Aborted;
        aborted.errorText = "the client is shutting down";
        if (done) done(aborted);
        return;
    }
    // The thread holds its own share of the stop flag, so the flag outlives the client. w stays
    // valid when the unique_ptr moves into the list, since only the pointer moves.
    w->thread = std::thread([w, stop = stopping_, request = std::move(request), done = std::move(done)] {
        HttpResponse response = curlGet(request, *stop);
        if (done) done(std::move(response));
        w->finished = true;
    });
    workers_.push_back(std::move(worker));
}

}  // namespace platform
