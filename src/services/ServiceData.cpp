/*
 * Reads and writes a few service flags and counters in the preference store that UserData
 * provides. Nothing is cached here, so each getter sees the latest stored value, and a missing key
 * reads as false or 0.
 */
#include "services/ServiceData.h"

#include "core/UserData.h"
#include "engine/PrefStore.h"

namespace {
// Flags are stored as integers. Only 1 reads as true, so any other stored number counts as false,
// and setBool must keep writing exactly 1 or 0.
bool getBool(const char* key) { return UserData::store().getInt(key, 0) == 1; }
void setBool(const char* key, bool v) { UserData::store().setInt(key, v ? 1 : 0); }
}  // namespace

bool ServiceData::playedGame() { return getBool(ServiceKey::keyPlayedGame); }
void ServiceData::setPlayedGame(bool v) { setBool(ServiceKey::keyPlayedGame, v); }
bool ServiceData::acceptedGDPR() { return getBool(ServiceKey::keyAcceptedGDPR); }
void ServiceData::setAcceptedGDPR(bool v) { setBool(ServiceKey::keyAcceptedGDPR, v); }
int ServiceData::videoCount() { return UserData::store().getInt(ServiceKey::keyVideoCount, 0); }
// Stored as given, with no range check; this setter replaces the count and does not add to it.
void ServiceData::setVideoCount(int v) { UserData::store().setInt(ServiceKey::keyVideoCount, v); }
int ServiceData::interCount() { return UserData::store().getInt(ServiceKey::keyInterCount, 0); }
void ServiceData::setInterCount(int v) { UserData::store().setInt(ServiceKey::keyInterCount, v); }
int ServiceData::crossProductIndex() { return UserData::store().getInt(ServiceKey::keyCrossProductIndex, 0); }
void ServiceData::setCrossProductIndex(int v) { UserData::store().setInt(ServiceKey::keyCrossProductIndex, v); }
