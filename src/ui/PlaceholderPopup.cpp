/*
 * Builds a whole popup in code from three strings bound to the layout, and closes it through
 * whichever owner it finds. awake() creates the backdrop first and the panel second, both under
 * the root, and then fills the panel. The backdrop and the OK button both run Close(). The last
 * step of awake() passes the finished panel and backdrop image to an AnimationPopup on the same
 * object, if there is one.
 */
#include "ui/PlaceholderPopup.h"

#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"
#include "ui/UiKit.h"

using namespace engine;

// The first match wins: a CachePopup found through the parents, then an AnimationPopup on this
// very object, then plain deactivation.
void PlaceholderPopup::Close() {
    if (auto* slot = gameObject()->getComponentInParent<CachePopup>())
        slot->OnHide();
    else if (auto* anim = gameObject()->getComponent<AnimationPopup>())
        anim->OnHide();
    else
        gameObject()->setActive(false);
}

void PlaceholderPopup::awake() {
    GameObject* root = gameObject();
    root->transform().setRect(true);
    GameObject* bg = uikit::fill(root, "Background");
    Image* dim = uikit::image(bg, "", uikit::color::dim);
    uikit::button(bg, "PlaceholderPopup.Close", this, [this] { Close(); });
    GameObject* content = uikit::rect(root, "Content", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {860, 820});
    uikit::image(content, "ui/panel/panel_main");
    // The anchors span the panel's width, so the size of -60 is taken off it: 860 - 60 = 800 wide,
    // and 150 high.
    GameObject* header = uikit::rect(content, "Header", {0, 1}, {1, 1}, {0, -10}, {-60, 150}, {0.5f, 1});
    uikit::image(header, "ui/panel/panel_header");
    uikit::label(uikit::fill(header, "Title"), title, 60, Color::white());
    // With no icon the picture node is not made at all; the other nodes keep their fixed places.
    if (!icon.empty()) {
        GameObject* pic = uikit::rect(content, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {220, 220});
        uikit::image(pic, icon)->setPreserveAspect(true);
    }
    GameObject* text = uikit::rect(content, "Message", {0, 0.5f}, {1, 0.5f}, {0, -110}, {-120, 200});
    auto* l = uikit::label(text, message, 38);
    l->setWrap(true);
    GameObject* soon = uikit::rect(content, "Soon", {0, 0.5f}, {1, 0.5f}, {0, -215}, {-120, 60});
    uikit::label(soon, "Coming soon", 34, uikit::color::violet);
    GameObject* close = uikit::rect(content, "ButtonClose", {0.5f, 0}, {0.5f, 0}, {0, 90}, {360, 110});
    uikit::image(close, "ui/button/button_pink");
    uikit::button(close, "PlaceholderPopup.Close", this, [this] { Close(); });
    uikit::label(uikit::fill(close, "Text"), "OK", 48, Color::white());
    if (auto* anim = root->getComponent<AnimationPopup>()) {
        anim->content = content;
        anim->background = dim;
    }
}

PD_REGISTER_COMPONENT(PlaceholderPopup) {
    bind.field("title", &PlaceholderPopup::title)
        .field("message", &PlaceholderPopup::message)
        .field("icon", &PlaceholderPopup::icon)
        .handler("Close", &PlaceholderPopup::Close);
}
