/*
 * Runs component searches over one small object tree: one level down, on the same object, up
 * through parents and down through a whole subtree. The fixture builds the tree anew for each test
 * and switches one branch off, so the expected results show which searches see inactive objects.
 * The try forms return whether something was found and write the result, or null, to their output.
 */
#include "base/util/ComponentExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

namespace Components = Tavrel::Base::ComponentExtensions;
using engine::Object;

class Part : public engine::Component {};
class Flap : public Part {};
class Owner : public engine::Component {};

// Root (Owner)
// +- A
// |  +- A1 (Part)
// +- B (inactive, Flap, Part)
// +- C (Part)
class ComponentExtensionsTest : public ::testing::Test {
  protected:
    // Members initialize in declaration order, so the world comes first and each parent precedes
    // its children.
    engine::World world;
    Object* root = world.CreateObject("Root");
    Owner* owner = root->AddComponent<Owner>();
    Object* a = world.CreateObject("A", root);
    Object* a1 = world.CreateObject("A1", a);
    Object* b = world.CreateObject("B", root);
    Object* c = world.CreateObject("C", root);
    Part* a1Part = a1->AddComponent<Part>();
    // Added before the plain Part, which makes the derived Flap the first Part match on B.
    Flap* bFlap = b->AddComponent<Flap>();
    Part* bPart = b->AddComponent<Part>();
    Part* cPart = c->AddComponent<Part>();

    void SetUp() override { b->SetActive(false); }
};

TEST_F(ComponentExtensionsTest, DirectChildrenAreSearchedInChildOrderOnlyOneLevelDown) {
    EXPECT_EQ(Components::GetComponentInDirectChildren<Part>(*owner), bFlap)
        << "the first child with one, active or not; A1 is a grandchild";
    EXPECT_EQ(Components::GetComponentsInDirectChildren<Part>(*owner),
              (std::vector<Part*>{bFlap, cPart}))
        << "one per child";
    // Owner sits on Root itself, so null shows that the starting object is left out.
    EXPECT_EQ(Components::GetComponentInDirectChildren<Owner>(*owner), nullptr);
    EXPECT_TRUE(Components::GetComponentsInDirectChildren<Owner>(*owner).empty());
    (void)bPart;
}

TEST_F(ComponentExtensionsTest, HasComponentLooksAtTheSameObject) {
    EXPECT_TRUE(Components::HasComponent<Part>(*bPart));
    // The argument only selects the object: starting from the Part still finds the Flap beside it.
    EXPECT_TRUE(Components::HasComponent<Flap>(*bPart));
    EXPECT_FALSE(Components::HasComponent<Part>(*owner));
}

TEST_F(ComponentExtensionsTest, TryFormsReportWhetherTheSearchFoundOne) {
    Owner* foundOwner = nullptr;
    EXPECT_TRUE(Components::TryGetComponentInParent(*a1Part, foundOwner));
    EXPECT_EQ(foundOwner, owner);

    Part* foundPart = cPart;
    EXPECT_FALSE(Components::TryGetComponentInParent(*owner, foundPart));
    EXPECT_EQ(foundPart, nullptr);

    EXPECT_TRUE(Components::TryGetComponentInChildren(*owner, foundPart));
    EXPECT_EQ(foundPart, a1Part) << "depth first: A's subtree before C";
    Flap* foundFlap = nullptr;
    EXPECT_FALSE(Components::TryGetComponentInChildren(*owner, foundFlap))
        << "the only flap is on an inactive object";
}

}  // namespace
