#pragma once
// The pieces every screen template is built of: screen roots and overlays,
// rectangles anchored on their parent, stretched layers, backdrops, pictures,
// labels and buttons. A screen root stays an inactive template, outside every
// scene, until the UiManager shows a copy of it. Sizes and positions are in
// canvas units, anchors in 0..1 of the parent's rectangle. What they return
// belongs to the World: keep it in a Ref where it must outlive the build.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/screens/TavrelButton.h"

namespace engine {
class Image;
class Text;
class World;
}  // namespace engine

namespace content::widgets {

inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};

// A template root named `name`: inactive, stretched over the canvas.
engine::Object* ScreenRoot(engine::World& world, std::string name);

// A child rectangle of `size`, placed at `position` from `anchor` of `parent`.
engine::Object* Widget(engine::Object& parent, std::string name, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size);

// A child rectangle over the whole of `parent`.
engine::Object* Layer(engine::Object& parent, std::string name);

// A dimmed layer over the whole of `root`: taps stop on it.
void Backdrop(engine::Object& root);

// The screen `T` on a new overlay template: a screen root with a backdrop.
template <class T>
T* MakeOverlay(engine::World& world, std::string name) {
    engine::Object* root = ScreenRoot(world, std::move(name));
    Backdrop(*root);
    return root->AddComponent<T>();
}

// An image on `object`; it lets taps through unless `catchesTaps`.
engine::Image* Picture(engine::Object& object, bool catchesTaps = false);

// A text child that lets taps through.
engine::Text* Label(engine::Object& parent, std::string name, std::string text,
                    engine::Vector2 anchor = kCentre, engine::Vector2 position = {0.0f, 0.0f},
                    engine::Vector2 size = {200.0f, 60.0f});

// The tappable base of every button: a widget with a picture that catches
// taps and the interface button. MakeButton puts the screen's button on it.
engine::Object* ButtonWidget(engine::Object& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);

// A button of class `B` (a TavrelButton) playing `tapSfx` (may be empty) on
// every tap, with a "Caption" label unless `caption` is empty.
template <class B = TavrelButton>
B* MakeButton(engine::Object& parent, std::string name, engine::Vector2 anchor,
              engine::Vector2 position, engine::Vector2 size, std::string caption,
              std::shared_ptr<AudioSfx> tapSfx) {
    engine::Object* object = ButtonWidget(parent, std::move(name), anchor, position, size);
    auto* button = object->AddComponent<B>();
    button->tapSfx = std::move(tapSfx);
    if (!caption.empty())
        Label(*object, "Caption", std::move(caption));
    return button;
}

}  // namespace content::widgets
