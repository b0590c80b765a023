/*
 * Builds interface objects in the World, each a child of the object passed in, except a screen
 * root, which starts a tree of its own. Widget and Layer set up the rectangle; labels, buttons and
 * backdrops start from one of them and add their components to it. Nothing is kept between calls,
 * so the parents that callers pass decide the shape of the tree.
 */
#include "content/ScreenWidgets.h"

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::widgets {

using engine::Object;
using engine::Vector2;

Object* ScreenRoot(engine::World& world, std::string name) {
    Object* root = world.CreateTemplate(std::move(name));
    root->SetActive(false);
    // Comes after the deactivation, so the components and children of a screen are added under an
    // inactive root.
    root->AddComponent<engine::RectTransform>()->Stretch();
    return root;
}

Object* Widget(Object& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    Object* object = parent.world().CreateObject(std::move(name), &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Equal anchors pin the rectangle to one point of the parent, so the size delta is its full
    // size.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

Object* Layer(Object& parent, std::string name) {
    Object* object = parent.world().CreateObject(std::move(name), &parent);
    object->AddComponent<engine::RectTransform>()->Stretch();
    return object;
}

void Backdrop(Object& root) {
    Object* backdrop = Layer(root, "Backdrop");
    backdrop->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
}

engine::Image* Picture(Object& object, bool catchesTaps) {
    auto* image = object.AddComponent<engine::Image>();
    image->raycastTarget = catchesTaps;
    return image;
}

engine::Text* Label(Object& parent, std::string name, std::string text, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    Object* object = Widget(parent, std::move(name), anchor, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = std::move(text);
    // Lets a tap on a button's caption reach the picture beneath it.
    label->raycastTarget = false;
    return label;
}

Object* ButtonWidget(Object& parent, std::string name, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    Object* object = Widget(parent, std::move(name), anchor, position, size);
    Picture(*object, true);
    object->AddComponent<engine::Button>();
    return object;
}

}  // namespace content::widgets
