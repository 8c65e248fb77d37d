// CoinRewardPopup: the "you got coins" popup of the game manager's coin reward. It shows the
// amount in txtCoinValue (a reward that arrives while it is open is added to the shown amount),
// bursts coins in, and closes on its button.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Label;
}

class CoinRewardPopup : public engine::Component {
    PD_COMPONENT(CoinRewardPopup)
public:
    engine::Handle<engine::Label> txtCoinValue;
    engine::Handle<engine::GameObject> objBurst;  // pops in when the popup opens

    void OnCloseTapped();

    void onEnable() override;
};
