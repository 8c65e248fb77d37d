/*
 * Routes "something changed" signals to the red dots of the screen. The manager that woke last is
 * the shared instance. It connects to the profile's hooks and the day change in awake and keeps
 * the ids, which onDestroy needs to disconnect the same listeners.
 */
#include "rewards/NotiManager.h"

#include "core/UserData.h"
#include "engine/layout/RegisterComponent.h"
#include "rewards/DailyCycleWatcher.h"
#include "rewards/NotificationRedDot.h"

namespace {
NotiManager* g_noti = nullptr;
}

NotiManager* NotiManager::instance() { return g_noti; }

void NotiManager::awake() {
    g_noti = this;
    auto& h = UserData::hooks();
    // The lambdas capture nothing and look up g_noti when they fire, so a signal arriving with no
    // registered manager does nothing.
    spin_ = h.spinTicketChanged.connect([] { if (g_noti) g_noti->RefreshSpin(); });
    quest_ = h.questMarkerOn.connect([] { if (g_noti) g_noti->RefreshQuest(); });
    wardrobe_ = h.wardrobeMarkerChanged.connect([] { if (g_noti) g_noti->RefreshWardrobe(); });
    day_ = DailyCycleWatcher::dayChanged().connect([] { if (g_noti) g_noti->RefreshAll(); });
}

void NotiManager::onDestroy() {
    // If another manager woke in the meantime, g_noti already points to it and must stay.
    if (g_noti == this) g_noti = nullptr;
    auto& h = UserData::hooks();
    h.spinTicketChanged.disconnect(spin_);
    h.questMarkerOn.disconnect(quest_);
    h.wardrobeMarkerChanged.disconnect(wardrobe_);
    DailyCycleWatcher::dayChanged().disconnect(day_);
}

void NotiManager::RefreshLogin() {
    if (notificationLogin) notificationLogin->Refresh();
}
void NotiManager::RefreshQuest() {
    // This dot shows a cached flag, so it is recomputed here; a plain Refresh would only redraw
    // the old value.
    if (notificationQuest) notificationQuest->CheckQuestComplete();
}
void NotiManager::RefreshSpin() {
    if (notificationSpin) notificationSpin->Refresh();
}
void NotiManager::RefreshWardrobe() {
    if (notificationWardrobe) notificationWardrobe->Refresh();
}
void NotiManager::RefreshAll() {
    RefreshLogin();
    RefreshQuest();
    RefreshSpin();
    RefreshWardrobe();
}

PD_REGISTER_COMPONENT(NotiManager) {
    bind
        .field("notificationLogin", &NotiManager::notificationLogin)
        .field("notificationWardrobe", &NotiManager::notificationWardrobe)
        .field("notificationQuest", &NotiManager::notificationQuest)
        .field("notificationSpin", &NotiManager::notificationSpin)
        .handler("RefreshAll", &NotiManager::RefreshAll);
}
