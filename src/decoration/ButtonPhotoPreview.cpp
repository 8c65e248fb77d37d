/*
 * Builds a slot's miniature from its saved record and turns taps into opening, unlocking or
 * editing. LoadDecoreFromData keeps the shared record, spawns its objects, lays out the background
 * and ends in UpdateView, which refreshes isLocked before the label, icon and selection updates
 * read it. OnClick opens an open slot, or runs the video whose reward stores the unlock and calls
 * OnApply. The background form reuses this flow and changes the lock key, the event names and the
 * effect of opening through virtual calls.
 */
#include "decoration/ButtonPhotoPreview.h"

#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "core/ports/ViewBridge.h"
#include "decoration/DecoreBackground.h"
#include "decoration/DecoreCatalogue.h"
#include "decoration/DecoreItemFactory.h"
#include "decoration/DecoreObject.h"
#include "decoration/DecoreSceneController.h"
#include "decoration/PhotoSlots.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "services/FirebaseEventController.h"
#include "ads/IAdController.h"
#include "ui/UiKit.h"

void ButtonPhotoPreview::LoadDecoreFromData(std::shared_ptr<ImageDecoreData> decoreData) {
    data = std::move(decoreData);
    // A null record replaces data, so later taps do nothing, but the old miniature, imageId and
    // labels stay.
    if (!data) return;
    imageId = data->imageId;
    if (auto* view = decoreView.get()) {
        for (auto& c : view->children()) {
            // Hidden before being destroyed, so miniatureObjectCount, which skips inactive
            // children, leaves out old objects still in the view.
            c->setActive(false);
            engine().destroy(c.get());
        }
        const auto& items = data->listImageDecoreItems;
        // Walks the list backwards: entries A, B, C are spawned as C, B, A, so the first entry
        // becomes the last child.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->characterId == -1) SpawnItem(*it);
            else SpawnCharacter(*it);
        }
    }
    if (auto* img = backgroundImage.get()) {
        auto* view = decoreView.get();
        // BG_SCALE is 3, so the art is laid out at one third: 1600 x 2360 units become about 533 x
        // 787. Passing the view's own position keeps the art lined up with the objects.
        DecoreBackground::Show(*img, DecoreCatalogue::shared(engine()), data->idBackground, data->bgColor,
                               view ? view->transform().anchoredPosition() : engine::Vec2{0, 0}, 1 / BG_SCALE);
    }
    UpdateView();
}

// Needs a live decoreView; LoadDecoreFromData calls it only after checking that.
void ButtonPhotoPreview::SpawnItem(const ImageDecoreItemData& item) {
    const auto& cat = DecoreCatalogue::shared(engine());
    auto* d = DecoreItemFactory::Create(decoreView.get(), cat.sprite(item.decoreId, item.itemId), false);
    d->gameObject()->setName(DecoreItemFactory::ItemName(item.decoreId, item.itemId));
    d->decoreId_ = item.decoreId;
    d->itemId_ = item.itemId;
    d->messageText_ = item.messageText;
    if (!item.messageText.empty()) {
        // The text as a fixed label inside the bubble.
        auto* t = uikit::rect(d->gameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {300, 160});
        uikit::label(t, item.messageText, 40)->setBestFit(true, 18, 44);
    }
    DecoreItemFactory::Place(d->gameObject(), item.GetLocalPosition(), item.GetScale(), item.localRotation.eulerZ());
}

void ButtonPhotoPreview::SpawnCharacter(const ImageDecoreItemData& item) {
    auto* d = DecoreItemFactory::Create(decoreView.get(), "", false);
    d->gameObject()->setName(DecoreItemFactory::DollName(item.characterId));
    d->characterId_ = item.characterId;
    // When the doll's picture cannot be added, the holder made above is removed again and the rest
    // of the miniature still loads.
    if (!DecoreItemFactory::AddDollPicture(d->gameObject(), item.characterId, DecoreItemFactory::kDollPictureY)) {
        d->gameObject()->setActive(false);
        engine().destroy(d->gameObject());
        return;
    }
    DecoreItemFactory::MakeDollHolder(d->gameObject());
    DecoreItemFactory::Place(d->gameObject(), item.GetLocalPosition(), item.GetScale(), item.localRotation.eulerZ());
}

int ButtonPhotoPreview::miniatureObjectCount() const {
    int n = 0;
    if (auto* v = decoreView.get())
        for (auto& c : v->children())
            if (c->activeSelf() && c->getComponent<DecoreObject>()) ++n;
    return n;
}

// IsPhotoLocked and UnlockPhoto both take their key from this virtual call, so the background form
// needs no lock code of its own.
std::string ButtonPhotoPreview::GetKeynameDataLocked() const { return PhotoSlots::keynameDataLockedPhoto; }
std::string ButtonBackgroundPreview::GetKeynameDataLocked() const { return PhotoSlots::keynameDataLockedBackground; }

bool ButtonPhotoPreview::IsPhotoLocked() const {
    // Ids count from 0, so with ten slots id 9 is still looked up and id 10 is the first that is
    // open without a lookup.
    if (imageId >= PhotoSlots::MAX_PHOTO_COUNT) return false;  // photos past the ten slots were saved by the player
    return PhotoSlots::IsLocked(GetKeynameDataLocked(), imageId);
}

// Changes only the stored lock; isLocked keeps its old value until the next UpdateView.
void ButtonPhotoPreview::UnlockPhoto() { PhotoSlots::Unlock(GetKeynameDataLocked(), imageId); }

// Compares the record pointers, not the ids: a separate copy of the same photo does not count as
// selected.
bool ButtonPhotoPreview::IsSelected() const {
    auto* gm = GameManagerData::instance();
    return gm && data && gm->selectedPhoto() == data;
}

void ButtonPhotoPreview::OnSelectedDecore() {
    auto* gm = GameManagerData::instance();
    if (!gm || !data) return;
    // The saved id and the live record are both set before the scene load is requested, so the two
    // agree when the decoration scene starts.
    UserData::setSelectedPhoto(data->imageId);
    gm->SetSelectedPhoto(data);
    gm->LoadToScene(ScreenType::decore, 0.5f);
}

void ButtonPhotoPreview::UpdateView() {
    isLocked = IsPhotoLocked();
    UpdateTextName();
    if (auto* l = objLockIcon.get()) l->setActive(isLocked);
    // onPreview must be assigned before this runs, otherwise the button stays hidden until the
    // next UpdateView.
    if (auto* p = objButtonPreview.get())
        p->setActive(!isLocked && onPreview && data && !data->listImageDecoreItems.empty());
    UpdateSelectedState();
}

// Both labels get the same text and the lock state picks the one that shows: txtName while locked,
// txtmName once open.
void ButtonPhotoPreview::UpdateTextName() {
    auto* locked = txtName.get();
    auto* open = txtmName.get();
    // Players count from 1: slot 0 is "Picture 1".
    const std::string text = "Picture " + std::to_string(imageId + 1);
    if (locked) {
        locked->gameObject()->setActive(isLocked);
        locked->setText(text);
    }
    if (open) {
        open->gameObject()->setActive(!isLocked);
        open->setText(text);
    }
}

void ButtonPhotoPreview::UpdateSelectedState() {
    if (auto* s = objSelectedIcon.get()) s->setActive(!isLocked && IsSelected());
}

void ButtonPhotoPreview::OnClick() {
    if (!data || IsSelected()) return;
    // Asks the stored lock again instead of relying on isLocked, which may be older.
    if (!IsPhotoLocked()) {
        // Opening another photo drops unsaved changes on the canvas: ask first.
        engine::Handle<ButtonPhotoPreview> open(this);
        auto go = [open] {
            if (auto* s = open.get()) s->OnSelectedDecore();
        };
        // A background changes the canvas in place, so it skips the question about saving; without
        // a live scene there is no canvas to ask about.
        if (auto* scene = DecoreSceneController::instance(); scene && !dynamic_cast<ButtonBackgroundPreview*>(this)) scene->AskToSaveThen(go);
        else go();
        return;
    }
    // The button may be destroyed while the popup or the video is up, so the callbacks hold a
    // handle and look it up again each time.
    engine::Handle<ButtonPhotoPreview> self(this);
    auto showVideo = [self] {
        auto* s = self.get();
        if (!s) return;
        adController(s->engine()).ShowVideo(s->GetVideoEventName(), s->GetVideoRewardName(), [self] {
            auto* s = self.get();
            if (!s) return;
            // The unlock is stored before OnApply, which opens a photo slot or, for a background,
            // goes on to OnEditTapped.
            s->UnlockPhoto();
            s->OnApply();
            UserData::setQuestCountAds(UserData::questCountAds() + 1);
            if (auto* fb = s->engine().service<FirebaseEventController>()) fb->LogEvent("image_create_background");
        });
    };
    // The ad-video popup asks first; without it the video shows at once.
    const auto& ask = ViewBridge::instance().askBeforeVideo;
    // The empty check comes first because calling an unset std::function throws.
    if (!ask || !ask(showVideo)) showVideo();
}

// --- backgrounds --------------------------------------------------------------------------------

void ButtonBackgroundPreview::OnSelectedDecore() {
    auto* gm = GameManagerData::instance();
    if (!gm || !data) return;
    gm->SetSelectedBackground(data);
    // No scene is loaded here; without a live scene controller only the selection changes.
    if (auto* scene = DecoreSceneController::instance()) scene->ForceChangeBackgroundDecore();
    UpdateView();
}

void ButtonBackgroundPreview::UpdateView() {
    // Must run first: it refreshes isLocked, which the edit button's state depends on.
    ButtonPhotoPreview::UpdateView();
    if (auto* e = objButtonEdit.get()) e->setActive(!isLocked);
}

void ButtonBackgroundPreview::UpdateTextName() {
    ButtonPhotoPreview::UpdateTextName();
    // Replaces the text the base call has just set: imageId 4 reads "Background 5".
    if (auto* open = txtmName.get()) open->setText("Background " + std::to_string(imageId + 1));
}

void ButtonBackgroundPreview::OnEditTapped() {
    auto* gm = GameManagerData::instance();
    if (!gm || !data) return;
    // The tap is ignored up to and including tutorial value 16; 17 is the first that lets editing
    // open.
    if (UserData::currentTutorial() <= 16) return;
    gm->SetSelectedBackground(data);
    // The canvas is saved while isBackgroundEdit still has its old value; the flag is then set
    // ahead of the load, ready for the scene that opens.
    if (auto* scene = DecoreSceneController::instance()) scene->SaveData();
    gm->isBackgroundEdit = true;
    gm->LoadToScene(ScreenType::decore, 1);
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("image_edit_background");
}

PD_REGISTER_COMPONENT(ButtonPhotoPreview) {
    bind.handler("OnClick", &ButtonPhotoPreview::OnClick);
}

PD_REGISTER_COMPONENT(ButtonBackgroundPreview) {
    bind.handler("OnEditTapped", &ButtonBackgroundPreview::OnEditTapped);
}
