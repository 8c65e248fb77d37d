// The reward popups on a booted game: the game's layouts and components, the game manager with
// its popup hub (the coin reward and received-item popups on top), a recording ad policy that
// grants videos, and helpers to open a hub popup and to move the local clock.
#pragma once

#include <memory>
#include <string>

#include "home/HomeFixture.h"
#include "core/ports/PopupHub.h"
#include "support/RecordingAdController.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

class RewardsFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        start();
    }
    // Boots the first scene and lets the start-up run into the main menu.
    void start() {
        gm = boot();
        ASSERT_NE(gm, nullptr);
        gm->StartGame();
        eng->runSeconds(4);
        ads = std::make_shared<RecordingAdController>();
        ads->grant = true;
        eng->setService<IAdController>(ads);
    }
    // A restart of the game over the same preferences.
    void restart() {
        makeEngine();
        prepare();
        start();
    }
    // A restart at a given local time.
    void restartAt(int y, int mo, int d, int h, int mi) {
        now = {y, mo, d, h, mi, 0};
        restart();
    }
    template <class T>
    T* open(const std::string& name) {
        eng->service<IPopupHub>()->ShowPopup(name);
        eng->runSeconds(0.3);
        auto* slot = MainPopupBridge::instance() ? MainPopupBridge::instance()->Slot(name) : nullptr;
        return slot ? slot->GetOriginComponent<T>() : nullptr;
    }
    bool isOpen(const std::string& name) const {
        auto* slot = MainPopupBridge::instance() ? MainPopupBridge::instance()->Slot(name) : nullptr;
        return slot && slot->gameObject()->activeSelf();
    }
    // Moves the local clock (and lets the game run a little so once-a-second checks see it).
    void setNow(int y, int mo, int d, int h, int mi) {
        now = {y, mo, d, h, mi, 0};
        localClock->set(now);
    }
    size_t count(const std::string& event) const { return analytics->count(event); }
    std::string last(const std::string& event, const std::string& param) const {
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
            if (it->name == event) return it->param(param).value_or("?");
        return "none";
    }

    GameManagerData* gm = nullptr;
    std::shared_ptr<RecordingAdController> ads;
};
