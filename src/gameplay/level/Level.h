#pragma once
// The play field of one box. This form holds what the build area hands over
// (its own build area and the show of a completed item) and what the box
// mechanics need: the current box turned by drag every frame, the fingers'
// selection of box parts, the progress and the moves left, and the holder
// that receives the freed part. The level's routes after a freed part, its
// screen moves and its challenge boxes come with the level loop.

#include <memory>

#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "base/values/IntValue.h"
#include "data/items/Item.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/SelectByFinger.h"
#include "engine/routine/Routine.h"
#include "gameplay/input/FingoDragQuaternion.h"
#include "gameplay/level/GameState.h"

class Box;
class BoxPart;
class FreePartBounce;
class ItemBuildArea;

class Level : public engine::Component {
  public:
    Level() = default;
    Level(const Level&) = default;

    ItemBuildArea* BuildArea() const;

    // Starts ItemCompletedCo on the level.
    void ItemCompleted(Item* item);
    // A placed part completed the item: the level takes the item over.
    engine::Routine ItemCompletedCo(engine::Ref<Item> item);

    // --- the current box
    FreePartBounce* GetFreePartBounce() const;
    Box* CurrentBox() const;
    // Makes the box the current puzzle at once: under the level, interactable,
    // its events heard, input on, the state Ingame, the moves its minimum + 3.
    void SetBoxAsCurrentPuzzle(Box* nextBox, bool isTimeChallenge);
    // Destroys the current box; the holder pauses.
    void CleanUp();
    // Bound to the fold-started value: counts folds while Ingame and readies
    // the foam once the box is solved.
    void OnFoldOutStarted(engine::Ref<BoxPart> part);
    // Bound to the move value.
    void OnMoveInitiated(bool moved);
    void OnStyroProgress(int taps);
    void OnPartFreed();
    // (folds clamped to 0..parts - 1 + taps clamped to 0..3) / (parts - 1 + 3),
    // parts being the current box's part count.
    float GetBoxProgress(int folds, int styroTaps) const;

    std::shared_ptr<GameStateValue> gameState;
    std::shared_ptr<Tavrel::Base::IntValue> movesLeft;
    std::shared_ptr<Tavrel::Base::FloatValue> boxProgress;
    std::shared_ptr<Tavrel::Base::BoolValue> boxCompleted;
    engine::Ref<Box> box;
    engine::Ref<FreePartBounce> freePartBounce;
    engine::Ref<FingoDragQuaternion> drag;
    engine::Ref<engine::SelectByFinger> select;
    int foldsMade = 0;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SetInput(bool on);
    GameState State() const;

    engine::Ref<ItemBuildArea> buildArea_;
};
