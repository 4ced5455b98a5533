#pragma once
// Real sockets on 127.0.0.1 for exercising web requests without any outside network.
#include <atomic>
#include <string>
#include <thread>

namespace sb::test {

// Listens on an ephemeral port and serves connections one at a time from its own thread.
// Each gets `response` once its request headers are in; an empty response means the
// connection is held open unanswered until the server goes away.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string response);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const;
    int connections() const { return connections_.load(); }

private:
    void Serve();

    std::string response_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// A port whose socket is bound but never listens, so connecting to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A minimal complete reply with the given status line tail, e.g. "200 OK".
std::string CannedResponse(const std::string& status);

}  // namespace sb::test
