// ItemButton: one item (or the "none" choice) on a catalogue page. Each time it is shown it
// re-reads whether the player has the item (NONE items always; AD and BUY items once unlocked;
// a BUY item not owned is not offered at all), its new mark and its selection marks. A tap
// wears the item through the doll maker screen, takes off the worn item, or asks for a
// rewarded video to unlock a locked AD item.
#pragma once

#include "dollmaker/DollArtSet.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class DollDecorePage;
class IBattleScene;
namespace engine {
class Image;
}

class ItemButton : public engine::Component {
    PD_COMPONENT(ItemButton)
public:
    ItemConditionType unlockCondition = ItemConditionType::NONE;
    bool isNoneItem = false;
    int decoreId = 0;
    int decoreItemIndex = -1;
    engine::Handle<engine::GameObject> objSelectedBG, objSelectedChecked, objAdIcon, objNewTag;
    engine::Handle<engine::Image> image;
    engine::Handle<DollDecorePage> decorePage;
    bool isAvailable = true;
    bool isOtherTab = false;

    static bool isOtherCategory(int decoreId) { return decoreId == 6 || decoreId == 18 || decoreId == 19 || decoreId == 20; }

    void UpdateData();
    void UpdateView();
    void OnClick();
    void OnAdTapped();
    // Save, received-item popup, re-read and wear, quest: the end of an unlock in the battle.
    void UnlockItem();
    void CheckQuest();
    void SetMarks(bool on);
    bool isMarked() const;
    // The analytics id of the item: the name of its picture.
    std::string itemName() const;

    void awake() override { isOtherTab = isOtherCategory(decoreId); }
    void onEnable() override { UpdateData(); }

private:
    // In the battle a locked item opens the unlock panel (video or coins) and is worn on trial.
    void OnBattleUnlock(IBattleScene& battle, const std::string& name);
};
