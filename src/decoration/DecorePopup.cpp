/*
 * Keeps a holder object filled with one miniature cell per stored photo or background. start()
 * and, when the new-image flag is up, onEnable() go through ForceRefreshData, which drops the
 * listed_ latch so that LoadPreviewPhotos clears the old cells and spawns new ones from
 * GetListData. The background list reuses this path and swaps the data source, the kind of cell
 * and the flag through virtual methods. PhotoSlotView::Build makes a cell's object tree in code
 * and gives the slot component handles to its parts.
 */
#include "decoration/DecorePopup.h"

#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "core/ports/PopupHub.h"
#include "decoration/ButtonPhotoPreview.h"
#include "decoration/DecoreSceneController.h"
#include "decoration/PhotoSlots.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectMask.h"
#include "ui/UiKit.h"
#include "engine/layout/RegisterComponent.h"

using engine::GameObject;

bool DecorePopup::HasNewImageData() const { return UserData::hasNewImageData(); }
void DecorePopup::SetNoNewImageData() { UserData::setHasNewImageData(false); }

// Gives an empty list when there is no game manager; LoadPreviewPhotos then still clears the old
// cells and spawns none.
std::vector<std::shared_ptr<ImageDecoreData>> DecorePopup::GetListData() const {
    auto* gm = GameManagerData::instance();
    if (!gm) return {};
    return PhotoSlots::ListedSlots(gm->userDecoreData().listImageDatas, true);
}

std::vector<std::shared_ptr<ImageDecoreData>> BackgroundDecorePopup::GetListData() const {
    auto* gm = GameManagerData::instance();
    if (!gm) return {};
    return PhotoSlots::ListedSlots(gm->userBackgroundData().listBackgroundDatas, false);
}

// The selection of -1 has to be stored before the scene loads, because LoadSelectedPhoto in the
// new scene reads it as a request for a new photo. Without a game manager no scene is loaded,
// though the popup is still asked to hide.
void DecorePopup::ExecuteCreatePhoto() {
    UserData::setSelectedPhoto(-1);
    if (auto* gm = GameManagerData::instance()) gm->ShowLoadingPopup(1, [gm] { gm->engine().loadScene(ScreenType::decore); });
    if (auto* hub = engine().service<IPopupHub>()) hub->HidePopup("PopupGallery");
}

// The action holds a handle, not a bare pointer, because the save question can keep it waiting
// while this popup is destroyed. Without a decoration scene there is no canvas to save, so it runs
// at once.
void DecorePopup::OnCreateTapped() {
    engine::Handle<DecorePopup> self(this);
    auto go = [self] {
        if (auto* p = self.get()) p->ExecuteCreatePhoto();
    };
    if (auto* scene = DecoreSceneController::instance()) scene->AskToSaveThen(go);
    else go();
}

// started_ leaves the first build to start(). The background list answers false to
// HasNewImageData, so it is never rebuilt from here.
void DecorePopup::onEnable() {
    if (started_ && HasNewImageData()) ForceRefreshData();
}

void DecorePopup::ForceRefreshData() {
    started_ = true;
    // Must be cleared before the call below, which otherwise returns at once and keeps the old
    // cells.
    listed_ = false;
    LoadPreviewPhotos();
    SetNoNewImageData();
}

void DecorePopup::LoadPreviewPhotos() {
    if (listed_) return;
    listed_ = true;
    ++builds_;
    // Children without a ButtonPhotoPreview are left alone, so anything else in the holder
    // survives a rebuild.
    if (auto* holder = listPhotoPreviewHolder.get())
        for (auto& c : holder->children())
            if (c->getComponent<ButtonPhotoPreview>()) {
                // Hidden first so that slots(), which skips inactive cells, stops returning it at
                // once, whenever the destroy takes effect.
                c->setActive(false);
                engine().destroy(c.get());
            }
    for (auto& d : GetListData()) SpawnNewCell(d->imageId, d);
}

ButtonPhotoPreview* DecorePopup::NewSlot(GameObject* parent) { return PhotoSlotView::Build(parent, false); }
ButtonPhotoPreview* BackgroundDecorePopup::NewSlot(GameObject* parent) { return PhotoSlotView::Build(parent, true); }

// Returns nullptr without a holder. The id is added to the cell's name, so photo 3 becomes
// "PhotoSlot_3". onPreview is copied into the cell here, so a callback set on the list later does
// not reach cells already built.
ButtonPhotoPreview* DecorePopup::SpawnNewCell(int imageId, std::shared_ptr<ImageDecoreData> data) {
    auto* holder = listPhotoPreviewHolder.get();
    if (!holder) return nullptr;
    auto* slot = NewSlot(holder);
    slot->gameObject()->setName(slot->gameObject()->name() + "_" + std::to_string(imageId));
    slot->imageId = imageId;
    slot->onPreview = onPreview;
    slot->LoadDecoreFromData(std::move(data));
    return slot;
}

// The pointers are good until the next rebuild destroys the cells, so callers should not keep
// them.
std::vector<ButtonPhotoPreview*> DecorePopup::slots() const {
    std::vector<ButtonPhotoPreview*> out;
    if (auto* holder = listPhotoPreviewHolder.get())
        for (auto& c : holder->children())
            if (c->activeSelf())
                if (auto* s = c->getComponent<ButtonPhotoPreview>()) out.push_back(s);
    return out;
}

namespace PhotoSlotView {

ButtonPhotoPreview* Build(GameObject* parent, bool background) {
    GameObject* cell = uikit::rect(parent, background ? "BackgroundSlot" : "PhotoSlot", {0, 1}, {0, 1}, {0, 0},
                                   {kCellW, kCellH});
    uikit::image(cell, "ui/panel/panel_cell", uikit::color::cell);
    ButtonPhotoPreview* slot = background ? cell->addComponent<ButtonBackgroundPreview>()
                                          : cell->addComponent<ButtonPhotoPreview>();
    GameObject* mask = uikit::fill(cell, "Mask", 10);
    mask->addComponent<engine::RectMask>();
    GameObject* backdrop = uikit::fill(mask, "Backdrop");
    uikit::image(backdrop, "")->setRaycastTarget(false);
    GameObject* bg = uikit::fill(backdrop, "Background");
    slot->backgroundImage = uikit::image(bg, "");
    slot->backgroundImage.get()->setRaycastTarget(false);
    GameObject* view = uikit::rect(mask, "DecoreView", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {0, 0});
    // Objects in the miniature keep their full-size canvas coordinates; this scale on their parent
    // shrinks them together.
    view->transform().setLocalScale({1 / ButtonPhotoPreview::BG_SCALE, 1 / ButtonPhotoPreview::BG_SCALE, 1});
    slot->decoreView = view;
    // Stretched across the cell and 20 units narrower than it: 260 - 20 = 240 wide.
    GameObject* nameBar = uikit::rect(cell, "NameBar", {0, 0}, {1, 0}, {0, 30}, {-20, 50});
    uikit::image(nameBar, "", engine::Color::rgba8(255, 255, 255, 210))->setRaycastTarget(false);
    GameObject* locked = uikit::fill(nameBar, "TxtName");
    slot->txtName = uikit::label(locked, "", 28, uikit::color::text);
    GameObject* open = uikit::fill(nameBar, "TxtmName");
    slot->txtmName = uikit::label(open, "", 28, uikit::color::pinkDark);
    GameObject* lock = uikit::rect(cell, "LockIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {110, 110});
    uikit::image(lock, "ui/icon/video_ad")->setRaycastTarget(false);
    slot->objLockIcon = lock;
    GameObject* sel = uikit::rect(cell, "SelectedIcon", {1, 1}, {1, 1}, {-36, -36}, {64, 64});
    uikit::image(sel, "ui/icon/check")->setRaycastTarget(false);
    sel->setActive(false);  // a photo slot shows it while its photo is on the canvas
    slot->objSelectedIcon = sel;
    // The button callbacks below share this handle and do nothing once the slot is gone.
    engine::Handle<ButtonPhotoPreview> h(slot);
    uikit::button(cell, "ButtonPhotoPreview.OnClick", slot, [h] {
        if (auto* s = h.get()) s->OnClick();
    });
    if (!background) {
        GameObject* preview = uikit::rect(cell, "ButtonPreview", {0, 1}, {0, 1}, {44, -44}, {76, 76});
        uikit::image(preview, "ui/button/button_round", uikit::color::sun);
        uikit::image(uikit::rect(preview, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48}), "ui/icon/preview")
            ->setRaycastTarget(false);
        uikit::button(preview, "ButtonPhotoPreview.OnPreviewTapped", slot, [h] {
            // Tested at tap time, since calling an empty std::function throws.
            if (auto* s = h.get())
                if (s->onPreview) s->onPreview(*s);
        });
        preview->setActive(false);
        slot->objButtonPreview = preview;
    }
    if (background) {
        // The cast holds because the same flag chose ButtonBackgroundPreview when the component
        // was added above.
        auto* bgSlot = static_cast<ButtonBackgroundPreview*>(slot);
        GameObject* edit = uikit::rect(cell, "ButtonEdit", {0, 1}, {0, 1}, {44, -44}, {76, 76});
        uikit::image(edit, "ui/button/button_round", uikit::color::violet);
        uikit::image(uikit::rect(edit, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48}), "ui/icon/palette")
            ->setRaycastTarget(false);
        engine::Handle<ButtonBackgroundPreview> bh(bgSlot);
        uikit::button(edit, "ButtonBackgroundPreview.OnEditTapped", bgSlot, [bh] {
            if (auto* s = bh.get()) s->OnEditTapped();
        });
        bgSlot->objButtonEdit = edit;
    }
    return slot;
}

}  // namespace PhotoSlotView

PD_REGISTER_COMPONENT(DecorePopup) {
    bind.field("listPhotoPreviewHolder", &DecorePopup::listPhotoPreviewHolder)
        .handler("OnCreateTapped", &DecorePopup::OnCreateTapped);
}

PD_REGISTER_COMPONENT(BackgroundDecorePopup) {
    bind.field("listPhotoPreviewHolder", &DecorePopup::listPhotoPreviewHolder);
}
