// StartLevelAnimation: the versus intro played when a battle starts from the home screen. Both
// players' names and avatars appear over the skeletal animation "start", stars burst, and at
// 2.4 s the battle screen loads behind the loading overlay while "end" plays. The intro draws the
// opponent's avatar (never the player's own icon when there are two or more) and stores the
// opponent in the BattleMatch service for the battle screen.
//
// The intro lives under the persistent game manager (layout "Battle/StartLevelAnimation", built
// on first use by Get), so it outlives the home screen it starts from. While it runs it covers
// the screen and a second start is refused.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Label;
class ParticleBurst;
class SkeletonAnimation;
}  // namespace engine

class StartLevelAnimation : public engine::Component {
    PD_COMPONENT_NOCLONE(StartLevelAnimation)
public:
    // The persistent intro, built from its layout on first use; nullptr when it cannot be.
    static StartLevelAnimation* Get(engine::Engine& engine);

    engine::Handle<engine::SkeletonAnimation> skeleton;
    engine::Handle<engine::Label> textTopic, textMyUsername, textEnemyUsername;
    engine::Handle<engine::Image> imageMyAvatar, imageEnemyAvatar, imageMyAvatarBG, imageEnemyAvatarBG;
    engine::Handle<engine::ParticleBurst> starEffect;
    engine::Handle<engine::GameObject> content;  // everything the intro shows, with its tap blocker

    // Starts the intro; false (nothing happens) while one is already running.
    bool ShowStartLevelAnimation(const std::string& topicName, const std::string& enemyUsername);
    bool isRunning() const { return running_; }

    void awake() override;
    void update() override;

private:
    engine::Routine Play();
    void finish();

    bool running_ = false;
    bool endPlayed_ = false;
    double endStartedAt_ = 0;
};
