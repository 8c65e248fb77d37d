// ScrollView: drags its content inside a viewport (horizontal and/or vertical). After a release
// the content keeps gliding (inertia, slowed by decelerationRate per second) and, with Elastic,
// springs back inside the bounds (elasticity = seconds of the spring); Clamped never lets it
// leave them. normalizedPosition is 0..1 per axis (0 = left / bottom). Runs on unscaled time.
// The viewport defaults to the scroll view's own object; the content is usually its child.
#pragma once

#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/Component.h"

namespace engine {

class ScrollView : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
    PD_COMPONENT(ScrollView)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollView() = default;

    Handle<GameObject> content;
    Handle<GameObject> viewport;  // null: this object
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 30;      // canvas units per wheel line
    UiEvent<Vec2> onValueChanged;      // normalizedPosition after a move

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    void lateUpdate() override;
    void onPointerDown(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override;

    // Content and viewport bounds in the viewport's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

protected:
    ScrollView(const ScrollView& o);
    GameObject* viewObject() const;
    // How far the content must move (along scrolling axes) to be back inside the bounds after
    // moving it by delta.
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentAnchoredPosition(Vec2 p);
    // Subclasses (snapping) take over the motion after a release.
    virtual void afterRelease() {}
    virtual bool controlsMotion() const { return false; }

    bool dragging_ = false;
    Vec2 velocity_;

private:
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
