#pragma once
// The built-in player: plays levels of the running game the way a person
// does. It presses the screens' buttons through the interface click helper
// (open, order, claim, collect or sell, the house's back button, the start
// offer's close) and plays each box with a BoxSolver, which taps screen
// points only. Between actions it steps frames, so every routine, tween and
// blend of the game plays out as it would on a phone.
//
// Each finished level is reported once the loop waits for the next box (or
// order) and its coins have been counted into the save.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/player/BoxSolver.h"
#include "data/ids/GameIds.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Types.h"
#include "gameplay/level/GameState.h"

class House;
class HouseOverlay;
class Level;
class Room;
class LevelCompletePetOverlay;
namespace engine {
class Collider;
}

namespace content {

struct DataAssets;

struct LevelLine {
    int level = 0;
    std::string boxId;
    int taps = 0;
    int movesLeft = 0;
    std::string part;
    int coins = 0;
    int gems = 0;
    // What else the player met on the way, one line each ("pet: Pet_Doge adopted").
    std::vector<std::string> events;
};

// "level 3: box Box_Small_02, 7 taps, 2 moves left, part Chair_Seat, 230 coins, 0 gems"
std::string FormatLevelLine(const LevelLine& line);

class AutoPlayer {
  public:
    // Frames of play without any progress after which the player gives up.
    static constexpr int kStuckFrames = 60 * 90;
    // Frames an order screen may stay up before the player gives up ordering:
    // time for a video order's video and the screen's closing.
    static constexpr int kOrderWaitFrames = 60 * 10;
    // A swipe lasts this many frames; the house then has this long to settle.
    static constexpr int kSwipeFrames = 6;
    static constexpr float kSwipeShare = 0.35f;  // of the distance between two rooms
    static constexpr int kSettleFrames = 60 * 5;

    AutoPlayer(engine::World& world, const DataAssets& data);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Plays until `levels` levels are done and the loop waits again; stops
    // early when `quit` turns true or when it cannot go on (logged). Each
    // finished level goes to `report`. Returns the levels finished.
    int Play(int levels, const std::function<void(const LevelLine&)>& report,
             const std::atomic<bool>* quit = nullptr);

    // Why the last Play stopped short; empty when it played every level.
    const std::string& StopReason() const { return stopReason_; }
    // Receives the lines printed as they happen: the house ("house: ..."), and
    // each kind of box part the first time the player taps one ("first ...").
    std::function<void(const std::string&)> onNote;

  private:
    // One step of the player's attention: true when it did something.
    // Without startNext it finishes the level in hand but opens nothing new.
    bool Act(bool startNext);
    bool ActOnScreens(bool startNext);
    bool ActOnBox();
    bool OrderSomething();
    // --- the house, before going back: one swipe to the next room and back
    // per run, then every upgrade the gems pay for.
    bool ActOnHouse(HouseOverlay& overlay);
    bool SwipeToNextRoomAndBack(House& house);
    // Drags the house by `worldDx` on its plane and waits until it settles;
    // the room it settled on, or null when it did not.
    Room* Swipe(House& house, float worldDx);
    bool BuyUpgrade(HouseOverlay& overlay);
    // --- pets: a waiting carrier tapped open.
    bool ActOnPet();
    // Prints at once, outside the level lines.
    void Say(const std::string& line) const;
    // The coin-and-gem heap: taps the next collectable it sees.
    bool PickUpCollectable();
    // With a wrench: the auto-build button, then a tap on the fullest slot.
    bool AutoBuild();
    // The pet screen: adopts (the level ends there, at the pet screen).
    bool AdoptPet(LevelCompletePetOverlay& overlay);
    // Where a box or sphere collider on `layerMask` shows, not under the interface.
    std::optional<engine::Vector2> PointOn(const engine::Collider& collider, int layerMask);
    void Note(std::string event);
    // The loop waits for the player to open a box or order, and every coin
    // is counted.
    bool IsWaitingForNextBox() const;
    void OnGameState(GameState state);
    // What the player sees, for the log when it cannot go on.
    std::string DescribeScreen() const;
    Level* FindLevel() const;

    engine::World& world_;
    BoxSolver solver_;
    engine::Ref<Level> level_;
    std::optional<LevelLine> playing_;  // opened, not yet reported
    bool freed_ = false;                // its part is free: the level is done
    int freedLevels_ = 0;
    int orderWaitFrames_ = 0;
    bool swiped_ = false;  // the house has been swiped through this run
    std::int64_t lastOrderPressFrame_ = -1;
    int coinsPicked_ = 0;  // of the heap on screen
    int gemsPicked_ = 0;
    bool adoptPressed_ = false;               // the pet screen on screen waits for its video
    std::vector<std::string> pendingEvents_;  // met before the line was opened
    std::string stopReason_;
};

}  // namespace content
