/*
 * Connects the reward popups to the hub, the game manager and the view bridge. Two callbacks are
 * installed first, then the day watcher and the tab tip, and last the two popups the game manager
 * shows. Apart from the callbacks, which are replaced on each call, a part is added only where it
 * is not there yet, so a repeated call does not double it.
 */
#include "rewards/RewardsModule.h"

#include "core/GameManagerData.h"
#include "core/ports/ViewBridge.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "rewards/CoinRewardPopup.h"
#include "rewards/DailyCycleWatcher.h"
#include "rewards/WatchVideoPopup.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

namespace rewards {

void attachRewardHub(engine::Engine& engine, GameManagerData& gm, engine::GameObject& hub) {
    // The search includes inactive children, because the popup is built inactive.
    ViewBridge::instance().findCoinRewardLabel = [](engine::GameObject* popup) -> engine::GameObject* {
        if (!popup) return nullptr;
        auto* p = popup->getComponentInChildren<CoinRewardPopup>(true);
        return p && p->txtCoinValue ? p->txtCoinValue->gameObject() : nullptr;
    };
    // True means the question is on screen and yes will run only if the player agrees. False means
    // that nothing was asked and yes has not been run.
    ViewBridge::instance().askBeforeVideo = [](std::function<void()> yes) -> bool {
        auto* bridge = MainPopupBridge::instance();
        auto* slot = bridge ? bridge->Slot("PopupAdVideo") : nullptr;
        if (!slot) return false;
        bridge->ShowPopup("PopupAdVideo");
        auto* ask = slot->GetOriginComponent<PopupAdVideo>();
        if (!ask) return false;
        engine::Handle<PopupAdVideo> popup(ask);
        // The action is stored and may be called after the popup is gone, so it holds a handle and
        // tests it. The popup is closed before yes runs, so whatever yes opens does not compete
        // with it.
        ask->actionYesTapped = [popup, yes = std::move(yes)] {
            if (popup) popup->OnHide();
            if (yes) yes();
        };
        return true;
    };
    if (!hub.getComponent<DailyCycleWatcher>()) hub.addComponent<DailyCycleWatcher>();
    // The tab tip is the hub's view that CheckPopupTabInter switches on: its manifest slot.
    if (auto* bridge = hub.getComponent<MainPopupBridge>())
        if (auto* slot = bridge->Slot("PopupTabInter"); slot && !bridge->objPopupTabInter)
            bridge->objPopupTabInter = slot->gameObject();
    if (!gm.objPopupCoinReward) {
        auto r = engine::LayoutLoader(engine).loadInactive("Popups/PopupCoinReward", &hub);
        // Load errors are only logged; a root that was built in spite of them is still used.
        for (auto& e : r.errors) engine::Log::error(e.text());
        if (r.root) gm.objPopupCoinReward = r.root;
    }
    // Built after the coin popup, so it comes later among the hub's children. The picture and the
    // try button are looked up only in a popup built here.
    if (!gm.objPopupReceiveItem) {
        auto r = engine::LayoutLoader(engine).loadInactive("Popups/PopupReceiveItem", &hub);
        for (auto& e : r.errors) engine::Log::error(e.text());
        if (r.root) {
            gm.objPopupReceiveItem = r.root;
            gm.imageIconPopupReceiveItem = r.root->find("Content/Item");
            gm.objButtonTryItem = r.root->find("Content/ButtonTry");
        }
    }
}

}  // namespace rewards
