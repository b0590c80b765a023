/*
 * Checks the static box, sphere and capsule queries against colliders placed at distances worked
 * out by hand. The geometric tests move a shape from a hair inside its touching distance to a hair
 * outside and expect the answer to flip, with exact touching counted as a meeting. The other tests
 * cover which colliders take part, the order they come back in, how much of a caller's buffer is
 * written and when a change to the scene shows. The queries are given no world, yet they answer
 * for the colliders that the fixture's helpers put into its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PhysicsScene.h"
#include "engine/math/Vector.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Euler;
using engine::Object;
using engine::Physics;
using engine::Quaternion;
using engine::Vector3;

// The step to either side of a touching distance. A pair that touches at 1.2071 is tried at about
// 1.2070 and 1.2072, so an answer taken from bounds, or with a tolerance wider than this, fails.
constexpr float kHair = 1e-4f;
const float kHalfDiagonal = std::sqrt(2.0f) / 2.0f;      // a unit cube turned 45 degrees
const float kHalfBodyDiagonal = std::sqrt(3.0f) / 2.0f;  // a unit cube standing on a corner

// TEST_F takes the suite name from the fixture class, so this empty subclass is what files the
// tests under OverlapTest.
class OverlapTest : public engine::test::PhysicsScene {};

// Two unit cubes brought together until they touch, then a hair closer or
// farther. Each pair is tested both ways round (either cube as the query).
struct TouchCase {
    const char* name;
    Quaternion rotationA;
    Quaternion rotationB;
    Vector3 direction;  // from A's centre toward B's
    float touching;     // centre distance at which they touch
};

// Each cube has a collider in the scene, and its pose is also used as a query against the other
// one. The expected answer comes from the sign of the gap alone.
TEST_F(OverlapTest, RotatedBoxesMeetWhenTouchingAndNotAHairApart) {
    const Quaternion tilted = Euler(30, 40, 50);
    // Turns the cube's body diagonal straight down, so a corner points at the top face of the cube
    // below it. The centre then stands 0.8660 above that corner, which gives a touching distance
    // of 1.3660.
    const Quaternion onCorner =
        engine::FromToRotation(engine::Normalize(Vector3(1, 1, 1)), Vector3(0, -1, 0));
    // Each distance adds the reach of both cubes along the direction. A face reaches 0.5 and an
    // edge 0.7071, so a face against an edge touches at 1.2071 and two edges at 1.4142.
    const std::array<TouchCase, 4> cases = {{
        {"face against a turned cube's edge",
         engine::kQuaternionIdentity,
         Euler(0, 45, 0),
         {1, 0, 0},
         0.5f + kHalfDiagonal},
        // Only the axis across both edges separates these two.
        {"edge across edge", Euler(0, 0, 45), Euler(45, 0, 0), {0, 1, 0}, 2 * kHalfDiagonal},
        {"faces of equally tilted cubes", tilted, tilted, tilted * Vector3(1, 0, 0), 1.0f},
        {"corner on a face",
         engine::kQuaternionIdentity,
         onCorner,
         {0, 1, 0},
         0.5f + kHalfBodyDiagonal},
    }};
    // Each pair is turned as a whole, so that their bounds overlap and only
    // the boxes themselves can tell.
    const Quaternion whole = Euler(20, 30, 10);
    const Vector3 originA(1, 2, 3);
    // The two boxes need different layers. A query made from A's pose coincides with A's own
    // collider, so without the mask 1 << 9 it would meet A at every gap.
    BoxCollider* a = AddBox("A", originA, engine::kVector3One, engine::kQuaternionIdentity, 8);
    BoxCollider* b =
        AddBox("B", engine::kVector3Zero, engine::kVector3One, engine::kQuaternionIdentity, 9);
    // Queries take half extents while AddBox takes full side lengths, so 0.5 here describes the
    // same unit cube as kVector3One there.
    const Vector3 half(0.5f);
    for (const TouchCase& c : cases) {
        const Quaternion rotationA = whole * c.rotationA;
        const Quaternion rotationB = whole * c.rotationB;
        a->transform().SetRotation(rotationA);
        b->transform().SetRotation(rotationB);
        for (const float gap : {-kHair, 0.0f, kHair}) {
            SCOPED_TRACE(std::string(c.name) + ", gap " + std::to_string(gap));
            // The direction is turned along with the cubes, so the pair keeps its relative pose
            // and the hand-made touching distance still holds.
            const Vector3 originB = originA + whole * c.direction * (c.touching + gap);
            b->transform().SetPosition(originB);
            // Guards the test itself: if the bounds were apart, a miss at the positive gap would
            // prove nothing about the exact test.
            ASSERT_TRUE(a->bounds().Intersects(b->bounds()));
            const bool expected = gap <= 0.0f;
            EXPECT_EQ(Physics::CheckBox(originA, half, rotationA, 1 << 9), expected);
            EXPECT_EQ(Physics::CheckBox(originB, half, rotationB, 1 << 8), expected);
            EXPECT_EQ(Physics::OverlapBox(originA, half, rotationA, 1 << 9).size(),
                      expected ? 1u : 0u);
        }
    }
}

TEST_F(OverlapTest, EveryShapeIsMetExactlyNotByItsBounds) {
    // Each shape sits off a corner or an edge of the query box, where its
    // bounds already overlap; only the true distance decides.
    const Vector3 diagonal = engine::Normalize(Vector3(1, 1, 0));
    // The middle of the query box's edge that runs along z at x = y = 0.5. The shapes approach it
    // along the diagonal, at equal angles to both faces.
    const Vector3 edge(0.5f, 0.5f, 0.0f);

    auto* sphere = AddSphere("Sphere", engine::kVector3Zero, 0.25f);
    auto* capsule = Place("Capsule", engine::kVector3Zero)->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(2);  // along z, parallel to the edge
    capsule->SetRadius(0.25f);
    // Much longer than the query box's edge of length 1, so the straight side meets the edge and
    // not a round cap. The touching distance is then just the radius.
    capsule->SetHeight(3.0f);
    auto* hull = Place("Hull", engine::kVector3Zero)->AddComponent<engine::MeshCollider>();
    hull->SetSharedMesh(CubeMesh());
    hull->SetConvex(true);
    // The 45 degree turn lines a face normal up with the diagonal, so the centre is half a side,
    // 0.5, from the edge when they touch.
    hull->transform().SetRotation(Euler(0, 0, 45));  // a face toward the query box's edge
    auto* quad = Place("Quad", engine::kVector3Zero)->AddComponent<engine::MeshCollider>();
    quad->SetSharedMesh(QuadMesh());
    // Turning by -45 degrees takes the quad's local y normal to the diagonal. The quad has no
    // thickness, so it touches when its own centre is on the edge.
    quad->transform().SetRotation(Euler(0, 0, -45));  // the plane faces the edge

    struct ShapeCase {
        Collider* collider;
        float touching;  // distance of its centre from the edge when touching
    };
    const std::array<ShapeCase, 4> shapes = {{
        {sphere, 0.25f},
        {capsule, 0.25f},
        {hull, 0.5f},
        {quad, 0.0f},
    }};
    for (const ShapeCase& s : shapes) {
        // Parks all four shapes far off, the one under test included, so this must come before
        // that shape is placed. The count below can then be 1 only because of the shape under
        // test.
        for (const ShapeCase& other : shapes) {
            other.collider->transform().SetPosition({50, 50, 50});
        }
        for (const float gap : {-kHair, 0.0f, kHair}) {
            SCOPED_TRACE(s.collider->name() + ", gap " + std::to_string(gap));
            s.collider->transform().SetPosition(edge + diagonal * (s.touching + gap));
            const std::vector<Collider*> found =
                Physics::OverlapBox(engine::kVector3Zero, Vector3(0.5f));
            EXPECT_EQ(found.size(), gap <= 0.0f ? 1u : 0u);
        }
    }
}

TEST_F(OverlapTest, ATriangleMeshFacingACornerIsMetExactly) {
    // The quad's plane faces the query box's corner, which lies well inside
    // one of its triangles; spun about its normal so that no edge of the quad
    // lines up with the box.
    const Vector3 normal = engine::Normalize(Vector3(1, 1, 1));
    // The right-hand turn applies first: it stands the quad's normal along the diagonal, and the
    // 17 degree spin about that normal leaves the facing unchanged.
    const Quaternion facing =
        engine::AngleAxis(17, normal) * engine::FromToRotation(Vector3(0, 1, 0), normal);
    auto* quad = Place("Quad", engine::kVector3Zero, facing)->AddComponent<engine::MeshCollider>();
    quad->SetSharedMesh(QuadMesh());
    for (const float gap : {-kHair, 0.0f, kHair}) {
        SCOPED_TRACE(gap);
        // Solves for the quad's position so that its local point (0.5, 0, -0.3) lands on the box
        // corner plus the gap. That point is in the triangle where x is greater than z, at least
        // 0.5 from each of its edges.
        quad->transform().SetPosition(Vector3(0.5f) + normal * gap -
                                      facing * Vector3(0.5f, 0, -0.3f));
        EXPECT_EQ(Physics::CheckBox(engine::kVector3Zero, Vector3(0.5f)), gap <= 0.0f);
        // The capsule's end centre is 0.1 short of the corner along the normal and its radius is
        // 0.1, so its tip reaches the same corner and must flip at the same gap.
        EXPECT_EQ(Physics::CheckCapsule({-1, -1, -1}, Vector3(0.5f) - normal * 0.1f, 0.1f),
                  gap <= 0.0f);
    }
}

TEST_F(OverlapTest, CapsulesAndSpheresQueriedAgainstBoxes) {
    AddBox("Turned", {0, 0, 0}, engine::kVector3One, Euler(0, 45, 0));
    // A vertical capsule beside the turned cube's x corner.
    const float touching = kHalfDiagonal + 0.2f;
    EXPECT_TRUE(Physics::CheckCapsule({touching, -1, 0}, {touching, 1, 0}, 0.2f));
    // The cube's edge is at x = 0.7071 and the capsule's side reaches back 0.2 from its axis, so
    // moving the axis out by a hair opens a gap.
    EXPECT_FALSE(Physics::CheckCapsule({touching + kHair, -1, 0}, {touching + kHair, 1, 0}, 0.2f));
    // The round end resting on the top face.
    EXPECT_TRUE(Physics::CheckCapsule({0, 0.8f, 0}, {0, 3, 0}, 0.3f));
    // The lower end centre is at y = 0.8 and the top face at y = 0.5, so a radius of 0.3 just
    // reaches and anything smaller falls short.
    EXPECT_FALSE(Physics::CheckCapsule({0, 0.8f, 0}, {0, 3, 0}, 0.3f - kHair));
    // A ball off the face between the +x and +z corners, inside the cube's bounds.
    const Vector3 faceNormal = engine::Normalize(Vector3(1, 0, 1));
    // The face is 0.5 from the centre along its normal, and 0.7 - 0.2 = 0.5, so the ball just
    // touches it.
    EXPECT_TRUE(Physics::CheckSphere(faceNormal * 0.7f, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere(faceNormal * (0.7f + kHair), 0.2f));
    // Box colliders count as solid: this sphere touches no face and is still met.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.01f).size(), 1u) << "a sphere inside the box";
}

TEST_F(OverlapTest, ResultsComeInSceneOrderThenComponentOrder) {
    Object* first = Place("First", {0, 0, 0});
    Object* second = Place("Second", {0, 0, 0});
    // Created last, but a child of the first root: it comes before Second.
    Object* child = Place("Child", {0, 0, 0}, engine::kQuaternionIdentity, first);
    // The colliders are added in the reverse of the expected object order, so results in creation
    // order would fail below.
    second->AddComponent<engine::SphereCollider>();
    child->AddComponent<BoxCollider>();
    first->AddComponent<BoxCollider>();
    first->AddComponent<engine::SphereCollider>();

    const std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 0}, 1.0f);
    // An assertion and not an expectation, because the lines below index into the result.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"First", "First", "Child", "Second"}));
    EXPECT_NE(dynamic_cast<BoxCollider*>(found[0]), nullptr) << "component order on First";
    EXPECT_NE(dynamic_cast<engine::SphereCollider*>(found[1]), nullptr);

    // Changes nothing but the order of the roots. The next query must already follow it, with
    // Child still right after its parent's colliders.
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)),
              (std::vector<std::string>{"Second", "First", "First", "Child"}));
}

TEST_F(OverlapTest, NonAllocFillsTheFirstResultsAndNeverMore) {
    for (const char* name : {"a", "b", "c", "d", "e"})
        AddBox(name, {0, 0, 0});
    std::array<Collider*, 5> buffer{};
    // A real collider outside the reach of the queries here. With it in every slot, a slot that
    // was not written can be told from one that was.
    Collider* const sentinel = AddBox("far away", {100, 0, 0});
    buffer.fill(sentinel);

    const int written = Physics::OverlapBoxNonAlloc({0, 0, 0}, Vector3(0.5f),
                                                    std::span<Collider*>(buffer).first(3));
    EXPECT_EQ(written, 3);
    EXPECT_EQ(buffer[0]->name(), "a");
    EXPECT_EQ(buffer[1]->name(), "b");
    EXPECT_EQ(buffer[2]->name(), "c");
    EXPECT_EQ(buffer[3], sentinel) << "nothing written past the span";
    EXPECT_EQ(buffer[4], sentinel);

    // The return value is the number written, not the number met: the same five boxes give 3 for a
    // span of three, 5 for the whole buffer and 0 for an empty span.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, Vector3(0.5f), buffer), 5);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, Vector3(0.5f), std::span<Collider*>()), 0);
    EXPECT_EQ(
        Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, std::span<Collider*>(buffer).first(2)), 2);
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({0, -1, 0}, {0, 1, 0}, 0.1f,
                                              std::span<Collider*>(buffer).first(4)),
              4);
}

TEST_F(OverlapTest, OnlyEnabledCollidersOnActiveObjectsInTheMaskTakePart) {
    BoxCollider* disabled = AddBox("disabled", {0, 0, 0});
    disabled->SetEnabled(false);
    AddBox("inactive", {0, 0, 0})->gameObject().SetActive(false);
    Object* parent = Place("parent", {0, 0, 0});
    // This box is active itself; only its parent is switched off. It checks that the state of the
    // whole chain of parents counts, not just the object's own flag.
    AddBox("under inactive parent", {0, 0, 0}, engine::kVector3One, engine::kQuaternionIdentity, 0,
           parent);
    parent->SetActive(false);
    // A template carries an enabled collider but is not part of the scene, so it must not appear
    // in either list.
    world.CreateTemplate("template")->AddComponent<BoxCollider>();
    AddBox("other layer", {0, 0, 0}, engine::kVector3One, engine::kQuaternionIdentity, 7);
    AddBox("plain", {0, 0, 0});

    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, Vector3(1))),
              (std::vector<std::string>{"other layer", "plain"}));
    EXPECT_EQ(
        Names(Physics::OverlapBox({0, 0, 0}, Vector3(1), engine::kQuaternionIdentity, 1 << 7)),
        (std::vector<std::string>{"other layer"}));
    // A mask of 0 selects no layer, so nothing is found; it does not stand for a default.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, Vector3(1), engine::kQuaternionIdentity, 0).size(),
              0u);

    // Both come back in their scene position, ahead of boxes that were found all along. The box
    // named "inactive" stays off and stays missing.
    disabled->SetEnabled(true);
    parent->SetActive(true);
    EXPECT_EQ(
        Names(Physics::OverlapBox({0, 0, 0}, Vector3(1))),
        (std::vector<std::string>{"disabled", "under inactive parent", "other layer", "plain"}));
}

TEST_F(OverlapTest, TriggersFollowTheGlobalSettingUnlessTheQuerySaysOtherwise) {
    AddBox("trigger", {0, 0, 0})->SetIsTrigger(true);
    AddBox("solid", {0, 0, 0});
    using Q = engine::QueryTriggerInteraction;
    struct Case {
        bool global;
        Q qti;
        bool triggerFound;
    };
    // The global setting decides only under UseGlobal; Ignore and Collide give the same answer for
    // both of its values.
    const std::array<Case, 6> cases = {{
        {true, Q::UseGlobal, true},
        {false, Q::UseGlobal, false},
        {true, Q::Ignore, false},
        {false, Q::Ignore, false},
        {true, Q::Collide, true},
        {false, Q::Collide, true},
    }};
    // Has to come before the loop, which overwrites the setting.
    EXPECT_TRUE(Physics::queriesHitTriggers()) << "the default";
    for (const Case& c : cases) {
        SCOPED_TRACE("global " + std::to_string(c.global) + ", qti " +
                     std::to_string(static_cast<int>(c.qti)));
        Physics::SetQueriesHitTriggers(c.global);
        const auto found = Physics::OverlapBox(
            {0, 0, 0}, Vector3(0.5f), engine::kQuaternionIdentity, engine::kAllLayers, c.qti);
        EXPECT_EQ(found.size(), c.triggerFound ? 2u : 1u);
        // The solid box was created second, so it is last in scene order whether or not the
        // trigger is found as well.
        EXPECT_EQ(found.back()->name(), "solid");
        engine::RaycastHit hit;
        // The ray meets the front faces of both boxes at z = -0.5, a distance of 4.5. It must hit
        // before hit.collider can be read, hence the assertion.
        ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 10.0f,
                                     engine::kDefaultRaycastLayers, c.qti));
        EXPECT_EQ(hit.collider->name(), c.triggerFound ? "trigger" : "solid")
            << "a tie at the same distance goes to the earlier collider";
    }
}

TEST_F(OverlapTest, QueriesFollowMovedTransformsWithoutAFrame) {
    Object* parent = Place("parent", {0, 0, 0});
    BoxCollider* box =
        AddBox("box", {0, 0, 0}, engine::kVector3One, engine::kQuaternionIdentity, 0, parent);
    EXPECT_TRUE(Physics::CheckBox({0, 0, 0}, Vector3(0.1f)));

    // The box keeps its local position of zero and is carried along by the parent alone.
    parent->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, Vector3(0.1f)));
    EXPECT_TRUE(Physics::CheckBox({10, 0, 0}, Vector3(0.1f)));

    parent->transform().SetLocalScale({4, 1, 1});  // the box now reaches x = 8 .. 12
    EXPECT_TRUE(Physics::CheckBox({8.05f, 0, 0}, Vector3(0.1f)));
    // The parent's scale of 4 turns the local 0.5 into 2, so the box now covers x = 10 to 14. The
    // query around 8.05 ends at 8.15 and misses, while the one around 13.95 starts at 13.85 and
    // meets it.
    box->SetCenter({0.5f, 0, 0});  // local, so 2 units further along x
    EXPECT_FALSE(Physics::CheckBox({8.05f, 0, 0}, Vector3(0.1f)));
    EXPECT_TRUE(Physics::CheckBox({13.95f, 0, 0}, Vector3(0.1f)));

    const engine::Bounds bounds = box->bounds();
    EXPECT_NEAR(bounds.center.x, 12.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.x, 2.0f, 1e-5f);
    // A quarter turn about y lays the long side along z, so the extents of 2 and 0.5 change
    // places.
    parent->transform().SetRotation(Euler(0, 90, 0));
    EXPECT_NEAR(box->bounds().extents.z, 2.0f, 1e-5f);
    EXPECT_NEAR(box->bounds().extents.x, 0.5f, 1e-5f);
}

TEST_F(OverlapTest, ADestroyedColliderIsMetUntilTheEndOfTheFrame) {
    BoxCollider* box = AddBox("doomed", {0, 0, 0});
    // Destroy takes effect only when the frame ends, so the query right after it still meets the
    // box.
    world.Destroy(&box->gameObject());
    EXPECT_TRUE(Physics::CheckBox({0, 0, 0}, Vector3(0.5f)));
    world.Frame();
    EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, Vector3(0.5f)));
}

// No mask is passed here, so the results show the defaults: the Check queries leave the
// ignore-raycast layer out and the Overlap queries include it.
TEST_F(OverlapTest, CheckBoxSkipsIgnoreRaycastButOverlapBoxSeesEveryLayer) {
    AddBox("ignored", {0, 0, 0}, engine::kVector3One, engine::kQuaternionIdentity,
           engine::kIgnoreRaycastLayer);
    EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, Vector3(0.5f)));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.5f));
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, Vector3(0.5f)).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 1u);
}

TEST_F(OverlapTest, AMeshWithBadTrianglesLogsOnceAndKeepsTheGoodOnes) {
    auto mesh = QuadMesh();
    // The triangle 0, 2, 1 covers the half where x is greater than z and is kept. Index 9 is
    // beyond the four vertices, so the other half is dropped. QuadMesh builds a new mesh on each
    // call, so this edit stays in this test.
    mesh->triangles = {0, 2, 1, 0, 3, 9};  // the second one points past the vertices
    auto* quad = Place("Quad", {0, 0, 0})->AddComponent<engine::MeshCollider>();
    quad->SetSharedMesh(mesh);
    EXPECT_TRUE(Physics::CheckBox({0.5f, 0, -0.5f}, Vector3(0.1f)));
    EXPECT_FALSE(Physics::CheckBox({-0.5f, 0, 0.5f}, Vector3(0.1f))) << "the bad triangle's half";
    // Two queries have used the mesh by now, so a count of 1 also shows that the error is not
    // repeated per query.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Mesh collider of 'Quad'"), 1);

    quad->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::CheckBox({0.5f, 0, -0.5f}, Vector3(0.1f))) << "no mesh, nothing to meet";
}

}  // namespace
