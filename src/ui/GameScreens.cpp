#include "ui/GameScreens.h"

#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "ui/CachePopup.h"
#include "ui/HomeController.h"
#include "ui/MainButtonBridge.h"
#include "ui/MainPopupBridge.h"
#include "ui/UiKit.h"

using namespace engine;
using uikit::color::text;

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
    hub->popupCacheSkipTutorial = slot(hubObj, "SlotSkipTutorial", "PopupSkipTutorial");
    return hubObj;
}

void buildMainScene(Engine& engine) {
    GameObject* root = makeScreenCanvas(engine, "Canvas");
    auto* home = root->addComponent<HomeController>();
    auto* bridge = root->addComponent<MainButtonBridge>();

    GameObject* bg = uikit::fill(root, "Background");
    uikit::image(bg, "", uikit::color::bgTop);

    // Title
    GameObject* title = uikit::rect(root, "Title", {0, 1}, {1, 1}, {0, -60}, {-80, 170}, {0.5f, 1});
    uikit::image(title, "ui/panel/panel_header");
    uikit::label(uikit::fill(title, "Text"), "Paper Doll Atelier", 72, Color::white());

    // The doll, large and centred.
    GameObject* doll = uikit::rect(root, "Doll", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 170}, {560, 1120});
    auto* dollImage = doll->addComponent<DollImage>();
    home->characterImage = dollImage;

    // Feature buttons down both sides.
    struct Side {
        const char* name;
        const char* caption;
        const char* icon;
        const char* handler;
        void (MainButtonBridge::*fn)();
        Color tint;
    };
    const Side left[] = {
        {"ButtonWardrobe", "Wardrobe", "ui/icon/wardrobe", "MainButtonBridge.OnWardrobeTapped", &MainButtonBridge::OnWardrobeTapped, uikit::color::violet},
        {"ButtonSignin", "Daily", "ui/icon/calendar", "MainButtonBridge.OnSigninTapped", &MainButtonBridge::OnSigninTapped, uikit::color::sun},
        {"ButtonQuest", "Quests", "ui/icon/quest", "MainButtonBridge.OnQuestTapped", &MainButtonBridge::OnQuestTapped, uikit::color::mint},
        {"ButtonGallery", "Gallery", "ui/icon/gallery", "MainButtonBridge.OnGalleryTapped", &MainButtonBridge::OnGalleryTapped, uikit::color::pink},
    };
    const Side right[] = {
        {"ButtonStore", "Store", "ui/icon/store", "MainButtonBridge.OnStoreTapped", &MainButtonBridge::OnStoreTapped, uikit::color::pink},
        {"ButtonSpin", "Spin", "ui/icon/wheel", "MainButtonBridge.OnSpinTapped", &MainButtonBridge::OnSpinTapped, uikit::color::sun},
        {"ButtonReward", "Gifts", "ui/icon/gift", "MainButtonBridge.OnRewardTapped", &MainButtonBridge::OnRewardTapped, uikit::color::violet},
    };
    Handle<MainButtonBridge> b(bridge);
    for (int i = 0; i < 4; ++i)
        uikit::pillButton(root, left[i].name, {0, 0.5f}, {110, 600 - i * 210.f}, {150, 150}, left[i].tint,
                          left[i].caption, left[i].handler, bridge, [b, fn = left[i].fn] { if (b) (b.get()->*fn)(); },
                          left[i].icon);
    for (int i = 0; i < 3; ++i)
        uikit::pillButton(root, right[i].name, {1, 0.5f}, {-110, 600 - i * 210.f}, {150, 150}, right[i].tint,
                          right[i].caption, right[i].handler, bridge, [b, fn = right[i].fn] { if (b) (b.get()->*fn)(); },
                          right[i].icon);

    // The big mode buttons at the bottom.
    Handle<HomeController> h(home);
    GameObject* bottom = uikit::rect(root, "Bottom", {0, 0}, {1, 0}, {0, 60}, {0, 420}, {0.5f, 0});
    auto big = [&](const char* name, const char* caption, const char* icon, Vec2 pos, Vec2 size, const char* sprite,
                   const char* handler, std::function<void()> fn) {
        GameObject* o = uikit::rect(bottom, name, {0.5f, 0}, {0.5f, 0}, pos, size);
        uikit::image(o, sprite);
        uikit::button(o, handler, home, std::move(fn));
        GameObject* ic = uikit::rect(o, "Icon", {0, 0.5f}, {0, 0.5f}, {size.y * 0.55f, 0}, {size.y * 0.7f, size.y * 0.7f});
        uikit::image(ic, icon)->setRaycastTarget(false);
        GameObject* t = uikit::rect(o, "Text", {0, 0}, {1, 1}, {size.y * 0.35f, 4}, {-size.y * 0.7f, 0});
        uikit::label(t, caption, int(size.y * 0.36f), Color::white());
    };
    big("ButtonCharacter", "Doll Maker", "ui/icon/hanger", {0, 300}, {760, 170}, "ui/button/button_pink",
        "HomeController.OnCharacterTapped", [h] { if (h) h->OnCharacterTapped(); });
    big("ButtonDecorate", "Decorate", "ui/icon/camera", {-212, 90}, {400, 150}, "ui/button/button_purple",
        "HomeController.OnDollMakerTapped", [h] { if (h) h->OnDollMakerTapped(); });
    big("ButtonBattle", "Battle", "ui/icon/battle", {212, 90}, {400, 150}, "ui/button/button_yellow",
        "HomeController.OnBattleTapped", [h] { if (h) h->OnBattleTapped(); });

    // The battle is not in the game yet: it opens a placeholder in this scene.
    GameObject* battleSlot = uikit::fill(root, "PopupBattle");
    battleSlot->setActive(false);
    auto* bs = battleSlot->addComponent<CachePopup>();
    bs->popupFileName = "PopupBattle";
    home->popupBattle = bs;
}
