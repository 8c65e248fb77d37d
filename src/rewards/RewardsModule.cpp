#include "rewards/RewardsModule.h"

#include "core/GameManagerData.h"
#include "core/ports/ViewBridge.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "rewards/CoinRewardPopup.h"
#include "rewards/DailyCycleWatcher.h"

namespace rewards {

void registerCoinImage(engine::ComponentRegistry&);
void registerCoinRewardPopup(engine::ComponentRegistry&);
void registerMoreCoinPopup(engine::ComponentRegistry&);
void registerWatchVideoPopups(engine::ComponentRegistry&);
void registerPopupTabInter(engine::ComponentRegistry&);
void registerRedDots(engine::ComponentRegistry&);
void registerNotiManager(engine::ComponentRegistry&);
void registerDailyCycleWatcher(engine::ComponentRegistry&);
void registerItemDailyReward(engine::ComponentRegistry&);
void registerDailyRewardPopup(engine::ComponentRegistry&);
void registerSpinPopup(engine::ComponentRegistry&);
void registerFreeGiftPopup(engine::ComponentRegistry&);
void registerReceiveItemPopup(engine::ComponentRegistry&);
void registerOnlineReward(engine::ComponentRegistry&);
void registerQuestCell(engine::ComponentRegistry&);
void registerDailyQuestPopup(engine::ComponentRegistry&);
void registerDailyDealShop(engine::ComponentRegistry&);
void registerStorePopup(engine::ComponentRegistry&);
void registerTreasureController(engine::ComponentRegistry&);
void registerCommunityController(engine::ComponentRegistry&);


void registerRewardComponents(engine::ComponentRegistry& r) {
    registerCoinImage(r);
    registerCoinRewardPopup(r);
    registerMoreCoinPopup(r);
    registerWatchVideoPopups(r);
    registerPopupTabInter(r);
    registerRedDots(r);
    registerNotiManager(r);
    registerDailyCycleWatcher(r);
    registerItemDailyReward(r);
    registerDailyRewardPopup(r);
    registerSpinPopup(r);
    registerFreeGiftPopup(r);
    registerReceiveItemPopup(r);
    registerOnlineReward(r);
    registerQuestCell(r);
    registerDailyQuestPopup(r);
    registerDailyDealShop(r);
    registerStorePopup(r);
    registerTreasureController(r);
    registerCommunityController(r);

}

void registerRewards(engine::Engine& engine) {
    if (auto* registry = engine.service<engine::ComponentRegistry>()) registerRewardComponents(*registry);
    auto& bridge = ViewBridge::instance();
    bridge.findCoinRewardLabel = [](engine::GameObject* popup) -> engine::GameObject* {
        if (!popup) return nullptr;
        auto* p = popup->getComponentInChildren<CoinRewardPopup>(true);
        return p && p->txtCoinValue ? p->txtCoinValue->gameObject() : nullptr;
    };
}

void attachRewardHub(engine::Engine& engine, GameManagerData& gm, engine::GameObject& hub) {
    if (!hub.getComponent<DailyCycleWatcher>()) hub.addComponent<DailyCycleWatcher>();
    if (!gm.objPopupCoinReward) {
        auto r = engine::LayoutLoader(engine).loadInactive("Popups/PopupCoinReward", &hub);
        for (auto& e : r.errors) engine::Log::error(e.text());
        if (r.root) gm.objPopupCoinReward = r.root;
    }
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
