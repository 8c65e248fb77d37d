// DecoreObject: one object placed on the decoration canvas (a sticker, furniture, a message
// bubble or a saved doll). Touches on it move it; the handles of its control panel scale and
// rotate it; the panel buttons flip it, delete it or bring it to the top; a bubble carries an
// editable text. Every change marks the decoration scene changed (IDecoreScene::current()).
//
// Touch wiring: this component takes presses, drags and releases on the object (and, for a
// doll, on characterControlImage); the handles and panel buttons carry a DecoreTouchArea. The
// gesture maths is in DecoreGesture. Fields are filled by the scene before start() runs.
#pragma once

#include <string>

#include "core/ports/DecoreScene.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Canvas;
class GameObject;
class TextField;
}  // namespace engine

class DecoreObject : public engine::Component,
                     public IDecoreObject,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
    PD_COMPONENT(DecoreObject)
public:
    static constexpr float kInitGrace = 0.2f;  // seconds a fresh panel survives touch releases

    // --- saved fields -----------------------------------------------------------------
    int characterId_ = -1;
    int decoreId_ = 1;
    int itemId_ = 0;
    std::string messageText_;
    std::string paintImagePath, iconImageName;

    // --- views (set by the template) ---------------------------------------------------
    engine::Handle<engine::GameObject> itemSettingUI, characterSettingUI;
    engine::Handle<engine::GameObject> characterControlImage;
    engine::Handle<engine::TextField> inputText;
    bool showControlPanelOnInit = false;

    // IDecoreObject
    std::string messageText() const override { return messageText_; }
    int characterId() const override { return characterId_; }
    int decoreId() const override { return decoreId_; }
    int itemId() const override { return itemId_; }

    // --- gestures ---------------------------------------------------------------------
    void OnStartDragging();
    void OnDragged();
    void OnTapped();
    void OnDeselect();
    void OnDeleteTapped();
    void OnFlip();
    void OnBeginScale();
    void OnScale();
    void OnScaleEnd();
    void OnRotate();
    void OnTopTapped();  // to the top of the drawing order
    void ShowControlPanel() { showControlPanelOnInit = true; }
    void SetInitTime();
    void Setup();
    // A press on a handle or panel button: keeps the panel open through its release.
    void MarkTouched() { isSelected_ = true; }

    // The touch the gesture entry points read (screen px, y-down); set by the handlers and
    // by tests that call the entry points directly.
    void setTouch(engine::Vec2 screen) { touch_ = screen; }

    // --- state for screens and tests -----------------------------------------------------
    engine::GameObject* settingUI() const { return settingUI_.get(); }
    bool isScale() const { return isScale_; }
    bool isSelected() const { return isSelected_; }
    bool isDragged() const { return isDragged_; }
    float xFlip() const { return xFlip_; }
    engine::Vec2 minScalePosition() const { return minScalePosition_; }
    float initTime() const { return initTime_; }
    // The object's screen position (px, y-down) and the conversions the gestures use.
    engine::Vec2 screenPosition() const;
    engine::Vec2 screenToWorld(engine::Vec2 screen) const;

    // Event handlers.
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void remapHandles(const std::function<engine::HandleTable::Id(engine::HandleTable::Id)>& map) override;

private:
    const engine::Canvas* rootCanvas() const;
    void markChanged();
    float now() const;

    engine::Handle<engine::GameObject> settingUI_;
    engine::Vec2 touch_;
    engine::Vec2 distance_;
    engine::Vec2 minScalePosition_;
    void playTapSound();
    // Keeps the open panel's handles at their places round the object, upright, at one size and
    // inside the visible canvas whatever the object's turn, size and flip; the outline follows
    // the object.
    void layoutPanel();
    bool isScale_ = false, isSelected_ = false, isDragged_ = false;
    float xFlip_ = 1;
    engine::Vec2 panelCentre_{0, 0}, panelSize_{400, 400};  // the framed box, in the object's units
    float initTime_ = 0;
    bool setUp_ = false;
};

// On a handle or a panel button of a DecoreObject: routes its touches to the object above.
class DecoreTouchArea : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::EventFilter {
    PD_COMPONENT(DecoreTouchArea)
public:
    enum class Kind : int32_t { Button = 0, Scale = 1, Rotate = 2 };
    Kind kind = Kind::Button;

    bool handlesEvent(engine::UiEventKind k) const override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

private:
    DecoreObject* owner() const;
};
