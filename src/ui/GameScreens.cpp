#include "ui/GameScreens.h"

#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Canvas.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"
#include "ui/PopupManifest.h"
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

// The tutorial's skip button sits just below its confirmation; the game manager shows it.
void addSkipTutorialButton(Engine& engine, GameObject* hubObj, GameObject* gameManager) {
    LayoutResult skip = loadLayout(engine, "Tutorial/ButtonSkipTutorial", hubObj);
    if (!skip.root) return;
    skip.root->setActive(false);
    if (auto* gm = gameManager ? gameManager->getComponent<GameManagerData>() : nullptr)
        gm->goButtonSkipTutorial = skip.root;
}

}  // namespace

GameObject* buildPopupHub(Engine& engine, GameObject* parent) {
    GameObject* hubObj = engine.createObject("PopupHub", parent);
    hubObj->transform().setRect(true);
    auto* canvas = hubObj->addComponent<Canvas>();
    canvas->setReferenceResolution({1080, 1920});
    canvas->setSortingOrder(100);
    auto* hub = hubObj->addComponent<MainPopupBridge>();
    // The random gift box drifts below every popup.
    LayoutResult gift = loadLayout(engine, "Hub/GiftRandom", hubObj);
    for (auto& e : gift.errors) Log::error("layout " + e.text());
    // One inactive slot per manifest line, in its order; a slot builds its popup when first shown.
    const PopupManifest manifest = PopupManifest::load(engine.resources());
    for (const std::string& e : manifest.errors) Log::error(e);
    for (const PopupManifestEntry& entry : manifest.entries) {
        if (entry.name == "PopupSkipTutorial") addSkipTutorialButton(engine, hubObj, parent);
        GameObject* o = uikit::fill(hubObj, entry.slotName());
        o->setActive(false);
        auto* slot = o->addComponent<CachePopup>();
        slot->popupFileName = entry.layout;
        hub->AddSlot(entry.name, slot);
    }
    // A sparkle on every tap, above every scene and popup.
    LayoutResult tap = loadLayout(engine, "Effects/TapFX", hubObj);
    for (auto& e : tap.errors) Log::error("layout " + e.text());
    return hubObj;
}
