// Gallery: saving a picture into the device's photo gallery, in an album, after a write
// permission. The desktop gallery writes PNG files into the user's Pictures folder.
// Results arrive through callbacks (on the main thread; the desktop calls back at once).
#pragma once

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

namespace platform {

class Gallery {
public:
    virtual ~Gallery() = default;
    // Asks for the permission to write images; callback(granted).
    virtual void requestWritePermission(std::function<void(bool granted)> done) = 0;
    // Saves image into album as fileName (the extension is the gallery's); callback(success, path).
    virtual void saveImage(const engine::Bitmap& image, const std::string& album, const std::string& fileName,
                           std::function<void(bool success, const std::string& path)> done) = 0;
    // The same, with a recipe the picture carries (a text chunk under "paperdoll", so the game can
    // open the picture again). Galleries that cannot carry text save the picture alone.
    virtual void saveImageWithRecipe(const engine::Bitmap& image, const std::string& album, const std::string& fileName,
                                     const std::string& recipe, std::function<void(bool success, const std::string& path)> done) {
        (void)recipe;
        saveImage(image, album, fileName, std::move(done));
    }
};

}  // namespace platform
