/*
 * Registers the current scene's popups so that other code can find them, and opens them through
 * MainPopupBridge.
 */
#include "ui/settings/ScenePopups.h"

#include "engine/layout/RegisterComponent.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

namespace {
ScenePopups* g_current = nullptr;
}

ScenePopups* ScenePopups::current() { return g_current; }
void ScenePopups::awake() { g_current = this; }
void ScenePopups::onDestroy() {
    // In a scene change the new object may awake before the old one is destroyed; the old one must
    // not clear the new pointer.
    if (g_current == this) g_current = nullptr;
}

void ScenePopups::OnSettingTapped() { MainPopupBridge::Open(popupSetting); }
void ScenePopups::OnRateTapped() { MainPopupBridge::Open(popupRate); }

PD_REGISTER_COMPONENT(ScenePopups) {
    bind.field("popupSetting", &ScenePopups::popupSetting)
        .field("popupRate", &ScenePopups::popupRate)
        .handler("OnSettingTapped", &ScenePopups::OnSettingTapped)
        .handler("OnRateTapped", &ScenePopups::OnRateTapped);
}
