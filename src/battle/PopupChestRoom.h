// PopupChestRoom: twelve chests hide shuffled coin amounts (351 coins together); each key
// opens one. A chest is marked opened on its tap, so it can never pay twice. The key flies to
// the chest, the chest opens, its amount shows and five coins fly to the balance. When the
// chest of the last key has paid, the room closes and the battle shows its home button.
#pragma once

#include <vector>

#include "battle/CoinFlight.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AnimationPopup;
namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class PopupChestRoom : public engine::Component {
    PD_COMPONENT_NOCLONE(PopupChestRoom)
public:
    engine::Handle<engine::Label> textCoin;
    engine::Handle<engine::Image> imageBestReward;  // its grandparent is the best-prize frame
    engine::Handle<engine::GameObject> flyTargetDiamond, flyDiamondTemplate;
    std::vector<engine::Handle<engine::GameObject>> listGoKeys, listGoChests;
    std::vector<engine::Handle<engine::Label>> listTextRewards;  // the parent of each is its reveal frame
    std::vector<int> listCoinRewards;
    engine::Handle<AnimationPopup> popupAnimation;

    void InitRewards();
    void RefreshCoin();
    void OnRewardTapped(int index);
    void OpenChest(int index);
    bool isOpened(int index) const { return index >= 0 && index < int(opened_.size()) && opened_[size_t(index)]; }

    void awake() override;
    void start() override;

private:
    void finishChest(int keysBefore);
    void close();

    CoinCounter counter_;
    std::vector<bool> opened_;
    bool closing_ = false;
};
