// Reading and writing the persistent calls of a widget in a layout:
//   "onClick": ["DollSkinController.OnSaveTapped",
//               {"handler": "MainPopupBridge.DisplayPopupSkipTutorial", "args": true},
//               {"handler": "CachePopup.OnHide", "target": "Popups/Store"}]
// Unknown types and methods are errors naming the handler; a target path must exist.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/layout/BindContext.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

bool readPersistentCalls(const nlohmann::json& v, std::vector<PersistentCall>& out, const BindContext& ctx);
nlohmann::json writePersistentCalls(const std::vector<PersistentCall>& calls, const SaveContext& ctx);

}  // namespace engine
