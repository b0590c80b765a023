#pragma once
// A texture as the game sees it: a name and a size in pixels; no pixels.

#include <string>
#include <utility>

namespace engine {

struct Texture {
    Texture() = default;
    Texture(std::string nameIn, int widthIn, int heightIn)
        : name(std::move(nameIn)), width(widthIn), height(heightIn) {}

    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace engine
