// DollConst: game-wide integer constants (grid sizes, quest targets, tutorial indices,
// item unlock states).
#pragma once

namespace DollConst {
constexpr int MAX_KEYS_COUNT = 3;
constexpr int CATEGORY_COUNT = 18;  // doll catalogue pages, not the 21 item categories
constexpr int DEFAULT_POSITION_Y = 390;
// Five columns have four gaps between them, so a row with the column spacing below takes 5 * 135 +
// 4 * 15 = 735 at the narrowest cell and 5 * 230 + 4 * 15 = 1210 at the widest.
constexpr int ITEM_CELL_MAX_WIDTH = 230;
constexpr int ITEM_CELL_MIN_WIDTH = 135;
constexpr int ITEM_CELL_COLUMN_COUNT = 5;
constexpr int ITEM_CELL_ROW_SPACING = 12;
constexpr int ITEM_CELL_COLUMN_SPACING = 15;
constexpr int DAILY_REWARD_ITEM_COUNT = 7;
constexpr int QUEST_COMPLETE_COUNT_LOGIN = 1;
constexpr int QUEST_COMPLETE_COUNT_SAVE = 1;
constexpr int QUEST_COMPLETE_COUNT_SPIN = 3;
constexpr int QUEST_COMPLETE_COUNT_SHARE = 1;
constexpr int QUEST_COMPLETE_COUNT_ADS = 3;
constexpr int QUEST_COMPLETE_COUNT_PHOTO = 1;
constexpr int QUEST_COMPLETE_COUNT_HAIR = 1;
constexpr int QUEST_COMPLETE_COUNT_DRESS = 1;
constexpr int QUEST_COMPLETE_COUNT_SUBFACE = 1;
constexpr int QUEST_COMPLETE_COUNT_WARDROBE = 1;
constexpr int QUEST_COMPLETE_COUNT_DAILYDEAL = 1;
constexpr int FREE_CHARACTER_COUNT = 2;
// An item has one of three distinct numbers, so a test for equality with 1 does not match an item
// in state 2.
constexpr int ITEM_NEW_STATE_ID = 2;
constexpr int ITEM_UNLOCKED_STATE_ID = 1;
constexpr int ITEM_LOCKED_STATE_ID = 0;
constexpr int PAINT_PAGE_ICON_WIDTH = 440;
constexpr int PAINT_PAGE_ICON_HEIGHT = 440;
// These indices have gaps: TUTORIAL_START + 1 is 1, which has no name here.
constexpr int TUTORIAL_START = 0;
constexpr int TUTORIAL_PAINT = 3;
constexpr int TUTORIAL_DEFAULT = 9;
constexpr int TUTORIAL_NONE = 10;
constexpr int TUTORIAL_COMPLETED = 19;
constexpr int LOCKED_AVATAR_COUNT = 6;
}  // namespace DollConst
