// WebGallery: saving a picture in the browser: the PNG is handed to the browser as a download
// ("<fileName>.png", into the phone's or computer's downloads, from where the photo app finds
// it). There is no permission to ask: every request is granted.
#pragma once

#include "platform_api/Gallery.h"

namespace platform {

class WebGallery final : public Gallery {
public:
    void requestWritePermission(std::function<void(bool granted)> done) override;
    void saveImage(const engine::Bitmap& image, const std::string& album, const std::string& fileName,
                   std::function<void(bool success, const std::string& path)> done) override;
};

}  // namespace platform
