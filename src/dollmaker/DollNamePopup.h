// DollNamePopup: names a doll. In the doll maker it names the doll being saved (the save
// button opens it; its own save button saves and leaves for the decoration scene); in the
// decoration scene the rename button of a doll cell opens it for that doll, and saving
// renames the doll in the collection and rebuilds the doll list. The warning line follows
// every edit (DollNameRules): too long, taken by another doll, or blank; the save button is
// enabled only for an acceptable name.
//
// Open with DollNamePopup::Show(anyObjectOfTheScene, characterId): the popup of the running
// scene is reused, or "Popups/PopupDollName" is loaded on that object's root canvas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dollmaker/DollNameRules.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DollDecoreData;
namespace engine {
class Button;
class GameObject;
class Label;
class TextField;
}  // namespace engine

class DollNamePopup : public engine::Component {
    PD_COMPONENT(DollNamePopup)
public:
    static constexpr const char* kLayout = "Popups/PopupDollName";
    static constexpr int maxCharacterLength = DollNameRules::MAX_CHARACTERS;

    // --- set in the layout ------------------------------------------------------------------
    engine::Handle<engine::TextField> inputName;
    engine::Handle<engine::Label> txtStatus;
    engine::Handle<engine::Button> btnSave;

    // --- state ----------------------------------------------------------------------------------
    int characterId = -1;                      // the doll to name (decoration scene: set by the opener)
    std::vector<std::string> listCharacterNames;  // names of every other saved doll, read at each showing
    std::shared_ptr<DollDecoreData> last;      // the doll being named

    // Opens the popup of the scene `anyObject` belongs to for doll `characterId`.
    static DollNamePopup* Show(engine::GameObject* anyObject, int characterId);

    void CheckStatusName();
    void StartSaving();
    void OnCloseTapped();
    // The verdict on what the field holds now.
    DollNameRules::Verdict verdict() const;
    bool inDollMaker() const;

    void awake() override;
    void onEnable() override;

private:
    void refreshNames();
    void close();
};
