// AdCover: what the ad core puts on screen itself: the loading cover shown for a moment before a
// full-screen ad, and the no-video toast when a rewarded video was asked for and none is ready.
// Reached as the engine service AdCover; without one the core builds AdCoverView (AdCoverView.h).
#pragma once

class AdCover {
public:
    virtual ~AdCover() = default;
    // Shows the cover (with the "ad" badge or without); it hides itself after timeOut seconds of
    // real time even when nobody hides it.
    virtual void ShowLoading(bool isHasIconAd, float timeOut) = 0;
    virtual void HideLoading() = 0;
    virtual bool IsLoadingShown() const = 0;
    // Plays the no-video toast from its start.
    virtual void ShowNoVideoToast() = 0;
};
