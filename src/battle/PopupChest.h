// PopupChest: the end-of-battle reward popup. A win pays 110 coins and one key, a loss 20..34
// coins; a video then doubles the coins (it pays exactly what its button says). Coins fly to
// the balance and the key to its marker; the close button shows 3 s after the last reward was
// taken. Closing opens the chest room when three keys are held, otherwise the home button.
// Keys are capped at three: a win with three keys already held offers no key.
#pragma once

#include <string>
#include <vector>

#include "battle/CoinFlight.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class AnimationPopup;
namespace engine {
class Image;
class GameObject;
class Label;
}  // namespace engine

class PopupChest : public engine::Component {
    PD_COMPONENT_NOCLONE(PopupChest)
public:
    std::vector<engine::Handle<engine::GameObject>> listGoKeys;  // key markers (three)
    engine::Handle<engine::Label> textDiamonReward, textTicketReward, textCurrentDiamond, textGetX2, textResult;
    engine::Handle<engine::GameObject> textTitle;  // child 0 the win title, child 1 the loss title
    engine::Handle<engine::GameObject> rectDiamondView, rectTicketView;
    engine::Handle<engine::GameObject> flyInitDiamond, flyTargetDiamond, flyInitTicket, flyTargetTicket;
    engine::Handle<engine::GameObject> flyDiamondTemplate, flyTicketTemplate;
    engine::Handle<engine::GameObject> buttonGetX2, buttonClose, buttonGetDiamond, buttonGetTicket;
    engine::Handle<engine::GameObject> chestPreview, winPicture, losePicture;
    engine::Handle<engine::Image> chestImage;            // the chest of the preview (shakes, then opens)
    std::string chestClosedSprite = "ui/chest/chest_closed", chestOpenSprite = "ui/chest/chest_open";
    engine::Handle<AnimationPopup> popupAnimation;

    bool isWin = true;
    int diamondReward = 110;
    bool gotDiamond = false, gotTicket = false;

    void UpdateView();
    void UpdateViewKeys();
    void GenerateChestPreview();
    bool chestOpened() const { return chestOpened_; }
    void OnGetDiamondTapped();
    void OnGetTicketTapped();
    void OnGetX2();
    void ShowMoreButton();
    void ShowCloseButton();
    void RefreshTextDiamond();
    void HideCurrencyView();
    void OnHideTapped();

    // What the advert button pays (twice the coins of this popup).
    int x2Reward() const { return x2Reward_; }

    void awake() override;
    void start() override;

private:
    void FlyDiamond(engine::GameObject* from);
    void FlyTicket();
    void slide(engine::GameObject* view, bool shown, float delay = 0);
    float shownX(engine::GameObject* view) const;
    float hiddenX(engine::GameObject* view) const;

    engine::Routine ChestPreviewRoutine();

    CoinCounter counter_;
    bool chestOpened_ = false;
    int x2Reward_ = 0;
    bool x2Paid_ = false;
    bool closing_ = false;
};
