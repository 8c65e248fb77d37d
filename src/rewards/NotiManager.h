// NotiManager: the red dots of the current screen (any may be absent), reached by the screens
// that change a dot's condition through instance(). It also listens to the profile: a spin
// ticket change refreshes the spin dot, a quest counter at its target re-checks the quest dot,
// a granted wardrobe look refreshes the wardrobe dot, and a new day (the daily cycle) refreshes
// all of them.
#pragma once

#include "core/Signal.h"
#include "engine/Component.h"
#include "engine/Object.h"

class NotiLogin;
class NotiQuest;
class NotiSpin;
class NotiWardrobe;

class NotiManager : public engine::Component {
    PD_COMPONENT(NotiManager)
public:
    static NotiManager* instance();

    engine::Handle<NotiLogin> notificationLogin;
    engine::Handle<NotiWardrobe> notificationWardrobe;
    engine::Handle<NotiQuest> notificationQuest;
    engine::Handle<NotiSpin> notificationSpin;

    void RefreshLogin();
    void RefreshQuest();
    void RefreshSpin();
    void RefreshWardrobe();
    void RefreshAll();

    // Each call skips an absent hub.
    static void Login() {
        if (auto* m = instance()) m->RefreshLogin();
    }
    static void Quest() {
        if (auto* m = instance()) m->RefreshQuest();
    }

    void awake() override;
    void onDestroy() override;

private:
    Signal<>::Id spin_ = 0, quest_ = 0, wardrobe_ = 0;
    int day_ = 0;
};
