#pragma once
// A simulated cord: particles joined end to end by structural elements (each
// with a rest length), stepped in the fixed step with gravity and a few
// relaxation passes of the distance constraints. Particles are grouped as in
// the rope's blueprint; a RopeAttachment pins a group to a transform. A
// RopeCursor changes the rope's length at a point. Positions are world space.
//
// Solver velocities are four-vectors as the solver keeps them; only x, y, z move
// a particle.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class Rope : public Component {
  public:
    struct Element {
        int particle1 = 0;
        int particle2 = 1;
        float restLength = 0.0f;
    };

    static constexpr int kIterations = 8;

    Rope() = default;
    Rope(const Rope&) = default;

    // Lays the rope along `points` (local to this object) with particles about
    // `spacing` apart; one blueprint group per stretch between two points.
    void Build(const std::vector<Vector3>& points, float spacing);

    // Builds the particles from `blueprint` when they are not built yet (a
    // copy builds its own where it stands).
    void EnsureBuilt();

    int ParticleCount() const { return static_cast<int>(positions.size()); }
    // The sum of the elements' rest lengths (the stretching scale not applied).
    float restLength() const;
    // Sets the rest length by scaling every element alike.
    void SetRestLength(float length);
    void SetSolverVelocity(int particle, const Vector4& velocity);
    Vector4 SolverVelocity(int particle) const;
    // One step of dt seconds (done in the fixed step).
    void Step(float dt);

    std::vector<Vector3> blueprint;  // the cord's path, local to this object
    float blueprintSpacing = 0.1f;
    std::vector<Vector3> positions;
    std::vector<Vector3> velocities;
    std::vector<Element> elements;
    std::vector<std::vector<int>> groups;  // the blueprint's particle groups
    float stretchingScale = 1.0f;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float damping = 0.02f;  // of the velocity per step

  protected:
    void Awake() override { EnsureBuilt(); }
    void FixedUpdate() override;

  private:
    // A copy builds afresh where it stands.
    struct BuiltFlag {
        bool value = false;
        BuiltFlag() = default;
        BuiltFlag(const BuiltFlag&) {}
        BuiltFlag& operator=(const BuiltFlag&) { return *this; }
    };
    BuiltFlag built_;
};

// Pins the particles of one blueprint group of the rope on its object to a
// transform, where they lay when it was attached.
class RopeAttachment : public Component {
  public:
    RopeAttachment() = default;
    RopeAttachment(const RopeAttachment&) = default;

    void Attach(Ref<Transform> target, int group);
    // The pinned particles' world positions now.
    void Apply(Rope& rope) const;

    Ref<Transform> target;
    int particleGroup = 0;
    std::vector<Vector3> localPositions;  // in the target's frame
};

// Changes a rope's length at a point: the elements around `cursorMu` (0 the
// start, 1 the end) take the change, the ones toward the source side first
// when `direction` is true, else the ones away from it.
class RopeCursor : public Component {
  public:
    RopeCursor() = default;
    RopeCursor(const RopeCursor&) = default;

    void ChangeLength(float newLength);

    float cursorMu = 0.5f;
    float sourceMu = 0.0f;
    bool direction = true;
};

// Draws the rope as a tube; only its thickness is kept.
class RopeExtrudedRenderer : public Component {
  public:
    RopeExtrudedRenderer() = default;
    RopeExtrudedRenderer(const RopeExtrudedRenderer&) = default;

    float thicknessScale = 1.0f;
};

}  // namespace engine
