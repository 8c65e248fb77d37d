// DollDecorePage: one category's page of item buttons, a vertical scroll of square cells in
// five columns (in the battle one sideways row of tall cells, shuffled, the none button first). The other tab's page (index 6) holds face details, earrings, glasses and hair
// clips together. Pages are built from the catalogue (Build) or come from a layout.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class ItemButton;
class DollArtSet;
namespace engine {
class GameObject;
}

class DollDecorePage : public engine::Component {
    PD_COMPONENT(DollDecorePage)
public:
    std::vector<engine::Handle<ItemButton>> itemButtons;  // [0] is the none button where there is one
    engine::Handle<ItemButton> lastButton;
    bool isBattle = false;

    static float cellSide(float pageWidth);
    static bool hasNoneButton(int pageId);

    // A page for category pageId built from the catalogue under parent (active).
    static engine::GameObject* Build(engine::GameObject* parent, int pageId, const DollArtSet& art);

    void UpdateGrid();
    void SetSelectedItem(int index);
    void RefreshSelectedButton();
    void ResetLastButton();

    void awake() override;
    void start() override;
    void onEnable() override;

private:
    void UseBattleStrip();
    bool hasNone() const;
    float builtForWidth_ = -1;
    void lateUpdate() override;
};
