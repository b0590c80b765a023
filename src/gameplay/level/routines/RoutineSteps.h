#pragma once
// Steps that several routines of the level loop share: finding the in-level
// panel, switching the play field, the covered cut between play field and
// house, the point a flight to an interface button aims at, and the way back
// into the loop when a routine cannot do its job.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"

class IngamePanel;
class Level;
class LevelMode;
class ToHouseTransition;

namespace RoutineSteps {

// The level mode's in-level panel, else the screen manager's current panel
// when it is one; null without either.
IngamePanel* Panel(const LevelMode* mode);

void HideItemCompleteOverlay();

// Build area and box queue of the level switched on or off at once.
void SetPlayFieldOn(Level* level, bool on);

// Covers the screen with the fade, runs `underCover`, waits `coveredSeconds`,
// uncovers and switches the fade off again. Without a fade that can cover
// (none, or one whose object cannot become active) the switch happens
// uncovered with the same pause, and a warning says so.
engine::Routine FadeOverCo(engine::Ref<ToHouseTransition> transition,
                           std::function<void()> underCover, float coveredSeconds);

// Where the ray meets the floor: the horizontal plane through the origin; the
// origin itself when the ray does not meet it ahead of its start.
engine::Vector3 FloorPointUnder(const engine::Ray& ray);

// A wait that lasts while the started routine runs (and not once it is gone).
template <class R>
engine::WaitWhile WhileRunning(engine::Ref<R> routine) {
    return engine::WaitWhile{[routine] {
        const R* r = routine.Get();
        return r != nullptr && r->Running();
    }};
}

// A routine that cannot go on hands the player back to the level loop rather
// than leaving input off: a warning with `why`, the standard camera, and the
// loop's next step. Without a level mode only an error is logged.
void ReturnToLoop(LevelMode* mode, const std::string& why);

}  // namespace RoutineSteps
