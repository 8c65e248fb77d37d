// WardrobePopup: the wardrobe of ready-made looks (a hub popup, "Popups/PopupWardrobe"). The
// regular wardrobe lists the looks that are open or can be won here (open ones first); with
// isHalloweenShow (set by the hub) it lists the Halloween looks. The cells are made once from the
// cell template of the layout, one per look of the catalogue (wardrobe, Halloween, gift and
// sign-in looks: a look given elsewhere shows in the regular wardrobe once the player has it). A look just opened is presented in
// the "received" overlay, from which it can be tried on. Showing the popup only reads.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/HubViews.h"

class WardrobeDollCell;
namespace engine {
class GameObject;
class Label;
class ScrollView;
}  // namespace engine

class WardrobePopup : public WardrobeView {
    PD_COMPONENT(WardrobePopup)
public:
    static constexpr const char* TEXT_TITLE_WARDROBE = "WARDROBE";
    static constexpr const char* TEXT_TITLE_HALLOWEEN = "HALLOWEEN";

    // --- set in the layout ------------------------------------------------------------------------
    engine::Handle<engine::Label> txtTitle;
    engine::Handle<engine::GameObject> objPopupReceive, popupReceiveContent;
    engine::Handle<engine::GameObject> objListCells;      // the grid the cells go in
    engine::Handle<engine::GameObject> cellTemplate;      // an inactive WardrobeDollCell
    engine::Handle<engine::ScrollView> rectListCells;

    std::vector<engine::Handle<WardrobeDollCell>> listWardrobeCells;
    engine::Handle<WardrobeDollCell> rewardedCell;

    void RefreshTitleText() override;
    void setListEnabled(bool on) override;
    void OnSelectTab();
    void UpdateCells();
    bool IsUnlockAll() const;
    void ShowPopupReceive(WardrobeDollCell& cell);
    void OnTrySkin();
    void ClearRewardedCell();
    void OnCloseReceiveTapped();
    void OnCloseTapped();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void buildCells();
};
