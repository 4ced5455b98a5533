#include "platform/curl_web_requests.h"
#include "platform/desktop_services.h"
#include "platform/recording_services.h"
#include "platform/services.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/fetch_web_requests.h"
#endif

namespace sb {

std::unique_ptr<Services> MakeDesktopServices(ToastSink toastSink) {
    auto s = std::make_unique<Services>();
    s->ads = std::make_unique<DesktopAdPackage>();
#ifdef __EMSCRIPTEN__
    s->web = std::make_unique<FetchWebRequests>();  // a browser has no sockets: the page's fetch
#else
    s->web = std::make_unique<CurlWebRequests>();
#endif
    s->android = std::make_unique<DesktopAndroidBridge>(std::move(toastSink));
    return s;
}

std::unique_ptr<RecordingServices> MakeRecordingServices() {
    auto s = std::make_unique<RecordingServices>();
    auto ads = std::make_unique<RecordingAdPackage>();
    auto web = std::make_unique<RecordingWebRequests>();
    auto android = std::make_unique<RecordingAndroidBridge>();
    // These raw pointers must be taken before the moves below, which leave the locals null. They
    // own nothing and are valid only as long as s keeps the objects.
    s->recordedAds = ads.get();
    s->recordedWeb = web.get();
    s->recordedAndroid = android.get();
    s->ads = std::move(ads);
    s->web = std::move(web);
    s->android = std::move(android);
    return s;
}

}  // namespace sb
