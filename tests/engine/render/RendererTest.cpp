/*
 * Checks how renderers hand out materials and compute their world boxes, with each test building a
 * small scene of its own in the fixture's World. The material tests follow one shared asset
 * through sharedMaterial(), which returns what the renderer uses now, and material(), which first
 * replaces it with a private copy. The bounds tests set local boxes and transforms and compare the
 * axis-aligned world box with values worked out by hand. The last test does the same for a box
 * taken from a mesh, and for the copy that mesh() makes.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/math/MathTestUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Bounds;
using engine::Color;
using engine::Material;
using engine::Renderer;
using engine::Vector3;
using engine::test::Near;

class RendererTest : public ::testing::Test {
  protected:
    engine::World world;
    std::shared_ptr<Material> cardboard = std::make_shared<Material>(nullptr, "Cardboard");

    // Each test gets a fresh fixture, so the asset starts white here, and a red or green asset
    // later can only come from the test itself.
    void SetUp() override { cardboard->SetColor(Color::kWhite); }
};

TEST_F(RendererTest, MaterialMakesOneInstancePerRendererAndLeavesTheSharedAssetAlone) {
    auto* first = world.CreateObject("First")->AddComponent<Renderer>();
    auto* second = world.CreateObject("Second")->AddComponent<Renderer>();
    first->SetSharedMaterial(cardboard);
    second->SetSharedMaterial(cardboard);

    // The first call to material() makes the copy and puts it into the renderer. It changes what
    // sharedMaterial() returns from then on, so a caller who only wants to look should use
    // sharedMaterial().
    const std::shared_ptr<Material> tinted = first->material();
    tinted->SetColor(Color::kRed);
    EXPECT_NE(tinted, cardboard);
    EXPECT_EQ(tinted->name, "Cardboard (Instance)");
    EXPECT_EQ(first->material(), tinted) << "the instance is made once";
    EXPECT_EQ(first->sharedMaterial(), tinted) << "the renderer now uses its instance";
    EXPECT_EQ(cardboard->color(), Color::kWhite);
    EXPECT_EQ(second->sharedMaterial(), cardboard);

    // Edits of the asset reach every renderer that did not take an instance.
    cardboard->SetColor(Color::kGreen);
    EXPECT_EQ(second->sharedMaterial()->color(), Color::kGreen);
    EXPECT_EQ(first->material()->color(), Color::kRed);

    // With no shared material there is nothing to copy, and the result is null instead of a new
    // default material.
    auto* bare = world.CreateObject("Bare")->AddComponent<Renderer>();
    EXPECT_EQ(bare->material(), nullptr);
}

TEST_F(RendererTest, InstantiatedCopySharesTheMaterialAndMakesItsOwnInstance) {
    engine::Object* prefab = world.CreateTemplate("Flap");
    auto* original = prefab->AddComponent<Renderer>();
    original->SetSharedMaterial(cardboard);
    original->sortingLayerName = "Box";
    original->sortingOrder = 3;
    original->localBounds = Bounds(Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f));
    // This gives the template an instance of its own before it is copied, so the clone below
    // starts out sharing that red instance and not the cardboard asset.
    original->material()->SetColor(Color::kRed);

    engine::Object* clone = world.Instantiate(*prefab);
    auto* copy = clone->GetComponent<Renderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sortingLayerName, "Box");
    EXPECT_EQ(copy->sortingOrder, 3);
    EXPECT_EQ(copy->localBounds, original->localBounds);
    EXPECT_EQ(copy->sharedMaterial(), original->sharedMaterial());

    // The material the clone shares is already an instance, yet the clone must still make its own,
    // or the blue would show on the template too.
    copy->material()->SetColor(Color::kBlue);
    EXPECT_NE(copy->sharedMaterial(), original->sharedMaterial());
    EXPECT_EQ(original->material()->color(), Color::kRed);
}

TEST_F(RendererTest, WorldBoundsFollowAScaledRotatedParent) {
    engine::Object* parent = world.CreateObject("Parent");
    parent->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->transform().SetLocalRotation(engine::Euler(0.0f, 90.0f, 0.0f));  // +Z turns to +X
    parent->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    engine::Object* child = world.CreateObject("Child", parent);
    child->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* renderer = child->AddComponent<Renderer>();
    renderer->localBounds = Bounds(Vector3(0.0f, 0.0f, 1.0f), Vector3(2.0f, 4.0f, 6.0f));

    // Parent space: x in [0, 2] scaled to [0, 4], y in [-2, 2], z in [-2, 4];
    // turned, x' = z and z' = -x; then moved 10 along x.
    const Bounds world1 = renderer->bounds();
    // The turned z range [-2, 4] becomes x in [8, 14] after the move by 10, and the scaled x range
    // [0, 4] becomes z in [-4, 0].
    EXPECT_TRUE(Near(world1.Min(), Vector3{8.0f, -2.0f, -4.0f}));
    EXPECT_TRUE(Near(world1.Max(), Vector3{14.0f, 2.0f, 0.0f}));

    // Turned 45 degrees, a unit cube's box grows to the diagonal.
    parent->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    parent->transform().SetLocalRotation(engine::Euler(0.0f, 45.0f, 0.0f));
    child->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    renderer->localBounds = Bounds(Vector3(0.0f), Vector3(1.0f));
    const Bounds world2 = renderer->bounds();
    EXPECT_TRUE(Near(world2.center, Vector3{10.0f, 0.0f, 0.0f}));
    // A half size of 0.5 on both x and z gives 0.5 * cos 45 + 0.5 * sin 45 = 0.7071 on each of
    // them. The height is along the turning axis and stays 0.5.
    EXPECT_TRUE(Near(world2.extents, Vector3{0.70710677f, 0.5f, 0.70710677f}));
}

TEST_F(RendererTest, MeshRendererTakesItsBoxFromTheMesh) {
    engine::Object* object = world.CreateObject("Peanut");
    object->transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->localBounds = Bounds(Vector3(0.0f), Vector3(100.0f));
    EXPECT_EQ(renderer->bounds().Size(), Vector3(100.0f)) << "no mesh yet: its own box";

    auto mesh = std::make_shared<engine::Mesh>();
    // The corners span (-1, -1, -1) to (3, 2, 1). With the object 5 up, y runs from 4 to 7, which
    // is what the checks below expect in place of the 100-unit box.
    mesh->vertices = {{-1.0f, 0.0f, 0.0f}, {3.0f, 2.0f, 1.0f}, {0.0f, -1.0f, -1.0f}};
    mesh->triangles = {0, 1, 2};
    mesh->RecalculateBounds();
    auto* filter = object->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);

    EXPECT_TRUE(Near(renderer->bounds().Min(), Vector3{-1.0f, 4.0f, -1.0f}));
    EXPECT_TRUE(Near(renderer->bounds().Max(), Vector3{3.0f, 7.0f, 1.0f}));

    // mesh() gives the object its own copy, once.
    const auto own = filter->mesh();
    EXPECT_NE(own, mesh);
    EXPECT_EQ(filter->mesh(), own);
    // Emptying the copy shows that the vertex data itself was duplicated, not just the mesh object
    // around it.
    own->vertices.clear();
    EXPECT_EQ(mesh->vertices.size(), 3u);
}

}  // namespace
