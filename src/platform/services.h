#pragma once
// The game's online hooks: ads, web requests and objects on the Android side. Game code
// talks to the interfaces; the desktop build plugs in stand-ins and tests plug in fakes
// that record what was asked.
#include <memory>
#include <string>

#include "platform/ad_package.h"
#include "platform/android_bridge.h"
#include "platform/web_requests.h"

namespace sb {

// What the session decides about the services, read by the game through the engine.
struct ServiceSettings {
    // The connectivity probe's address; empty means there is none: the probe reports
    // offline at once and sends nothing.
    std::string probeUrl;
};

struct Services {
    ServiceSettings settings;
    std::unique_ptr<AdPackage> ads;
    std::unique_ptr<WebRequests> web;
    std::unique_ptr<AndroidBridge> android;
};

}  // namespace sb
