/*
 * Turns the scene's JSON layout into live objects and connects them. Build loads the document,
 * rewrites it for background edit while it is still data, instantiates it and looks up the scene
 * controller and the tab controller on one object. It then fills the tab pages and gives the
 * controller callbacks for the tabs and the doll list, so the controller needs no knowledge of
 * those classes. The callbacks hold handles and check them when called, because the objects may be
 * destroyed first.
 */
#include "decoration/DecoreSceneBuilder.h"

#include "core/CoreModule.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "decoration/ButtonPhotoPreview.h"
#include "decoration/DecoreCatalogue.h"
#include "decoration/DecoreItemButton.h"
#include "decoration/DecoreItemFactory.h"
#include "decoration/DecoreObject.h"
#include "decoration/DecorePopup.h"
#include "decoration/DecoreSceneController.h"
#include "decoration/PhotoDecoreController.h"
#include "decoration/PreviewPhotoPopup.h"
#include "decoration/ScreenshotFX.h"
#include "dollmaker/DollCell.h"
#include "dollmaker/TabScrollDoll.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineTypes.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RawImage.h"
#include "engine/ui/Button.h"
#include "ui/UiKit.h"

using engine::GameObject;
namespace c = uikit::color;

namespace {

using Ctrl = DecoreSceneController;
constexpr const char* kLayout = "Scenes/Decore";
constexpr const char* kTopBar = "UICanvas/MainUI/TopBar";

// Looks at direct children and returns the first match, or nullptr. The pointer leads into the
// parent's JSON array, so it must not be kept across an insert or erase there.
nlohmann::json* child(nlohmann::json& node, const std::string& name) {
    auto it = node.find("children");
    if (it == node.end()) return nullptr;
    for (auto& c : *it)
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Follows a path of names down from the root node, whose own name is not part of the path.
// "UICanvas/MainUI/TopBar" is cut at the slashes into three lookups; the first name that is not
// found ends the walk with nullptr.
nlohmann::json* nodeAt(nlohmann::json& doc, const std::string& path) {
    nlohmann::json* n = &doc["root"];
    size_t from = 0;
    while (n && from <= path.size()) {
        const size_t slash = path.find('/', from);
        n = child(*n, path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return n;
}

// Replaces the whole handler list rather than adding to it, so the handler named in the layout no
// longer runs.
void setOnClick(nlohmann::json& button, const std::string& handler) {
    for (auto& comp : button["components"])
        if (comp.value("type", "") == "Button") comp["onClick"] = nlohmann::json::array({handler});
}

// Background edit keeps back, clear and save in the top bar: back and save answer for the
// background, the photo buttons (main menu, new, download, share) are left out.
void toBackgroundEditTopBar(nlohmann::json& doc) {
    nlohmann::json* top = nodeAt(doc, kTopBar);
    if (!top) return;
    auto& kids = (*top)["children"];
    // erase returns the element after the removed one, so the iterator moves on by itself only
    // when a button is kept. The lookups for back, save and clear come after this loop because
    // erasing shifts the array's elements.
    for (auto it = kids.begin(); it != kids.end();) {
        const std::string name = it->value("name", "");
        if (name == "ButtonMain" || name == "ButtonNew" || name == "ButtonDownload" || name == "ButtonShare")
            it = kids.erase(it);
        else
            ++it;
    }
    if (auto* back = child(*top, "ButtonBack")) setOnClick(*back, "DecoreSceneController.OnBackBackgroundEditTapped");
    if (auto* save = child(*top, "ButtonSave")) setOnClick(*save, "DecoreSceneController.SaveBackgroundDecore");
    if (auto* clear = child(*top, "ButtonClear")) (*clear)["rect"]["pos"] = {-240, 0};
    // With the reference cleared in the data, the controller's handle stays empty and its start()
    // skips the button.
    if (auto* ctrl = nodeAt(doc, "DecoreSceneController"))
        for (auto& comp : (*ctrl)["components"])
            if (comp.value("type", "") == "DecoreSceneController") comp["objButtonBackToMain"] = nullptr;
}

// The app keeps the registry as an engine service; a scene built on its own (tests) gets one
// with the engine, ui and decoration types.
const engine::ComponentRegistry& registryFor(engine::Engine& e) {
    if (auto* r = e.service<engine::ComponentRegistry>()) return *r;
    // Built on the first call that needs it and kept for the rest of the run, so the returned
    // reference stays valid.
    static const engine::ComponentRegistry own = [] {
        engine::ComponentRegistry r;
        engine::registerEngineTypes(r);
        engine::addRegisteredComponents(r);
        return r;
    }();
    return own;
}

// Makes one 150 by 150 button with a 130 by 130 picture, which leaves 10 units on each side. The
// ad icon and the new tag start hidden, and the DecoreItemButton gets handles to both.
void catalogueButton(GameObject* content, int cat, int item, const DecoreCatalogue& catalogue) {
    GameObject* b = uikit::rect(content, "Item" + std::to_string(item), {0, 1}, {0, 1}, {0, 0}, {150, 150});
    uikit::image(b, "ui/panel/panel_cell", c::cell);
    GameObject* pic = uikit::rect(b, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    auto* img = uikit::image(pic, catalogue.sprite(cat, item));
    img->setPreserveAspect(true);
    img->setRaycastTarget(false);
    auto* d = b->addComponent<DecoreItemButton>();
    d->decoreId = cat;
    d->decoreItemIndex = item;
    d->spriteName = catalogue.sprite(cat, item);
    d->unlockCondition = catalogue.condition(cat, item);
    GameObject* ad = uikit::rect(b, "AdIcon", {1, 0}, {1, 0}, {-30, 30}, {54, 54});
    uikit::image(ad, "ui/icon/video_ad")->setRaycastTarget(false);
    ad->setActive(false);
    d->objAdIcon = ad;
    GameObject* tag = uikit::rect(b, "NewTag", {0, 1}, {0, 1}, {36, -26}, {72, 40});
    uikit::image(tag, "ui/icon/new_tag")->setRaycastTarget(false);
    tag->setActive(false);
    d->objNewTag = tag;
    engine::Handle<DecoreItemButton> h(d);
    uikit::button(b, "DecoreItemButton.OnClick", d, [h] {
        if (auto* s = h.get()) s->OnClick();
    });
}

// The saved dolls: the doll list's add cell and cells; a doll tap places the doll on the canvas.
void dollPage(GameObject* content, Ctrl* ctrl) {
    auto* list = TabScrollDoll::Attach(content, {220, 330});
    if (!list) return;
    engine::Handle<Ctrl> h(ctrl);
    list->onPlaceDoll = [h](DollCell& cell) {
        // A cell without data places nothing.
        if (auto* s = h.get())
            if (cell.data) s->PlaceCharacter(cell.data->characterId);
    };
    list->onDeleteDoll = [h](std::shared_ptr<DollDecoreData> doll) {
        if (auto* s = h.get()) s->ShowPopupDeleteCharacter(std::move(doll));
    };
    engine::Handle<TabScrollDoll> lh(list);
    // ShowPopupDeleteCharacter calls this after removing a doll, so the list stops showing it.
    ctrl->reloadDollList = [lh] {
        if (auto* l = lh.get()) l->LoadListCharacters();
    };
}

}  // namespace

namespace DecoreSceneBuilder {

// Returns nullptr when the layout or the controller is missing. When just the tab controller is
// missing it returns a controller whose pages are not filled and whose tab callbacks and preview
// are unset, which is why the controller tests them before use.
DecoreSceneController* Build(engine::Engine& e) {
    const DecoreCatalogue& catalogue = DecoreCatalogue::shared(e);
    auto* gm = GameManagerData::instance();
    std::optional<nlohmann::json> doc = e.resources().loadJson(kLayout);
    if (!doc) {
        engine::Log::error(std::string("decoration scene: layout ") + kLayout + " is missing or does not parse");
        return nullptr;
    }
    // Has to come before the loader runs, since the objects are made from this document.
    if (gm && gm->isBackgroundEdit) toBackgroundEditTopBar(*doc);
    const engine::LayoutResult built = engine::LayoutLoader(e, &registryFor(e)).loadJson(*doc, kLayout, nullptr);
    // Layout errors are logged and the build goes on; it stops early if the controller or the tabs
    // cannot be found.
    for (const auto& err : built.errors) engine::Log::error("layout " + err.text());
    GameObject* root = built.root;
    GameObject* ctrlObj = root ? root->find("DecoreSceneController") : nullptr;
    auto* ctrl = ctrlObj ? ctrlObj->getComponent<Ctrl>() : nullptr;
    auto* tabs = ctrlObj ? ctrlObj->getComponent<PhotoDecoreController>() : nullptr;
    if (!ctrl || !tabs) {
        engine::Log::error(std::string("decoration scene: layout ") + kLayout + " has no DecoreSceneController");
        return ctrl;
    }

    // The pages' contents come from the catalogue and the saved dolls and photos.
    DecorePopup* photoList = nullptr;
    // Tab 0 gets the dolls, a tab with a category of 0 or more gets that category's items, and the
    // photo tab gets its preview callback. Other tabs keep what the layout gave them.
    for (int i = 0; i < int(tabs->pages.size()); ++i) {
        GameObject* page = tabs->pages[size_t(i)].get();
        GameObject* content = page ? page->find("Content") : nullptr;
        if (!content) continue;
        const int cat = PhotoDecoreController::CategoryOfTab(i);
        if (i == 0) {
            dollPage(content, ctrl);
        } else if (cat >= 0) {
            for (int item = 0; item < catalogue.count(cat); ++item) catalogueButton(content, cat, item, catalogue);
        } else if (i == PhotoDecoreController::kPhotoTab) {
            photoList = page->getComponent<DecorePopup>();
            if (photoList) {
                engine::Handle<Ctrl> ch(ctrl);
                // Must be set before the list builds its cells, because SpawnNewCell copies it
                // into each one.
                photoList->onPreview = [ch](ButtonPhotoPreview& slot) {
                    if (auto* s = ch.get()) s->OpenPhotoPreview(slot);
                };
            }
        }
    }
    engine::Handle<PhotoDecoreController> tabsH(tabs);
    // The -1 for a missing tab controller matches no tab, so SaveData then skips its redraw.
    ctrl->openTab = [tabsH] { return tabsH.get() ? tabsH.get()->currentTab : -1; };
    ctrl->redrawTab = [tabsH](int t) {
        if (auto* s = tabsH.get()) s->RedrawTab(t);
    };

    // The photo preview, over everything on its own canvas (its captures draw it alone); it is
    // sized to the running canvas, so it is made here rather than in the file.
    ctrl->previewPopup = PreviewPhotoPopup::Build(root);
    // photoList is still nullptr here if no photo page with a DecorePopup was found.
    ctrl->previewPopup.get()->galleryList = photoList;
    return ctrl;
}

}  // namespace DecoreSceneBuilder
