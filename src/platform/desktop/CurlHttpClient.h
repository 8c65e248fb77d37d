// CurlHttpClient: the desktop HttpClient over libcurl, one worker thread per request (the
// service layer makes a handful per session). Redirects are followed up to three times, only
// over http and https; bodies are capped at the request's maxBodyBytes.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform_api/HttpClient.h"

namespace platform {

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void get(HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void reapFinished();

    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    std::mutex mutex_;
    std::list<std::unique_ptr<Worker>> workers_;
};

// One blocking transfer (the worker's body; also used by tests). `stop` aborts it.
HttpResponse curlGet(const HttpRequest& request, const std::atomic<bool>& stop);

}  // namespace platform
