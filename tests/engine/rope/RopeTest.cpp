/*
 * Runs a small rope through whole world frames and checks where its particles and its rest length
 * end up. Every test starts from the same scene, a straight rope whose groups are all pinned to a
 * parent object. One test moves the parent, one lets the pins go, and one shortens the rope
 * through a cursor.
 */
#include "engine/rope/Rope.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"

namespace {

using engine::Vector3;

struct RopeScene {
    engine::World world;
    engine::Object* anchor = nullptr;
    engine::Rope* rope = nullptr;

    RopeScene() {
        anchor = world.CreateObject("Anchor");
        engine::Object* cord = world.CreateObject("Cord", anchor);
        rope = cord->AddComponent<engine::Rope>();
        // Four points one unit apart make a rope of 3 units along x, and a spacing of 0.25 gives
        // pieces of that rest length at both ends.
        rope->blueprint = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        rope->blueprintSpacing = 0.25f;
        // The loop below reads groups, so the rope has to be built before the pins can be attached
        // to them.
        rope->EnsureBuilt();
        for (int g = 0; g < static_cast<int>(rope->groups.size()); ++g) {
            auto* pin = cord->AddComponent<engine::RopeAttachment>();
            pin->Attach(engine::Ref<engine::Transform>(&anchor->transform()), g);
        }
    }
    // Runs whole frames at 60 to the second and drops any fraction: 0.5 gives 30 frames, 0.1 gives
    // 6.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i)
            world.Frame();
    }
};

TEST(Rope, APinnedRopeFollowsItsTransform) {
    RopeScene scene;
    EXPECT_NEAR(scene.rope->restLength(), 3.0f, 1e-5f);
    scene.anchor->transform().SetPosition({0.0f, 2.0f, 1.0f});
    scene.Seconds(0.5f);
    const Vector3 last = scene.rope->positions.back();
    EXPECT_NEAR(last.x, 3.0f, 1e-4f);
    EXPECT_NEAR(last.y, 2.0f, 1e-4f) << "it neither sags nor stays behind";
    EXPECT_NEAR(last.z, 1.0f, 1e-4f);
}

TEST(Rope, ReleasedEndsFlyWithTheirVelocitiesAndFall) {
    RopeScene scene;
    // Disabling the attachments is enough to free the particles; the components themselves stay on
    // the object.
    for (engine::RopeAttachment* pin :
         scene.rope->gameObject().GetComponents<engine::RopeAttachment>())
        pin->SetEnabled(false);
    scene.rope->SetSolverVelocity(0, {0.0f, 10.0f, 0.0f, 0.0f});
    scene.Seconds(0.1f);
    // This is looked at after only 6 frames, while the kick still outweighs the fall.
    EXPECT_GT(scene.rope->positions.front().y, 0.0f) << "the kicked end springs up";
    scene.Seconds(3.0f);
    EXPECT_LT(scene.rope->positions.back().y, -5.0f) << "the rope falls once let go";
}

TEST(RopeCursor, ShortensTheRopeAtItsPoint) {
    RopeScene scene;
    auto* cursor = scene.rope->gameObject().AddComponent<engine::RopeCursor>();
    // Half way along the rope, so the unit of length removed next comes out of the middle and not
    // off an end.
    cursor->cursorMu = 0.5f;
    cursor->ChangeLength(2.0f);
    EXPECT_NEAR(scene.rope->restLength(), 2.0f, 1e-5f);
    // The ends keep their pieces; the middle gave the length.
    EXPECT_NEAR(scene.rope->elements.front().restLength, 0.25f, 1e-5f);
    EXPECT_NEAR(scene.rope->elements.back().restLength, 0.25f, 1e-5f);
    // Zero is the lower edge: the cursor has to use up all pieces, the end ones too, without
    // leaving a remainder.
    cursor->ChangeLength(0.0f);
    EXPECT_NEAR(scene.rope->restLength(), 0.0f, 1e-5f);
}

}  // namespace
