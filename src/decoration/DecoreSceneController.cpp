/*
 * Runs the decoration canvas: it fills it from the selected photo or background, places and clears
 * objects, and leads the player through saving, leaving, capturing and sharing. start() must find
 * the game manager first, as it supplies the record being edited. The objects under decoreView_
 * are the live state, and their sibling order is the drawing order. hasChangeData records unsaved
 * edits and decides whether leaving asks a question first. Delayed steps hold a handle to the
 * controller, since the scene can go away before they run.
 */
#include "decoration/DecoreSceneController.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "core/CollectionStore.h"
#include "core/DataKeyname.h"
#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/PictureRecipe.h"
#include "core/ScreenType.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "core/ports/SoundHub.h"
#include "core/ports/PopupHub.h"
#include "decoration/ButtonPhotoPreview.h"
#include "decoration/DecoreBackground.h"
#include "decoration/DecoreCamera.h"
#include "decoration/DecoreCatalogue.h"
#include "decoration/DecoreItemFactory.h"
#include "decoration/DecoreObject.h"
#include "decoration/PhotoSlots.h"
#include "decoration/PreviewPhotoPopup.h"
#include "decoration/ShareRoutine.h"
#include "decoration/ShareSheet.h"
#include "dollmaker/DollCell.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routines.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/PngCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "services/FirebaseEventController.h"
#include "ui/AnimationPopup.h"
#include "ads/IAdController.h"

namespace {
// Returns a reference to the pointer, so callers can replace the current controller as well as
// read it.
DecoreSceneController*& live() {
    static DecoreSceneController* c = nullptr;
    return c;
}
void logEvent(engine::Engine& e, const std::string& name) {
    if (auto* fb = e.service<FirebaseEventController>()) fb->LogEvent(name);
}
constexpr float kShareOfferDelay = 0.9f;  // the flash's length
void show(engine::GameObject* o) {
    if (o) o->setActive(true);
}
}  // namespace

DecoreSceneController::DecoreSceneController() = default;
// Repeats the clean-up of onDestroy for an object deleted without that call. The comparison
// matters when a new scene's controller has already taken over in awake(): the old one must not
// wipe its entry.
DecoreSceneController::~DecoreSceneController() {
    if (live() == this) live() = nullptr;
    if (IDecoreScene::current() == this) IDecoreScene::current() = nullptr;
}

DecoreSceneController* DecoreSceneController::instance() { return live(); }

void DecoreSceneController::awake() {
    live() = this;
    IDecoreScene::current() = this;
}

void DecoreSceneController::onDestroy() {
    if (live() == this) live() = nullptr;
    if (IDecoreScene::current() == this) IDecoreScene::current() = nullptr;
}

const DecoreCatalogue& DecoreSceneController::catalogue() const { return DecoreCatalogue::shared(engine()); }

// Made on first use and then reused, so scenes that never capture do not build one.
DecoreCamera* DecoreSceneController::camera() {
    if (!camera_) camera_ = std::make_unique<DecoreCamera>(engine(), decoreCanvas.get(), decoreHolder.get());
    return camera_.get();
}

float DecoreSceneController::GetBackgroundPixelPerUnit(int id) const { return catalogue().GetBackgroundPixelPerUnit(id); }

// The screen area left free between the toolbar and the bottom panel. It is an empty rect when a
// part is missing or the main UI is hidden, as it is during a capture, so callers must handle a
// zero size.
engine::Rect DecoreSceneController::visibleScreenRect() const {
    auto* ui = objMainUIHolder.get();
    auto* top = ui ? ui->find("TopBar") : nullptr;
    auto* bottom = ui ? ui->find("BottomPanel") : nullptr;
    const auto* canvas = ui ? ui->getComponentInParent<engine::Canvas>() : nullptr;
    if (!top || !bottom || !canvas || !ui->activeInHierarchy()) return {};
    const auto m = canvas->rootCanvas()->canvasToScreenMatrix();
    const engine::Rect t = top->transform().worldRect(), b = bottom->transform().worldRect();
    // World y grows upwards here, so t.y is the toolbar's lower edge. With t.y at 900 the area
    // ends at 852, and a settings row whose lower edge is at 800 brings it down to 800.
    float below = t.y - 48;  // the words under the toolbar's icons
    if (auto* settings = ui->find("ButtonSetting"); settings && settings->activeSelf())
        below = std::min(below, settings->transform().worldRect().y);  // and the row under it
    const engine::Rect all = ui->transform().worldRect();  // the toolbar may be narrower than the screen
    const engine::Vec2 p0 = m.apply({all.x, below}), p1 = m.apply({all.x + all.w, b.y + b.h});
    // The minimum and the absolute differences give a positive size even though screen y runs the
    // other way.
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
}

// Compares squared distance, so the tolerance is 0.00001 in colour units. One 8-bit step in one
// channel is about 0.0039, or 0.000015 squared, and already counts as not white. Alpha is
// included, so transparent white is not white.
bool DecoreSceneController::IsWhite(engine::Color c) {
    const float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
    return d < 1e-10f;
}

// The record that the canvas edits: the background in background edit, otherwise the photo. It is
// nullptr until start() has found the game manager.
std::shared_ptr<ImageDecoreData> DecoreSceneController::canvasData() const {
    if (!gameManager_) return nullptr;
    return gameManager_->isBackgroundEdit ? gameManager_->selectedBackground() : gameManager_->selectedPhoto();
}

// Describes the canvas as it stands, including changes not yet saved. It fills a temporary record,
// so the stored photo's item list is left as it was. Returns an empty string without a game
// manager.
std::string DecoreSceneController::CanvasRecipe() const {
    if (!gameManager_) return {};
    ImageDecoreData snapshot;
    if (auto d = canvasData()) {
        snapshot.imageId = d->imageId;
        snapshot.bgColor = d->bgColor;
    }
    snapshot.idBackground = selectedBackgroundId_;
    const auto placed = placedObjects();
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {  // top first, as the saved photos
        ImageDecoreItemData item;
        item.SetData(**it, (*it)->transform());
        snapshot.listImageDecoreItems.push_back(std::move(item));
    }
    return recipeToJson(snapshot, gameManager_->userData());
}

// --- start ------------------------------------------------------------------------------------

void DecoreSceneController::start() {
    gameManager_ = GameManagerData::instance();
    if (!gameManager_) {
        engine::Log::error("decoration scene without a game manager; nothing to show");
        return;
    }
    if (gameManager_->isBackgroundEdit) {
        auto bg = gameManager_->selectedBackground();
        if (!bg) {
            auto& list = gameManager_->userBackgroundData().listBackgroundDatas;
            // With no background selected, the first in the list is used, or a fresh one with id 0
            // if the list is empty. It is then made the selected one so that canvasData() finds
            // it.
            bg = list.empty() ? std::make_shared<ImageDecoreData>(0) : list.front();
            gameManager_->SetSelectedBackground(bg);
        }
        selectedBackgroundId_ = bg->idBackground;
        LoadDecoreFromData(*bg);
    } else {
        LoadSelectedPhoto();
    }
    if (gameManager_->isShowPaintGallery) gameManager_->isShowPaintGallery = false;  // no paint gallery here
    // Cleared after the canvas is filled, so opening a photo does not count as editing it.
    hasChangeData = false;
    CheckSaveNoti();
    gameManager_->CheckShowPopupDelayOnStart();
    if (auto* b = objButtonBackToMain.get()) b->setActive(gameManager_->isEnableBattle);
}

// Finds the record to show. A selected id that is in the list gives that photo; -1 asks PhotoSlots
// for a slot for a new photo. If neither yields a record, a blank one is made with the current
// photo count as its id, which also covers an id that is no longer stored. isNewPhoto is true just
// for -1, and SaveData relies on it.
void DecoreSceneController::LoadSelectedPhoto() {
    const int selected = UserData::selectedPhoto();
    isNewPhoto = selected == -1;
    auto& list = gameManager_->userDecoreData().listImageDatas;
    std::shared_ptr<ImageDecoreData> photo;
    if (!isNewPhoto)
        for (auto& p : list)
            if (p && p->imageId == selected) {
                photo = p;
                break;
            }
    if (!photo && isNewPhoto)
        photo = PhotoSlots::ChooseSlotForNewPhoto(
            list, [](int id) { return PhotoSlots::IsLocked(PhotoSlots::keynameDataLockedPhoto, id); });
    if (!photo) photo = std::make_shared<ImageDecoreData>(UserData::currentPhotoCount());
    gameManager_->SetSelectedPhoto(photo);
    selectedBackgroundId_ = photo->idBackground;
    LoadDecoreFromData(*photo);
}

void DecoreSceneController::LoadDecoreFromData(const ImageDecoreData& data) {
    const auto& items = data.listImageDecoreItems;
    // Saved items run from top to bottom while spawning adds each object above the last, so the
    // list is walked backwards. Items saved as C, B, A are spawned as A, B, C and C is on top
    // again.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // A characterId of -1 marks a catalogue item; other values name a saved doll.
        if (it->characterId == -1)
            SpawnItem(it->decoreId, it->itemId, it->GetLocalPosition(), it->GetScale(), it->localRotation.eulerZ(),
                      it->messageText, false);
        else
            SpawnCharacter(*it);
    }
    ApplyBackground(data.idBackground, data.bgColor);
}

void DecoreSceneController::ApplyBackground(int id, engine::Color tint) {
    auto* img = backgroundImage.get();
    if (!img) return;
    auto* view = decoreView_.get();
    // The view's offset and x scale are passed on so the background can be matched to the placed
    // objects; without a view it uses no offset and a scale of 1.
    DecoreBackground::Show(*img, catalogue(), id, tint, view ? view->transform().anchoredPosition() : engine::Vec2{0, 0},
                           view ? view->transform().localScale().x : 1.0f);
}

// --- placing ------------------------------------------------------------------------------------

DecoreObject* DecoreSceneController::SpawnItem(int decoreId, int itemId) {
    // Category 2 starts at one and a half times its size; the others start at 1.
    const float s = decoreId == 2 ? 1.5f : 1.0f;
    auto* d = SpawnItem(decoreId, itemId, {0, 390, 0}, {s, s, 1}, 0, "", true);
    // Set here and not in the longer overload, which LoadDecoreFromData also uses, so that loading
    // does not count as a change.
    hasChangeData = true;
    return d;
}

DecoreObject* DecoreSceneController::SpawnItem(int decoreId, int itemId, engine::Vec3 position, engine::Vec3 scale,
                                               float rotationDeg, const std::string& messageText,
                                               bool showControlPanel) {
    auto* view = decoreView_.get();
    if (!view) return nullptr;
    auto* d = DecoreItemFactory::Create(view, catalogue().sprite(decoreId, itemId), true);
    d->gameObject()->setName(DecoreItemFactory::ItemName(decoreId, itemId));
    // This and the fields below are set straight after creation because the object expects them
    // before its start() runs.
    if (showControlPanel) d->ShowControlPanel();
    d->messageText_ = messageText;
    d->decoreId_ = decoreId;
    d->itemId_ = itemId;
    d->characterId_ = -1;
    DecoreItemFactory::Place(d->gameObject(), position, scale, rotationDeg);
    return d;
}

DecoreObject* DecoreSceneController::SpawnCharacter(const ImageDecoreItemData& itemData) {
    return SpawnCharacter(itemData.characterId, itemData.GetLocalPosition(), itemData.GetScale(),
                          itemData.localRotation.eulerZ(), false);
}

DecoreObject* DecoreSceneController::SpawnCharacter(int characterId, engine::Vec3 position, engine::Vec3 scale,
                                                    float rotationDeg, bool showControlPanel) {
    auto* view = decoreView_.get();
    if (!view) return nullptr;
    auto* d = DecoreItemFactory::Create(view, "", true);
    d->gameObject()->setName(DecoreItemFactory::DollName(characterId));
    if (showControlPanel) d->ShowControlPanel();
    d->characterId_ = characterId;
    // A photo can refer to a doll that has since been deleted. The half-made object is then
    // hidden, so placedObjects() skips it at once, and destroyed, and the caller gets nullptr
    // while the rest of the photo still loads.
    if (!DecoreItemFactory::AddDollPicture(d->gameObject(), characterId, DecoreItemFactory::kDollPictureY)) {
        engine::Log::info("decoration: doll " + std::to_string(characterId) + " is no longer saved; dropped");
        d->gameObject()->setActive(false);
        engine().destroy(d->gameObject());
        return nullptr;
    }
    DecoreItemFactory::MakeDollHolder(d->gameObject());
    DecoreItemFactory::Place(d->gameObject(), position, scale, rotationDeg);
    return d;
}

DecoreObject* DecoreSceneController::PlaceCharacter(int characterId) {
    auto* d = SpawnCharacter(characterId, {0, DollCell::DEFAULT_POSITION_Y, 0}, {1, 1, 1}, 0, true);
    // Counts as a change only if the doll could really be placed.
    if (d) hasChangeData = true;
    return d;
}

void DecoreSceneController::OnImageItemTapped(int decoreId, int itemId) {
    hasChangeData = true;
    // Category 0 holds the backgrounds; anything else becomes an object on the canvas.
    if (decoreId != 0) {
        SpawnItem(decoreId, itemId);
        return;
    }
    selectedBackgroundId_ = itemId;
    if (auto d = canvasData()) d->idBackground = itemId;
    // Background 0 is the plain colour: it takes the photo's stored colour and opens the picker.
    // The others are shown with white as their tint.
    if (itemId != 0) {
        ApplyBackground(itemId, engine::Color::white());
    } else {
        auto photo = gameManager_ ? gameManager_->selectedPhoto() : nullptr;
        ApplyBackground(0, photo ? photo->bgColor : engine::Color::white());
        OpenColorPicker();
    }
}

void DecoreSceneController::ChangeBackgroundColor(engine::Color color) {
    hasChangeData = true;
    if (gameManager_) {
        gameManager_->ChangeDataBackgroundColor(color);
        if (auto bg = gameManager_->selectedBackground()) bg->bgColor = color;
    }
    // Picking a colour also switches to the plain background, whatever picture was chosen before.
    selectedBackgroundId_ = 0;
    ApplyBackground(0, color);
}

// Turns the numbers from the layout into a colour. Values are clamped to 0..255 and missing ones
// become 255, so {300, -5, 128} gives 255, 0, 128 with full alpha.
void DecoreSceneController::ChangeBackgroundColorRgba8(const std::vector<int>& rgba) {
    auto at = [&](size_t i) { return std::uint8_t(i < rgba.size() ? std::clamp(rgba[i], 0, 255) : 255); };
    ChangeBackgroundColor(engine::Color::rgba8(at(0), at(1), at(2), at(3)));
}

void DecoreSceneController::OpenColorPicker() { show(objColorPicker.get()); }

void DecoreSceneController::CloseColorPicker() {
    if (auto* p = objColorPicker.get()) p->setActive(false);
}

// Returns the objects from bottom to top. Inactive ones are left out, which hides those already
// marked for destruction from saving and counting.
std::vector<DecoreObject*> DecoreSceneController::placedObjects() const {
    std::vector<DecoreObject*> out;
    if (auto* v = decoreView_.get())
        for (auto& child : v->children())
            if (child->activeSelf())
                if (auto* d = child->getComponent<DecoreObject>()) out.push_back(d);
    return out;
}

// Objects for which keep returns true stay; an empty keep removes them all. The loop runs over the
// list returned by placedObjects(), not over the view's children, so removal cannot disturb it.
void DecoreSceneController::clearPlaced(const std::function<bool(DecoreObject&)>& keep) {
    for (auto* d : placedObjects()) {
        if (keep && keep(*d)) continue;
        d->gameObject()->setActive(false);
        engine().destroy(d->gameObject());
    }
}

// Swaps the decorated background under the dolls: other objects are removed, the background's own
// are loaded, and the dolls already placed stay.
void DecoreSceneController::ForceChangeBackgroundDecore() {
    auto bg = gameManager_ ? gameManager_->selectedBackground() : nullptr;
    if (!bg) return;
    std::vector<engine::Handle<engine::GameObject>> dolls;
    for (auto* d : placedObjects())
        if (d->characterId() != -1) dolls.emplace_back(d->gameObject());
    clearPlaced([](DecoreObject& d) { return d.characterId() != -1; });
    selectedBackgroundId_ = bg->idBackground;
    LoadDecoreFromData(*bg);
    // Newly loaded objects land above the dolls, so each doll is moved to the end in its old
    // order. Dolls A and B with a new item X go from A, B, X to B, X, A and then X, A, B, which
    // keeps B above A.
    for (auto& h : dolls)
        if (auto* o = h.get()) o->setAsLastSibling();
    hasChangeData = true;
}

void DecoreSceneController::OnClearAll() {
    hasChangeData = true;
    clearPlaced(nullptr);
    selectedBackgroundId_ = 0;
    // The record is reset together with the canvas, because CanvasRecipe takes the colour from it.
    if (auto d = canvasData()) {
        d->idBackground = 0;
        d->bgColor = engine::Color::white();
    }
    ApplyBackground(0, engine::Color::white());
}

void DecoreSceneController::ShowPopupDeleteCharacter(std::shared_ptr<DollDecoreData> data) {
    auto* yes = buttonYesClearPopup.get();
    auto* button = yes ? yes->getComponent<engine::Button>() : nullptr;
    if (button) {
        // The same button serves each request. Without this, the listener of an earlier request
        // would still be there and one tap would delete that doll too.
        button->onClick.removeAllListeners();
        engine::Handle<DecoreSceneController> self(this);
        button->onClick.addListener([self, data] {
            auto* s = self.get();
            if (!s || !s->gameManager_) return;
            // The doll is removed before the list reloads, so the list no longer finds it, and the
            // data is saved last with the removal in it.
            s->gameManager_->RemoveCharacter(data);
            if (s->reloadDollList) s->reloadDollList();
            s->HidePopup(s->objClearPopup.get());
            s->gameManager_->SaveData();
        });
    }
    show(objClearPopup.get());
}

void DecoreSceneController::HidePopup(engine::GameObject* popup) {
    if (!popup) return;
    // The closing animation is used only while the popup is visible in the hierarchy; otherwise it
    // is simply switched off.
    if (auto* anim = popup->getComponent<AnimationPopup>(); anim && popup->activeInHierarchy()) anim->OnHide();
    else popup->setActive(false);
}

// --- saving and leaving ------------------------------------------------------------------------------

void DecoreSceneController::SaveData() {
    hasChangeData = false;
    // Makes the photo list rebuild its miniatures the next time DecorePopup is enabled.
    UserData::setHasNewImageData(true);
    if (!gameManager_) return;
    auto photo = gameManager_->selectedPhoto();
    const bool empty = placedObjects().empty();
    if (isNewPhoto && empty && !gameManager_->isBackgroundEdit) {
        ShowSaveFailedNoti();  // a new photo needs something on it
        return;
    }
    auto& list = gameManager_->userDecoreData().listImageDatas;
    // This and wasEmpty are taken before the save below, because the quest test asks what the
    // record was like until then. newSlotCounted_ keeps repeated saves in one scene from counting
    // the same photo again.
    const bool inList = photo && std::find(list.begin(), list.end(), photo) != list.end();
    const bool wasEmpty = photo && photo->listImageDecoreItems.empty();
    gameManager_->SaveDataWithImageDecore();
    // A new photo stored in an empty slot counts like a photo added after the slots.
    if (isNewPhoto && inList && wasEmpty && !empty && !newSlotCounted_) {
        UserData::setQuestCountPhoto(UserData::questCountPhoto() + 1);
        newSlotCounted_ = true;
    }
    // Once something has been stored the photo is no longer new, so a later save of an emptied
    // canvas is not refused.
    if (!empty) isNewPhoto = false;
    // Tab 4 is the photo list. It is redrawn only while open, and the callbacks may be unset if
    // the scene has no tabs.
    if (redrawTab && openTab && openTab() == 4) redrawTab(4);
}

// Does nothing in background edit, where the result is stored by SaveBackgroundDecore instead.
// Quitting the app and going to the main screen both come through here and save without asking.
void DecoreSceneController::SaveDecore() {
    if (!gameManager_ || !gameManager_->isBackgroundEdit) SaveData();
}

void DecoreSceneController::onApplicationQuit() { SaveDecore(); }

void DecoreSceneController::SaveAndBack() {
    SaveData();
    BackToHome();
}

void DecoreSceneController::BackToHome() {
    if (gameManager_) gameManager_->LoadToScene(ScreenType::decore, 1);
}

void DecoreSceneController::OnBackTapped() {
    if (hasChangeData) show(objPopupSave.get());
    else BackToHome();
}

void DecoreSceneController::BackToMain() {
    SaveDecore();
    engine().loadScene(ScreenType::main);
    if (gameManager_) gameManager_->ShowLoadingPopup(1);
    if (auto* sound = engine().service<ISoundHub>()) sound->PlaySound(0);
    adController(engine()).ShowInter("dollmaker_back");
}

void DecoreSceneController::OnCreateNewPhoto() {
    // Read as "new photo" by LoadSelectedPhoto when the scene starts again, so it is set before
    // the load.
    UserData::setSelectedPhoto(-1);
    if (gameManager_) gameManager_->LoadToScene(ScreenType::decore, 1);
}

void DecoreSceneController::OnNewTapped() {
    engine::Handle<DecoreSceneController> self(this);
    AskToSaveThen([self] {
        if (auto* s = self.get()) s->OnCreateNewPhoto();
    });
}

// Runs next at once when nothing has changed or the layout has no question popup. Otherwise next
// is stored until SaveAndContinue or DiscardAndContinue; a second call before the answer replaces
// the stored action.
void DecoreSceneController::AskToSaveThen(std::function<void()> next) {
    if (!next) return;
    if (!hasChangeData || !objPopupSaveFirst.get()) {
        next();
        return;
    }
    afterSaveQuestion_ = std::move(next);
    show(objPopupSaveFirst.get());
}

void DecoreSceneController::SaveAndContinue() {
    SaveData();
    DiscardAndContinue();
}

void DecoreSceneController::DiscardAndContinue() {
    // The action is moved out and the member cleared before it runs, so the action may itself ask
    // a new question without having it wiped afterwards. With nothing waiting, this does nothing.
    if (auto next = std::move(afterSaveQuestion_)) {
        afterSaveQuestion_ = nullptr;
        next();
    }
}

void DecoreSceneController::LoadCharacterDecoreScreen(bool saveData) {
    if (saveData) SaveData();
    if (gameManager_) gameManager_->LoadToScene(ScreenType::character, 1);
}

void DecoreSceneController::OnBackBackgroundEditTapped() {
    if (hasChangeData) show(objPopupSaveBackground.get());
    else CancelBackgroundDecore();
}

void DecoreSceneController::CancelBackgroundDecore() {
    if (!gameManager_) return;
    // Cleared before loading, because both DecoreSceneBuilder and start() read it to choose
    // between photo and background mode.
    gameManager_->isBackgroundEdit = false;
    gameManager_->selectedDecoreTab = 5;
    gameManager_->LoadToScene(ScreenType::decore, 1);
}

void DecoreSceneController::SaveBackgroundDecore() {
    if (!gameManager_) return;
    // The save comes first, while the placed objects and the background edit flag are still as the
    // player left them.
    gameManager_->SaveBackgroundDecoreData();
    hasChangeData = false;
    gameManager_->isBackgroundEdit = false;
    gameManager_->selectedDecoreTab = 5;
    gameManager_->LoadToScene(ScreenType::decore, 1);
    logEvent(engine(), "background_save");
    // Left for the next scene, whose start() shows the notice through CheckSaveNoti.
    gameManager_->showSaveNoti = true;
}

void DecoreSceneController::OnGalleryTapped() {
    if (hasChangeData) show(popupCacheGallerySave.get());
    else if (redrawTab) redrawTab(4);  // the photo list is the scene's gallery
}

void DecoreSceneController::CheckSaveNoti() {
    if (gameManager_ && gameManager_->showSaveNoti) {
        showNotice(objSaveNoti.get());
        // Cleared once shown, so later scene starts do not repeat the notice.
        gameManager_->showSaveNoti = false;
    }
}

void DecoreSceneController::showNotice(engine::GameObject* notice, float seconds) {
    if (!notice) return;
    notice->setActive(true);
    engine::Handle<engine::GameObject> h(notice);
    // The timer's name contains the notice's name, which keeps the timers of different notices
    // apart. The handle covers a notice destroyed before its time is up.
    invoke("HideNotice_" + notice->name(), seconds, [h] {
        if (auto* o = h.get()) o->setActive(false);
    });
}

void DecoreSceneController::ShowSavedNoti() { showNotice(objSaveNoti.get()); }
void DecoreSceneController::ShowSaveFailedNoti() { showNotice(objSaveFailedNoti.get()); }
void DecoreSceneController::HideSavedNoti() {
    if (auto* n = objSaveNoti.get()) n->setActive(false);
}

void DecoreSceneController::OnPaintTapped() {
    if (auto* dot = objPaintNoti.get(); dot && dot->activeSelf()) {
        UserData::setIsOpenedPaint(true);
        dot->setActive(false);
    }
}

void DecoreSceneController::OnPreviewTapped() { logEvent(engine(), "image_preview"); }

// --- screenshots and sharing ------------------------------------------------------------------------------

void DecoreSceneController::setControlsShown(bool shown) {
    // Hides or restores what must not appear in a picture. It sets states rather than counting
    // calls, so hiding twice, as StartSavingPhoto and StartScreenshot do, needs only one restore.
    if (auto* ui = objMainUIHolder.get()) ui->setActive(shown);
    if (gameManager_)
        if (auto* banner = gameManager_->GetCurrentBannerBackground()) banner->setActive(shown);
    // The panels of placed objects, a bubble's caret and an empty bubble's "Tap to type" never
    // show in a picture.
    for (auto* d : placedObjects()) {
        auto* field = d->inputText.get();
        if (!shown) {
            // Goes one way: showing the controls again does not reopen the panel or return focus
            // to the text.
            d->OnDeselect();
            if (field && field->isFocused()) field->deactivateInputField();
        }
        if (field)
            if (auto* hint = field->placeholder.get()) hint->gameObject()->setActive(shown);
    }
}

void DecoreSceneController::OnSaveScreenshotTapped() {
    // A second tap during the delay drops the pending capture, so one picture is taken instead of
    // two.
    cancelInvoke("StartScreenshot");
    engine::Handle<DecoreSceneController> self(this);
    DollUtilities::RequestAccess([self](bool granted) {
        auto* s = self.get();
        if (!s) return;
        if (granted) {
            // Waits 0.05 s when photo access is already recorded as accepted, and a full second
            // otherwise.
            s->invoke("StartScreenshot", UserData::photoAccepted() ? 0.05f : 1.0f, [self] {
                if (auto* t = self.get()) t->StartScreenshot();
            });
        } else {
            // StartSavingPhoto may have hidden the controls before the permission was asked, so a
            // refusal has to bring them back.
            s->setControlsShown(true);
            s->actionScreenshotCompleted = nullptr;  // nothing was saved: no share offer
            if (auto* hub = s->engine().service<IPopupHub>()) hub->OnShowSettingPhotoPermission();
            s->ShowScreenshotFailedNoti();
        }
    });
    logEvent(engine(), "image_take_screenshot");
}

void DecoreSceneController::StartScreenshot() {
    setControlsShown(false);
    auto* area = decoreHolder.get();
    engine::Handle<DecoreSceneController> self(this);
    DollUtilities::SaveScreenshot(*camera(), area ? &area->transform() : nullptr, [self](bool saved) {
        auto* s = self.get();
        if (!s) return;
        // Runs for a failed capture too, or the player would be left without controls.
        s->setControlsShown(true);
        if (!s->engine().service<IPopupHub>()) {
            // Without the hub (scene tests) the scene plays its own flash or failed notice.
            if (!saved)
                s->ShowScreenshotFailedNoti();
            else if (auto* flash = s->objFlash.get()) {
                flash->setActive(false);
                flash->setActive(true);  // plays the flash with the captured picture
            }
        }
        // The follow-up (the share offer) is for a picture that is in the gallery.
        auto done = std::move(s->actionScreenshotCompleted);
        // Cleared even after a failure, so that a later plain screenshot does not inherit this
        // share offer. A moved-from std::function is not guaranteed to be empty, hence the
        // explicit reset.
        s->actionScreenshotCompleted = nullptr;
        if (done && saved) done();
    }, CanvasRecipe());
}

void DecoreSceneController::SavePhotoPreview() {
    if (auto* tutorial = TutorialProgress::Live(engine())) tutorial->DestroyAllStepTutorial();
    StartSavingPhoto();
}

void DecoreSceneController::StartSavingPhoto() {
    setControlsShown(false);
    engine::Handle<DecoreSceneController> self(this);
    // Must be set before OnSaveScreenshotTapped is called, since a refused permission clears it
    // and a successful capture runs it.
    actionScreenshotCompleted = [self] {
        if (auto* s = self.get()) {
            s->setControlsShown(true);
            // The offer follows the flash of the saved picture rather than covering it.
            s->invoke("ShowPopupShare", kShareOfferDelay, [self] {
                if (auto* t = self.get()) show(t->objPopupShare.get());
            });
        }
    };
    OnSaveScreenshotTapped();
}

void DecoreSceneController::OnShareScreenshotTapped() {
    setControlsShown(false);
    engine::Handle<DecoreSceneController> self(this);
    TakeScreenshotAndShare(decoreHolder.get(), [self](bool shared) {
        if (auto* s = self.get()) s->setControlsShown(true);
        // Only a picture that really went out counts for the share quest.
        if (shared) UserData::setQuestCountShare(UserData::questCountShare() + 1);
    });
    logEvent(engine(), "image_share");
}

// Shares a picture of the given area, using the scene's camera when cam is nullptr. A request made
// while another is running is dropped and its done is not called.
void DecoreSceneController::TakeScreenshotAndShare(engine::GameObject* area, std::function<void(bool shared)> done,
                                                   DecoreCamera* cam) {
    if (sharing_) return;  // one share at a time
    sharing_ = true;
    engine::Handle<DecoreSceneController> self(this);
    auto wrapped = [self, done](bool shared) {
        if (auto* s = self.get()) {
            // The lock opens here, when the share has ended. sharesCompleted_ goes up for each
            // ended attempt, including those where shared is false.
            s->sharing_ = false;
            ++s->sharesCompleted_;
            s->lastSharedFile_ = ShareRoutine::SharedFile(*s).string();
        }
        // Called even if the controller is gone by now, so done must not assume the scene still
        // exists.
        if (done) done(shared);
    };
    if (auto* flash = objFlash.get()) flash->setActive(false);  // never in the picture
    ShareRoutine::Start(*this, cam ? *cam : *camera(), area, wrapped, [self](const std::string& message) {
        if (auto* s = self.get()) s->ShowShareProblem(message);
    });
}

void DecoreSceneController::ShowShareProblem(const std::string& message) {
    if (auto* l = txtShareNoti.get()) l->setText(message);
    showNotice(objShareNoti.get(), 3.5f);
}

void DecoreSceneController::ShowScreenshotFailedNoti() { showNotice(objScreenshotFailedNoti.get(), 2.5f); }

// --- the photo preview ------------------------------------------------------------------------------

void DecoreSceneController::OpenPhotoPreview(ButtonPhotoPreview& slot) {
    // Nothing opens for a slot without data. The content and the actions are set first and the
    // popup is activated last.
    auto* popup = previewPopup.get();
    if (!popup || !slot.data) return;
    OnPreviewTapped();
    popup->SpawnPhoto(slot.decoreView.get(), slot.data);
    popup->SetBackground(*slot.data);
    engine::Handle<ButtonPhotoPreview> sh(&slot);
    engine::Handle<DecoreSceneController> self(this);
    // The photo is held by shared pointer, so deleting still works if the list is rebuilt and the
    // slot vanishes while the preview is open. Editing goes through the slot's handle and then
    // does nothing.
    auto photo = slot.data;
    popup->SetEditAction(
        [sh] {
            if (auto* s = sh.get(); s && !s->IsSelected()) s->OnSelectedDecore();
        },
        [self, photo] {
            if (auto* s = self.get()) s->RemovePhoto(photo);
        });
    popup->gameObject()->setActive(true);
}

void DecoreSceneController::RemovePhoto(const std::shared_ptr<ImageDecoreData>& photo) {
    if (!gameManager_ || !photo) return;
    // Worked out before the removal, and by identity rather than by id. In background edit the
    // canvas shows a background, so removing a photo must not clear it.
    const bool onCanvas = photo == gameManager_->selectedPhoto() && !gameManager_->isBackgroundEdit;
    PhotoSlots::RemovePhoto(gameManager_->userDecoreData(), photo);
    if (onCanvas) {
        clearPlaced(nullptr);
        selectedBackgroundId_ = 0;
        ApplyBackground(0, engine::Color::white());
        // The canvas now belongs to a removed photo, so there is nothing left to ask about when
        // leaving.
        hasChangeData = false;
    }
}

// The strings are the names used by the layout and by the handler names and field that
// DecoreSceneBuilder writes for background edit, so they must change together.
// "ChangeBackgroundColor" is bound to the version that takes a list of integers.
PD_REGISTER_COMPONENT(DecoreSceneController) {
    bind.field("decoreCanvas", &DecoreSceneController::decoreCanvas)
        .field("decoreHolder", &DecoreSceneController::decoreHolder)
        .field("decoreView", &DecoreSceneController::decoreView_)
        .field("backgroundImage", &DecoreSceneController::backgroundImage)
        .field("objMainUIHolder", &DecoreSceneController::objMainUIHolder)
        .field("objButtonBackToMain", &DecoreSceneController::objButtonBackToMain)
        .field("objSaveNoti", &DecoreSceneController::objSaveNoti)
        .field("objSaveFailedNoti", &DecoreSceneController::objSaveFailedNoti)
        .field("objScreenshotFailedNoti", &DecoreSceneController::objScreenshotFailedNoti)
        .field("objShareNoti", &DecoreSceneController::objShareNoti)
        .field("txtShareNoti", &DecoreSceneController::txtShareNoti)
        .field("objPopupSave", &DecoreSceneController::objPopupSave)
        .field("objPopupSaveFirst", &DecoreSceneController::objPopupSaveFirst)
        .field("objPopupSaveBackground", &DecoreSceneController::objPopupSaveBackground)
        .field("popupCacheGallerySave", &DecoreSceneController::popupCacheGallerySave)
        .field("objClearPopup", &DecoreSceneController::objClearPopup)
        .field("buttonYesClearPopup", &DecoreSceneController::buttonYesClearPopup)
        .field("objColorPicker", &DecoreSceneController::objColorPicker)
        .field("objFlash", &DecoreSceneController::objFlash)
        .field("objPopupShare", &DecoreSceneController::objPopupShare)
        .handler("ChangeBackgroundColor", &DecoreSceneController::ChangeBackgroundColorRgba8)
        .handler("CloseColorPicker", &DecoreSceneController::CloseColorPicker)
        .handler("OnBackTapped", &DecoreSceneController::OnBackTapped)
        .handler("SaveData", &DecoreSceneController::SaveData)
        .handler("SaveAndBack", &DecoreSceneController::SaveAndBack)
        .handler("BackToHome", &DecoreSceneController::BackToHome)
        .handler("BackToMain", &DecoreSceneController::BackToMain)
        .handler("OnClearAll", &DecoreSceneController::OnClearAll)
        .handler("OnCreateNewPhoto", &DecoreSceneController::OnCreateNewPhoto)
        .handler("OnNewTapped", &DecoreSceneController::OnNewTapped)
        .handler("SaveAndContinue", &DecoreSceneController::SaveAndContinue)
        .handler("DiscardAndContinue", &DecoreSceneController::DiscardAndContinue)
        .handler("OnSaveScreenshotTapped", &DecoreSceneController::OnSaveScreenshotTapped)
        .handler("SavePhotoPreview", &DecoreSceneController::SavePhotoPreview)
        .handler("OnShareScreenshotTapped", &DecoreSceneController::OnShareScreenshotTapped)
        .handler("SaveBackgroundDecore", &DecoreSceneController::SaveBackgroundDecore)
        .handler("CancelBackgroundDecore", &DecoreSceneController::CancelBackgroundDecore)
        .handler("OnBackBackgroundEditTapped", &DecoreSceneController::OnBackBackgroundEditTapped)
        .handler("OnGalleryTapped", &DecoreSceneController::OnGalleryTapped);
}
