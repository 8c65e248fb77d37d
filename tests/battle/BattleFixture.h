// The battle screen (scene 4) on a simulated clock with the game's layouts and catalogue, a
// video stand-in that pays at once (or never), and helpers to dress and run a battle.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/PopupChest.h"
#include "battle/PopupChestRoom.h"
#include "dollmaker/DollSkinController.h"
#include "engine/GameObject.h"
#include "engine/render/Label.h"
#include "home/HomeFixture.h"
#include "ui/CachePopup.h"
#include "ads/IAdController.h"

class InstantVideo : public IAdController {
public:
    void ShowVideo(const std::string& placement, const std::string& rewardType, std::function<void()> rewarded,
                   std::function<void(bool)> closed) override {
        asked.push_back(placement + " " + rewardType);
        if (grant && rewarded) rewarded();
        if (closed) closed(grant);
    }
    bool IsInterAvailable() override { return false; }
    void ShowInter(const std::string& placement, std::function<void()> closeAction) override {
        inters.push_back(placement);
        if (closeAction) closeAction();
    }
    void HideBanner() override {}
    void ShowBanner(BannerPosition) override {}
    bool IsAppOpenAvailable() override { return false; }
    void ShowAppOpenAd() override {}
    void SkipOpenAd() override {}
    bool grant = true;
    std::vector<std::string> asked, inters;
};

class BattleFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        video = std::make_shared<InstantVideo>();
        eng->setService<IAdController>(video);
    }
    BattleController* openBattle() {
        if (!GameManagerData::instance()) {
            // The game starts and shows the home screen first.
            eng->loadSceneNow(0);
            for (int i = 0; i < 60 * 10 && eng->activeSceneIndex() != 3; ++i) eng->runFrames(1);
            // After the services started the game's ad policy: the stand-in takes its place.
            eng->setService<IAdController>(video);
        }
        eng->loadSceneNow(4);
        eng->runFrames(3);
        return BattleController::instance();
    }
    // A complete look whatever the theme hid.
    void dress() {
        auto* s = DollSkinController::instance();
        ASSERT_NE(s, nullptr);
        s->ChangeDecoreItem(11, 2);
    }
    std::string text(const engine::Handle<engine::Label>& l) { return l ? l->text() : std::string("<none>"); }
    // Runs until the reward popup is up (the submit sequence ended).
    void runBattle(BattleController& b) {
        b.OnSubmitLookTapped();
        for (int i = 0; i < 60 * 60 && !b.finished(); ++i) eng->runFrames(1);
        ASSERT_TRUE(b.finished());
    }
    PopupChest* chestPopup(BattleController& b) {
        return b.popupCacheWinReward ? b.popupCacheWinReward->GetOriginComponent<PopupChest>() : nullptr;
    }
    std::shared_ptr<InstantVideo> video;
};
