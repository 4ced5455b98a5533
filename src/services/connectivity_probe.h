#pragma once
// One check of the network: asks an address through the web-request service and tells
// whether it answered. The engine polls the service; the probe only reads the result.
#include <cstdint>
#include <string>

namespace sb {

class WebRequests;

enum class ProbeState : uint8_t { Waiting, Online, Offline };


class ConnectivityProbe {
public:
    // With no address, or no web service, it is offline at once and asks nothing.
    ConnectivityProbe(WebRequests* web, const std::string& url);
    ~ConnectivityProbe();  // lets go of the request, finished or not
    ConnectivityProbe(const ConnectivityProbe&) = delete;
    ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

    // Reads the request's outcome, once it has one.
    ProbeState Check();
    // Stops waiting: a request still running counts as offline.
    void GiveUp();
    ProbeState state() const { return state_; }

private:
    void Release();

    WebRequests* web_ = nullptr;
    uint64_t id_ = 0;
    ProbeState state_ = ProbeState::Offline;
};

}  // namespace sb
