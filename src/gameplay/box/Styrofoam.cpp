/*
 * Drives the foam's effects and passes item calls on to the archetype below it. SetItemPart
 * chooses the part and may hide the archetype's object; Explode later shows that object and turns
 * the foam's mesh off. Effects, mesh and archetype are resolved at the moment of use, and a
 * missing one makes that step do nothing.
 */
#include "gameplay/box/Styrofoam.h"

#include "data/db/ItemDB.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TransformTweens.h"

namespace {

void SetEffectActive(const engine::Ref<engine::ParticleSystem>& effect, bool active) {
    if (engine::ParticleSystem* fx = effect.Get())
        fx->gameObject().SetActive(active);
}

}  // namespace

void Styrofoam::Awake() {
    SetEffectActive(explodeFx, false);
    SetEffectActive(rareShineFx, false);
    SetEffectActive(epicShineFx, false);
    FindArchetype();
}

void Styrofoam::FindArchetype() {
    // The lookup has to find the archetype even after SetItemPart has hidden its object, since the
    // next SetItemPart runs it again.
    archetype = engine::Ref<Archetype>(GetComponentInChildren<Archetype>(true));
}

engine::Bounds Styrofoam::WorldBounds() const {
    const engine::MeshRenderer* renderer = mesh.Get();
    // Without a mesh the bounds shrink to the foam's own position, so GetCenter still returns a
    // usable point.
    return renderer != nullptr ? renderer->bounds() : engine::Bounds(transform().position(), {});
}

void Styrofoam::SetItemPart(const std::string& id, bool hidePart) {
    FindArchetype();
    Archetype* holder = archetype.Get();
    if (holder == nullptr)
        return;
    holder->SetItemPart(id);
    holder->gameObject().SetActive(!hidePart);
}

ItemPart* Styrofoam::GetItemPart() const {
    const Archetype* holder = archetype.Get();
    return holder != nullptr ? holder->GetItemPart() : nullptr;
}

ArchetypeId Styrofoam::GetArchetypeId() const {
    const Archetype* holder = archetype.Get();
    return holder != nullptr ? holder->Id() : ArchetypeId();
}

void Styrofoam::SetReady() {
    const engine::MeshRenderer* renderer = mesh.Get();
    // The animator sits on the mesh's object, so a missing mesh also means no trigger.
    engine::Animator* animator =
        renderer != nullptr ? renderer->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr)
        animator->SetTrigger("Ready");
}

void Styrofoam::ShowShine(const std::shared_ptr<ItemRarity>& rarity) {
    const Variables* variables = CurrentVariables();
    // A null rarity must stop here: it would compare equal to a null Rare() or Epic() and light a
    // shine.
    if (rarity == nullptr || variables == nullptr || variables->itemDB == nullptr)
        return;
    const ItemDB& items = *variables->itemDB;
    // Rarities are the database's own objects: compared by identity.
    if (rarity == items.Rare()) {
        SetEffectActive(rareShineFx, true);
    } else if (rarity == items.Epic()) {
        SetEffectActive(epicShineFx, true);
    }
}

void Styrofoam::Blink() {
    if (BlinkFxBase* blink = redBlink.Get())
        blink->Trigger();
}

void Styrofoam::Bop(int /*tapCount*/) {
    // Two running bops would fight over the same scale. The new one takes over wherever the old
    // one stopped and ends at 1.0 after 0.12 s, so quick taps never add up.
    bopSequence.Kill();
    engine::Transform& t = transform();
    bopSequence = engine::Sequence::Create();
    bopSequence.Append(engine::TweenScale(t, 1.05f, 0.02f))
        .Append(engine::TweenScale(t, 1.0f, 0.1f));
}

void Styrofoam::Explode() {
    if (Archetype* holder = archetype.Get())
        holder->gameObject().SetActive(true);
    // Only the renderer goes off; deactivating its object would also switch off everything below
    // it.
    if (engine::MeshRenderer* renderer = mesh.Get())
        renderer->SetEnabled(false);
    SetEffectActive(explodeFx, true);
}

void Styrofoam::OnDeselect() {
    for (const engine::Finger& finger : engine::Input::Fingers()) {
        // The first tapping finger ends the loop, so a call raises at most one event, and a
        // release without a tap raises none.
        if (finger.tap) {
            tapped.Invoke({finger.screenPosition.x, finger.screenPosition.y, 0.0f});
            return;
        }
    }
}
