/*
 * Empties the collider list in Awake and refills it from the hierarchy.
 */
#include "gameplay/box/MultiCollider.h"

#include "engine/core/Object.h"

void MultiCollider::Awake() {
    colliders.clear();
    for (engine::BoxCollider* c : gameObject().GetComponentsInChildren<engine::BoxCollider>())
        colliders.emplace_back(c);
}
