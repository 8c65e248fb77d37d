// DailyQuestPopup: the day's quests. Each row counts one thing the player does (QuestRules.h);
// a reached row is collected for coins (quest_coinReward) or a random locked item, a row can be
// skipped by a video, and when every row is collected the full-quest gift gives one locked item
// (1000 coins when none is left), once a day. The refresh countdown to midnight updates every
// second while the popup is open; a new day (DailyCycleWatcher) refreshes the rows. At the
// guided tutorial's quest step its guide points at a row to claim; the claim closes the popup
// and the tutorial goes on when the coin popup is put away (at once for an item). Leaving the
// popup without a claim moves the tutorial on as well.
#pragma once

#include <vector>

#include "core/DailyTaskType.h"
#include "core/Signal.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}
class QuestCell;
class RewardTutorialGuide;

class DailyQuestPopup : public engine::Component {
    PD_COMPONENT(DailyQuestPopup)
public:
    static constexpr float GIFT_FILL_SECONDS = 2.0f;
    static constexpr int FULL_REWARD_COINS = 1000;

    std::vector<engine::Handle<QuestCell>> taskCells;
    engine::Handle<engine::Label> txtQuestCount, txtRefreshTime;
    engine::Handle<engine::Image> imgProcessValue;  // filled; its parent is the progress bar
    engine::Handle<engine::GameObject> objButtonReward, objGiftGlow;
    engine::Handle<RewardTutorialGuide> goTutorialQuestClaim;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::GameObject> rectListCells;  // the row list, slid up from below on opening
    static constexpr float LIST_START_OFFSET = 1400, LIST_SLIDE_SECONDS = 0.45f;
    bool tutorialRunning = false;

    void CheckTutorial();
    // A row was claimed while the tutorial's guide showed.
    void OnTutorialClaimed();
    void EndTutorial();

    void RefreshAll();
    void SetDoneTask(DailyTaskType type);
    void OnGoTo(DailyTaskType type);
    void OpenPopup(DailyTaskType type);
    void OnFullRewardTapped();
    // The random locked item of a row's item reward (coins when none is left).
    void UnlockItem();
    void UpdateGiftProcess(bool animation);
    void UnboxGift();
    void RefreshNotification();
    void RefreshTimeText();
    void OnBackTapped();
    int completedCount() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::TweenHandle fillTween_, listTween_;
    bool listHome_ = false;
    engine::Vec2 listHomePosition_{};
    Signal<>::Id day_ = 0;
};
