// DollDecoreController: the doll maker's catalogue: 18 category tabs (tab 6 is the "other" tab)
// over their item pages, the new-item dots of the tabs, and the doll zoom for the face tabs.
#pragma once

#include <vector>

#include "core/ports/CatalogueNotices.h"
#include "dollmaker/ScrollListItemBase.h"

class DollDecoreController : public ScrollListItemBase, public ICatalogueNotices {
    PD_COMPONENT_NOCLONE(DollDecoreController)
public:
    static constexpr int kPageCount = 18;

    engine::Handle<engine::GameObject> characterTransform;
    // The tab bar (a horizontal ScrollView), its content and the tab it can snap to.
    engine::Handle<engine::GameObject> tabBarScrollRect, tabBarContentPanel, dressTarget;
    float zoomScale = 1.45f, normalScale = 1.0f;
    float zoomPositionY = -330, normalPositionY = 0;
    std::vector<int> listZoomIndex{1, 2, 3, 4, 5, 6};
    // How far the face zoom lowers the doll. When set, the resting height is where the screen's
    // layout placed characterTransform (read in awake) and the zoomed height that minus this.
    float zoomDropY = 0;
    float zoomAnimationDuration = 0.3f;

    int GetDefaultIndex() const override { return 11; }
    void Refresh();
    void OnDecoreTabClicked(int index) override;
    void ZoomCharacter(bool isZoom);
    void RefreshNotices() override;
    // Scrolls the tab bar so that the dress tab comes to the bar's left edge.
    void SnapToDressTarget();
    // Scrolls the tab bar the least needed for tab `index` to show whole (with a small margin);
    // every tab opening calls it, so the open tab is never left off-screen.
    void ScrollTabIntoView(int index);

    void awake() override;
    void start() override { Refresh(); }
    void lateUpdate() override;

protected:
    engine::GameObject* BuildPage(int decoreId) override;

private:
    int tabScrollFrames_ = 0;
};
