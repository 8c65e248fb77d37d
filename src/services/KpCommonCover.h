// KpCommonCover: the engine service AdCover of the game, KpCommon's canvas: the loading cover
// before a full-screen ad and the no-video toast. KpCommon is built on first use.
#pragma once

#include "ads/AdCover.h"

namespace engine {
class Engine;
}

class KpCommonCover : public AdCover {
public:
    explicit KpCommonCover(engine::Engine& engine) : engine_(engine) {}

    void ShowLoading(bool isHasIconAd, float timeOut) override;
    void HideLoading() override;
    bool IsLoadingShown() const override;
    void ShowNoVideoToast() override;

private:
    engine::Engine& engine_;
};
