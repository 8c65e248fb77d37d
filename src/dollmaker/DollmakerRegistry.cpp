/*
 * Ties the names used in layouts to the members and methods of the dress-up components, through
 * one function that fills the registry it is given. Each type entry chains field names, which a
 * layout can fill in, and handler names, which it can call. The strings are the contract with the
 * layouts: renaming a C++ member does not rename its string, and the compiler checks the member
 * pointer but not the text. Two popups add their own bindings at the end.
 */
#include "dollmaker/DollmakerRegistry.h"

#include "dollmaker/DollCell.h"
#include "dollmaker/DollDecoreController.h"
#include "dollmaker/DollDecorePage.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollNamePopup.h"
#include "dollmaker/DollRewardPopup.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/ItemButton.h"
#include "dollmaker/TabScrollDoll.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/AnimationPopup.h"

// Creates no components; it describes types to the registry, so it has to run before a layout that
// uses these names is built.
void registerDollmakerComponents(engine::ComponentRegistry& r) {
    // Without layers in the layout the doll builds its own in the default order (awake).
    r.type<DollImage>()
        .field("listDecoreObjects", &DollImage::listDecoreObjects)
        .field("armBottomHolder", &DollImage::armBottomHolder)
        .field("armTopHolder", &DollImage::armTopHolder);
    // ItemButton.cpp binds the same nine fields and the same handler in its own registration
    // block, so a change to either list belongs in both. decorePage and isOtherTab, which OnClick
    // depends on, cannot be set through this entry.
    r.type<ItemButton>()
        .field("unlockCondition", &ItemButton::unlockCondition)
        .field("isNoneItem", &ItemButton::isNoneItem)
        .field("decoreId", &ItemButton::decoreId)
        .field("decoreItemIndex", &ItemButton::decoreItemIndex)
        .field("objSelectedBG", &ItemButton::objSelectedBG)
        .field("objSelectedChecked", &ItemButton::objSelectedChecked)
        .field("objAdIcon", &ItemButton::objAdIcon)
        .field("objNewTag", &ItemButton::objNewTag)
        .field("image", &ItemButton::image)
        .handler("OnClick", &ItemButton::OnClick);
    // This isBattle is separate from the one on DollSkinController, bound further down; nothing
    // here keeps the two equal. ItemButton reads the controller's flag, not the page's.
    r.type<DollDecorePage>().field("itemButtons", &DollDecorePage::itemButtons).field("isBattle", &DollDecorePage::isBattle);
    r.type<DollDecoreController>()
        .field("decoreScrollHolder", &DollDecoreController::decoreScrollHolder)
        .field("characterTransform", &DollDecoreController::characterTransform)
        .field("zoomScale", &DollDecoreController::zoomScale)
        .field("normalScale", &DollDecoreController::normalScale)
        .field("zoomPositionY", &DollDecoreController::zoomPositionY)
        .field("normalPositionY", &DollDecoreController::normalPositionY)
        .field("listZoomIndex", &DollDecoreController::listZoomIndex)
        .field("zoomDropY", &DollDecoreController::zoomDropY)
        .field("tabBarScrollRect", &DollDecoreController::tabBarScrollRect)
        .field("tabBarContentPanel", &DollDecoreController::tabBarContentPanel)
        .field("dressTarget", &DollDecoreController::dressTarget)
        .field("decoreBarButtons", &DollDecoreController::decoreBarButtons)
        .field("listDecoreNotices", &DollDecoreController::listDecoreNotices)
        .handler("OnDecoreTabClicked", &DollDecoreController::OnDecoreTabClicked)
        .handler("OnClear", &DollDecoreController::OnClear)
        .handler("RefreshCurrentPage", &DollDecoreController::RefreshCurrentPage);
    r.type<DollCell>()
        .field("isAddButton", &DollCell::isAddButton)
        .handler("OnClick", &DollCell::OnClick)
        .handler("OnEditSkin", &DollCell::OnEditSkin)
        .handler("OnEdit", &DollCell::OnEdit)
        .handler("OnDelete", &DollCell::OnDelete);
    r.type<TabScrollDoll>().field("cellHolder", &TabScrollDoll::cellHolder).handler("LoadListCharacters", &TabScrollDoll::LoadListCharacters);
    // redoButton, listTabLocks, OnRedoDecore and OnLockTapped have no entry here, so a layout
    // cannot set or call them through this binding. OnFeatureShowAfterSave takes a bool while the
    // other handlers of this type take nothing, so whatever triggers it has to supply that value.
    r.type<DollSkinController>()
        .field("isBattle", &DollSkinController::isBattle)
        .field("characterImage", &DollSkinController::characterImage)
        .field("decoreController", &DollSkinController::decoreController)
        .field("undoButton", &DollSkinController::undoButton)
        .field("objPopupSave", &DollSkinController::objPopupSave)
        .field("objPopupFeatureSave", &DollSkinController::objPopupFeatureSave)
        .field("objPopupSaveTryDoll", &DollSkinController::objPopupSaveTryDoll)
        .field("objRandomAdImage", &DollSkinController::objRandomAdImage)
        .field("txtRandomFreeCount", &DollSkinController::txtRandomFreeCount)
        .handler("OnUndoDecore", &DollSkinController::OnUndoDecore)
        .handler("OnRandomSkin", &DollSkinController::OnRandomSkin)
        .handler("ClearSkinDecore", &DollSkinController::ClearSkinDecore)
        .handler("OnLayerOrderTapped", &DollSkinController::OnLayerOrderTapped)
        .handler("SaveCurrentCharacter", &DollSkinController::SaveCurrentCharacter)
        .handler("OnSaveTapped", &DollSkinController::OnSaveTapped)
        .handler("OnBackToHomeTapped", &DollSkinController::OnBackToHomeTapped)
        .handler("OnBackTapped", &DollSkinController::OnBackTapped)
        .handler("LoadImageScene", &DollSkinController::LoadImageScene)
        .handler("OnFeatureShowAfterSave", &DollSkinController::OnFeatureShowAfterSave)
        .handler("OnCancelOpenFeature", &DollSkinController::OnCancelOpenFeature)
        .handler("OnWardrobeTapped", &DollSkinController::OnWardrobeTapped)
        .handler("OnQuestTapped", &DollSkinController::OnQuestTapped)
        .handler("OnGalleryTapped", &DollSkinController::OnGalleryTapped)
        .handler("ApplyTryData", &DollSkinController::ApplyTryData)
        .handler("CreateNewDoll", &DollSkinController::CreateNewDoll)
        .handler("OnPreviewTapped", &DollSkinController::OnPreviewTapped);
    // These popups fill the same registry through a static Register of their own; a new field on
    // either is bound there, not in this function.
    DollNamePopup::Register(r);
    DollRewardPopup::Register(r);
}
