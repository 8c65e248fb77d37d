// ServiceData: the service layer's own preference values (keys in ServiceKey). Bools are
// stored as int 0/1 and read true only for exactly 1. Main thread only.
#pragma once

#include <string>

namespace engine {
class PrefStore;
}

struct ServiceKey {
    static constexpr const char* keyPlayedGame = "keyPlayedGame";
    static constexpr const char* keyAcceptedGDPR = "keyAcceptedGDPR";
    static constexpr const char* keyVideoCount = "keyVideoCount";
    static constexpr const char* keyInterCount = "keyInterCount";
    static constexpr const char* keyCrossProductIndex = "keyCrossProductIndex";
};

class ServiceData {
public:
    static bool playedGame();
    static void setPlayedGame(bool v);
    static bool acceptedGDPR();
    static void setAcceptedGDPR(bool v);
    static int videoCount();
    static void setVideoCount(int v);
    static int interCount();
    static void setInterCount(int v);
    static int crossProductIndex();
    static void setCrossProductIndex(int v);
};
