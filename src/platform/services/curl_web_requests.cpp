#include "platform/curl_web_requests.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/services/curl_library.h"

namespace sb {

namespace {

constexpr const char* kAllowedProtocols = "http,https";

// Bodies are not wanted, only whether the request went through.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// False when the loaded library does not take the limit (one older than the header it was
// built against): such a transfer could be redirected anywhere, so it is not made.
bool LimitProtocols(const CurlLibrary& curl, CURL* easy) {
#if LIBCURL_VERSION_NUM >= 0x075500
    return curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
           curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
#else
    return curl.easy_setopt(easy, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK &&
           curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK;
#endif
}

}  // namespace

struct CurlTransfer {
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
};

struct CurlRequest {
    WebRequestResult result;
    std::unique_ptr<CurlTransfer> transfer;  // null once finished, or when refused
};

struct CurlWebRequests::State {
    std::string libraryName;
    const CurlLibrary* curl = nullptr;  // set by the first request that gets it loaded
    bool startTried = false;
    std::string unavailable;  // why requests cannot be made, once that is known
    CURLM* multi = nullptr;
    bool globalReady = false;
    long timeoutMs = 0;
    WebRequestId nextId = 1;
    std::map<WebRequestId, CurlRequest> requests;
    // Refused requests end at the next Poll so that every outcome arrives the same way.
    std::map<WebRequestId, std::string> refused;

    // Loads the library and starts curl on the first call; false, with `unavailable` told,
    // when either cannot be done. Later calls answer from the first.
    bool Started() {
        if (startTried) return multi != nullptr;
        startTried = true;
        CurlLoad load = LoadCurlLibrary(libraryName);
        if (!load.library) {
            unavailable = "web requests are unavailable: " + load.error;
        } else {
            curl = load.library;
            globalReady = curl->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            if (globalReady) multi = curl->multi_init();
            if (!multi) unavailable = "web requests are unavailable: curl could not start";
        }
        if (!multi) LogLine("web: " + unavailable + "; every request will fail");
        return multi != nullptr;
    }

    void Detach(CurlRequest& request) {
        if (!request.transfer) return;
        curl->multi_remove_handle(multi, request.transfer->easy);
        curl->easy_cleanup(request.transfer->easy);
        request.transfer.reset();
    }

    void Finish(WebRequestId id, CURLcode code) {
        auto it = requests.find(id);
        if (it == requests.end()) return;
        CurlRequest& request = it->second;
        std::string error;
        if (code != CURLE_OK) {
            error = request.transfer && request.transfer->errorText[0] ? request.transfer->errorText
                                                                      : curl->easy_strerror(code);
        }
        Detach(request);
        request.result = {true, std::move(error)};
    }

    WebRequestId Refuse(WebRequestId id, std::string error) {
        requests[id] = {};
        refused[id] = std::move(error);
        return id;
    }
};

CurlWebRequests::CurlWebRequests(std::chrono::milliseconds timeout, std::string library)
    : state_(std::make_unique<State>()) {
    state_->libraryName = std::move(library);
    state_->timeoutMs = long(timeout.count());
}

CurlWebRequests::~CurlWebRequests() {
    for (auto& [id, request] : state_->requests) state_->Detach(request);
    if (state_->multi) state_->curl->multi_cleanup(state_->multi);
    if (state_->globalReady) state_->curl->global_cleanup();
}

WebRequestId CurlWebRequests::Start(const std::string& url) {
    State& s = *state_;
    WebRequestId id = s.nextId++;
    if (!IsAllowedWebAddress(url)) return s.Refuse(id, "refused: only http and https addresses are fetched");
    if (!s.Started()) return s.Refuse(id, s.unavailable);

    const CurlLibrary& curl = *s.curl;
    auto transfer = std::make_unique<CurlTransfer>();
    transfer->easy = curl.easy_init();
    if (!transfer->easy) return s.Refuse(id, "could not start a transfer");
    CURL* easy = transfer->easy;
    if (!LimitProtocols(curl, easy)) {
        curl.easy_cleanup(easy);
        return s.Refuse(id, "refused: this libcurl cannot keep transfers to http and https");
    }
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, s.timeoutMs);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, s.timeoutMs);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl.easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    if (curl.multi_add_handle(s.multi, easy) != CURLM_OK) {
        curl.easy_cleanup(easy);
        return s.Refuse(id, "could not start a transfer");
    }
    s.requests[id].transfer = std::move(transfer);
    return id;
}

void CurlWebRequests::Poll() {
    State& s = *state_;
    for (auto& [id, error] : s.refused) {
        auto it = s.requests.find(id);
        if (it != s.requests.end()) it->second.result = {true, std::move(error)};
    }
    s.refused.clear();
    if (!s.multi) return;

    int stillRunning = 0;
    CURLMcode status = s.curl->multi_perform(s.multi, &stillRunning);
    if (status != CURLM_OK) {
        // The multi handle is no longer usable for these transfers; end them all.
        std::string error = s.curl->multi_strerror(status);
        for (auto& [id, request] : s.requests) {
            if (!request.transfer) continue;
            s.Detach(request);
            request.result = {true, error};
        }
        return;
    }
    int queued = 0;
    while (CURLMsg* message = s.curl->multi_info_read(s.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* tag = nullptr;  // CURLINFO_PRIVATE hands back what CURLOPT_PRIVATE was given
        s.curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        CURLcode code = message->data.result;  // read before the handle goes away
        s.Finish(static_cast<WebRequestId>(reinterpret_cast<uintptr_t>(tag)), code);
    }
}

WebRequestResult CurlWebRequests::Result(WebRequestId id) const {
    auto it = state_->requests.find(id);
    if (it == state_->requests.end()) return {true, "unknown request"};
    return it->second.result;
}

void CurlWebRequests::Forget(WebRequestId id) {
    auto it = state_->requests.find(id);
    if (it == state_->requests.end()) return;
    state_->Detach(it->second);
    state_->requests.erase(it);
    state_->refused.erase(id);
}

}  // namespace sb
