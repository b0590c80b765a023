#pragma once
// The built-in player's hands on a box. It sees the box only through the main
// camera and acts only through the input layer, as a player does: a tap is a
// screen point (down in one frame, up in the next) that the level's finger
// selection resolves with its own ray casts, and turning the box is a
// sideways drag. It never calls what changes a box. What a tap did it hears
// from the shared fold-started and move values the box parts write; without
// them it reads the flaps' fold state and the level's moves left.
//
// Used by the flapjack executable and by the box tests, so that both play a
// box the same way.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/values/BoolValue.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"
#include "gameplay/box/BoxPartEvent.h"

class Box;
class BoxPart;
class BoxSide;
class Styrofoam;

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace content {

// The outcome of one tap as the player sees it.
struct TapResult {
    bool moved = false;   // a part took the tap (one move)
    bool folded = false;  // the tap opened something (the level heard a success)
};

// What one Solve did.
struct SolveResult {
    int successes = 0;    // taps that opened a part
    int taps = 0;         // every tap made on the box's flaps
    int missed = 0;       // taps that no part took (no move)
    int turns = 0;        // drags that turned the box
    bool solved = false;  // the box counts as solved at the end
    bool settled = true;  // every motion played out within its frames
};

class BoxSolver {
  public:
    static constexpr int kSettleFrames = 600;
    static constexpr int kQuarterTurnFrames = 18;

    // `layerMask` and `rayLength` are those of the level's finger selection,
    // so that a point seen here is one the selection hits. `foldStarted` and
    // `move` are the shared values the box parts were built with; the solver
    // listens to them while it lives.
    BoxSolver(engine::World& world, engine::LayerMask layerMask, float rayLength,
              std::shared_ptr<BoxPartEvent> foldStarted = nullptr,
              std::shared_ptr<Tavrel::Base::BoolValue> move = nullptr);
    ~BoxSolver();
    BoxSolver(const BoxSolver&) = delete;
    BoxSolver& operator=(const BoxSolver&) = delete;

    // Follows a change of the level's selection mask.
    void SetLayerMask(engine::LayerMask layerMask) { layerMask_ = layerMask; }
    engine::LayerMask LayerMask() const { return layerMask_; }
    float RayLength() const { return rayLength_; }

    // --- seeing (none without a main camera)
    // A screen point whose ray meets `target` before anything else the
    // selection sees, sampled over the faces of the box of `size` around
    // `center` in `frame`'s local space, the largest faces first.
    std::optional<engine::Vector2> VisiblePoint(const engine::Collider& target,
                                                const engine::Transform& frame,
                                                const engine::Vector3& center,
                                                const engine::Vector3& size) const;
    // Where the flap's touch collider shows; none while it is off, missing or
    // hidden behind other parts.
    std::optional<engine::Vector2> VisiblePoint(const BoxSide& side) const;
    // Where the foam's box collider shows.
    std::optional<engine::Vector2> VisiblePoint(const Styrofoam& foam) const;
    // Where a box or mesh collider shows; none while it is off or hidden.
    std::optional<engine::Vector2> VisiblePointOf(const engine::Collider* target) const;
    // Where the part takes its taps: a side's touch collider, a tape's, a
    // strip's, a strap's buckle, a rope's knot.
    std::optional<engine::Vector2> TapPoint(const BoxPart& part) const;

    // --- acting
    // One tap: injected, then two frames (down, then up and handled).
    // Without the shared values a fold is read from the flaps' fold state and
    // a move from the level's moves left (which stop at zero) or the fold.
    TapResult Tap(const engine::Vector2& screen);
    // Steps frames until IsAtRest holds; false (and a warning) when
    // `maxFrames` ran out first.
    bool Settle(int maxFrames = kSettleFrames);
    // No scripted finger is pending, no tween that ends by itself moves
    // anything of a box in the scene, no tape or strip is still peeling or
    // tearing, and the main camera is not blending.
    bool IsAtRest() const;
    // Turns the current box about its up axis by a drag across the lower
    // screen, clear of the UI: 20 pixels a frame, a quarter turn per 18
    // frames; then settles. False when it did not settle.
    bool TurnBox(int frames = kQuarterTurnFrames);

    // --- playing
    // Taps the parts it sees, sides before fasteners (each group in
    // hierarchy order, or reversed), until one opens, turning the box when
    // nothing in view opens, until the box is solved or no side of it offers
    // a part that opens.
    SolveResult Solve(Box& box, bool reverseOrder = false);
    // Taps the foam of a solved box where it shows until the box has counted
    // the three taps that burst it; returns the taps made (0 for a box that
    // is not solved: its foam only fails). The freed part's flight goes on
    // after it returns.
    int OpenFoam(Box& box);

    // Fold-started and move notifications heard so far (0 without the values).
    int FoldsHeard() const { return foldsHeard_; }
    int MovesHeard() const { return movesHeard_; }

    // Told once per kind of part, the first time the player taps one.
    std::function<void(const std::string&)> onMeet;

  private:
    int FoldedFlaps() const;
    int Successes() const;
    void Meet(const BoxPart& part, const Box& box);
    int LevelMovesLeft() const;
    float DragRow(float x0, float x1) const;

    engine::World& world_;
    engine::LayerMask layerMask_;
    float rayLength_;
    std::shared_ptr<BoxPartEvent> foldStarted_;
    std::shared_ptr<Tavrel::Base::BoolValue> move_;
    engine::Handler<engine::Ref<BoxPart>> foldHandler_;
    engine::Handler<bool> moveHandler_;
    mutable bool warnedCoveredDrag_ = false;  // said once per solver
    int foldsHeard_ = 0;
    int movesHeard_ = 0;
    std::set<std::string> kindsMet_;
};

}  // namespace content
