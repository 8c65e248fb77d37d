/*
 * Builds the tree of a placed object in code and gives DecoreObject handles to the parts it
 * drives. Create makes the picture and, for interactive objects, both panels, the doll's touch box
 * and the text field, which stay hidden until DecoreObject::Setup shows those that fit. For a
 * doll, MakeDollHolder and AddDollPicture turn a holder into the saved character.
 * DecoreObject::layoutPanel finds the panel parts by name, so the names here and there must agree.
 */
#include "decoration/DecoreItemFactory.h"

#include <cmath>

#include "core/GameManagerData.h"
#include "decoration/DecoreGesture.h"
#include "decoration/DecoreObject.h"
#include "dollmaker/DollImage.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vec2;

namespace DecoreItemFactory {

namespace {

constexpr float kHandle = kHandleSize;

// A handle or button on the panel at an angle (degrees from the x axis) on the panel's frame.
GameObject* handle(GameObject* panel, const std::string& name, const std::string& icon, Vec2 size, float angleDeg,
                   DecoreTouchArea::Kind kind, const std::string& handler, DecoreObject* target,
                   void (DecoreObject::*method)()) {
    // The factor 1.414 makes 45 degrees land on a corner: for a 400 x 400 box, 0.707 * 400 * 0.5 *
    // 1.414 is about 200 on each axis.
    const float a = angleDeg * engine::kDeg2Rad;
    // On the ellipse through the corners of the frame.
    const Vec2 pos{std::cos(a) * size.x * 0.5f * 1.414f, std::sin(a) * size.y * 0.5f * 1.414f};
    GameObject* h = uikit::rect(panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {kHandle, kHandle});
    uikit::image(h, "ui/button/button_round", uikit::color::pink);
    // The icon ignores touches so that they reach the round button, which carries the
    // DecoreTouchArea.
    GameObject* ic = uikit::rect(h, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kHandle * 0.64f, kHandle * 0.64f});
    uikit::image(ic, icon)->setRaycastTarget(false);
    h->addComponent<DecoreTouchArea>()->kind = kind;
    // Scale and rotate handles pass no method and work through drags alone. A button keeps a
    // handle to its object, so a late tap for a destroyed one does nothing.
    if (method) {
        engine::Handle<DecoreObject> t(target);
        uikit::button(h, handler, target, [t, method] {
            if (auto* o = t.get()) (o->*method)();
        });
    }
    return h;
}

GameObject* frame(GameObject* panel, Vec2 size) {
    // A thin outline round the object's box.
    GameObject* f = uikit::rect(panel, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    const float t = 6;
    const engine::Color c = engine::Color::rgba8(214, 72, 140, 235);  // the selection outline
    // Each side is anchored along its edge, with 0 for its length and t for its thickness, so the
    // outline stretches when layoutPanel resizes the frame.
    struct Side {
        const char* n;
        Vec2 amin, amax, sz;
    } sides[] = {{"Top", {0, 1}, {1, 1}, {0, t}},
                 {"Bottom", {0, 0}, {1, 0}, {0, t}},
                 {"Left", {0, 0}, {0, 1}, {t, 0}},
                 {"Right", {1, 0}, {1, 1}, {t, 0}}};
    for (auto& s : sides) uikit::image(uikit::rect(f, s.n, s.amin, s.amax, {0, 0}, s.sz), "", c)->setRaycastTarget(false);
    return f;
}

// The outer object stays at the holder's origin with no size, so layoutPanel can undo the turn and
// scale there, while Box carries the frame and handles.
GameObject* panel(GameObject* obj, const std::string& name, Vec2 centre, Vec2 size, DecoreObject* d) {
    GameObject* p = uikit::rect(obj, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* inner = uikit::rect(p, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    frame(inner, size);
    // The rotate handle sits where a touch means no rotation.
    handle(inner, "RotateHandle", "ui/icon/rotate_handle", size, DecoreGesture::ROTATE_OFFSET,
           DecoreTouchArea::Kind::Rotate, "", d, nullptr);
    handle(inner, "ScaleHandle", "ui/icon/scale_handle", size, -45, DecoreTouchArea::Kind::Scale, "", d, nullptr);
    handle(inner, "DeleteButton", "ui/icon/delete", size, 45, DecoreTouchArea::Kind::Button,
           "DecoreObject.OnDeleteTapped", d, &DecoreObject::OnDeleteTapped);
    handle(inner, "FlipButton", "ui/icon/flip", size, -135, DecoreTouchArea::Kind::Button, "DecoreObject.OnFlip", d,
           &DecoreObject::OnFlip);
    GameObject* top = handle(inner, "TopButton", "ui/icon/layer_top", size, -90, DecoreTouchArea::Kind::Button,
                             "DecoreObject.OnTopTapped", d, &DecoreObject::OnTopTapped);
    // Replaces the ellipse position: at height 400 the button sits at -200 - 55.2 = -255.2 instead
    // of about -283.
    top->transform().setAnchoredPosition({0, -size.y * 0.5f - kHandle * 0.6f});
    p->setActive(false);
    return p;
}

}  // namespace

std::string ItemName(int decoreId, int itemId) {
    return "Item_" + std::to_string(decoreId) + "_" + std::to_string(itemId);
}
std::string DollName(int characterId) { return "Doll_" + std::to_string(characterId); }

void Place(GameObject* obj, engine::Vec3 position, engine::Vec3 scale, float rotationDeg) {
    auto& t = obj->transform();
    t.setAnchoredPosition(position.xy());
    t.setLocalScale(scale);
    t.setLocalRotation(rotationDeg);
}

void MakeDollHolder(GameObject* holder) {
    if (auto* img = holder->getComponent<engine::Image>()) {
        img->setSprite("");
        img->setColor({0, 0, 0, 0.0001f});
    }
    holder->transform().setSizeDelta({1024, 1024});
}

bool AddDollPicture(GameObject* holder, int characterId, float offsetY) {
    auto* gm = GameManagerData::instance();
    auto doll = gm ? gm->GetCharacterDataWithId(characterId) : nullptr;
    // A missing manager and an unknown id both end here, before anything is added.
    if (!doll) return false;
    GameObject* pic = uikit::rect(holder, "CharacterImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, offsetY}, {600, 1200});
    pic->transform().setLocalScale({0.9f, 0.9f, 1});
    auto* img = pic->addComponent<DollImage>();
    if (!img->hasLayers()) img->buildLayers();  // awake builds them when the holder is active
    auto list = doll->listSelectedItemId;
    img->UpdateSkinWithData(list, doll->GetHairColor());
    img->ApplyLayerColors(*doll);
    for (auto* layer : pic->getComponentsInChildren<engine::Image>(true)) layer->setRaycastTarget(false);
    // First among the children, so the panels and the touch box draw over it.
    pic->setSiblingIndex(0);
    return true;
}

DecoreObject* Create(GameObject* parent, const std::string& sprite, bool interactive) {
    GameObject* obj = uikit::rect(parent, "DecoreItem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* img = uikit::image(obj, sprite);
    // Has to come before the size is read below for the item panel.
    if (!sprite.empty()) img->setNativeSize();
    auto* d = obj->addComponent<DecoreObject>();
    // A miniature ends here: its DecoreObject is disabled and gets no panel, touch box or text
    // field.
    if (!interactive) {
        img->setRaycastTarget(false);
        d->setEnabled(false);
        return d;
    }
    const Vec2 size = sprite.empty() ? Vec2{400, 400} : obj->transform().sizeDelta();
    // Both panels are made because the object isn't known to be a doll yet; Setup later picks one
    // by characterId_.
    d->itemSettingUI = panel(obj, "ItemSettingUI", {0, 0}, size, d);
    // A doll's picture hangs below its holder: the panel and touch area frame the picture.
    const Vec2 dollCentre{0, kDollPictureY}, dollSize{kDollBoxW, kDollBoxH};
    // The box is 1100 high round y = -430, so it spans -980 to 120 in the holder's units.
    d->characterSettingUI = panel(obj, "CharacterSettingUI", dollCentre, dollSize, d);
    GameObject* control = uikit::rect(obj, "CharacterControl", {0.5f, 0.5f}, {0.5f, 0.5f}, dollCentre, dollSize);
    uikit::image(control, "", {1, 1, 1, 0.0001f});
    control->setActive(false);
    d->characterControlImage = control;
    // The bubble's text: a field inside the bubble's body.
    GameObject* field = uikit::rect(obj, "InputText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {300, 160});
    uikit::image(field, "", {1, 1, 1, 0.0001f});
    GameObject* textObj = uikit::fill(field, "Text", 6);
    auto* label = uikit::label(textObj, "", 40, uikit::color::text);
    label->setBestFit(true, 18, 44);
    GameObject* ph = uikit::fill(field, "Placeholder", 6);
    auto* phl = uikit::label(ph, "Tap to type", 32, engine::Color::rgba8(160, 130, 150));
    auto* tf = field->addComponent<engine::TextField>();
    tf->textComponent = label;
    tf->placeholder = phl;
    tf->characterLimit = 40;
    field->setActive(false);
    d->inputText = tf;
    // Panels draw above the text.
    d->itemSettingUI.get()->setAsLastSibling();
    d->characterSettingUI.get()->setAsLastSibling();
    return d;
}

}  // namespace DecoreItemFactory
