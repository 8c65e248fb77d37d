/*
 * Drives one quest row. RefreshData derives the counts and the status from the profile, and
 * RefreshView only draws them, so data has to be refreshed first. Collecting marks the quest,
 * gives the reward and then updates the parent popup, while skipping plays a video and raises the
 * counter to its target.
 */
#include "rewards/QuestCell.h"

#include <algorithm>

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "rewards/DailyQuestPopup.h"
#include "rewards/QuestRules.h"
#include "rewards/RewardContext.h"
#include "services/FirebaseEventController.h"
#include "ads/IAdController.h"

// Looked up through the parents on each call, so callers must handle null when the row is not
// under a quest popup.
DailyQuestPopup* QuestCell::popup() const { return gameObject()->getComponentInParent<DailyQuestPopup>(); }

void QuestCell::RefreshData() {
    taskCount = rewards::GetCompleteConditionCount(taskType);
    // Capped for display: a target of 3 with a stored counter of 5 shows "(3/3)".
    doneCount = std::min(taskCount, rewards::GetDoneCount(taskType));
    // The collected mark is tested first, because a collected quest usually still has its counter
    // at the target and would otherwise offer its reward again.
    if (UserData::IsQuestCompleted(taskType))
        status = TaskCellStatus::completed;
    else if (doneCount >= taskCount)
        status = TaskCellStatus::collect;
    else
        status = TaskCellStatus::todo;  // a new day brings a collected row back
}

void QuestCell::RefreshView() {
    if (txtTaskName)
        txtTaskName->setText(textDescription + " (" + std::to_string(doneCount) + "/" + std::to_string(taskCount) + ")");
    if (objGoto) objGoto->setActive(status == TaskCellStatus::todo);
    if (objCollect) objCollect->setActive(status == TaskCellStatus::collect);
    if (objCompleted) objCompleted->setActive(status == TaskCellStatus::completed);
    const bool item = rewardType == TaskRewardType::item;
    if (txtCoinReward) {
        txtCoinReward->gameObject()->setActive(!item);
        txtCoinReward->setText(std::to_string(rewards::config(engine()).quest_coinReward));
    }
    if (imageCoinReward) imageCoinReward->setActive(!item);
    if (imageItemReward) imageItemReward->setActive(item);
}

void QuestCell::OnGoToTapped() {
    if (auto* p = popup()) p->OnGoTo(taskType);
}

void QuestCell::OnCollectTapped() {
    // The status may be stale since the last drawing, so it is derived again before it decides
    // anything.
    RefreshData();
    if (status != TaskCellStatus::collect) return;  // one collection a day
    // Marked before the reward is given, so a further tap finds the row completed and returns
    // above.
    UserData::SetQuestCompleted(taskType, true);
    RefreshData();
    RefreshView();
    auto* p = popup();
    if (rewardType == TaskRewardType::item) {
        // An item reward needs the parent popup, whereas coins are given without it.
        if (p) p->UnlockItem();
    } else {
        rewards::GiveCoins(engine(), rewards::config(engine()).quest_coinReward, "popup_quest");
    }
    if (p) {
        p->UpdateGiftProcess(true);
        p->RefreshNotification();
    }
    if (auto* fb = rewards::analytics(engine())) {
        fb->LogEvent("quest_claim", "quest_name", dailyTaskTypeName(taskType));
        fb->LogEvent("quest_complete", "quest_name", dailyTaskTypeName(taskType));
    }
    // Comes last, when the reward, the view and the popup are already up to date.
    if (p && p->tutorialRunning) p->OnTutorialClaimed();
}

void QuestCell::OnSkipTapped() {
    RefreshData();
    // A row that can be collected or is completed has nothing to skip, so no video starts.
    if (status != TaskCellStatus::todo) return;
    engine::Handle<QuestCell> self(this);
    // Copied because the callback must still know the quest when the row no longer exists.
    const DailyTaskType type = taskType;
    adController(engine()).ShowVideo("quest_cell", std::string("skip_quest_") + dailyTaskTypeName(type), [self, type] {
        // The watched video counts for the ads quest too, whichever quest is being skipped.
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
        // Null both when the row is gone and when it has no popup above it. The fallback then
        // writes the counter itself, taking the larger value so that progress past the target is
        // not lowered.
        auto* p = self ? self->popup() : nullptr;
        if (p)
            p->SetDoneTask(type);
        else  // the popup went while the video played: the row is done all the same
            rewards::SetDoneCount(type, std::max(rewards::GetDoneCount(type), rewards::GetCompleteConditionCount(type)));
        if (!self) return;
        if (auto* fb = rewards::analytics(self->engine())) fb->LogEvent("quest_skip", "quest_name", dailyTaskTypeName(type));
    });
}

PD_REGISTER_COMPONENT(QuestCell) {
    bind
        .property<DailyTaskType>(
            "taskType", [](const QuestCell& c) { return c.taskType; },
            [](QuestCell& c, DailyTaskType v) {
                // Values outside the known task types are ignored and the previous type stays.
                if (static_cast<int>(v) >= 0 && static_cast<int>(v) < kDailyTaskTypeCount) c.taskType = v;
            })
        .property<TaskRewardType>(
            "rewardType", [](const QuestCell& c) { return c.rewardType; },
            [](QuestCell& c, TaskRewardType v) { c.rewardType = v == TaskRewardType::item ? v : TaskRewardType::coin; })
        .field("objGoto", &QuestCell::objGoto)
        .field("objCollect", &QuestCell::objCollect)
        .field("objCompleted", &QuestCell::objCompleted)
        .field("imageCoinReward", &QuestCell::imageCoinReward)
        .field("imageItemReward", &QuestCell::imageItemReward)
        .field("txtTaskName", &QuestCell::txtTaskName)
        .field("txtCoinReward", &QuestCell::txtCoinReward)
        .field("textDescription", &QuestCell::textDescription)
        .handler("OnGoToTapped", &QuestCell::OnGoToTapped)
        .handler("OnCollectTapped", &QuestCell::OnCollectTapped)
        .handler("OnSkipTapped", &QuestCell::OnSkipTapped);
}
