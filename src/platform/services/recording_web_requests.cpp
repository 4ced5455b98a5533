#include "platform/recording_services.h"
#include "platform/services.h"

namespace sb {

WebRequestId RecordingWebRequests::Start(const std::string& url) {
    urls_.push_back(url);
    // Taken after the push, so the first request gets id 1, not 0.
    WebRequestId id = urls_.size();
    requests_[id] = {};
    return id;
}

void RecordingWebRequests::Poll() {
    ++polls_;
    for (auto& [id, error] : finishing_) {
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;  // forgotten meanwhile
        it->second.done = true;
        it->second.error = std::move(error);
    }
    finishing_.clear();
}

WebRequestResult RecordingWebRequests::Result(WebRequestId id) const {
    auto it = requests_.find(id);
    // An id that was forgotten or never started reads as an error.
    if (it == requests_.end()) return {true, "unknown request"};
    return it->second;
}

void RecordingWebRequests::Forget(WebRequestId id) {
    requests_.erase(id);
    finishing_.erase(id);
}

void RecordingWebRequests::Finish(WebRequestId id, std::string error) {
    finishing_[id] = std::move(error);
}

}  // namespace sb
