/*
 * Carries the play-time total between the session and the stored profile.
 */
#include "core/SessionState.h"

#include "core/UserData.h"

void SessionState::RefreshPlayTime() { playtime = UserData::playtimeSecond(); }

void SessionState::StorePlaytime() const { UserData::setPlaytimeSecond(GetPlayTime()); }
