// Tween: the functions that start tweens on game objects, UI elements and plain values.
//     tween::move(engine, card, Vec3{0, 120}, 0.4f).setEase(Ease::OutBack);
//     tween::fade(engine, *image, 0.0f, 0.25f).onComplete([this] { panel->setActive(false); });
//     co_await tween::waitFor(tween::scale(engine, badge, 1.2f, 0.3f).setLoops(2, LoopType::Yoyo));
// Units: world/canvas units, degrees, seconds. The default ease is OutQuad. Each tween reads its
// start value when it starts (after its delay). A null target gives an invalid handle (logged).
#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Fadeable.h"
#include "engine/tween/Fillable.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Engine;
class GameObject;
class Object;

namespace tween {

// World position of the object's pivot.
TweenHandle move(Engine& engine, GameObject* object, Vec3 to, float duration);
// Local position (for a rect transform this moves its anchored position by the same amount).
TweenHandle moveLocal(Engine& engine, GameObject* object, Vec3 to, float duration);
// Anchored position of a rect transform.
TweenHandle moveAnchored(Engine& engine, GameObject* object, Vec2 to, float duration);
// Along a smooth curve through the current world position and then every point, at an even speed.
TweenHandle movePath(Engine& engine, GameObject* object, std::vector<Vec2> points, float duration);
// Local scale; the float form scales all axes alike.
TweenHandle scale(Engine& engine, GameObject* object, Vec3 to, float duration);
TweenHandle scale(Engine& engine, GameObject* object, float to, float duration);
// Local rotation about z in degrees (no wrapping: 0 -> 360 spins once).
TweenHandle rotate(Engine& engine, GameObject* object, float toDegrees, float duration);
// Alpha of an image, label or canvas group. The tween ends with the element when it is an Object
// (every UI component is); anything else must outlive the tween.
TweenHandle fade(Engine& engine, Fadeable& target, float toAlpha, float duration);
// Fill amount of a filled image (same lifetime rule as fade).
TweenHandle fill(Engine& engine, Fillable& target, float toAmount, float duration);
// A plain value through a getter and a setter. owner: the object the lambdas belong to; its
// destruction ends the tween (nullptr: the lambdas must stay valid until the tween ends).
TweenHandle value(Engine& engine, const Object* owner, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration);
TweenHandle valueInt(Engine& engine, const Object* owner, std::function<int()> get, std::function<void(int)> set,
                     int to, float duration);

// For routines: co_await tween::waitFor(h) resumes once the tween has finished or was killed.
WaitUntil waitFor(TweenHandle handle);

}  // namespace tween
}  // namespace engine
