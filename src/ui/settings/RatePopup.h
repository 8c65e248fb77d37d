// RatePopup: five stars and an OK button. Four or five stars open the store page; fewer open
// the feedback mail when the remote switch enable_rate_condition is on, else the store page too.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/layout/FieldCodec.h"

namespace engine {
class Button;
}

class RatePopup : public engine::Component {
    PD_COMPONENT(RatePopup)
public:
    static constexpr int MIN_RATE_OPEN_STORE = 4;
    static constexpr const char* APPLICATION_ID = "com.paperdoll.atelier";
    // Set from the remote value "enable_rate_condition" (1: low ratings go to the feedback mail).
    static bool enableRateCondition;

    engine::Handle<engine::Button> btnOk;
    std::vector<engine::Handle<engine::Button>> listButtons;  // the stars, in order
    engine::SpriteName sprtEnable, sprtDisable;

    void OnStarTapped(int index);  // 1..5 from the stars; 0 lights none
    void OnOkTapped();
    void OnCloseTapped();
    static void OnOpenStore();
    static std::string StoreUrl();
    int ratedStar() const { return ratedStar_; }

    void onEnable() override;

private:
    int ratedStar_ = 0;
};
