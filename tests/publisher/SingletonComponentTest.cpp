/*
 * Checks how the publisher's components keep themselves single, whether made on first use or
 * placed in the scene by hand. Lookups go through inst(), and a frame must run before a duplicate
 * or a destroyed object is gone.
 */
#include <gtest/gtest.h>

#include "android/StandInWorld.h"
#include "publisher/GameCtrl.h"
#include "publisher/TaskManager.h"

namespace {

TEST(SingletonComponent, InstMakesOneObjectNamedAfterTheTypeAndKeepsIt) {
    sdk_test::StandInWorld w;
    Kz::GameCtrl* ctrl = Kz::GameCtrl::inst();
    EXPECT_EQ(ctrl->gameObject().name(), "Kz.GameCtrl");
    EXPECT_EQ(Kz::GameCtrl::inst(), ctrl);
    EXPECT_EQ(w.world.FindObjectsOfType<Kz::GameCtrl>().size(), 1u);
    EXPECT_EQ(Kz::TaskManager::inst()->gameObject().name(), "Kz.TaskManager");
}

TEST(SingletonComponent, OfTwoPlacedObjectsTheFirstToWakeSurvives) {
    sdk_test::StandInWorld w;
    engine::Object* first = w.world.CreateObject("First");
    engine::Object* second = w.world.CreateObject("Second");
    auto* kept = first->AddComponent<Kz::TaskManager>();
    second->AddComponent<Kz::TaskManager>();
    // Waking and removal take place by the end of this frame. The loser's whole object disappears,
    // not just its component, so "Second" can't be found by name.
    w.world.Frame();
    EXPECT_EQ(Kz::TaskManager::inst(), kept);
    EXPECT_EQ(w.world.Find("Second"), nullptr);
    EXPECT_EQ(w.world.FindObjectsOfType<Kz::TaskManager>().size(), 1u);
}

TEST(SingletonComponent, ADestroyedInstanceIsMadeAfreshOnTheNextUse) {
    sdk_test::StandInWorld w;
    Kz::GameCtrl* ctrl = Kz::GameCtrl::inst();
    w.world.Destroy(&ctrl->gameObject());
    w.world.Frame();
    // Unlike a cached pointer, inst() notices that its object is gone and builds another, so
    // callers should ask again rather than hold on to the result.
    Kz::GameCtrl* again = Kz::GameCtrl::inst();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(w.world.FindObjectsOfType<Kz::GameCtrl>().size(), 1u);
}

}  // namespace
