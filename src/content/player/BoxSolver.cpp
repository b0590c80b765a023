/*
 * Plays a box as a finger would: it looks for a pixel whose ray meets a part's collider first,
 * injects a tap or a drag there, steps the world's frames and compares counters to learn what
 * happened. Solve and OpenFoam are the two loops on top; both repeat look, tap and settle, and
 * turn the box when that gets them nowhere. A point found while something moves may be stale by
 * the time of the tap, so Settle stands between one action and the next look. Frames can destroy
 * objects, so the loops hold Refs and refetch pointers.
 */
#include "content/player/BoxSolver.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxGroupSticker.h"
#include "gameplay/box/BoxPartRope.h"
#include "gameplay/box/BoxPartStrap.h"
#include "gameplay/box/BoxRip.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/BoxSideBottom.h"
#include "gameplay/box/BoxSideFree.h"
#include "gameplay/box/BoxSingleSticker.h"
#include "gameplay/box/BoxTape.h"
#include "gameplay/box/PeanutBox.h"
#include "gameplay/box/Styrofoam.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"

namespace content {

namespace {

// Rounds of taps before a box counts as unsolvable by this player.
constexpr int kMaxRounds = 100;
// Quarter turns without an opening flap before giving up: all four sides and
// the first one again.
constexpr int kMaxFruitlessTurns = 4;

// The drag that turns the box: 20 pixels a frame along a row of the lower
// screen, from this far in.
constexpr float kDragStep = 20.0f;
constexpr float kDragStartX = 100.0f;
constexpr float kDragFirstRow = 60.0f;
constexpr float kDragRowStep = 40.0f;
// Frames the drag's turn needs after its last step before the box stands.
constexpr int kDragTailFrames = 3;

// Returns a copy, so the name can still be logged after the object itself is gone.
std::string NameOf(const engine::Component& component) {
    return component.gameObject().name();
}

}  // namespace

// Both handlers capture `this` and only count; Tap compares the counts before and after.
BoxSolver::BoxSolver(engine::World& world, engine::LayerMask layerMask, float rayLength,
                     std::shared_ptr<BoxPartEvent> foldStarted,
                     std::shared_ptr<Tavrel::Base::BoolValue> move)
    : world_(world),
      layerMask_(layerMask),
      rayLength_(rayLength),
      foldStarted_(std::move(foldStarted)),
      move_(std::move(move)),
      foldHandler_([this](engine::Ref<BoxPart>) { ++foldsHeard_; }),
      moveHandler_([this](bool) { ++movesHeard_; }) {
    if (foldStarted_)
        foldStarted_->AddListener(foldHandler_);
    if (move_)
        move_->AddListener(moveHandler_);
}

// The shared values may outlive the solver, and a handler left behind would count into a dead
// object.
BoxSolver::~BoxSolver() {
    if (foldStarted_)
        foldStarted_->RemoveListener(foldHandler_);
    if (move_)
        move_->RemoveListener(moveHandler_);
}

// ---------------------------------------------------------------- seeing

std::optional<engine::Vector2> BoxSolver::VisiblePoint(const engine::Collider& target,
                                                       const engine::Transform& frame,
                                                       const engine::Vector3& center,
                                                       const engine::Vector3& size) const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return std::nullopt;
    // The middle of a face comes first, then points nearer its rim, which may still show when the
    // middle is covered. Nine points on each of six faces make 54 rays at most.
    static constexpr float kSamples[] = {0.5f, 0.2f, 0.8f};
    const engine::Vector3 half = size * 0.5f;
    const float width = static_cast<float>(world_.screen().width);
    const float height = static_cast<float>(world_.screen().height);
    // The largest faces first: a flap shows its broad sides, not its edges.
    int axes[3] = {0, 1, 2};
    // The area of the face across an axis is the product of the other two sizes. For a size of (2,
    // 0.1, 1) that gives 0.1, 2 and 0.2, so the axes are tried as y, z, x; the stable sort keeps
    // equal faces in x, y, z order.
    const auto area = [&size](int axis) { return size[(axis + 1) % 3] * size[(axis + 2) % 3]; };
    std::stable_sort(std::begin(axes), std::end(axes),
                     [&area](int a, int b) { return area(a) > area(b); });
    for (const int axis : axes) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float side : {1.0f, -1.0f}) {
            for (const float a : kSamples) {
                for (const float b : kSamples) {
                    engine::Vector3 local = center;
                    local[axis] += side * half[axis] * 0.999f;
                    // The samples are fractions of the full size, measured from the centre: 0.2 on
                    // a side of length 2 shifts the point by (0.2 - 0.5) * 2 = -0.6.
                    local[u] += (a - 0.5f) * size[u];
                    local[v] += (b - 0.5f) * size[v];
                    const engine::Vector3 screen =
                        camera->WorldToScreenPoint(frame.TransformPoint(local));
                    const engine::Vector2 point{screen.x, screen.y};
                    // A point that is not in front of the camera has no usable pixel, and one
                    // within a pixel of the screen's edge is left out too.
                    if (screen.z <= 0.0f || point.x < 1.0f || point.y < 1.0f ||
                        point.x > width - 1.0f || point.y > height - 1.0f)
                        continue;
                    engine::RaycastHit hit;
                    // The sample only picks the pixel; what counts is which collider the ray
                    // through it meets first. A sample on a far face can therefore succeed by way
                    // of the near one, and a sample in an empty corner of a mesh's bounds just
                    // fails.
                    if (engine::Physics::Raycast(camera->ScreenPointToRay(point), hit, rayLength_,
                                                 layerMask_) &&
                        hit.collider.Get() == &target &&
                        // A point under the interface would go to the interface.
                        !engine::Input::PointOverGui(point))
                        return point;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<engine::Vector2> BoxSolver::VisiblePoint(const BoxSide& side) const {
    const engine::MeshCollider* touch = side.touchCollider.Get();
    const engine::MeshFilter* filter = side.meshFilter.Get();
    if (touch == nullptr || !touch->isActiveAndEnabled() || filter == nullptr ||
        filter->sharedMesh() == nullptr)
        return std::nullopt;
    // The extent comes from the drawn mesh, but the frame and the hit test from the touch
    // collider. If the two differ, samples may miss, yet a returned point still lies on the
    // collider.
    const engine::Bounds local = filter->sharedMesh()->bounds;
    return VisiblePoint(*touch, touch->transform(), local.center, local.Size());
}

// Only box and mesh colliders are sampled; another collider type gives no point, so a part that
// relies on one is never tapped.
std::optional<engine::Vector2> BoxSolver::VisiblePointOf(const engine::Collider* target) const {
    if (target == nullptr || !target->isActiveAndEnabled())
        return std::nullopt;
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(target))
        return VisiblePoint(*box, box->transform(), box->center(), box->size());
    if (const auto* shape = dynamic_cast<const engine::MeshCollider*>(target)) {
        if (shape->sharedMesh() == nullptr)
            return std::nullopt;
        const engine::Bounds local = shape->sharedMesh()->bounds;
        return VisiblePoint(*shape, shape->transform(), local.center, local.Size());
    }
    return std::nullopt;
}

// A kind of part without a branch here yields no point, and Solve passes over it without a
// warning; a new kind needs its own branch.
std::optional<engine::Vector2> BoxSolver::TapPoint(const BoxPart& part) const {
    if (const auto* side = dynamic_cast<const BoxSide*>(&part))
        return VisiblePoint(*side);
    if (const auto* loose = dynamic_cast<const BoxSideFree*>(&part))
        return VisiblePointOf(loose->touchCollider.Get());
    if (const auto* tape = dynamic_cast<const BoxTape*>(&part))
        return VisiblePointOf(tape->touchCollider.Get());
    if (const auto* rip = dynamic_cast<const BoxRip*>(&part)) {
        if (!rip->selectable)
            return std::nullopt;  // a piece: the strip takes the taps
        return VisiblePointOf(rip->GetComponentInChildren<engine::MeshCollider>());
    }
    if (const auto* strap = dynamic_cast<const BoxPartStrap*>(&part))
        return VisiblePointOf(strap->opening.Get());
    if (const auto* rope = dynamic_cast<const BoxPartRope*>(&part)) {
        const engine::Transform* knot = rope->knot.Get();
        // A knot without a box collider passes null on, which VisiblePointOf answers with no
        // point.
        return knot != nullptr
                   ? VisiblePointOf(knot->gameObject().GetComponent<engine::BoxCollider>())
                   : std::nullopt;
    }
    return std::nullopt;
}

std::optional<engine::Vector2> BoxSolver::VisiblePoint(const Styrofoam& foam) const {
    const auto* box = foam.GetComponent<engine::BoxCollider>();
    if (box == nullptr || !box->isActiveAndEnabled())
        return std::nullopt;
    return VisiblePoint(*box, foam.transform(), box->center(), box->size());
}

// ---------------------------------------------------------------- acting

TapResult BoxSolver::Tap(const engine::Vector2& screen) {
    // Both counts are taken before the injection because only the difference tells what the tap
    // did.
    const int foldsBefore = Successes();
    const int movesBefore = move_ ? movesHeard_ : LevelMovesLeft();
    engine::Input::InjectTap(screen);
    world_.Frame();
    world_.Frame();
    TapResult result;
    result.folded = Successes() > foldsBefore;
    // Without the move value the level's count tells, until it stops at zero;
    // a fold is a move in any case.
    result.moved =
        move_ ? movesHeard_ > movesBefore : (LevelMovesLeft() < movesBefore || result.folded);
    return result;
}

// Only looks and steps no frame, so Settle can ask it as often as it likes. Every box found in the
// world counts, not just the one being played.
bool BoxSolver::IsAtRest() const {
    if (engine::Input::HasPendingInjections())
        return false;
    const engine::TweenSystem& tweens = world_.GetSystem<engine::TweenSystem>();
    for (const Box* box : world_.FindObjectsOfType<Box>()) {
        if (tweens.IsMovingBelow(box->transform()))
            return false;
    }
    // A peel or tear releases what lies under it only as it goes.
    for (const BoxTape* tape : world_.FindObjectsOfType<BoxTape>()) {
        // A folded tape blocks rest for as long as the search still finds it, whether or not a
        // tween runs on it; the strips below follow the same rule.
        if (tape->IsFolded())
            return false;
    }
    for (const BoxRip* rip : world_.FindObjectsOfType<BoxRip>()) {
        if (rip->IsFolded())
            return false;
    }
    // A shaking camera would aim the next tap off the point that was seen.
    if (world_.GetSystem<engine::ImpulseSystem>().ActiveCount() > 0)
        return false;
    if (const engine::Camera* camera = engine::Camera::main()) {
        const auto* brain = camera->GetComponent<engine::CameraBrain>();
        if (brain != nullptr && brain->isActiveAndEnabled() && brain->IsBlending())
            return false;
    }
    return true;
}

// Asks before it steps, so a box already at rest costs no frame. The check after the loop judges
// the last frame: a limit of 600 means up to 600 frames and 601 checks.
bool BoxSolver::Settle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (IsAtRest())
            return true;
        world_.Frame();
    }
    if (IsAtRest())
        return true;
    engine::Log::Warning("The box did not come to rest in " + std::to_string(maxFrames) +
                         " frames; playing on");
    return false;
}

bool BoxSolver::TurnBox(int frames) {
    // Zero or negative frames would give a drag without length or one running backwards.
    frames = std::max(frames, 1);
    const float x0 = kDragStartX;
    // The default 18 frames drag from x = 100 to 100 + 20 * 18 = 460.
    const float x1 = x0 + kDragStep * static_cast<float>(frames);
    const float y = DragRow(x0, x1);
    engine::Input::InjectDrag({x0, y}, {x1, y}, frames);
    // The injected drag plays out only as frames pass: 18 + 3 = 21 of them for a quarter turn,
    // before Settle first looks.
    for (int i = 0; i < frames + kDragTailFrames; ++i)
        world_.Frame();
    return Settle();
}

// The lowest row whose ends lie off the UI (a drag that starts on the UI does
// not turn the box); the first row when the whole lower half is covered.
float BoxSolver::DragRow(float x0, float x1) const {
    const float half = static_cast<float>(world_.screen().height) * 0.5f;
    // On a screen 400 high the rows tried are 60, 100, 140 and 180. Only the two ends are tested,
    // not the stretch between them; a screen of 120 or less has no row to try and takes the
    // fallback.
    for (float y = kDragFirstRow; y < half; y += kDragRowStep) {
        if (!engine::Input::PointOverGui({x0, y}) && !engine::Input::PointOverGui({x1, y}))
            return y;
    }
    if (!warnedCoveredDrag_) {
        engine::Log::Warning("The UI covers the lower screen; the box is turned across it");
        warnedCoveredDrag_ = true;
    }
    return kDragFirstRow;
}

// ---------------------------------------------------------------- playing

SolveResult BoxSolver::Solve(Box& box, bool reverseOrder) {
    // Each round opens at most one part and then starts over with a fresh list, since a fold can
    // uncover or remove other parts. A round that opens nothing ends in a turn or gives up.
    SolveResult result;
    const engine::Ref<Box> target(&box);
    const std::string name = NameOf(box);
    int fruitlessTurns = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        // Checked before any tap, so a box that is already solved comes back with solved set and
        // no taps or turns.
        const Box* current = target.Get();
        if (current == nullptr || current->IsSolved())
            break;
        // Sides first, then the fasteners.
        std::vector<engine::Ref<BoxPart>> sides;
        std::vector<engine::Ref<BoxPart>> fasteners;
        for (BoxPart* part : current->gameObject().GetComponentsInChildren<BoxPart>()) {
            // Tested ahead of the side check so that the bottom never lands among the parts to
            // tap.
            if (dynamic_cast<BoxSideBottom*>(part) != nullptr)
                continue;
            if (dynamic_cast<BoxSideBase*>(part) != nullptr)
                sides.emplace_back(part);
            else
                fasteners.emplace_back(part);
        }
        // Each group is reversed by itself, so sides still precede fasteners: sides A, B and
        // fasteners T, U are tried as B, A, U, T.
        if (reverseOrder) {
            std::reverse(sides.begin(), sides.end());
            std::reverse(fasteners.begin(), fasteners.end());
        }
        sides.insert(sides.end(), fasteners.begin(), fasteners.end());
        bool opened = false;
        for (const engine::Ref<BoxPart>& ref : sides) {
            // An earlier tap of this round that opened nothing still ran frames, so the part may
            // be gone or folded by now.
            const BoxPart* part = ref.Get();
            if (part == nullptr || part->IsFolded())
                continue;
            const auto point = TapPoint(*part);
            if (!point)
                continue;
            const std::string partName = NameOf(*part);
            // The name is copied and Meet is called before the tap, while the part is sure to
            // exist; the tap's frames may destroy it.
            Meet(*part, *current);
            const TapResult tap = Tap(*point);
            ++result.taps;
            // Settle has to stand on the left: the other way round, one failure would
            // short-circuit every later wait.
            result.settled = Settle() && result.settled;
            if (!tap.moved) {
                ++result.missed;
                engine::Log::Warning("The tap on " + partName + " of " + name + " reached no part");
            }
            // A part may take the tap without opening. That counts as a tap but neither as missed
            // nor as a success, and the next part is tried.
            if (tap.folded) {
                ++result.successes;
                opened = true;
                break;
            }
            // `current` is a raw pointer, and the next Meet would use it after the box is gone.
            if (target.Get() == nullptr)
                break;
        }
        if (opened) {
            fruitlessTurns = 0;
            continue;
        }
        // Counts the barren rounds since the last opening. The first four each turn the box; the
        // fifth has seen the starting side again and gives up.
        if (++fruitlessTurns > kMaxFruitlessTurns) {
            engine::Log::Warning("Nothing in view of " + name + " opens, from any side");
            break;
        }
        result.settled = TurnBox() && result.settled;
        ++result.turns;
    }
    const Box* current = target.Get();
    result.solved = current != nullptr && current->IsSolved();
    // A count above the limit was already reported in the loop, so the last branch speaks only
    // when the rounds ran out.
    if (current == nullptr)
        engine::Log::Warning("The box " + name + " went away while it was being solved");
    else if (!result.solved && fruitlessTurns <= kMaxFruitlessTurns)
        engine::Log::Warning(name + " is still closed after " + std::to_string(kMaxRounds) +
                             " rounds of taps");
    return result;
}

int BoxSolver::OpenFoam(Box& box) {
    const engine::Ref<Box> target(&box);
    const std::string name = NameOf(box);
    if (!box.Solved()) {
        engine::Log::Warning("The foam of " + name + " waits for the box to be solved");
        return 0;
    }
    int taps = 0;
    int turns = 0;
    int uncounted = 0;
    // The box's own count decides, not the taps made here, and the Ref is tested first so that a
    // vanished box ends the loop.
    while (target && target->styroTapCount < Box::kStyroTapsToOpen) {
        const Styrofoam* foam = target->styro.Get();
        if (foam == nullptr) {
            engine::Log::Warning(name + " has no foam to tap");
            break;
        }
        const auto point = VisiblePoint(*foam);
        if (!point) {
            // Unlike in Solve, this count is never reset by a tap: it covers the whole call.
            if (++turns > kMaxFruitlessTurns) {
                engine::Log::Warning("The foam of " + name + " cannot be seen from any side");
                break;
            }
            TurnBox();
            continue;
        }
        const int before = target->styroTapCount;
        Tap(*point);
        ++taps;
        Settle();
        // Adds up all taps the box did not count, in a row or not. With three taps needed, a foam
        // that counts none is given up after three.
        if (target && target->styroTapCount == before && ++uncounted >= Box::kStyroTapsToOpen) {
            engine::Log::Warning("The foam of " + name + " does not count its taps");
            break;
        }
    }
    return taps;
}

// ---------------------------------------------------------------- what a tap did

int BoxSolver::FoldedFlaps() const {
    // Covers the flaps of every box found, and flaps only: a peeled tape does not show in this
    // number.
    const std::vector<BoxSide*> sides = world_.FindObjectsOfType<BoxSide>(true);
    return static_cast<int>(
        std::count_if(sides.begin(), sides.end(), [](const BoxSide* s) { return s->IsFolded(); }));
}

int BoxSolver::Successes() const {
    // The level mode's counter comes first, then the folds heard, then the flaps. These are
    // different scales, so two readings can be compared only while the same source answers.
    if (const LevelMode* mode = world_.FindObjectOfType<LevelMode>(true))
        return mode->tapCounterSuccess;
    return foldStarted_ ? foldsHeard_ : FoldedFlaps();
}

void BoxSolver::Meet(const BoxPart& part, const Box& box) {
    // What no cast below matches stays a flap. The stickers are asked before the tape, so a
    // sticker that is also a tape would keep its own name.
    std::string kind = "flap";
    if (dynamic_cast<const BoxSideFree*>(&part) != nullptr)
        kind = "loose side";
    else if (dynamic_cast<const BoxGroupSticker*>(&part) != nullptr)
        kind = "group sticker";
    else if (dynamic_cast<const BoxSingleSticker*>(&part) != nullptr)
        kind = "single sticker";
    else if (dynamic_cast<const BoxTape*>(&part) != nullptr)
        kind = "tape";
    else if (dynamic_cast<const BoxRip*>(&part) != nullptr)
        kind = "rip strip";
    else if (dynamic_cast<const BoxPartStrap*>(&part) != nullptr)
        kind = "strap";
    else if (dynamic_cast<const BoxPartRope*>(&part) != nullptr)
        kind = "rope";
    // The kind is recorded even when no callback is set, so `onMeet` must be set before the first
    // tap or the kinds met until then are never announced.
    if (!kindsMet_.insert(kind).second || !onMeet)
        return;
    const std::string boxId = box.Id().Id();
    std::string line = "first " + kind + ": " + NameOf(part) + " on " + boxId;
    // Peanuts are looked for only when a new kind is announced, and marked as met only when found;
    // both then go out in one call, as two lines.
    if (const auto* peanuts = box.GetComponentInChildren<PeanutBox>();
        peanuts != nullptr && kindsMet_.insert("peanuts").second)
        line += "\nfirst peanuts: " + NameOf(*peanuts) + " on " + boxId;
    onMeet(line);
}

int BoxSolver::LevelMovesLeft() const {
    const Level* level = world_.FindObjectOfType<Level>();
    // Zero without a level or its value. Tap's before and after are then equal, and a fold alone
    // counts as a move.
    return level != nullptr && level->movesLeft ? level->movesLeft->Value() : 0;
}

}  // namespace content
