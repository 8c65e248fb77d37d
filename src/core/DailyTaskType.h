// DailyTaskType: the eleven daily quests. Their names are part of stored keys
// ("keyQuestCompleted" + name), so they must never change.
#pragma once

#include <array>

#include "engine/EnumNames.h"

enum class DailyTaskType { login, photo, addDoll, spin, ads, share, hair, dress, subface, wardrobe, dailyDeal };

PD_ENUM_NAMES(DailyTaskType, {"login", DailyTaskType::login}, {"photo", DailyTaskType::photo},
              {"addDoll", DailyTaskType::addDoll}, {"spin", DailyTaskType::spin}, {"ads", DailyTaskType::ads},
              {"share", DailyTaskType::share}, {"hair", DailyTaskType::hair}, {"dress", DailyTaskType::dress},
              {"subface", DailyTaskType::subface}, {"wardrobe", DailyTaskType::wardrobe},
              {"dailyDeal", DailyTaskType::dailyDeal})

constexpr int kDailyTaskTypeCount = 11;

// "login", "photo", "addDoll"...
const char* dailyTaskTypeName(DailyTaskType type);
