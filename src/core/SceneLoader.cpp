/*
 * Runs a scene change as a callback held back by the loading popup. Both load methods go through
 * ShowLoadingPopup, which wraps the callback with the cache clean-up and hands it to loading_;
 * loading_ reports back through the two handlers set in the constructor. The ad is requested after
 * the popup has been started.
 */
#include "core/SceneLoader.h"

#include <exception>

#include "ads/IAdController.h"
#include "core/DollDecoreData.h"
#include "core/ScreenType.h"
#include "core/ports/DecoreScene.h"
#include "core/ports/DollImageView.h"
#include "core/ports/ViewBridge.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

SceneLoader::SceneLoader(engine::Component& owner) : owner_(owner) {
    // Both handlers keep this, so the object must stay at one address; the views are looked up
    // again at each call.
    loading_.onFill = [this](float f) { ViewBridge::instance().fill(imageLoadingProcess.get(), f); };
    loading_.onVisible = [this](bool v) {
        if (auto* o = objPopupLoading.get()) o->setActive(v);
    };
}

void SceneLoader::LoadToScene(int sceneId, float duration) {
    ShowLoadingPopup(duration, [this, sceneId] { owner_.engine().loadScene(sceneId); }, 0.2f);
    if (auto* a = owner_.engine().service<IAdController>()) a->ShowInter("switch_scene");
}

void SceneLoader::LoadSceneCharacterDecore() {
    ShowLoadingPopup(0.8f, [this] { owner_.engine().loadScene(ScreenType::character); }, 0.2f);
    // Saved now, while the scene being left is still the current one.
    if (auto* scene = IDecoreScene::current()) scene->SaveData();
    if (auto* a = owner_.engine().service<IAdController>()) a->ShowInter("open_character_scene");
}

void SceneLoader::DecorateLoading() {
    // Decoration is optional: an exception here is logged and the popup still starts, so the scene
    // change goes ahead.
    try {
        auto& rnd = owner_.engine().random();
        if (!premiumCharacters.empty()) {
            // The index is not checked, so range has to leave out its upper bound: 3 looks give 0
            // to 2.
            const auto& look = premiumCharacters[static_cast<size_t>(rnd.range(0, static_cast<int>(premiumCharacters.size())))];
            DollDecoreData doll;
            doll.listSelectedItemId = look.itemIds;
            doll.SetHairColor(look.hairColor);
            if (auto* c = characterImage.get())
                if (auto* view = dynamic_cast<IDollImageView*>(c)) view->UpdateSkinWithData(doll);
        }
        const auto& backs = premiumSkin.listBackgroundLoading;
        if (!backs.empty())
            ViewBridge::instance().sprite(imageBackground.get(), backs[static_cast<size_t>(rnd.range(0, static_cast<int>(backs.size())))]);
    } catch (const std::exception& e) {
        engine::Log::debugf("loading overlay decoration skipped: ", e.what());
    }
}

void SceneLoader::CleanMemory() {
    ++memoryCleanups_;
    owner_.engine().resources().clearCache();
}

void SceneLoader::ShowLoadingPopup(float duration, std::function<void()> executeAction, float delay) {
    DecorateLoading();
    // fn may destroy the owner and this object with it, so self is tested after fn and before a
    // member is touched.
    engine::Handle<engine::Component> self(&owner_);
    auto action = [self, this, fn = std::move(executeAction)] {
        if (fn) fn();
        if (self) CleanMemory();  // the loader lives as long as its owner
    };
    // Tips: split at each line feed, empty entries kept.
    std::vector<std::string> tips;
    // Two lines give two tips and an empty text gives one empty tip, so the random pick below has
    // at least one entry.
    size_t start = 0;
    for (;;) {
        const size_t nl = textListTips.find('\n', start);
        tips.push_back(textListTips.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    currentTip_ = "Tips: " + tips[static_cast<size_t>(owner_.engine().random().range(0, static_cast<int>(tips.size())))];
    ViewBridge::instance().text(txtTip.get(), currentTip_);
    loading_.start(duration, std::move(action), delay);
}
