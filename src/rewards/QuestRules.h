// QuestRules: the eleven daily quests' targets and counters (the profile's quest counters),
// and whether a quest can be collected now (counter at or past its target, not yet collected).
#pragma once

#include "core/DailyTaskType.h"

namespace rewards {

int GetCompleteConditionCount(DailyTaskType type);  // the target
int GetDoneCount(DailyTaskType type);               // the stored counter (may pass the target)
void SetDoneCount(DailyTaskType type, int value);
bool IsCollectable(DailyTaskType type);
bool AnyQuestCollectable();

}  // namespace rewards
