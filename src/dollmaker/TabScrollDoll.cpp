/*
 * Mirrors the game manager's saved dolls as cells under a holder and publishes the live list
 * through instance(). A load throws away the old doll cells and builds new ones, so cell pointers
 * must not be kept across a reload. The lookups walk listCharacters and skip handles that no
 * longer give a cell.
 */
#include "dollmaker/TabScrollDoll.h"

#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "dollmaker/DollCell.h"
#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"

using namespace engine;

namespace {
TabScrollDoll* g_instance = nullptr;
}

TabScrollDoll* TabScrollDoll::instance() { return g_instance; }

void TabScrollDoll::awake() {
    g_instance = this;
    // Loads only if a holder is set and nothing was loaded yet, so a list filled earlier is not
    // built a second time.
    if (cellHolder && !loaded_) LoadListCharacters();
}

void TabScrollDoll::onDestroy() {
    // A newer list may have taken the slot since, and it must stay published when an older one
    // goes.
    if (g_instance == this) g_instance = nullptr;
}

TabScrollDoll* TabScrollDoll::Attach(GameObject* holder, Vec2 size) {
    if (!holder) return nullptr;
    auto* list = holder->addComponent<TabScrollDoll>();
    list->cellHolder = holder;
    list->cellSize = size;
    // Recorded before loading, because the reload compares each child with addButton to spare it.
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
        // Hidden at once, since a destroyed cell can stay among the children for a while, as the
        // pending-destroy test above allows for.
        child->setActive(false);
        engine().destroy(child.get());
    }
    listCharacters.clear();
    auto* gm = GameManagerData::instance();
    if (!gm) return;
    const auto& dolls = gm->userData().listCharacters;
    // Walks backwards: dolls saved in the order 3, 5, 8 become cells 8, 5, 3. Null entries get no
    // cell.
    for (auto it = dolls.rbegin(); it != dolls.rend(); ++it) {
        if (!*it) continue;
        DollCell* cell = DollCell::Build(holder, cellSize);
        cell->gameObject()->setName("DollCell_" + std::to_string((*it)->characterId));
        cell->list = this;
        cell->SetData(*it);
        listCharacters.emplace_back(cell);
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
