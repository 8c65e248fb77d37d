/*
 * Encodes a picture as PNG and hands it to the browser as a download; both methods call done
 * before they return.
 */
#include "platform/web/WebGallery.h"

#include "engine/Log.h"
#include "engine/render/PngCodec.h"
#include "platform/web/WebPage.h"

namespace platform {

void WebGallery::requestWritePermission(std::function<void(bool granted)> done) {
    if (done) done(true);
}

void WebGallery::saveImage(const engine::Bitmap& image, const std::string& /*album*/, const std::string& fileName,
                           std::function<void(bool success, const std::string& path)> done) {
    const std::vector<uint8_t> png = engine::PngCodec::encode(image, 6);
    const std::string name = safeDownloadName(fileName, ".png");
    const bool ok = !png.empty() && webDownload(name, "image/png", png.data(), png.size());
    if (!ok) engine::Log::error("gallery: the browser did not take the picture " + name);
    // On success the path is only the download's file name, not a location on disk; on failure,
    // including an empty encoding, it is empty.
    if (done) done(ok, ok ? name : std::string());
}

}  // namespace platform
