// PopupUnlockItem: the battle's unlock panel for a locked item worn on trial: a video
// (watchAdAction) or 500 coins (useGemAction, run after the coins are taken). The price button
// is interactable only with 500 coins or more; either choice, or the close button, hides the
// panel (closing keeps the item on trial: the look can then not be previewed or submitted).
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

class AnimationPopup;
namespace engine {
class Button;
class Label;
}  // namespace engine

class PopupUnlockItem : public engine::Component {
    PD_COMPONENT_NOCLONE(PopupUnlockItem)
public:
    static constexpr int unlock_price = 500;

    engine::Handle<engine::Button> buttonPrice;
    engine::Handle<engine::Label> textPrice;
    engine::Handle<AnimationPopup> popupAnimation;  // on this object or a child when absent
    std::function<void()> watchAdAction, useGemAction;

    // Sets the two actions and shows the panel.
    void Show(std::function<void()> watchAd, std::function<void()> useCoins);
    void OnWatchAdTapped();
    void OnPriceTapped();
    void OnCloseTapped();

    void onEnable() override;

private:
    void hide();
};
