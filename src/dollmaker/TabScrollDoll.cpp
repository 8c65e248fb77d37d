#include "dollmaker/TabScrollDoll.h"

#include <algorithm>

#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "dollmaker/DollCell.h"
#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/RectMask.h"

using namespace engine;

namespace {
TabScrollDoll* g_instance = nullptr;

// The bounds of an object's rect in world (canvas) units.
Rect worldBounds(const GameObject& o) {
    Vec2 c[4];
    o.transform().worldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

TabScrollDoll* TabScrollDoll::instance() { return g_instance; }

void TabScrollDoll::awake() {
    g_instance = this;
    if (cellHolder && !loaded_) LoadListCharacters();
}

void TabScrollDoll::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

TabScrollDoll* TabScrollDoll::Attach(GameObject* holder, Vec2 size) {
    if (!holder) return nullptr;
    auto* list = holder->addComponent<TabScrollDoll>();
    list->cellHolder = holder;
    list->cellSize = size;
    list->addButton = DollCell::BuildAddCell(holder, size);
    list->addButton->list = list;
    list->LoadListCharacters();
    return list;
}

void TabScrollDoll::LoadListCharacters() {
    loaded_ = true;
    GameObject* holder = cellHolder.get();
    if (!holder) return;
    for (auto& child : holder->children()) {
        if (child->isPendingDestroy()) continue;
        auto* cell = child->getComponent<DollCell>();
        if (!cell || cell == addButton.get() || cell->isAddButton) continue;
        child->setActive(false);
        engine().destroy(child.get());
    }
    listCharacters.clear();
    auto* gm = GameManagerData::instance();
    if (!gm) return;
    const auto& dolls = gm->userData().listCharacters;
    for (auto it = dolls.rbegin(); it != dolls.rend(); ++it) {
        if (!*it) continue;
        DollCell* cell = DollCell::Build(holder, cellSize);
        cell->gameObject()->setName("DollCell_" + std::to_string((*it)->characterId));
        cell->list = this;
        // The picture waits for the pass below (5,000 saved dolls must not build 5,000
        // pictures), but the cell stays on until that pass has measured the view: a list
        // loaded off-scene is measured only in its first frame, and the cells must be there
        // for taps and the tutorial's hint before that.
        cell->SetData(*it, /*drawNow=*/false);
        listCharacters.emplace_back(cell);
    }
    placed_ = false;
    lastCount_ = static_cast<size_t>(-1);
    UpdateShownCells(true);
}

GameObject* TabScrollDoll::viewport() {
    if (auto* v = viewport_.get()) return v;
    if (viewportSearched_) return nullptr;
    viewportSearched_ = true;
    for (GameObject* o = cellHolder ? cellHolder->parent() : nullptr; o; o = o->parent())
        if (o->getComponent<RectMask>()) {
            viewport_ = o;
            return o;
        }
    return nullptr;
}

// Takes the cell placement over from the holder's grid (same cells, same places), so that cells
// far from the view can be switched off without the others moving up. Only the plain forms of
// the grid are taken over; any other keeps every cell shown.
bool TabScrollDoll::takeOverGrid() {
    if (grid_.managed) return true;
    GameObject* holder = cellHolder.get();
    auto* g = holder ? holder->getComponent<GridLayoutGroup>() : nullptr;
    if (!g || !g->enabled() || g->startCorner != GridLayoutGroup::Corner::UpperLeft ||
        g->childAlignment != ChildAlignment::UpperLeft || g->constraintCount < 1 ||
        (g->constraint != GridLayoutGroup::Constraint::FixedRowCount &&
         g->constraint != GridLayoutGroup::Constraint::FixedColumnCount))
        return false;
    grid_.cell = g->cellSize;
    grid_.spacing = g->spacing;
    grid_.padding = g->padding;
    grid_.rows = g->constraint == GridLayoutGroup::Constraint::FixedRowCount;
    grid_.count = g->constraintCount;
    grid_.fillColumnsFirst = g->startAxis == GridLayoutGroup::Axis::Vertical;
    g->setEnabled(false);
    if (auto* fitter = holder->getComponent<ContentSizeFitter>()) fitter->setEnabled(false);
    grid_.managed = true;
    return true;
}

// Row and column of the n-th cell (the add cell is 0).
void TabScrollDoll::place(size_t n, int& col, int& row) const {
    const int i = static_cast<int>(n), k = grid_.count;
    if (grid_.rows) {  // k rows, as many columns as needed
        col = grid_.fillColumnsFirst ? i / k : i % std::max(1, (static_cast<int>(cellCount()) + k - 1) / k);
        row = grid_.fillColumnsFirst ? i % k : i / std::max(1, (static_cast<int>(cellCount()) + k - 1) / k);
    } else {  // k columns
        col = grid_.fillColumnsFirst ? i / std::max(1, (static_cast<int>(cellCount()) + k - 1) / k) : i % k;
        row = grid_.fillColumnsFirst ? i % std::max(1, (static_cast<int>(cellCount()) + k - 1) / k) : i / k;
    }
}

size_t TabScrollDoll::cellCount() const { return listCharacters.size() + (addButton ? 1 : 0); }

Rect TabScrollDoll::cellRect(size_t n) const {
    int col = 0, row = 0;
    place(n, col, row);
    const float x = grid_.padding.left + static_cast<float>(col) * (grid_.cell.x + grid_.spacing.x);
    const float top = grid_.padding.top + static_cast<float>(row) * (grid_.cell.y + grid_.spacing.y);
    return {x, -top - grid_.cell.y, grid_.cell.x, grid_.cell.y};  // content space: y up from its top
}

void TabScrollDoll::layOutCells() {
    GameObject* holder = cellHolder.get();
    const size_t total = cellCount();
    int cols = 0, rows = 0;
    for (size_t n = 0; n < total; ++n) {
        int c = 0, r = 0;
        place(n, c, r);
        cols = std::max(cols, c + 1);
        rows = std::max(rows, r + 1);
    }
    auto put = [&](GameObject* o, size_t n) {
        Transform& t = o->transform();
        const Rect r = cellRect(n);
        t.setAnchors({0, 1}, {0, 1});
        t.setSizeDelta(grid_.cell);
        const Vec2 pivot = t.pivot();
        t.setAnchoredPosition({r.x + pivot.x * r.w, r.y + pivot.y * r.h});
    };
    size_t n = 0;
    if (DollCell* add = addButton.get()) put(add->gameObject(), n++);
    for (auto& h : listCharacters)
        if (DollCell* c = h.get()) put(c->gameObject(), n++);
    const float w = grid_.padding.horizontal() + static_cast<float>(cols) * grid_.cell.x +
                    static_cast<float>(std::max(0, cols - 1)) * grid_.spacing.x;
    const float h = grid_.padding.vertical() + static_cast<float>(rows) * grid_.cell.y +
                    static_cast<float>(std::max(0, rows - 1)) * grid_.spacing.y;
    holder->transform().setSizeDelta({w, h});
}

void TabScrollDoll::lateUpdate() { UpdateShownCells(); }

void TabScrollDoll::UpdateShownCells(bool force) {
    GameObject* holder = cellHolder.get();
    if (!holder || !holder->activeInHierarchy()) return;
    GameObject* view = viewport();
    if (!view || !takeOverGrid()) {
        // No clipping view or a grid form we do not place: every cell shows.
        for (auto& h : listCharacters)
            if (DollCell* c = h.get()) c->SetShown(true);
        return;
    }
    if (!placed_) {
        layOutCells();
        placed_ = true;
        force = true;
    }
    const Rect v = worldBounds(*view), content = worldBounds(*holder);
    if (!force && sameRect(v, lastView_) && sameRect(content, lastContent_) && lastCount_ == listCharacters.size()) return;
    lastView_ = v;
    lastContent_ = content;
    lastCount_ = listCharacters.size();
    // The view in content space (origin at the content's top-left, y up), one view's size of
    // margin on every side so a flick shows drawn cells.
    const Vec2 size = holder->transform().localRect().size();
    const float sx = size.x > 0 ? content.w / size.x : 1, sy = size.y > 0 ? content.h / size.y : 1;
    if (sx <= 0 || sy <= 0) return;
    const Rect local{(v.x - content.x) / sx, (v.y - (content.y + content.h)) / sy, v.w / sx, v.h / sy};
    const Rect near{local.x - local.w, local.y - local.h, local.w * 3, local.h * 3};
    size_t n = addButton ? 1 : 0;
    for (auto& h : listCharacters) {
        if (DollCell* c = h.get()) c->SetShown(overlaps(cellRect(n), near));
        ++n;
    }
}

GameObject* TabScrollDoll::GetSpriteCharacterWithId(int id) const {
    for (auto& h : listCharacters)
        if (DollCell* c = h.get(); c && c->data && c->data->characterId == id && c->characterImage)
            return c->characterImage->gameObject();
    return nullptr;
}

GameObject* TabScrollDoll::GetFirstCharacterImage() const {
    for (auto& h : listCharacters)
        if (DollCell* c = h.get()) return c->gameObject()->child(0);
    return nullptr;
}

void TabScrollDoll::DisplayAllCharacterCellControlUI(bool isShow) {
    for (auto& h : listCharacters)
        if (DollCell* c = h.get()) c->DisplayControlUI(isShow);
}

PD_REGISTER_COMPONENT(TabScrollDoll) {
    bind.field("cellHolder", &TabScrollDoll::cellHolder).handler("LoadListCharacters", &TabScrollDoll::LoadListCharacters);
}
