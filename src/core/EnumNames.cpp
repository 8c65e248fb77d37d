#include "core/DailyTaskType.h"
#include "core/DollItemType.h"

const char* dollItemTypeName(int type) {
    static const char* const names[kDollItemTypeCount] = {
        "skin", "fhair", "bhair", "eye",  "eyebrown", "mouth", "subface", "insideshirt", "outcoat", "pant", "skirt",
        "dress", "sock", "shoe",  "hat",  "neck",     "bag",   "wing",    "earring",     "glass",   "hairclip"};
    return type >= 0 && type < kDollItemTypeCount ? names[type] : "";
}

const char* dailyTaskTypeName(DailyTaskType type) {
    switch (type) {
        case DailyTaskType::login: return "login";
        case DailyTaskType::photo: return "photo";
        case DailyTaskType::addDoll: return "addDoll";
        case DailyTaskType::spin: return "spin";
        case DailyTaskType::ads: return "ads";
        case DailyTaskType::share: return "share";
        case DailyTaskType::hair: return "hair";
        case DailyTaskType::dress: return "dress";
        case DailyTaskType::subface: return "subface";
        case DailyTaskType::wardrobe: return "wardrobe";
        case DailyTaskType::dailyDeal: return "dailyDeal";
    }
    return "";
}
