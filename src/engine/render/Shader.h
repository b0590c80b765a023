#pragma once
// A shader as the game sees it: a name that materials refer to. Nothing is
// drawn, so it carries no code.

#include <string>
#include <utility>

namespace engine {

struct Shader {
    Shader() = default;
    explicit Shader(std::string nameIn) : name(std::move(nameIn)) {}

    std::string name;
};

}  // namespace engine
