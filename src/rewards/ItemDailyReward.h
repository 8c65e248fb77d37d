// ItemDailyReward: one day of the sign-in calendar: its background (the current day glows),
// the picture of the item it gives, and the "claimed" mark.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

enum class DailyRewardItemState { normal = 0, current = 1, claimed = 2 };

class ItemDailyReward : public engine::Component {
    PD_COMPONENT(ItemDailyReward)
public:
    engine::Handle<engine::Image> imageBG, imageItem;
    engine::Handle<engine::GameObject> objClaim;
    std::string defaultBG = "ui/reward/cell_day";
    std::string currentCurrentBG = "ui/reward/cell_today";
    DailyRewardItemState state = DailyRewardItemState::normal;
    int itemIndex = 0;  // the day (0..6), passed to the popup on a tap

    void UpdateStateView();
    void SetItemImage(const std::string& itemSprite);
    std::string itemSprite() const;
    void OnTapped();
};
