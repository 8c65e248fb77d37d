// MoreCoinPopup: a fixed amount of coins (popup_moreCoin_reward, 200 by default) for a rewarded
// video. Opened from every coin counter's add button and whenever a purchase lacks coins.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Label;
}

class MoreCoinPopup : public engine::Component {
    PD_COMPONENT(MoreCoinPopup)
public:
    engine::Handle<engine::Label> txtReward;
    int rewardCoin = 200;

    void OnAdTapped();
    void OnCloseTapped();
    // What the video pays: the coins, the quest counter, the earn event; then the popup closes.
    void OnAdRewarded();

    void onEnable() override;
};
