/*
 * Checks that an animator's bool, integer and float parameters keep their values across a frame,
 * while a trigger lasts only until an update consumes it or a reset clears it. One animator goes
 * through all the steps, driven first by a world frame and then by a direct Advance.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

TEST(Animator, KeepsParametersAndConsumesTriggersOnItsNextUpdate) {
    engine::World world;
    auto* animator = world.CreateObject("Animated")->AddComponent<engine::Animator>();
    EXPECT_FALSE(animator->GetBool("Locked"));
    EXPECT_EQ(animator->GetInteger("State"), 0);
    animator->SetBool("Locked", true);
    animator->SetInteger("State", 2);
    animator->SetFloat("Speed", 0.5f);
    animator->SetTrigger("Hide");
    EXPECT_TRUE(animator->IsTriggerSet("Hide"));
    world.Frame();
    EXPECT_FALSE(animator->IsTriggerSet("Hide")) << "consumed by the update";
    EXPECT_EQ(animator->TriggerCount("Hide"), 1) << "still counted";
    EXPECT_TRUE(animator->GetBool("Locked"));
    EXPECT_EQ(animator->GetInteger("State"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);

    animator->SetTrigger("Reset");
    animator->ResetTrigger("Reset");
    EXPECT_FALSE(animator->IsTriggerSet("Reset"));
    animator->SetTrigger("Reset");
    animator->Advance(0.1f);
    EXPECT_FALSE(animator->IsTriggerSet("Reset"));
    // Set twice, once reset and once consumed: neither takes anything off the count.
    EXPECT_EQ(animator->TriggerCount("Reset"), 2);
}

}  // namespace
