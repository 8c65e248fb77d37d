/*
 * Shows a random tip, then an interstitial. Enabling the popup loads the tip text, splits it into
 * lines and draws one for the label; the OK button requests the ad, whose callback hides the
 * popup.
 */
#include "rewards/PopupTabInter.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "rewards/RewardGrant.h"
#include "ads/IAdController.h"

void PopupTabInter::onEnable() {
    std::vector<std::string> tips;
    if (engine().resources().resolve(listTextTipMessage, {".txt"}))
        if (auto text = engine().resources().loadText(listTextTipMessage)) {
            size_t start = 0;
            // "a\nb" has size 3: the first pass takes "a" and moves start to 2, the second takes
            // "b" and moves it to 4, which ends the loop.
            while (start <= text->size()) {
                size_t nl = text->find('\n', start);
                if (nl == std::string::npos) nl = text->size();
                std::string line = text->substr(start, nl - start);
                // Strips the carriage return of Windows line ends, which also lets blank lines
                // count as empty.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!line.empty()) tips.push_back(line);
                start = nl + 1;
            }
        }
    // Without tips the label keeps its previous text, and the draw below never gets an empty
    // range.
    if (tips.empty() || !txtTipMessage) return;
    txtTipMessage->setText(tips[static_cast<size_t>(engine().random().range(0, static_cast<int>(tips.size())))]);
}

void PopupTabInter::OnOkTapped() {
    engine::Handle<PopupTabInter> self(this);
    adController(engine()).ShowInter("popup_tip_trick", [self] {
        if (self) self->HidePopup();
    });
}

void PopupTabInter::HidePopup() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(PopupTabInter) {
    bind
        .field("txtTipMessage", &PopupTabInter::txtTipMessage)
        .field("listTextTipMessage", &PopupTabInter::listTextTipMessage)
        .handler("OnOkTapped", &PopupTabInter::OnOkTapped)
        .handler("HidePopup", &PopupTabInter::HidePopup);
}
