/*
 * Keeps one live bridge to the social SDK and forwards events and pauses to it. The first
 * component to awake becomes the instance and takes the SDK's visibility handler; a later one
 * marks itself a duplicate and has its object destroyed. Without an SDK service, events are
 * dropped.
 */
#include "services/FacebookController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform_api/SocialSdk.h"

namespace {
FacebookController* g_instance = nullptr;
}

FacebookController::~FacebookController() {
    // Covers an instance deleted without onDestroy, so that instance() does not return a dangling
    // pointer.
    if (g_instance == this) g_instance = nullptr;
}

FacebookController* FacebookController::instance() { return g_instance; }

void FacebookController::awake() {
    if (g_instance && g_instance != this) {
        isDuplicate_ = true;
        engine().destroy(gameObject());
        return;
    }
    g_instance = this;
    engine().dontDestroyOnLoad(gameObject());
    if (auto* sdk = engine().service<platform::SocialSdk>()) {
        // The SDK keeps the handler, so it holds a handle that can be found empty, not a bare
        // pointer.
        engine::Handle<FacebookController> self(this);
        sdk->setVisibilityHandler([self](bool shown) {
            if (auto* fb = self.get()) fb->OnVisibility(shown);
        });
    }
}

void FacebookController::onDestroy() {
    // A duplicate skips this; otherwise its end would remove the handler of the live instance.
    if (g_instance == this) {
        g_instance = nullptr;
        if (auto* sdk = engine().service<platform::SocialSdk>()) sdk->setVisibilityHandler(nullptr);
    }
}

void FacebookController::OnVisibility(bool shown) { engine().time().setTimeScale(shown ? 1.0f : 0.0f); }

void FacebookController::onApplicationPause(bool paused) {
    // The live instance reports the pause, so the SDK does not hear of it twice.
    if (isDuplicate_) return;
    if (auto* sdk = engine().service<platform::SocialSdk>()) sdk->applicationPaused(paused);
}

void FacebookController::LogEvent(const std::string& name) {
    if (auto* sdk = engine().service<platform::SocialSdk>()) sdk->logEvent(name, {});
}

void FacebookController::LogEvent(const std::string& name, const std::string& p1, const std::string& v1) {
    if (auto* sdk = engine().service<platform::SocialSdk>()) sdk->logEvent(name, {{p1, v1}});
}

void FacebookController::LogEvent(const std::string& name, const std::string& p1, const std::string& v1,
                                  const std::string& p2, const std::string& v2) {
    if (auto* sdk = engine().service<platform::SocialSdk>()) sdk->logEvent(name, {{p1, v1}, {p2, v2}});
}
