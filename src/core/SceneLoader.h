// SceneLoader: changing scenes behind the loading overlay. ShowLoadingPopup dresses the overlay
// (a random premium doll and background, a random tip), runs its bar on unscaled time and fires
// the action once the bar is past 68 % (LoadingOverlay), then frees cached resources.
// LoadToScene and LoadSceneCharacterDecore are the scene changes the screens ask for (an
// interstitial may show on the way). Part of the game manager
// (GameManagerData::instance()->sceneLoader()); its views are set by the manager's layout and
// may be null.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CatalogueConfig.h"
#include "core/LoadingOverlay.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Component;
}

class SceneLoader {
public:
    explicit SceneLoader(engine::Component& owner);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    std::string textListTips;  // loading tips, one per line
    engine::Handle<engine::GameObject> txtTip;
    engine::Handle<engine::GameObject> objPopupLoading;
    engine::Handle<engine::GameObject> imageLoadingProcess;  // image with fill 0..1
    engine::Handle<engine::GameObject> imageBackground;
    engine::Handle<engine::Component> characterImage;  // an IDollImageView
    PremiumSkinScriptable premiumSkin;
    std::vector<PremiumDollScriptable> premiumCharacters;

    void LoadToScene(int sceneId, float duration);
    void LoadSceneCharacterDecore();
    void ShowLoadingPopup(float duration, std::function<void()> executeAction = nullptr, float delay = 0.2f);
    // Advances the overlay's bar (the owner calls it every frame with unscaled time).
    void TickLoading(float unscaledDelta) { loading_.tick(unscaledDelta); }
    const LoadingOverlay& loadingOverlay() const { return loading_; }
    const std::string& currentTip() const { return currentTip_; }
    // Memory clean-ups run by the loading overlay so far.
    int memoryCleanups() const { return memoryCleanups_; }

private:
    void DecorateLoading();
    void CleanMemory();

    engine::Component& owner_;
    LoadingOverlay loading_;
    std::string currentTip_;
    int memoryCleanups_ = 0;
};
