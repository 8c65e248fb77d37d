/*
 * Builds the cells of the doll list and turns taps on them into actions. Build and BuildAddCell
 * create the widgets and wire the buttons; SetData then gives a doll cell its record, without
 * which its tap handlers return at once. Placing, renaming and deleting go through callbacks of
 * the owning list, while creating and editing set the selected character in GameManagerData and
 * then load the maker scene.
 */
#include "dollmaker/DollCell.h"

#include <algorithm>

#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "core/ScreenType.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollNamePopup.h"
#include "dollmaker/TabScrollDoll.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "services/FirebaseEventController.h"
#include "ui/UiKit.h"

using namespace engine;

namespace {
constexpr float kNameStrip = 64;  // height of the name line at the bottom of a cell

// Makes a 58 by 58 round button at the given anchor. The tap action holds a Handle, not the raw
// cell pointer, so a tap after the cell is gone does nothing. The icon takes no raycasts, which
// leaves the tap to the button under it.
GameObject* smallButton(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, const char* icon, Color tint,
                        const char* handler, DollCell* cell, void (DollCell::*fn)()) {
    GameObject* b = uikit::rect(parent, name, anchor, anchor, pos, {58, 58});
    uikit::image(b, "ui/button/button_round", tint);
    uikit::image(uikit::fill(b, "Icon", 12), icon, Color::white())->setRaycastTarget(false);
    uikit::button(b, handler, cell, [h = Handle<DollCell>(cell), fn] {
        if (auto* c = h.get()) (c->*fn)();
    });
    return b;
}
}  // namespace

void DollCell::logEvent(const char* name) {
    // Without the analytics service the event is dropped.
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent(name);
}

// The order in which the children are created matters: DisplayControlUI finds the controls by
// position.
DollCell* DollCell::Build(GameObject* parent, Vec2 size) {
    GameObject* root = uikit::rect(parent, "DollCell", {0, 1}, {0, 1}, {0, 0}, size);
    uikit::image(root, "ui/panel/panel_cell", uikit::color::cell);
    auto* cell = root->addComponent<DollCell>();
    uikit::button(root, "DollCell.OnClick", cell, [h = Handle<DollCell>(cell)] {
        if (auto* c = h.get()) c->OnClick();
    });

    // 0: the doll, whole, centred above the name line.
    const float scale = std::min((size.x - 16) / kPictureWidth, (size.y - kNameStrip - 16) / kPictureHeight);
    GameObject* pic = uikit::rect(root, "CharacterImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kNameStrip / 2},
                                  {kPictureWidth, kPictureHeight});
    // The picture keeps its full layout size and is only scaled. In a cell of 316 by 560 the width
    // allows 300 / 600 = 0.5 and the height 480 / 1200 = 0.4; the smaller wins, so the doll shows
    // at 240 by 480 and fits both ways.
    pic->transform().setLocalScale({scale, scale, 1});
    auto* doll = pic->addComponent<DollImage>();
    doll->buildLayers();
    cell->characterImage = doll;
    // 1: the name.
    GameObject* name = uikit::rect(root, "Name", {0, 0}, {1, 0}, {0, kNameStrip / 2 + 4}, {-16, kNameStrip - 8});
    cell->textName = uikit::label(name, "", 28);
    // 2: rename (decoration scene only), 3: the controls.
    cell->objButtonRename = smallButton(root, "ButtonRename", {0, 0}, {34, kNameStrip + 30}, "ui/icon/name_edit",
                                        uikit::color::violet, "DollCell.OnEdit", cell, &DollCell::OnEdit);
    // One holder for both buttons lets DisplayControlUI switch them together. The rename button
    // stays outside it, because start decides by scene whether that one shows.
    GameObject* controls = uikit::fill(root, "Controls");
    smallButton(controls, "ButtonEditSkin", {0, 1}, {34, -34}, "ui/icon/hanger", uikit::color::pink,
                "DollCell.OnEditSkin", cell, &DollCell::OnEditSkin);
    smallButton(controls, "ButtonDelete", {1, 1}, {-34, -34}, "ui/icon/trash", uikit::color::pinkDark,
                "DollCell.OnDelete", cell, &DollCell::OnDelete);
    return cell;
}

// This cell gets no record and no DollImage; isAddButton is what makes OnClick treat it
// differently.
DollCell* DollCell::BuildAddCell(GameObject* parent, Vec2 size) {
    GameObject* root = uikit::rect(parent, "AddDoll", {0, 1}, {0, 1}, {0, 0}, size);
    uikit::image(root, "ui/panel/panel_cell", uikit::color::cellSelected);
    auto* cell = root->addComponent<DollCell>();
    cell->isAddButton = true;
    // Half the shorter side keeps the plus square: a cell of 300 by 400 gives 150.
    const float side = std::min(size.x, size.y) * 0.5f;
    uikit::image(uikit::rect(root, "Plus", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kNameStrip / 2}, {side, side}), "ui/icon/plus",
                 uikit::color::pink)
        ->setRaycastTarget(false);
    cell->textName = uikit::label(uikit::rect(root, "Name", {0, 0}, {1, 0}, {0, kNameStrip / 2 + 4}, {-16, kNameStrip - 8}),
                                  "New doll", 30);
    uikit::button(root, "DollCell.OnClick", cell, [h = Handle<DollCell>(cell)] {
        if (auto* c = h.get()) c->OnClick();
    });
    return cell;
}

void DollCell::start() {
    // OnEdit tests the scene again, as it can also be reached through its bound handler name.
    if (objButtonRename) objButtonRename->setActive(engine().activeSceneIndex() == ScreenType::decore);
}

// The cell shares ownership of the record. Null clears data but leaves the shown name and picture
// as they were.
void DollCell::SetData(std::shared_ptr<DollDecoreData> doll) {
    data = std::move(doll);
    if (!data) return;
    if (textName) textName->setText(data->characterName);
    if (auto* img = characterImage.get()) {
        std::vector<int> look = data->listSelectedItemId;  // the picture must not edit the saved record
        img->UpdateSkinWithData(look, data->GetHairColor());
        img->ApplyLayerColors(*data);
    }
}

void DollCell::OnClick() {
    auto* gm = GameManagerData::instance();
    // Has to come before the data test below, since the add cell has no record and would return
    // there.
    if (isAddButton) {
        if (gm) {
            // The new record is selected before the scene load starts, so the selection is already
            // in place when the maker opens.
            gm->SetSelectedCharacter(std::make_shared<DollDecoreData>());
            gm->LoadSceneCharacterDecore();
        }
        if (TutorialProgress::Current() == TutorialProgress::FIRST_STEP) TutorialProgress::Set(2);
        logEvent("image_create_doll");
        return;
    }
    if (!data) return;
    TutorialProgress::Next(engine());  // placing a doll is a tutorial step
    // The owner is null when no list was set or the list is gone. That case, and a list without a
    // place action, end in the warning.
    TabScrollDoll* owner = list.get();
    if (owner && owner->onPlaceDoll)
        owner->onPlaceDoll(*this);
    else
        Log::warning("DollCell: no scene takes doll " + std::to_string(data->characterId));
}

void DollCell::OnEditSkin() {
    if (!data) return;
    if (auto* gm = GameManagerData::instance()) {
        // Passes the cell's own record, where the add cell passes a new one.
        gm->SetSelectedCharacter(data);
        gm->LoadSceneCharacterDecore();
    }
    logEvent("image_edit_doll");
}

void DollCell::OnEdit() {
    if (!data || engine().activeSceneIndex() != ScreenType::decore) return;
    // The list's rename action comes first; without a list or an action the name popup is opened
    // directly.
    if (TabScrollDoll* owner = list.get(); owner && owner->onRenameDoll)
        owner->onRenameDoll(data->characterId);
    else
        DollNamePopup::Show(gameObject(), data->characterId);
}

void DollCell::OnDelete() {
    if (!data) return;
    // The cell removes neither itself nor the record; it only hands the record to the list's
    // delete action.
    if (TabScrollDoll* owner = list.get(); owner && owner->onDeleteDoll) owner->onDeleteDoll(data);
    logEvent("image_delete_doll");
}

void DollCell::DisplayControlUI(bool isShow) {
    // Child 3 is "Controls" in the order Build creates; a child added before it would make this
    // switch the wrong object.
    if (GameObject* c = gameObject()->child(3)) c->setActive(isShow);
}

// Only isAddButton can be set from a layout; the handles are filled in by the two build methods.
// The handler strings are looked up by name, so they must stay in step with whatever refers to
// them.
PD_REGISTER_COMPONENT(DollCell) {
    bind.field("isAddButton", &DollCell::isAddButton)
        .handler("OnClick", &DollCell::OnClick)
        .handler("OnEditSkin", &DollCell::OnEditSkin)
        .handler("OnEdit", &DollCell::OnEdit)
        .handler("OnDelete", &DollCell::OnDelete);
}
