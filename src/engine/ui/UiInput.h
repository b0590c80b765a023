#pragma once
// Presses and hit tests of the interface. Tests, the built-in player and the
// input layer press controls only through here, so a hidden, disabled or
// non-interactable control is never pressed.
//
// Hit order: root canvases by sortingOrder (scene order between equals), and
// within a canvas the hierarchy depth first, so later siblings and children
// lie over earlier ones. A tap stops on the topmost raycast target: a
// Graphic with raycastTarget or a control, enabled and active, whose
// rectangle holds the point. The tap then goes to the nearest enabled
// control at or above that object; a control that is not interactable
// swallows it.

#include "engine/math/Types.h"

namespace engine {

class Button;
class Object;
class Selectable;

namespace ui {

// Presses the control when it is active in the hierarchy, enabled and
// interactable: a button runs its click listeners in order, a toggle flips.
// Otherwise logs a warning that names the control and why, and returns false.
bool Click(Selectable& control);

// The topmost raycast target's object under the screen point, or null.
Object* RaycastObject(const Vector2& screen);
// True when a tap at the point would stop on the interface.
bool IsPointerOverUi(const Vector2& screen);
// The control a tap at the point would press, or null (nothing there, or it
// is not interactable).
Selectable* SelectableAt(const Vector2& screen);
// The same, when that control is a button.
Button* ButtonAt(const Vector2& screen);
// A tap at a screen point: presses SelectableAt(screen) through Click. False
// when nothing was pressed.
bool TapAt(const Vector2& screen);

}  // namespace ui
}  // namespace engine
