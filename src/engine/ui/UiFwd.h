#pragma once
// Forward header of engine/ui: the interface component names.

namespace engine {

class Canvas;
class RectTransform;
class Graphic;
class Image;
class Text;
class Shadow;
class Selectable;
class Button;
class Toggle;

}  // namespace engine
