#include "ui/SplashController.h"

#include <string>
#include <vector>

#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"

namespace {

// One of the loading tips (the non-empty lines of the tips text), or "" when there are none.
std::string pickTip(const std::string& text, engine::Random& random) {
    std::vector<std::string> tips;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) tips.push_back(std::move(line));
        start = nl + 1;
    }
    if (tips.empty()) return "";
    return "Tips: " + tips[static_cast<size_t>(random.range(0, static_cast<int>(tips.size())))];
}

}  // namespace

void SplashController::start() {
    if (auto* label = tip.get())
        if (auto* gm = GameManagerData::instance()) label->setText(pickTip(gm->textListTips, engine().random()));
    if (auto* b = bar.get()) b->setFillAmount(0);
}

void SplashController::update() {
    // Game time: a paused clock (the consent form) holds the start back as it holds every other
    // delayed call of the start-up.
    shownSeconds_ += engine().time().deltaTime();
    if (auto* b = bar.get()) {
        // Up to 60 % while the splash is being seen, then on towards (never reaching) the end.
        const float seen = std::min(1.0f, shownSeconds_ / kSeenSeconds);
        const float after = std::max(0.0f, shownSeconds_ - kSeenSeconds);
        b->setFillAmount(0.6f * seen + 0.4f * (1.0f - 1.0f / (1.0f + after)));
    }
    if (started_ || shownSeconds_ < kSeenSeconds) return;
    started_ = true;
    if (auto* gm = GameManagerData::instance(); gm && !gm->isGameStarted) gm->StartGame();
}

PD_REGISTER_COMPONENT(SplashController) {
    bind.field("bar", &SplashController::bar).field("tip", &SplashController::tip);
}
