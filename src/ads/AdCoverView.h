// AdCoverView: the game's loading cover and no-video toast, built in code on a top canvas under
// the ad core's holder. The cover dims the screen and swallows taps; the toast fades in, rises and
// fades out (0.5 s in, 1 s held, 2 s out) without blocking taps.
#pragma once

#include "ads/AdCover.h"
#include "engine/Object.h"

namespace engine {
class Engine;
class GameObject;
class Component;
}  // namespace engine

class AdCoverView : public AdCover {
public:
    static constexpr const char* kNoVideoText = "No video available right now. Please try again later.";

    AdCoverView(engine::Engine& engine, engine::GameObject* parent);

    void ShowLoading(bool isHasIconAd, float timeOut) override;
    void HideLoading() override;
    bool IsLoadingShown() const override;
    void ShowNoVideoToast() override;

private:
    engine::Engine& engine_;
    engine::Handle<engine::GameObject> root_, cover_, icon_, toast_, toastBack_;
    engine::Handle<engine::Component> timer_;
};
