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
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "ui/AnimationPopup.h"
#include "ui/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace c = uikit::color;

namespace {

using Ctrl = DecoreSceneController;

GameObject* iconButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, const std::string& icon,
                       const std::string& caption, const std::string& handler, Ctrl* ctrl, void (Ctrl::*m)(),
                       Color tint = c::pink) {
    engine::Handle<Ctrl> h(ctrl);
    return uikit::pillButton(parent, name, anchor, pos, {112, 112}, tint, caption, handler, ctrl,
                             [h, m] {
                                 if (auto* s = h.get()) (s->*m)();
                             },
                             icon);
}

GameObject* notice(GameObject* parent, const std::string& name, const std::string& text, Color tint,
                   engine::Label** labelOut = nullptr) {
    GameObject* n = uikit::rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 420}, {820, 120});
    uikit::image(n, "ui/panel/panel_main", tint)->setRaycastTarget(false);
    auto* l = uikit::label(uikit::fill(n, "Text", 20), text, 36, c::text);
    l->setBestFit(true, 20, 36);
    if (labelOut) *labelOut = l;
    n->setActive(false);
    return n;
}

// A question popup: dim backdrop, panel, text, yes and no buttons.
GameObject* question(GameObject* parent, const std::string& name, const std::string& text, const std::string& yesText,
                     const std::string& yesHandler, std::function<void()> yes, const std::string& noText,
                     const std::string& noHandler, std::function<void()> no, GameObject** yesOut = nullptr) {
    GameObject* p = uikit::fill(parent, name);
    auto* dim = uikit::image(p, "", c::dim);
    GameObject* panel = uikit::rect(p, "Content", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 520});
    uikit::image(panel, "ui/panel/panel_main", c::panel);
    uikit::label(uikit::rect(panel, "Text", {0, 1}, {1, 1}, {0, -150}, {-80, 200}), text, 44, c::text)->setWrap(true);
    auto* anim = p->addComponent<AnimationPopup>();
    anim->background = dim;
    anim->content = panel;
    anim->animationType = PopupAnimationType::scale;
    engine::Handle<GameObject> self(p);
    auto hideThen = [self](std::function<void()> fn) {
        return [self, fn] {
            if (auto* o = self.get())
                if (auto* a = o->getComponent<AnimationPopup>()) a->OnHide();
            if (fn) fn();
        };
    };
    GameObject* y = uikit::pillButton(panel, "ButtonYes", {0.5f, 0}, {170, 110}, {300, 110}, c::pink, "", yesHandler,
                                      nullptr, hideThen(std::move(yes)));
    uikit::image(y, "ui/button/button_pink")->setColor(Color::white());
    uikit::label(uikit::fill(y, "Label"), yesText, 40, Color::white());
    GameObject* n = uikit::pillButton(panel, "ButtonNo", {0.5f, 0}, {-170, 110}, {300, 110}, c::violet, "", noHandler,
                                      nullptr, hideThen(std::move(no)));
    uikit::label(uikit::fill(n, "Label"), noText, 40, Color::white());
    if (yesOut) *yesOut = y;
    p->setActive(false);
    return p;
}

GameObject* scrollPage(GameObject* parent, const std::string& name, bool horizontal, GameObject** contentOut) {
    GameObject* page = uikit::fill(parent, name);
    uikit::image(page, "", Color{1, 1, 1, 0.001f});
    page->addComponent<engine::RectMask>();
    auto* sv = page->addComponent<engine::ScrollView>();
    GameObject* content = uikit::rect(page, "Content", {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
    sv->content = content;
    sv->horizontal = horizontal;
    sv->vertical = !horizontal;
    auto* fit = content->addComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    *contentOut = content;
    return page;
}

engine::GridLayoutGroup* grid(GameObject* content, Vec2 cell, int rows) {
    auto* g = content->addComponent<engine::GridLayoutGroup>();
    g->cellSize = cell;
    g->spacing = {18, 18};
    g->padding = {24, 24, 20, 20};
    g->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    g->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = rows;
    return g;
}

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
        if (auto* s = h.get())
            if (cell.data) s->PlaceCharacter(cell.data->characterId);
    };
    list->onDeleteDoll = [h](std::shared_ptr<DollDecoreData> doll) {
        if (auto* s = h.get()) s->ShowPopupDeleteCharacter(std::move(doll));
    };
    engine::Handle<TabScrollDoll> lh(list);
    ctrl->reloadDollList = [lh] {
        if (auto* l = lh.get()) l->LoadListCharacters();
    };
}

}  // namespace

namespace DecoreSceneBuilder {

DecoreSceneController* Build(engine::Engine& e) {
    const DecoreCatalogue& catalogue = DecoreCatalogue::shared(e);
    auto* gm = GameManagerData::instance();
    const bool bgEdit = gm && gm->isBackgroundEdit;
    GameObject* root = e.createObject("DecoreScene");

    // --- the photo canvas -------------------------------------------------------------------------------
    GameObject* photoCanvasObj = e.createObject("DecoreCanvas", root);
    auto* photoCanvas = photoCanvasObj->addComponent<engine::Canvas>();
    photoCanvas->setSortingOrder(0);
    photoCanvasObj->transform().setRect(true);
    // The capture area; a capture stretches its first child (the background) over it.
    GameObject* holder = uikit::fill(photoCanvasObj, "DecoreHolder");
    GameObject* bg = uikit::fill(holder, "Background");
    bg->transform().setSizeDelta({800, 400});
    auto* bgImage = uikit::image(bg, "");
    bgImage->setRaycastTarget(false);
    GameObject* view = uikit::rect(holder, "DecoreView", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {0, 0});

    GameObject* ctrlObj = e.createObject("DecoreSceneController", root);
    auto* ctrl = ctrlObj->addComponent<DecoreSceneController>();
    ctrl->decoreCanvas = photoCanvas;
    ctrl->decoreHolder = holder;
    ctrl->decoreView_ = view;
    ctrl->backgroundImage = bgImage;

    // --- the controls ---------------------------------------------------------------------------------
    GameObject* uiCanvasObj = e.createObject("UICanvas", root);
    uiCanvasObj->transform().setRect(true);
    uiCanvasObj->addComponent<engine::Canvas>()->setSortingOrder(10);
    GameObject* main = uikit::fill(uiCanvasObj, "MainUI");
    ctrl->objMainUIHolder = main;

    GameObject* top = uikit::rect(main, "TopBar", {0, 1}, {1, 1}, {0, -95}, {0, 170});
    const float step = 150;
    if (bgEdit) {
        iconButton(top, "ButtonBack", {0, 0.5f}, {90, 0}, "ui/icon/back", "", "DecoreSceneController.OnBackBackgroundEditTapped",
                   ctrl, &Ctrl::OnBackBackgroundEditTapped);
        iconButton(top, "ButtonClear", {1, 0.5f}, {-90 - step, 0}, "ui/icon/delete", "", "DecoreSceneController.OnClearAll",
                   ctrl, &Ctrl::OnClearAll, c::violet);
        iconButton(top, "ButtonSave", {1, 0.5f}, {-90, 0}, "ui/icon/save", "", "DecoreSceneController.SaveBackgroundDecore",
                   ctrl, &Ctrl::SaveBackgroundDecore, c::mint);
    } else {
        iconButton(top, "ButtonBack", {0, 0.5f}, {90, 0}, "ui/icon/back", "", "DecoreSceneController.OnBackTapped", ctrl,
                   &Ctrl::OnBackTapped);
        ctrl->objButtonBackToMain = iconButton(top, "ButtonMain", {0, 0.5f}, {90 + step, 0}, "ui/icon/home", "",
                                               "DecoreSceneController.BackToMain", ctrl, &Ctrl::BackToMain, c::sun);
        iconButton(top, "ButtonNew", {1, 0.5f}, {-90 - 4 * step, 0}, "ui/icon/plus", "", "DecoreSceneController.OnCreateNewPhoto",
                   ctrl, &Ctrl::OnCreateNewPhoto, c::violet);
        iconButton(top, "ButtonClear", {1, 0.5f}, {-90 - 3 * step, 0}, "ui/icon/delete", "", "DecoreSceneController.OnClearAll",
                   ctrl, &Ctrl::OnClearAll, c::violet);
        iconButton(top, "ButtonDownload", {1, 0.5f}, {-90 - 2 * step, 0}, "ui/icon/download", "",
                   "DecoreSceneController.OnSaveScreenshotTapped", ctrl, &Ctrl::OnSaveScreenshotTapped, c::sun);
        iconButton(top, "ButtonShare", {1, 0.5f}, {-90 - step, 0}, "ui/icon/share", "",
                   "DecoreSceneController.OnShareScreenshotTapped", ctrl, &Ctrl::OnShareScreenshotTapped, c::sun);
        iconButton(top, "ButtonSave", {1, 0.5f}, {-90, 0}, "ui/icon/save", "", "DecoreSceneController.SaveData", ctrl,
                   &Ctrl::SaveData, c::mint);
    }

    // Bottom: tab bar and pages.
    GameObject* bottom = uikit::rect(main, "BottomPanel", {0, 0}, {1, 0}, {0, 280}, {0, 560});
    uikit::image(bottom, "ui/panel/panel_main", c::panel);
    GameObject* tabBar = uikit::rect(bottom, "Tabs", {0, 1}, {1, 1}, {0, -62}, {-20, 116});
    GameObject* pagesObj = uikit::rect(bottom, "Pages", {0, 0}, {1, 1}, {0, -62}, {-20, -136});
    auto* tabs = ctrlObj->addComponent<PhotoDecoreController>();
    static const char* tabIcons[PhotoDecoreController::kTabCount] = {
        "ui/icon/hanger", "ui/icon/palette", "ui/icon/star_on", "ui/icon/name_edit", "ui/icon/gallery",
        "ui/icon/camera", "ui/icon/wardrobe", "ui/icon/gift", "ui/icon/chest"};
    engine::Handle<PhotoDecoreController> th(tabs);
    DecorePopup* photoList = nullptr;
    for (int i = 0; i < PhotoDecoreController::kTabCount; ++i) {
        const float w = 112;
        GameObject* t = uikit::rect(tabBar, "Tab" + std::to_string(i), {0, 0.5f}, {0, 0.5f},
                                    {10 + w * 0.5f + i * (w + 4), 0}, {w, 108});
        uikit::image(t, "ui/tab/tab_back", c::cell);
        uikit::image(uikit::rect(t, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {70, 70}), tabIcons[i])->setRaycastTarget(false);
        uikit::button(t, "PhotoDecoreController.OnDecoreTabClicked", tabs, [th, i] {
            if (auto* s = th.get()) s->OnDecoreTabClicked(i);
        });
        GameObject* dot = uikit::rect(t, "NewDot", {1, 1}, {1, 1}, {-14, -14}, {30, 30});
        uikit::image(dot, "ui/icon/red_dot")->setRaycastTarget(false);
        dot->setActive(false);
        tabs->tabs.emplace_back(t);
        tabs->markers.emplace_back(dot);
        GameObject* content = nullptr;
        GameObject* page = scrollPage(pagesObj, "Page" + std::to_string(i), true, &content);
        const int cat = PhotoDecoreController::CategoryOfTab(i);
        if (i == 0) {
            grid(content, {220, 330}, 1);
            dollPage(content, ctrl);
        } else if (cat >= 0) {
            grid(content, {150, 150}, 2);
            for (int item = 0; item < catalogue.count(cat); ++item) catalogueButton(content, cat, item, catalogue);
        } else {
            grid(content, {PhotoSlotView::kCellW, PhotoSlotView::kCellH}, 1)->spacing = {20, 0};
            content->transform().setAnchoredPosition({0, 0});
            DecorePopup* list = i == PhotoDecoreController::kPhotoTab ? page->addComponent<DecorePopup>()
                                                                      : page->addComponent<BackgroundDecorePopup>();
            list->listPhotoPreviewHolder = content;
            if (i == PhotoDecoreController::kPhotoTab) {
                engine::Handle<Ctrl> ch(ctrl);
                list->onPreview = [ch](ButtonPhotoPreview& slot) {
                    if (auto* s = ch.get()) s->OpenPhotoPreview(slot);
                };
                photoList = list;
                engine::Handle<DecorePopup> lh(list);
                GameObject* newCell = uikit::rect(content, "NewPhoto", {0, 1}, {0, 1}, {0, 0}, {200, 390});
                uikit::image(newCell, "ui/panel/panel_cell", c::cellSelected);
                uikit::image(uikit::rect(newCell, "Plus", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {110, 110}), "ui/icon/plus")
                    ->setRaycastTarget(false);
                uikit::label(uikit::rect(newCell, "Text", {0, 0}, {1, 0}, {0, 60}, {0, 80}), "New photo", 30, c::text);
                uikit::button(newCell, "DecorePopup.OnCreateTapped", list, [lh] {
                    if (auto* l = lh.get()) l->OnCreateTapped();
                });
            }
        }
        page->setActive(false);
        tabs->pages.emplace_back(page);
    }
    engine::Handle<PhotoDecoreController> tabsH(tabs);
    ctrl->openTab = [tabsH] { return tabsH.get() ? tabsH.get()->currentTab : -1; };
    ctrl->redrawTab = [tabsH](int t) {
        if (auto* s = tabsH.get()) s->RedrawTab(t);
    };

    // --- notices, questions, tools ---------------------------------------------------------------------
    GameObject* pop = uikit::fill(uiCanvasObj, "Popups");
    ctrl->objSaveNoti = notice(pop, "SaveNoti", "Saved!", c::cellSelected);
    ctrl->objSaveFailedNoti = notice(pop, "SaveFailedNoti", "Place something on the photo first", c::cell);
    ctrl->objScreenshotFailedNoti =
        notice(pop, "ScreenshotFailedNoti", "Unable to save the picture: the gallery is not allowed", c::cell);
    engine::Label* shareLabel = nullptr;
    ctrl->objShareNoti = notice(pop, "ShareNoti", "", c::cell, &shareLabel);
    ctrl->txtShareNoti = shareLabel;
    engine::Handle<Ctrl> h(ctrl);
    auto call = [h](void (Ctrl::*m)()) {
        return [h, m] {
            if (auto* s = h.get()) (s->*m)();
        };
    };
    ctrl->objPopupSave = question(pop, "PopupSave", "Save your changes before leaving?", "Save",
                                  "DecoreSceneController.SaveAndBack", call(&Ctrl::SaveAndBack), "No",
                                  "DecoreSceneController.BackToHome", call(&Ctrl::BackToHome));
    ctrl->objPopupSaveBackground =
        question(pop, "PopupSaveBackground", "Save this background?", "Save", "DecoreSceneController.SaveBackgroundDecore",
                 call(&Ctrl::SaveBackgroundDecore), "No", "DecoreSceneController.CancelBackgroundDecore",
                 call(&Ctrl::CancelBackgroundDecore));
    ctrl->popupCacheGallerySave = question(pop, "PopupGallerySave", "Save this photo first?", "Save",
                                           "DecoreSceneController.SaveData", call(&Ctrl::SaveData), "No",
                                           "DecoreSceneController.OnGalleryNoSave", nullptr);
    GameObject* yes = nullptr;
    ctrl->objClearPopup = question(pop, "PopupDeleteDoll", "Delete this doll?", "Delete", "DecoreSceneController.DeleteDoll",
                                   nullptr, "No", "DecoreSceneController.KeepDoll", nullptr, &yes);
    ctrl->buttonYesClearPopup = yes;
    // Colour picker: plain colours for background 0.
    GameObject* picker = uikit::rect(pop, "ColorPicker", {0.5f, 0}, {0.5f, 0}, {0, 700}, {900, 260});
    uikit::image(picker, "ui/panel/panel_main", c::panel);
    static const Color swatches[] = {Color::white(),
                                     Color::rgba8(255, 214, 230), Color::rgba8(255, 170, 200), Color::rgba8(255, 236, 180),
                                     Color::rgba8(200, 240, 210), Color::rgba8(190, 225, 255), Color::rgba8(220, 205, 255),
                                     Color::rgba8(255, 200, 160), Color::rgba8(120, 200, 190), Color::rgba8(90, 60, 110)};
    for (int i = 0; i < 10; ++i) {
        GameObject* sw = uikit::rect(picker, "Color" + std::to_string(i), {0, 1}, {0, 1},
                                     {70 + (i % 5) * 170.0f, -70 - (i / 5) * 120.0f}, {110, 100});
        uikit::image(sw, "ui/button/button_round", swatches[i]);
        const Color col = swatches[i];
        uikit::button(sw, "DecoreSceneController.ChangeBackgroundColor", ctrl, [h, col] {
            if (auto* s = h.get()) s->ChangeBackgroundColor(col);
        });
    }
    GameObject* close = uikit::rect(picker, "Close", {1, 1}, {1, 1}, {-10, -10}, {70, 70});
    uikit::image(close, "ui/icon/close");
    engine::Handle<GameObject> ph(picker);
    uikit::button(close, "DecoreSceneController.CloseColorPicker", ctrl, [ph] {
        if (auto* p = ph.get()) p->setActive(false);
    });
    picker->setActive(false);
    ctrl->objColorPicker = picker;
    // After a gallery save: the flash, then the share offer.
    ctrl->objFlash = ScreenshotFX::Build(pop, ctrl);
    // The photo preview, over everything on its own canvas (its captures draw it alone).
    ctrl->previewPopup = PreviewPhotoPopup::Build(root);
    ctrl->previewPopup.get()->galleryList = photoList;
    ctrl->objPopupShare = question(pop, "PopupShare", "Saved to your gallery! Share it too?", "Share",
                                   "SharePopup.OnShareTapped", call(&Ctrl::OnShareScreenshotTapped), "Done",
                                   "SharePopup.OnDoneTapped", call(&Ctrl::SaveData));
    return ctrl;
}

}  // namespace DecoreSceneBuilder

void registerDecorationComponents(engine::ComponentRegistry& r) {
    r.type<DecoreObject>()
        .field("characterId", &DecoreObject::characterId_)
        .field("decoreId", &DecoreObject::decoreId_)
        .field("itemId", &DecoreObject::itemId_)
        .field("messageText", &DecoreObject::messageText_)
        .field("showControlPanelOnInit", &DecoreObject::showControlPanelOnInit)
        .handler("OnDeleteTapped", &DecoreObject::OnDeleteTapped)
        .handler("OnFlip", &DecoreObject::OnFlip)
        .handler("OnTopTapped", &DecoreObject::OnTopTapped);
    r.type<DecoreSceneController>()
        .handler("OnBackTapped", &Ctrl::OnBackTapped)
        .handler("SaveData", &Ctrl::SaveData)
        .handler("SaveAndBack", &Ctrl::SaveAndBack)
        .handler("BackToHome", &Ctrl::BackToHome)
        .handler("BackToMain", &Ctrl::BackToMain)
        .handler("OnClearAll", &Ctrl::OnClearAll)
        .handler("OnCreateNewPhoto", &Ctrl::OnCreateNewPhoto)
        .handler("OnSaveScreenshotTapped", &Ctrl::OnSaveScreenshotTapped)
        .handler("OnShareScreenshotTapped", &Ctrl::OnShareScreenshotTapped)
        .handler("SaveBackgroundDecore", &Ctrl::SaveBackgroundDecore)
        .handler("CancelBackgroundDecore", &Ctrl::CancelBackgroundDecore)
        .handler("OnBackBackgroundEditTapped", &Ctrl::OnBackBackgroundEditTapped)
        .handler("OnGalleryTapped", &Ctrl::OnGalleryTapped);
    r.type<PhotoDecoreController>().handler("OnDecoreTabClicked", &PhotoDecoreController::OnDecoreTabClicked);
    r.type<DecoreItemButton>()
        .field("decoreId", &DecoreItemButton::decoreId)
        .field("decoreItemIndex", &DecoreItemButton::decoreItemIndex)
        .handler("OnClick", &DecoreItemButton::OnClick);
    r.type<DecorePopup>().handler("OnCreateTapped", &DecorePopup::OnCreateTapped);
    r.type<ButtonPhotoPreview>().handler("OnClick", &ButtonPhotoPreview::OnClick);
    r.type<PreviewPhotoPopup>()
        .handler("OnEditTapped", &PreviewPhotoPopup::OnEditTapped)
        .handler("OnRemoveTapped", &PreviewPhotoPopup::OnRemoveTapped)
        .handler("OnDownloadTapped", &PreviewPhotoPopup::OnDownloadTapped)
        .handler("OnShareTapped", &PreviewPhotoPopup::OnShareTapped)
        .handler("Hide", &PreviewPhotoPopup::Hide);
    r.type<ButtonBackgroundPreview>().handler("OnEditTapped", &ButtonBackgroundPreview::OnEditTapped);
}

void registerDecoration(engine::Engine& engine) {
    if (auto* r = engine.service<engine::ComponentRegistry>()) registerDecorationComponents(*r);
    engine.registerScene(ScreenType::decore, "Decore", [](engine::Engine& e, engine::Scene&) {
        DecoreSceneBuilder::Build(e);
    });
}
