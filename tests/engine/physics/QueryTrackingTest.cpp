// Queries see every change of the colliders at once, in the same frame:
// moves of their own and of their parents, activation, size and parents.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsScene.h"

namespace {

using engine::Vector3;

// One change to the scene, with whether the target is found at the probe before and after it. The
// name also becomes part of the test's name.
struct TrackingCase {
    const char* name;
    bool startActive;  // the target's object
    Vector3 startSize;
    bool foundBefore;
    // home is the target's parent at the origin, and away is an empty object standing at the probe
    // point.
    std::function<void(engine::Object& target, engine::Object& home, engine::Object& away)> change;
    bool foundAfter;
};

class QueryTrackingTest : public engine::test::PhysicsScene,
                          public ::testing::WithParamInterface<TrackingCase> {
  protected:
    // Whether a box query and a ray at the probe point both meet the target,
    // and agree about it.
    bool FoundAtProbe(const engine::Collider& target) {
        const std::vector<engine::Collider*> overlaps =
            engine::Physics::OverlapBox(kProbe, Vector3(0.5f), engine::kQuaternionIdentity);
        // Exactly one result is required. Neither home nor away has a collider, so anything but
        // the target alone is wrong.
        const bool inBox = overlaps.size() == 1 && overlaps.front() == &target;
        engine::RaycastHit hit;
        // The ray climbs from y = -10 to y = 10 along x = 5, z = 0, so the target must reach that
        // line and not just the query box around it. The hit is read only if the ray met
        // something.
        const bool onRay =
            engine::Physics::Raycast(kProbe + Vector3(0, -10, 0), {0, 1, 0}, hit, 20.0f) &&
            hit.collider.Get() == &target;
        EXPECT_EQ(inBox, onRay) << "the box query and the ray disagree";
        return inBox;
    }

    static constexpr Vector3 kProbe{5.0f, 0.0f, 0.0f};
};

TEST_P(QueryTrackingTest, TheNextQueryInTheSameFrameSeesTheChange) {
    const TrackingCase& c = GetParam();
    engine::Object* home = Place("home", {0, 0, 0});
    engine::Object* away = Place("away", kProbe);
    engine::BoxCollider* target =
        AddBox("target", {0, 0, 0}, c.startSize, engine::kQuaternionIdentity, 0, home);
    target->gameObject().SetActive(c.startActive);
    // This query also makes the physics see the old state first, so anything it kept from before
    // the change would show up in the second one.
    EXPECT_EQ(FoundAtProbe(*target), c.foundBefore);
    c.change(target->gameObject(), *home, *away);
    EXPECT_EQ(FoundAtProbe(*target), c.foundAfter);
}

// The last argument names each test after its case, so case names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Changes, QueryTrackingTest,
    ::testing::Values(
        TrackingCase{"MovedOntoTheProbe", true, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object&, engine::Object&) {
                         target.transform().SetPosition({5, 0, 0});
                     },
                     true},
        TrackingCase{"MovedAway", true, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object&, engine::Object&) {
                         target.transform().SetLocalPosition({5, 0, 0});
                         (void)engine::Physics::CheckSphere({5, 0, 0}, 0.1f);
                         // The query just before this saw the target at the probe. Its result is
                         // dropped; what matters is that the second move must not leave the target
                         // findable there.
                         target.transform().SetLocalPosition({-5, 0, 0});
                     },
                     false},
        TrackingCase{"ItsParentMoved", true, Vector3(1.0f), false,
                     [](engine::Object&, engine::Object& home, engine::Object&) {
                         home.transform().SetPosition({5, 0, 0});
                     },
                     true},
        TrackingCase{"ItsParentTurned", true, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object& home, engine::Object&) {
                         target.transform().SetLocalPosition({0, 0, 5});
                         // A quarter turn about y takes z to x, so the child at local (0, 0, 5)
                         // swings to (5, 0, 0) without being moved itself.
                         home.transform().SetRotation(engine::Euler(0, 90, 0));
                     },
                     true},
        TrackingCase{"Activated", false, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object&, engine::Object&) {
                         // Moved while still inactive, so the activation must bring the collider
                         // back at its new place and not at the origin.
                         target.transform().SetPosition({5, 0, 0});
                         target.SetActive(true);
                     },
                     true},
        TrackingCase{"Deactivated", true, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object&, engine::Object&) {
                         target.transform().SetPosition({5, 0, 0});
                         // The target is on the probe point by now, so only its being inactive can
                         // make the query miss.
                         target.SetActive(false);
                     },
                     false},
        TrackingCase{"Resized", true, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object&, engine::Object&) {
                         // Half of 10.2 is 5.1, so the box still centred on the origin reaches
                         // just past the ray at x = 5.
                         target.GetComponent<engine::BoxCollider>()->SetSize({10.2f, 1, 1});
                     },
                     true},
        TrackingCase{"ItsParentScaled", true, Vector3(1.0f), false,
                     [](engine::Object&, engine::Object& home, engine::Object&) {
                         // The same reach as in the resized case, but through the parent's scale:
                         // the unit box becomes 10.2 long.
                         home.transform().SetLocalScale({10.2f, 1, 1});
                     },
                     true},
        TrackingCase{"ReparentedKeepingItsLocalPose", true, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object&, engine::Object& away) {
                         // The target's local position is zero, so keeping it under the new parent
                         // puts the target on the probe.
                         target.transform().SetParent(&away.transform(), false);
                     },
                     true},
        TrackingCase{"ReparentedKeepingItsWorldPose", true, Vector3(1.0f), false,
                     [](engine::Object& target, engine::Object&, engine::Object& away) {
                         // Here the world position is kept, so the target stays at the origin
                         // although its new parent stands at the probe.
                         target.transform().SetParent(&away.transform(), true);
                     },
                     false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
