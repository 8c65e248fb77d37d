/*
 * Holds the player's dolls, photos, backgrounds and unlocked items in memory and moves each
 * collection to and from the UserData store under its own key. A save writes a whole collection,
 * so changes are made in memory first. Photo and background saves first capture the current decore
 * scene into the selected record, which therefore has to be chosen beforehand. Removing a doll,
 * listing an unlocked item and changing the background colour touch memory only and need a later
 * save to last.
 */
#include "core/GameCollections.h"

#include <algorithm>
#include <exception>

#include "core/DataKeyname.h"
#include "core/DollItemType.h"
#include "core/Saturating.h"
#include "core/UserData.h"
#include "core/ports/DecoreScene.h"
#include "core/ports/EventSinks.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/FirebaseEventController.h"

using namespace DataKeyname;

namespace {
// Keeps one result per key, the latest, and a key loaded again moves to the end. r is moved only
// after the erase, which still compares against r.key.
void remember(std::vector<CollectionLoad>& loads, CollectionLoad r) {
    loads.erase(std::remove_if(loads.begin(), loads.end(), [&](const CollectionLoad& l) { return l.key == r.key; }),
                loads.end());
    loads.push_back(std::move(r));
}
}  // namespace

void GameCollections::LoadData() {
    remember(lastLoads_, CollectionStore::load(UserData::store(), keyUserData, "", m_userData));
}

void GameCollections::LoadImageDecoreData() {
    remember(lastLoads_, CollectionStore::load(UserData::store(), keyUserDecoreImageData, "", m_userDecoreData));
    LoadUserItemData();
    LoadBackgroundDecoreData();
}

void GameCollections::LoadUserItemData() {
    remember(lastLoads_, CollectionStore::load(UserData::store(), keyUserItemData, "", m_userItemManager));
}

void GameCollections::LoadBackgroundDecoreData() {
    remember(lastLoads_, CollectionStore::load(UserData::store(), keyUserBackgroundData, strBackgroundDecoreDefault,
                                               m_userBackgroundData));
}

void GameCollections::SaveData() {
    UserData::setHasNewImageData(true);
    CollectionStore::save(UserData::store(), keyUserData, m_userData);
}

// Dolls are compared by pointer, so a copy with the same id counts as a new doll. A doll already
// listed is not added again, but the collection is still written, which is how edits to it are
// kept.
void GameCollections::SaveNewCharacter(const std::shared_ptr<DollDecoreData>& doll) {
    auto& list = m_userData.listCharacters;
    if (doll && std::find(list.begin(), list.end(), doll) == list.end()) {
        list.push_back(doll);
        // RemoveCharacter leaves this counter alone, so it counts dolls added and not dolls
        // present: after three saves and one removal the next doll is number 4. Numbers 1 to 5
        // each send an event.
        const int n = Saturating::add(UserData::currentCharacterIdCount(), 1);
        if (n <= 5) {
            const std::string name = "campaign_doll_save_" + std::to_string(n);
            if (auto* fb = owner_.engine().service<FirebaseEventController>()) fb->LogEvent(name);
            if (auto* social = owner_.engine().service<ISocialEventSink>()) social->LogEvent(name);
            if (auto* attribution = owner_.engine().service<IAttributionSink>()) {
                // Nothing may escape from here: the counter update and SaveData come afterwards,
                // and an exception would skip both and leave the doll unsaved.
                try {
                    attribution->TrackEvent(name);
                } catch (const std::exception& e) {
                    engine::Log::debugf("attribution event ", name, " failed: ", e.what());
                } catch (...) {
                    engine::Log::debugf("attribution event ", name, " failed");
                }
            }
        }
        UserData::setCurrentCharacterIdCount(n);
    }
    SaveData();
}

void GameCollections::RemoveCharacter(const std::shared_ptr<DollDecoreData>& doll) {
    auto& list = m_userData.listCharacters;
    auto it = std::find(list.begin(), list.end(), doll);
    if (it != list.end()) list.erase(it);
}

std::shared_ptr<DollDecoreData> GameCollections::GetCharacterDataWithId(int id) const {
    // Null entries are passed over. The result is the list's own record, so changing it changes
    // what the next SaveData writes.
    for (auto& d : m_userData.listCharacters)
        if (d && d->characterId == id) return d;
    return nullptr;
}

void GameCollections::SaveItemsData() { CollectionStore::save(UserData::store(), keyUserItemData, m_userItemManager); }

void GameCollections::AddUnlockedItemData(int decoreId, int itemId) {
    if (decoreId < 0 || decoreId >= kDollItemTypeCount) {
        engine::Log::errorf("unlocked item ", itemId, " has no doll category ", decoreId, "; not listed");
        return;
    }
    // Growing stops at the category needed: with 18 lists and category 20 the resize gives 21, and
    // the new lists in between stay empty.
    auto& lists = m_userItemManager.listUnlockedItems;
    // A stored document from an older layout may hold fewer lists than categories.
    if (static_cast<int>(lists.size()) <= decoreId) lists.resize(static_cast<size_t>(decoreId) + 1);
    lists[static_cast<size_t>(decoreId)].listItemsInfo.emplace_back(decoreId, itemId);
}

void GameCollections::SaveAllDecoreImageItems(bool saveBackgroundOnly) {
    IDecoreScene* scene = IDecoreScene::current();
    auto target = saveBackgroundOnly ? m_selectedBackground : m_selectedPhoto;
    if (!target) {
        engine::Log::warning(saveBackgroundOnly ? "no background selected to capture" : "no photo selected to capture");
        return;
    }
    struct Placed {
        IDecoreObject* object;
        engine::Transform* transform;
    };
    // Collected before the target is touched. The raw pointers belong to the scene and are used
    // only within this call.
    std::vector<Placed> placed;
    if (scene && scene->decoreView()) {
        for (auto* c : scene->decoreView()->getComponentsInChildren<engine::Component>())
            if (auto* d = dynamic_cast<IDecoreObject*>(c)) placed.push_back({d, &c->transform()});
    }
    // The capture replaces the old items. Without a scene nothing was collected, so the list ends
    // empty while idBackground keeps its value.
    target->listImageDecoreItems.clear();
    target->idBackground = scene ? scene->selectedBackgroundId() : target->idBackground;
    // Stored in reverse of the order collected: objects found as A, B, C are saved as C, B, A.
    // Code that rebuilds the scene depends on this order.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (saveBackgroundOnly && it->object->characterId() != -1) continue;  // dolls stay out of backgrounds
        ImageDecoreItemData item;
        item.SetData(*it->object, *it->transform);
        target->listImageDecoreItems.push_back(std::move(item));
    }
}

void GameCollections::SaveDataWithImageDecore() {
    // Must come first, because SaveImageDecoreData decides by the captured items whether a new
    // photo is empty.
    SaveAllDecoreImageItems(false);
    SaveImageDecoreData(true);
}

void GameCollections::SaveImageDecoreData(bool isAddNew) {
    IDecoreScene* scene = IDecoreScene::current();
    if (!m_selectedPhoto) {
        engine::Log::warning("photo save without a selected photo");
        return;
    }
    auto& list = m_userDecoreData.listImageDatas;
    // Photos are matched by imageId, not by pointer as dolls are.
    const bool found = std::any_of(list.begin(), list.end(),
                                   [&](const auto& p) { return p && p->imageId == m_selectedPhoto->imageId; });
    if (!found && isAddNew) {
        if (m_selectedPhoto->listImageDecoreItems.empty()) {
            if (scene) scene->ShowSaveFailedNoti();
        } else {
            list.push_back(m_selectedPhoto);
            // The quest and photo counts rise only when a photo joins the list, so saving a listed
            // photo again adds nothing.
            UserData::setQuestCountPhoto(UserData::questCountPhoto() + 1);
            UserData::setCurrentPhotoCount(Saturating::add(UserData::currentPhotoCount(), 1));
            if (scene) scene->ShowSavedNoti();
        }
    } else if (scene) {
        scene->ShowSavedNoti();
    }
    CollectionStore::save(UserData::store(), keyUserDecoreImageData, m_userDecoreData);
    UserData::setSelectedPhoto(m_selectedPhoto->imageId);
    if (scene) scene->setHasChangeData(false);
}

void GameCollections::SaveBackgroundDecoreData() {
    SaveAllDecoreImageItems(true);
    CollectionStore::save(UserData::store(), keyUserBackgroundData, m_userBackgroundData);
    // Counted on each call, whereas photos count only when newly added.
    UserData::setQuestCountPhoto(UserData::questCountPhoto() + 1);
}

void GameCollections::ChangeDataBackgroundColor(const engine::Color& c) {
    if (m_selectedPhoto) m_selectedPhoto->bgColor = c;
}
