/*
 * Serves canned HTTP replies from one background thread, so tests can run a real client against
 * it. The constructor binds the socket and starts the thread. For each connection, run() reads the
 * request head, looks up the path, and then replies or holds the connection open. Tests and the
 * thread share the reply and count maps under one mutex. The atomic stop flag ends the polling
 * loops, which look at it between waits of at most 20 ms.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {
const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
    // Port 0 lets the kernel pick a free port; getsockname() below reads back which one it was.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0)
        throw std::runtime_error("bind/listen on 127.0.0.1 failed");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // The thread starts last because run() uses listenFd_ at once.
    thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::stop() {
    // Only the first call does the work, so the destructor can follow an explicit stop().
    if (stopping_.exchange(true)) return;
    // Join before closing: run() still polls and accepts on this descriptor until it ends.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

void LoopbackHttpServer::set(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

int LoopbackHttpServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

void LoopbackHttpServer::run() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Read the request head (up to the blank line).
        std::string head;
        char buf[1024];
        // A client that never finishes its head holds the single thread for about two seconds at
        // most.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline && !stopping_) {
            pollfd q{fd, POLLIN, 0};
            if (::poll(&q, 1, 20) <= 0) continue;
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) break;
            head.append(buf, static_cast<size_t>(n));
        }
        std::string path = "/";
        // "GET /a?x=1 HTTP/1.1" gives "/a?x=1": the query is part of the key for replies and
        // counts.
        if (auto sp = head.find(' '); sp != std::string::npos) {
            auto sp2 = head.find(' ', sp + 1);
            path = head.substr(sp + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp - 1);
        }
        Reply reply{404, "not here", "", false};
        {
            std::lock_guard lock(mutex_);
            // Counted before answering, so unknown and hanging paths count too, and a client
            // holding its reply already sees the new count.
            ++counts_[path];
            if (auto it = replies_.find(path); it != replies_.end()) reply = it->second;
        }
        if (reply.hang) {
            while (!stopping_) {
                pollfd q{fd, POLLIN, 0};
                if (::poll(&q, 1, 20) > 0 && ::read(fd, buf, sizeof buf) <= 0) break;  // the client gave up
            }
            ::close(fd);
            continue;
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n" +
                          "Content-Type: application/json\r\nContent-Length: " + std::to_string(reply.body.size()) +
                          "\r\nConnection: close\r\n" + reply.headers + "\r\n" + reply.body;
        size_t sent = 0;
        while (sent < out.size()) {
            // send() may take only part of the data, and MSG_NOSIGNAL turns a closed peer into an
            // error instead of SIGPIPE.
            const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }
}

}  // namespace testing_support
