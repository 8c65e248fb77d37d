// Slider: a value between minValue and maxValue (0..1 by default) set by pressing or dragging
// along the track (its own rect). The fill rect's right (or top) anchor and the handle's anchors
// follow the normalised value. onValueChanged gets the new value.
#pragma once

#include <vector>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public DragHandler, public BeginDragHandler {
    PD_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    float value() const { return value_; }
    void setValue(float v, bool notify = true);
    float normalizedValue() const;
    void setNormalizedValue(float n, bool notify = true);

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Handle<GameObject> fillRect;
    Handle<GameObject> handleRect;
    UiEvent<float> onValueChanged;
    std::vector<PersistentCall> persistentCalls;

    void onEnable() override;
    void onPointerDown(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override;
    // Places the fill and the handle for the current value.
    void updateVisuals();

protected:
    Slider(const Slider& o);

private:
    void followPointer(Vec2 screenPx);
    float value_ = 0;
};

}  // namespace engine
