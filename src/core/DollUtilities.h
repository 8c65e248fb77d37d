// DollUtilities: helpers shared across screens: the day string of the daily resets, weighted
// choice and shuffle, compact number format, screen/world points, camera capture into a 2:3
// picture, gallery save with its permission, and the feedback mail. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "platform_api/Gallery.h"
#include "platform_api/LocalClock.h"

class ICameraView;
namespace engine {
class Transform;
}

class DollUtilities {
public:
    static constexpr const char* kProductName = "Paper Doll Atelier";
    static constexpr const char* kAppVersion = "0.1";

    // The clock used: the engine's LocalClock service, else the system clock.
    static const platform::LocalClock& localClock();

    // Year, month and day in decimal without leading zeros, concatenated: 2026-03-05 -> "202635".
    static std::string DayString(int year, int month, int day);
    static std::string GetTodayString();
    static int GetLocalHour();

    // Weighted choice: index i with probability probs[i] / sum; the last index as fallback.
    static int ChooseRandom(const std::vector<float>& probs);
    // The same for a given uniform draw u in [0, 1].
    static int ChooseRandom(const std::vector<float>& probs, float u);

    // The class's own generator, seeded from the clock on first use.
    static engine::Random& random();
    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, random());
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, engine::Random& rnd) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = rnd.range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    // 999 -> "999", 1500 -> "1.5K", 99999 -> "100K", 1234567 -> "1.2KK".
    static std::string FormatNumber(int num, const NumberFormat& format = NumberFormat::current());

    // Categories a doll always wears: skin, front hair, eyes, eyebrows, mouth.
    static bool isNotAllowNone(int decoreId) {
        return decoreId == 0 || decoreId == 1 || decoreId == 3 || decoreId == 4 || decoreId == 5;
    }

    static engine::Vec3 GetWorldPosition(const ICameraView& cam, engine::Vec3 screen);
    static engine::Vec3 GetScreenPosition(const ICameraView& cam, engine::Vec3 world);

    // Picture size for a safe area h pixels high: (2/3 h) x h, truncated.
    static void CaptureSize(int safeAreaHeight, int& width, int& height);
    static void CameraCapture(ICameraView& cam, engine::Transform* decoreView,
                              const std::function<void(const engine::Bitmap&)>& onCompleted);
    static void SetAndStretchToParentSize(engine::Transform& mRect, engine::Transform& parent);
    // Captures and saves the picture into the gallery album. A saved picture plays the hub's
    // flash (then its "saved" note); a failed save shows the failed note instead, never the
    // flash. onCompleted always runs, with whether the picture is in the gallery.
    // recipe (PictureRecipe text, may be empty) goes into the PNG so the picture can be reopened.
    static void SaveScreenshot(ICameraView& cam, engine::Transform* decoreView,
                               const std::function<void(bool saved)>& onCompleted, const std::string& recipe = {});
    static void SaveScreenshot(ICameraView& cam, engine::Transform* decoreView, const std::function<void()>& onCompleted,
                               const std::string& recipe = {});
    // "decore_" + local time as yyyyMMddHHmmss.
    static std::string GetFileName();
    static void RequestAccess(const std::function<void(bool granted)>& onCompleted);

    // Form-URL encoding of the UTF-8 text ("+" for spaces), then every "+" as "%20".
    static std::string MyEscapeURL(const std::string& url);
    static std::string FeedbackUrl();
    static void OpenFeedback();
};
