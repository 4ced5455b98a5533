/*
 * Runs web requests on the page's fetch(). Start hands the address to JavaScript, which records
 * the outcome in a table under Module keyed by id; Poll copies finished outcomes into requests_,
 * and Result reads only that copy. A result therefore changes only during Poll, so callers must
 * keep polling until done is set.
 */
#include "platform/web/fetch_web_requests.h"

#include <emscripten.h>

namespace sb {

namespace {

// The page keeps each fetch's outcome by id: 0 running, 1 answered, 2 failed.
EM_JS(void, sb_fetch_start, (double id, const char* url, int timeoutMs), {
    var all = Module.sbFetches || (Module.sbFetches = {});
    var ctl = typeof AbortController !== "undefined" ? new AbortController() : null;
    var entry = { state: 0, error: "", ctl: ctl };
    all[id] = entry;
    var timer = setTimeout(function() { if (ctl) ctl.abort(); entry.state = 2; entry.error = "timed out"; }, timeoutMs);
    fetch(UTF8ToString(url), { cache: "no-store", mode: "no-cors", signal: ctl ? ctl.signal : undefined })
        .then(function(r) {
            clearTimeout(timer);
            if (entry.state !== 0) return;
            // A cross-origin answer in no-cors mode is opaque and reports status 0, so only
            // readable answers are judged: a same-origin 404 becomes state 2 with "HTTP 404".
            if (r.type !== "opaque" && r.status >= 400) { entry.state = 2; entry.error = "HTTP " + r.status; }
            else entry.state = 1;
        }, function(e) {
            clearTimeout(timer);
            // After a timeout the abort also rejects the fetch and lands here; the state is
            // already 2, and leaving keeps the message "timed out".
            if (entry.state !== 0) return;
            entry.state = 2;
            entry.error = String((e && e.message) || e || "failed");
        });
});
// An id without an entry reads as failed, so Poll cannot wait on it forever.
EM_JS(int, sb_fetch_state, (double id), {
    var e = Module.sbFetches && Module.sbFetches[id];
    return e ? e.state : 2;
});
EM_JS(void, sb_fetch_error, (double id, char* out, int size), {
    var e = Module.sbFetches && Module.sbFetches[id];
    stringToUTF8(e ? e.error : "unknown request", out, size);
});
EM_JS(void, sb_fetch_forget, (double id), {
    var e = Module.sbFetches && Module.sbFetches[id];
    if (!e) return;
    if (e.state === 0 && e.ctl) e.ctl.abort();
    delete Module.sbFetches[id];
});

}  // namespace

FetchWebRequests::~FetchWebRequests() {
    for (auto& [id, r] : requests_)
        if (r.running) sb_fetch_forget(double(id));
}

WebRequestId FetchWebRequests::Start(const std::string& url) {
    WebRequestId id = nextId_++;
    Request& r = requests_[id];
    if (!IsAllowedWebAddress(url)) {
        r.refusal = "refused: only http and https addresses are fetched";
        return id;
    }
    r.running = true;
    sb_fetch_start(double(id), url.c_str(), kTimeoutMs);
    return id;
}

void FetchWebRequests::Poll() {
    for (auto& [id, r] : requests_) {
        if (!r.refusal.empty()) {
            r.result = {true, std::move(r.refusal)};
            // A moved-from string has no guaranteed content; clearing it stops the next Poll from
            // reporting the refusal again.
            r.refusal.clear();
            continue;
        }
        if (!r.running) continue;
        int state = sb_fetch_state(double(id));
        if (state == 0) continue;
        // Cleared before the page's entry is dropped below, so neither Forget nor the destructor
        // releases it a second time.
        r.running = false;
        r.result.done = true;
        if (state == 2) {
            char text[256] = {};
            sb_fetch_error(double(id), text, int(sizeof text));
            r.result.error = text[0] ? text : "failed";
        }
        sb_fetch_forget(double(id));
    }
}

WebRequestResult FetchWebRequests::Result(WebRequestId id) const {
    auto it = requests_.find(id);
    if (it == requests_.end()) return {true, "unknown request"};
    return it->second.result;
}

void FetchWebRequests::Forget(WebRequestId id) {
    auto it = requests_.find(id);
    if (it == requests_.end()) return;
    if (it->second.running) sb_fetch_forget(double(id));
    requests_.erase(it);
}

}  // namespace sb
