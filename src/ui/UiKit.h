// UiKit: small helpers for screens built in code: rect nodes, solid or sprite images, labels
// and buttons whose taps run a "Type.Method" handler (the name the automation driver and the
// layouts use), with the game's colours.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace uikit {

// Palette of the game's screens.
namespace color {
constexpr engine::Color bgTop = engine::Color::rgba8(255, 226, 236);
constexpr engine::Color panel = engine::Color::rgba8(255, 250, 252);
constexpr engine::Color pink = engine::Color::rgba8(255, 120, 170);
constexpr engine::Color pinkDark = engine::Color::rgba8(214, 72, 128);
constexpr engine::Color violet = engine::Color::rgba8(150, 110, 230);
constexpr engine::Color mint = engine::Color::rgba8(92, 200, 170);
constexpr engine::Color sun = engine::Color::rgba8(255, 190, 80);
constexpr engine::Color text = engine::Color::rgba8(90, 50, 80);
constexpr engine::Color cell = engine::Color::rgba8(255, 255, 255);
constexpr engine::Color cellSelected = engine::Color::rgba8(255, 214, 230);
constexpr engine::Color dim = engine::Color::rgba8(30, 10, 30, 200);
}  // namespace color

// A rect child: anchors, anchored position and size delta.
engine::GameObject* rect(engine::GameObject* parent, const std::string& name, engine::Vec2 anchorMin,
                         engine::Vec2 anchorMax, engine::Vec2 pos = {0, 0}, engine::Vec2 size = {0, 0},
                         engine::Vec2 pivot = {0.5f, 0.5f});
// A rect that fills its parent (with an inset on every side).
engine::GameObject* fill(engine::GameObject* parent, const std::string& name, float inset = 0);
engine::Image* image(engine::GameObject* obj, const std::string& sprite, engine::Color color = engine::Color::white());
engine::Label* label(engine::GameObject* obj, const std::string& text, int size, engine::Color color = color::text,
                     int align = 4 /* MiddleCenter */);
// A button on obj (its image is the tint target) that runs fn; the driver knows it as handler.
engine::Button* button(engine::GameObject* obj, const std::string& handler, engine::Component* target,
                       std::function<void()> fn);
// A rounded button with a sprite background, an optional icon and a caption below or inside.
engine::GameObject* pillButton(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 pos, engine::Vec2 size, engine::Color tint, const std::string& caption,
                               const std::string& handler, engine::Component* target, std::function<void()> fn,
                               const std::string& icon = "");

}  // namespace uikit
