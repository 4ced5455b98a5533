#pragma once
// The online services' objects alone, headless, on services the test picks: recording
// ads always, and either recording or real web requests and a recording or desktop bridge.
#include <chrono>
#include <memory>
#include <thread>

#include "platform/curl_web_requests.h"
#include "platform/desktop_services.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/recording_services.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/store.h"
#include "scene/services_objects.h"
#include "services/veldfb.h"

namespace sb::test {

struct ServicesChoice {
    bool realWeb = false;
    bool desktopBridge = false;
    std::string probeUrl;

    static ServicesChoice Probe(std::string url) {
        ServicesChoice c;
        c.probeUrl = std::move(url);
        return c;
    }
    static ServicesChoice RealWeb(std::string url) {
        ServicesChoice c = Probe(std::move(url));
        c.realWeb = true;
        return c;
    }
    static ServicesChoice DesktopBridge() {
        ServicesChoice c;
        c.desktopBridge = true;
        return c;
    }
};

struct ServicesScene {
    static constexpr float kFrame = 1.0f / 60.0f;

    std::unique_ptr<Store> store = Store::InMemory();
    Services services;
    RecordingAdPackage* ads = nullptr;
    RecordingWebRequests* recordedWeb = nullptr;  // null with real web requests
    RecordingAndroidBridge* recordedAndroid = nullptr;
    DesktopAndroidBridge* desktopAndroid = nullptr;
    std::unique_ptr<Engine> engine;

    explicit ServicesScene(ServicesChoice choice = ServicesChoice()) {
        auto recordingAds = std::make_unique<RecordingAdPackage>();
        // The pointer is taken before the move, which leaves the local unique_ptr empty. The same
        // order is used for the web service and the bridge.
        ads = recordingAds.get();
        services.ads = std::move(recordingAds);
        if (choice.realWeb) {
            services.web = std::make_unique<CurlWebRequests>(std::chrono::milliseconds(3000));
        } else {
            auto web = std::make_unique<RecordingWebRequests>();
            recordedWeb = web.get();
            services.web = std::move(web);
        }
        if (choice.desktopBridge) {
            auto bridge = std::make_unique<DesktopAndroidBridge>();
            desktopAndroid = bridge.get();
            services.android = std::move(bridge);
        } else {
            auto bridge = std::make_unique<RecordingAndroidBridge>();
            recordedAndroid = bridge.get();
            services.android = std::move(bridge);
        }
        services.settings.probeUrl = choice.probeUrl;
        engine = std::make_unique<Engine>();
        // Store and services are set before the scene is loaded, so they are in place when its
        // objects start up and use them.
        engine->SetStore(store.get());
        engine->SetServices(&services);
        engine->RegisterScene("services", BuildServicesObjects);
        engine->LoadScene("services");
        Frames(1);
    }
    // The engine was given plain pointers to the store and the services, so it is destroyed first,
    // while both still exist.
    ~ServicesScene() { engine.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kFrame);
    }
    // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
    // none: 0.4 s gives 24 frames.
    void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }
    // Frames with real time between them, so a local server can answer.
    void FramesUntil(const auto& done) {
        // Reaching the limit ends the loop quietly, so callers check the state themselves
        // afterwards.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Goes through the component's static reference on each call, so after a reload it gives the
    // new scene's component.
    veldfb& signIn() { return *veldfb::checkloging; }
    GameObject& Find(const char* name) { return *engine->scene().FindAny(name); }
};

}  // namespace sb::test
