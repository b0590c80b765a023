#pragma once
// One openable box, on the root of a box template; its object's name is its
// id. Below it lie its sides and fasteners, a foam block holding one item
// part and optionally a rarity tag spawner. The box is given its part when it
// is placed, becomes interactable when the level makes it the current puzzle,
// counts as solved when no bottom has an unfolded flap, and then takes three
// taps on its foam. The third completes it: the box shrinks away while the
// part flies to the level's bouncing holder, or a special content runs its
// own routine. A wrong move on a glued part tilts the whole box briefly.

#include <memory>
#include <string>
#include <vector>

#include "data/ids/GameIds.h"
#include "data/items/ItemPart.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "meta/house/RarityTagSpawn.h"

class BoxSideBottom;
class ItemGroupDefinition;
class Styrofoam;

class Box : public engine::Component {
  public:
    static constexpr float angle = 1.2f;  // degrees of the wrong-move tilt
    static constexpr int kStyroTapsToOpen = 3;

    Box() = default;
    Box(const Box&) = default;

    int MinMoves() const { return currentMinMoves; }
    const BoxId& Id() const { return id; }

    void InitWithId() { id = BoxId(gameObject().name()); }
    // Gives the box its part (hidden) and dresses it in the look of the
    // part's rarity or room group.
    void SetItemPart(const std::string& partId);
    void SetBoxMaterials(const std::shared_ptr<ItemGroupDefinition>& boxVisuals,
                         const std::shared_ptr<ItemGroupDefinition>& roomGroup);
    void SetGroupStickers(const std::shared_ptr<ItemGroupDefinition>& stickerGroup);
    // Every active part becomes interactable; the minimum moves are fixed.
    void SetInteractable();
    ItemPart* GetItemPart() const;
    ArchetypeId GetArchetypeId() const;
    // No bottom has a Standard flap.
    bool IsSolved() const;
    // The foam is made ready for its taps.
    void SetSolved();
    bool Solved() const { return solved; }
    engine::Bounds GetWorldBounds() const;
    // Centred at the origin, sized as the foam divided by the box's x scale.
    engine::Bounds GetDesignBounds() const;

    // A tap on the foam, at a screen position.
    void OnStyroTapped(engine::Vector3 screenPosition);
    void BoxComplete();
    engine::Routine FreePartCo();
    engine::Routine RunSpecialFreeCo();
    // The tilt of a wrong move, about an axis from the tapped face.
    void Fail(const engine::Vector3& tapWorldPosition, const engine::Vector3& normal);
    bool IsPartAllowedInBuildArea(ItemPart* part) const;
    void HideRarityTag();

    int minMoves = 0;  // authored; 0 or less: the number of parts
    int currentMinMoves = 0;
    engine::Sequence failSequence;
    std::vector<engine::Ref<BoxSideBottom>> bottoms;
    engine::Ref<Styrofoam> styro;
    int styroTapCount = 0;
    bool solved = false;
    engine::Event<> onPartFreed;         // once, when the freed part has arrived
    engine::Event<int> onStyroProgress;  // the new count after each counted foam tap
    BoxId id;
    engine::Ref<RarityTagSpawn> rarityTagSpawn;
    int TotalPartCount = 0;  // the parts counted when the box became interactable

  protected:
    void Awake() override;
    void OnDestroy() override;
};
