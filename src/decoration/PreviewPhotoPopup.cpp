/*
 * Shows one photo enlarged on its own canvas and runs the buttons under it. Build makes the object
 * tree once, inactive; for each photo the caller then sets the copy, the background and the
 * actions. Editing and removing are callbacks from the caller, so this class does not need to know
 * where the photo came from. Download and share both hide the buttons, lift the frame's mask,
 * capture the area through one DecoreCamera and put both back in a completion callback.
 */
#include "decoration/PreviewPhotoPopup.h"

#include "core/DataKeyname.h"
#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/PictureRecipe.h"
#include "core/UserData.h"
#include "ads/IAdController.h"
#include "decoration/DecoreBackground.h"
#include "decoration/DecoreCamera.h"
#include "decoration/DecoreCatalogue.h"
#include "decoration/DecorePopup.h"
#include "decoration/DecoreSceneController.h"
#include "decoration/ShareRoutine.h"
#include "core/ports/PopupHub.h"
#include "engine/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "services/FirebaseEventController.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {
// The share of full canvas size at which the photo is shown; Build uses it for both the frame and
// the area inside, which must agree.
constexpr float kShownScale = 0.58f;
void logEvent(engine::Engine& e, const std::string& name) {
    if (auto* fb = e.service<FirebaseEventController>()) fb->LogEvent(name);
}
}  // namespace

// Defined here and not in the header because the unique_ptr member needs the full DecoreCamera
// type, which the header only declares.
PreviewPhotoPopup::PreviewPhotoPopup() = default;
PreviewPhotoPopup::~PreviewPhotoPopup() = default;

void PreviewPhotoPopup::onDestroy() { camera_.reset(); }

DecoreCamera* PreviewPhotoPopup::camera() {
    // Made at first use and then kept, so canvas and decoreView must be set before the first call;
    // Build sets both.
    if (!camera_) camera_ = std::make_unique<DecoreCamera>(engine(), canvas.get(), decoreView.get());
    return camera_.get();
}

void PreviewPhotoPopup::SpawnPhoto(GameObject* miniature, std::shared_ptr<ImageDecoreData> imageData) {
    if (auto* old = copy_.get()) {
        old->setActive(false);
        engine().destroy(old);
    }
    copy_ = nullptr;
    // The record is taken before the check below, so the buttons act on the new photo even when
    // there is no miniature to copy.
    data = std::move(imageData);
    auto* holder = previewImage.get();
    if (!miniature || !holder) return;
    GameObject* c = engine().instantiate(*miniature, holder);
    // The copy arrives with the miniature's own offset and scale; both are reset so it sits at the
    // holder's origin at full size.
    c->transform().setLocalPosition({0, 0, 0});
    c->transform().setLocalScale({1, 1, 1});
    copy_ = c;
}

void PreviewPhotoPopup::SetEditAction(std::function<void()> edit, std::function<void()> remove) {
    actionEdit = std::move(edit);
    actionRemove = std::move(remove);
}

void PreviewPhotoPopup::SetBackground(const ImageDecoreData& photo) {
    auto* img = imgBackground.get();
    if (!img) return;
    // Drawn as the scene draws it, under the objects' copy, so the preview is the saved picture.
    auto* view = previewImage.get();
    // The holder's position is passed on so that the background is laid out around the same point
    // as the objects.
    DecoreBackground::Show(*img, DecoreCatalogue::shared(engine()), photo.idBackground, photo.bgColor,
                           view ? view->transform().anchoredPosition() : engine::Vec2{0, 0}, 1.0f);
}

void PreviewPhotoPopup::Hide() { gameObject()->setActive(false); }

void PreviewPhotoPopup::OnEditTapped() {
    if (actionEdit) actionEdit();
    Hide();
    // Stored last, so this id stands whatever the edit action has set. data outlives Hide, which
    // only turns the object off.
    if (data) UserData::setSelectedPhoto(data->imageId);
}

void PreviewPhotoPopup::OnRemoveTapped() {
    if (actionRemove) actionRemove();
    // The list is rebuilt after the action has changed the record; the other way round it would
    // still show the removed photo.
    if (auto* list = galleryList.get()) list->ForceRefreshData();
    Hide();
}

void PreviewPhotoPopup::OnDownloadTapped() {
    // A second tap during the wait drops the pending capture and starts the delay again.
    cancelInvoke("StartScreenshot");
    auto* ads = engine().service<IAdController>();
    if (ads && !UserData::store().hasKey(DataKeyname::keyPhotoAccepted)) ads->SkipOpenAd();
    engine::Handle<PreviewPhotoPopup> self(this);
    DollUtilities::RequestAccess([self](bool granted) {
        auto* s = self.get();
        if (!s) return;
        if (granted) {
            // The wait is 0.05 s once photo access is marked as accepted and a full second before
            // that. The inner callback checks the handle again, as the popup may be destroyed in
            // the meantime.
            s->invoke("StartScreenshot", UserData::photoAccepted() ? 0.05f : 1.0f, [self] {
                if (auto* t = self.get()) t->StartScreenshot();
            });
            return;
        }
        if (auto* a = s->engine().service<IAdController>()) a->SkipOpenAd();
        auto* hub = s->engine().service<IPopupHub>();
        if (hub) hub->OnShowSettingPhotoPermission();
        // In the decoration scene the scene shows the failure note; on other screens there is no
        // scene instance and the hub shows it.
        if (auto* scene = DecoreSceneController::instance()) scene->ShowScreenshotFailedNoti();
        else if (hub) hub->ShowScreenshotNotiFailed();
    });
    logEvent(engine(), "battle_screenshot");
}

// The frame's mask would clip the area while it is drawn at full size for a picture.
static void setFrameMask(engine::GameObject* area, bool on) {
    // The mask sits on the area's parent, the Clip object made in Build. A null area or a parent
    // without a mask changes nothing.
    if (auto* parent = area ? area->parent() : nullptr)
        if (auto* mask = parent->getComponent<engine::RectMask>()) mask->setEnabled(on);
}

static GameManagerData* gm() { return GameManagerData::instance(); }

void PreviewPhotoPopup::StartScreenshot() {
    // Buttons and mask must be out of the way before the capture starts, and they return only in
    // the callback, which finds the popup through a handle.
    if (auto* ui = objUI.get()) ui->setActive(false);
    auto* area = decoreView.get();
    setFrameMask(area, false);
    engine::Handle<PreviewPhotoPopup> self(this);
    DollUtilities::SaveScreenshot(*camera(), area ? &area->transform() : nullptr, [self] {
        auto* s = self.get();
        if (!s) return;
        setFrameMask(s->decoreView.get(), true);
        // The recipe travels with the picture; without a record or game data an empty string goes
        // instead.
        if (auto* ui = s->objUI.get()) ui->setActive(true);
    }, data && gm() ? recipeToJson(*data, gm()->userData()) : std::string());
}

void PreviewPhotoPopup::OnShareTapped() {
    // Works from any screen that shows the preview (the scene's photo list, the menu's gallery).
    if (sharing_) return;
    // Set before the routine starts and cleared when it reports back, so taps in between are
    // ignored.
    sharing_ = true;
    if (auto* ui = objUI.get()) ui->setActive(false);
    setFrameMask(decoreView.get(), false);
    engine::Handle<PreviewPhotoPopup> self(this);
    ShareRoutine::Start(
        *this, *camera(), decoreView.get(),
        [self](bool shared) {
            if (auto* s = self.get()) {
                s->sharing_ = false;
                setFrameMask(s->decoreView.get(), true);
                if (auto* ui = s->objUI.get()) ui->setActive(true);
            }
            // Outside the handle check on purpose: a completed share counts for the quest even if
            // the popup is gone.
            if (shared) UserData::setQuestCountShare(UserData::questCountShare() + 1);
        },
        [self](const std::string& message) {
            if (auto* scene = DecoreSceneController::instance()) scene->ShowShareProblem(message);
            else if (auto* s = self.get()) s->ShowProblem(message);
        });
    logEvent(engine(), "battle_share");
}

void PreviewPhotoPopup::ShowProblem(const std::string& message) {
    // The message text goes only to the log; the player sees the hub's fixed note.
    engine::Log::warning("photo preview: " + message);
    if (auto* hub = engine().service<IPopupHub>()) hub->ShowScreenshotNotiFailed();
}

PreviewPhotoPopup* PreviewPhotoPopup::Build(GameObject* parent) {
    GameObject* canvasObj = parent->engine().createObject("PreviewCanvas", parent);
    canvasObj->transform().setRect(true);
    auto* canvas = canvasObj->addComponent<engine::Canvas>();
    canvas->setSortingOrder(20);
    // The canvas is refreshed before its size is read, because the frame and the area take their
    // measures from that size.
    canvas->refresh();
    GameObject* root = uikit::fill(canvasObj, "PreviewPhotoPopup");
    root->setActive(false);
    auto* p = root->addComponent<PreviewPhotoPopup>();
    p->canvas = canvas;
    uikit::image(root, "", uikit::color::dim);  // blocks touches to the scene below
    const engine::Vec2 full = canvas->canvasSize();
    // The 24 is the 12 of Clip's margin on both sides. For a canvas 1000 wide the frame is 604,
    // Clip is 580, and the area, 1000 at scale 0.58, fills Clip exactly.
    GameObject* frame = uikit::rect(root, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90},
                                    {full.x * kShownScale + 24, full.y * kShownScale + 24});
    uikit::image(frame, "ui/panel/panel_main", engine::Color::white());
    GameObject* clip = uikit::fill(frame, "Clip", 12);
    clip->addComponent<engine::RectMask>();
    GameObject* area = uikit::rect(clip, "DecoreView", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, full);
    area->transform().setLocalScale({kShownScale, kShownScale, 1});
    p->decoreView = area;
    GameObject* backdrop = uikit::fill(area, "Backdrop");
    backdrop->transform().setSizeDelta({800, 400});
    uikit::image(backdrop, "")->setRaycastTarget(false);
    GameObject* bg = uikit::fill(backdrop, "Background");
    p->imgBackground = uikit::image(bg, "");
    p->imgBackground.get()->setRaycastTarget(false);
    // A point without size: SpawnPhoto puts the copy at its origin, and SetBackground reads its
    // position.
    p->previewImage = uikit::rect(area, "PreviewImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {0, 0});

    GameObject* ui = uikit::rect(root, "Buttons", {0, 0}, {1, 0}, {0, 130}, {0, 150});
    p->objUI = ui;
    engine::Handle<PreviewPhotoPopup> h(p);
    struct B {
        const char* name;
        const char* icon;
        const char* handler;
        void (PreviewPhotoPopup::*fn)();
        engine::Color tint;
    } buttons[] = {
        {"ButtonEdit", "ui/icon/name_edit", "PreviewPhotoPopup.OnEditTapped", &PreviewPhotoPopup::OnEditTapped, uikit::color::mint},
        {"ButtonRemove", "ui/icon/trash", "PreviewPhotoPopup.OnRemoveTapped", &PreviewPhotoPopup::OnRemoveTapped, uikit::color::violet},
        {"ButtonDownload", "ui/icon/download", "PreviewPhotoPopup.OnDownloadTapped", &PreviewPhotoPopup::OnDownloadTapped, uikit::color::sun},
        {"ButtonShare", "ui/icon/share", "PreviewPhotoPopup.OnShareTapped", &PreviewPhotoPopup::OnShareTapped, uikit::color::sun},
        {"ButtonClose", "ui/icon/close", "PreviewPhotoPopup.Hide", &PreviewPhotoPopup::Hide, uikit::color::pink},
    };
    const float step = 180;
    for (int i = 0; i < 5; ++i) {
        const auto& b = buttons[i];
        // Copied out because the tap callback outlives the local array that b refers to.
        auto fn = b.fn;
        // Five buttons centred on the middle one: x runs -360, -180, 0, 180, 360, which leaves 50
        // between buttons 130 wide.
        uikit::pillButton(ui, b.name, {0.5f, 0.5f}, {(i - 2) * step, 0}, {130, 130}, b.tint, "", b.handler, p,
                          [h, fn] {
                              if (auto* s = h.get()) (s->*fn)();
                          },
                          b.icon);
    }
    return p;
}

// These names match the part after the dot in the handler strings of Build; rename them together.
PD_REGISTER_COMPONENT(PreviewPhotoPopup) {
    bind.handler("OnEditTapped", &PreviewPhotoPopup::OnEditTapped)
        .handler("OnRemoveTapped", &PreviewPhotoPopup::OnRemoveTapped)
        .handler("OnDownloadTapped", &PreviewPhotoPopup::OnDownloadTapped)
        .handler("OnShareTapped", &PreviewPhotoPopup::OnShareTapped)
        .handler("Hide", &PreviewPhotoPopup::Hide);
}
