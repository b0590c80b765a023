#pragma once
// Every tappable part of a box: flaps, loose sides, bottoms and fasteners.
// A part receives the taps of its finger selectable, decides whether it may
// open, plays its own opening, and tells the rest of the game through the
// shared fold-started and move value assets. Parts only ever go from
// Standard to Folded.

#include <memory>

#include "base/values/BoolValue.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/FingerSelectable.h"
#include "engine/math/Types.h"

namespace engine {
class Collider;
class FeedbackSequence;
class MeshRenderer;
}  // namespace engine

class BoxPartEvent;
class BoxSideBase;
class ItemGroupDefinition;

class BoxPart : public engine::Component {
  public:
    enum class State { Standard = 0, Folded = 1 };

    BoxPart() = default;
    BoxPart(const BoxPart&) = default;

    State FoldState() const { return state; }
    bool HasGlue() const { return glue; }
    bool AllDirections() const { return allDirections; }
    bool IsFolded() const { return state == State::Folded; }

    // Dresses the renderer: every material slot becomes the group's version of it.
    static void SetMaterials(engine::MeshRenderer& meshRenderer, ItemGroupDefinition& group);
    virtual void SetMaterials(ItemGroupDefinition& group) = 0;
    // Overrides call this first: it tells the tap hints on the part's direct
    // children that the part is now in play. The argument is not used here.
    virtual void SetInteractable(bool interactable);
    virtual bool CanFold() = 0;
    virtual void OnFingerDown() {}
    // True when the tap opened something. tapCollider is null when the tap ray
    // met no touch collider (the position is then the origin).
    virtual bool OnTap(const engine::Vector3& worldPosition, engine::Collider* tapCollider) = 0;
    virtual void DoHoldMove(float power) = 0;
    virtual void OnGettingCovered(BoxSideBase* otherSide) = 0;
    // A tape whose glued parts are exactly `side` does not glue it; every other
    // part glues whatever it touches.
    virtual bool OnlyGlues(const BoxPart& side) const;

    // Adds a finger selectable (bound to OnFingerDown and OnDeselect) when the
    // part has none; an existing one is left as it is, its enabled state too.
    void CreateSelectable(bool enabled);
    void SetSelectableEnabled(bool enabled);
    void OnSelected() { OnFingerDown(); }
    // The tap: the finger that selected the part was lifted.
    void OnDeselect();
    // The tilt of the whole box this part belongs to.
    void DoBoxFail(const engine::Vector3& tapPosition, const engine::Vector3& normal);
    // Plays when there is a sequence and the configuration allows wrong blinks.
    void PlayWrongFeedback(engine::FeedbackSequence* wrongFeedback);

    std::shared_ptr<BoxPartEvent> onFoldStarted;      // authored: the one shared asset
    std::shared_ptr<Tavrel::Base::BoolValue> onMove;  // authored: set after every tap
    State state = State::Standard;
    bool glue = false;
    bool allDirections = false;  // glue parts: glue and hold whatever their orientation
    engine::Ref<engine::FingerSelectable> selectable;
};
