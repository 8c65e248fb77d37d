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
    float zoomScale = 1.45f, normalScale = 1.0f;
    float zoomPositionY = -330, normalPositionY = 0;
    std::vector<int> listZoomIndex{1, 2, 3, 4, 5, 6};
    float zoomAnimationDuration = 0.3f;

    int GetDefaultIndex() const override { return 11; }
    void Refresh();
    void OnDecoreTabClicked(int index) override;
    void ZoomCharacter(bool isZoom);
    void RefreshNotices() override;

    void start() override { Refresh(); }

protected:
    engine::GameObject* BuildPage(int decoreId) override;
};
