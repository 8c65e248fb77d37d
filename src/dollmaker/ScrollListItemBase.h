// ScrollListItemBase: a row of category tabs over one page per tab. Pages are created lazily
// (from the layout "DecoreScrolls/Decore_{id}_scrollview" when one exists, else built from the
// catalogue by the derived class) under decoreScrollHolder and kept; only the open page shows.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

class ScrollListItemBase : public engine::Component {
public:
    // Child 0 highlight, child 2 icon; an optional child "Caption" (the tab's name) shows on the open tab.
    std::vector<engine::Handle<engine::Image>> decoreBarButtons;
    std::vector<engine::Handle<engine::GameObject>> listScrollCache;
    engine::Handle<engine::GameObject> decoreScrollHolder;
    bool showIconOnTapped = false;
    int lastDecoreIndex = -1;
    engine::Color selectedColor = engine::Color::rgba8(255, 214, 230);
    engine::Color defaultColor = engine::Color::white();
    std::vector<engine::Handle<engine::GameObject>> listDecoreNotices;
    bool forceShowInter = false;

    virtual void ShowDecorePage(int decoreId);
    virtual std::string GetScrollPrefabName(int decoreId) const;
    virtual void OnDecoreTabClicked(int index);
    virtual int GetDefaultIndex() const { return 0; }
    virtual void RefreshNotices() {}

    engine::GameObject* GetScrollItemWithDecoreId(int decoreId);
    void RefreshCurrentPage();
    void OnClear();

protected:
    // Builds the page of decoreId when no layout exists for it; nullptr when it cannot.
    virtual engine::GameObject* BuildPage(int /*decoreId*/) { return nullptr; }
    void setTabMarks(int index, bool on);
};
