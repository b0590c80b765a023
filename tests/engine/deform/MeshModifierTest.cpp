/*
 * Runs small test modifiers through MeshModifierHost, and BendModifier directly, and compares the
 * resulting vertices. In the host tests a world frame does the work: modifiers and settings are
 * put on the host object first, Frame() applies them, and the result is read from the filter's
 * mesh. Single-vertex meshes keep each expected value computable by hand. The bend test needs no
 * world; it calls Prepare and Map itself.
 */
#include "engine/deform/MeshModifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/deform/BendModifier.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::Vector3;

// Moves every vertex by a fixed step, so that the order of two can be read.
class Shift : public engine::MeshModifier {
  public:
    Vector3 Map(int /*index*/, const Vector3& p) override { return p + by; }
    std::string ModifierName() const override { return "Shift"; }
    Vector3 by{0.0f, 0.0f, 0.0f};
};

// Scales every vertex.
class Scale : public engine::MeshModifier {
  public:
    Vector3 Map(int /*index*/, const Vector3& p) override { return p * factor; }
    std::string ModifierName() const override { return "Scale"; }
    float factor = 1.0f;
};

// The bounds are recomputed because the vertices are assigned directly, which leaves any earlier
// bounds out of step.
std::shared_ptr<engine::Mesh> OneVertex(const Vector3& v) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {v};
    mesh->RecalculateBounds();
    return mesh;
}

// One object with a mesh filter on a one-vertex shared mesh. The test keeps its own pointer to
// that mesh, so it can tell the source from the mesh the filter ends up showing.
struct Deformed {
    engine::World world;
    engine::Object* host = nullptr;
    engine::MeshFilter* filter = nullptr;
    std::shared_ptr<engine::Mesh> shared = OneVertex({1.0f, 0.0f, 0.0f});

    Deformed() {
        host = world.CreateObject("Host");
        filter = host->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(shared);
    }
    Vector3 Vertex(engine::MeshFilter& f) { return f.mesh()->vertices.at(0); }
};

// The factors are chosen so that order shows: (1 + 1) * 2 = 4, while scaling first would give 1 *
// 2 + 1 = 3.
TEST(MeshModifierHost, AppliesEnabledModifiersInTheirOrderOnItsOwnCopy) {
    Deformed d;
    auto* shift = d.host->AddComponent<Shift>();
    shift->by = {1.0f, 0.0f, 0.0f};
    auto* scale = d.host->AddComponent<Scale>();
    scale->factor = 2.0f;
    d.host->AddComponent<engine::MeshModifierHost>();
    d.world.Frame();
    EXPECT_EQ(d.Vertex(*d.filter), (Vector3{4.0f, 0.0f, 0.0f})) << "shift, then scale";
    EXPECT_EQ(d.shared->vertices[0], (Vector3{1.0f, 0.0f, 0.0f})) << "the shared mesh stays";

    // Disabling a modifier is enough to cause a recompute, with no SetDirty. The 2 also shows that
    // the work starts again from the source vertex: shifting the previous result would give 5.
    scale->SetEnabled(false);
    d.world.Frame();
    EXPECT_EQ(d.Vertex(*d.filter), (Vector3{2.0f, 0.0f, 0.0f}));
}

TEST(MeshModifierHost, RecomputesOnlyWhenToldUnlessAModifierAsksEveryFrame) {
    Deformed d;
    auto* shift = d.host->AddComponent<Shift>();
    auto* host = d.host->AddComponent<engine::MeshModifierHost>();
    d.world.Frame();
    // Writing the public field notifies nobody, so the next frame must still show the old result.
    shift->by = {0.0f, 1.0f, 0.0f};
    d.world.Frame();
    EXPECT_EQ(d.Vertex(*d.filter), (Vector3{1.0f, 0.0f, 0.0f})) << "no change was told";
    host->SetDirty();
    d.world.Frame();
    EXPECT_EQ(d.Vertex(*d.filter), (Vector3{1.0f, 1.0f, 0.0f}));
    // With the flag set, the new step arrives without SetDirty. It replaces the old one rather
    // than adding to it: y is 2, not 1 + 2 = 3.
    shift->updateEveryFrame = true;
    shift->by = {0.0f, 2.0f, 0.0f};
    d.world.Frame();
    EXPECT_EQ(d.Vertex(*d.filter), (Vector3{1.0f, 2.0f, 0.0f}));
}

TEST(MeshModifierHost, DrivesChildMeshesInItsOwnSpaceOnceTold) {
    Deformed d;
    engine::Object* child = d.world.CreateObject("Child", d.host);
    child->transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    auto* childFilter = child->AddComponent<engine::MeshFilter>();
    childFilter->SetSharedMesh(OneVertex({0.0f, 0.0f, 0.0f}));
    auto* scale = d.host->AddComponent<Scale>();
    scale->factor = 2.0f;
    auto* host = d.host->AddComponent<engine::MeshModifierHost>();
    d.world.Frame();
    EXPECT_EQ(d.Vertex(*childFilter), (Vector3{0.0f, 0.0f, 0.0f})) << "not yet taken in";
    // Child meshes join only through this call; until then the host leaves the child's filter as
    // it was. The count of 2 is the host's own mesh plus the child's.
    host->AddChildMeshes();
    d.world.Frame();
    EXPECT_EQ(host->MeshCount(), 2);
    // At z 5 in the host's space, scaled to 10, which is 5 further in the child's.
    EXPECT_EQ(d.Vertex(*childFilter), (Vector3{0.0f, 0.0f, 5.0f}));
}

TEST(BendModifier, CurlsWhatLiesPastTheGizmoTowardMinusTheAxis) {
    engine::BendModifier bend;
    bend.axis = engine::BendModifier::Axis::Z;
    bend.direction = -90.0f;  // along -y
    bend.angle = 90.0f;
    bend.limitFrom = 0.0f;
    bend.limitTo = 0.5f;
    bend.gizmoPos = {0.0f, 0.0f, 0.0f};
    bend.Prepare();
    EXPECT_EQ(bend.Map(0, {0.3f, 0.4f, 0.0f}), (Vector3{0.3f, 0.4f, 0.0f})) << "before the line";
    // Beyond the region the strip goes on straight, turned by the full angle.
    const Vector3 far = bend.Map(0, {0.0f, -1.5f, 0.0f});
    // The 0.5 long region becomes a quarter circle, so its radius is 0.5 / (pi / 2), about 0.318.
    // The point at y -1.5 lies 1.0 past the region's end, where the strip now runs along -z: y
    // ends at -0.318 and z at -0.318 - 1.0 = -1.318.
    const float radius = 0.5f / (3.14159265f * 0.5f);
    EXPECT_NEAR(far.y, -radius, 1e-4f);
    EXPECT_NEAR(far.z, -radius - 1.0f, 1e-4f);
    EXPECT_NEAR(far.x, 0.0f, 1e-6f);
    // A zero angle must act as the identity, though the radius formula would divide by zero there.
    // Map is called without another Prepare, so the change has to take effect by itself.
    bend.angle = 0.0f;
    EXPECT_EQ(bend.Map(0, {0.0f, -1.5f, 0.0f}), (Vector3{0.0f, -1.5f, 0.0f}));
}

}  // namespace
