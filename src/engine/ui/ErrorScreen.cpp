/*
 * Builds a screen from a canvas, a plain background and two wrapped labels, with the title in a
 * band near the top and the details below it. The bands are anchored as fractions of the parent,
 * so they follow its size.
 */
#include "engine/ui/ErrorScreen.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"

namespace engine {

namespace {

// The negative width delta is taken off the anchored span: a parent 1080 wide leaves 1000. The
// height follows the anchors alone.
GameObject* stretched(Engine& engine, const std::string& name, GameObject* parent, Vec2 min, Vec2 max) {
    GameObject* go = engine.createObject(name, parent);
    Transform& t = go->transform();
    t.setRect(true);
    t.setAnchors(min, max);
    t.setSizeDelta({-80, 0});  // a margin left and right
    return go;
}

}  // namespace

GameObject* buildErrorScreen(Engine& engine, const std::string& title, const std::vector<std::string>& lines) {
    GameObject* root = engine.createObject("ErrorScreen");
    auto* canvas = root->addComponent<Canvas>();
    canvas->setReferenceResolution({1080, 1920});
    // The event system tests higher orders first, so this screen gets taps ahead of canvases
    // ordered below 1000.
    canvas->setSortingOrder(1000);
    canvas->setCoversReservedStrips(true);
    GameObject* back = engine.createObject("Background", root);
    back->transform().setRect(true);
    back->transform().setAnchors({0, 0}, {1, 1});
    back->transform().setSizeDelta({0, 0});
    back->addComponent<Image>()->setColor(Color::rgba8(255, 240, 246));

    auto* heading = stretched(engine, "Title", root, {0, 0.82f}, {1, 0.94f})->addComponent<Label>(title);
    heading->setFontSize(56);
    heading->setAlignment(TextAnchor::MiddleCenter);
    heading->setColor(Color::rgba8(74, 52, 92));
    heading->setWrap(true);
    heading->setRaycastTarget(false);

    std::string text;
    // A blank line parts the entries, and none is put before the first, because the separator
    // waits until there is text.
    for (const auto& line : lines) text += (text.empty() ? "" : "\n\n") + line;
    auto* body = stretched(engine, "Details", root, {0, 0.08f}, {1, 0.8f})->addComponent<Label>(text);
    body->setFontSize(34);
    body->setAlignment(TextAnchor::UpperLeft);
    body->setColor(Color::rgba8(74, 52, 92));
    body->setWrap(true);
    body->setRaycastTarget(false);
    return root;
}

}  // namespace engine
