// ContentSizeFitter: resizes its own rect to its content's min or preferred size per axis
// (a scroll view's content growing with its grid, a label box growing with its text).
#pragma once

#include "engine/layout/LayoutController.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
    PD_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void applyLayout(int axis) override;
    uint64_t fingerprint() const override;

protected:
    ContentSizeFitter(const ContentSizeFitter&) = default;
};

}  // namespace engine
