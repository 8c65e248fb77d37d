// AndroidRuntime: the Android SDK level and runtime permission requests. On desktop the game is
// not on Android: NotAndroidRuntime reports so and grants nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class AndroidRuntime {
public:
    virtual ~AndroidRuntime() = default;
    // The SDK level (Build.VERSION.SDK_INT) on Android; nullopt elsewhere.
    virtual std::optional<int> sdkLevel() const = 0;
    virtual void requestPermission(const std::string& permission, std::function<void(bool granted)> done) = 0;
};

class NotAndroidRuntime final : public AndroidRuntime {
public:
    std::optional<int> sdkLevel() const override { return std::nullopt; }
    void requestPermission(const std::string&, std::function<void(bool)> done) override {
        if (done) done(false);
    }
};

}  // namespace platform
