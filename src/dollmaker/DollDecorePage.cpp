/*
 * Builds and runs one page of item buttons. Build makes the chain page, Scroll, Grid and fills
 * itemButtons. When the page wakes, it links the buttons back to itself, picks the upright grid or
 * the battle strip and sizes the cells. start then shuffles the battle cells, and lateUpdate sizes
 * them again when the page width changes. lastButton holds the marked button; onEnable finds it
 * again from the buttons' own marks.
 */
#include "dollmaker/DollDecorePage.h"

#include <algorithm>

#include "core/DollConst.h"
#include "core/DollUtilities.h"
#include "dollmaker/DollArtSet.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/ItemButton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/Random.h"
#include "engine/render/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "ui/UiKit.h"

using namespace engine;

// Divides what is left of the page width among the columns and keeps the result within the cell
// limits. With five columns, a page 582 wide gives (582 - 22 - 60) / 5 = 100 before the clamp.
float DollDecorePage::cellSide(float pageWidth) {
    const float side = (pageWidth - 22 - 60) / DollConst::ITEM_CELL_COLUMN_COUNT;
    return std::clamp(side, float(DollConst::ITEM_CELL_MIN_WIDTH), float(DollConst::ITEM_CELL_MAX_WIDTH));
}

// Every id outside 0, 1, 3, 4 and 5 gets a none button, so page 2 and the mixed page 6 both have
// one.
bool DollDecorePage::hasNoneButton(int pageId) {
    return !(pageId == 0 || pageId == 1 || pageId == 3 || pageId == 4 || pageId == 5);
}

namespace {

// Makes one cell with its icon and four state marks, then hands these objects to the ItemButton.
// For the none cell item is -1, and each conditional skips the catalogue call in that case, so -1
// is never looked up as an item.
ItemButton* makeCell(GameObject* grid, DollDecorePage* page, int decoreId, int item, bool none, const DollArtSet& art) {
    GameObject* cell = uikit::rect(grid, none ? "None" : "Item_" + std::to_string(decoreId) + "_" + std::to_string(item),
                                   {0, 1}, {0, 1}, {0, 0}, {150, 150});
    uikit::image(cell, "ui/panel/panel_cell");
    auto* btn = cell->addComponent<ItemButton>();
    GameObject* bg = uikit::fill(cell, "SelectedBG");
    // The child images take no raycasts, so a tap anywhere on the cell reaches the cell's own
    // button.
    uikit::image(bg, "ui/panel/panel_cell_selected")->setRaycastTarget(false);
    GameObject* icon = uikit::fill(cell, "Icon", 14);
    Image* pic = uikit::image(icon, none ? "ui/icon/close" : art.iconFor(art.sprite(decoreId, item)),
                              none ? uikit::color::pinkDark : Color::white());
    pic->setPreserveAspect(true);
    pic->setRaycastTarget(false);
    // A negative size delta makes the stretched icon smaller than its cell by 70 on each axis: 80
    // in a cell of 150.
    if (none) icon->transform().setSizeDelta({-70, -70});
    GameObject* check = uikit::rect(cell, "Checked", {1, 1}, {1, 1}, {-22, -22}, {44, 44});
    uikit::image(check, "ui/icon/check", uikit::color::mint)->setRaycastTarget(false);
    GameObject* ad = uikit::rect(cell, "AdIcon", {1, 0}, {1, 0}, {-26, 26}, {50, 50});
    uikit::image(ad, "ui/icon/video_ad")->setRaycastTarget(false);
    GameObject* tag = uikit::rect(cell, "NewTag", {0, 1}, {0, 1}, {30, -24}, {64, 64});
    uikit::image(tag, "ui/icon/new_tag")->setRaycastTarget(false);
    // The marks start hidden; the button turns them on through the handles stored below.
    bg->setActive(false);
    check->setActive(false);
    ad->setActive(false);
    tag->setActive(false);

    btn->isNoneItem = none;
    btn->decoreId = decoreId;
    btn->decoreItemIndex = none ? -1 : item;
    btn->unlockCondition = none ? ItemConditionType::NONE : art.condition(decoreId, item);
    btn->objSelectedBG = bg;
    btn->objSelectedChecked = check;
    btn->objAdIcon = ad;
    btn->objNewTag = tag;
    // The none button has no item picture, so code that uses image must allow for null here.
    btn->image = none ? nullptr : pic;
    btn->decorePage = page;
    btn->isOtherTab = ItemButton::isOtherCategory(decoreId);
    // The click holds a handle and not the bare pointer, so a click that outlives the button does
    // nothing.
    uikit::button(cell, "ItemButton.OnClick", btn, [h = Handle<ItemButton>(btn)] {
        if (h) h->OnClick();
    });
    return btn;
}

}  // namespace

GameObject* DollDecorePage::Build(GameObject* parent, int pageId, const DollArtSet& art) {
    GameObject* root = uikit::fill(parent, "Decore_" + std::to_string(pageId) + "_scrollview");
    // The page stays inactive until its cells exist, so that awake finds itemButtons filled when
    // the root is switched on at the end.
    root->setActive(false);
    auto* page = root->addComponent<DollDecorePage>();
    GameObject* scroll = uikit::fill(root, "Scroll");
    scroll->addComponent<RectMask>();
    auto* sv = scroll->addComponent<ScrollView>();
    sv->horizontal = false;
    // Anchored along the top edge with its pivot at the top, the grid grows downwards as the
    // fitter sets its height.
    GameObject* grid = uikit::rect(scroll, "Grid", {0, 1}, {1, 1}, {0, 0}, {0, 400}, {0.5f, 1});
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = DollConst::ITEM_CELL_COLUMN_COUNT;
    g->childAlignment = ChildAlignment::UpperCenter;
    auto* fit = grid->addComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    sv->content = grid;

    const bool other = pageId == 6;
    // The none button must go in first, because hasNone looks only at slot 0.
    if (hasNoneButton(pageId)) page->itemButtons.push_back(makeCell(grid, page, pageId, -1, true, art));
    // Page 6 joins four categories, so a slot there is not an item index. If category 6 has 10
    // items, the none button is slot 0, they take slots 1 to 10, and slot 11 is item 0 of category
    // 18.
    const std::vector<int> cats = other ? std::vector<int>{6, 18, 19, 20} : std::vector<int>{pageId};
    for (int c : cats)
        for (int i = 0; i < art.itemCount(c); ++i) page->itemButtons.push_back(makeCell(grid, page, c, i, false, art));
    root->setActive(true);
    return root;
}

// The battle flag can come from the layout or from the controller. It must be settled before
// UpdateGrid, which chooses the cell size by it.
void DollDecorePage::awake() {
    for (auto& b : itemButtons)
        if (b) b->decorePage = this;
    if (auto* s = DollSkinController::instance()) isBattle = isBattle || s->isBattle;
    if (isBattle) UseBattleStrip();
    UpdateGrid();
}

void DollDecorePage::UseBattleStrip() {
    // The battle shows one row of tall cells that scrolls sideways.
    GameObject* scroll = gameObject()->child(0);
    // Relies on the order of children that Build makes: the scroll is the page's first child and
    // the grid is the scroll's first child.
    GameObject* grid = scroll ? scroll->child(0) : nullptr;
    if (!grid) return;
    if (auto* sv = scroll->getComponent<ScrollView>()) {
        sv->horizontal = true;
        sv->vertical = false;
    }
    auto& t = grid->transform();
    // The grid now hangs on the left edge at full height, so it grows to the right. Its height
    // comes from the anchors, which is why the fitter below drives only the width.
    t.setAnchorMin({0, 0});
    t.setAnchorMax({0, 1});
    t.setPivot({0, 0.5f});
    t.setAnchoredPosition({0, 0});
    t.setSizeDelta({0, 0});
    if (auto* g = grid->getComponent<GridLayoutGroup>()) {
        g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        g->constraintCount = 1;
        g->childAlignment = ChildAlignment::MiddleLeft;
    }
    if (auto* fit = grid->getComponent<ContentSizeFitter>()) {
        fit->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
        fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    }
}

void DollDecorePage::start() {
    if (!isBattle || itemButtons.empty()) return;
    // In the battle the items come in a new order each time, the none button first.
    std::vector<Handle<ItemButton>> order(itemButtons.begin() + (hasNone() ? 1 : 0), itemButtons.end());
    DollUtilities::Shuffle(order, engine().random());
    int sibling = 0;
    if (hasNone() && itemButtons[0]) itemButtons[0]->gameObject()->setSiblingIndex(sibling++);
    for (auto& b : order)
        if (b) b->gameObject()->setSiblingIndex(sibling++);
}

// Asks the buttons themselves and not the page id, so it also holds for pages that come from a
// layout.
bool DollDecorePage::hasNone() const { return !itemButtons.empty() && itemButtons[0] && itemButtons[0]->isNoneItem; }

// Finds the grid under the first child, or else under the second. If there is no grid it returns
// before storing the width, so lateUpdate tries again on later frames.
void DollDecorePage::UpdateGrid() {
    GameObject* first = gameObject()->child(0);
    if (!first) return;
    GameObject* gridObj = first->child(0);
    if (!gridObj) gridObj = gameObject()->child(1) ? gameObject()->child(1)->child(0) : nullptr;
    if (!gridObj) return;
    auto* g = gridObj->getComponent<GridLayoutGroup>();
    if (!g) return;
    const float width = gameObject()->transform().size().x;
    // Stored before the battle branch returns, so the strip is not set up again every frame
    // although its cells don't depend on the width.
    builtForWidth_ = width;
    if (isBattle) {
        g->cellSize = {160, 200};
        g->spacing = {20, 10};
        g->padding.left = 30;
        g->padding.right = 30;
        return;
    }
    const float side = cellSide(width);
    g->cellSize = {side, side};
    g->spacing = {float(DollConst::ITEM_CELL_COLUMN_SPACING), float(DollConst::ITEM_CELL_ROW_SPACING)};
    g->padding.bottom = 120;
    g->padding.top = 15;
}

void DollDecorePage::lateUpdate() {
    // The page is sized by its holder; follow a width change (rotation, first layout pass).
    if (gameObject()->transform().size().x != builtForWidth_) UpdateGrid();
}

void DollDecorePage::onEnable() {
    for (auto& b : itemButtons)
        if (b && !b->gameObject()->activeSelf()) b->gameObject()->setActive(true);  // re-reads its state
    // Forget the old mark first. If several buttons are marked the last one wins, and if none is,
    // lastButton stays empty.
    lastButton.reset();
    for (auto& b : itemButtons)
        if (b && b->gameObject()->activeSelf() && b->isMarked()) lastButton = b;
}

void DollDecorePage::SetSelectedItem(int index) {
    const int k = index + 1;
    if (k < 0 || k >= int(itemButtons.size()) || !itemButtons[k]) return;
    // The old button is cleared before the new one is marked, so choosing the same button again
    // leaves it marked. An index without a button has already returned and changes nothing.
    ResetLastButton();
    itemButtons[k]->SetMarks(true);
    lastButton = itemButtons[k];
}

void DollDecorePage::RefreshSelectedButton() {
    for (auto& b : itemButtons)
        if (b) b->UpdateView();
}

// Takes the marks off but keeps the handle; SetSelectedItem puts the new button in it afterwards.
void DollDecorePage::ResetLastButton() {
    if (lastButton) lastButton->SetMarks(false);
}

PD_REGISTER_COMPONENT(DollDecorePage) {
    bind.field("itemButtons", &DollDecorePage::itemButtons).field("isBattle", &DollDecorePage::isBattle);
}
