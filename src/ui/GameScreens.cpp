#include "ui/GameScreens.h"

#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"
#include "ui/UiKit.h"

using namespace engine;

GameObject* makeScreenCanvas(Engine& engine, const char* name, int sortingOrder) {
    GameObject* root = engine.createObject(name);
    root->transform().setRect(true);
    auto* c = root->addComponent<Canvas>();
    c->setReferenceResolution({1080, 1920});
    c->setSortingOrder(sortingOrder);
    return root;
}

namespace {

Handle<CachePopup> slot(GameObject* hubCanvas, const char* name, const char* file) {
    GameObject* o = uikit::fill(hubCanvas, name);
    o->setActive(false);
    auto* c = o->addComponent<CachePopup>();
    c->popupFileName = file;
    return c;
}

}  // namespace

GameObject* buildPopupHub(Engine& engine, GameObject* parent) {
    GameObject* hubObj = engine.createObject("PopupHub", parent);
    hubObj->transform().setRect(true);
    auto* canvas = hubObj->addComponent<Canvas>();
    canvas->setReferenceResolution({1080, 1920});
    canvas->setSortingOrder(100);
    auto* hub = hubObj->addComponent<MainPopupBridge>();
    hub->popupCacheWardrobe = slot(hubObj, "SlotWardrobe", "PopupWardrobe");
    hub->popupCacheStore = slot(hubObj, "SlotStore", "PopupStore");
    hub->popupCacheDaily = slot(hubObj, "SlotDaily", "PopupDaily");
    hub->popupCacheSpin = slot(hubObj, "SlotSpin", "PopupSpin");
    hub->popupCacheGallery = slot(hubObj, "SlotGallery", "PopupGallery");
    hub->popupCacheQuest = slot(hubObj, "SlotQuest", "PopupQuest");
    hub->popupPreviewPhoto = slot(hubObj, "SlotPreviewPhoto", "PopupPreviewPhoto");
    hub->popupCacheScreenshotFz = slot(hubObj, "SlotScreenshotFz", "PopupScreenshotFz");
    hub->popupCachePhotoPermission = slot(hubObj, "SlotPhotoPermission", "PopupPhotoPermission");
    hub->popupCacheFreeGift = slot(hubObj, "SlotFreeGift", "PopupFreeGift");
    hub->popupCacheMoreCoin = slot(hubObj, "SlotMoreCoin", "PopupMoreCoin");
    // The tutorial's skip button sits just below its confirmation.
    LayoutResult skip = loadLayout(engine, "Tutorial/ButtonSkipTutorial", hubObj);
    if (skip.root) {
        skip.root->setActive(false);
        if (auto* gm = parent ? parent->getComponent<GameManagerData>() : nullptr) gm->goButtonSkipTutorial = skip.root;
    }
    hub->popupCacheSkipTutorial = slot(hubObj, "SlotSkipTutorial", "PopupSkipTutorial");
    return hubObj;
}
