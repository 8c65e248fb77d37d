/*
 * Applies option and stop calls to a live tween by looking it up by id through the manager. A
 * lookup that finds nothing leaves everything as it was, and options return a copy of the handle
 * so that calls can be chained.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

namespace engine {

bool TweenHandle::isActive() const { return manager_ && manager_->find(id_) != nullptr; }

void TweenHandle::kill(bool complete) const {
    if (!manager_) return;
    if (auto* t = manager_->find(id_)) manager_->kill(*t, complete);
}

// The body must hold no comma outside parentheses, or the preprocessor would split it into two
// arguments.
#define PD_TWEEN_OPTION(body)                          \
    if (manager_)                                      \
        if (auto* t = manager_->find(id_)) { body; }   \
    return *this

TweenHandle TweenHandle::setEase(Ease ease) const { PD_TWEEN_OPTION(t->ease = ease); }
TweenHandle TweenHandle::setDelay(float seconds) const { PD_TWEEN_OPTION(t->delay = seconds > 0 ? seconds : 0); }
// A count of 0 becomes 1, and any negative count is stored as -1, the endless value: -5 turns into
// -1.
TweenHandle TweenHandle::setLoops(int count, LoopType type) const {
    PD_TWEEN_OPTION(t->loops = count == 0 ? 1 : (count < 0 ? -1 : count); t->loopType = type);
}
TweenHandle TweenHandle::setUnscaled(bool on) const { PD_TWEEN_OPTION(t->unscaled = on); }
TweenHandle TweenHandle::setRelative(bool on) const { PD_TWEEN_OPTION(t->relative = on); }
TweenHandle TweenHandle::from(bool on) const { PD_TWEEN_OPTION(t->from = on); }
TweenHandle TweenHandle::onUpdate(std::function<void()> fn) const { PD_TWEEN_OPTION(t->onUpdate = std::move(fn)); }
TweenHandle TweenHandle::onComplete(std::function<void()> fn) const { PD_TWEEN_OPTION(t->onComplete = std::move(fn)); }

#undef PD_TWEEN_OPTION

}  // namespace engine
