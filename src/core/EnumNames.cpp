/*
 * Gives category numbers and daily task types their names, range-checking the category number
 * first.
 */
#include "core/DailyTaskType.h"
#include "core/DollItemType.h"

const char* dollItemTypeName(int type) {
    return type >= 0 && type < kDollItemTypeCount ? engine::enumName(static_cast<DollItemType>(type)) : "";
}

const char* dailyTaskTypeName(DailyTaskType type) { return engine::enumName(type); }
