#pragma once
// The strip of the ten levels of the current world on the in-level panel,
// with the world's key prize at its end.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ItemDB;

// One level of the strip; its state goes to the animator's "State".
class WorldProgressSlot : public engine::Component {
  public:
    enum class State { Open = 0, Current = 1, Completed = 2 };

    WorldProgressSlot() = default;
    WorldProgressSlot(const WorldProgressSlot&) = default;

    void SetState(State state);
    // The state last set; Open before any.
    State CurrentState() const { return state_; }

  private:
    engine::Animator* Anim();

    engine::Ref<engine::Animator> animator_;
    State state_ = State::Open;
};

// The key picture at the end of the strip. Animator "State": 0 idle, 1 animate.
class ingameWorldProgressPrize : public engine::Component {
  public:
    ingameWorldProgressPrize() = default;
    ingameWorldProgressPrize(const ingameWorldProgressPrize&) = default;

    void SetAnimState(int state);

    engine::Ref<engine::Animator> animator;  // authored
    engine::Ref<engine::Transform> key;      // authored
};

class IngameWorldProgress : public engine::Component {
  public:
    enum class State { BeforeLevel = 0, AfterLevel = 1 };

    IngameWorldProgress() = default;
    IngameWorldProgress(const IngameWorldProgress&) = default;

    // Slots before the level's are completed, its own is current (completed
    // when levelCompleted), those after are open. The key prize shows while a
    // room of the house is still closed.
    void SetLevel(int levelNr, bool levelCompleted);
    void UpdateFromSave();
    void ShowPrize(bool show);
    void AnimatePrize();

    const std::vector<engine::Ref<WorldProgressSlot>>& Slots() const { return slots_; }

    engine::Ref<ingameWorldProgressPrize> prize;  // authored
    std::shared_ptr<ItemDB> itemDB;               // authored: the house's rooms

  protected:
    void Awake() override;
    void Start() override { UpdateFromSave(); }

  private:
    bool AnyRoomClosed() const;

    std::vector<engine::Ref<WorldProgressSlot>> slots_;
};
