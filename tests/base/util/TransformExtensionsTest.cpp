/*
 * Runs the recursive and path-based transform helpers over one small object tree that has inactive
 * branches. The tree is built by the member initialisers and two objects are switched off in
 * SetUp, so every test starts from the same shape. The two recursive setters differ on purpose in
 * the tests: layers reach inactive children, sorting layers do not.
 */
#include "base/util/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

namespace Transforms = Tavrel::Base::TransformExtensions;
using engine::Object;
using engine::Renderer;

class Marker : public engine::Component {};

// Box
// +- Lid            (inactive)
// |  +- Hinge
// +- Side
//    +- Tape        (inactive)
//    +- Sticker
class TransformExtensionsTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so the world must come first and
    // each parent before its children.
    engine::World world;
    engine::LogCapture log;
    Object* box = world.CreateObject("Box");
    Object* lid = world.CreateObject("Lid", box);
    Object* hinge = world.CreateObject("Hinge", lid);
    Object* side = world.CreateObject("Side", box);
    Object* tape = world.CreateObject("Tape", side);
    Object* sticker = world.CreateObject("Sticker", side);

    void SetUp() override {
        // Hinge is not switched off itself; it is inactive only through Lid, so it shows whether a
        // whole subtree is skipped.
        lid->SetActive(false);
        tape->SetActive(false);
    }
};

TEST_F(TransformExtensionsTest, SetLayerRecursiveReachesInactiveChildren) {
    Transforms::SetLayerRecursive(box->transform(), 9);
    for (const Object* o : {box, lid, hinge, side, tape, sticker}) {
        EXPECT_EQ(o->layer(), 9) << o->name();
    }

    Transforms::SetLayerRecursive(side->transform(), 40);
    // Side has two children, yet the bad layer is reported once and not once per object, and Tape
    // keeps the 9 from the first call.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "outside 0..31"), 1) << "refused once";
    EXPECT_EQ(tape->layer(), 9);
}

TEST_F(TransformExtensionsTest, SetSortingLayerRecursiveSkipsInactiveSubtrees) {
    auto* own = box->AddComponent<Renderer>();
    // Two renderers on one object check that the setter does not stop at the first one.
    auto* second = box->AddComponent<engine::MeshRenderer>();
    auto* hidden = hinge->AddComponent<Renderer>();
    auto* taped = tape->AddComponent<Renderer>();
    auto* disabled = sticker->AddComponent<Renderer>();
    disabled->SetEnabled(false);

    Transforms::SetSortingLayerRecursive(box->transform(), "Front");
    EXPECT_EQ(own->sortingLayerName, "Front");
    EXPECT_EQ(second->sortingLayerName, "Front");
    EXPECT_EQ(disabled->sortingLayerName, "Front") << "a disabled renderer is still changed";
    EXPECT_EQ(hidden->sortingLayerName, Renderer::kDefaultSortingLayer);
    EXPECT_EQ(taped->sortingLayerName, Renderer::kDefaultSortingLayer);
}

TEST_F(TransformExtensionsTest, SetLocalScaleXAndFind) {
    side->transform().SetLocalScale({2.0f, 3.0f, 4.0f});
    // A negative scale is passed through as it is, and y and z keep their values.
    Transforms::SetLocalScaleX(side->transform(), -1.0f);
    EXPECT_EQ(side->transform().localScale(), engine::Vector3(-1.0f, 3.0f, 4.0f));

    auto* marker = sticker->AddComponent<Marker>();
    EXPECT_EQ(Transforms::Find<Marker>(box->transform(), "Side/Sticker"), marker);
    EXPECT_EQ(Transforms::Find<Marker>(side->transform(), "Sticker"), marker);
    // Hinge exists but has no Marker, which gives a quiet null; a path that leads to no child also
    // gives null but logs an error.
    EXPECT_EQ(Transforms::Find<Marker>(box->transform(), "Lid/Hinge"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "a child without the component is no error";

    EXPECT_EQ(Transforms::Find<Marker>(box->transform(), "Side/Flap"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Box' has no child 'Side/Flap'"));
}

}  // namespace
