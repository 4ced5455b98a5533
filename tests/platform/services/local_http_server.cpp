/*
 * Runs a tiny loopback HTTP server for tests. The constructor binds and listens before starting
 * the thread, which takes one client at a time, reads to the end of the headers and then replies
 * or keeps the socket open. The thread waits in short polls, so it soon sees the stop flag that
 * the destructor sets before joining it.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace sb::test {

namespace {

constexpr int kWakeMs = 20;  // how often the server thread looks at its stop flag

int BoundLoopbackSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, kWakeMs) > 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::string response) : response_(std::move(response)) {
    listenFd_ = BoundLoopbackSocket(port_);
    if (listen(listenFd_, 8) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(listenFd_);
        throw std::runtime_error("listen failed");
    }
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    // Joined before the close, as Serve uses the descriptor until it returns.
    thread_.join();
    close(listenFd_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve() {
    std::vector<int> held;
    while (!stop_) {
        if (!Readable(listenFd_)) continue;
        int client = accept(listenFd_, nullptr, nullptr);
        if (client < 0) continue;
        ++connections_;
        std::string request;
        char buffer[1024];
        // The blank line may arrive split over two reads, so the whole request so far is searched.
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            if (!Readable(client)) continue;
            ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, size_t(got));
        }
        if (response_.empty()) {
            held.push_back(client);
            continue;
        }
        // MSG_NOSIGNAL turns a write to a departed client into an error instead of a SIGPIPE.
        send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
        close(client);
    }
    for (int fd : held) close(fd);
}

RefusingPort::RefusingPort() { fd_ = BoundLoopbackSocket(port_); }
RefusingPort::~RefusingPort() { close(fd_); }

std::string CannedResponse(const std::string& status) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
}

}  // namespace sb::test
