/*
 * Turns typed property calls into reads and writes of string keys in one preference store. Each
 * getter and setter goes through store(), which picks the store anew at every call, so a change of
 * store takes effect at once. The macros generate the plain pairs; values that need a signal, a
 * sound hub call or a copy in the game manager are written out by hand. Where a setter fires a
 * signal, it stores first, so a subscriber that reads the value back gets the new one. Item,
 * category, quest and wardrobe states use keys assembled from an id or a type name.
 */
#include "core/UserData.h"

#include <memory>

#include "core/DataKeyname.h"
#include "core/DollConst.h"
#include "core/GameManagerData.h"
#include "core/Saturating.h"
#include "core/ScreenType.h"
#include "core/ports/CatalogueNotices.h"
#include "core/ports/SoundHub.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/PrefStore.h"

namespace {

// Not owned. While it is null, store() falls back to the engine's preferences.
engine::PrefStore* g_store = nullptr;

// The default covers just the absent key: with def true, a stored 0 still reads false.
bool getBool(const char* key, bool def) {
    auto& s = UserData::store();
    if (!s.hasKey(key)) return def;
    return s.getInt(key, 0) == 1;  // any other number (or another type) reads false
}
void setBool(const char* key, bool v) { UserData::store().setInt(key, v ? 1 : 0); }
// Returns the stored number as it is; the four-argument overload below adds the limits.
int getInt(const char* key, int def) { return UserData::store().getInt(key, def); }
// A stored number outside the value's range (edited by hand, written by an old build, damaged)
// is read as the nearest value in range; the store itself is not changed by a read.
int getInt(const char* key, int def, int lo, int hi) { return Saturating::clamp(getInt(key, def), lo, hi); }
void setInt(const char* key, int v) { UserData::store().setInt(key, v); }
std::string getString(const char* key, std::string_view def) { return UserData::store().getString(key, def); }
void setString(const char* key, const std::string& v) { UserData::store().setString(key, v); }

// Null without an engine or without a sound service, so callers test the result.
ISoundHub* soundHub() {
    auto* e = engine::Engine::current();
    return e ? e->service<ISoundHub>() : nullptr;
}

// -1 matches none of the ScreenType indices, so scene comparisons simply fail when no engine
// exists.
int activeSceneIndex() {
    auto* e = engine::Engine::current();
    return e ? e->activeSceneIndex() : -1;
}

// Quest counters count on past their target (the quest shows target/target and can be collected
// once). From the target on, every write asks the quest dot to check the quests again; the dot
// alone decides whether it shows.
void setQuestCount(const char* key, int target, int value) {
    // For a target of 3, writing 2 is silent, while 3, 4 and 5 each emit. The getters cap at the
    // target, so a caller that writes getter + 1 stores 4 at most and still emits each time.
    setInt(key, value);
    if (value >= target) UserData::hooks().questMarkerOn.emit();
}

}  // namespace

// Keeps the bare pointer: the store must outlive its use here, or be taken out again by passing
// null.
void UserData::setStore(engine::PrefStore* store) { g_store = store; }

// Order of choice: the store that was set, then the current engine's preferences, then a memory
// store. What is written to the memory store stays in it and is not copied over once an engine
// exists. The error is logged once per run, not at each access.
engine::PrefStore& UserData::store() {
    if (g_store) return *g_store;
    if (auto* e = engine::Engine::current()) return e->prefs();
    static engine::MemoryPrefStore fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::error("profile read before any engine exists; using a memory store");
    }
    return fallback;
}

// One shared set, built at the first call, so code may subscribe before the first value is
// written.
UserData::Hooks& UserData::hooks() {
    static Hooks h;
    return h;
}

// These macros define the pairs declared in the header. This one applies no limits in either
// direction, so negative values come back unchanged.
#define INT_PROP(get, set, key, def)                   \
    int UserData::get() { return getInt(key, def); } \
    void UserData::set(int v) { setInt(key, v); }
// def is returned until the first write; after that the stored number alone decides.
#define BOOL_PROP(get, set, key, def)                    \
    bool UserData::get() { return getBool(key, def); } \
    void UserData::set(bool v) { setBool(key, v); }
// The getter returns a fresh string by value, so changing it has no effect until it is passed to
// the setter.
#define STRING_PROP(get, set, key, def)                          \
    std::string UserData::get() { return getString(key, def); } \
    void UserData::set(const std::string& v) { setString(key, v); }
// Limits the read, not the write. With lo 1, a stored 0 reads as 1 while the store keeps 0.
#define RANGED_PROP(get, set, key, def, lo, hi)                \
    int UserData::get() { return getInt(key, def, lo, hi); } \
    void UserData::set(int v) { setInt(key, v); }
// Reads stay within 0 to target for display, while the setter stores the full value through
// setQuestCount.
#define QUEST_PROP(get, set, key, target)                     \
    int UserData::get() { return getInt(key, 0, 0, target); } \
    void UserData::set(int v) { setQuestCount(key, target, v); }

using namespace DataKeyname;

bool UserData::soundOn() { return getBool(keySound, true); }
// The choice is stored even when no sound hub is there to hear it.
void UserData::setSoundOn(bool v) {
    if (auto* s = soundHub()) s->SettingSound(v);
    setBool(keySound, v);
}
bool UserData::musicOn() { return getBool(keyMusic, true); }
void UserData::setMusicOn(bool v) {
    if (auto* s = soundHub()) s->SettingMusic(v);
    setBool(keyMusic, v);
}
// Reads -1 until a language has been stored, which keeps that case apart from index 0.
INT_PROP(selectedLanguageIndex, setSelectedLanguageIndex, keySelectedLanguageIndex, -1)
int UserData::coin() { return getInt(keyCoin, 0, 0, Saturating::kMax); }
// Stored as given, with the limit applied on reading: setCoin(-5) leaves -5 in the store and
// coin() returns 0. The signal fires at each call, even if the value is the same.
void UserData::setCoin(int v) {
    setInt(keyCoin, v);
    hooks().coinChanged.emit();
}
// The default of 1 gives a new profile one ticket.
int UserData::spinTicket() { return getInt(keySpinTicket, 1, 0, Saturating::kMax); }
void UserData::setSpinTicket(int v) {
    setInt(keySpinTicket, v);
    hooks().spinTicketChanged.emit();
}
// Chest keys: the chest room opens at three and holds no more, so a fourth key is not kept.
int UserData::currentKey() { return getInt(keyCurrentKey, 0, 0, DollConst::MAX_KEYS_COUNT); }
// Limited on writing too, unlike the RANGED_PROP values, so surplus keys are dropped instead of
// sitting in the store.
void UserData::setCurrentKey(int v) { setInt(keyCurrentKey, Saturating::clamp(v, 0, DollConst::MAX_KEYS_COUNT)); }
// The number after the key is what a new profile starts with, here 3; the last two are the limits
// for reading.
RANGED_PROP(randomFreeCount, setRandomFreeCount, keyRandomFreeCount, 3, 0, Saturating::kMax)
STRING_PROP(recentHairColors, setRecentHairColors, keyRecentHairColors, "")
STRING_PROP(username, setUsername, keyUsername, kFallbackUsername)
INT_PROP(selectedAvatar, setSelectedAvatar, keySelectedAvatar, 0)
INT_PROP(selectedAvatarBackground, setSelectedAvatarBackground, keySelectedAvatarBackground, 0)
RANGED_PROP(totalGames, setTotalGames, keyTotalGames, 0, 0, Saturating::kMax)
RANGED_PROP(totalWins, setTotalWins, keyTotalWins, 0, 0, Saturating::kMax)
RANGED_PROP(highestScore, setHighestScore, keyHighScore, 0, 0, Saturating::kMax)
RANGED_PROP(campaignStartBattleCount, setCampaignStartBattleCount, keyCampaignStartBattleCount, 1, 0, Saturating::kMax)
int UserData::currentTutorial() {
    // -1 is "first play not started" (TutorialProgress::NOT_STARTED).
    return getInt(keynameCurrentTutorialIndex, DollConst::TUTORIAL_COMPLETED, -1, DollConst::TUTORIAL_COMPLETED);
}
// The game manager holds its own copy of the step, so both are written here. Storing the step by
// another route would leave that copy behind. The copy gets v as passed, without the getter's
// limits.
void UserData::setCurrentTutorial(int v) {
    setInt(keynameCurrentTutorialIndex, v);
    if (auto* gm = GameManagerData::instance()) gm->currentTutorial = v;
}
// Keys named like their property are written with DataKeyname:: in this list, because inside the
// generated member function the bare name would find the member itself.
BOOL_PROP(isFirstPlay, setIsFirstPlay, keyIsFirstPlay, true)
RANGED_PROP(userSession, setUserSession, keyUserSession, 1, 1, Saturating::kMax)
RANGED_PROP(userActiveDay, setUserActiveDay, keyUserActiveDay, 0, 0, Saturating::kMax)
RANGED_PROP(playtimeSecond, setPlaytimeSecond, DataKeyname::playtimeSecond, 0, 0, Saturating::kMax)
STRING_PROP(dateActive, setDateActive, keyDateActive, "")
STRING_PROP(dateSignin, setDateSignin, keyDateSignin, "")
STRING_PROP(dateOnlineReward, setDateOnlineReward, keyDateOnlineReward, "")
RANGED_PROP(daySignin, setDaySignin, keyDaySignIn, 0, 0, Saturating::kMax)
BOOL_PROP(requestPermissionAndroid13, setRequestPermissionAndroid13, DataKeyname::requestPermissionAndroid13, false)
BOOL_PROP(photoAccepted, setPhotoAccepted, keyPhotoAccepted, false)
STRING_PROP(userData, setUserData, keyUserData, "")
STRING_PROP(userDecoreImageData, setUserDecoreImageData, keyUserDecoreImageData, "")
std::string UserData::userBackgroundData() {
    // The default comes from the game manager at each read and is not stored, so a profile without
    // its own background follows the manager's current text. Without a manager the default is
    // empty.
    auto* gm = GameManagerData::instance();
    return getString(keyUserBackgroundData, gm ? gm->strBackgroundDecoreDefault : std::string());
}
void UserData::setUserBackgroundData(const std::string& v) { setString(keyUserBackgroundData, v); }
STRING_PROP(userItemData, setUserItemData, keyUserItemData, "")
INT_PROP(selectedCharacterId, setSelectedCharacterId, keySelectedCharacterId, 1)
RANGED_PROP(currentCharacterIdCount, setCurrentCharacterIdCount, keyCurrentCharacterIdCount, 0, 0, Saturating::kMax)
RANGED_PROP(currentPhotoCount, setCurrentPhotoCount, keyCurrentPhotoCount, 10, 0, Saturating::kMax)
INT_PROP(selectedPhoto, setSelectedPhoto, keySelectedPhoto, 0)
BOOL_PROP(hasNewImageData, setHasNewImageData, keyHasNewImageData, false)
QUEST_PROP(questCountLogin, setQuestCountLogin, keyQuestCountLogin, DollConst::QUEST_COMPLETE_COUNT_LOGIN)
QUEST_PROP(questCountPhoto, setQuestCountPhoto, keyQuestCountPhoto, DollConst::QUEST_COMPLETE_COUNT_PHOTO)
QUEST_PROP(questCountAddDoll, setQuestCountAddDoll, keyQuestCountAddDoll, DollConst::QUEST_COMPLETE_COUNT_SAVE)
QUEST_PROP(questCountSpin, setQuestCountSpin, keyQuestCountSpin, DollConst::QUEST_COMPLETE_COUNT_SPIN)
QUEST_PROP(questCountAds, setQuestCountAds, keyQuestCountAds, DollConst::QUEST_COMPLETE_COUNT_ADS)
QUEST_PROP(questCountShare, setQuestCountShare, keyQuestCountShare, DollConst::QUEST_COMPLETE_COUNT_SHARE)
QUEST_PROP(questCountHair, setQuestCountHair, keyQuestCountHair, DollConst::QUEST_COMPLETE_COUNT_HAIR)
QUEST_PROP(questCountDress, setQuestCountDress, keyQuestCountDress, DollConst::QUEST_COMPLETE_COUNT_DRESS)
QUEST_PROP(questCountSubface, setQuestCountSubface, keyQuestCountSubface, DollConst::QUEST_COMPLETE_COUNT_SUBFACE)
QUEST_PROP(questCountWardrobe, setQuestCountWardrobe, keyQuestCountWardrobe, DollConst::QUEST_COMPLETE_COUNT_WARDROBE)
QUEST_PROP(questCountDailyDeal, setQuestCountDailyDeal, keyQuestCountDailyDeal,
           DollConst::QUEST_COMPLETE_COUNT_DAILYDEAL)
BOOL_PROP(claimedDailyQuestFullReward, setClaimedDailyQuestFullReward, keyClaimedDailyQuestFullReward, false)
BOOL_PROP(isGotNewSkin, setIsGotNewSkin, keyWardrobeGotNewSkin, false)
BOOL_PROP(isLikedPage, setIsLikedPage, DataKeyname::isLikedPage, false)
BOOL_PROP(isUnlockedHalloween, setIsUnlockedHalloween, keyIsUnlockedHalloween, false)
BOOL_PROP(isOpenedPaint, setIsOpenedPaint, keyIsOpenedPaint, false)
BOOL_PROP(new_gameplay, set_new_gameplay, DataKeyname::new_gameplay, true)
BOOL_PROP(update_gdpr, set_update_gdpr, DataKeyname::update_gdpr, false)
BOOL_PROP(collapsible_banner, set_collapsible_banner, DataKeyname::collapsible_banner, true)

// --- keys built from ids ---------------------------------------------------------

std::string UserData::GetStringKeyDataCharacterItem(int decoreId, int itemId) {
    // The text between the ids keeps pairs apart: 1 and 23 cannot give the same key as 12 and 3.
    // Saved profiles depend on this exact layout; changing it would make their unlocked items read
    // as locked.
    return std::to_string(decoreId) + keyCharacterItemUnlock + std::to_string(itemId);
}
std::string UserData::GetStringKeyDataImageItem(int decoreId, int itemId) {
    return std::to_string(decoreId) + keyImageItemUnlock + std::to_string(itemId);
}
// The task type's name is part of the key, so a changed name no longer finds the flag stored under
// the old one.
std::string UserData::GetStringKeyDataQuestCompleted(DailyTaskType type) {
    return std::string(keyQuestCompleted) + dailyTaskTypeName(type);
}

int UserData::GetCharacterItemUnlockState(int decoreId, int itemId) {
    // An item that was never written reads 0, which counts as locked.
    return store().getInt(GetStringKeyDataCharacterItem(decoreId, itemId), 0);
}
void UserData::SetCharacterItemUnlockState(int decoreId, int itemId, int state) {
    store().setInt(GetStringKeyDataCharacterItem(decoreId, itemId), state);
}
// Above 0 covers both the plain unlocked state and the new state.
bool UserData::IsCharacterItemUnlock(int decoreId, int itemId) { return GetCharacterItemUnlockState(decoreId, itemId) > 0; }

void UserData::SetCharacterItemUnlock(int decoreId, int itemId, bool isUnlock, bool showNewState) {
    // isUnlock decides first: false gives the locked state whatever showNewState says. True gives
    // 2 with the new mark and 1 without it.
    const int state = !isUnlock ? DollConst::ITEM_LOCKED_STATE_ID
                                : (showNewState ? DollConst::ITEM_NEW_STATE_ID : DollConst::ITEM_UNLOCKED_STATE_ID);
    SetCharacterItemUnlockState(decoreId, itemId, state);
    auto* gm = GameManagerData::instance();
    if (isUnlock && showNewState) {
        // The category flag is stored before the refresh and the signal, so both find it already
        // set.
        SetCharacterDecoreHasNewItem(decoreId, true);
        // The image version below uses the same decoreController handle, so the active scene tells
        // whether the controller belongs to this catalogue. The cast also lets a controller
        // without notices pass quietly.
        if (activeSceneIndex() == ScreenType::character && gm) {
            if (auto* c = gm->decoreController.get())
                if (auto* notices = dynamic_cast<ICatalogueNotices*>(c)) notices->RefreshNotices();
        }
        hooks().characterCategoryNew.emit(decoreId);
    }
    if (gm)
        gm->AddUnlockedItemData(decoreId, itemId);
    else
        engine::Log::warningf("item ", decoreId, "/", itemId, " unlock state stored without a game manager to list it");
}

int UserData::GetImageItemUnlockState(int decoreId, int itemId) {
    return store().getInt(GetStringKeyDataImageItem(decoreId, itemId), 0);
}
void UserData::SetImageItemUnlockState(int decoreId, int itemId, int state) {
    store().setInt(GetStringKeyDataImageItem(decoreId, itemId), state);
}
bool UserData::IsImageItemUnlock(int decoreId, int itemId) { return GetImageItemUnlockState(decoreId, itemId) > 0; }

// Works like the character version with its own keys, flag and signal, but adds nothing to the
// game manager's unlocked-item list.
void UserData::SetImageItemUnlock(int decoreId, int itemId, bool isUnlock, bool showNewState) {
    const int state = !isUnlock ? DollConst::ITEM_LOCKED_STATE_ID
                                : (showNewState ? DollConst::ITEM_NEW_STATE_ID : DollConst::ITEM_UNLOCKED_STATE_ID);
    SetImageItemUnlockState(decoreId, itemId, state);
    if (isUnlock && showNewState) {
        SetImageDecoreHasNewItem(decoreId, true);
        auto* gm = GameManagerData::instance();
        // decore and home share index 2, so this holds for both names.
        if (activeSceneIndex() == ScreenType::decore && gm) {
            if (auto* c = gm->decoreController.get())
                if (auto* notices = dynamic_cast<ICatalogueNotices*>(c)) notices->RefreshNotices();
        }
        hooks().imageCategoryNew.emit(decoreId);
    }
}

bool UserData::IsCharacterDecoreHasNewItem(int decoreId) {
    // The id follows the key text, giving one flag per category; an absent flag reads as nothing
    // new.
    return store().getInt(keyCharacterDecoreHasNewItem + std::to_string(decoreId), 0) == 1;
}
void UserData::SetCharacterDecoreHasNewItem(int decoreId, bool hasNew) {
    store().setInt(keyCharacterDecoreHasNewItem + std::to_string(decoreId), hasNew ? 1 : 0);
}
bool UserData::IsImageDecoreHasNewItem(int decoreId) {
    // A separate key text keeps decoration categories apart from doll categories with the same id.
    return store().getInt(keyImageDecoreHasNewItem + std::to_string(decoreId), 0) == 1;
}
void UserData::SetImageDecoreHasNewItem(int decoreId, bool hasNew) {
    store().setInt(keyImageDecoreHasNewItem + std::to_string(decoreId), hasNew ? 1 : 0);
}

// A quest without a stored flag reads as not completed.
bool UserData::IsQuestCompleted(DailyTaskType type) { return store().getInt(GetStringKeyDataQuestCompleted(type), 0) == 1; }
void UserData::SetQuestCompleted(DailyTaskType type, bool isCompleted) {
    store().setInt(GetStringKeyDataQuestCompleted(type), isCompleted ? 1 : 0);
}

int UserData::GetAdCountWardrobeCell(int id) { return store().getInt(keyAdCountWardrobe + std::to_string(id), 0); }
int UserData::IncreaseAdCountWardrobe(int id) {
    // The saturating sum stops at the largest int instead of wrapping to a negative count.
    const int n = Saturating::add(GetAdCountWardrobeCell(id), 1);
    store().setInt(keyAdCountWardrobe + std::to_string(id), n);
    // Returns the new count, so the caller can compare it with the number needed without a second
    // read.
    return n;
}
void UserData::UnlockPremiumCharacter(int id) {
    // Sets the count instead of adding to it: a look with 1 ad watched goes to 2.
    store().setInt(keyAdCountWardrobe + std::to_string(id), kWardrobeAdsToUnlock);
    // Stored as obtained too: a seasonal look needs more videos than the count written above.
    SetPremiumUnlocked(id);
    // The obtained flag too: a look that needs more videos than the usual count (the seasonal
    // ones) would otherwise stay closed after being granted.
    SetPremiumUnlocked(id);
    setIsGotNewSkin(true);
    // Fired last, so a marker that checks the count or the flags sees the finished unlock.
    hooks().wardrobeMarkerChanged.emit();
}
// Presence of the key is the whole test; the stored number is not looked at, so writing 0 would
// not lock the look again.
bool UserData::IsPremiumUnlocked(int skinId) { return store().hasKey(keyDataUnlockedPremiumCharacter + std::to_string(skinId)); }
void UserData::SetPremiumUnlocked(int skinId) { store().setInt(keyDataUnlockedPremiumCharacter + std::to_string(skinId), 1); }
