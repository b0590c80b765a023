#pragma once
// The play field of one box: the current box turned by drag every frame, the
// fingers' selection of box parts, the box's progress and the moves left,
// the freed part handed to the build area, and the show of a completed item.
// It also owns the level's phase, published through the game-state value.
//
// Per box: arriving (input off) -> playable (Ingame, input on) -> Solved
// (foam ready) -> part freed (input off) -> PartFree -> PartPlaced or an item
// completed. CleanUp at the next open removes the box.

#include <memory>
#include <vector>

#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "base/values/IntValue.h"
#include "data/items/Item.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/SelectByFinger.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/input/FingoDragQuaternion.h"
#include "gameplay/level/GameState.h"
#include "meta/orders/PuzzleDefinition.h"

class Box;
class BoxDB;
class BoxPart;
class BoxQueue;
class ChallengeData;
class EconomyManager;
class FreePartBounce;
class ItemBuildArea;
class LevelMode;
class NineSlotMachine;

class Level : public engine::Component {
  public:
    static constexpr int kExtraMoves = 3;

    Level() = default;
    Level(const Level&) = default;

    ItemBuildArea* BuildArea() const;
    BoxQueue* GetBoxQueue() const;
    NineSlotMachine* GetNineSlotMachine() const;
    FreePartBounce* GetFreePartBounce() const;
    Box* CurrentBox() const;

    // Moves the box in under the level, frames it and, once it has arrived,
    // makes it playable: interactable, heard, input on, Ingame, moves set.
    void SetBoxAsCurrentPuzzle(Box* nextBox, bool isTimeChallenge);
    // Destroys the removed parts and the current box; the holder pauses.
    void CleanUp();

    // --- screen moves: each returns a new sequence to wait on
    engine::Sequence TweenToPuzzle(bool instant);
    engine::Sequence TweenToPackOrder();
    engine::Sequence TweenToBuild();
    engine::Sequence TweenToNineSlot();

    void StartChallenge(const ChallengeData& data);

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
    // A part that left the box goes under the removed-parts holder.
    void SetAsRemovedPart(BoxPart& boxPart);

    // Starts ItemCompletedCo on the level.
    void ItemCompleted(Item* item);
    // A placed part completed the item: the level takes the item over and
    // shows it, then offers collect or sell.
    engine::Routine ItemCompletedCo(engine::Ref<Item> item);

    // --- the box queue
    void AddToQueue(const std::vector<PuzzleDefinition>& parts);
    bool IsBoxQueueEmpty() const;
    bool IsBoxReadyInQueue() const;
    Box* PeekBoxQueue() const;

    // --- authored
    std::shared_ptr<BoxDB> boxDB;
    std::shared_ptr<EconomyManager> economyManager;
    std::shared_ptr<GameStateValue> gameState;
    std::shared_ptr<Tavrel::Base::IntValue> movesLeft;
    std::shared_ptr<Tavrel::Base::FloatValue> boxProgress;
    engine::Ref<engine::MeshRenderer> floorHighlight;
    engine::Ref<NineSlotMachine> nineSlotMachine;
    std::shared_ptr<Tavrel::Base::BoolValue> boxCompleted;

    // --- found when the level is created, or per box
    engine::Ref<Box> box;
    engine::Ref<engine::Transform> removedPartsHat;
    engine::Ref<FreePartBounce> freePartBounce;
    engine::Ref<FingoDragQuaternion> drag;
    engine::Ref<engine::SelectByFinger> select;
    int foldsMade = 0;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Routine OnPartFreedCo();
    // The box has arrived: it becomes playable.
    void OnBoxArrived(bool isTimeChallenge);
    void SetInput(bool on);
    void SetGameState(GameState state);
    GameState State() const;
    LevelMode* Mode() const;
    void DestroyRemovedParts();

    engine::Ref<ItemBuildArea> buildArea_;
    engine::Ref<BoxQueue> boxQueue_;
    engine::Ref<LevelMode> levelMode_;
};
