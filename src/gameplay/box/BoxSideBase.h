#pragma once
// The common base of flaps, loose sides and bottoms: the box tree and the
// contact rules. Each side takes as its parent the nearest side above it in
// the object hierarchy; sides without one are the bottoms. A side may open
// only when nothing holds or glues it and its child flaps are open:
// - a part holds the side when it is no glue part and not the side's parent,
//   faces the same way (facing above 0.98) and lies on its outer side (depth
//   below -0.01);
// - a glue part glues it when it is not the side's parent and either glues
//   in all directions or (is not a tape of this side alone, lies at depth
//   below 0.01 and faces above -0.7).

#include <array>
#include <memory>
#include <vector>

#include "base/util/Direction.h"
#include "data/tuning/TuningRecords.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/box/BoxPart.h"

namespace engine {
class FeedbackSequence;
}
class BoxSide;
class Variables;

class BoxSideBase : public BoxPart {
  public:
    static constexpr std::size_t kOverlapBufferSize = 10;

    BoxSideBase() = default;
    // The tree and the buffers of a copy are made again when it is created.
    BoxSideBase(const BoxSideBase&) = default;

    engine::Bounds WorldBounds() const;
    engine::Bounds LocalBounds() const;
    BoxSideBase* Parent() const { return parent.Get(); }

    void SetMaterials(ItemGroupDefinition& group) override;
    bool CanFold() override;

    void AddChild(BoxSide* child);
    void RemoveChild(BoxSide* child);
    const std::vector<engine::Ref<BoxSide>>& GetChildren() const { return children; }

    bool IsBottom() const { return !parent; }
    bool ConnectsToBottom() const;
    // Some child flap is still Standard.
    bool HasActiveChildren() const;

    // Holders of this side; the second argument is not used.
    void GetHoldingParts(std::vector<BoxPart*>& holdingSides, BoxSideBase* hest = nullptr);
    int GetNrOfHoldingSides();
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }
    // Holders that `ignoringPart`'s ignore list does not name.
    int GetNrOfNotIgnoredHoldingSides(BoxPart* ignoringPart);
    bool HasNotIgnoredHoldingSides(BoxPart* ignoringPart) {
        return GetNrOfNotIgnoredHoldingSides(ignoringPart) > 0;
    }
    void GetGlueParts(std::vector<BoxPart*>& glueSides);
    int GetNrOfGlueParts();
    bool HasGlueParts() { return GetNrOfGlueParts() > 0; }
    // This side or a flap below it is glued.
    bool HasGluedChild();

    // The forward axis of the side's collider: into the box while it is closed.
    engine::Vector3 SideForward() const;
    // The edge of this side that a child flap hangs from: Left or Right when
    // the child's up axis lies along this side's left or right axis, else Up.
    Tavrel::Base::Direction ChildDirection(const BoxSide& child) const;
    // The connected sides in this side's plane, this side included, folded or not.
    std::vector<BoxSideBase*> GetSidesOnSurface();
    void PlayWrongTapFeedback();

    // Not used by the game.
    void GetFreeDirections(std::vector<Tavrel::Base::Direction>& directions) const;
    static Tavrel::Base::Direction PositionToDirection(const engine::Vector3& p);
    static engine::Vector3 DirectionToPosition(Tavrel::Base::Direction d);
    engine::Vector3 DirectionToMeshEdgePositions(Tavrel::Base::Direction d) const;
    bool AreChildrenOnSameSide(const BoxSide& a, const BoxSide& b) const;
    bool AreChildrenOnOppositeSide(const BoxSide& a, const BoxSide& b) const;
    bool CanFoldIfChildrenFolded(const std::vector<BoxSide*>& sides);
    bool IsInParentChainOfOther(const BoxPart& other) const;

    // The tuning in force (the running game's, else the built-in defaults).
    const BoxSideVars& vars() const;
    const GameplayVars& gameplayVars() const;

    engine::Ref<engine::MeshRenderer> mesh;  // authored: carries the side's box collider
    engine::Ref<engine::FeedbackSequence> wrongFeedback;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Bounds meshBounds;
    engine::Ref<engine::BoxCollider> collider;
    std::vector<engine::Ref<BoxSide>> children;  // a set, in the order the flaps registered
    engine::Ref<BoxSideBase> parent;
    std::string id;
    std::shared_ptr<const Variables> variables;  // Main's, taken when created
    // Result buffer of the contact queries; read only within the query.
    std::array<engine::Collider*, kOverlapBufferSize> overlapHits{};

  protected:
    void Awake() override;
    // The "_touch" collider on the tap layer under the mesh's object, carrying
    // the side's mesh; null without a mesh.
    engine::Ref<engine::MeshCollider> CreateTouchCollider();
    // On: the touch collider made the first time, an enabled selectable.
    // Off: both switched off.
    void SetTouchable(engine::Ref<engine::MeshCollider>& touch, bool interactable);

  private:
    bool Holds(const BoxPart& part, float facing, float depth) const;
    bool Glues(const BoxPart& part, float facing, float depth) const;
};
