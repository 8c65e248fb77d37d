/*
 * Creates all the unlock lists up front, so a type can index its own.
 */
#include "core/UserItemManager.h"

#include "core/DollItemType.h"

UserItemManager::UserItemManager() : listUnlockedItems(kDollItemTypeCount) {}
