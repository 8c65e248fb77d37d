/*
 * Opens and hides the shared popups by name, each through a CachePopup slot kept in slots_.
 * Callers reach the hub through instance() or through the IPopupHub service, whose forwarder
 * passes each call to the live hub. A popup's own view exists only after its slot was shown, so
 * the methods that configure a view show the slot first and then ask for the component. The photo
 * permission methods also move the tutorial step and tell the live tutorial to update.
 */
#include "ui/MainPopupBridge.h"

#include "core/TutorialProgress.h"
#include "core/ports/SoundHub.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"
#include "ads/IAdController.h"
#include "ui/HubViews.h"
#include "ui/ScreenshotFlashPopup.h"

namespace {
// Set by the hub that woke last and read by the forwarder at each call, so a replaced hub needs no
// new registration.
MainPopupBridge* g_hub = nullptr;

// The IPopupHub service points at the live hub; it outlives nothing.
struct HubForwarder : IPopupHub {
    // Only a failed show is reported. Without a hub the other calls are dropped silently and
    // HasPopup answers false.
    void ShowPopup(const std::string& name) override {
        if (g_hub)
            g_hub->ShowPopup(name);
        else
            engine::Log::warning("popup " + name + ": no popup hub");
    }
    void HidePopup(const std::string& name) override {
        if (g_hub) g_hub->HidePopup(name);
    }
    bool HasPopup(const std::string& name) const override { return g_hub && g_hub->HasPopup(name); }
    void CloseFreeGift() override {
        if (g_hub) g_hub->CloseFreeGift();
    }
    void HideScreenshotNoti() override {
        if (g_hub) g_hub->HideScreenshotNoti();
    }
    void OnScreenshotFz(const std::string& s) override {
        if (g_hub) g_hub->OnScreenshotFz(s);
    }
    void OnScreenshotFz(const engine::Bitmap& picture) override {
        if (g_hub) g_hub->OnScreenshotFz(picture);
    }
    void DropScreenshotFz() override {
        if (g_hub) g_hub->DropScreenshotFz();
    }
    void ShowScreenshotNotiFailed() override {
        if (g_hub) g_hub->ShowScreenshotNotiFailed();
    }
    void OnShowSettingPhotoPermission() override {
        if (g_hub) g_hub->OnShowSettingPhotoPermission();
    }
};
}  // namespace

MainPopupBridge* MainPopupBridge::instance() { return g_hub; }

void MainPopupBridge::awake() {
    g_hub = this;
    // The service is registered once and holds no hub pointer of its own, so it stays usable after
    // the hub is destroyed.
    if (!engine().service<IPopupHub>()) engine().setService<IPopupHub>(std::make_shared<HubForwarder>());
}

void MainPopupBridge::onDestroy() {
    if (g_hub == this) g_hub = nullptr;
}

void MainPopupBridge::Open(const engine::Handle<CachePopup>& slot) {
    if (!slot) {
        engine::Log::warning("MainPopupBridge: popup slot not set");
        return;
    }
    // A slot that is already active is told to show again; an inactive one is switched on, which
    // builds its popup the first time.
    if (slot->gameObject()->activeSelf())
        slot->OnShow();
    else
        slot->gameObject()->setActive(true);
}

CachePopup* MainPopupBridge::Slot(const std::string& name) const {
    for (auto& [n, slot] : slots_)
        if (n == name) return slot.get();
    return nullptr;
}

void MainPopupBridge::AddSlot(const std::string& name, CachePopup* slot) {
    // Names stay unique because the first slot wins, so the search in Slot can stop at its first
    // match.
    if (Slot(name)) {
        engine::Log::warning("MainPopupBridge: popup " + name + " has a slot already");
        return;
    }
    slots_.emplace_back(name, slot);
}

void MainPopupBridge::ShowPopup(const std::string& name) {
    CachePopup* slot = Slot(name);
    if (!slot) {
        engine::Log::warning("MainPopupBridge: no popup " + name + " in " + std::string("Popups/manifest"));
        return;
    }
    Open(slot);
}

void MainPopupBridge::HidePopup(const std::string& name) {
    CachePopup* slot = Slot(name);
    // A popup that was never built has nothing to hide.
    if (slot && slot->instance()) slot->OnHide();
}

void MainPopupBridge::DisplayPopupSkipTutorial(bool isShow) {
    if (isShow)
        ShowPopup("PopupSkipTutorial");
    else if (auto* slot = Slot("PopupSkipTutorial"))
        slot->OnHide();
}

void MainPopupBridge::DisplayWardrobe(bool isHalloween) {
    // Must come before GetOriginComponent, since showing the slot is what builds the popup holding
    // the view.
    ShowPopup("PopupWardrobe");
    CachePopup* wardrobe = Slot("PopupWardrobe");
    if (!wardrobe) return;
    auto* view = wardrobe->GetOriginComponent<WardrobeView>();
    if (view) {
        // Set before the title is refreshed, because RefreshTitleText takes no argument and has
        // only the view's state to go by.
        view->isHalloweenShow = isHalloween;
        view->RefreshTitleText();
    }
    if (auto* anim = wardrobe->animator()) {
        // The callback stays in the animator after this method returns, so it keeps a handle and
        // tests it at each call instead of holding a raw pointer. A placeholder popup has no such
        // view, and the callback then does nothing.
        engine::Handle<WardrobeView> v(view);
        anim->onAnimationCompleted = [v](bool isShow) {
            if (v) v->setListEnabled(isShow);
        };
    }
}

void MainPopupBridge::ShowGallery(bool refreshData) {
    ShowPopup("PopupGallery");
    CachePopup* gallery = Slot("PopupGallery");
    if (!gallery) return;
    auto* anim = gallery->animator();
    if (!anim) return;
    engine::Handle<GalleryView> v(gallery->GetOriginComponent<GalleryView>());
    // Assigned anew at each opening, so refreshData is that of the latest call. With true, the end
    // of the opening animation switches the holder on and calls ForceRefreshData; with false it
    // calls LoadPreviewPhotos. When hiding ends, the holder is switched off and nothing is loaded.
    anim->onAnimationCompleted = [v, refreshData](bool isShow) {
        if (!v) return;
        v->setHolderActive(isShow);
        if (!isShow) return;
        if (refreshData)
            v->ForceRefreshData();
        else
            v->LoadPreviewPhotos();
    };
}

// The object found through the slot is stored in the caller's handle, so later calls skip the
// search. The result is null when there is neither a handle nor a slot.
engine::GameObject* MainPopupBridge::view(engine::Handle<engine::GameObject>& handle, const char* slotName) {
    if (!handle)
        if (CachePopup* slot = Slot(slotName)) handle = slot->gameObject();
    return handle.get();
}

void MainPopupBridge::hideView(engine::GameObject* v) {
    if (!v || !v->activeSelf()) return;
    // A view that can hide itself does so through its own OnHide, the slot being asked before the
    // animation; only a plain view is switched off directly.
    if (auto* slot = v->getComponent<CachePopup>())
        slot->OnHide();
    else if (auto* anim = v->getComponent<AnimationPopup>())
        anim->OnHide();
    else
        v->setActive(false);
}

void MainPopupBridge::ShowPopupSavePhoto(std::function<void()> actionYes, std::function<void()> actionNo) {
    // Both actions are stored before the popup opens, so its buttons find them at once. They
    // replace the pair of an earlier call.
    popupSavePhotoActionYes = std::move(actionYes);
    popupSavePhotoActionNo = std::move(actionNo);
    if (auto* v = view(objPopupSavePhoto, "PopupSavePhoto")) {
        if (auto* slot = v->getComponent<CachePopup>())
            Open(engine::Handle<CachePopup>(slot));
        else
            v->setActive(true);
    }
}

void MainPopupBridge::PopupSavePhotoYesTapped() {
    // Running an action neither closes the popup nor forgets the pair; HidePopupSavePhoto does
    // both.
    if (popupSavePhotoActionYes) popupSavePhotoActionYes();
}

void MainPopupBridge::PopupSavePhotoNoTapped() {
    if (popupSavePhotoActionNo) popupSavePhotoActionNo();
}

void MainPopupBridge::HidePopupSavePhoto() {
    hideView(view(objPopupSavePhoto, "PopupSavePhoto"));
    // Dropping the actions also frees what they captured, and a late tap finds nothing to run.
    popupSavePhotoActionYes = nullptr;
    popupSavePhotoActionNo = nullptr;
}

void MainPopupBridge::CheckPopupTabInter() {
    // The popup appears only when the ad controller reports an ad as available.
    if (!adController(engine()).IsInterAvailable()) return;
    if (auto* v = view(objPopupTabInter, "PopupTabInter")) v->setActive(true);
}

void MainPopupBridge::OnShowSettingPhotoPermission() {
    // Outside the tutorial's gallery step the player is told where to allow the permission.
    if (TutorialProgress::Current() != TutorialProgress::PHOTO_PERMISSION_STEP) {
        ShowPopup("PopupPhotoPermission");
        return;
    }
    if (isShowedTutorialPhotoPermission) {
        // Asked once already since the game started: the tutorial goes on past the question.
        TutorialProgress::Set(TutorialProgress::PHOTO_PERMISSION_STEP + 1);
        // The step is set first because UpdateTutorial is not given one. With no live tutorial
        // only the step changes.
        if (auto* tutorial = TutorialProgress::Live(engine())) tutorial->UpdateTutorial();
        return;
    }
    // Set before the delayed call, so a second request within the 0.15 s moves the tutorial on
    // instead of scheduling the question twice.
    isShowedTutorialPhotoPermission = true;
    invoke("ShowPopupTutorialPhotoPermission", 0.15f, [this] { ShowPopupTutorialPhotoPermission(); });
}

void MainPopupBridge::ShowPopupTutorialPhotoPermission() {
    if (auto* v = view(objPopupTutorialPhotoPermission, "PopupTutorialPhotoPermission")) v->setActive(true);
}

namespace {
// Shared end of both answers: close the question, store the step, then let a live tutorial act on
// it.
void answerTutorialPermission(MainPopupBridge& hub, int step) {
    hub.HidePopup("PopupTutorialPhotoPermission");
    TutorialProgress::Set(step);
    if (auto* tutorial = TutorialProgress::Live(hub.engine())) tutorial->UpdateTutorial();
}
}  // namespace

void MainPopupBridge::OnTutorialPhotoPermissionYes() {
    // Yes keeps the tutorial on the permission step. If OnShowSettingPhotoPermission is called
    // again there, its flag is already set and it goes one step on, so the question does not
    // repeat endlessly.
    answerTutorialPermission(*this, TutorialProgress::PHOTO_PERMISSION_STEP);
}

void MainPopupBridge::OnTutorialPhotoPermissionNo() {
    answerTutorialPermission(*this, TutorialProgress::PHOTO_PERMISSION_STEP + 1);
}

void MainPopupBridge::CloseFreeGift() {
    CachePopup* gift = Slot("PopupFreeGift");
    // The built popup is destroyed rather than hidden, so no closing animation is asked for here.
    if (gift && gift->instance()) gift->ForceDestroy();
}

void MainPopupBridge::HideScreenshotNoti() {
    if (auto* v = view(objScreenshotNoti, "ScreenshotNoti")) v->setActive(false);
}

namespace {
// Shows a note again from its start (a second save restarts the note's time).
void restart(engine::GameObject* note) {
    if (!note) return;
    note->setActive(false);
    note->setActive(true);
}
}  // namespace

void MainPopupBridge::ShowScreenshotNoti() { restart(view(objScreenshotNoti, "ScreenshotNoti")); }

void MainPopupBridge::ShowScreenshotNotiFailed() {
    restart(view(objPopupScreenshotNotiFailed, "PopupScreenshotNotiFailed"));
}

// The template body can live here because the method is private and its two uses are below in the
// same file.
template <class View>
View* MainPopupBridge::openFlash() {
    ShowPopup("PopupScreenshotFz");
    if (auto* sound = engine().service<ISoundHub>()) sound->PlaySound(13);
    CachePopup* flash = Slot("PopupScreenshotFz");
    // Null when the slot is missing or its popup has no component of the asked type; the callers
    // then set no picture, though the sound has been requested.
    return flash ? flash->GetOriginComponent<View>() : nullptr;
}

void MainPopupBridge::OnScreenshotFz(const std::string& spriteName) {
    if (auto* fx = openFlash<ScreenshotFxView>()) fx->setTargetSprite(spriteName);
}

void MainPopupBridge::OnScreenshotFz(const engine::Bitmap& picture) {
    if (auto* fx = openFlash<ScreenshotFlashPopup>()) fx->setTargetPicture(picture);
}

void MainPopupBridge::DropScreenshotFz() {
    // Destroys the flash only if it was built, so calling this with no flash open is harmless.
    if (CachePopup* flash = Slot("PopupScreenshotFz"); flash && flash->instance()) flash->ForceDestroy();
}

// The view handles are not bound here; unless code sets them, view() fills them from the slots.
PD_REGISTER_COMPONENT(MainPopupBridge) {
    bind.handler("ShowPopup", &MainPopupBridge::ShowPopup)
        .handler("HidePopup", &MainPopupBridge::HidePopup)
        .handler("DisplayPopupSkipTutorial", &MainPopupBridge::DisplayPopupSkipTutorial)
        .handler("OnShowWardrobe", &MainPopupBridge::OnShowWardrobe)
        .handler("OnShowHalloween", &MainPopupBridge::OnShowHalloween)
        .handler("PopupSavePhotoYesTapped", &MainPopupBridge::PopupSavePhotoYesTapped)
        .handler("PopupSavePhotoNoTapped", &MainPopupBridge::PopupSavePhotoNoTapped)
        .handler("HidePopupSavePhoto", &MainPopupBridge::HidePopupSavePhoto)
        .handler("OnTutorialPhotoPermissionYes", &MainPopupBridge::OnTutorialPhotoPermissionYes)
        .handler("OnTutorialPhotoPermissionNo", &MainPopupBridge::OnTutorialPhotoPermissionNo);
}
