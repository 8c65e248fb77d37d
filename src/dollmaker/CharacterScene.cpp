/*
 * Builds the scene as one object tree under a canvas whose root carries DollSkinController. The
 * controller is created first because the buttons need a handle to it, and the objects built
 * afterwards are stored in its fields or in those of DollDecoreController, which sits on the lower
 * panel. A tap runs a callback that checks its handle and then calls a controller method. Object
 * names and list order matter here, since later steps look things up by path or by index.
 */
#include "dollmaker/CharacterScene.h"

#include "core/DollItemType.h"
#include "dollmaker/DollDecoreController.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollSkinController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "ui/AnimationPopup.h"
#include "ui/GameScreens.h"
#include "ui/UiKit.h"

using namespace engine;

namespace {

// A yes/no question popup in this scene (inactive until opened).
AnimationPopup* question(GameObject* root, const char* name, const char* title, const char* message,
                         const char* yes, const char* yesHandler, std::function<void()> onYes, const char* no,
                         const char* noHandler, std::function<void()> onNo, Component* target) {
    // The popup is switched off before it is filled, so it stays hidden until something opens it.
    GameObject* popup = uikit::fill(root, name);
    popup->setActive(false);
    GameObject* bg = uikit::fill(popup, "Background");
    Image* dim = uikit::image(bg, "", uikit::color::dim);
    GameObject* content = uikit::rect(popup, "Content", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {860, 640});
    uikit::image(content, "ui/panel/panel_main");
    GameObject* header = uikit::rect(content, "Header", {0, 1}, {1, 1}, {0, -10}, {-60, 140}, {0.5f, 1});
    uikit::image(header, "ui/panel/panel_header");
    uikit::label(uikit::fill(header, "Title"), title, 56, Color::white());
    uikit::label(uikit::rect(content, "Message", {0, 0.5f}, {1, 0.5f}, {0, 30}, {-120, 200}), message, 40)->setWrap(true);
    // Both buttons are 340 wide and sit 190 either side of the middle, which leaves a gap of 40
    // between them.
    GameObject* y = uikit::rect(content, "ButtonYes", {0.5f, 0}, {0.5f, 0}, {190, 110}, {340, 120});
    uikit::image(y, "ui/button/button_green");
    uikit::button(y, yesHandler, target, std::move(onYes));
    uikit::label(uikit::fill(y, "Text"), yes, 44, Color::white());
    GameObject* n = uikit::rect(content, "ButtonNo", {0.5f, 0}, {0.5f, 0}, {-190, 110}, {340, 120});
    uikit::image(n, "ui/button/button_grey");
    uikit::button(n, noHandler, target, std::move(onNo));
    uikit::label(uikit::fill(n, "Text"), no, 44, Color::white());
    // Content and Background are siblings under the popup, so scaling the card does not have to
    // scale the dim layer behind it. Nothing in this helper closes the popup when an answer is
    // tapped; that is up to the caller's callbacks or listeners.
    auto* anim = popup->addComponent<AnimationPopup>();
    anim->animationType = PopupAnimationType::scale;
    anim->content = content;
    anim->background = dim;
    return anim;
}

// Gives the icon path for a catalogue page. The strings are static with one slot per page, so the
// returned pointer outlives the call and asking for another page does not disturb it. The page
// must lie within 0 to kPageCount - 1, as it indexes the array unchecked. Page 6 has a fixed path
// instead of one made from its type name.
const char* tabIcon(int page) {
    static std::string names[DollDecoreController::kPageCount];
    if (page == 6) return "ui/tab/other";
    names[page] = std::string("ui/tab/") + dollItemTypeName(page);
    return names[page].c_str();
}

}  // namespace

void buildCharacterScene(Engine& engine) {
    GameObject* root = makeScreenCanvas(engine, "Canvas");
    auto* skin = root->addComponent<DollSkinController>();
    // The callbacks below copy this handle and test it before use, so a tap that arrives after the
    // controller is gone does nothing.
    Handle<DollSkinController> s(skin);

    uikit::image(uikit::fill(root, "Background"), "", uikit::color::bgTop);

    // --- doll stage (upper part) --------------------------------------------------------------
    GameObject* stage = uikit::rect(root, "Stage", {0, 0.40f}, {1, 1}, {0, 0}, {0, 0});
    // The pivot is at the bottom centre, so scaling the holder grows the doll upward from its
    // feet. The zoom values given to the catalogue further down count on this.
    GameObject* dollHolder = uikit::rect(stage, "DollHolder", {0.5f, 0}, {0.5f, 0}, {0, 20}, {500, 1000}, {0.5f, 0});
    GameObject* doll = uikit::fill(dollHolder, "Doll");
    auto* dollImage = doll->addComponent<DollImage>();
    skin->characterImage = dollImage;

    // Top bar: back, title, save.
    GameObject* top = uikit::rect(root, "TopBar", {0, 1}, {1, 1}, {0, -30}, {0, 150}, {0.5f, 1});
    uikit::pillButton(top, "ButtonBack", {0, 0.5f}, {100, 0}, {130, 130}, uikit::color::violet, "",
                      "DollSkinController.OnBackToHomeTapped", skin, [s] { if (s) s->OnBackToHomeTapped(); },
                      "ui/icon/back");
    GameObject* save = uikit::rect(top, "ButtonSave", {1, 0.5f}, {1, 0.5f}, {-150, 0}, {240, 120});
    uikit::image(save, "ui/button/button_green");
    uikit::button(save, "DollSkinController.SaveCurrentCharacter", skin, [s] { if (s) s->SaveCurrentCharacter(); });
    uikit::label(uikit::rect(save, "Text", {0, 0}, {1, 1}, {30, 0}, {-60, 0}), "Save", 46, Color::white());
    // The icon lies over the button and must not catch the tap meant for it.
    uikit::image(uikit::rect(save, "Icon", {0, 0.5f}, {0, 0.5f}, {50, 0}, {70, 70}), "ui/icon/save")->setRaycastTarget(false);

    // Tools at the right of the doll.
    struct Tool {
        const char* name;
        const char* icon;
        // This text and the member pointer below name the same method; the compiler does not
        // compare them, so change both together.
        const char* handler;
        // A plain member pointer lets one loop wire every entry, which means each method listed
        // must take no arguments and return nothing.
        void (DollSkinController::*fn)();
        Color tint;
        const char* caption;
    };
    // The order is fixed: the undo button is fetched as entry 0 and the badges are hung on entry 1
    // further down.
    const Tool tools[] = {
        {"ButtonUndo", "ui/icon/undo", "DollSkinController.OnUndoDecore", &DollSkinController::OnUndoDecore, uikit::color::violet, "Undo"},
        {"ButtonRandom", "ui/icon/random", "DollSkinController.OnRandomSkin", &DollSkinController::OnRandomSkin, uikit::color::sun, "Random"},
        {"ButtonLayer", "ui/icon/layer_top", "DollSkinController.OnLayerOrderTapped", &DollSkinController::OnLayerOrderTapped, uikit::color::mint, "Layer"},
        {"ButtonClear", "ui/icon/trash", "DollSkinController.ClearSkinDecore", &DollSkinController::ClearSkinDecore, uikit::color::pinkDark, "Clear"},
    };
    GameObject* toolObjs[4];
    // The buttons go down the right edge at -300, -500, -700 and -900. Each callback copies the
    // member pointer out of the table, because the table is a local that is gone by the time a
    // button is tapped.
    for (int i = 0; i < 4; ++i)
        toolObjs[i] = uikit::pillButton(stage, tools[i].name, {1, 1}, {-100, -300 - i * 200.f}, {130, 130}, tools[i].tint,
                                        tools[i].caption, tools[i].handler, skin,
                                        [s, fn = tools[i].fn] { if (s) (s.get()->*fn)(); }, tools[i].icon);
    skin->undoButton = toolObjs[0]->getComponent<Button>();
    GameObject* badge = uikit::rect(toolObjs[1], "FreeCount", {1, 1}, {1, 1}, {-12, -12}, {56, 56});
    uikit::image(badge, "ui/button/button_round", uikit::color::pinkDark);
    skin->txtRandomFreeCount = uikit::label(uikit::fill(badge, "Text"), "3", 32, Color::white());
    // The ad badge takes the same corner of the Random button as the free count. The controller
    // receives the count's label and this object, so it can reach both.
    GameObject* adBadge = uikit::rect(toolObjs[1], "AdIcon", {1, 1}, {1, 1}, {-12, -12}, {60, 60});
    uikit::image(adBadge, "ui/icon/video_ad")->setRaycastTarget(false);
    skin->objRandomAdImage = adBadge;

    // Features at the left (they ask to save first when the doll changed).
    const Tool features[] = {
        {"ButtonWardrobe", "ui/icon/wardrobe", "DollSkinController.OnWardrobeTapped", &DollSkinController::OnWardrobeTapped, uikit::color::violet, "Looks"},
        {"ButtonQuest", "ui/icon/quest", "DollSkinController.OnQuestTapped", &DollSkinController::OnQuestTapped, uikit::color::mint, "Quests"},
        {"ButtonGallery", "ui/icon/gallery", "DollSkinController.OnGalleryTapped", &DollSkinController::OnGalleryTapped, uikit::color::pink, "Gallery"},
    };
    // Uses the same row heights as the tools on the right, so the three features line up with the
    // first three tools.
    for (int i = 0; i < 3; ++i)
        uikit::pillButton(stage, features[i].name, {0, 1}, {100, -300 - i * 200.f}, {130, 130}, features[i].tint,
                          features[i].caption, features[i].handler, skin,
                          [s, fn = features[i].fn] { if (s) (s.get()->*fn)(); }, features[i].icon);

    // --- catalogue (lower panel) -----------------------------------------------------------------
    GameObject* panel = uikit::rect(root, "Catalogue", {0, 0}, {1, 0.40f}, {0, 0}, {0, 40});
    uikit::image(panel, "ui/panel/panel_main");
    auto* catalogue = panel->addComponent<DollDecoreController>();
    skin->decoreController = catalogue;
    catalogue->characterTransform = dollHolder;
    // Read back from the holder, so the holder has to be placed before this line.
    catalogue->normalPositionY = dollHolder->transform().localPosition().y;
    // Zooming scales by 1.5 from the feet and moves the doll down by 520. The top of the 1000 high
    // holder goes from 1000 to 1500 - 520 = 980 above the normal foot line, so the head stays
    // about where it was while the legs sink out of the stage.
    catalogue->zoomPositionY = catalogue->normalPositionY - 520;
    catalogue->zoomScale = 1.5f;

    GameObject* tabBar = uikit::rect(panel, "TabBar", {0, 1}, {1, 1}, {0, -20}, {-40, 150}, {0.5f, 1});
    // Clips the tabs that scroll beyond the bar.
    tabBar->addComponent<RectMask>();
    auto* tabScroll = tabBar->addComponent<ScrollView>();
    tabScroll->vertical = false;
    const float tabW = 140, tabGap = 12;
    const int pages = DollDecoreController::kPageCount;
    // Each tab takes 152 (140 plus a gap of 12) after a left margin of 20, so the first tab is
    // centred at 90 and the second at 242. The last tab ends 12 short of the content's right edge.
    // The left pivot keeps the first tab at the start of the bar.
    GameObject* tabContent = uikit::rect(tabBar, "Content", {0, 0}, {0, 1}, {0, 0}, {pages * (tabW + tabGap) + 20, 0}, {0, 0.5f});
    tabScroll->content = tabContent;
    catalogue->tabBarScrollRect = tabBar;
    catalogue->tabBarContentPanel = tabContent;
    Handle<DollDecoreController> cat(catalogue);
    for (int i = 0; i < pages; ++i) {
        GameObject* tab = uikit::rect(tabContent, std::string("Tab_") + std::to_string(i), {0, 0.5f}, {0, 0.5f},
                                      {20 + tabW / 2 + i * (tabW + tabGap), 0}, {tabW, tabW});
        Image* back = uikit::image(tab, "ui/tab/tab_back");
        GameObject* hl = uikit::fill(tab, "Highlight");
        uikit::image(hl, "ui/tab/tab_selected")->setRaycastTarget(false);
        // Highlights and notice dots start switched off; the code here does not decide which tab
        // is open.
        hl->setActive(false);
        uikit::image(uikit::fill(tab, "Icon", 16), tabIcon(i))->setRaycastTarget(false);
        GameObject* dot = uikit::rect(tab, "Notice", {1, 1}, {1, 1}, {-16, -16}, {40, 40});
        uikit::image(dot, "ui/icon/red_dot")->setRaycastTarget(false);
        dot->setActive(false);
        // The page number is captured by value, so each tab keeps its own.
        uikit::button(tab, "DollDecoreController.OnDecoreTabClicked", catalogue, [cat, i] { if (cat) cat->OnDecoreTabClicked(i); });
        // One back image and one dot are added per page in page order, so an index into either
        // list is the page number.
        catalogue->decoreBarButtons.push_back(back);
        catalogue->listDecoreNotices.push_back(dot);
        if (i == catalogue->GetDefaultIndex()) catalogue->dressTarget = tab;
    }
    // With a centred pivot these numbers leave 200 free at the top and 10 at the bottom, which
    // clears the tab bar, whose lower edge is 170 below the panel's top.
    GameObject* holder = uikit::rect(panel, "Pages", {0, 0}, {1, 1}, {0, -95}, {-40, -210});
    catalogue->decoreScrollHolder = holder;

    // --- questions ----------------------------------------------------------------------------------
    skin->objPopupSave = question(root, "PopupSave", "Leave?", "Save your doll before leaving?", "Save",
                                  "DollSkinController.SaveCurrentCharacter", [s] { if (s) s->SaveCurrentCharacter(); },
                                  "Leave", "DollSkinController.LoadImageScene", [s] { if (s) s->LoadImageScene(); }, skin);
    // Both answers call the same method; only the flag differs, true for Save and false for Skip.
    AnimationPopup* feature = question(
        root, "PopupFeatureSave", "Save first?", "Save your changes before opening this?", "Save",
        "DollSkinController.OnFeatureShowAfterSave", [s] { if (s) s->OnFeatureShowAfterSave(true); }, "Skip",
        "DollSkinController.OnFeatureShowAfterSaveNo", [s] { if (s) s->OnFeatureShowAfterSave(false); }, skin);
    skin->objPopupFeatureSave = feature->gameObject();
    Handle<AnimationPopup> fp(feature);
    // Either answer also has to close this popup, so each button gets a second listener. The paths
    // are relative to the popup and repeat the names used in question(); renaming a button there
    // breaks this lookup, whose result is used unchecked.
    for (const char* b : {"Content/ButtonYes", "Content/ButtonNo"})
        feature->gameObject()->find(b)->getComponent<Button>()->onClick.addListener([fp] { if (fp) fp->OnHide(); });
    // The first, green slot holds New doll here and the second, grey one holds Apply, so do not
    // read the two callbacks as a plain yes and no.
    AnimationPopup* tryDoll = question(root, "PopupSaveTryDoll", "Keep this look?", "Put it on your doll, or watch a video for a new doll.",
                                       "New doll", "DollSkinController.CreateNewDoll", [s] { if (s) s->CreateNewDoll(); },
                                       "Apply", "DollSkinController.ApplyTryData", [s] { if (s) s->ApplyTryData(); }, skin);
    skin->objPopupSaveTryDoll = tryDoll->gameObject();
}
