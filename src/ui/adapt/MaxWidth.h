// MaxWidth: keeps a horizontally stretched rect at most maxWidth units wide, centred in its
// parent. On phones and portrait tablets the menu spans the screen as laid out; on a landscape
// tablet (a canvas about 2560 units wide) its side columns stay near the doll instead of
// hugging the screen's edges.
#pragma once

#include "engine/Component.h"

class MaxWidth : public engine::Component {
    PD_COMPONENT(MaxWidth)
public:
    float maxWidth = 1600;

    // The size delta x that gives a rect stretched over parentWidth at most maxWidth units.
    static float SizeDeltaX(float layoutSizeDeltaX, float parentWidth, float maxWidth);
    void Apply();

    void awake() override;
    void start() override { Apply(); }
    void update() override { Apply(); }

private:
    float layoutSizeDeltaX_ = 0;
};
