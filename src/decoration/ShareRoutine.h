// ShareRoutine: the one way a picture of the game leaves through the share sheet (the
// decoration scene, the photo preview from any screen, the saved-picture offer):
// at the end of the frame the screenshot flash is put away so it cannot show in the capture,
// the area is captured, written as "sharedimg.png" into the cache folder (replacing any
// earlier one) and handed to the share sheet. `done` runs exactly once, whatever happened:
// with true only when the sheet took the picture; a player-facing `problem` message comes
// first when it could not be prepared or there is no share sheet.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class ICameraView;

namespace ShareRoutine {

constexpr const char* kSharedFileName = "sharedimg.png";

// The file a share writes: the cache folder of DecorePaths, else the system's temp folder.
std::filesystem::path SharedFile(engine::Component& owner);

// Runs on owner (stops if owner goes first; done then never runs, as nothing is left to restore).
void Start(engine::Component& owner, ICameraView& camera, engine::GameObject* area,
           std::function<void(bool shared)> done, std::function<void(const std::string&)> problem);

}  // namespace ShareRoutine
