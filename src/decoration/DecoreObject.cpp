/*
 * Lets the player move, scale, turn, flip, reorder and delete one placed object. Pointer handlers
 * store the touch in touch_, and the gesture methods turn it into canvas positions through the
 * root canvas. Handles on the panel are DecoreTouchArea components, which pass their touches to
 * the DecoreObject above them. lateUpdate lays the open panel out again and closes it when a
 * release was not on this object. Edits are reported to the scene through markChanged.
 */
#include "decoration/DecoreObject.h"

#include <algorithm>
#include <cmath>

#include "core/ports/SoundHub.h"
#include "decoration/DecoreGesture.h"
#include "decoration/DecoreItemFactory.h"
#include "decoration/DecoreSceneController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextField.h"

using engine::Vec2;
using engine::Vec3;

// --- set-up ---------------------------------------------------------------------------------

void DecoreObject::awake() { SetInitTime(); }

void DecoreObject::start() {
    Setup();
    if (auto* sound = engine().service<ISoundHub>()) sound->AddSoundForButtons(*gameObject());
}

void DecoreObject::playTapSound() {
    if (auto* sound = engine().service<ISoundHub>()) sound->PlaySound(0);
}

// Starts the grace period in which lateUpdate won't close the panel, so a release just after
// placing the object leaves it open.
void DecoreObject::SetInitTime() { initTime_ = now() + kInitGrace; }

float DecoreObject::now() const { return float(engine().time().time()); }

// Picks the panel, its centre and its size from characterId_, where -1 means an ordinary item.
// Both panels can exist, so the unused one is hidden first.
void DecoreObject::Setup() {
    const bool isDoll = characterId_ != -1;
    if (auto* other = (isDoll ? itemSettingUI : characterSettingUI).get()) other->setActive(false);
    settingUI_ = isDoll ? characterSettingUI : itemSettingUI;
    panelCentre_ = isDoll ? Vec2{0, DecoreItemFactory::kDollPictureY} : Vec2{0, 0};
    panelSize_ = isDoll ? Vec2{DecoreItemFactory::kDollBoxW, DecoreItemFactory::kDollBoxH} : transform().sizeDelta();
    if (auto* ui = settingUI_.get()) ui->setActive(showControlPanelOnInit);
    if (auto* control = characterControlImage.get()) control->setActive(isDoll);
    if (isDoll)
        if (auto* img = gameObject()->getComponent<engine::Image>()) img->setRaycastTarget(false);
    if (auto* field = inputText.get()) {
        // A bubble (category 2) shows its field even without text; other items only when a message
        // is stored.
        const bool show = !messageText_.empty() || decoreId_ == 2;
        field->gameObject()->setActive(show && !isDoll);
        // setUp_ keeps a second Setup from adding the listener twice. The saved text goes in
        // before the listener exists, so loading doesn't mark the scene as changed.
        if (show && !setUp_) {
            if (!messageText_.empty()) field->setText(messageText_, false);
            engine::Handle<DecoreObject> self(this);
            field->onValueChanged.addListener([self](const std::string& text) {
                if (auto* o = self.get()) {
                    o->messageText_ = text;
                    o->markChanged();
                }
            });
        }
    }
    setUp_ = true;
}

// Swaps each stored handle for the object that map gives for its id; a missing object or one of
// the wrong type leaves the handle empty. settingUI_ isn't listed because Setup chooses it from
// these.
void DecoreObject::remapHandles(const std::function<engine::HandleTable::Id(engine::HandleTable::Id)>& map) {
    auto remap = [&](auto& h) {
        using T = std::remove_pointer_t<decltype(h.get())>;
        h = dynamic_cast<T*>(engine::HandleTable::resolve(map(h.id())));
    };
    remap(itemSettingUI);
    remap(characterSettingUI);
    remap(characterControlImage);
    remap(inputText);
}

// --- conversions ------------------------------------------------------------------------------

const engine::Canvas* DecoreObject::rootCanvas() const {
    auto* c = gameObject()->getComponentInParent<engine::Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

Vec2 DecoreObject::screenPosition() const {
    const Vec2 world = transform().position().xy();
    const auto* c = rootCanvas();
    return c ? c->canvasToScreenMatrix().apply(world) : world;
}

Vec2 DecoreObject::screenToWorld(Vec2 screen) const {
    const auto* c = rootCanvas();
    return c ? c->canvasToScreenMatrix().inverse().apply(screen) : screen;
}

void DecoreObject::markChanged() {
    if (auto* scene = IDecoreScene::current()) scene->setHasChangeData(true);
}

// --- gestures ---------------------------------------------------------------------------------

void DecoreObject::OnStartDragging() {
    if (isScale_) return;
    // Keeps the grip: with the object at (200, 300) and a press at (230, 310) the distance is (30,
    // 10), so a touch at (260, 310) moves it to (230, 300) on the screen.
    distance_ = touch_ - screenPosition();
    if (auto* field = inputText.get(); field && field->isFocused()) field->deactivateInputField();
}

void DecoreObject::OnDragged() {
    if (isScale_) return;
    const Vec2 world = screenToWorld(touch_ - distance_);
    const Vec3 old = transform().position();
    transform().setPosition({world.x, world.y, old.z});
    markChanged();
    // Stays set until the next press, so the release that ends this move doesn't open the text
    // field.
    isDragged_ = true;
}

void DecoreObject::OnTapped() {
    // Set before the scale test, so letting go during a scale doesn't count as a touch elsewhere.
    isSelected_ = true;
    if (isScale_) return;
    if (auto* ui = settingUI_.get()) ui->setActive(true);
    gameObject()->setAsLastSibling();
    if (!isDragged_)
        if (auto* field = inputText.get(); field && field->gameObject()->activeInHierarchy())
            field->activateInputField();
}

void DecoreObject::OnDeselect() {
    if (auto* ui = settingUI_.get()) ui->setActive(false);
}

void DecoreObject::OnDeleteTapped() {
    markChanged();
    gameObject()->setActive(false);  // out of a save that runs before the end of the frame
    engine().destroy(gameObject());
}

void DecoreObject::OnTopTapped() {
    gameObject()->setAsLastSibling();
    markChanged();
}

void DecoreObject::OnFlip() {
    // The panel keeps its own orientation (layoutPanel undoes the flip for it).
    xFlip_ = -xFlip_;
    transform().setLocalScale(DecoreGesture::FlippedScale(transform().localScale(), xFlip_));
    if (auto* panel = settingUI_.get()) panel->transform().setLocalPosition({0, 0, 0});
    layoutPanel();
    markChanged();
}

// Keeps the panel upright and its handles at one size whatever the object's scale, turn and flip,
// then holds the handles inside the visible area. A hidden panel is skipped.
void DecoreObject::layoutPanel() {
    engine::GameObject* panel = settingUI_.get();
    if (!panel || !panel->activeSelf()) return;
    engine::GameObject* box = panel->find("Box");
    if (!box) return;
    auto& t = transform();
    const Vec3 s = t.localScale();
    // y stands for the size of both axes, which OnScale keeps equal; the floor avoids dividing by
    // 0.
    const float a = std::max(std::fabs(s.y), 1e-4f);
    const float fx = s.x < 0 ? -1.0f : 1.0f;
    const float turn = t.localRotation();
    // Undo the object's turn, size and flip: the panel's frame is the canvas's.
    auto& pt = panel->transform();
    // A mirrored parent reverses turns, hence the changed sign. For an object flipped, turned 30
    // degrees and scaled 0.5, the panel gets turn 30 and scale (-2, 2), and together they cancel
    // out.
    pt.setLocalRotation(fx < 0 ? turn : -turn);
    pt.setLocalScale({fx / a, 1 / a, 1});
    auto& bt = box->transform();
    bt.setAnchoredPosition({0, 0});
    bt.setLocalRotation(0);
    const float rad = turn * engine::kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    auto turned = [&](Vec2 v) { return Vec2{v.x * cs - v.y * sn, v.x * sn + v.y * cs}; };
    // The panel no longer follows the object's turn and size, so the centre is scaled and turned
    // by hand: a doll at scale 0.5 turned 90 degrees takes (0, -430) to (0, -215) and then to
    // (215, 0).
    const Vec2 centre = turned({fx * a * panelCentre_.x, a * panelCentre_.y});
    const Vec2 size = panelSize_ * a;
    if (auto* frame = box->find("Frame")) {
        frame->transform().setAnchoredPosition(centre);
        frame->transform().setLocalRotation(turn);
        frame->transform().setSizeDelta(size);
    }
    // The visible canvas (between the toolbar and the catalogue) in the box's units.
    engine::Rect area{-1e6f, -1e6f, 2e6f, 2e6f};
    if (auto* scene = DecoreSceneController::instance()) {
        const engine::Rect screen = scene->visibleScreenRect();
        if (screen.w > 0 && screen.h > 0) {
            // Opposite corners may swap order between screen and box axes, so min and fabs rebuild
            // a proper rectangle. Without a usable screen rectangle the huge default leaves
            // positions alone.
            const Vec2 p0 = bt.inverseTransformPoint(screenToWorld({screen.x, screen.y}));
            const Vec2 p1 = bt.inverseTransformPoint(screenToWorld({screen.x + screen.w, screen.y + screen.h}));
            area = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        }
    }
    const float r = DecoreItemFactory::kHandleSize * 0.5f + 6;
    for (auto& child : box->children()) {
        Vec2 offset;
        const std::string& n = child->name();
        // The same ellipse as in DecoreItemFactory, but on the scaled box; turned then brings it
        // round with the object.
        auto onEllipse = [&](float deg) {
            const float h = deg * engine::kDeg2Rad;
            return Vec2{std::cos(h) * size.x * 0.5f * 1.414f, std::sin(h) * size.y * 0.5f * 1.414f};
        };
        if (n == "RotateHandle") offset = onEllipse(DecoreGesture::ROTATE_OFFSET);
        else if (n == "ScaleHandle") offset = onEllipse(-45);
        else if (n == "DeleteButton") offset = onEllipse(45);
        else if (n == "FlipButton") offset = onEllipse(-135);
        else if (n == "TopButton") offset = {0, -size.y * 0.5f - DecoreItemFactory::kHandleSize * 0.6f};
        else continue;
        Vec2 p = centre + turned(offset);
        // r is 46 + 6 = 52. The clamp needs more than 104 units of room, since std::clamp must not
        // get a lower bound above the upper one.
        if (area.w > 2 * r) p.x = std::clamp(p.x, area.x + r, area.x + area.w - r);
        if (area.h > 2 * r) p.y = std::clamp(p.y, area.y + r, area.y + area.h - r);
        child->transform().setAnchoredPosition(p);
        child->transform().setLocalRotation(0);
    }
}

// Fixes the reference point once per gesture. While isScale_ is set, drags of the object itself
// are ignored, until OnScaleEnd clears it.
void DecoreObject::OnBeginScale() {
    isScale_ = true;
    minScalePosition_ = DecoreGesture::MinScalePosition(screenPosition(), touch_, std::fabs(transform().localScale().x));
}

void DecoreObject::OnScale() {
    // At 1.5 or more ScaleFor gives nothing and the last scale stays. Its value is positive, so
    // xFlip_ puts the mirrored sign back.
    if (auto s = DecoreGesture::ScaleFor(touch_, minScalePosition_)) transform().setLocalScale({*s * xFlip_, *s, 1});
    markChanged();
}

void DecoreObject::OnScaleEnd() { isScale_ = false; }

// A touch straight above the centre is at 90 degrees, so the object turns to 90 - 130 = -40.
void DecoreObject::OnRotate() {
    const Vec2 touchWorld = screenToWorld(touch_);
    transform().setRotation(DecoreGesture::RotationFor(transform().position().xy(), touchWorld));
    markChanged();
}

// --- touches ------------------------------------------------------------------------------------

void DecoreObject::onPointerDown(engine::PointerEventData& e) { touch_ = e.position; }

void DecoreObject::onPointerUp(engine::PointerEventData& e) {
    touch_ = e.position;
    if (!isDragged_ && !isScale_) playTapSound();  // a tap, not the end of a move
    OnTapped();
}

void DecoreObject::onBeginDrag(engine::PointerEventData& e) {
    touch_ = e.pressPosition;  // the object follows the finger from where it went down
    OnStartDragging();
    touch_ = e.position;
    OnDragged();
}

void DecoreObject::onDrag(engine::PointerEventData& e) {
    touch_ = e.position;
    OnDragged();
}

void DecoreObject::onEndDrag(engine::PointerEventData& e) { touch_ = e.position; }

void DecoreObject::lateUpdate() {
    layoutPanel();
    auto* events = engine().system<engine::EventSystem>();
    if (!events) return;
    if (events->pointerWentDownThisFrame()) isDragged_ = false;
    if (events->pointerWentUpThisFrame()) {
        // Touching anywhere else closes the panel, except right after the object was placed.
        if (!isSelected_ && now() > initTime_) OnDeselect();
        // Cleared after each release, so the next one must touch this object again to keep the
        // panel open.
        isSelected_ = false;
    }
}

// --- handles and panel buttons -------------------------------------------------------------------

DecoreObject* DecoreTouchArea::owner() const { return gameObject()->getComponentInParent<DecoreObject>(); }

// onBeginDrag and onDrag treat every kind but Scale as a rotation, so buttons must refuse drags
// here.
bool DecoreTouchArea::handlesEvent(engine::UiEventKind k) const {
    using K = engine::UiEventKind;
    if (k == K::BeginDrag || k == K::Drag || k == K::EndDrag) return kind != Kind::Button;
    return k == K::PointerDown || k == K::PointerUp;
}

void DecoreTouchArea::onPointerDown(engine::PointerEventData& e) {
    if (auto* o = owner()) o->setTouch(e.position);
}

void DecoreTouchArea::onPointerUp(engine::PointerEventData& e) {
    if (auto* o = owner()) {
        o->setTouch(e.position);
        o->MarkTouched();
    }
}

// The scale starts from where the finger went down, so movement made before the drag was
// recognised counts too.
void DecoreTouchArea::onBeginDrag(engine::PointerEventData& e) {
    auto* o = owner();
    if (!o) return;
    o->setTouch(e.pressPosition);
    if (kind == Kind::Scale) o->OnBeginScale();
    o->setTouch(e.position);
    if (kind == Kind::Scale) o->OnScale();
    else o->OnRotate();
}

void DecoreTouchArea::onDrag(engine::PointerEventData& e) {
    auto* o = owner();
    if (!o) return;
    o->setTouch(e.position);
    if (kind == Kind::Scale) o->OnScale();
    else o->OnRotate();
}

void DecoreTouchArea::onEndDrag(engine::PointerEventData& e) {
    auto* o = owner();
    if (!o) return;
    o->setTouch(e.position);
    if (kind == Kind::Scale) o->OnScaleEnd();
}

PD_REGISTER_COMPONENT(DecoreObject) {
    bind.field("characterId", &DecoreObject::characterId_)
        .field("decoreId", &DecoreObject::decoreId_)
        .field("itemId", &DecoreObject::itemId_)
        .field("messageText", &DecoreObject::messageText_)
        .field("showControlPanelOnInit", &DecoreObject::showControlPanelOnInit)
        .handler("OnDeleteTapped", &DecoreObject::OnDeleteTapped)
        .handler("OnFlip", &DecoreObject::OnFlip)
        .handler("OnTopTapped", &DecoreObject::OnTopTapped);
}
