// LoopbackHttpServer: a tiny HTTP/1.1 server on 127.0.0.1 (a free port) for tests of the
// service layer. Each path answers what the test set (status, body, extra headers), or hangs
// without answering until the server stops; unknown paths answer 404. Requests are counted per
// path. One connection at a time, "Connection: close".
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string headers;  // extra header lines, each ending in "\r\n"
        bool hang = false;    // accept and never answer
    };

    LoopbackHttpServer();  // starts listening
    ~LoopbackHttpServer();
    void stop();

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void set(const std::string& path, Reply reply);
    int requests(const std::string& path) const;

private:
    void run();

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> counts_;
};

}  // namespace testing_support
