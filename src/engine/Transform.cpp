/*
 * Works out where an object sits from its stored fields and its chain of parents. Nothing is
 * cached: each query walks up through the owner again, so a parent's change shows in the next
 * read. For rects, the parent's local rect feeds the size and local position, which the world
 * matrix then combines with rotation and scale. The world setters convert back into those local
 * fields.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

Rect Transform::parentLocalRect() const {
    const Transform* p = parent();
    // A default Rect stands in for a missing or plain parent, so the rect maths needs no null
    // check.
    if (!p || !p->isRect_) return {};
    return p->localRect();
}

Vec2 Transform::parentSize() const { return parentLocalRect().size(); }

Vec2 Transform::size() const {
    const Vec2 ps = parentSize();
    // Anchors 0 to 1 under a parent 800 wide with a size delta of -20 give a width of 780.
    return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
}

void Transform::setSize(Vec2 s) {
    const Vec2 ps = parentSize();
    // Uses the parent's size at this moment; with stretched anchors, a later parent resize changes
    // the result of size() again.
    sizeDelta_ = {s.x - (anchorMax_.x - anchorMin_.x) * ps.x, s.y - (anchorMax_.y - anchorMin_.y) * ps.y};
}

Rect Transform::localRect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec3 Transform::localPosition() const {
    if (!isRect_) return position_;
    const Rect pr = parentLocalRect();
    // The pivot picks the reference point between the anchors: anchors 0.2 and 0.6 with pivot 0.5
    // give 0.4 of the parent's size.
    const Vec2 anchorRef{lerpf(anchorMin_.x, anchorMax_.x, pivot_.x), lerpf(anchorMin_.y, anchorMax_.y, pivot_.y)};
    const Vec2 p = pr.min() + Vec2::scale(anchorRef, pr.size()) + anchoredPosition_;
    return {p.x, p.y, position_.z};
}

void Transform::setLocalPosition(Vec3 p) {
    if (!isRect_) {
        position_ = p;
        return;
    }
    const Vec3 now = localPosition();
    // Moving by the difference leaves anchors, pivot and size untouched.
    anchoredPosition_ += Vec2{p.x - now.x, p.y - now.y};
    position_.z = p.z;
}

Affine2 Transform::localToWorld() const {
    const Vec3 lp = localPosition();
    Affine2 local = Affine2::trs({lp.x, lp.y}, rotationDeg_, {scale_.x, scale_.y});
    const Transform* p = parent();
    // The parent's matrix goes on the left so that the local placement is applied first.
    return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    const Affine2 m = localToWorld();
    // The z here is the local one; parents do not add to it.
    return {m.tx, m.ty, localPosition().z};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    const Vec2 local = p ? p->inverseTransformPoint(world.xy()) : world.xy();
    setLocalPosition({local.x, local.y, world.z});
}

float Transform::rotation() const { return localToWorld().rotationDeg(); }

void Transform::setRotation(float worldDeg) {
    const Transform* p = parent();
    rotationDeg_ = worldDeg - (p ? p->rotation() : 0.0f);
}

void Transform::worldCorners(Vec2 out[4]) const {
    const Rect r = localRect();
    const Affine2 m = localToWorld();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.h});
    out[2] = m.apply({r.x + r.w, r.y + r.h});
    out[3] = m.apply({r.x + r.w, r.y});
}

Rect Transform::worldRect() const {
    Vec2 c[4];
    worldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Under rotation any corner can be the extreme one, so all four are compared.
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Transform::copyFrom(const Transform& o) {
    // The owner is not copied, so this transform keeps its own object and parent.
    position_ = o.position_;
    rotationDeg_ = o.rotationDeg_;
    scale_ = o.scale_;
    isRect_ = o.isRect_;
    anchorMin_ = o.anchorMin_;
    anchorMax_ = o.anchorMax_;
    pivot_ = o.pivot_;
    anchoredPosition_ = o.anchoredPosition_;
    sizeDelta_ = o.sizeDelta_;
}

}  // namespace engine
