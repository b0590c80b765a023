#pragma once
// The foam block inside a box: it holds the box's one item part inside its
// archetype, takes the three taps that open a solved box (two bops and an
// explosion), and blinks red at a tap before the box is solved.

#include <memory>
#include <string>

#include "data/ids/GameIds.h"
#include "data/items/Archetype.h"
#include "data/items/ItemPart.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/fx/BlinkFxBase.h"

class ItemRarity;

class Styrofoam : public engine::Component {
  public:
    Styrofoam() = default;
    Styrofoam(const Styrofoam&) = default;

    engine::Bounds WorldBounds() const;
    engine::Vector3 GetCenter() const { return WorldBounds().center; }

    // The archetype (looked up again) picks the part; its object shows or hides.
    void SetItemPart(const std::string& id, bool hidePart);
    ItemPart* GetItemPart() const;
    ArchetypeId GetArchetypeId() const;

    // The foam is ready for its taps: the animator hears "Ready".
    void SetReady();
    // The shine of a rare or an epic part; nothing for any other rarity.
    void ShowShine(const std::shared_ptr<ItemRarity>& rarity);
    void Blink();
    // A quick squash; the count is not used.
    void Bop(int tapCount);
    // The part shows, the foam mesh goes and the burst plays.
    void Explode();

    // Bound to the foam's finger selectable: a tap raises `tapped` with the
    // screen position of the first tapping finger.
    void OnDeselect();
    void OnSelected() {}

    engine::Ref<engine::MeshRenderer> mesh;  // its object carries the animator
    engine::Ref<engine::ParticleSystem> explodeFx;
    engine::Ref<engine::ParticleSystem> rareShineFx;
    engine::Ref<engine::ParticleSystem> epicShineFx;
    engine::Ref<BlinkFxBase> redBlink;
    engine::Ref<Archetype> archetype;
    engine::Sequence bopSequence;
    engine::Event<engine::Vector3> tapped;

  protected:
    // The effects start off; the archetype is the first below the foam.
    void Awake() override;

  private:
    void FindArchetype();
};
