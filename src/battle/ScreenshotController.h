// ScreenshotController: the battle result's picture buttons. Share hands a picture of the
// result (both dolls, the winner's ribbon) to the share sheet; Download saves it into the
// gallery after asking for permission (the first grant waits a second longer). Both hide the
// result buttons, the reward popup, the banner backdrop and the tap sparkle while the picture
// is taken, and bring them back afterwards, whatever happened.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class CachePopup;
class DecoreCamera;
namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class ScreenshotController : public engine::Component {
    PD_COMPONENT_NOCLONE(ScreenshotController)
public:
    ScreenshotController();
    ~ScreenshotController() override;

    // --- set in the screen layout ---------------------------------------------------------
    engine::Handle<CachePopup> popupCacheSuccess;         // the reward popup
    engine::Handle<engine::GameObject> goBottomButtons;   // the result buttons (home, share, download)
    engine::Handle<engine::GameObject> buttonShare, buttonDownload;

    // Pops the share and download buttons in (with the home button, once the rewards are taken).
    void ShowButtons();
    void OnShareTapped();
    void OnDownloadTapped();
    void StartScreenshot();

    bool busy() const { return busy_; }
    // Where the last shared picture was written ("" before the first share).
    const std::filesystem::path& lastSharedFile() const { return lastShared_; }
    int sharesCompleted() const { return shares_; }
    int savesCompleted() const { return saves_; }

    void start() override;

private:
    engine::Routine ShareRoutine();
    void setCaptureShown(bool shown);
    DecoreCamera* camera();

    engine::Handle<engine::Canvas> m_canvas;
    std::unique_ptr<DecoreCamera> camera_;
    std::filesystem::path lastShared_;
    bool busy_ = false;
    int shares_ = 0, saves_ = 0;
};
