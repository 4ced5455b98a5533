/*
 * Follows one web request from the constructor to a settled state, holding its id until then. Once
 * the state has left Waiting, Check returns it without asking the service again.
 */
#include "services/connectivity_probe.h"

#include "platform/services.h"

namespace sb {

ConnectivityProbe::ConnectivityProbe(WebRequests* web, const std::string& url) : web_(web) {
    // state_ keeps its Offline default and id_ stays 0, so there is nothing to release.
    if (!web_ || url.empty()) return;
    id_ = web_->Start(url);
    state_ = ProbeState::Waiting;
}

ConnectivityProbe::~ConnectivityProbe() { Release(); }

ProbeState ConnectivityProbe::Check() {
    if (state_ != ProbeState::Waiting) return state_;
    WebRequestResult result = web_->Result(id_);
    if (!result.done) return state_;
    state_ = result.succeeded() ? ProbeState::Online : ProbeState::Offline;
    Release();
    return state_;
}

void ConnectivityProbe::GiveUp() {
    if (state_ == ProbeState::Waiting) state_ = ProbeState::Offline;
    Release();
}

void ConnectivityProbe::Release() {
    if (web_ && id_) web_->Forget(id_);
    // Clearing the id lets the destructor call this again after Check or GiveUp without forgetting
    // twice.
    id_ = 0;
}

}  // namespace sb
