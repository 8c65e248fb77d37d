/*
 * Runs the main menu: on start it draws the doll and the avatar, then decides how a first play is
 * led into the tutorial. That choice goes either to the FirstGamePlay object or, through a short
 * delayed call, to CheckHomeTutorial, which creates the hint or ends a half-done tutorial. Taps
 * are handed to the game manager, the battle entry or the popup hub. The two doll taps set
 * leaving_, which nothing here sets back, so after one of them the mode buttons of this menu stay
 * off.
 */
#include "ui/HomeController.h"

#include "battle/BattleEntry.h"
#include "core/DollDecoreData.h"
#include "core/GameManagerData.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Image.h"
#include "services/FirebaseEventController.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"
#include "ui/settings/AvatarPictures.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
// The menu that woke last, not owned; null while there is none, so users of instance() must test
// it.
HomeController* g_home = nullptr;
// A battle tap within this time of the last one is the same tap.
constexpr double kBattleTapGuardSeconds = 1.0;
// The skip button sits in the top bar, between the avatar and the coin counter.
constexpr engine::Vec2 kSkipButtonPosition{-200, -70};

FirebaseEventController* analytics(engine::Engine& e) { return e.service<FirebaseEventController>(); }
}  // namespace

HomeController* HomeController::instance() { return g_home; }
void HomeController::awake() { g_home = this; }
void HomeController::onDestroy() {
    // Another menu may have woken before this one is destroyed; its pointer must then stay.
    if (g_home == this) g_home = nullptr;
}

void HomeController::start() {
    RefreshDoll();
    RefreshAvatar();
    CheckFirstPlay();
}

void HomeController::RefreshAvatar() { AvatarPictures::Show(engine(), imageAvatarIcon.get(), imageAvatarBackground.get()); }

void HomeController::RefreshDoll() {
    if (!characterImage) return;
    auto* gm = GameManagerData::instance();
    // The last doll of the list is the one shown. Without a manager or with an empty list the code
    // falls through to the fixed look below.
    if (gm && !gm->userData().listCharacters.empty()) {
        characterImage->UpdateSkinWithData(*gm->userData().listCharacters.back());
        return;
    }
    // A welcoming look for a new player.
    DollDecoreData look;
    look.listSelectedItemId = {2, 3, 3, 2, 1, 2, -1, 2, -1, -1, 3, 1, -1, 2, -1, 1, -1, -1, -1, -1, 1};
    look.SetHairColor(engine::Color::rgba8(236, 170, 110));
    characterImage->UpdateSkinWithData(look);
}

void HomeController::CheckFirstPlay() {
    // The first-play introduction leads to the doll maker hint itself; without it the hint
    // comes at once, so a first play always has its way into the tutorial.
    if (UserData::new_gameplay() && FirstGamePlay) {
        // With the introduction present this path ends here whatever the step is: once the
        // tutorial has started the object is switched off and no hint check is scheduled.
        FirstGamePlay->setActive(TutorialProgress::Current() == TutorialProgress::NOT_STARTED);
        return;
    }
    OnShowTutHomeMakerDoll();
}

void HomeController::OnShowTutHomeMakerDoll() {
    // The tutorial step is read when the delayed call runs, not when it is scheduled.
    invoke("CheckHomeTutorial", 0.1f, [this] { CheckHomeTutorial(); });
}

void HomeController::CheckHomeTutorial() {
    // Three cases: a tutorial not started gets the hint, any other step up to LAST_STEP is moved
    // to MENU_REACHED, and a step beyond LAST_STEP is left as it is.
    const int index = TutorialProgress::Current();
    if (index == TutorialProgress::NOT_STARTED) {
        // The handle doubles as the mark that the hint exists, so a repeated call neither stacks a
        // second hint nor logs the begin event twice.
        if (goTutorialDollMaker) return;  // already shown
        engine::LayoutResult hint = engine::loadLayout(engine(), dollMakerTutorialPath, gameObject());
        if (hint.root) {
            goTutorialDollMaker = hint.root;
            if (dollMakerButton) hint.root->transform().setPosition(dollMakerButton->transform().position());
        }
        TutorialManager::PlaceSkipButton(kSkipButtonPosition);
        if (auto* gm = GameManagerData::instance()) gm->DisplayButtonSkip(true);
        if (auto* fb = analytics(engine())) {
            fb->LogEvent(FirebaseEventController::EventTutorialBegin);
            fb->LogEvent("tutorial_progress", "tutorial_step", "-1");
        }
    } else if (index <= TutorialProgress::LAST_STEP) {
        // Back at the menu in the middle of the tutorial: it counts as done.
        TutorialProgress::Set(TutorialProgress::MENU_REACHED);
    }
}

void HomeController::OnCharacterTapped() {
    if (leaving_) return;
    auto* gm = GameManagerData::instance();
    if (!gm) return;
    // Set only once the manager is known to exist; without one no scene change follows and the
    // buttons must keep working.
    leaving_ = true;
    // The new doll replaces the selection before the scene is asked for, so the scene does not
    // start from the doll selected earlier.
    gm->SetSelectedCharacter(std::make_shared<DollDecoreData>());
    gm->LoadSceneCharacterDecore();
    if (auto* fb = analytics(engine())) fb->LogEvent("general_gamemode", "game_mode", "dollmaker");
}

void HomeController::OnDollMakerTapped() {
    if (leaving_) return;
    leaving_ = true;
    if (auto* gm = GameManagerData::instance()) gm->LoadToScene(2, 1);
    // Same event and value as in OnCharacterTapped, so the two ways in count as one mode.
    if (auto* fb = analytics(engine())) fb->LogEvent("general_gamemode", "game_mode", "dollmaker");
}

void HomeController::OnBattleTapped() {
    const double now = engine().time().unscaledTime();
    // Battle uses a time guard and does not set leaving_, so it can be started again later. A tap
    // at 10.0 s starts it, one at 10.6 s is dropped (0.6 < 1.0) without moving the stored time,
    // and one at 11.2 s passes. The start value of -1e9 lets the first tap through.
    if (leaving_ || now - lastBattleTap_ < kBattleTapGuardSeconds) return;
    lastBattleTap_ = now;
    if (battleEntry)
        battleEntry();
    else
        StartBattleFromHome(engine());  // the versus intro, which loads the battle
    if (auto* fb = analytics(engine())) fb->LogEvent("general_gamemode", "game_mode", "battle");
}

// A popup left unset in the layout only gives a warning in Open.
void HomeController::OnShowPopupAvatar() { MainPopupBridge::Open(goPopupAvatar); }
void HomeController::OnShowPopupProfile() { MainPopupBridge::Open(goPopupProfile); }

// Layouts refer to these names as text, so renaming one here breaks the layouts that use it.
// battleEntry and goTutorialDollMaker are left out because code sets them at run time.
PD_REGISTER_COMPONENT(HomeController) {
    bind.field("characterImage", &HomeController::characterImage)
        .field("goPopupRate", &HomeController::goPopupRate)
        .field("goPopupAvatar", &HomeController::goPopupAvatar)
        .field("goPopupProfile", &HomeController::goPopupProfile)
        .field("FirstGamePlay", &HomeController::FirstGamePlay)
        .field("dollMakerButton", &HomeController::dollMakerButton)
        .field("imageAvatarIcon", &HomeController::imageAvatarIcon)
        .field("imageAvatarBackground", &HomeController::imageAvatarBackground)
        .handler("OnCharacterTapped", &HomeController::OnCharacterTapped)
        .handler("OnDollMakerTapped", &HomeController::OnDollMakerTapped)
        .handler("OnBattleTapped", &HomeController::OnBattleTapped)
        .handler("OnShowPopupAvatar", &HomeController::OnShowPopupAvatar)
        .handler("OnShowPopupProfile", &HomeController::OnShowPopupProfile)
        .handler("OnShowTutHomeMakerDoll", &HomeController::OnShowTutHomeMakerDoll)
        .handler("RefreshAvatar", &HomeController::RefreshAvatar)
        .handler("RefreshDoll", &HomeController::RefreshDoll);
}
