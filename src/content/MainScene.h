#pragma once
// The scene "Main": the save, the routine runner and the camera shakes; the
// interface (its camera, canvas and screen manager with every screen
// template); the level mode with its cameras, its fade to the house and the
// play field (the level with its drag and finger selection, the free-part
// holder, the box queue, the build area and the prize machine); and Main,
// which enters the level mode on its first frame.
//
// The shared value assets are made here, once per scene, and wired into
// every component that tells or hears them.

#include "engine/core/World.h"

namespace content {

struct GameAssets;

// Names of the scene objects that tests and the built-in player look up.
inline constexpr const char* kLevelModeObject = "LevelMode";
inline constexpr const char* kLevelObject = "Level";

void BuildMainScene(engine::World& world, const GameAssets& assets);

}  // namespace content
