// What the doll maker's catalogue needs from the battle screen: the trial items worn, the locked
// item icons shown (the chest room offers one of them as its best prize) and the unlock panel of
// a locked item. The battle controller implements it and sets current() while it exists; outside
// the battle current() is nullptr and the catalogue behaves as in the doll maker.
#pragma once

#include <functional>
#include <string>

class IBattleScene {
public:
    virtual ~IBattleScene() = default;
    // A locked item of this category is worn on trial / the category is worn from the catalogue again.
    virtual void AddTryAdItem(int decoreId) = 0;
    virtual void RemoveTryAdItem(int decoreId) = 0;
    // Takes every trial item off the doll (the tab changed).
    virtual void DisableAllTryAdItems() = 0;
    // A catalogue button showed a locked item with this picture.
    virtual void AddLockedIcon(const std::string& sprite) = 0;
    // Opens the unlock panel: a video (watchAd) or the coin price (useCoins, run after the panel
    // took the coins).
    virtual void ShowUnlockItem(std::function<void()> watchAd, std::function<void()> useCoins) = 0;
    // A catalogue tab opened (the hair colour picker shows only on the hair tabs).
    virtual void UpdateBattleTabHair(int index) = 0;

    static IBattleScene*& current() {
        static IBattleScene* scene = nullptr;
        return scene;
    }
};
