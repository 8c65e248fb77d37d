/*
 * Turns queued input into handler calls on game objects. Presses, releases and wheel turns are
 * raycast through the canvas layers from the top down, and the handlers are then looked up from
 * the hit object. A press stores its targets in a per-pointer record, which later moves and the
 * release read to tell a click from a drag. Key and text events skip the raycast and go to the
 * selected object; Escape goes to the back key service when no text receiver is there.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/BackKey.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectMask.h"
#include "engine/ui/ComponentRoles.h"

namespace engine {

namespace {

// A canvas that is sorted on its own. seq is its place in the hierarchy walk and settles ties
// between equal orders.
struct Layer {
    Canvas* canvas;
    int order;
    size_t seq;
};

// The role mask rules out objects without a canvas before the component search. A disabled canvas
// counts as none.
Canvas* enabledCanvas(const GameObject& obj) {
    if (!(roles::onObject(obj) & roles::kCanvas)) return nullptr;
    auto* c = roles::find<Canvas>(obj, roles::kCanvas);
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// Parents are listed before their children, so seq grows in walk order. An inactive object drops
// its whole subtree. A nested canvas without its own sorting adds no layer; its graphics are
// gathered with the layer around it.
void collectLayers(GameObject& obj, std::vector<Layer>& out) {
    if (!obj.activeInHierarchy()) return;
    if (Canvas* c = enabledCanvas(obj); c && (c->isRootCanvas() || c->overrideSorting()))
        out.push_back({c, c->sortingOrder(), out.size()});
    for (auto& ch : obj.children()) collectLayers(*ch, out);
}

// Every canvas above the layer's own one lets taps through.
bool ancestorsReceiveTaps(const GameObject& obj) {
    for (const GameObject* o = obj.parent(); o; o = o->parent())
        if (Canvas* c = enabledCanvas(*o); c && !c->receivesTaps()) return false;
    return true;
}

// A graphic that may be hit, with the mask area in force at its place in the tree. clip means
// something only when clipped is true.
struct Candidate {
    Graphic* graphic;
    Rect clip;  // screen px
    bool clipped;
};

// State handed down the tree by value, so a group or mask affects its own subtree and not its
// siblings.
struct Walk {
    bool blocks = true;
    Rect clip{};
    bool clipped = false;
};

// Graphics of one canvas layer in drawing order with the clip and blocking of the groups and
// masks above each; nested layers and tap-less canvases are skipped.
void collectGraphics(GameObject& obj, bool isLayerRoot, Walk walk, std::vector<Candidate>& out) {
    if (!obj.activeInHierarchy()) return;
    const uint16_t r = roles::onObject(obj);
    // The layer's own canvas is exempt: it may override sorting itself, and the test below would
    // then drop the whole layer.
    if (!isLayerRoot && (r & roles::kCanvas)) {
        if (Canvas* c = enabledCanvas(obj)) {
            if (c->overrideSorting()) return;  // its own layer
            if (!c->receivesTaps()) return;
        }
    }
    if (r & roles::kCanvasGroup) {
        for (auto& comp : obj.components()) {
            if (!(roles::of(*comp) & roles::kCanvasGroup) || !comp->enabled()) continue;
            auto* g = static_cast<CanvasGroup*>(comp.get());
            // A group that ignores its parents starts afresh: under a non-blocking parent it can
            // still block. Otherwise one non-blocking group above is enough to let taps through.
            walk.blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : walk.blocks && g->blocksRaycasts();
        }
    }
    // When blocking is off only this object's graphics are left out; the walk still goes on, since
    // a group further down may ignore its parents.
    if ((r & roles::kGraphic) && walk.blocks) {
        for (auto& comp : obj.components()) {
            if (!(roles::of(*comp) & roles::kGraphic)) continue;
            auto* g = static_cast<Graphic*>(comp.get());
            if (g->isActiveAndEnabled() && g->raycastTarget()) out.push_back({g, walk.clip, walk.clipped});
        }
    }
    // Handled after the graphics, so a mask clips the children but not the graphics on its own
    // object. Nested masks intersect: spans 0 to 100 and 50 to 150 leave 50 to 100.
    if (r & roles::kRectMask) {
        for (auto& comp : obj.components()) {
            if (!(roles::of(*comp) & roles::kRectMask) || !comp->enabled()) continue;
            const Rect m = static_cast<RectMask*>(comp.get())->screenRect();
            walk.clip = walk.clipped ? Rect::intersect(walk.clip, m) : m;
            walk.clipped = true;
        }
    }
    for (auto& ch : obj.children()) collectGraphics(*ch, false, walk, out);
}

// The blocking and clipping that the objects above a layer's canvas put on it.
Walk walkAbove(const GameObject& obj) {
    // Starts at the parent because collectGraphics() applies the groups and masks of the layer's
    // own object itself. With no parent, taps are blocked and nothing is clipped.
    Walk w;
    w.blocks = obj.parent() ? CanvasGroup::blocksRaycasts(*obj.parent()) : true;
    for (const GameObject* o = obj.parent(); o; o = o->parent()) {
        auto* m = roles::find<RectMask>(*o, roles::kRectMask);
        if (!m || !m->enabled()) continue;
        const Rect r = m->screenRect();
        w.clip = w.clipped ? Rect::intersect(w.clip, r) : r;
        w.clipped = true;
    }
    return w;
}

}  // namespace

Vec2 PointerEventData::positionOn(const Canvas& canvas) const {
    // A canvas without a root converts the position by itself.
    const Canvas* root = canvas.rootCanvas();
    return (root ? root : &canvas)->screenToCanvas(position);
}

// Returns hits from the topmost down. Layers and candidates are gathered anew on each call, so
// changes made by an earlier handler are seen. firstOnly stops at the first hit.
std::vector<RaycastHit> EventSystem::raycastImpl(Vec2 screenPx, bool firstOnly) const {
    std::vector<Layer> layers;
    engine_.forEachRoot([&](GameObject& r) { collectLayers(r, layers); });
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        // Higher orders come first; between equal orders the canvas met later in the walk wins, so
        // orders 5, 10, 5 are tested as second, third, first.
        return a.order != b.order ? a.order > b.order : a.seq > b.seq;
    });
    std::vector<RaycastHit> hits;
    std::vector<Candidate> candidates;
    for (const Layer& layer : layers) {
        GameObject& layerObj = *layer.canvas->gameObject();
        if (!layer.canvas->receivesTaps() || !ancestorsReceiveTaps(layerObj)) continue;
        candidates.clear();
        collectGraphics(layerObj, true, walkAbove(layerObj), candidates);
        Canvas* root = layer.canvas->rootCanvas();
        if (!root) root = layer.canvas;
        const Vec2 world = root->screenToCanvas(screenPx);
        // Candidates are in drawing order, so going backwards tests what was drawn last, and so
        // lies on top, first.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            // The clip is compared in screen pixels, while the graphic's own rect needs the point
            // in its local space, which also covers rotated and scaled elements.
            if (it->clipped && !it->clip.contains(screenPx)) continue;
            Graphic* g = it->graphic;
            const Vec2 local = g->transform().inverseTransformPoint(world);
            if (!g->rect().contains(local)) continue;
            hits.push_back({g->gameObject(), g, root});
            if (firstOnly) return hits;
        }
    }
    return hits;
}

std::vector<RaycastHit> EventSystem::raycastAll(Vec2 screenPx) const { return raycastImpl(screenPx, false); }

RaycastHit EventSystem::raycast(Vec2 screenPx) const {
    auto hits = raycastImpl(screenPx, true);
    return hits.empty() ? RaycastHit{} : hits.front();
}

void EventSystem::onComponentDestroyed(Component& c) { roles::forget(c); }

void EventSystem::onPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // Cleared ahead of the queue check, so the flags last until the next Input phase even when
    // there is no queue.
    for (auto& [id, p] : pointers_) p.wentDown = p.wentUp = false;
    auto* queue = engine_.service<InputQueue>();
    if (!queue) return;
    // Handlers may push events (the driver's scripted taps); those wait for the next frame.
    for (size_t n = queue->size(); n > 0 && !queue->empty(); --n) processEvent(queue->pop());
}

void EventSystem::processEvent(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::PointerDown: pointerDown(e); break;
        case InputEventType::PointerMove: pointerMove(e); break;
        case InputEventType::PointerUp: pointerUp(e); break;
        case InputEventType::Wheel: wheel(e); break;
        case InputEventType::TextInput:
        case InputEventType::TextEditing:
        case InputEventType::KeyDown: keyEvent(e); break;
    }
}

// Without a target or a canvas above it, canvasPosition keeps its earlier value.
void EventSystem::fillCanvasPosition(PointerEventData& d, GameObject* target) const {
    if (!target) return;
    if (auto* c = target->getComponentInParent<Canvas>()) d.canvasPosition = d.positionOn(*c);
}

// Calls each enabled component of the target that implements I. Receivers are held as handles and
// tested again before their turn, because an earlier handler may destroy or disable a later one.
template <class I, class F>
void EventSystem::send(GameObject* target, PointerEventData& d, F&& call) {
    if (!target) return;
    std::vector<Handle<Component>> receivers;
    for (auto& c : target->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) receivers.emplace_back(c.get());
    fillCanvasPosition(d, target);
    // The previous event is put back at the end, so a handler that causes another send still finds
    // its own event current afterwards.
    const PointerEventData* previous = current_;
    current_ = &d;
    for (auto& h : receivers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<I*>(c), d);
    }
    current_ = previous;
}

void EventSystem::setSelected(GameObject* obj) {
    GameObject* old = selected_.get();
    if (old == obj) return;
    // Set before the callbacks, so onDeselect() already sees the new selection. If that callback
    // selects something else or destroys obj, the test below fails and onSelect() is not sent to a
    // stale choice.
    selected_ = obj;
    if (old)
        for (auto& c : old->components())
            if (auto* s = dynamic_cast<SelectHandler*>(c.get()); s && c->isActiveAndEnabled()) s->onDeselect();
    if (obj && selected_.get() == obj)
        for (auto& c : obj->components())
            if (auto* s = dynamic_cast<SelectHandler*>(c.get()); s && c->isActiveAndEnabled()) s->onSelect();
}

// Starts a fresh record for the pointer and fixes the targets of the whole gesture. The selection
// changes before the press is sent, so the old field has lost its focus by the time
// onPointerDown() runs.
void EventSystem::pointerDown(const InputEvent& e) {
    Pointer& p = pointers_[e.pointerId];
    p.down = true;
    p.wentDown = true;
    p.position = e.position;
    PointerEventData& d = p.data;
    d = PointerEventData{};
    d.pointerId = e.pointerId;
    d.position = d.pressPosition = e.position;
    d.eventSystem = this;
    GameObject* hit = raycast(e.position).object;
    d.hit = hit;

    // Pressing where nothing can be selected gives null here, which clears the selection.
    GameObject* selectable = handlerFor<SelectHandler>(hit, UiEventKind::Select);
    if (selectable != selected_.get()) setSelected(selectable);

    GameObject* press = handlerFor<PointerDownHandler>(hit, UiEventKind::PointerDown);
    GameObject* click = handlerFor<PointerClickHandler>(hit, UiEventKind::PointerClick);
    // An object that handles only clicks still counts as pressed. The click target is kept apart,
    // since the press may belong to a different object.
    d.pointerPress = press ? press : click;
    p.clickTarget = click;
    d.pointerDrag = handlerFor<DragHandler>(hit, UiEventKind::Drag);
    send<PointerDownHandler>(press, d, [](PointerDownHandler& h, PointerEventData& ev) { h.onPointerDown(ev); });
}

void EventSystem::pointerMove(const InputEvent& e) {
    Pointer& p = pointers_[e.pointerId];
    // A pointer that is not down only has its position recorded; no handler is called.
    if (!p.down) {
        p.position = e.position;
        return;
    }
    PointerEventData& d = p.data;
    d.delta = e.position - p.position;
    d.position = e.position;
    p.position = e.position;
    // Measured from the press point and not from the last move, so slow drags count: with a
    // threshold of 10, three moves of 4 in one direction start the drag at 12.
    if (d.pointerDrag && !d.dragging && Vec2::distance(e.position, d.pressPosition) >= dragThreshold) {
        d.dragging = true;
        p.clickTarget.reset();  // a drag is never a click
        GameObject* press = d.pointerPress.get();
        if (press && press != d.pointerDrag.get()) {
            // The press loses the pointer to the dragged object (a button inside a scroll view).
            send<PointerUpHandler>(press, d, [](PointerUpHandler& h, PointerEventData& ev) { h.onPointerUp(ev); });
            d.pointerPress.reset();
        }
        send<BeginDragHandler>(d.pointerDrag.get(), d,
                               [](BeginDragHandler& h, PointerEventData& ev) { h.onBeginDrag(ev); });
    }
    // The move that starts the drag also arrives here, so onBeginDrag() is followed at once by a
    // first onDrag().
    if (d.dragging) {
        send<DragHandler>(d.pointerDrag.get(), d, [](DragHandler& h, PointerEventData& ev) { h.onDrag(ev); });
    }
}

void EventSystem::pointerUp(const InputEvent& e) {
    Pointer& p = pointers_[e.pointerId];
    // A release without a press is ignored and does not set wentUp.
    if (!p.down) return;
    PointerEventData& d = p.data;
    d.delta = e.position - p.position;
    d.position = e.position;
    p.position = e.position;
    p.down = false;
    p.wentUp = true;
    GameObject* hit = raycast(e.position).object;
    d.hit = hit;
    send<PointerUpHandler>(d.pointerPress.get(), d, [](PointerUpHandler& h, PointerEventData& ev) { h.onPointerUp(ev); });
    GameObject* clickNow = handlerFor<PointerClickHandler>(hit, UiEventKind::PointerClick);
    // A click needs the release to find the same click object as the press did. Children may
    // differ: pressing a button's label and releasing on its image still clicks the button.
    if (!d.dragging && p.clickTarget && clickNow == p.clickTarget.get())
        send<PointerClickHandler>(clickNow, d, [](PointerClickHandler& h, PointerEventData& ev) { h.onPointerClick(ev); });
    if (d.dragging)
        send<EndDragHandler>(d.pointerDrag.get(), d, [](EndDragHandler& h, PointerEventData& ev) { h.onEndDrag(ev); });
    // Cleared after the handlers have run, so they can still read the drag state and the targets.
    d.dragging = false;
    d.pointerPress.reset();
    d.pointerDrag.reset();
    p.clickTarget.reset();
}

// Uses event data of its own, so scrolling during a press leaves that pointer's record untouched.
void EventSystem::wheel(const InputEvent& e) {
    PointerEventData d;
    d.pointerId = e.pointerId;
    d.position = d.pressPosition = e.position;
    d.scrollDelta = e.delta;
    d.eventSystem = this;
    GameObject* hit = raycast(e.position).object;
    d.hit = hit;
    send<ScrollHandler>(handlerFor<ScrollHandler>(hit, UiEventKind::Scroll), d,
                        [](ScrollHandler& h, PointerEventData& ev) { h.onScroll(ev); });
}

void EventSystem::keyEvent(const InputEvent& e) {
    GameObject* target = selected_.get();
    std::vector<Handle<Component>> receivers;
    if (target)
        for (auto& c : target->components())
            if (c->isActiveAndEnabled() && dynamic_cast<TextInputHandler*>(c.get())) receivers.emplace_back(c.get());
    // Text and composition events are dropped here, as only Escape has a use without a receiver.
    if (receivers.empty()) {
        // No text field is being edited: the back key goes to the game.
        if (e.type == InputEventType::KeyDown && e.key == Key::Escape)
            if (auto* back = engine_.service<BackKey>(); back && back->onBack) back->onBack();
        return;
    }
    // A receiver destroyed by an earlier one is skipped through its handle.
    for (auto& h : receivers) {
        Component* c = h.get();
        if (!c) continue;
        auto* t = dynamic_cast<TextInputHandler*>(c);
        if (e.type == InputEventType::TextInput) t->onTextInput(e.text);
        else if (e.type == InputEventType::TextEditing) t->onTextEditing(e.text);
        else t->onKeyDown(e.key);
    }
}

bool EventSystem::isPointerDown(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down;
}

// Gives the last known position, also after the release, and zero for a pointer never seen.
Vec2 EventSystem::pointerPosition(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? Vec2{} : it->second.position;
}

// A press and release handled in the same frame set both flags, so a quick tap is seen even though
// isPointerDown() is already false.
bool EventSystem::pointerWentDownThisFrame(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.wentDown;
}

bool EventSystem::pointerWentUpThisFrame(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.wentUp;
}

bool EventSystem::isDragging() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](auto& kv) { return kv.second.data.dragging; });
}

}  // namespace engine
