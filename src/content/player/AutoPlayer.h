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
#include <functional>
#include <optional>
#include <string>

#include "content/player/BoxSolver.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "gameplay/level/GameState.h"

class Level;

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
};

// "level 3: box Box_Small_02, 7 taps, 2 moves left, part Chair_Seat, 230 coins, 0 gems"
std::string FormatLevelLine(const LevelLine& line);

class AutoPlayer {
  public:
    // Frames of play without any progress after which the player gives up.
    static constexpr int kStuckFrames = 60 * 90;
    // Frames an order screen may take to offer an order the player can take.
    static constexpr int kOrderWaitFrames = 120;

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
    // Told once per kind of box part, the first time the player taps one.
    void SetMeetReport(std::function<void(const std::string&)> report) {
        solver_.onMeet = std::move(report);
    }

  private:
    // One step of the player's attention: true when it did something.
    // Without startNext it finishes the level in hand but opens nothing new.
    bool Act(bool startNext);
    bool ActOnScreens(bool startNext);
    bool ActOnBox();
    bool OrderSomething();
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
    std::string stopReason_;
};

}  // namespace content
