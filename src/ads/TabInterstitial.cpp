/*
 * Runs at most one ad step per tab choice. Without the remote service, or with its switch off, the
 * caller's flag stays untouched; when the tip applies but no hub exists, nothing is shown.
 */
#include "ads/TabInterstitial.h"

#include "ads/IAdController.h"
#include "core/GameManagerData.h"
#include "core/ports/RemoteConfig.h"
#include "engine/Engine.h"
#include "ui/MainPopupBridge.h"

namespace TabInterstitial {

void OnTabChosen(engine::Engine& engine, bool& forceShowInter) {
    auto* remote = engine.service<IRemoteConfig>();
    if (!remote || !remote->tabAdEnable()) return;
    auto* gm = GameManagerData::instance();
    if (gm && gm->enablePopupTipInter && !forceShowInter) {
        if (auto* hub = MainPopupBridge::instance()) hub->CheckPopupTabInter();
        return;
    }
    adController(engine).ShowInter("tab_item");
    forceShowInter = false;
}

}  // namespace TabInterstitial
