/*
 * Formats service-layer debug messages, testing the switch before any string is built.
 */
#include "services/KPCONST.h"

#include "engine/Log.h"

void LogServiceDebug(std::string_view message) {
    if (KPCONST::DisableAllDebugLog) return;
    std::string line = "==> ";
    line += message;
    engine::Log::debug(line);
}
