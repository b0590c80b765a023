#pragma once
// What the box mechanics ask of the level mode: the outcome of every tap on
// the box, and camera blends. Kept in one place so that the parts need not
// know how the mode is found.

#include <string_view>

class BoxPart;
class LevelMode;

namespace LevelModeLink {

// The level mode when it is the current game mode (Main's controller), else null.
LevelMode* Current();
// The level mode registered with Main's controller, current or not; null (with
// the controller's error) when none.
LevelMode* Registered();

// LevelMode.RegisterTap(success) when there is a mode.
void RegisterTap(LevelMode* mode, bool success);
// Blends the mode's camera system to the named virtual camera.
void BlendTo(LevelMode* mode, std::string_view cameraName);
// Cuts the mode's camera system to the named virtual camera.
void CutTo(LevelMode* mode, std::string_view cameraName);
// Hands an opened part to the removed-parts holder of the level above it (or
// of the scene's level), which clears it with the level.
void SetAsRemovedPart(BoxPart& part);

}  // namespace LevelModeLink
