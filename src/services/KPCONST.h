// KPCONST: the service layer's debug switches and store data, set once by
// KpCommon::Initialize from the "CommonSettingsData" asset. A product build forces every debug
// switch on (so "==> " debug lines and in-game debugging are off).
#pragma once

#include <string>
#include <string_view>

struct KPCONST {
    static inline bool EnableProductBuild = false;
    static inline bool DisableAllDebugMode = false;
    static inline bool DisableAllDebugLog = false;
    static inline bool DisableInGameDebug = false;
    static inline std::string PolicyLink;
    static inline std::string PackageNameIOS;
};

// A debug line of the service layer: "==> " + message, unless the debug log is switched off.
void LogServiceDebug(std::string_view message);
