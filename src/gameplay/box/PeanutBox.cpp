/*
 * Releases a group of peanuts once a flap next to it folds. One frame after start it casts its box
 * in six directions and stores the flaps it meets in adjacentSides, leaving out those that lie on
 * other flaps found. Each fold reported to OnBoxPartFolded is then checked against that list, and
 * the first match activates the peanuts for good.
 */
#include "gameplay/box/PeanutBox.h"

#include <algorithm>
#include <array>

#include "base/util/BoxColliderExtensions.h"
#include "base/util/Layers.h"
#include "base/util/PhysicsHelper.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/Peanut.h"

namespace {

constexpr std::size_t kHitBufferSize = 10;

bool Contains(const std::vector<BoxSide*>& list, const BoxSide* side) {
    return std::find(list.begin(), list.end(), side) != list.end();
}

}  // namespace

void PeanutBox::Start() {
    StartRoutine(FindAdjacentSidesCo());
}

engine::Routine PeanutBox::FindAdjacentSidesCo() {
    co_await engine::NextFrame{};
    // Without peanuts the list stays empty and no fold sets anything off.
    if (gameObject().GetComponentsInChildren<Peanut>().empty())
        co_return;
    const engine::BoxCollider* volume = collider.Get();
    if (volume == nullptr)
        co_return;
    const auto world = Tavrel::Base::BoxColliderExtensions::GetWorldBox(*volume);
    std::array<engine::RaycastHit, kHitBufferSize> hits{};
    const engine::Transform& t = transform();
    // Both ways along each of the object's own axes, so the casts turn with it.
    for (const engine::Vector3& direction :
         {t.up(), t.right(), t.forward(), -t.up(), -t.right(), -t.forward()}) {
        const int count = Tavrel::Base::PhysicsHelper::BoxCastNonAlloc(
            *world, direction, hits, kReach, Tavrel::Base::Layers::BoxSide.Mask());
        // Starts afresh for each direction, so only flaps met in the same direction are weighed
        // against each other.
        std::vector<BoxSide*> found;
        for (int i = 0; i < count; ++i) {
            const engine::Collider* c = hits[static_cast<std::size_t>(i)].collider.Get();
            BoxSide* side = c != nullptr ? c->GetComponentInParent<BoxSide>() : nullptr;
            if (side != nullptr && !Contains(found, side))
                found.push_back(side);
        }
        // Flaps lying on another flap found are not next to the peanuts.
        std::vector<BoxSide*> onTop;
        for (BoxSide* side : found) {
            std::vector<BoxPart*> holders;
            side->GetHoldingParts(holders);
            for (BoxPart* holder : holders) {
                if (auto* flap = dynamic_cast<BoxSide*>(holder);
                    flap != nullptr && !Contains(onTop, flap))
                    onTop.push_back(flap);
            }
        }
        for (BoxSide* side : found) {
            // A flap met in two directions is listed twice; OnBoxPartFolded stops at the first
            // match, so it still counts once.
            if (!Contains(onTop, side))
                adjacentSides.emplace_back(side);
        }
    }
}

void PeanutBox::Activate() {
    if (activated)
        return;
    activated = true;
    for (Peanut* peanut : gameObject().GetComponentsInChildren<Peanut>())
        peanut->Activate();
}

void PeanutBox::OnBoxPartFolded(engine::Ref<BoxPart> boxPart) {
    // A tape or an empty reference gives null here and is ignored.
    const auto* side = dynamic_cast<const BoxSide*>(boxPart.Get());
    if (side == nullptr)
        return;
    for (const engine::Ref<BoxSide>& adjacent : adjacentSides) {
        if (adjacent.Get() == side) {
            Activate();
            return;
        }
    }
}
