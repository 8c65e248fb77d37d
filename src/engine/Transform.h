// Transform: placement of a game object relative to its parent.
// Every object has one. Plain objects use localPosition / rotation / scale; objects under a
// canvas are "rect" transforms laid out by anchors, pivot, anchored position and size delta,
// exactly like the retained UI the game was designed for:
//   rect size      = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot position = parentRectMin + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
// Local rect (in the object's own space) spans [-pivot * size, (1 - pivot) * size].
#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    // --- plain placement -------------------------------------------------
    // For a rect transform, localPosition is derived from the anchors (reading it is always
    // valid; writing it moves the anchored position by the same amount).
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    float localRotation() const { return rotationDeg_; }  // degrees about z
    void setLocalRotation(float deg) { rotationDeg_ = deg; }
    Quat localQuaternion() const { return Quat::fromEulerZ(rotationDeg_); }
    void setLocalQuaternion(Quat q) { rotationDeg_ = q.eulerZ(); }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }

    // --- world placement (y-up canvas units) -----------------------------
    Affine2 localToWorld() const;  // includes every parent
    Affine2 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 position() const;  // world position of the pivot
    void setPosition(Vec3 world);
    float rotation() const;  // world rotation in degrees
    void setRotation(float worldDeg);
    Vec2 lossyScale() const { return localToWorld().scaleAbs(); }
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

    // --- rect transform --------------------------------------------------
    bool isRect() const { return isRect_; }
    void setRect(bool on) { isRect_ = on; }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 mn, Vec2 mx) { anchorMin_ = mn; anchorMax_ = mx; }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
    // Size of the rect; for stretched anchors it depends on the parent's size.
    Vec2 size() const;
    // Sets sizeDelta so that size() becomes s.
    void setSize(Vec2 s);
    // The rect in local space (pivot at the origin).
    Rect localRect() const;
    // The four world corners (bottom-left, top-left, top-right, bottom-right).
    void worldCorners(Vec2 out[4]) const;
    // Axis-aligned world bounds of the rect.
    Rect worldRect() const;

    void copyFrom(const Transform& o);

private:
    Vec2 parentSize() const;
    Rect parentLocalRect() const;

    GameObject* owner_;
    Vec3 position_{};  // plain objects only
    float rotationDeg_ = 0;
    Vec3 scale_ = Vec3::one();
    bool isRect_ = false;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
};

}  // namespace engine
