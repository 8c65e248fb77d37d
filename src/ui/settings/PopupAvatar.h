// PopupAvatar: the avatar chooser. One button per avatar picture (in catalogue order); the
// chosen one shows its selection mark (the button's third child). Choosing picture i also picks
// frame i modulo the number of frames. Every picture can be chosen.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

class PopupAvatar : public engine::Component {
    PD_COMPONENT(PopupAvatar)
public:
    std::vector<engine::Handle<engine::Button>> listAvatarButton;

    void RefreshView();
    void UpdateSelectedButton() { RefreshView(); }
    void OnAvatarTapped(int index);
    void OnOkTapped();

    void onEnable() override;
};
