// FirstGamePlay: the one-off dance mini-game of a first start (the home screen shows it when the
// new first play is on and no tutorial step was taken). The player picks one of three skins of
// the skeletal dancer, then taps falling dance icons for ten seconds; every tap plays a random
// dance and adds 1000..1499 points toward 10000. At 80 % the win picture shows, else the lose
// picture; the dancer keeps dancing and a button leads to the doll maker tutorial.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class SkeletonAnimation;
class SnapScrollList;
}  // namespace engine

class FirstGamePlay : public engine::Component {
    PD_COMPONENT_NOCLONE(FirstGamePlay)
public:
    static FirstGamePlay* instance();
    static constexpr int kMinGain = 1000, kMaxGain = 1500;  // per tap, upper bound exclusive

    engine::Handle<engine::SkeletonAnimation> skeletonGraphic;
    engine::Handle<engine::SnapScrollList> simpleScrollSnap;
    int selectedSkin = 0;
    std::vector<std::string> listDanceState{"Photo01", "Photo02", "Photo03", "Photo04", "Photo05"};
    std::vector<std::string> listSkin{"Skin01", "Skin02", "Skin03"};
    std::vector<std::string> listSprCountDown;  // index 2 is shown first
    std::vector<std::string> listIconDance;
    engine::Handle<engine::Image> BG, imgCountDown, sliderFrame, sliderScore, imgStateCompleted, frameDollCompleted;
    std::string sprLose, sprWin, sprBGWin;
    engine::Handle<engine::Button> buttonOk;
    engine::Handle<engine::GameObject> ContentScroll, MainContent, imgPassThrough, contentDance, btnOk, objAreyouready;
    engine::Handle<engine::Label> txtScore;
    float maxScore = 10000;
    float currentScore = 0;

    void OnSkinCentered(int index);
    void OnOkTapped();
    void PlayRandomDanceTapped();
    void EndDance();
    void OnNewDollTapped();
    bool isWin() const { return currentScore / maxScore >= 0.8f; }
    bool ended() const { return ended_; }

    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    engine::Routine Ready();
    engine::Routine Countdown();
    engine::Routine CountScore(int from, int to);
    engine::Routine EndRoutine();
    void playNextDance();

    bool started_ = false, ended_ = false;
};
