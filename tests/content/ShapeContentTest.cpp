/*
 * Checks the path from a shape's JSON to what is drawn: ReadShape fills a Shape, and AddShape
 * turns it into a renderer with mesh and material on an object. Good input must give bounds of the
 * asked size around the asked offset. Bad members must be logged and replaced while the read still
 * succeeds. The AssetLibrary passed to AddShape lets equal shapes end up with one mesh and one
 * material.
 */
#include "content/ShapeContent.h"

#include <gtest/gtest.h>

#include "content/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/storage/JsonRead.h"

namespace {

TEST(ShapeContent, EveryKindCoversExactlyItsSizeAroundItsOffset) {
    struct Case {
        const char* kind;
        engine::Vector3 size;
    };
    // The capsule comes twice because its height can be below its width, as 0.45 against a depth
    // of 0.6, or well above it, as 2.0 against 0.6. The plane's height of 0 is valid input.
    const Case cases[] = {{"cube", {1.0f, 0.5f, 2.0f}},     {"sphere", {0.5f, 0.3f, 0.5f}},
                          {"cylinder", {0.2f, 1.5f, 0.4f}}, {"capsule", {0.35f, 0.45f, 0.6f}},
                          {"capsule", {0.6f, 2.0f, 0.6f}},  {"plane", {3.0f, 0.0f, 1.0f}}};
    engine::World world;
    // One library serves the whole loop, so the second capsule would fail its size check if it
    // were handed the first one's mesh.
    content::AssetLibrary library;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const nlohmann::json in = {{"kind", c.kind},
                                   {"size", {c.size.x, c.size.y, c.size.z}},
                                   {"offset", {0.5, 1.0, -2.0}},
                                   {"color", "#FF8000"}};
        content::Shape shape;
        ASSERT_TRUE(content::ReadShape(in, shape));
        engine::Object* object = world.CreateObject("Shaped");
        object->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        engine::MeshRenderer* renderer = content::AddShape(*object, shape, library);

        const engine::Bounds local = renderer->LocalBounds();
        EXPECT_NEAR(local.center.x, 0.5f, 1e-5f);
        EXPECT_NEAR(local.center.y, 1.0f, 1e-5f);
        EXPECT_NEAR(local.center.z, -2.0f, 1e-5f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(local.Size()[axis], c.size[axis], 1e-5f) << "axis " << axis;
        }
        // The object stands at x = 10 and the shape's offset adds 0.5, hence 10.5.
        EXPECT_NEAR(renderer->bounds().center.x, 10.5f, 1e-5f) << "world bounds follow the object";
        // In #FF8000 the middle byte 80 is 128 in decimal, which gives a green of 128/255.
        EXPECT_EQ(renderer->sharedMaterial()->color(), engine::Color(1.0f, 128.0f / 255.0f, 0.0f));
        EXPECT_FALSE(object->GetComponent<engine::MeshFilter>()->sharedMesh()->triangles.empty());
    }
}

TEST(ShapeContent, BadMembersAreReportedAndReplacedSoThatBoundsStayReal) {
    engine::LogCapture log;
    // Sizes 0.0 and -1.0 are each reported and become 0.2, while the valid 2.0 stays, so two size
    // warnings are expected.
    const nlohmann::json in = {{"kind", "star"}, {"size", {0.0, -1.0, 2.0}}, {"color", 7}};
    content::Shape shape;
    const engine::JsonPlace place = engine::JsonPlace::Root("test.json");
    ASSERT_TRUE(content::ReadShape(in, shape));
    EXPECT_EQ(shape.kind, content::Shape::Kind::Cube);
    EXPECT_EQ(shape.size, engine::Vector3(0.2f, 0.2f, 2.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "test.json.kind: unknown shape kind"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "test.json.color: expected a colour"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "a size that is not above 0"), 2);
}

TEST(ShapeContent, ShapesOfOneKindSizeAndOffsetShareTheirMesh) {
    engine::World world;
    content::AssetLibrary library;
    // The same untouched Shape goes in twice, so kind, size, offset and colour agree.
    content::Shape shape;
    auto* a = content::AddShape(*world.CreateObject("A"), shape, library);
    auto* b = content::AddShape(*world.CreateObject("B"), shape, library);
    EXPECT_EQ(a->GetComponent<engine::MeshFilter>()->sharedMesh(),
              b->GetComponent<engine::MeshFilter>()->sharedMesh());
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
}

}  // namespace
