// DollCell: one cell of the saved-doll list (TabScrollDoll). A doll cell shows the doll's
// picture and name; tapping it places the doll in the decoration scene through the list's
// onPlaceDoll action. Its control buttons edit the look in the doll maker, rename and delete.
// The add cell (isAddButton) makes a new default doll the selected doll and opens the maker.
//
// Children of a doll cell, in order (screens and the decoration scene rely on it):
//   0 "CharacterImage" (the DollImage), 1 "Name" (label), 2 "ButtonRename", 3 "Controls"
//   (edit look and delete buttons; DisplayControlUI shows or hides it).
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DollDecoreData;
class DollImage;
class TabScrollDoll;
namespace engine {
class GameObject;
class Label;
}  // namespace engine

class DollCell : public engine::Component {
    PD_COMPONENT_NOCLONE(DollCell)
public:
    // Where a tapped doll lands in the decoration scene (local canvas units, scale 1).
    static constexpr float DEFAULT_POSITION_Y = 390;
    // The doll picture is laid out at this size and scaled down to fit the cell.
    static constexpr float kPictureWidth = 600, kPictureHeight = 1200;

    bool isAddButton = false;
    std::shared_ptr<DollDecoreData> data;  // the collection's own record (null on the add cell)
    engine::Handle<DollImage> characterImage;
    engine::Handle<engine::Label> textName;
    engine::Handle<engine::GameObject> objButtonRename;
    engine::Handle<TabScrollDoll> list;  // the list that made the cell (its actions)

    // Shows the doll's name and draws it with its hair colour (alpha 1).
    // drawNow false leaves the picture to the next SetShown(true) (the list's pass).
    void SetData(std::shared_ptr<DollDecoreData> doll, bool drawNow = true);
    void OnClick();
    void OnEditSkin();
    void OnEdit();
    void OnDelete();
    void DisplayControlUI(bool isShow);
    // A cell far outside the list's view is switched off (the list keeps its place), so it
    // costs nothing per frame; its doll picture is drawn the first time it is shown (or shown
    // again with a picture left undrawn). Cells start shown.
    void SetShown(bool shown);
    bool isShown() const { return shown_; }

    // A doll cell of size `size` under parent (children as listed above), not yet given data.
    static DollCell* Build(engine::GameObject* parent, engine::Vec2 size);
    // The add cell of size `size` under parent.
    static DollCell* BuildAddCell(engine::GameObject* parent, engine::Vec2 size);

    void start() override;

private:
    void logEvent(const char* name);
    void drawPicture();
    bool shown_ = true;
    bool pictureStale_ = false;  // data changed while hidden
};
