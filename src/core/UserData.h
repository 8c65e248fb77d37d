// UserData: the player's persistent scalar values (settings, coins, progress, dates, the saved
// collections' documents, per-item unlock states), read from and written straight to the
// preference store: no cache, nothing written on a read, an absent key reads as its default.
// Bools are ints 1/0 and read true only for exactly 1. Main thread only.
//
// Setters with side effects: sound/music tell the sound hub first; coin, spin ticket, quest
// counters and wardrobe unlocks fire the signals in hooks() that views and markers subscribe to.
#pragma once

#include <string>

#include "core/DailyTaskType.h"
#include "core/Signal.h"

namespace engine {
class PrefStore;
}

class UserData {
public:
    // The store used: the one set here, else the current engine's preferences.
    static void setStore(engine::PrefStore* store);
    static engine::PrefStore& store();

    struct Hooks {
        Signal<> coinChanged;              // the coin view refreshes
        Signal<> spinTicketChanged;        // the spin marker refreshes
        Signal<> questMarkerOn;            // a quest counter is at or past its target: the dot re-checks
        Signal<> wardrobeMarkerChanged;    // a wardrobe look was unlocked
        Signal<int> characterCategoryNew;  // a doll category got a new item (catalogue markers)
        Signal<int> imageCategoryNew;      // a decoration category got a new item
    };
    static Hooks& hooks();

    static constexpr const char* kFallbackUsername = "Player";

#define PD_INT_PROP(get, set) \
    static int get();         \
    static void set(int value);
#define PD_BOOL_PROP(get, set) \
    static bool get();         \
    static void set(bool value);
#define PD_STRING_PROP(get, set) \
    static std::string get();    \
    static void set(const std::string& value);

    PD_BOOL_PROP(soundOn, setSoundOn)
    PD_BOOL_PROP(musicOn, setMusicOn)
    PD_INT_PROP(selectedLanguageIndex, setSelectedLanguageIndex)
    PD_INT_PROP(coin, setCoin)
    PD_INT_PROP(spinTicket, setSpinTicket)
    PD_INT_PROP(currentKey, setCurrentKey)
    PD_INT_PROP(randomFreeCount, setRandomFreeCount)
    // The colour picker's last colours, newest first: "#rrggbb" joined by commas.
    PD_STRING_PROP(recentHairColors, setRecentHairColors)
    PD_STRING_PROP(username, setUsername)
    PD_INT_PROP(selectedAvatar, setSelectedAvatar)
    PD_INT_PROP(selectedAvatarBackground, setSelectedAvatarBackground)
    PD_INT_PROP(totalGames, setTotalGames)
    PD_INT_PROP(totalWins, setTotalWins)
    PD_INT_PROP(highestScore, setHighestScore)
    PD_INT_PROP(campaignStartBattleCount, setCampaignStartBattleCount)
    PD_INT_PROP(currentTutorial, setCurrentTutorial)
    PD_BOOL_PROP(isFirstPlay, setIsFirstPlay)
    PD_INT_PROP(userSession, setUserSession)
    PD_INT_PROP(userActiveDay, setUserActiveDay)
    PD_INT_PROP(playtimeSecond, setPlaytimeSecond)
    PD_STRING_PROP(dateActive, setDateActive)
    PD_STRING_PROP(dateSignin, setDateSignin)
    PD_STRING_PROP(dateOnlineReward, setDateOnlineReward)
    PD_INT_PROP(daySignin, setDaySignin)
    PD_BOOL_PROP(requestPermissionAndroid13, setRequestPermissionAndroid13)
    PD_BOOL_PROP(photoAccepted, setPhotoAccepted)
    PD_STRING_PROP(userData, setUserData)
    PD_STRING_PROP(userDecoreImageData, setUserDecoreImageData)
    PD_STRING_PROP(userBackgroundData, setUserBackgroundData)  // default: the game manager's text
    PD_STRING_PROP(userItemData, setUserItemData)
    PD_INT_PROP(selectedCharacterId, setSelectedCharacterId)
    PD_INT_PROP(currentCharacterIdCount, setCurrentCharacterIdCount)
    PD_INT_PROP(currentPhotoCount, setCurrentPhotoCount)
    PD_INT_PROP(selectedPhoto, setSelectedPhoto)
    PD_BOOL_PROP(hasNewImageData, setHasNewImageData)
    // Daily quest counters: any value is stored; from the target on each write asks the quest dot.
    PD_INT_PROP(questCountLogin, setQuestCountLogin)
    PD_INT_PROP(questCountPhoto, setQuestCountPhoto)
    PD_INT_PROP(questCountAddDoll, setQuestCountAddDoll)
    PD_INT_PROP(questCountSpin, setQuestCountSpin)
    PD_INT_PROP(questCountAds, setQuestCountAds)
    PD_INT_PROP(questCountShare, setQuestCountShare)
    PD_INT_PROP(questCountHair, setQuestCountHair)
    PD_INT_PROP(questCountDress, setQuestCountDress)
    PD_INT_PROP(questCountSubface, setQuestCountSubface)
    PD_INT_PROP(questCountWardrobe, setQuestCountWardrobe)
    PD_INT_PROP(questCountDailyDeal, setQuestCountDailyDeal)
    PD_BOOL_PROP(claimedDailyQuestFullReward, setClaimedDailyQuestFullReward)
    PD_BOOL_PROP(isGotNewSkin, setIsGotNewSkin)
    PD_BOOL_PROP(isLikedPage, setIsLikedPage)
    PD_BOOL_PROP(isUnlockedHalloween, setIsUnlockedHalloween)
    PD_BOOL_PROP(isOpenedPaint, setIsOpenedPaint)
    PD_BOOL_PROP(new_gameplay, set_new_gameplay)
    PD_BOOL_PROP(update_gdpr, set_update_gdpr)
    PD_BOOL_PROP(collapsible_banner, set_collapsible_banner)

#undef PD_INT_PROP
#undef PD_BOOL_PROP
#undef PD_STRING_PROP

    // --- keys built from ids -------------------------------------------------
    static std::string GetStringKeyDataCharacterItem(int decoreId, int itemId);  // 5keyCharacterItemUnlock12
    static std::string GetStringKeyDataImageItem(int decoreId, int itemId);
    static std::string GetStringKeyDataQuestCompleted(DailyTaskType type);

    static int GetCharacterItemUnlockState(int decoreId, int itemId);
    static void SetCharacterItemUnlockState(int decoreId, int itemId, int state);
    static bool IsCharacterItemUnlock(int decoreId, int itemId);
    // Stores 0 / 2 (new) / 1; marks the category new when unlocking with the new mark; always
    // appends the pair to the game manager's unlocked-item list (not saved here).
    static void SetCharacterItemUnlock(int decoreId, int itemId, bool isUnlock, bool showNewState = true);

    static int GetImageItemUnlockState(int decoreId, int itemId);
    static void SetImageItemUnlockState(int decoreId, int itemId, int state);
    static bool IsImageItemUnlock(int decoreId, int itemId);
    static void SetImageItemUnlock(int decoreId, int itemId, bool isUnlock, bool showNewState = true);

    static bool IsCharacterDecoreHasNewItem(int decoreId);
    static void SetCharacterDecoreHasNewItem(int decoreId, bool hasNew = true);
    static bool IsImageDecoreHasNewItem(int decoreId);
    static void SetImageDecoreHasNewItem(int decoreId, bool hasNew = true);

    static bool IsQuestCompleted(DailyTaskType type);
    static void SetQuestCompleted(DailyTaskType type, bool isCompleted);

    static int GetAdCountWardrobeCell(int id);
    static int IncreaseAdCountWardrobe(int id);
    static void UnlockPremiumCharacter(int id);
    static bool IsPremiumUnlocked(int skinId);
    static void SetPremiumUnlocked(int skinId);

    // Ads a wardrobe look needs (WardrobeDollCell.COUNT_AD_UNLOCK).
    static constexpr int kWardrobeAdsToUnlock = 2;
};
