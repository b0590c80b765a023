#pragma once
// An interface text: the string shown, its colour and whether it casts its
// drop shadow. Nothing is drawn.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    std::string text;
    bool shadow = false;
};

}  // namespace engine
