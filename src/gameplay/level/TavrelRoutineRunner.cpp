#include "gameplay/level/TavrelRoutineRunner.h"

engine::Component* TavrelRoutineRunner::FindRoutine(std::type_index type) const {
    for (const auto& component : gameObject().components()) {
        if (component->IsDestroying())
            continue;
        if (std::type_index(typeid(*component)) == type)
            return component.get();
    }
    return nullptr;
}
