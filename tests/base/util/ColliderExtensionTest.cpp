/*
 * Checks that a component lookup started from a collider is answered by the object holding the
 * rigidbody, not by the collider's own object. One world gains three setups in turn: a child
 * collider under a body, a collider without a body, and a body without the component.
 */
#include "base/util/ColliderExtension.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace {

using Tavrel::Base::ColliderExtension::TryGetComponentOnBody;

class Marker : public engine::Component {};

TEST(ColliderExtension, FindsTheComponentOnTheBodyTheColliderBelongsTo) {
    engine::World world;
    engine::Object* crate = world.CreateObject("crate");
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* marker = crate->AddComponent<Marker>();
    // The lid has no body of its own, so its collider belongs to the crate's body.
    engine::Object* lid = world.CreateObject("lid", crate);
    auto* lidCollider = lid->AddComponent<engine::BoxCollider>();
    lid->AddComponent<Marker>();  // on the collider's object, not the body's

    Marker* found = nullptr;
    EXPECT_TRUE(TryGetComponentOnBody(*lidCollider, found));
    EXPECT_EQ(found, marker);

    engine::Rigidbody* onBody = nullptr;
    EXPECT_TRUE(TryGetComponentOnBody(*lidCollider, onBody));
    EXPECT_EQ(onBody, body);

    auto* loose = world.CreateObject("loose")->AddComponent<engine::BoxCollider>();
    // Starts non-null so that the null check below proves a failed call writes the output.
    found = marker;
    EXPECT_FALSE(TryGetComponentOnBody(*loose, found)) << "no body";
    EXPECT_EQ(found, nullptr);

    engine::Object* bare = world.CreateObject("bare");
    bare->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* bareCollider = bare->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(TryGetComponentOnBody(*bareCollider, found)) << "a body without the component";
    EXPECT_EQ(found, nullptr);
}

}  // namespace
