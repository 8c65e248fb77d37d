// TabScrollDoll: the list of saved dolls shown in the decoration scene: the add cell first,
// then one DollCell per saved doll, newest first. The scene that shows the list decides what
// a doll tap does by setting the actions below (the list itself never includes scene code).
//
// Use (decoration scene builder):
//   auto* list = TabScrollDoll::Attach(gridContent, {220, 330});   // builds the add cell, loads
//   list->onPlaceDoll = [scene](DollCell& cell) { scene->PlaceCharacter(cell.data->characterId); };
//   list->onRenameDoll = ...; list->onDeleteDoll = ...;   // optional
//   scene->reloadDollList = [list] { list->LoadListCharacters(); };
// The cells go under cellHolder as plain children: give it the layout group (grid or row).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DollCell;
class DollDecoreData;
namespace engine {
class GameObject;
}

class TabScrollDoll : public engine::Component {
    PD_COMPONENT_NOCLONE(TabScrollDoll)
public:
    // The live list (set when created, cleared when destroyed), or nullptr.
    static TabScrollDoll* instance();

    engine::Handle<engine::GameObject> cellHolder;  // parent of the cells
    engine::Handle<DollCell> addButton;             // survives every reload
    engine::Vec2 cellSize{220, 330};
    std::vector<engine::Handle<DollCell>> listCharacters;  // doll cells in list order

    // --- what the showing scene does with the cells' taps -----------------------------------
    // A doll cell was tapped (after the tutorial step): put cell.data's doll on the canvas; the
    // cell's picture is cell.characterImage. Unset: the tap is logged and ignored.
    std::function<void(DollCell& cell)> onPlaceDoll;
    // The rename button. Unset: the naming popup (DollNamePopup) opens for the doll.
    std::function<void(int characterId)> onRenameDoll;
    // The delete button: confirm and delete the doll. Unset: ignored.
    std::function<void(std::shared_ptr<DollDecoreData> doll)> onDeleteDoll;

    // Rebuilds the doll cells from the game manager's collection (the add cell stays).
    void LoadListCharacters();
    // The picture object of the cell of doll id, or nullptr.
    engine::GameObject* GetSpriteCharacterWithId(int id) const;
    // Child 0 of the first doll cell, or nullptr when there is no saved doll.
    engine::GameObject* GetFirstCharacterImage() const;
    // Shows or hides the control buttons of every doll cell (not the add cell).
    void DisplayAllCharacterCellControlUI(bool isShow);

    // Puts a list on cellHolder: the component, the add cell, and the cells of the saved dolls.
    static TabScrollDoll* Attach(engine::GameObject* cellHolder, engine::Vec2 cellSize);

    void awake() override;
    void onDestroy() override;

private:
    bool loaded_ = false;
};
