// QuestCell: one row of the daily quests: "Save a photo (0/1)", its reward (coins or a random
// locked item) and one of three states: a go-to button (todo, with a video skip), a collect
// button, or the completed mark.
#pragma once

#include <string>

#include "core/DailyTaskType.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Label;
}
class DailyQuestPopup;

enum class TaskCellStatus { none = 0, todo = 1, collect = 2, completed = 3 };
enum class TaskRewardType { coin = 0, item = 1 };
PD_ENUM_NAMES(TaskRewardType, {"coin", TaskRewardType::coin}, {"item", TaskRewardType::item})

class QuestCell : public engine::Component {
    PD_COMPONENT(QuestCell)
public:
    DailyTaskType taskType = DailyTaskType::login;
    TaskCellStatus status = TaskCellStatus::todo;
    TaskRewardType rewardType = TaskRewardType::coin;
    engine::Handle<engine::GameObject> objGoto, objCollect, objCompleted, imageCoinReward, imageItemReward;
    engine::Handle<engine::Label> txtTaskName, txtCoinReward;
    std::string textDescription;
    int doneCount = 0;
    int taskCount = 1;

    void RefreshData();
    void RefreshView();
    void OnGoToTapped();
    void OnCollectTapped();
    void OnSkipTapped();
    DailyQuestPopup* popup() const;
};
