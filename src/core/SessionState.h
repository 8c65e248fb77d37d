// SessionState: what the screens share during one run of the game (the open tabs, the modes a
// screen was opened in, the battle opponent) and the session clock (seconds played this session,
// play time stored before it, active day and session counts). Plain values, no behaviour beyond
// the play-time sums; part of the game manager (GameManagerData::instance()->session()).
#pragma once

#include <string>

#include "core/CatalogueConfig.h"
#include "core/Saturating.h"

class SessionState {
public:
    int selectedDecoreTab = 0;
    int currentTutorial = 19;
    bool isTryingWardrobe = false;
    bool isBannerBottom = false;
    bool isGameStarted = false;
    int selectedCharacterItemTab = 11;  // dress
    bool isShowPaintGallery = false, isBackgroundEdit = false, showSaveNoti = false;
    bool enablePopupTipInter = true;
    int sessionStartTime = 0;  // whole seconds since StartGame
    int playtime = 0;          // play seconds stored before this session
    int userActiveDay = 1, userSession = 1;
    AvatarStructModel enemyAvatar;
    std::string randomEnemyName = "Rosie";
    bool isEnableBattle = true;
    float scaleFactor = 1;

    int GetPlayTime() const { return Saturating::add(playtime, sessionStartTime); }
    int GetSessionTime() const { return sessionStartTime; }
    // Reads the stored play time (at the start of a day's first session).
    void RefreshPlayTime();
    // Stores the play time so far (pause and quit).
    void StorePlaytime() const;
};
