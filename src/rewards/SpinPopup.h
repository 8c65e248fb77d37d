// SpinPopup: the lucky wheel. A spin is paid with the day's free ticket or with spinPrice
// coins; the prize is drawn by weight before the wheel moves (SpinWheel.h), the wheel turns
// frame by frame in update() and stops on the drawn segment, then the prize is given. The
// buttons stay disabled (and the popup cannot close) while the wheel turns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/UserItemManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "rewards/SpinWheel.h"

namespace engine {
class Button;
class Label;
}
class CoinImage;

class SpinPopup : public engine::Component {
    PD_COMPONENT(SpinPopup)
public:
    static constexpr const char* TEXT_FORMAT_TICKET = " x{0}";
    static constexpr const char* TEXT_DEFAULT_FREE_TICKET = "Free spin";

    engine::Handle<engine::GameObject> targetTranform;  // the wheel
    engine::Handle<engine::Button> btnStart, btnBack, btnFree;
    engine::Handle<CoinImage> txtCoin;
    engine::Handle<engine::Label> txtTicket, txtPrice;
    std::vector<engine::Handle<engine::Label>> txtCoinRewards;

    int spinPrice = 500;
    bool rotate = false;
    int rewardId = 1;
    std::vector<float> percentRewards = rewards::DefaultSpinWeights();
    std::vector<int> coinRewards{100, 250, 1000, 2500};
    std::optional<ItemDetailData> unlockedItem;
    bool isFreeTurn = false;
    rewards::WheelMotion motion;

    void RefreshConfigValue();
    void RefreshTicket();
    void RefreshCoin();
    void StartSpin();
    void FreeSpin();
    bool StartedSpin();
    void CheckHasReward();
    void OnSpinCompleted();
    void ShowReward();
    void ShowItemUnlockReward(bool isSticker);
    void SnapToCoinStore();
    void OnBackTapped();
    // The prize draw with a given uniform number (tests); CheckHasReward draws one.
    void CheckHasReward(float u);
    float wheelAngle() const;

    void onEnable() override;
    void start() override;
    void update() override;

private:
    void setButtonsInteractable(bool on);
};
