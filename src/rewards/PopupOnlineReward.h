// PopupOnlineReward: coins for minutes played today. Six cells complete after 5, 10, 30, 60,
// 90 and 120 minutes of play; each is claimed once a day (twice the coins for a video). The day
// of the online reward starts at the reset hour. While the tab is open the cells' timers and
// the refresh countdown update every second.
// OnlineRewardCell: one cell (its minutes, timer, coin rewards and its receive / x2 buttons);
// the claimed flag is the preference "onlinecellreward" + minutes.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Label;
}

class OnlineRewardCell : public engine::Component {
    PD_COMPONENT(OnlineRewardCell)
public:
    static constexpr const char* keynameData = "onlinecellreward";

    int completeTimeMinutes = 15;
    std::vector<int> listCoinRewards{100, 100, 100};
    engine::Handle<engine::Label> txtTimer, txtCellName;
    engine::Handle<engine::GameObject> objTextCompleted;
    engine::Handle<engine::Button> btnReceive, btnX2;
    std::vector<engine::Handle<engine::Label>> listTextRewards;

    int completeTimeSeconds = 0;
    bool isCompleted = false, isClaimed = false;
    int sumCoinReward = 0;

    void Setup();  // reads the claimed flag and the rewards
    void OnUpdateTime(int playedSeconds);
    void OnReceiveTapped();
    void OnX2RewardTapped();
    void Receive(int coins, const char* receiveType);
    std::string claimedKey() const { return keynameData + std::to_string(completeTimeMinutes); }
    static std::string FormatTimer(int seconds);

    void start() override { Setup(); }

private:
    void showClaimed();
    bool setUp_ = false;
};

class PopupOnlineReward : public engine::Component {
    PD_COMPONENT(PopupOnlineReward)
public:
    engine::Handle<engine::Label> txtRefreshTime;
    std::vector<engine::Handle<OnlineRewardCell>> rewardCells;
    int timeToReset = 7;

    // Today's play time in seconds (stored play time plus this session).
    int PlayedSeconds() const;
    void UpdateTime();
    void RefreshTimeText();
    bool CheckHasCompleteCell() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
};
