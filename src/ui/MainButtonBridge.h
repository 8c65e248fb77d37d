// MainButtonBridge: the main menu's feature buttons, mapped onto the popup hub. No state: the
// static Open* calls are what other screens use; the On*Tapped members are the button handlers.
#pragma once

#include "engine/Component.h"

class MainButtonBridge : public engine::Component {
    PD_COMPONENT(MainButtonBridge)
public:
    static void OpenWardrobe();
    static void OpenHalloween();
    static void OpenQuest();
    static void OpenStore();
    static void OpenSignin();
    static void OpenSpin();
    static void OpenReward();
    static void OpenGallery();

    void OnWardrobeTapped() { OpenWardrobe(); }
    void OnHalloweenTapped() { OpenHalloween(); }
    void OnQuestTapped() { OpenQuest(); }
    void OnStoreTapped() { OpenStore(); }
    void OnSigninTapped() { OpenSignin(); }
    void OnSpinTapped() { OpenSpin(); }
    void OnRewardTapped() { OpenReward(); }
    void OnGalleryTapped() { OpenGallery(); }
    void OnPaintTapped();
};
