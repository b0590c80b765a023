/*
 * Checks on a live body in a world that drag multiplies each velocity component by 1 - drag *
 * fixedDeltaTime, with the step taken from that world's time.
 */
#include "base/util/RigidBodyExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace {

TEST(RigidBodyExtensions, ApplyDragScalesEachAxisByTheFixedStep) {
    engine::World world;
    auto* body = world.CreateObject("body")->AddComponent<engine::Rigidbody>();
    body->SetVelocity({10, 10, 10});
    // With the 0.02 s step: 1 - 1 * 0.02, 1 - 0, 1 - 25 * 0.02.
    Tavrel::Base::RigidBodyExtensions::ApplyDrag(*body, {1, 0, 25});
    EXPECT_NEAR(body->velocity().x, 9.8f, 1e-5f);
    EXPECT_NEAR(body->velocity().y, 10.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-5f);

    // Halving the step makes the x factor exactly 0; with 0.02 the same formula would give 1 - 2 =
    // -1.
    world.time().fixedDeltaTime = 0.01f;
    Tavrel::Base::RigidBodyExtensions::ApplyDrag(*body, {100, 0, 0});
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f) << "1 - 100 * 0.01";
}

}  // namespace
