// DailyTaskType: the eleven daily quests. Their names are part of stored keys
// ("keyQuestCompleted" + name), so they must never change.
#pragma once

#include <array>

enum class DailyTaskType { login, photo, addDoll, spin, ads, share, hair, dress, subface, wardrobe, dailyDeal };

constexpr int kDailyTaskTypeCount = 11;

// "login", "photo", "addDoll"...
const char* dailyTaskTypeName(DailyTaskType type);
