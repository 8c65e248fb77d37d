#include "decoration/DecoreObject.h"

#include <cmath>

#include "core/ports/SoundHub.h"
#include "decoration/DecoreGesture.h"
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

void DecoreObject::SetInitTime() { initTime_ = now() + kInitGrace; }

float DecoreObject::now() const { return float(engine().time().time()); }

void DecoreObject::Setup() {
    const bool isDoll = characterId_ != -1;
    if (auto* other = (isDoll ? itemSettingUI : characterSettingUI).get()) other->setActive(false);
    settingUI_ = isDoll ? characterSettingUI : itemSettingUI;
    if (auto* ui = settingUI_.get()) ui->setActive(showControlPanelOnInit);
    if (auto* control = characterControlImage.get()) control->setActive(isDoll);
    if (isDoll)
        if (auto* img = gameObject()->getComponent<engine::Image>()) img->setRaycastTarget(false);
    if (auto* field = inputText.get()) {
        const bool show = !messageText_.empty() || decoreId_ == 2;
        field->gameObject()->setActive(show && !isDoll);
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
    distance_ = touch_ - screenPosition();
    if (auto* field = inputText.get(); field && field->isFocused()) field->deactivateInputField();
}

void DecoreObject::OnDragged() {
    if (isScale_) return;
    const Vec2 world = screenToWorld(touch_ - distance_);
    const Vec3 old = transform().position();
    transform().setPosition({world.x, world.y, old.z});
    markChanged();
    isDragged_ = true;
}

void DecoreObject::OnTapped() {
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
    engine::GameObject* panel = settingUI_.get();
    engine::GameObject* self = gameObject();
    if (panel) panel->setParent(self->parent(), true);
    xFlip_ = -xFlip_;
    transform().setLocalScale(DecoreGesture::FlippedScale(transform().localScale(), xFlip_));
    if (panel) {
        panel->setParent(self, true);
        panel->transform().setLocalPosition({0, 0, 0});
    }
    markChanged();
}

void DecoreObject::OnBeginScale() {
    isScale_ = true;
    minScalePosition_ = DecoreGesture::MinScalePosition(screenPosition(), touch_, std::fabs(transform().localScale().x));
}

void DecoreObject::OnScale() {
    if (auto s = DecoreGesture::ScaleFor(touch_, minScalePosition_)) transform().setLocalScale({*s * xFlip_, *s, 1});
    markChanged();
}

void DecoreObject::OnScaleEnd() { isScale_ = false; }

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
    auto* events = engine().system<engine::EventSystem>();
    if (!events) return;
    if (events->pointerWentDownThisFrame()) isDragged_ = false;
    if (events->pointerWentUpThisFrame()) {
        // Touching anywhere else closes the panel, except right after the object was placed.
        if (!isSelected_ && now() > initTime_) OnDeselect();
        isSelected_ = false;
    }
}

// --- handles and panel buttons -------------------------------------------------------------------

DecoreObject* DecoreTouchArea::owner() const { return gameObject()->getComponentInParent<DecoreObject>(); }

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
