#pragma once
// The game's only mode: the conductor of the level loop. It owns no game
// data (the save, the level, the queue, the build area and the house do); it
// builds the first playable state on enter, shows the open or order button,
// starts boxes, reacts to the game state and moves on to the next level with
// room openings and the prize machine in between, and goes to the house and
// back.
//
// Every way out of a screen ends in ContinueToNextLevel or ShowOpenOrOrder.

#include <memory>

#include "base/modes/GameMode.h"
#include "base/values/BoolValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "data/ids/GameIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/GameState.h"

class Box;
class CameraSystem;
class ChallengeData;
class House;
class IngamePanel;
class Item;
class Level;
class OrderData;
class OrderOverlayBase;
class TavrelConfig;
class ToHouseTransition;
class TransitionToHouseRoutine;
class Variables;

class LevelMode : public Tavrel::Base::GameMode {
  public:
    LevelMode() = default;
    LevelMode(const LevelMode&) = default;

    // --- authored (scene data)
    engine::Ref<Level> level;
    engine::Ref<ToHouseTransition> toHouseTransition;
    std::shared_ptr<GameStateValue> gameState;
    // Seeds the backlog on the very first start.
    std::shared_ptr<const OrderData> freeOrder;
    std::shared_ptr<Variables> variables;
    std::shared_ptr<TavrelConfig> config;
    // The crate camera's look-at, driven by the pack arrival.
    std::shared_ptr<Tavrel::Base::PositionAndRotationValue> containerCamLookAt;
    // Set to the outcome of every tap on the box.
    std::shared_ptr<Tavrel::Base::BoolValue> boxInput;
    engine::Ref<engine::Transform> puzzleCamTarget;

    // --- found or made on enter
    engine::Ref<CameraSystem> camSystem;
    engine::Ref<House> house;
    engine::Ref<IngamePanel> ingamePanel;
    // Taps on the current box that did and did not do something.
    int tapCounterSuccess = 0;
    int tapCounterFail = 0;
    // The order screen last shown.
    engine::Ref<OrderOverlayBase> orderOverlay;
    // A start offer is still to be shown in this run.
    bool waitingForOffer = false;

    CameraSystem* GetCameraSystem() const;
    House* GetHouse() const;
    IngamePanel* GetIngamePanel() const;

    void OnEnter() override;

    // --- bound in scenes and templates
    void GoToHouse();
    void ReturnFromHouse();
    void CollectItem(engine::Ref<Item> item);
    void SellItem(engine::Ref<Item> item);
    void OnNineSlotExit();
    void GoToChallenge(const ChallengeData& challengeData);
    void OnChallengeUiOn();
    void OnChallengeUiClosed();
    void OnRoomUpgraded(RoomId roomId);
    void OnRipStarted(Tavrel::Base::PositionAndRotation forward);

    // --- called by the rest of the game
    // The single way back into the loop after a level, a routine or a screen.
    void ContinueToNextLevel();
    void ChallengeBoxFailed();
    // Every tap on the box reports here.
    void RegisterTap(bool success);
    // Starts the fade to the house; the running routine is returned.
    TransitionToHouseRoutine* TransitionToHouse(bool showUiOnComplete, bool allowScroll,
                                                RoomId focusOnRoom);
    // Switches to the house at once.
    void CutToHouse(bool showUiOnComplete, bool allowScroll, RoomId focusOnRoom);
    // Frames the box with the puzzle camera.
    void GoToIngameCam(Box& box);
    void SetIngameFov(float boxVerticalExtent, float boxHeight);
    // Fades back from the house, then ContinueToNextLevel.
    engine::Routine ReturnFromHouseCo();

    // --- button actions and callbacks
    void ShowOpenOrOrder(bool onStartUp);
    void OnOpenClicked();
    void OnOrderClicked();
    void OnOrderFilled();
    void OnNineSlotClicked();
    void OnGameStateChanged(GameState state);

  private:
    engine::Routine ShowOfferOverlayCo();
    engine::Routine ShowOpenOrOrderCo(bool onStartUp);
    engine::Routine OnOrderClickedCo();
    engine::Routine OnOpenClickedCo();
    engine::Routine PartPlacedCo();
    engine::Routine ContinueToNextLevelCo();
    engine::Routine GoToHouseCo();
    void BlendTo(const char* cameraName);
    int SavedLevel() const;
};
