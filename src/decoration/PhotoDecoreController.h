// PhotoDecoreController: the tab bar of the decoration scene. Tabs: 0 dolls, 1 backgrounds,
// 2 stickers, 3 bubbles, 4 the photo list, 5 the decorated backgrounds, 6 furniture,
// 7 exterior, 8 events. A catalogue tab's new-items marker clears when it is opened.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class PhotoDecoreController : public engine::Component {
    PD_COMPONENT_NOCLONE(PhotoDecoreController)
public:
    static constexpr int kTabCount = 9;
    static constexpr int kPhotoTab = 4, kBackgroundSlotTab = 5;
    // The decoration category of a catalogue tab, or -1.
    static int CategoryOfTab(int tab);

    std::vector<engine::Handle<engine::GameObject>> pages, tabs, markers;
    int currentTab = -1;
    bool forceShowInter = false;

    int GetDefaultIndex() const;
    void OnDecoreTabClicked(int index);
    void ShowTabGalleryFirst() { OnDecoreTabClicked(kPhotoTab); }
    void RefreshNotices();
    void RedrawTab(int index);
    void start() override;
};
