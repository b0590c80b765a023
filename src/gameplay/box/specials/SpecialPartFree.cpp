/*
 * Starts the content's routine and guarantees an end: done is cleared before the start, so a
 * content finishing immediately stays done.
 */
#include "gameplay/box/specials/SpecialPartFree.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"

void SpecialPartFree::Execute() {
    done = false;
    const engine::RoutineHandle handle = StartRoutine(ExecuteCo());
    if (!handle) {
        engine::Log::Error("The special content \"" + gameObject().name() +
                           "\" could not start; it counts as done");
        done = true;
    }
}
