#pragma once
// What a blink touches: the components of a kind under its target (inactive
// ones too) that carry no BlinkFxExclude, each captured once with its
// normal look.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "gameplay/fx/BlinkFxExclude.h"

namespace blink {

// Appends every not yet captured T under `target` with `look(t)`.
template <class T, class V, class Look>
void Capture(const engine::Object* target, std::vector<std::pair<engine::Ref<T>, V>>& captured,
             Look look) {
    if (target == nullptr)
        return;
    for (T* t : target->GetComponentsInChildren<T>(true)) {
        if (t->template GetComponent<BlinkFxExclude>() != nullptr)
            continue;
        const bool known = std::any_of(captured.begin(), captured.end(),
                                       [t](const auto& entry) { return entry.first.Get() == t; });
        if (!known)
            captured.emplace_back(engine::Ref<T>(t), look(*t));
    }
}

// Calls `apply(t, normal look)` for every captured T still alive.
template <class T, class V, class Apply>
void ForEachAlive(const std::vector<std::pair<engine::Ref<T>, V>>& captured, Apply apply) {
    for (const auto& [ref, value] : captured) {
        if (T* t = ref.Get())
            apply(*t, value);
    }
}

}  // namespace blink
