// The parts of the feature popups the hub drives. The wardrobe, gallery and screenshot flash
// popups put a component deriving from these on their root; until they exist the hub's slots
// hold placeholder popups and these calls find nothing.
#pragma once

#include <string>

#include "engine/Component.h"

class WardrobeView : public engine::Component {
public:
    bool isHalloweenShow = false;
    virtual void RefreshTitleText() {}
    // The wardrobe component and its cell list run only while the popup is fully shown.
    virtual void setListEnabled(bool /*on*/) {}
};

class GalleryView : public engine::Component {
public:
    virtual void setHolderActive(bool /*on*/) {}
    virtual void ForceRefreshData() {}
    virtual void LoadPreviewPhotos() {}
};

class ScreenshotFxView : public engine::Component {
public:
    virtual void setTargetSprite(const std::string& /*sprite*/) {}
};
