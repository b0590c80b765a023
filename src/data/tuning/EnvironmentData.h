#pragma once
// One colour set of the play scene.

#include <string>

#include "engine/math/Color.h"

class EnvironmentData {
  public:
    std::string name;
    engine::Color puzzleBackground{0.55f, 0.75f, 0.9f, 1.0f};  // camera background
    engine::Color floorHighlight{1.0f, 1.0f, 1.0f, 0.35f};
    engine::Color buildAreaA{0.85f, 0.85f, 0.8f, 1.0f};  // second material of a build slot
    engine::Color buildAreaB{0.7f, 0.7f, 0.65f, 1.0f};   // first material of a build slot
};
