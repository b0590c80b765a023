/*
 * Finds an already hosted routine by its exact runtime class, so that StartRoutine reuses it.
 */
#include "gameplay/level/TavrelRoutineRunner.h"

engine::Component* TavrelRoutineRunner::FindRoutine(std::type_index type) const {
    for (const auto& component : gameObject().components()) {
        // A component being destroyed must not be handed out again.
        if (component->IsDestroying())
            continue;
        const engine::Component& routine = *component;
        if (std::type_index(typeid(routine)) == type)
            return component.get();
    }
    return nullptr;
}
