/*
 * Takes a picture of the battle result and either shares it or saves it. Both paths use the same
 * pattern: busy_ goes up, setCaptureShown(false) clears the screen, the picture is taken through
 * the DecoreCamera built on demand, and a completion callback restores the screen and drops busy_.
 * Sharing runs as a coroutine that writes a PNG and hands it to the share sheet, while saving
 * first asks for access and then starts StartScreenshot after a short delay. Completion callbacks
 * reach the controller through a Handle, since it may be gone by the time they run.
 */
#include "battle/ScreenshotController.h"

#include <system_error>

#include "ads/IAdController.h"
#include "core/DataKeyname.h"
#include "core/DollUtilities.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/ports/PopupHub.h"
#include "decoration/DecoreCamera.h"
#include "dollmaker/GiftRandomController.h"
#include "decoration/ShareSheet.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/PngCodec.h"
#include "engine/tween/Tween.h"
#include "services/FirebaseEventController.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

using namespace engine;

namespace {
void logEvent(Engine& e, const char* name) {
    if (auto* fb = e.service<FirebaseEventController>()) fb->LogEvent(name);
}

void popIn(Engine& e, GameObject* go) {
    if (!go) return;
    // The tiny scale is set before activation so the button does not show at its old size before
    // the tween grows it. The resting scale is 0.8, not 1.
    go->transform().setLocalScale({0.00001f, 0.00001f, 1});
    go->setActive(true);
    tween::scale(e, go, Vec3{0.8f, 0.8f, 1}, 0.3f);
}
}  // namespace

ScreenshotController::ScreenshotController() = default;
ScreenshotController::~ScreenshotController() = default;

void ScreenshotController::start() {
    m_canvas = gameObject()->getComponentInParent<Canvas>();
    if (buttonShare) buttonShare->setActive(false);
    if (buttonDownload) buttonDownload->setActive(false);
}

DecoreCamera* ScreenshotController::camera() {
    // Built at the first capture because m_canvas is filled in by start(); later captures reuse
    // the same camera and canvas.
    if (!camera_) camera_ = std::make_unique<DecoreCamera>(engine(), m_canvas.get(), nullptr);
    return camera_.get();
}

void ScreenshotController::ShowButtons() {
    popIn(engine(), buttonShare.get());
    popIn(engine(), buttonDownload.get());
}

// The picture shows the result only: the buttons, the reward popup (faded, so its coin flights
// go on), the banner backdrop and the tap sparkle step out of it.
void ScreenshotController::setCaptureShown(bool shown) {
    if (auto* b = goBottomButtons.get()) b->setActive(shown);
    if (auto* slot = popupCacheSuccess.get()) {
        auto* group = slot->gameObject()->getComponent<CanvasGroup>();
        // The group is added at most once: it stays on the popup and later captures find it.
        if (!group) group = slot->gameObject()->addComponent<CanvasGroup>();
        group->setAlpha(shown ? 1.0f : 0.0f);
        // Raycasts go off together with the alpha, otherwise the invisible popup would still catch
        // taps.
        group->setBlocksRaycasts(shown);
    }
    if (auto* gm = GameManagerData::instance())
        if (auto* banner = gm->GetCurrentBannerBackground()) banner->setActive(shown);
    // One-way part: the notice and the gift are dismissed for the picture and are not brought back
    // when shown is true.
    if (!shown) {
        if (auto* hub = engine().service<IPopupHub>()) hub->HideScreenshotNoti();
        if (auto* gift = GiftRandomController::instance()) gift->DisableGiftImmediate();
    }
}

void ScreenshotController::OnShareTapped() {
    if (busy_) return;  // one picture at a time
    busy_ = true;
    // Hiding comes before the routine starts, so the frame it waits for is already drawn without
    // the buttons.
    setCaptureShown(false);
    startCoroutine(ShareRoutine());
    logEvent(engine(), "battle_share");
}

Routine ScreenshotController::ShareRoutine() {
    co_await EndOfFrame{};
    Handle<ScreenshotController> self(this);
    // Shared exit for the failure branches and for the sheet's own callback. The flag is ignored,
    // so the screen comes back and busy_ clears whatever the outcome.
    auto finish = [self](bool) {
        auto* s = self.get();
        if (!s) return;
        s->setCaptureShown(true);
        s->busy_ = false;
        ++s->shares_;
    };
    Bitmap bmp;
    // bmp is a local captured by reference and is read right below, so this relies on the callback
    // running before CameraCapture returns.
    DollUtilities::CameraCapture(*camera(), nullptr, [&bmp](const Bitmap& p) { bmp = p; });
    std::filesystem::path folder;
    if (auto* paths = engine().service<DecorePaths>()) folder = paths->cacheFolder;
    if (folder.empty()) folder = std::filesystem::temp_directory_path();
    std::error_code ec;
    // With ec passed, a folder that cannot be created does not throw; the problem surfaces as a
    // failed write below.
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / "sharedimg.png";
    std::string error;
    if (bmp.empty() || !PngCodec::writeFile(file, bmp, &error)) {
        Log::error("share: could not write " + file.string() + (error.empty() ? "" : ": " + error));
        finish(false);
        co_return;
    }
    // Recorded before the sheet is looked up, so the path is known even when there is no sheet to
    // open.
    lastShared_ = file;
    auto* sheet = engine().service<IShareSheet>();
    if (!sheet) {
        Log::warning("share: no share sheet; the picture is at " + file.string());
        finish(false);
        co_return;
    }
    sheet->shareFile(file, "", "", finish);
}

void ScreenshotController::OnDownloadTapped() {
    if (busy_) return;
    // busy_ is set only in StartScreenshot, so a second tap during the delay gets past the check
    // above. Dropping the pending call keeps two taps from leading to two captures.
    cancelInvoke("StartScreenshot");
    if (!UserData::store().hasKey(DataKeyname::keyPhotoAccepted))
        if (auto* ads = engine().service<IAdController>()) ads->SkipOpenAd();
    Handle<ScreenshotController> self(this);
    DollUtilities::RequestAccess([self](bool granted) {
        auto* s = self.get();
        if (!s) return;
        if (granted) {
            // The first grant waits longer: the system's question is still closing.
            s->invoke("StartScreenshot", UserData::photoAccepted() ? 0.05f : 1.0f, [self] {
                if (auto* t = self.get()) t->StartScreenshot();
            });
        } else if (auto* hub = MainPopupBridge::instance()) {
            hub->OnShowSettingPhotoPermission();
        }
    });
    logEvent(engine(), "battle_screenshot");
}

void ScreenshotController::StartScreenshot() {
    // Checked again because a share may have started between the tap and this delayed call.
    if (busy_) return;
    busy_ = true;
    setCaptureShown(false);
    Handle<ScreenshotController> self(this);
    DollUtilities::SaveScreenshot(*camera(), nullptr, [self] {
        auto* s = self.get();
        if (!s) return;
        s->setCaptureShown(true);
        s->busy_ = false;
        ++s->saves_;
    });
}

PD_REGISTER_COMPONENT(ScreenshotController) {
    bind.field("popupCacheSuccess", &ScreenshotController::popupCacheSuccess)
        .field("goBottomButtons", &ScreenshotController::goBottomButtons)
        .field("buttonShare", &ScreenshotController::buttonShare)
        .field("buttonDownload", &ScreenshotController::buttonDownload)
        .handler("OnShareTapped", &ScreenshotController::OnShareTapped)
        .handler("OnDownloadTapped", &ScreenshotController::OnDownloadTapped);
}
