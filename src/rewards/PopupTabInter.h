// PopupTabInter: the tip shown before a catalogue tab change may show an interstitial. Each
// showing picks one line of the tip text (resource tipResource, one tip per line) at random;
// its OK button asks for the interstitial "popup_tip_trick" and closes when the ad closes.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Label;
}

class PopupTabInter : public engine::Component {
    PD_COMPONENT(PopupTabInter)
public:
    engine::Handle<engine::Label> txtTipMessage;
    std::string listTextTipMessage = "text/TabTips";  // resource name of the tips

    void OnOkTapped();
    void HidePopup();
    void onEnable() override;
};
