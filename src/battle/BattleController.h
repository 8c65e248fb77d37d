// BattleController: the battle screen (scene 4), the doll maker screen in battle mode plus this
// component. It picks a theme by hiding clothing tabs, keeps the items worn on trial (a look
// with one cannot be previewed or submitted), and on submit plays the battle as one routine:
// countdown, the opponent's entrance and outfit, the score reveal, the winner zoom and panel,
// and the reward popup. It also keeps the player's battle statistics. One per battle screen
// (`instance`); the screen is loaded fresh for every battle.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleRules.h"
#include "core/ports/BattleScene.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/PersistentCall.h"

class CachePopup;
class DecorePartAnimation;
class DollDecoreController;
class DollImage;
class EffectManager;
class PopupUnlockItem;
namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

class BattleController : public engine::Component, public IBattleScene {
    PD_COMPONENT_NOCLONE(BattleController)
public:
    static BattleController* instance();

    static constexpr float hideScale = 0.00001f;
    static constexpr float zoomAnimationDuration = 0.3f;
    static constexpr int maxLockedIcons = 20;

    // --- set in the screen layout ---------------------------------------------------------
    engine::Handle<engine::Label> textUsername, textEnemyUsername, textTheme;
    engine::Handle<engine::Image> imageUserAvatar, imageUserAvatarBackground, imageEnemyAvatar,
        imageEnemyAvatarBackground;
    engine::Handle<engine::GameObject> goPopupPreviewDialog, goTryItemNotice;
    engine::Handle<PopupUnlockItem> popupUnlockItem;
    engine::Handle<CachePopup> goPopupChestRoom;
    engine::Handle<CachePopup> popupCacheWinReward;
    engine::Handle<engine::GameObject> goHairColorPicker;
    engine::Handle<EffectManager> effectManager;
    engine::Handle<DecorePartAnimation> playerDecorePart, enemyDecorePart;
    engine::Handle<DollImage> enemyCharacter;
    engine::Handle<engine::GameObject> backButton, submitButton, homeButton, winnerPanel, commentPanel;
    engine::Handle<engine::GameObject> catalogue, previewBar;  // dressing and preview views
    engine::Handle<engine::Label> txtEnemyCountdown, txtPoint, txtPointEnemy, txtWinner;
    engine::Handle<engine::GameObject> countdownEnemyPanel;
    engine::Handle<engine::GameObject> characterTransform, characterTransformEnemy;
    engine::Handle<engine::GameObject> targetCheckPointLeft, targetCheckPointRight, targetLosePointLeft,
        targetLosePointRight;
    float loseScale = 0.7f, previewScale = 0.8f, zoomScale = 1.0f, zoomPositionY = 0;
    engine::Handle<engine::Button> buttonPreview;
    std::vector<engine::PersistentCall> actionPreview;

    // --- state ------------------------------------------------------------------------------
    std::vector<int> listTryAdItems;
    std::vector<std::string> listLockedSprites;
    int enemyCountdown = 4;
    int themeIndex = -1;
    battle::BattleScores scores;  // of the submitted battle
    bool submitted() const { return submitted_; }
    bool finished() const { return finished_; }

    // --- IBattleScene (the catalogue) --------------------------------------------------------
    void AddTryAdItem(int decoreIdTryItem) override;
    void RemoveTryAdItem(int decoreIdTryItem) override;
    void DisableAllTryAdItems() override;
    void AddLockedIcon(const std::string& sprite) override;
    void ShowUnlockItem(std::function<void()> watchAd, std::function<void()> useCoins) override;
    void UpdateBattleTabHair(int index) override;

    // A uniformly random kept locked icon; "" when none was seen.
    std::string GetRandomLockedIcon();
    static std::string GetShortUsername(const std::string& username) { return battle::GetShortUsername(username); }

    // --- buttons -----------------------------------------------------------------------------
    void OnPreviewTapped();
    void OnCancelPreviewTapped();
    void ShowPreviewView(bool preview);  // bound to actionPreview in the layout
    void OnSubmitLookTapped();
    void ShowHomeButton();
    void OnHomeTapped();
    void BackToHome();
    void OpenChestRoom();
    // The battle's hair colour row (shown on the two hair tabs).
    void OnHairSwatchTapped(int index);
    static const std::vector<engine::Color>& HairSwatches();

    // --- steps of the submit sequence ----------------------------------------------------------
    void ChooseTheme();
    void SetRandomSkinEnemy(int myScore, int enemyScore);
    void SetupCheckPoint();
    void SetupResult(bool isWin, int point);
    static void UpdateScoreData(int currentScore, bool isWin);
    engine::Routine ScoreEffect(int point, int pointEnemy);
    // The look needs a dress, or a top and a bottom.
    static bool IsLookComplete(const std::vector<int>& selected);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine SubmitSequence();
    void refreshPreviewButton();
    void setCountdownText();
    void showAvatars();
    void openTab(int index);
    void PackTabs(DollDecoreController& tabs);

    bool submitted_ = false;
    bool finished_ = false;
    bool leaving_ = false;
};
