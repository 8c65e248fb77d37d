// GameCollections: the four saved collections (dolls, photos, backgrounds, unlocked items), the
// records being edited (the selected doll, photo and background) and their loading and saving.
// Every save stores the whole document at once, in the frame of the request; an unreadable
// document is kept aside before the defaults are used (CollectionStore). Part of the game
// manager (GameManagerData::instance()->collections()); the owner is the component whose engine
// services (analytics, the decoration scene) the saves report to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CollectionStore.h"
#include "core/DollDecoreData.h"
#include "core/ImageDecoreData.h"
#include "core/UserItemManager.h"

namespace engine {
class Component;
}

class GameCollections {
public:
    explicit GameCollections(const engine::Component& owner) : owner_(owner) {}
    GameCollections(const GameCollections&) = delete;
    GameCollections& operator=(const GameCollections&) = delete;

    std::string strBackgroundDecoreDefault;  // default text of the saved backgrounds

    const UserDollData& userData() const { return m_userData; }
    UserDollData& userData() { return m_userData; }
    UserDecoreData& userDecoreData() { return m_userDecoreData; }
    UserBackgroundDecoreData& userBackgroundData() { return m_userBackgroundData; }
    UserItemManager& userItem() { return m_userItemManager; }
    std::shared_ptr<DollDecoreData> selectedCharacter() const { return m_selectedCharacter; }
    void SetSelectedCharacter(std::shared_ptr<DollDecoreData> doll) { m_selectedCharacter = std::move(doll); }
    std::shared_ptr<ImageDecoreData> selectedPhoto() const { return m_selectedPhoto; }
    void SetSelectedPhoto(std::shared_ptr<ImageDecoreData> p) { m_selectedPhoto = std::move(p); }
    std::shared_ptr<ImageDecoreData> selectedBackground() const { return m_selectedBackground; }
    void SetSelectedBackground(std::shared_ptr<ImageDecoreData> b) { m_selectedBackground = std::move(b); }

    void LoadData();
    void LoadImageDecoreData();  // photos, then unlocked items, then backgrounds
    void LoadUserItemData();
    void LoadBackgroundDecoreData();
    void SaveData();
    void SaveNewCharacter(const std::shared_ptr<DollDecoreData>& doll);
    void RemoveCharacter(const std::shared_ptr<DollDecoreData>& doll);
    std::shared_ptr<DollDecoreData> GetCharacterDataWithId(int id) const;
    void SaveItemsData();
    void AddUnlockedItemData(int decoreId, int itemId);
    void SaveDataWithImageDecore();
    void SaveImageDecoreData(bool isAddNew = true);
    void SaveBackgroundDecoreData();
    void SaveAllDecoreImageItems(bool saveBackgroundOnly = false);
    void ChangeDataBackgroundColor(const engine::Color& c);
    // Results of the last loads (which documents were unreadable and where they were kept).
    const std::vector<CollectionLoad>& lastLoads() const { return lastLoads_; }

protected:
    UserDollData m_userData;
    UserDecoreData m_userDecoreData;
    UserBackgroundDecoreData m_userBackgroundData;
    UserItemManager m_userItemManager;
    std::shared_ptr<DollDecoreData> m_selectedCharacter;
    std::shared_ptr<ImageDecoreData> m_selectedPhoto, m_selectedBackground;
    std::vector<CollectionLoad> lastLoads_;

private:
    const engine::Component& owner_;
};
