/*
 * Static helpers that look up the engine's services at the moment of use and carry on when the
 * engine or a service is absent. A picture save runs from SaveScreenshot through CameraCapture,
 * which prepares the view and renders, into a callback that hands the bitmap to the gallery; the
 * gallery's answer then reaches the popup hub and the caller. The clock, random, number and URL
 * helpers stand apart from that path.
 */
#include "core/DollUtilities.h"

#include <chrono>
#include <cstdio>

#include "core/ScreenType.h"
#include "core/UserData.h"
#include "ads/IAdController.h"
#include "core/ports/CameraView.h"
#include "core/ports/DecoreScene.h"
#include "core/ports/PopupHub.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "platform_api/UrlOpener.h"
#include "services/FirebaseEventController.h"

namespace {
// May be null, so callers test the result before use.
engine::Engine* eng() { return engine::Engine::current(); }
}  // namespace

const platform::LocalClock& DollUtilities::localClock() {
    if (auto* e = eng())
        if (auto* c = e->service<platform::LocalClock>()) return *c;
    // Static, because the function returns a reference that must outlive the call.
    static platform::SystemLocalClock system;
    return system;
}

std::string DollUtilities::DayString(int year, int month, int day) {
    return std::to_string(year) + std::to_string(month) + std::to_string(day);
}

std::string DollUtilities::GetTodayString() {
    const auto t = localClock().now();
    return DayString(t.year, t.month, t.day);
}

int DollUtilities::GetLocalHour() { return localClock().now().hour; }

// Walks the weights, taking each one off r until r falls inside one. With weights 5, 30, 9, 40, 5,
// 5, 5, 1 (sum 100) and u = 0.36, r goes 36, 31, 1, and 1 < 9 picks index 2. An empty list gives
// -1, so check the result before indexing with it.
int DollUtilities::ChooseRandom(const std::vector<float>& probs, float u) {
    if (probs.empty()) return -1;
    float sum = 0;
    for (float p : probs) sum += p;
    float r = sum * u;
    for (size_t i = 0; i < probs.size(); ++i) {
        if (r < probs[i]) return static_cast<int>(i);
        r -= probs[i];
    }
    // Reached when u is 1, as r then equals the whole sum, or when float rounding leaves a small
    // rest.
    return static_cast<int>(probs.size()) - 1;
}

int DollUtilities::ChooseRandom(const std::vector<float>& probs) {
    auto* e = eng();
    // The engine's generator goes first; the class's own one serves when no engine is running.
    return ChooseRandom(probs, e ? e->random().value() : random().value());
}

engine::Random& DollUtilities::random() {
    static engine::Random rnd(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return rnd;
}

std::string DollUtilities::FormatNumber(int num, const NumberFormat& format) {
    // Each pass cuts three digits and adds one "K": 1234567 becomes 1234, which formats as "1.2K",
    // giving "1.2KK". The division truncates, so 999999 gives "999K".
    if (num > 99999) return FormatNumber(num / 1000, format) + "K";
    if (num < 1000) {
        // "#,0": thousands separators, no decimals (only negative numbers get here with groups).
        const bool negative = num < 0;
        // Widened to 64 bits before negating, because the smallest int has no positive counterpart
        // in int.
        std::string digits = std::to_string(negative ? -static_cast<int64_t>(num) : num);
        std::string out;
        for (size_t i = 0; i < digits.size(); ++i) {
            // A separator goes in wherever the digits still to come are a multiple of three; i > 0
            // keeps it off the front. For -1234567 that is before the 2 and the 5.
            if (i > 0 && (digits.size() - i) % 3 == 0) out += format.groupSeparator;
            out += digits[i];
        }
        return negative ? "-" + out : out;
    }
    // 1000..99999: "0.#" of num / 1000, rounded half away from zero.
    const int tenths = (num + 50) / 100;
    // 1500 gives 15 tenths and "1.5K"; 1000 gives 10 tenths, whose zero decimal is left out, so
    // "1K".
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) out += format.decimalSeparator + std::to_string(tenths % 10);
    return out + "K";
}

engine::Vec3 DollUtilities::GetWorldPosition(const ICameraView& cam, engine::Vec3 screen) {
    engine::Vec3 w = cam.ScreenToWorldPoint(screen);
    w.z = 90;
    return w;
}

engine::Vec3 DollUtilities::GetScreenPosition(const ICameraView& cam, engine::Vec3 world) {
    engine::Vec3 s = cam.WorldToScreenPoint(world);
    s.z = 0;
    return s;
}

void DollUtilities::CaptureSize(int safeAreaHeight, int& width, int& height) {
    // Truncated, not rounded: a height of 1000 gives a width of 666.
    width = static_cast<int>(2.0 / 3.0 * safeAreaHeight);
    height = safeAreaHeight;
}

void DollUtilities::SetAndStretchToParentSize(engine::Transform& mRect, engine::Transform& parent) {
    // Centred on the parent. (Placing it at the parent's world point only works where world
    // units are tiny next to canvas units; here they are canvas units, and the background of
    // any area away from the canvas origin would slide off by the area's own position.)
    mRect.setAnchoredPosition({0, 0});
    mRect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    mRect.setPivot({0.5f, 0.5f});
    const engine::Vec2 size = parent.size();
    // With centred anchors and pivot the extra size is shared by both sides: 400 more left and
    // right, 200 more above and below.
    mRect.setSize({size.x + 800, size.y + 400});
    if (auto* child = mRect.gameObject()) child->setParent(parent.gameObject(), true);
}

void DollUtilities::CameraCapture(ICameraView& cam, engine::Transform* decoreView,
                                  const std::function<void(const engine::Bitmap&)>& onCompleted) {
    auto* e = eng();
    if (e && e->activeSceneIndex() == ScreenType::decore)
        if (auto* scene = IDecoreScene::current()) scene->HideSavedNoti();
    // Both notes are hidden before the render below, so that they do not end up in the picture.
    if (e)
        if (auto* hub = e->service<IPopupHub>()) hub->HideScreenshotNoti();
    engine::Vec3 scale{1, 1, 1};
    if (decoreView) {
        // Kept for the end of the function: the render happens at scale 1, whatever zoom the view
        // has.
        scale = decoreView->localScale();
        if (auto* go = decoreView->gameObject(); go && go->childCount() > 0)
            SetAndStretchToParentSize(go->child(0)->transform(), *decoreView);
        decoreView->setLocalScale({1, 1, 1});
    }
    int w = 0, h = 0;
    CaptureSize(static_cast<int>(engine::Screen::safeArea().h), w, h);
    engine::Bitmap picture = cam.RenderToImage(w, h);
    // Runs while the view is still at scale 1. It must not destroy decoreView, which is used again
    // on the next line.
    if (onCompleted) onCompleted(picture);
    if (decoreView) decoreView->setLocalScale(scale);
}

void DollUtilities::SaveScreenshot(ICameraView& cam, engine::Transform* decoreView,
                                  const std::function<void(bool saved)>& onCompleted, const std::string& recipe) {
    CameraCapture(cam, decoreView, [onCompleted, recipe](const engine::Bitmap& picture) {
        auto* e = eng();
        auto* gallery = e ? e->service<platform::Gallery>() : nullptr;
        // Captures the callback and the picture by value, so both stay valid however late the
        // gallery answers. The engine is looked up again inside for the same reason.
        auto report = [onCompleted, picture](bool success, const std::string& path) {
            engine::Log::infof("Media save result: ", success ? "True" : "False", " ", path);
            if (auto* en = eng())
                if (auto* hub = en->service<IPopupHub>()) {
                    if (success)
                        hub->OnScreenshotFz(picture);
                    else
                        hub->ShowScreenshotNotiFailed();
                }
            if (onCompleted) onCompleted(success);
        };
        if (!gallery) {
            engine::Log::warning("no gallery to save the picture to");
            // Goes through the same report as a gallery failure, so the failed note appears and
            // onCompleted still runs.
            report(false, "");
            return;
        }
        gallery->saveImageWithRecipe(picture, kProductName, GetFileName(), recipe, report);
    });
}

void DollUtilities::SaveScreenshot(ICameraView& cam, engine::Transform* decoreView, const std::function<void()>& onCompleted,
                                   const std::string& recipe) {
    // The lambda takes a bool, which selects the other overload and not this one again.
    // onCompleted is not told the result and runs after a failed save too.
    SaveScreenshot(cam, decoreView, [onCompleted](bool) {
        if (onCompleted) onCompleted();
    }, recipe);
}

std::string DollUtilities::GetFileName() {
    const auto t = localClock().now();
    char buf[32];
    // Zero-padded, unlike DayString: 5 March 2026, 07:08:09 gives "decore_20260305070809".
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return std::string("decore_") + buf;
}

void DollUtilities::RequestAccess(const std::function<void(bool)>& onCompleted) {
    auto* e = eng();
    if (e)
        if (auto* ads = e->service<IAdController>()) ads->SkipOpenAd();
    auto answer = [onCompleted](bool granted) {
        // The caller hears the answer before it is stored, so onCompleted should use its argument
        // and not the flag in UserData.
        if (onCompleted) onCompleted(granted);
        UserData::setPhotoAccepted(granted);
        engine::Log::info(granted ? "Camera Access Granted" : "Camera Access Denied");
        if (auto* en = eng())
            if (auto* fb = en->service<FirebaseEventController>())
                fb->LogEvent("image_accept_permission", "permission_result", granted ? "accept" : "deny");
    };
    auto* gallery = e ? e->service<platform::Gallery>() : nullptr;
    if (!gallery) {
        // Having no gallery counts as a refusal and is stored and logged like one.
        answer(false);
        return;
    }
    gallery->requestWritePermission(answer);
}

std::string DollUtilities::MyEscapeURL(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are read as unsigned so that c >> 4 stays within 0..15 for those above 127. The two
    // UTF-8 bytes of "é" become "%C3%A9".
    for (unsigned char c : url) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // a form encoder's "+", then every "+" as "%20"
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string DollUtilities::FeedbackUrl() {
    // Subject and body are escaped separately, leaving the "?", "&" and "=" that divide the
    // address intact.
    return "mailto:?subject=" + MyEscapeURL(std::string(kProductName) + " - Feedback for version: " + kAppVersion) +
           "&body=" + MyEscapeURL("Feedback message");
}

void DollUtilities::OpenFeedback() {
    auto* e = eng();
    auto* opener = e ? e->service<platform::UrlOpener>() : nullptr;
    if (!opener) {
        engine::Log::warning("no URL opener for the feedback mail");
        return;
    }
    opener->openUrl(FeedbackUrl());
}
