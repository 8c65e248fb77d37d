/*
 * Captures a view to a PNG file and hands that file to the share sheet. Start launches the work as
 * a coroutine on the owner, and it goes on at the end of the frame. A failure calls problem and
 * then done(false); otherwise done carries the sheet's answer.
 */
#include "decoration/ShareRoutine.h"

#include <system_error>

#include "core/DollUtilities.h"
#include "core/ports/PopupHub.h"
#include "decoration/ShareSheet.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/Routine.h"
#include "engine/Routines.h"

namespace ShareRoutine {

std::filesystem::path SharedFile(engine::Component& owner) {
    std::filesystem::path folder;
    if (auto* paths = owner.engine().service<DecorePaths>()) folder = paths->cacheFolder;
    // The system's temporary folder stands in when no cache folder is set. The file name is fixed,
    // so shares into the same folder use the same path.
    if (folder.empty()) folder = std::filesystem::temp_directory_path();
    return folder / kSharedFileName;
}

namespace {

engine::Routine run(engine::Handle<engine::Component> owner, ICameraView* camera,
                    engine::Handle<engine::GameObject> area, std::function<void(bool)> done,
                    std::function<void(const std::string&)> problem) {
    // Waiting for the end of the frame lets the caller's changes, such as hidden buttons, take
    // effect first. The owner may be destroyed meanwhile; then the routine ends without either
    // callback.
    co_await engine::EndOfFrame{};
    auto* o = owner.get();
    if (!o) co_return;
    auto& e = o->engine();
    if (auto* hub = e.service<IPopupHub>()) {
        hub->HideScreenshotNoti();
        hub->DropScreenshotFz();  // the flash must not be in the picture
    }
    engine::Bitmap picture;
    auto* a = area.get();
    // The callback fills a local by reference and the result is read right below, so the capture
    // has to deliver before it returns. The camera is a plain pointer and must live as long as the
    // owner.
    DollUtilities::CameraCapture(*camera, a ? &a->transform() : nullptr,
                                 [&picture](const engine::Bitmap& p) { picture = p; });
    const std::filesystem::path file = SharedFile(*o);
    std::error_code ec;
    // An error here is not checked by itself; a missing folder shows up as a failed write below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    const bool written = !picture.empty() && engine::PngCodec::writeFile(file, picture, &error);
    picture = engine::Bitmap();  // the picture is in the file now
    if (!written) {
        engine::Log::error("share: could not write " + file.string() + (error.empty() ? "" : ": " + error));
        if (problem) problem("The picture could not be prepared for sharing.");
        if (done) done(false);
        co_return;
    }
    auto* sheet = e.service<IShareSheet>();
    if (!sheet) {
        engine::Log::warning("share: no share sheet; the picture is at " + file.string());
        if (problem) problem("Sharing is not available. The picture is saved at " + file.string());
        if (done) done(false);
        co_return;
    }
    // done is copied into the callback because the sheet may answer after this coroutine has
    // ended.
    sheet->shareFile(file, "", "", [done](bool shared) {
        if (done) done(shared);
    });
}

}  // namespace

void Start(engine::Component& owner, ICameraView& camera, engine::GameObject* area,
           std::function<void(bool shared)> done, std::function<void(const std::string&)> problem) {
    owner.startCoroutine(run(engine::Handle<engine::Component>(&owner), &camera, engine::Handle<engine::GameObject>(area),
                             std::move(done), std::move(problem)));
}

}  // namespace ShareRoutine
