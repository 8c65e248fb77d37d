#include "ui/HomeController.h"

#include "battle/AINameGenerator.h"
#include "battle/StartLevelAnimation.h"
#include "core/DollDecoreData.h"
#include "core/ScreenType.h"
#include "core/GameManagerData.h"
#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "services/FirebaseEventController.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

namespace {
HomeController* g_home = nullptr;
}

HomeController* HomeController::instance() { return g_home; }
void HomeController::awake() { g_home = this; }
void HomeController::onDestroy() {
    if (g_home == this) g_home = nullptr;
}

void HomeController::RefreshDoll() {
    if (!characterImage) return;
    auto* gm = GameManagerData::instance();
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

void HomeController::OnCharacterTapped() {
    auto* gm = GameManagerData::instance();
    if (!gm) return;
    gm->SetSelectedCharacter(std::make_shared<DollDecoreData>());
    gm->LoadSceneCharacterDecore();
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("general_gamemode", "game_mode", "dollmaker");
}

void HomeController::OnDollMakerTapped() {
    if (auto* gm = GameManagerData::instance()) gm->LoadToScene(2, 1);
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("general_gamemode", "game_mode", "dollmaker");
}

void HomeController::OnBattleTapped() {
    // The versus intro picks the opponent and loads the battle; a tap while it runs does nothing.
    auto* intro = StartLevelAnimation::Get(engine());
    if (intro && intro->isRunning()) return;
    const std::string enemy = AINameGenerator::GetRandomName(engine());
    if (!intro || !intro->ShowStartLevelAnimation("Battle", enemy)) {
        if (auto* gm = GameManagerData::instance()) gm->LoadToScene(ScreenType::battle, 1);
    }
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("general_gamemode", "game_mode", "battle");
}
