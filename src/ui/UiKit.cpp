/*
 * Builds interface nodes for screens made in code, by creating objects and adding engine
 * components with shared defaults. rect() makes the objects, and fill() and pillButton() go
 * through it; image(), label() and button() each add a component to an object that already exists.
 * Call image() before button() on the same object, because button() looks for its tint target only
 * once, as it is made.
 */
#include "ui/UiKit.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace uikit {

GameObject* rect(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                 Vec2 pivot) {
    GameObject* o = parent->engine().createObject(name, parent);
    auto& t = o->transform();
    t.setRect(true);
    t.setAnchors(anchorMin, anchorMax);
    t.setPivot(pivot);
    t.setAnchoredPosition(pos);
    // The size is added to the span between the anchors. With equal anchors it is the size itself;
    // with anchors 0 and 1 in a parent 860 wide, -120 gives 740.
    t.setSizeDelta(size);
    return o;
}

// An inset of 10 gives a size of -20 on each axis, and the centred default pivot splits that into
// 10 on every side.
GameObject* fill(GameObject* parent, const std::string& name, float inset) {
    return rect(parent, name, {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

Image* image(GameObject* obj, const std::string& sprite, Color c) {
    auto* img = obj->addComponent<Image>();
    if (!sprite.empty()) img->setSprite(sprite);
    img->setColor(c);
    if (!sprite.empty()) {
        // Panels, buttons and tab backs have nine-slice borders; draw them sliced.
        if (sprite.rfind("ui/button/button_", 0) == 0 && sprite != "ui/button/button_round") img->setType(ImageType::Sliced);
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (sprite.rfind("ui/panel/", 0) == 0 && sprite != "ui/panel/panel_dim") img->setType(ImageType::Sliced);
        if (sprite == "ui/tab/tab_back" || sprite == "ui/tab/tab_selected") img->setType(ImageType::Sliced);
    }
    return img;
}

Label* label(GameObject* obj, const std::string& text, int size, Color c, int align) {
    auto* l = obj->addComponent<Label>(text);
    l->setFontSize(size);
    l->setColor(c);
    l->setAlignment(static_cast<TextAnchor>(align));
    // Lets a tap on the text reach the button behind it.
    l->setRaycastTarget(false);
    return l;
}

Button* button(GameObject* obj, const std::string& handler, Component* target, std::function<void()> fn) {
    auto* b = obj->addComponent<Button>();
    if (auto* g = obj->getComponent<Graphic>()) b->targetGraphic = g;
    PersistentCall call;
    call.handler = handler;
    call.target = target;
    call.accepts = [](const Component&) { return true; };
    // Neither the target nor the JSON argument is passed on to fn, so fn must capture what it
    // needs, and those captures must stay valid for as long as the button can be tapped.
    call.call = [fn = std::move(fn)](Component&, const nlohmann::json&) {
        if (fn) fn();
    };
    b->persistentCalls.push_back(std::move(call));
    return b;
}

namespace {
// The button art comes in the palette's colours; a tint over it would only darken it.
const char* coloredButtonSprite(Color tint) {
    struct Entry {
        Color c;
        const char* sprite;
    };
    static const Entry table[] = {{color::violet, "ui/button/button_purple"}, {color::sun, "ui/button/button_yellow"},
                                  {color::mint, "ui/button/button_green"},    {color::pink, "ui/button/button_pink"},
                                  {color::pinkDark, "ui/button/button_red"}};
    // Needs an exact colour match; for any other tint the nullptr makes pillButton() use the round
    // sprite and colour it.
    for (auto& e : table)
        if (e.c == tint) return e.sprite;
    return nullptr;
}
}  // namespace

GameObject* pillButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color tint,
                       const std::string& caption, const std::string& handler, Component* target,
                       std::function<void()> fn, const std::string& icon) {
    GameObject* o = rect(parent, name, anchor, anchor, pos, size);
    if (const char* sprite = coloredButtonSprite(tint))
        image(o, sprite);
    else
        image(o, "ui/button/button_round", tint);
    button(o, handler, target, std::move(fn));
    if (!icon.empty()) {
        // The icon takes 62 % of the button on both axes: a 100 x 100 button gets a 62 x 62 icon.
        GameObject* ic = rect(o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size * 0.62f);
        image(ic, icon)->setRaycastTarget(false);
    }
    if (!caption.empty()) {
        // Hangs below the button: centred 30 under the bottom edge and 48 high, it runs from 6 to
        // 54 under it, and is 60 wider than the button.
        GameObject* cap = rect(o, "Caption", {0, 0}, {1, 0}, {0, -30}, {60, 48});
        label(cap, caption, 30, color::text);
    }
    return o;
}

}  // namespace uikit
